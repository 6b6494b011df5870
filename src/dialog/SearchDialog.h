#ifndef SEARCHDIALOG_H
#define SEARCHDIALOG_H

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLineEdit;

// One search term for a service's search form. The term is handed on
// percent-encoded, ready to follow "?q=" in the service address.
class SearchDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SearchDialog(QWidget *parent = nullptr);
    ~SearchDialog() override;

    QString GetKeyword() const;
    // The term as a query value: UTF-8 with every byte outside the unreserved
    // characters of a URL percent-encoded, so "&", "#" or "+" stay part of it.
    static QString EncodeKeyword(const QString &text);

public slots:
    void accept() override;

private:
    QLineEdit *m_LineEdit = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // SEARCHDIALOG_H
