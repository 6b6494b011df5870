#ifndef SELECTFORMATDIALOG_H
#define SELECTFORMATDIALOG_H

#include <QDialog>
#include <QList>
#include <QString>

class QDialogButtonBox;
class QGroupBox;
class QRadioButton;

// The audio format the device converts files into: "caf", "wav", "aiff",
// "flac", "m4a", "mp3", "ogg" or "wma" ("caf" until another is chosen).
class SelectFormatDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SelectFormatDialog(QWidget *parent = nullptr);
    ~SelectFormatDialog() override;

    QString GetFormat();

private slots:
    void SlotClickFormat();

private:
    struct Choice
    {
        QRadioButton *button;
        QString format;
    };

    QString m_strFormat;
    QGroupBox *m_GroupBox = nullptr;
    QList<Choice> m_Choices;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // SELECTFORMATDIALOG_H
