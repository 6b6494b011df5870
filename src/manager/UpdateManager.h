#ifndef UPDATEMANAGER_H
#define UPDATEMANAGER_H

#include <QObject>
#include <QMetaType>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;
class QTimer;

// What the update service says about the newest desktop version.
struct tUpdateInfo
{
    QString signature;
    double win_ver = 0;
    int win_kind = 0;
    QString win_file_url;
    QString win_file_name;
    qint64 win_file_size = 0;
};
Q_DECLARE_METATYPE(tUpdateInfo)

// Asks the maker's web service whether a newer version exists and downloads
// its installer. Talks HTTPS only, with certificate checks on.
class UpdateManager : public QObject
{
    Q_OBJECT
public:
    explicit UpdateManager(QObject *parent = nullptr);
    ~UpdateManager() override;

    // Host (optionally "host:port") of the update service.
    static QString DefaultUpdateHost();
    QString GetUpdateHost() const { return m_UpdateHost; }
    void SetUpdateHost(const QString &host) { m_UpdateHost = host; }

    // Folder the installer goes to; the user's download folder by default.
    QString GetDownloadDir() const { return m_DownloadDir; }
    void SetDownloadDir(const QString &dir) { m_DownloadDir = dir; }

    // The installer's name from the network reduced to a bare file name;
    // empty when nothing usable is left.
    static QString SafeFileName(const QString &name);

    void RequestUpdateInfo();
    void RequestDownload();

    // Longest silence before a request is given up, as for the device's images.
    static constexpr int kTimeout = 30000;
    void SetTimeout(int msec) { m_Timeout = msec; }
    // Deliberate bound: the most a download with no size in the record may
    // bring. Past it the download ends as one of the wrong size.
    static constexpr qint64 kMaxUnannouncedBytes = 512LL * 1024 * 1024;
    void SetMaxUnannouncedBytes(qint64 bytes) { m_MaxUnannounced = bytes; }

signals:
    void sig_updateInfo_response(tUpdateInfo info);
    void sig_updateInfo_errorMessage(QString message);
    void sig_download_progress(qlonglong bytesRead, qlonglong totalBytes);
    void sig_download_finished(QString downloaded_fullFileName);

private slots:
    void slot_info_readyRead();
    void slot_info_replyFinished();
    void slot_down_readyRead();
    void slot_down_replyFinished();
    void slot_down_progress(qlonglong bytesRead, qlonglong totalBytes);

private:
    void ParseInfo();
    // Starts the silence timer of reply; every byte that arrives restarts it.
    void WatchSilence(QNetworkReply *reply, QTimer *timer);
    // Why a finished reply brought nothing usable; empty when it did.
    static QString FailureText(QNetworkReply *reply);
    bool PastAnnounced(qint64 bytes) const;

    tUpdateInfo m_UpdateInfo;
    QNetworkAccessManager *m_InfoManager;
    QNetworkReply *m_InfoReply;
    QByteArray m_InfoBody;
    QNetworkAccessManager *m_DownManager;
    QNetworkReply *m_DownReply;
    QSaveFile *m_DownFile;
    QTimer *m_InfoTimer;
    QTimer *m_DownTimer;
    int m_Timeout = kTimeout;
    qint64 m_MaxUnannounced = kMaxUnannouncedBytes;

    QString m_UpdateHost;
    QString m_DownloadDir;
};

#endif // UPDATEMANAGER_H
