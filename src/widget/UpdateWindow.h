#ifndef UPDATEWINDOW_H
#define UPDATEWINDOW_H

#include <QString>
#include <QWidget>

#include <functional>

#include "manager/UpdateManager.h"
#include "widget/Page.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class WaitingSpinnerWidget;

// Tells whether a newer version of this program exists and, on request,
// downloads its installer, checks its size and hands it to the system while
// the program quits.
class UpdateWindow : public Page
{
    Q_OBJECT
public:
    explicit UpdateWindow(QWidget *parent = nullptr);
    ~UpdateWindow() override;

    // This program's own version, as shown and compared.
    static QString CurrentVersion();
    // Milliseconds between a good download and the hand-over.
    static int InstallerDelay() { return 5000; }

    // Runs on each page's manager before its first request (tests point it
    // at their own server and download folder); empty for none.
    using ManagerSetup = std::function<void(UpdateManager *)>;
    static void SetManagerSetup(ManagerSetup setup);

    UpdateManager *GetManager() const { return m_pMgr; }
    bool IsUpdateAvailable() const { return m_bUpdateAvailable; }
    QString GetInstallerPath() const { return m_strInstallerPath; }

public slots:
    void slot_updateInfo_response(tUpdateInfo info);
    void slot_updateInfo_errorMsg(QString errMsg);
    void slot_pbt_update_start();
    void slot_download_progress(qlonglong bytesRead, qlonglong totalBytes);
    void slot_download_finished(QString localStorage_fullFileName);
    void slot_execute_new_version_to_update();

private:
    void SetupUi();
    void AppendError(const QString &text);

    // The form
    QFrame *m_FrameUpdate = nullptr;
    QLabel *m_LabelMessage = nullptr;
    QLabel *m_LabelCurrentVersion = nullptr;
    QLabel *m_LabelUpdateVersion = nullptr;
    QLabel *m_LabelUpdateFileName = nullptr;
    QLabel *m_LabelUpdateFileSize = nullptr;
    QProgressBar *m_ProgressDownload = nullptr;
    QPushButton *m_BtnUpdateStart = nullptr;
    QFrame *m_FrameError = nullptr;
    QTextEdit *m_TextError = nullptr;
    QFrame *m_FrameWait = nullptr;
    QHBoxLayout *m_LayoutWait = nullptr;

    UpdateManager *m_pMgr = nullptr;
    bool m_bUpdateAvailable = false;
    WaitingSpinnerWidget *m_pSpinner = nullptr;
    tUpdateInfo m_UpdateInfo;
    QString m_strInstallerPath;
    QTimer *m_pTimerInstall = nullptr;
};

#endif // UPDATEWINDOW_H
