/*
 * Lets the user edit the album and track data of a rip and gathers the changes for GetInfo. The
 * setters come first, then SetInfo, which connects and fills an album page and a track page and
 * puts them into the stack. Album edits go straight into m_Node, whereas track edits go into
 * m_TrackList, for one track or for all. accept writes the track list back into m_Node, so GetInfo
 * contains the track edits only after the dialog was accepted.
 */
#include "dialog/CDRipInfoDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

#include "dialog/CDRipInfo.h"
#include "dialog/DialogLook.h"
#include "dialog/TrackInfo.h"

CDRipInfoDialog::CDRipInfoDialog(QWidget *parent)
    : QDialog(parent)
    , m_Node(CJsonNode::Object)
{
    // Created here rather than in SetInfo so that SetCoverArt has a page to work on at once. It
    // joins the stack in SetInfo; until then the stack is empty and both arrows are disabled.
    m_pRipInfo = new CDRipInfo(this);
    SetupUi();
    connect(m_BtnPrev, &QPushButton::clicked, this, &CDRipInfoDialog::SlotBtnPrev);
    connect(m_BtnNext, &QPushButton::clicked, this, &CDRipInfoDialog::SlotBtnNext);
    UpdateArrows();
}

CDRipInfoDialog::~CDRipInfoDialog() = default;

void CDRipInfoDialog::SetupUi()
{
    setObjectName("CDRipInfoDialog");
    resize(500, 550);
    setMinimumSize(500, 550);
    setWindowTitle(tr("Info"));
    // The arrow rules select by object name, so they depend on the names "btnPrev" and "btnNext"
    // set below.
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::ButtonBoxRule()
                  + DialogLook::PreviousRule("QPushButton#btnPrev")
                  + DialogLook::NextRule("QPushButton#btnNext")
                  // A disabled arrow is not drawn: there is no page that way.
                  + "QPushButton#btnPrev:disabled, QPushButton#btnNext:disabled\n{\n\tborder-image: none;\n\tborder: "
                    "none;\n\tbackground: transparent;\n}\n"
                  + DialogLook::ScrollAreaRule() + DialogLook::ScrollBarRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    m_BtnPrev = new QPushButton(this);
    m_BtnPrev->setObjectName("btnPrev");
    m_BtnPrev->setFixedSize(40, 40);
    grid->addWidget(m_BtnPrev, 0, 0);

    m_ScrollArea = new QScrollArea(this);
    m_ScrollArea->setObjectName("scrollArea");
    m_ScrollArea->setFrameShape(QFrame::NoFrame);
    // Lets the contents follow the size of the view, but not below their minimum. The stack's
    // minimum size, set in UpdateArrows, therefore decides when scroll bars appear.
    m_ScrollArea->setWidgetResizable(true);
    QWidget *contents = new QWidget;
    contents->setObjectName("scrollAreaWidgetContents");
    contents->setGeometry(0, 0, 390, 496);
    QGridLayout *contentsGrid = new QGridLayout(contents);
    contentsGrid->setObjectName("gridLayout_2");
    m_StackedWidget = new QStackedWidget(contents);
    m_StackedWidget->setObjectName("stackedWidget");
    m_StackedWidget->setMinimumSize(350, 450);
    contentsGrid->addWidget(m_StackedWidget, 0, 0);
    m_ScrollArea->setWidget(contents);
    grid->addWidget(m_ScrollArea, 0, 1);

    m_BtnNext = new QPushButton(this);
    m_BtnNext->setObjectName("btnNext");
    m_BtnNext->setFixedSize(40, 40);
    grid->addWidget(m_BtnNext, 0, 2);

    m_ButtonBox = DialogLook::AddOkCancel(this, grid, 1, 1);
}

// This and the setters below only store values, which SetInfo hands to the pages. A value set
// later does not reach them.
void CDRipInfoDialog::SetAddr(QString addr)
{
    m_strAddr = addr;
}
void CDRipInfoDialog::SetEventID(int id)
{
    m_nEventID = id;
}
void CDRipInfoDialog::SetAlbumList(QStringList list)
{
    m_AlbumList = list;
}
void CDRipInfoDialog::SetAlbumArtistList(QStringList list)
{
    m_AlbumArtistList = list;
}
void CDRipInfoDialog::SetArtistList(QStringList list)
{
    m_ArtistList = list;
}
void CDRipInfoDialog::SetGenreList(QStringList list)
{
    m_GenreList = list;
}
void CDRipInfoDialog::SetComposerList(QStringList list)
{
    m_ComposerList = list;
}
void CDRipInfoDialog::SetMoodList(QStringList list)
{
    m_MoodList = list;
}

// Call it once, after the setters: each call connects the album page again and adds another track
// page.
void CDRipInfoDialog::SetInfo(CJsonNode info)
{
    m_Node = info;

    // Connected before the page is filled, so the format, names and cover it reports during
    // filling are already recorded in m_Node.
    connect(m_pRipInfo, &CDRipInfo::SigChangeFormat, this, &CDRipInfoDialog::SlotChangeFormat);
    connect(m_pRipInfo, &CDRipInfo::SigChangeAlbum, this, &CDRipInfoDialog::SlotChangeAlbum);
    connect(m_pRipInfo, &CDRipInfo::SigChangeAlbumArtist, this, &CDRipInfoDialog::SlotChangeAlbumArtist);
    connect(m_pRipInfo, &CDRipInfo::SigChangeCDYear, this, &CDRipInfoDialog::SlotChangeCDYear);
    connect(m_pRipInfo, &CDRipInfo::SigChangeCDNumber, this, &CDRipInfoDialog::SlotChangeCDNumber);
    connect(m_pRipInfo, &CDRipInfo::SigChangeCDTotal, this, &CDRipInfoDialog::SlotChangeCDTotal);
    connect(m_pRipInfo, &CDRipInfo::SigChangeCoverArt, this, &CDRipInfoDialog::SlotChangeCoverArt);

    m_pRipInfo->SetAddr(m_strAddr);
    m_pRipInfo->SetEventID(m_nEventID);
    m_pRipInfo->SetAlbumList(m_AlbumList);
    m_pRipInfo->SetAlbumArtistList(m_AlbumArtistList);
    m_pRipInfo->SetInfo(m_Node);
    m_StackedWidget->addWidget(m_pRipInfo);

    // The working copy for track edits. A track's position here is the index that SetTrackMember
    // expects.
    m_TrackList.clear();
    const CJsonNode tracks = m_Node.GetArray("Tracks");
    for (int i = 0; i < tracks.ArraySize(); ++i)
        m_TrackList.append(tracks.GetArrayAt(i));

    // Only the first track gets a page. What is edited there reaches the other tracks through
    // SetEveryTrackMember, except for title and composer.
    TrackInfo *track = new TrackInfo;
    track->SetIndex(0);
    track->SetArtistList(m_ArtistList);
    track->SetGenreList(m_GenreList);
    track->SetComposerList(m_ComposerList);
    track->SetMoodList(m_MoodList);
    track->SetEditMode(true);
    // Filled before its signals are connected. A value reported during filling would otherwise be
    // written into all tracks, giving them the first track's artist or genre.
    track->SetNodeData(tracks.GetArrayAt(0));
    m_StackedWidget->addWidget(track);

    // Only these rows are kept; the others are shown for reference.
    connect(track, &TrackInfo::SigChangeArtist, this, &CDRipInfoDialog::SlotChangeArtist);
    connect(track, &TrackInfo::SigChangeGenre, this, &CDRipInfoDialog::SlotChangeGenre);
    connect(track, &TrackInfo::SigChangeComposer, this, &CDRipInfoDialog::SlotChangeComposer);
    connect(track, &TrackInfo::SigChangeMood, this, &CDRipInfoDialog::SlotChangeMood);
    connect(track, &TrackInfo::SigChangeTitle, this, &CDRipInfoDialog::SlotChangeTitle);
    connect(track, &TrackInfo::SigChangeTempo, this, &CDRipInfoDialog::SlotChangeTempo);
    connect(track, &TrackInfo::SigChangeYear, this, &CDRipInfoDialog::SlotChangeYear);

    UpdateArrows();
}

void CDRipInfoDialog::SetCoverArt(QString file)
{
    m_pRipInfo->SetCoverArt(file);
}

CJsonNode CDRipInfoDialog::GetInfo()
{
    return m_Node;
}

// Run after each change of page, because both the size and the arrows depend on the current one.
void CDRipInfoDialog::UpdateArrows()
{
    // The stack is as tall as the page on show needs, so a long page scrolls
    // instead of being squeezed, and a short one leaves no blank below.
    QSize need(350, 450);
    if (QWidget *page = m_StackedWidget->currentWidget()) {
        // Applies the style sheet first, since fonts and padding change the size hint of a page
        // not yet shown.
        page->ensurePolished();
        // A page needing 350 by 600 makes the stack 600 high; one needing 300 by 400 leaves it at
        // 350 by 450.
        need = need.expandedTo(page->minimumSizeHint());
    }
    m_StackedWidget->setMinimumSize(need);

    // The index is -1 for an empty stack, which disables both arrows. With two pages, index 0
    // enables only the next arrow and index 1 only the previous one.
    const int current = m_StackedWidget->currentIndex();
    m_BtnPrev->setEnabled(current > 0);
    m_BtnNext->setEnabled(current >= 0 && current < m_StackedWidget->count() - 1);
}

void CDRipInfoDialog::SlotBtnPrev()
{
    if (m_StackedWidget->currentIndex() > 0)
        m_StackedWidget->setCurrentIndex(m_StackedWidget->currentIndex() - 1);
    UpdateArrows();
}

void CDRipInfoDialog::SlotBtnNext()
{
    // On the last page, and on an empty stack (-1 against 0 - 1), the index is left alone.
    if (m_StackedWidget->currentIndex() < m_StackedWidget->count() - 1)
        m_StackedWidget->setCurrentIndex(m_StackedWidget->currentIndex() + 1);
    UpdateArrows();
}

void CDRipInfoDialog::SlotChangeFormat(int index)
{
    m_Node.Add("Format", index);
}
void CDRipInfoDialog::SlotChangeAlbum(QString value)
{
    m_Node.Add("Album", value);
}
void CDRipInfoDialog::SlotChangeAlbumArtist(QString value)
{
    m_Node.Add("AlbumArtist", value);
}
void CDRipInfoDialog::SlotChangeCDYear(QString value)
{
    m_Node.Add("CdYear", value);
}
void CDRipInfoDialog::SlotChangeCDNumber(QString value)
{
    m_Node.Add("CdNumber", value);
}
void CDRipInfoDialog::SlotChangeCDTotal(QString value)
{
    m_Node.Add("CdTotal", value);
}

// Stored under "Coverart", which differs in case from the incoming "CoverArt" that accept removes.
// Both members are written, even when one is empty, as image is for a cover picked on the device.
void CDRipInfoDialog::SlotChangeCoverArt(QString image, QString thumb)
{
    CJsonNode cover(CJsonNode::Object);
    cover.Add("ImageUrl", image);
    cover.Add("ThumUrl", thumb);
    m_Node.Add("Coverart", cover);
}

// An index outside the list is ignored. The change stays in m_TrackList until accept.
void CDRipInfoDialog::SetTrackMember(int index, const QString &key, const QString &value)
{
    if (index >= 0 && index < m_TrackList.size())
        m_TrackList[index].Add(key, value);
}

void CDRipInfoDialog::SetEveryTrackMember(const QString &key, const QString &value)
{
    // The loop variable has to be a reference; with a plain value the edits would go into
    // temporary copies.
    for (CJsonNode &track : m_TrackList)
        track.Add(key, value);
}

// The index is unused because the value applies to the whole disc. With three tracks, an artist
// typed on the first track's page is set in all three, while a title goes only to the track with
// the given index.
void CDRipInfoDialog::SlotChangeArtist(int, QString value)
{
    SetEveryTrackMember("Artist", value);
}
void CDRipInfoDialog::SlotChangeGenre(int, QString value)
{
    SetEveryTrackMember("Genre", value);
}
void CDRipInfoDialog::SlotChangeComposer(int index, QString value)
{
    SetTrackMember(index, "Composer", value);
}
void CDRipInfoDialog::SlotChangeMood(int, QString value)
{
    SetEveryTrackMember("Mood", value);
}
void CDRipInfoDialog::SlotChangeTitle(int index, QString value)
{
    SetTrackMember(index, "Title", value);
}
void CDRipInfoDialog::SlotChangeTempo(int, QString value)
{
    SetEveryTrackMember("Tempo", value);
}
void CDRipInfoDialog::SlotChangeYear(int, QString value)
{
    SetEveryTrackMember("Year", value);
}

// Rebuilds the track array in its original order and swaps it for the old one. The base call comes
// last, as it ends the dialog and the caller may then read GetInfo.
void CDRipInfoDialog::accept()
{
    CJsonNode tracks(CJsonNode::Array);
    for (const CJsonNode &track : m_TrackList)
        tracks.AppendArray(track);
    // The proposed cover is dropped from the result; the chosen one is under "Coverart".
    m_Node.Del("CoverArt");
    m_Node.Del("Tracks");
    m_Node.Add("Tracks", tracks);
    QDialog::accept();
}

// Nothing is rolled back: album edits made so far remain in m_Node, but the track edits are not
// merged. Callers should use GetInfo only after an accepted result.
void CDRipInfoDialog::reject()
{
    QDialog::reject();
}
