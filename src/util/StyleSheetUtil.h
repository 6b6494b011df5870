#ifndef STYLESHEETUTIL_H
#define STYLESHEETUTIL_H

#include <QString>

// Image paths in style sheets. Only our own local images may go into a style
// sheet: resource paths (":/...") and existing local files (the cover-art
// cache), always inside quotes, never text that could close the quotes.
// Device text never goes into a style sheet.
class StyleSheetUtil
{
public:
    static bool IsSafeImagePath(const QString &path);
    // path when it is safe, else fallback.
    static QString SafeImagePath(const QString &path, const QString &fallback);
    // border-image: url("path"); with the fallback for an unsafe path.
    static QString BorderImage(const QString &path, const QString &fallback = QString());

    // An image button: selector with the resource image normal and another on
    // hover (file names under ":/resource/"), optionally without a menu arrow.
    static QString HoverImage(const QString &selector, const QString &normal, const QString &hover,
                              bool noMenuIndicator = false);
    // selector with one resource image in every state.
    static QString SingleImage(const QString &selector, const QString &image);

    // The shared style of context and header menus: items 300 px wide and
    // itemHeight high, grey 12 pt text padded 20 px, light blue selection;
    // with iconRule the icons are indented 20 px.
    static QString MenuStyle(int itemHeight = 40, bool iconRule = true);

private:
    StyleSheetUtil() = delete;
};

#endif // STYLESHEETUTIL_H
