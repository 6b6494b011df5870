#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

#include "util/Allocator.h"
#include "util/ClickKeys.h"
#include "util/MenuMark.h"
#include "util/SettingIO.h"
#include "util/WorkerPool.h"
#include "widget/MainWindow.h"

int main(int argc, char *argv[])
{
    Allocator::SetPolicy();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setOrganizationName(QObject::tr("QUILLMER"));
    QApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton);

    QApplication *app = new QApplication(argc, argv);
    ClickKeys::Install();
    MenuMark::Install();
    // The icon and the name the desktop uses to pair the windows with the menu entry.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/resource/icons/ryn-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName("com.quillmer.Ryn");

    SettingIO *settings = new SettingIO;
    settings->beginGroup("MainWindow");
    const QString language = settings->value("ryn_language").toString();
    settings->endGroup();
    const QString fileName = "Ryn_" + language;

    QTranslator *translator = new QTranslator;
    const QString folder = QCoreApplication::applicationDirPath() + "/translations/";
    if (QDir(folder).exists() && translator->load(fileName, folder))
        QCoreApplication::installTranslator(translator);

    MainWindow *window = new MainWindow;
    window->show();
    const int result = app->exec();

    delete window;
    delete translator;
    delete settings;
    // From here no worker posts into the application. One still running is
    // not waited for, and neither the application nor the static objects it
    // may use (the image plugins) are torn down under it.
    WorkerPool::Close();
    if (WorkerPool::Busy()) {
        std::fflush(nullptr);
        std::_Exit(result);
    }
    delete app;
    return result;
}
