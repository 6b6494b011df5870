#ifndef INPUTTAGDIALOG_H
#define INPUTTAGDIALOG_H

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;

// One tag value for a whole column: an editable list of the known names.
class InputTagDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InputTagDialog(QWidget *parent = nullptr);
    ~InputTagDialog() override;

    // The names to offer; current (when among them) is chosen, else the first.
    void SetList(QStringList values, QString current);
    // The chosen or typed text.
    QString GetText();

private:
    QComboBox *m_ComboBox = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // INPUTTAGDIALOG_H
