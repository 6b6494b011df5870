/*
 * Shows one spinner for all the starts on a target: Acquire turns it on at the first, Release
 * stops and frees it at the last. The spinner is made as the target's child, not this holder's, so
 * the pointer to it is a QPointer and is tested before use.
 */
#include "util/Loading.h"

#include "util/WaitingSpinnerWidget.h"

Loading::Loading(QWidget *target)
    : QWidget(target)
{
    // The holder itself draws nothing and never takes a click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    hide();
    m_pSpinner = new WaitingSpinnerWidget(target, true, true);
    ApplyLook(m_pSpinner);
}

Loading::~Loading()
{
    delete m_pSpinner.data();
}

void Loading::ApplyLook(WaitingSpinnerWidget *spinner)
{
    spinner->setRoundness(40.0);
    spinner->setMinTrailOpacity(0.0);
    spinner->setTrailFadePercent(75.0);
    spinner->setLineCount(12);
    spinner->setLineLength(30);
    spinner->setLineWidth(5);
    spinner->setInnerRadius(30);
    spinner->setRevolutionsPerSecond(1);
    spinner->setColor(QColor(52, 174, 214, 255));
}

void Loading::start()
{
    if (!m_pSpinner) {
        m_pSpinner = new WaitingSpinnerWidget(parentWidget(), true, true);
        ApplyLook(m_pSpinner);
    }
    m_pSpinner->stop();
    m_pSpinner->start();
}

void Loading::stop()
{
    if (m_pSpinner)
        m_pSpinner->stop();
}

void Loading::Acquire()
{
    // Three calls raise the count to 3 but start the spinner once.
    if (m_nStartCount++ == 0)
        start();
}

void Loading::Release()
{
    if (m_nStartCount == 0) {
        // A stop too many: only make sure nothing is left turning.
        stop();
        return;
    }
    if (--m_nStartCount > 0)
        return;
    stop();
    if (m_pSpinner) {
        // The pointer is cleared at once, so a start before the deferred deletion makes a new
        // spinner.
        m_pSpinner->deleteLater();
        m_pSpinner = nullptr;
    }
}
