/*
 * Builds a page that asks the update manager for release details, compares the announced version
 * with its own, downloads the installer on request and launches it after a delay. Signals drive
 * it: the constructor sends the request, the reply fills m_UpdateInfo and sets the button's state,
 * a press starts the download, and its end checks the file against the size kept in m_UpdateInfo.
 * A good file starts a timer whose timeout launches m_strInstallerPath. Three frames, for details,
 * errors and waiting, show the stage.
 */
#include "widget/UpdateWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

#include "util/InstallerLauncher.h"
#include "util/Loading.h"
#include "util/WaitingSpinnerWidget.h"
#include "util/log.h"

namespace {

const char kSignature[] = "ZU UPDATE";

// A function-local static is built at the first call, so the hook can be set or read at any point
// of start-up. All pages share it.
UpdateWindow::ManagerSetup &InstalledSetup()
{
    static UpdateWindow::ManagerSetup setup;
    return setup;
}

QFont ArialFont(int pt)
{
    QFont font("Arial");
    font.setPointSize(pt);
    return font;
}

QLabel *Caption(const QString &text, QWidget *parent)
{
    QLabel *label = new QLabel(text, parent);
    label->setFont(ArialFont(14));
    return label;
}

QLabel *Value(const QString &name, QWidget *parent)
{
    QLabel *label = new QLabel(parent);
    label->setObjectName(name);
    // Names and versions come from the network: plain text only.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(ArialFont(14));
    return label;
}

} // namespace

// The order matters: SetupUi makes the widgets used below it, and the signals are connected and
// the setup hook is run before the request goes out, so the reply finds its slots and the hook's
// settings apply to it.
UpdateWindow::UpdateWindow(QWidget *parent)
    : Page(parent)
{
    SetupUi();
    m_pMgr = new UpdateManager;
    m_pTimerInstall = new QTimer(this);
    m_pTimerInstall->setObjectName("timerInstaller");
    m_pTimerInstall->setSingleShot(true);
    m_pTimerInstall->setInterval(InstallerDelay());

    m_FrameWait->hide();

    m_pSpinner = new WaitingSpinnerWidget(this, true, true);
    Loading::ApplyLook(m_pSpinner);
    m_pSpinner->stop();
    // The layout belongs to m_FrameWait, so adding the spinner makes it a child of that frame, and
    // it shows and hides with it.
    m_LayoutWait->addWidget(m_pSpinner);

    m_ProgressDownload->hide();
    m_FrameError->hide();

    m_LabelCurrentVersion->setText(CurrentVersion());

    connect(m_pMgr, &UpdateManager::sig_updateInfo_response, this, &UpdateWindow::slot_updateInfo_response);
    connect(m_pMgr, &UpdateManager::sig_updateInfo_errorMessage, this, &UpdateWindow::slot_updateInfo_errorMsg);
    connect(m_pMgr, &UpdateManager::sig_download_progress, this, &UpdateWindow::slot_download_progress);
    connect(m_pMgr, &UpdateManager::sig_download_finished, this, &UpdateWindow::slot_download_finished);
    connect(m_BtnUpdateStart, &QPushButton::pressed, this, &UpdateWindow::slot_pbt_update_start);
    connect(m_pTimerInstall, &QTimer::timeout, this, &UpdateWindow::slot_execute_new_version_to_update);

    if (InstalledSetup())
        InstalledSetup()(m_pMgr);
    m_pMgr->RequestUpdateInfo();
}

UpdateWindow::~UpdateWindow()
{
    // The manager was made without a parent, so nothing else deletes it. It goes here, while the
    // widgets its slots write to still exist.
    delete m_pMgr;
    m_pMgr = nullptr;
}

QString UpdateWindow::CurrentVersion()
{
    return QStringLiteral("2.5");
}

void UpdateWindow::SetManagerSetup(ManagerSetup setup)
{
    // Affects pages built after this call; an existing page has already run its hook in the
    // constructor.
    InstalledSetup() = std::move(setup);
}

void UpdateWindow::slot_updateInfo_response(tUpdateInfo info)
{
    // Cleared before the signature test, so a reply that is ignored still leaves no update marked
    // as available.
    m_bUpdateAvailable = false;
    if (info.signature != QLatin1String(kSignature))
        return;

    m_FrameUpdate->show();
    m_FrameError->hide();

    // Compared as numbers and strictly: against "2.5", 2.6 enables the button, while 2.5 or 2.4
    // leaves it disabled.
    if (info.win_ver > CurrentVersion().toDouble()) {
        m_bUpdateAvailable = true;
        m_LabelMessage->setText("You have the latest version to update.");
    } else {
        m_LabelMessage->setText("The current version is latest version.");
    }
    m_BtnUpdateStart->setEnabled(m_bUpdateAvailable);

    m_LabelUpdateVersion->setText(QString::number(info.win_ver, 'f', 1));
    m_LabelUpdateFileName->setText(info.win_file_name);
    // A megabyte here is 1,000,000 bytes, and %L1 groups digits by the default locale: 25000000
    // reads "25 MB (25,000,000 Bytes)" in an English one.
    m_LabelUpdateFileSize->setText(
        QString("%1 MB (%2 Bytes)")
            .arg(QString("%L1").arg(info.win_file_size / 1000000), QString("%L1").arg(info.win_file_size)));
    // Kept for slot_download_finished, which needs the announced size to judge the file.
    m_UpdateInfo = info;
}

void UpdateWindow::slot_updateInfo_errorMsg(QString errMsg)
{
    m_BtnUpdateStart->setEnabled(false);
    m_FrameError->show();
    // Cleared first, so a new report replaces the older texts instead of joining them.
    m_TextError->clear();
    AppendError(errMsg);
}

void UpdateWindow::slot_pbt_update_start()
{
    m_TextError->clear();
    m_FrameError->hide();
    // An earlier download may have left the bar busy or counting in bytes, so its range is reset
    // before the value.
    m_ProgressDownload->setRange(0, 100);
    m_ProgressDownload->setValue(0);
    m_ProgressDownload->show();
    m_pMgr->RequestDownload();
    m_BtnUpdateStart->setEnabled(false);
}

void UpdateWindow::slot_download_progress(qlonglong bytesRead, qlonglong totalBytes)
{
    if (totalBytes <= 0) {
        // Size not known yet: a busy bar.
        m_ProgressDownload->setRange(0, 0);
        return;
    }
    // The bar counts in int: scale very large files down instead of wrapping.
    while (totalBytes > INT_MAX) {
        // Both numbers are halved together, which keeps their ratio. A total of 5,000,000,000
        // becomes 2,500,000,000, then 1,250,000,000, which fits below INT_MAX (2,147,483,647).
        totalBytes >>= 1;
        bytesRead >>= 1;
    }
    m_ProgressDownload->setRange(0, int(totalBytes));
    // The clamp keeps a negative count, or one above the total, inside the bar's range.
    m_ProgressDownload->setValue(int(qBound<qlonglong>(0, bytesRead, totalBytes)));
}

void UpdateWindow::slot_download_finished(QString localStorage_fullFileName)
{
    const QFileInfo file(localStorage_fullFileName);
    // The announced size must be above zero, or an empty file would match a size of 0 and be
    // launched.
    const bool good = file.isFile() && m_UpdateInfo.win_file_size > 0 && file.size() == m_UpdateInfo.win_file_size;
    m_BtnUpdateStart->setEnabled(true);
    if (good) {
        m_FrameUpdate->hide();
        m_FrameError->hide();
        m_FrameWait->show();
        m_pSpinner->start();
        // Stored as an absolute path because the launch comes later, from the timer, and must not
        // depend on the working directory at that moment.
        m_strInstallerPath = file.absoluteFilePath();
        m_pTimerInstall->start();
    } else {
        LogWarning("downloaded size %lld, expected %lld", (long long)file.size(),
                   (long long)m_UpdateInfo.win_file_size);
        m_FrameUpdate->show();
        m_FrameError->show();
        m_FrameWait->hide();
        m_pSpinner->stop();
        AppendError("The size of downloaded file and new version is different, please re-try.");
    }
}

void UpdateWindow::slot_execute_new_version_to_update()
{
    // On success the waiting frame stays up with its spinner running. On failure the steps below
    // undo what slot_download_finished showed; the button was enabled there already, so the
    // download can be started again.
    if (InstallerLauncher::Launch(m_strInstallerPath))
        return;
    // The program keeps running: back to the page, with the reason.
    m_pSpinner->stop();
    m_FrameWait->hide();
    m_FrameUpdate->show();
    m_FrameError->show();
    m_TextError->clear();
    AppendError(QString("Unable to start the new version %1").arg(QDir::toNativeSeparators(m_strInstallerPath)));
}

void UpdateWindow::AppendError(const QString &text)
{
    // Network texts are data: appended as plain text, never as markup.
    const QString current = m_TextError->toPlainText();
    // The first text goes in without a leading line break: "A" followed by "B" gives two lines,
    // not three.
    m_TextError->setPlainText(current.isEmpty() ? text : current + "\n" + text);
}

// Leaves all three frames visible and m_LayoutWait empty; the constructor then hides what does not
// belong to the first view and adds the spinner.
void UpdateWindow::SetupUi()
{
    setObjectName("UpdateWindow");
    resize(1017, 796);
    // Among rules of equal weight the last one wins, so the pressed rule must stay after the hover
    // rule: a button under the mouse is usually in both states.
    setStyleSheet("QLabel, QTextEdit\n{\n\tcolor: black;\n}\n"
                  "QPushButton\n{\n\tcolor: white;\n\tborder: 1px solid black;\n\tborder-radius: 3px;\n"
                  "\tbackground-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #bec1d2, stop: 0.4 #717990, "
                  "stop: 0.5 #5c637d, stop: 1 #68778e);\n\tmin-width: 100px;\n\tmin-height: 30px;\n}\n"
                  "QPushButton:hover\n{\n\tbackground-color: khaki;\n\tcolor: black;\n}\n"
                  "QPushButton:disabled\n{\n\tbackground-color: grey;\n\tcolor: #bec1d2;\n}\n"
                  "QPushButton:pressed\n{\n\tcolor: black;\n"
                  "\tbackground-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #68778e, stop: 0.5 #5c637d, "
                  "stop: 0.6 #717990, stop: 1 #bec1d2);\n}\n");

    QVBoxLayout *page = new QVBoxLayout(this);
    page->setObjectName("verticalLayout");
    page->addStretch(1);

    // Equal stretches on both sides keep a fixed-width frame in the middle. The stretches at the
    // top and bottom of the page do the same vertically for the frames that are visible.
    auto centred = [page](QWidget *w) {
        QHBoxLayout *row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(w);
        row->addStretch(1);
        page->addLayout(row);
    };

    // Update information
    m_FrameUpdate = new QFrame(this);
    m_FrameUpdate->setObjectName("frame_update");
    m_FrameUpdate->setFixedWidth(600);
    m_FrameUpdate->setMinimumHeight(320);
    QVBoxLayout *update = new QVBoxLayout(m_FrameUpdate);
    update->setObjectName("verticalLayout_update");
    m_LabelMessage = new QLabel(m_FrameUpdate);
    m_LabelMessage->setObjectName("lbl_isUpdate_Message");
    m_LabelMessage->setFont(ArialFont(16));
    m_LabelMessage->setAlignment(Qt::AlignCenter);
    update->addWidget(m_LabelMessage);

    QGridLayout *rows = new QGridLayout;
    rows->setObjectName("gridLayout_info");
    m_LabelCurrentVersion = Value("lbl_current_version", m_FrameUpdate);
    m_LabelUpdateVersion = Value("lbl_update_version", m_FrameUpdate);
    m_LabelUpdateFileName = Value("lbl_update_filename", m_FrameUpdate);
    m_LabelUpdateFileSize = Value("lbl_update_filesize", m_FrameUpdate);
    rows->addWidget(Caption(tr("Current version  : "), m_FrameUpdate), 0, 0);
    rows->addWidget(m_LabelCurrentVersion, 0, 1);
    rows->addWidget(Caption(tr("The version to update :"), m_FrameUpdate), 1, 0);
    rows->addWidget(m_LabelUpdateVersion, 1, 1);
    rows->addWidget(Caption(tr("File name to update : "), m_FrameUpdate), 2, 0);
    rows->addWidget(m_LabelUpdateFileName, 2, 1);
    rows->addWidget(Caption(tr("File size to update :"), m_FrameUpdate), 3, 0);
    rows->addWidget(m_LabelUpdateFileSize, 3, 1);
    // The value column takes the spare width, so the right-aligned values end at the frame's right
    // edge.
    rows->setColumnStretch(1, 1);
    update->addLayout(rows);

    m_ProgressDownload = new QProgressBar(m_FrameUpdate);
    m_ProgressDownload->setObjectName("prog_download_progress");
    m_ProgressDownload->setValue(0);
    update->addWidget(m_ProgressDownload);

    update->addSpacing(12);
    m_BtnUpdateStart = new QPushButton(tr("UPDATE"), m_FrameUpdate);
    m_BtnUpdateStart->setObjectName("pbt_update_start");
    m_BtnUpdateStart->setFont(ArialFont(12));
    m_BtnUpdateStart->setMinimumSize(104, 34);
    m_BtnUpdateStart->setMaximumWidth(200);
    QHBoxLayout *button = new QHBoxLayout;
    button->addStretch(1);
    button->addWidget(m_BtnUpdateStart);
    button->addStretch(1);
    update->addLayout(button);
    centred(m_FrameUpdate);

    // Error text
    m_FrameError = new QFrame(this);
    m_FrameError->setObjectName("frame_error_message");
    m_FrameError->setFixedWidth(600);
    m_FrameError->setMinimumHeight(140);
    QVBoxLayout *error = new QVBoxLayout(m_FrameError);
    error->setObjectName("verticalLayout_error");
    QLabel *errorCaption = new QLabel(tr("< Error Message >"), m_FrameError);
    errorCaption->setFixedSize(160, 20);
    errorCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    error->addWidget(errorCaption);
    m_TextError = new QTextEdit(m_FrameError);
    m_TextError->setObjectName("te_error_message");
    m_TextError->setFixedHeight(80);
    m_TextError->setReadOnly(true);
    m_TextError->setAcceptRichText(false);
    error->addWidget(m_TextError);
    centred(m_FrameError);

    // Hand-over
    m_FrameWait = new QFrame(this);
    m_FrameWait->setObjectName("frame_waitloading");
    m_FrameWait->setFixedWidth(600);
    m_FrameWait->setMinimumHeight(270);
    QVBoxLayout *wait = new QVBoxLayout(m_FrameWait);
    wait->setObjectName("verticalLayout_wait");
    QLabel *waitText = new QLabel(tr("Please wait while the new version runs."), m_FrameWait);
    waitText->setFixedHeight(20);
    waitText->setAlignment(Qt::AlignCenter);
    wait->addWidget(waitText);
    m_LayoutWait = new QHBoxLayout;
    m_LayoutWait->setObjectName("horizontal_wait");
    // The stretch gives the spinner's row the height left under the text.
    wait->addLayout(m_LayoutWait, 1);
    centred(m_FrameWait);

    page->addStretch(1);
}
