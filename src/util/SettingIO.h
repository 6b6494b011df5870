#ifndef SETTINGIO_H
#define SETTINGIO_H

#include <QSettings>

// The settings store: "ryn.ini" in the per-user application data folder.
class SettingIO : public QSettings
{
    Q_OBJECT
public:
    SettingIO();

    static QString FilePath();
};

#endif // SETTINGIO_H
