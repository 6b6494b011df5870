/*
 * Declares a window driven from outside: setters feed it, signals report clicks, and two stored
 * numbers link it to a task and an event.
 */
#ifndef PROGRESSDIALOG_H
#define PROGRESSDIALOG_H

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;

// The task window: one long device task (ripping, copying, scanning) with
// its message, times, progress and the task buttons. Shown without exec()
// and kept above the other windows.
class ProgressDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget *parent = nullptr);
    ~ProgressDialog() override;

    void SetTitle(QString title);
    void SetContent(QString content);
    void SetCurTime(int seconds);
    void SetTotTime(int seconds);
    void SetProgress(int value, int max);
    void ShowBack(bool show);
    void ShowStop(bool show);
    void ShowSkip(bool show);
    void ShowClose(bool show);
    // Sent along with Back, Stop and Skip. Until it is set, those signals carry -1.
    void SetTaskID(int taskID) { m_TaskID = taskID; }
    // Not used by the dialog itself; it is kept for the caller to read back with GetEventID.
    void SetEventID(int eventID) { m_EventID = eventID; }
    int GetTaskID() const { return m_TaskID; }
    int GetEventID() const { return m_EventID; }

signals:
    void SigClickBack(int taskID);
    void SigClickStop(int taskID);
    void SigClickSkip(int taskID);
    // Has no task ID, unlike the other three signals; a receiver can ask GetTaskID.
    void SigClickClose();

private slots:
    void SlotClickBack();
    void SlotClickStop();
    void SlotClickSkip();
    void SlotClickClose();

private:
    // Called once, by the constructor, as each call creates a new set of widgets.
    void SetupUi();

    int m_TaskID = -1;
    int m_EventID = -1;

    // The widgets are created in SetupUi and freed by their Qt parents.
    QScrollArea *m_ScrollArea = nullptr;
    QLabel *m_LabelContent = nullptr;
    QLabel *m_LabelCurTime = nullptr;
    QLabel *m_LabelTotTime = nullptr;
    QProgressBar *m_ProgressBar = nullptr;
    QPushButton *m_BtnBack = nullptr;
    QPushButton *m_BtnStop = nullptr;
    QPushButton *m_BtnSkip = nullptr;
    QPushButton *m_BtnClose = nullptr;
};

#endif // PROGRESSDIALOG_H
