#ifndef TAGNAMELISTS_H
#define TAGNAMELISTS_H

#include <QList>
#include <QStringList>

#include "util/CJsonNode.h"

// The names the tag editors offer for album, album artist, artist, genre,
// composer and mood, as the device lists them.
class TagNameLists
{
public:
    // The list of a category; empty for any other category.
    QStringList Get(int category) const;
    // A reply does not name its category: the first row's filled key does.
    // That list takes every row's name; no filled key changes nothing.
    void Take(const QList<CJsonNode> &rows);
    // The six categories, in the order to ask for them.
    static QList<int> Categories();
    void Clear();

    // Hands every list to a dialog with the six list setters.
    template <class Dialog>
    void GiveTo(Dialog &dialog) const
    {
        dialog.SetAlbumList(m_Album);
        dialog.SetAlbumArtistList(m_AlbumArtist);
        dialog.SetArtistList(m_Artist);
        dialog.SetGenreList(m_Genre);
        dialog.SetComposerList(m_Composer);
        dialog.SetMoodList(m_Mood);
    }

private:
    struct Entry
    {
        int category;
        const char *key;
        QStringList TagNameLists::*list;
    };
    static const Entry kEntries[6];

    QStringList m_Album;
    QStringList m_AlbumArtist;
    QStringList m_Artist;
    QStringList m_Genre;
    QStringList m_Composer;
    QStringList m_Mood;
};

#endif // TAGNAMELISTS_H
