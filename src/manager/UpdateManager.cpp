/*
 * Fetches an update record over https and then downloads the installer it describes, reporting
 * results and failures by signal. The record is kept in m_UpdateInfo, which supplies the
 * download's address, file name and size limit, so RequestUpdateInfo has to succeed before
 * RequestDownload. Each stage runs one request at a time, its reply pointer being non-null
 * meanwhile. An abort made here first marks the reply through ReplyGuard, and the finish slot
 * reads the mark to tell the cause.
 */
#include "manager/UpdateManager.h"
#include "network/ReplyGuard.h"
#include "util/log.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

const char *const kInfoPath = "/home/desktop_update/upinfo.php";

// Bodies of this size or less are error pages, not update information.
const int kMinInfoSize = 100;

// With the manual policy a redirection is delivered as the answer itself, which FailureText
// reports. The https check in RequestDownload therefore covers the address really contacted.
QNetworkRequest MakeRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

} // namespace

UpdateManager::UpdateManager(QObject *parent)
    : QObject(parent)
    , m_InfoManager(new QNetworkAccessManager(this))
    , m_InfoReply(nullptr)
    , m_DownManager(new QNetworkAccessManager(this))
    , m_DownReply(nullptr)
    , m_DownFile(nullptr)
    , m_InfoTimer(new QTimer(this))
    , m_DownTimer(new QTimer(this))
    , m_UpdateHost(DefaultUpdateHost())
    , m_DownloadDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
{
    // Registration lets the record travel through queued signal connections.
    qRegisterMetaType<tUpdateInfo>("tUpdateInfo");
    connect(m_InfoManager, &QNetworkAccessManager::finished, this, &UpdateManager::slot_info_replyFinished);

    // A server that stalls must not leave the page waiting for ever.
    m_InfoTimer->setSingleShot(true);
    m_DownTimer->setSingleShot(true);
    connect(m_InfoTimer, &QTimer::timeout, this, [this]() {
        if (m_InfoReply) {
            // The mark has to be set before abort(), because abort() emits finished and
            // FailureText looks for the mark from there.
            ReplyGuard::Set(m_InfoReply, ReplyGuard::TimedOut);
            m_InfoReply->abort();
        }
    });
    connect(m_DownTimer, &QTimer::timeout, this, [this]() {
        if (m_DownReply) {
            ReplyGuard::Set(m_DownReply, ReplyGuard::TimedOut);
            m_DownReply->abort();
        }
    });
}

UpdateManager::~UpdateManager()
{
    if (m_DownReply) {
        // A download cut short by the page going away is dropped; the
        // uncommitted file is discarded and the old installer stays.
        m_DownReply->disconnect(this);
        // The slots are disconnected first, so the finished signal from abort() cannot enter
        // slot_down_replyFinished, which would handle the same reply and file.
        m_DownReply->abort();
        delete m_DownReply;
        m_DownReply = nullptr;
    }
    delete m_DownFile;
    m_DownFile = nullptr;

    if (m_InfoReply) {
        m_InfoReply->disconnect(this);
        m_InfoReply->deleteLater();
        m_InfoReply = nullptr;
    }
}

QString UpdateManager::DefaultUpdateHost()
{
    return QStringLiteral("update.quillmer.com");
}

// Drops any folder part, so the name from the record cannot lead to another directory.
// "../a/setup.exe" gives "setup.exe", while "a/" and "a/.." give an empty string, which
// RequestDownload refuses.
QString UpdateManager::SafeFileName(const QString &name)
{
    QString bare = name.trimmed();
    int cut = qMax(bare.lastIndexOf('/'), bare.lastIndexOf('\\'));
#ifdef Q_OS_WIN
    // On Windows a colon also ends a prefix: "C:setup.exe" becomes "setup.exe".
    cut = qMax(cut, bare.lastIndexOf(':'));
#endif
    if (cut >= 0)
        bare = bare.mid(cut + 1);
    // Cutting can expose new leading blanks, as in "dir/ setup.exe", hence the second trim.
    bare = bare.trimmed();
    if (bare.isEmpty() || bare == "." || bare == "..")
        return QString();
    return bare;
}

// Limits silence, not total time: each header or progress signal starts the timer afresh. With a
// timeout of 30000 a ten-minute download passes as long as no gap reaches 30 seconds. Zero or less
// turns the watch off.
void UpdateManager::WatchSilence(QNetworkReply *reply, QTimer *timer)
{
    const int timeout = m_Timeout;
    if (timeout <= 0)
        return;
    // Signals that come once the reply is finished must not start the timer again, since later
    // requests share it.
    auto restart = [reply, timer, timeout]() {
        if (!reply->isFinished())
            timer->start(timeout);
    };
    connect(reply, &QNetworkReply::metaDataChanged, timer, restart);
    connect(reply, &QNetworkReply::downloadProgress, timer, restart);
    timer->start(timeout);
}

// The limit itself still passes: with 5000 announced, 5000 bytes give false and 5001 give true.
bool UpdateManager::PastAnnounced(qint64 bytes) const
{
    // A record without a size would let the server fill the disk before the
    // page's size check could refuse the file.
    return bytes > (m_UpdateInfo.win_file_size > 0 ? m_UpdateInfo.win_file_size : m_MaxUnannounced);
}

// Returns an empty string for a 2xx answer and a message otherwise. The timeout mark is tested
// first, because the abort also leaves a general error on the reply that would hide the cause. The
// property is in milliseconds, so 2500 reads as 2.5 seconds.
QString UpdateManager::FailureText(QNetworkReply *reply)
{
    if (ReplyGuard::Has(reply, ReplyGuard::TimedOut))
        return QString("The server did not answer for %1 seconds.").arg(reply->property("rynTimeout").toInt() / 1000.0);
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    // Redirections are not followed, so a 3xx answer carries nothing either.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status <= 299)
        return QString();
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    return QString("The server answered with HTTP status %1%2.").arg(status).arg(reason.isEmpty() ? "" : " " + reason);
}

void UpdateManager::RequestUpdateInfo()
{
    if (m_InfoReply) {
        LogWarning("update information is already requested");
        return;
    }

    QUrl url;
    url.setScheme("https");
    // setAuthority accepts a port after the host name, which setHost does not.
    url.setAuthority(m_UpdateHost);
    url.setPath(kInfoPath);
    if (!url.isValid() || url.host().isEmpty()) {
        LogCritical("url is invalid");
        emit sig_updateInfo_errorMessage(QStringLiteral("The update service address is invalid."));
        return;
    }

    m_InfoBody.clear();
    m_InfoReply = m_InfoManager->get(MakeRequest(url));
    connect(m_InfoReply, &QNetworkReply::readyRead, this, &UpdateManager::slot_info_readyRead);
    connect(m_InfoReply, &QNetworkReply::finished, this, &UpdateManager::slot_info_replyFinished);
    // The limit in force at the start stays with the reply, for FailureText to name.
    m_InfoReply->setProperty("rynTimeout", m_Timeout);
    WatchSilence(m_InfoReply, m_InfoTimer);
}

void UpdateManager::slot_info_readyRead()
{
    if (m_InfoReply)
        m_InfoBody.append(m_InfoReply->readAll());
}

void UpdateManager::slot_info_replyFinished()
{
    // Both the reply and its manager report the end; handle it once.
    QNetworkReply *reply = m_InfoReply;
    if (!reply)
        return;
    // Clearing the pointer makes the second report return above and lets a new request start.
    m_InfoReply = nullptr;

    m_InfoTimer->stop();
    m_InfoBody.append(reply->readAll());

    // Only a complete 2xx answer is update information; anything else is
    // reported, and its body (an error page) is never read as a record.
    const QString failure = FailureText(reply);
    if (!failure.isEmpty()) {
        LogCritical("Network Error : [%s]", failure.toUtf8().constData());
        emit sig_updateInfo_errorMessage(failure);
    } else if (m_InfoBody.size() > kMinInfoSize)
        ParseInfo();

    reply->disconnect(this);
    // This slot runs inside a signal of the reply, so deletion waits for the event loop.
    reply->deleteLater();
}

// Missing fields, or a body that is not JSON, leave empty strings and zeros in the record.
// RequestDownload then refuses an empty name or address, and a size of 0 counts as not announced.
void UpdateManager::ParseInfo()
{
    QJsonObject obj = QJsonDocument::fromJson(m_InfoBody).object();

    tUpdateInfo info;
    info.signature = obj.value("signature").toString();
    info.win_ver = obj.value("win_ver").toDouble(0);
    info.win_kind = obj.value("win_kind").toInt(0);
    info.win_file_url = obj.value("win_file_url").toString().trimmed();
    info.win_file_name = obj.value("win_file_name").toString().trimmed();
    info.win_file_size = obj.value("win_file_size").toInt(0);
    m_UpdateInfo = info;

    emit sig_updateInfo_response(m_UpdateInfo);
}

// Checks the stored record and opens the file before any request is sent. Each refusal leaves both
// download pointers null, so the call can be repeated.
void UpdateManager::RequestDownload()
{
    if (m_DownReply) {
        LogWarning("download is already running");
        return;
    }

    QString name = SafeFileName(m_UpdateInfo.win_file_name);
    if (name.isEmpty()) {
        LogCritical("installer file name is not usable");
        emit sig_updateInfo_errorMessage(QStringLiteral("The installer's file name is not usable."));
        return;
    }

    QUrl url(m_UpdateInfo.win_file_url, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty()) {
        LogCritical("installer url is not https");
        emit sig_updateInfo_errorMessage(QStringLiteral("The installer address is not a secure (https) address."));
        return;
    }

    // A folder that cannot be created shows up as a failed open below.
    QDir().mkpath(m_DownloadDir);
    QString path = QDir(m_DownloadDir).absoluteFilePath(name);

    // The data goes to a temporary file beside the target, which replaces
    // an older installer of that name only once the download is complete.
    m_DownFile = new QSaveFile(path);
    if (!m_DownFile->open(QIODevice::WriteOnly)) {
        QString msg =
            QString("Unable to save the file %1 : %2").arg(QDir::toNativeSeparators(path), m_DownFile->errorString());
        LogCritical("%s", msg.toUtf8().constData());
        delete m_DownFile;
        m_DownFile = nullptr;
        emit sig_updateInfo_errorMessage(msg);
        return;
    }

    m_DownReply = m_DownManager->get(MakeRequest(url));
    connect(m_DownReply, &QNetworkReply::readyRead, this, &UpdateManager::slot_down_readyRead);
    connect(m_DownReply, &QNetworkReply::finished, this, &UpdateManager::slot_down_replyFinished);
    connect(m_DownReply, &QNetworkReply::downloadProgress, this, &UpdateManager::slot_down_progress);
    m_DownReply->setProperty("rynTimeout", m_Timeout);
    WatchSilence(m_DownReply, m_DownTimer);
}

void UpdateManager::slot_down_readyRead()
{
    if (!m_DownReply || !m_DownFile || !m_DownFile->isOpen())
        return;
    const QByteArray data = m_DownReply->readAll();
    // Never more than the record announced reaches the disk.
    if (PastAnnounced(m_DownFile->size() + data.size())) {
        ReplyGuard::Set(m_DownReply, ReplyGuard::TooLarge);
        // The finish slot called through abort() takes over m_DownFile and deletes it, so the file
        // must not be touched afterwards. With 1000 bytes announced, 900 written and 200 just
        // read, the whole block is dropped.
        m_DownReply->abort();
        return;
    }
    m_DownFile->write(data);
}

void UpdateManager::slot_down_progress(qlonglong bytesRead, qlonglong totalBytes)
{
    // totalBytes is -1 when the server gives no length; that passes here, and slot_down_readyRead
    // does the counting.
    if (m_DownReply && PastAnnounced(totalBytes)) {
        // The server says in advance that it sends more than announced.
        ReplyGuard::Set(m_DownReply, ReplyGuard::TooLarge);
        m_DownReply->abort();
        return;
    }
    emit sig_download_progress(bytesRead, totalBytes);
}

void UpdateManager::slot_down_replyFinished()
{
    QNetworkReply *reply = m_DownReply;
    if (!reply)
        return;
    // Both members are emptied before any signal goes out, so a handler can start the next
    // download at once.
    m_DownReply = nullptr;
    QSaveFile *file = m_DownFile;
    m_DownFile = nullptr;

    m_DownTimer->stop();

    QString error = FailureText(reply);
    if (error.isEmpty() && file) {
        // Bytes that arrived since the last readyRead are still in the reply and fall under the
        // same limit.
        const QByteArray rest = reply->readAll();
        if (PastAnnounced(file->size() + rest.size()))
            ReplyGuard::Set(reply, ReplyGuard::TooLarge);
        else
            file->write(rest);
    }
    // With no size in the record no download passes the page's size check:
    // one cut at the bound is dropped and handed on as finished, for that
    // check to refuse.
    const bool unannounced = m_UpdateInfo.win_file_size <= 0 && ReplyGuard::Has(reply, ReplyGuard::TooLarge);
    // The size mark is tested before the general error text, as an abort for size also leaves a
    // cancellation error on the reply.
    if (unannounced)
        error.clear();
    else if (ReplyGuard::Has(reply, ReplyGuard::TooLarge))
        error = QString("The download is larger than the announced %1 bytes.").arg(m_UpdateInfo.win_file_size);
    else if (!error.isEmpty())
        error = "The download failed: " + error;

    // The path is copied now because the file object is deleted before the signal needs it.
    QString path = file ? file->fileName() : QString();
    if (unannounced && file) {
        file->cancelWriting();
    } else if (error.isEmpty() && file) {
        // commit() also fails if an earlier write did, so this one check covers the unchecked
        // write() calls.
        if (!file->commit())
            error = QString("Unable to save the file %1 : %2").arg(QDir::toNativeSeparators(path), file->errorString());
    } else if (file) {
        file->cancelWriting();
    }
    delete file;

    reply->disconnect(this);
    reply->deleteLater();

    if (!error.isEmpty()) {
        LogCritical("%s", error.toUtf8().constData());
        emit sig_updateInfo_errorMessage(error);
        return;
    }
    emit sig_download_finished(QFileInfo(path).absoluteFilePath());
}
