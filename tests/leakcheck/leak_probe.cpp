// Leaks one object of ours on purpose, after the start-up every GUI test
// goes through (the offscreen screen, fonts, a shown window). The sanitizer
// run starts it first: the leak must be reported, with this file and line,
// or the leak suppressions hide leaks of our own objects too.
#include <QApplication>
#include <QWidget>

#include "network/ObserverClient.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    app.processEvents();
    ObserverClient *volatile leaked = new ObserverClient;
    leaked = nullptr;
    return 0;
}
