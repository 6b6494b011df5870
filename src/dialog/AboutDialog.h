#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QDialog>

class QTextEdit;

// The about page (":/resource/about.html") with the program's version.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    static QString Version();
    // Shows the page (the about page by default) with the version filled in;
    // a page that cannot be read leaves the view empty.
    void Initialize(const QString &page = QString(":/resource/about.html"));

private:
    QTextEdit *m_TextEdit = nullptr;
};

#endif // ABOUTDIALOG_H
