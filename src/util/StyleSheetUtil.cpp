/*
 * Builds style sheet text for images, image buttons and menus. BorderImage tests its path before
 * quoting it; HoverImage and SingleImage insert selector and file names as given, so these must
 * already be valid style sheet text.
 */
#include "util/StyleSheetUtil.h"

#include "util/FocusLook.h"

#include <QFileInfo>

bool StyleSheetUtil::IsSafeImagePath(const QString &path)
{
    if (path.isEmpty())
        return false;
    for (const QChar c : path) {
        // Any of these could end or alter the quoted url, so one is enough to refuse the path, a
        // resource path included.
        if (c == '"' || c == '\\' || c == '\'' || c.category() == QChar::Other_Control)
            return false;
    }
    // The prefix alone decides here; whether the resource exists is not looked up.
    if (path.startsWith(":/"))
        return true;
    const QFileInfo info(path);
    return info.isAbsolute() && info.isFile();
}

QString StyleSheetUtil::SafeImagePath(const QString &path, const QString &fallback)
{
    return IsSafeImagePath(path) ? path : fallback;
}

QString StyleSheetUtil::BorderImage(const QString &path, const QString &fallback)
{
    const QString safe = SafeImagePath(path, fallback);
    // SafeImagePath returns the fallback untested, so the result is tested again; the default
    // empty fallback ends here.
    if (!IsSafeImagePath(safe))
        return "border-image: none;";
    return QString("border-image: url(\"%1\");").arg(safe);
}

QString StyleSheetUtil::HoverImage(const QString &selector, const QString &normal, const QString &hover,
                                   bool noMenuIndicator)
{
    // One arg call with three texts replaces in a single pass, so a "%2" inside selector stays as
    // it is.
    QString sheet = QString("%1\n{\n  border-image: url(\":/resource/%2\");\n}\n\n"
                            "%1:hover\n{\n  border-image: url(\":/resource/%3\");\n}")
                        .arg(selector, normal, hover);
    if (noMenuIndicator)
        sheet += QString("\n%1::menu-indicator\n{\n\timage:none;\n}").arg(selector);
    return sheet;
}

QString StyleSheetUtil::SingleImage(const QString &selector, const QString &image)
{
    return QString("%1\n{\n  border-image: url(\":/resource/%2\");\n}").arg(selector, image);
}

QString StyleSheetUtil::MenuStyle(int itemHeight, bool iconRule)
{
    QString sheet;
    if (iconRule)
        sheet += "QMenu::icon\n{\n\tpadding: 0px 0px 0px 20px;\n}\n";
    sheet += QString("QMenu::item\n{\n\twidth: 300px;\n\theight: %1px;\n\tcolor: rgb(90, 91, 94);\n"
                     "\tfont-size: 12pt;\n\tpadding: 0px 20px 0px 20px;\n}\n"
                     "QMenu::item:selected\n{\n\tbackground: rgba(201, 237, 248, 255);\n}\n")
                 .arg(itemHeight)
             + FocusLook::MenuRule();
    return sheet;
}
