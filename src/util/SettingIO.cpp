/*
 * Opens an INI file; AppDataLocation contains the application's name, so set that first.
 */
#include "util/SettingIO.h"

#include <QStandardPaths>

SettingIO::SettingIO()
    : QSettings(FilePath(), QSettings::IniFormat)
{
}

QString SettingIO::FilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/ryn.ini";
}
