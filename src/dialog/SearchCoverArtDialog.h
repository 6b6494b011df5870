#ifndef SEARCHCOVERARTDIALOG_H
#define SEARCHCOVERARTDIALOG_H

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// Where to look for a new cover ("Browser" on the device, or a web source
// searched by the device) and, for the web sources, the search terms.
class SearchCoverArtDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SearchCoverArtDialog(QWidget *parent = nullptr);
    ~SearchCoverArtDialog() override;

    void SetKeyword(QString keyword);
    void SetArtist(QString artist);
    void SetSite(QString site);

    QString GetSite() const { return m_strSite; }
    QString GetKeyword() const;
    QString GetArtist() const;

public slots:
    void accept() override;
    void reject() override;

private slots:
    void SlotClickSearchEngine();

private:
    void SetupUi();

    QString m_strSite;

    QGroupBox *m_GroupBox = nullptr;
    QRadioButton *m_RadioBrowser = nullptr;
    QRadioButton *m_RadioGoogle = nullptr;
    QRadioButton *m_RadioBing = nullptr;
    QRadioButton *m_RadioAmazon = nullptr;
    QRadioButton *m_RadioGraceNote = nullptr;
    QLineEdit *m_LineEditKeyword = nullptr;
    QLineEdit *m_LineEditArtist = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // SEARCHCOVERARTDIALOG_H
