/*
 * Shows an HTML page in a single read-only text view, with the marker "%1" replaced by the
 * program's version. The constructor builds the view and then loads the default page through
 * Initialize. Initialize can be called again with another page and replaces what is shown.
 */
#include "dialog/AboutDialog.h"

#include <QFile>
#include <QGridLayout>
#include <QRegularExpression>
#include <QTextEdit>

#include "util/FocusLook.h"
#include "util/log.h"

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("AboutDialog");
    resize(640, 480);
    setMinimumSize(640, 480);
    setWindowTitle(tr("About"));
    // The QWidget rule also reaches the children, so the text view and its scroll bar need rules
    // of their own after it.
    setStyleSheet("QWidget\n{\n\tbackground-color: rgb(255, 255, 255);\n}\n"
                  "QTextEdit\n{\n\tcolor: #545454;\n}\n"
                  + FocusLook::FieldRule("QTextEdit") +
                  // The white background rule would leave the scroll bar a bare line.
                  "QScrollBar:vertical\n{\n\tbackground: rgb(240, 240, 240);\n\twidth: 12px;\n\tmargin: 0px;\n}\n"
                  "QScrollBar::handle:vertical\n{\n\tbackground: rgb(200, 200, 200);\n\tmin-height: 30px;\n"
                  "\tborder-radius: 4px;\n\tmargin: 2px;\n}\n"
                  "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical\n{\n\theight: 0px;\n}\n"
                  "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical\n{\n\tbackground: none;\n}\n");

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    // Has to exist before Initialize runs, which writes to it without a check.
    m_TextEdit = new QTextEdit(this);
    m_TextEdit->setObjectName("textEdit");
    m_TextEdit->setFont(QFont("Segoe UI"));
    grid->addWidget(m_TextEdit, 0, 0);

    Initialize();
}

AboutDialog::~AboutDialog() = default;

QString AboutDialog::Version()
{
    return "2.5";
}

void AboutDialog::Initialize(const QString &page)
{
    QString text;
    QFile file(page);
    // When opening fails, text stays empty and setHtml below clears whatever an earlier call had
    // shown.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        text = QString::fromUtf8(file.readAll());
        // Only the marker itself: "%10" or "110%" elsewhere stay as they are.
        text.replace(QRegularExpression("%1(?![0-9])"), Version());
    } else {
        LogWarning("file not opened");
    }
    m_TextEdit->setReadOnly(true);
    m_TextEdit->setHtml(text);
}
