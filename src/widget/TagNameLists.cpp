/*
 * Keeps a list of tag names per category and reaches the lists through one table of category,
 * reply key and member pointer. Take refills the list a reply belongs to, Get returns a copy of
 * it, and Clear empties them all.
 */
#include "widget/TagNameLists.h"

#include "manager/MusicDBTypes.h"

const TagNameLists::Entry TagNameLists::kEntries[6] = {
    {iCategory_Album, "Album", &TagNameLists::m_Album},
    {iCategory_AlbumArtist, "AlbumArtist", &TagNameLists::m_AlbumArtist},
    {iCategory_Artist, "Artist", &TagNameLists::m_Artist},
    {iCategory_Genre, "Genre", &TagNameLists::m_Genre},
    {iCategory_Composer, "Composer", &TagNameLists::m_Composer},
    {iCategory_Mood, "Mood", &TagNameLists::m_Mood},
};

QStringList TagNameLists::Get(int category) const
{
    for (const Entry &entry : kEntries) {
        if (entry.category == category)
            return this->*entry.list;
    }
    return {};
}

void TagNameLists::Take(const QList<CJsonNode> &rows)
{
    if (rows.isEmpty())
        return;
    const CJsonNode &first = rows.first();
    // Table order decides when a row fills several keys: with Album and Artist both filled, only
    // the album list is refilled.
    for (const Entry &entry : kEntries) {
        if (first.GetString(entry.key).isEmpty())
            continue;
        QStringList &list = this->*entry.list;
        list.clear();
        // Rows are not filtered, so the list ends up as long as the reply.
        for (const CJsonNode &row : rows)
            list.append(row.GetString(entry.key));
        return;
    }
}

QList<int> TagNameLists::Categories()
{
    QList<int> categories;
    for (const Entry &entry : kEntries)
        categories.append(entry.category);
    return categories;
}

void TagNameLists::Clear()
{
    for (const Entry &entry : kEntries)
        (this->*entry.list).clear();
}
