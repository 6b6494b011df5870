#ifndef LANGUAGEDIALOG_H
#define LANGUAGEDIALOG_H

#include <QDialog>
#include <QString>

class QComboBox;
class QDialogButtonBox;

// Choice among the translation files installed beside the program
// ("translations/Ryn_<code>.qm"). The entry's data is the locale code.
class LanguageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget *parent = nullptr);
    ~LanguageDialog() override;

    void SetLanguage(QString code);
    QString GetLanguage() const;

    // The folder that is searched: the program's folder + "/translations/".
    static QString TranslationFolder();
    // The display name for a locale code; empty when it is none we know.
    static QString DisplayName(const QString &code);

private:
    void Initialize();

    QComboBox *m_ComboBox = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // LANGUAGEDIALOG_H
