#ifndef LIMITCOUNTDIALOG_H
#define LIMITCOUNTDIALOG_H

#include <QDialog>

class QComboBox;
class QDialogButtonBox;

// How many entries a list fetches at most: 100, 300, 500, 1000 or all.
class LimitCountDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LimitCountDialog(QWidget *parent = nullptr);
    ~LimitCountDialog() override;

    // 0 or less selects "All"; a count without an entry changes nothing.
    void SetCount(int count);
    // The chosen count; 0 for "All".
    int GetCount();

private:
    QComboBox *m_ComboBox = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // LIMITCOUNTDIALOG_H
