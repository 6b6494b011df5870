#ifndef COMMONDIALOG_H
#define COMMONDIALOG_H

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

// The program's message box: a title, a message (always plain text) and OK,
// with a Cancel button that a caller can show. exec() gives 1 for OK, 0 for
// Cancel or closing the window. Run it through DialogRunner::Exec.
class CommonDialog : public QDialog
{
    Q_OBJECT
public:
    CommonDialog(QWidget *parent = nullptr, QString title = QString(), QString content = QString());
    ~CommonDialog() override;

    void ShowCancel(bool show);
    void ShowOK(bool show);

public slots:
    void accept() override;
    void reject() override;

private:
    void SetupUi();

    QScrollArea *m_ScrollArea = nullptr;
    QWidget *m_Contents = nullptr;
    QLabel *m_LabelContent = nullptr;
    QFrame *m_Frame = nullptr;
    QPushButton *m_BtnOK = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // COMMONDIALOG_H
