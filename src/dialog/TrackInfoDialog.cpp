/*
 * Shows one track in a scrolling editor above a centred button row and collects the edits. The
 * constructor builds the widgets, then wires the editor's signals to slots that write the value
 * under a fixed key into m_Node. The opener sets the candidate lists, then the node, which passes
 * both on to the editor, and picks the starting mode with ShowEdit and SetEditMode. Save and
 * Cancel only end the dialog; m_Node holds the reported edits in either case.
 */
#include "dialog/TrackInfoDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>

#include "dialog/DialogLook.h"
#include "dialog/TrackInfo.h"

// m_Node starts as an object, so it is ready for keyed values even before SetNodeData is called.
TrackInfoDialog::TrackInfoDialog(QWidget *parent)
    : QDialog(parent)
    , m_Node(CJsonNode::Object)
{
    m_pInfo = new TrackInfo;
    // Must run before the connects and the addWidget below: it creates the buttons and
    // m_ContentsGrid, which are null until then.
    SetupUi();

    connect(m_pInfo, &TrackInfo::SigChangeAlbum, this, &TrackInfoDialog::SlotChangeAlbum);
    connect(m_pInfo, &TrackInfo::SigChangeAlbumArtist, this, &TrackInfoDialog::SlotChangeAlbumArtist);
    connect(m_pInfo, &TrackInfo::SigChangeArtist, this, &TrackInfoDialog::SlotChangeArtist);
    connect(m_pInfo, &TrackInfo::SigChangeComposer, this, &TrackInfoDialog::SlotChangeComposer);
    connect(m_pInfo, &TrackInfo::SigChangeGenre, this, &TrackInfoDialog::SlotChangeGenre);
    connect(m_pInfo, &TrackInfo::SigChangeMood, this, &TrackInfoDialog::SlotChangeMood);
    connect(m_pInfo, &TrackInfo::SigChangeTitle, this, &TrackInfoDialog::SlotChangeTitle);
    connect(m_pInfo, &TrackInfo::SigChangeTempo, this, &TrackInfoDialog::SlotChangeTempo);
    connect(m_pInfo, &TrackInfo::SigChangeYear, this, &TrackInfoDialog::SlotChangeYear);
    connect(m_pInfo, &TrackInfo::SigChangeTrack, this, &TrackInfoDialog::SlotChangeTrack);
    connect(m_pInfo, &TrackInfo::SigChangePath, this, &TrackInfoDialog::SlotChangePath);
    connect(m_pInfo, &TrackInfo::SigChangeBitrate, this, &TrackInfoDialog::SlotChangeBitrate);
    connect(m_pInfo, &TrackInfo::SigChangeDuration, this, &TrackInfoDialog::SlotChangeDuration);
    connect(m_pInfo, &TrackInfo::SigChangeSampleRate, this, &TrackInfoDialog::SlotChangeSampleRate);
    connect(m_pInfo, &TrackInfo::SigChangeChannel, this, &TrackInfoDialog::SlotChangeChannel);
    connect(m_pInfo, &TrackInfo::SigChangeFormat, this, &TrackInfoDialog::SlotChangeFormat);
    connect(m_pInfo, &TrackInfo::SigChangeCDYear, this, &TrackInfoDialog::SlotChangeCDYear);
    connect(m_pInfo, &TrackInfo::SigChangeCDNumber, this, &TrackInfoDialog::SlotChangeCDNumber);
    connect(m_pInfo, &TrackInfo::SigChangeCDTotal, this, &TrackInfoDialog::SlotChangeCDTotal);

    connect(m_BtnEdit, &QPushButton::clicked, this, &TrackInfoDialog::SlotClickEdit);
    connect(m_BtnSave, &QPushButton::clicked, this, &TrackInfoDialog::SlotClickSave);
    connect(m_BtnCancel, &QPushButton::clicked, this, &TrackInfoDialog::SlotClickCancel);

    // The editor was made without a parent; adding it to the grid makes it a child of m_Contents.
    m_ContentsGrid->addWidget(m_pInfo);
    // The dialog starts with Cancel alone, until ShowEdit or SetEditMode brings up another button.
    m_BtnEdit->hide();
    m_BtnSave->hide();
    m_BtnCancel->show();
}

TrackInfoDialog::~TrackInfoDialog()
{
    // Deleting the editor here also takes it out of the child list of m_Contents, so it is not
    // deleted a second time when the base class destroys the children.
    delete m_pInfo;
}

void TrackInfoDialog::SetupUi()
{
    setObjectName("TrackInfoDialog");
    resize(380, 400);
    setMinimumSize(380, 400);
    setWindowTitle(tr("Info"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::ScrollAreaRule()
                  + DialogLook::ScrollBarRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setVerticalSpacing(18);

    m_ScrollArea = new QScrollArea(this);
    m_ScrollArea->setObjectName("scrollArea");
    m_ScrollArea->setFrameShape(QFrame::NoFrame);
    // The contents follow the size of the viewport, so the geometry given to them below is only a
    // starting size.
    m_ScrollArea->setWidgetResizable(true);
    m_Contents = new QWidget;
    m_Contents->setObjectName("scrollAreaWidgetContents");
    m_Contents->setGeometry(0, 0, 362, 332);
    // The layout has to be in place before setWidget, or the contents may not become visible.
    m_ContentsGrid = new QGridLayout(m_Contents);
    m_ContentsGrid->setObjectName("gridLayoutScrollArea");
    m_ContentsGrid->setContentsMargins(0, 0, 0, 0);
    m_ScrollArea->setWidget(m_Contents);
    grid->addWidget(m_ScrollArea, 0, 0);

    m_Frame = new QFrame(this);
    m_Frame->setObjectName("frame");
    m_Frame->setMinimumHeight(30);
    DialogLook::StyleFrame(m_Frame);
    QHBoxLayout *buttons = new QHBoxLayout(m_Frame);
    buttons->setObjectName("horizontalLayout");
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin after Cancel share the spare width and so keep the buttons centred.
    // Hidden buttons take no room, so one button alone is centred too.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_BtnEdit = new QPushButton(tr("Edit"), m_Frame);
    m_BtnEdit->setObjectName("btnEdit");
    DialogLook::StyleDialogButton(m_BtnEdit);
    buttons->addWidget(m_BtnEdit);
    m_BtnSave = new QPushButton(tr("Save"), m_Frame);
    m_BtnSave->setObjectName("btnSave");
    DialogLook::StyleDialogButton(m_BtnSave);
    buttons->addWidget(m_BtnSave);
    m_BtnCancel = new QPushButton(tr("Cancel"), m_Frame);
    m_BtnCancel->setObjectName("btnCancel");
    DialogLook::StyleDialogButton(m_BtnCancel);
    buttons->addWidget(m_BtnCancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(m_Frame, 1, 0);
}

void TrackInfoDialog::SetTitle(QString title)
{
    setWindowTitle(title);
}

void TrackInfoDialog::SetAddr(QString addr)
{
    m_strAddr = addr;
}

// This setter and the five below only store their list. The editor gets the lists in SetNodeData,
// so a list set after that call has no effect until the node is set again.
void TrackInfoDialog::SetAlbumList(QStringList list)
{
    m_AlbumList = list;
}
void TrackInfoDialog::SetAlbumArtistList(QStringList list)
{
    m_AlbumArtistList = list;
}
void TrackInfoDialog::SetArtistList(QStringList list)
{
    m_ArtistList = list;
}
void TrackInfoDialog::SetGenreList(QStringList list)
{
    m_GenreList = list;
}
void TrackInfoDialog::SetComposerList(QStringList list)
{
    m_ComposerList = list;
}
void TrackInfoDialog::SetMoodList(QStringList list)
{
    m_MoodList = list;
}

// Leaves one of Edit and Save on offer: true gives Edit, false gives Save. The rows do not change;
// that is up to SetEditMode.
void TrackInfoDialog::ShowEdit(bool show)
{
    m_BtnEdit->setVisible(show);
    m_BtnSave->setVisible(!show);
}

// Takes 1 for editing and 0 for read-only; other values change nothing. Mode 1 also shows Save but
// leaves Edit as it is, and mode 0 touches neither button.
void TrackInfoDialog::SetEditMode(int mode)
{
    if (mode == 1) {
        m_pInfo->SetEditMode(true);
        m_BtnSave->show();
    } else if (mode == 0) {
        m_pInfo->SetEditMode(false);
    }
}

void TrackInfoDialog::SetNodeData(CJsonNode node)
{
    // Stored before the editor is filled, so a change reported during the filling would land in
    // this node and not in the previous one.
    m_Node = node;
    // The lists go in ahead of the node, since the editor's rows depend on both.
    m_pInfo->SetAlbumList(m_AlbumList);
    m_pInfo->SetAlbumArtistList(m_AlbumArtistList);
    m_pInfo->SetArtistList(m_ArtistList);
    m_pInfo->SetGenreList(m_GenreList);
    m_pInfo->SetComposerList(m_ComposerList);
    m_pInfo->SetMoodList(m_MoodList);
    m_pInfo->SetNodeData(m_Node);
}

// The result includes the edits reported so far, whether or not Save was pressed.
CJsonNode TrackInfoDialog::GetNodeData()
{
    return m_Node;
}

// This slot and those below each store one field as text, so a year of 1999 goes in as the string
// "1999". The index is left unnamed because the dialog holds a single track.
void TrackInfoDialog::SlotChangeAlbum(int, QString value)
{
    m_Node.Add("Album", value);
}
void TrackInfoDialog::SlotChangeAlbumArtist(int, QString value)
{
    m_Node.Add("AlbumArtist", value);
}
void TrackInfoDialog::SlotChangeArtist(int, QString value)
{
    m_Node.Add("Artist", value);
}
void TrackInfoDialog::SlotChangeComposer(int, QString value)
{
    m_Node.Add("Composer", value);
}
void TrackInfoDialog::SlotChangeGenre(int, QString value)
{
    m_Node.Add("Genre", value);
}
void TrackInfoDialog::SlotChangeMood(int, QString value)
{
    m_Node.Add("Mood", value);
}
void TrackInfoDialog::SlotChangeTitle(int, QString value)
{
    m_Node.Add("Title", value);
}
void TrackInfoDialog::SlotChangeTempo(int, QString value)
{
    m_Node.Add("Tempo", value);
}
void TrackInfoDialog::SlotChangeYear(int, QString value)
{
    m_Node.Add("Year", value);
}
void TrackInfoDialog::SlotChangeTrack(int, QString value)
{
    m_Node.Add("Track", value);
}
void TrackInfoDialog::SlotChangePath(int, QString value)
{
    m_Node.Add("Path", value);
}
void TrackInfoDialog::SlotChangeBitrate(int, QString value)
{
    m_Node.Add("Bitrate", value);
}
void TrackInfoDialog::SlotChangeDuration(int, QString value)
{
    m_Node.Add("Duration", value);
}
void TrackInfoDialog::SlotChangeSampleRate(int, QString value)
{
    // This key is all lower case, unlike the others. JSON keys are case-sensitive, so the spelling
    // matters to whoever reads the node.
    m_Node.Add("samplerate", value);
}
void TrackInfoDialog::SlotChangeChannel(int, QString value)
{
    m_Node.Add("Channel", value);
}
void TrackInfoDialog::SlotChangeFormat(int, QString value)
{
    m_Node.Add("Format", value);
}
void TrackInfoDialog::SlotChangeCDYear(int, QString value)
{
    m_Node.Add("CdYear", value);
}
void TrackInfoDialog::SlotChangeCDNumber(int, QString value)
{
    m_Node.Add("CdNumber", value);
}
void TrackInfoDialog::SlotChangeCDTotal(int, QString value)
{
    m_Node.Add("CdTotal", value);
}

// Switches from viewing to editing: Save takes the place of Edit before the rows are opened for
// changes.
void TrackInfoDialog::SlotClickEdit()
{
    m_BtnEdit->hide();
    m_BtnSave->show();
    m_pInfo->SetEditMode(true);
}

void TrackInfoDialog::SlotClickSave()
{
    // The slots have already written the reported edits to m_Node, so accepting only has to end
    // exec() with 1.
    accept();
}

void TrackInfoDialog::SlotClickCancel()
{
    // Closing a visible QDialog rejects it, so exec() gives 0. Nothing is rolled back in m_Node,
    // so the opener has to go by that result.
    close();
}
