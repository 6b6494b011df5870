#ifndef UTILQUILLMER_H
#define UTILQUILLMER_H

#include <QString>

// Static helpers shared by every layer.
class UtilQuillmer
{
public:
    // --- cover-art cache ---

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
