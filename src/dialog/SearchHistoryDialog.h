#ifndef SEARCHHISTORYDIALOG_H
#define SEARCHHISTORYDIALOG_H

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;

// A search term with the terms searched before (newest first, kept in the
// settings; the list offers the ten newest).
class SearchHistoryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SearchHistoryDialog(QWidget *parent = nullptr);
    ~SearchHistoryDialog() override;

    // The term as typed or chosen, unencoded.
    QString GetKeyword() const;

public slots:
    void accept() override;

private:
    QStringList m_History;
    QComboBox *m_ComboBox = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // SEARCHHISTORYDIALOG_H
