#ifndef CHANGEMETAINFODIALOG_H
#define CHANGEMETAINFODIALOG_H

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;

// Choice among the metadata sources of an inserted audio CD.
class ChangeMetaInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ChangeMetaInfoDialog(QWidget *parent = nullptr);
    ~ChangeMetaInfoDialog() override;

    void SetList(QStringList entries);
    // Position of the chosen entry; -1 while there is none.
    int GetIndex();

private:
    QComboBox *m_ComboBox = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // CHANGEMETAINFODIALOG_H
