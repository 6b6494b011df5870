#ifndef UTILQUILLMER_H
#define UTILQUILLMER_H

#include <QIcon>
#include <QString>

class Loading;
class QWidget;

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
    // Each removal above moves the cache on. A cover fetched at generation
    // g may become fileName only while nothing since g removed that name
    // (window's thread only, like the removals).
    static int CoverArtGeneration();
    static bool CoverArtRemovedSince(int generation, const QString &fileName);

    // --- formatting, icons, labels, busy overlay ---
    // "mm:ss" up to 3599 seconds, "hh:mm:ss" from there (hours wrap after 23);
    // empty for a negative time.
    static QString TimeToString(int seconds);
    // Numeric text / 1000 with "M" (bit rate) or "K" (sample rate): "1411.2M", "44.1K".
    static QString FormatBitrate(QString text);
    static QString FormatSampleRate(QString text);
    // The text after the last "."; the whole text when there is none.
    static QString GetFileSuffix(QString text);
    // Device table name and page title of a CategoryType.
    static QString GetCategoryName(int category);
    static QString GetCategoryTitle(int category);
    // Resource paths of default item images by page id (SideMenuId); empty when none.
    static QString GetServiceIcon(int pageId, int serviceType);
    static QString GetCoverArtIcon(int pageId, QString value);
    // Icons of menu and side-menu entries by their (translated) text.
    static QIcon GetMenuIcon(QString menuText);
    static QString GetSideMenuIcon(QString sideMenuText);
    // A device setup label in the user's language; unknown labels unchanged.
    static QString TranslateSetupLabel(QString label);
    // Busy overlay on a target: one per target, counted; see Loading.
    static Loading *StartLoading(QWidget *target);
    static void StopLoading(Loading *loading);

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
