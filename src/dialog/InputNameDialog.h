#ifndef INPUTNAMEDIALOG_H
#define INPUTNAMEDIALOG_H

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;

// One line of text: a new name or the name of something new. The text is
// returned as typed; the caller decides what to do with an empty one.
class InputNameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InputNameDialog(QWidget *parent = nullptr);
    ~InputNameDialog() override;

    void SetName(QString name);
    QString GetName();

private:
    QLineEdit *m_LineEdit = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // INPUTNAMEDIALOG_H
