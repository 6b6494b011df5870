#ifndef LOADING_H
#define LOADING_H

#include <QPointer>
#include <QWidget>

#include "util/WaitingSpinnerWidget.h"

// The busy overlay of a target widget: a spinner with the program's look,
// centred on the target, which takes no input while it turns.
//
// Pages get it from UtilQuillmer::StartLoading and hand it back to
// UtilQuillmer::StopLoading. A target has at most one overlay, shared by all
// starts on it and counted: the last stop removes the spinner and enables the
// target again. The overlay belongs to its target and dies with it, so it is
// never deleted by a caller (the destructor is private): stop it and drop the
// pointer.
class Loading : public QWidget
{
    Q_OBJECT
public:
    explicit Loading(QWidget *target);

    // Restarts the spinner from its first line (creating it when removed).
    void start();
    // Stops and hides the spinner; the target takes input again.
    void stop();

    WaitingSpinnerWidget *spinner() const { return m_pSpinner; }
    int startCount() const { return m_nStartCount; }

    // The look of every spinner the program shows.
    static void ApplyLook(WaitingSpinnerWidget *spinner);

private:
    friend class UtilQuillmer;
    ~Loading() override;

    void Acquire();
    void Release();

    QPointer<WaitingSpinnerWidget> m_pSpinner;
    int m_nStartCount = 0;
};

#endif // LOADING_H
