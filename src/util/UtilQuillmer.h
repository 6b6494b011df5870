#ifndef UTILQUILLMER_H
#define UTILQUILLMER_H

#include <QString>

// Static helpers shared by every layer.
class UtilQuillmer
{
public:
    // --- cover-art cache ---
    // A flat folder of JPEG files, one per image address, private to the user.
    static QString GetCoverArtDir();
    static void MakeCoverArtDir();
    static void RemoveCoverArtDir();
    static QString GetCoverArtFlatPath(QString fullPath);
    static QString GetCoverArtFileName(QString fullPath);
    static void RemoveCoverArtByName(QString name);
    static void RemoveCoverArtByPrefix(QString prefix);

    // --- formatting, icons, labels, busy overlay ---

    // --- type dumps (debug log) ---
    static void DebugTypeForBrowser(QString tag, int type);
    static void DebugTypeForIService(QString tag, int type);
    static void DebugTypeForQobuz(QString tag, int type);
    static void DebugTypeForAirable(QString tag, int type);
    static void DebugTypeForSetup(QString tag, int type);
    static void DebugTypeForSetupInput(QString tag, int type);
    static void DebugTypeForSetupBtn(QString tag, int type);
    static void DebugTypeForUDP(QString tag, int type);

private:
    UtilQuillmer() = delete;
};

#endif // UTILQUILLMER_H
