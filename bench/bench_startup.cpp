// Start-up: from RYN_BENCH_T0 (ns, set by the shell right before the start)
// to the end of the main window's first paint, doing what main() does. The
// settings live in a folder of their own and discovery stays on loopback.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "BenchUtil.h"
#include "network/UDPClient.h"
#include "util/SettingIO.h"
#include "widget/MainWindow.h"

int main(int argc, char *argv[])
{
    // Settings and caches of a fresh user, not the ones of whoever runs this.
    QTemporaryDir home(QDir::tempPath() + "/ryn-bench-XXXXXX");
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    UDPClientHooks hooks;
    UDPInterfaceEntry entry;
    entry.iface = QNetworkInterface::interfaceFromName("lo");
    entry.valid = true;
    entry.flags = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;
    entry.addresses << QHostAddress(QHostAddress::LocalHost);
    hooks.interfaces = [entry]() { return QList<UDPInterfaceEntry>{entry}; };
    hooks.joinGroup = [](QUdpSocket *, const QHostAddress &, const QNetworkInterface &) { return true; };
    hooks.leaveGroup = hooks.joinGroup;
    hooks.bindAddress = QHostAddress(QHostAddress::LocalHost);
    hooks.ssdpPort = 0;
    UDPClient::SetHooks(hooks);

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setOrganizationName(QObject::tr("QUILLMER"));
    QApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton);
    QApplication app(argc, argv);
    BenchUtil::FirstPaint filter("startup_ryn_ms");
    app.installEventFilter(&filter);

    SettingIO settings;
    settings.beginGroup("MainWindow");
    const QString language = settings.value("ryn_language").toString();
    settings.endGroup();
    QTranslator translator;
    const QString folder = QCoreApplication::applicationDirPath() + "/../translations/";
    if (QDir(folder).exists() && translator.load("Ryn_" + language, folder))
        QCoreApplication::installTranslator(&translator);

    MainWindow *window = new MainWindow;
    window->show();
    const int result = app.exec();
    // What the window does on closing is no part of the start.
    std::_Exit(result);
}
