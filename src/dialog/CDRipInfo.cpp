/*
 * Builds the album form of a rip and reports its values as signals while the user edits. The
 * address, event id and name lists are set first, then SetInfo fills the fields; an owner must be
 * connected before SetInfo to hear the values reported during filling. Album and artist report
 * each change of text, the year and number fields when editing ends. A press on the cover leads
 * through a search dialog to either the device browser or a result list, and both report the
 * chosen cover the same way.
 */
#include "dialog/CDRipInfo.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialog/BrowserDialog.h"
#include "dialog/DialogLook.h"
#include "dialog/SearchCoverArtDialog.h"
#include "dialog/SearchCoverArtResultDialog.h"
#include "util/DialogRunner.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"

namespace {
const char *const kDefaultCover = ":/resource/playlist-img160-albumart-h.png";
}

CDRipInfo::CDRipInfo(QWidget *parent)
    : QWidget(parent)
    , m_Node(CJsonNode::Object)
{
    SetupUi();

    connect(m_CbFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDRipInfo::SlotChangedFormat);
    connect(m_LineEditCDYear, &QLineEdit::editingFinished, this, &CDRipInfo::SlotEditFinishCDYear);
    connect(m_LineEditCDNumber, &QLineEdit::editingFinished, this, &CDRipInfo::SlotEditFinishCDNumber);
    connect(m_LineEditCDTotal, &QLineEdit::editingFinished, this, &CDRipInfo::SlotEditFinishCDTotal);
    connect(m_CbAlbum, &QComboBox::editTextChanged, this, &CDRipInfo::SlotEditTextChangedAlbum);
    connect(m_CbAlbumArtist, &QComboBox::editTextChanged, this, &CDRipInfo::SlotEditTextChangedAlbumArtist);

    m_AlbumList.clear();
    m_AlbumArtistList.clear();
    m_CbAlbum->setEditable(true);
    m_CbAlbumArtist->setEditable(true);
    // QLabel has no click signal, so eventFilter watches its mouse events.
    m_LabelCoverArt->installEventFilter(this);
}

CDRipInfo::~CDRipInfo() = default;

// CDRipInfoDialog::UpdateArrows sizes its stack by this. expandedTo takes the larger value per
// side: rows needing 300 by 500 give 350 by 500.
QSize CDRipInfo::minimumSizeHint() const
{
    // Never less than the rows need, so that the stack scrolls rather than squeezes them.
    return QWidget::minimumSizeHint().expandedTo(QSize(350, 440));
}

void CDRipInfo::SetupUi()
{
    setObjectName("CDRipInfo");
    resize(350, 440);
    setWindowTitle(tr("Info"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::LineEdit | DialogLook::ComboBox));

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setContentsMargins(0, 0, 0, 0);

    // The editors start without a parent; AddRow puts each into its row's frame.
    m_CbFormat = new QComboBox;
    m_CbFormat->setObjectName("cbFormat");
    m_CbAlbum = new QComboBox;
    m_CbAlbum->setObjectName("cbAlbum");
    m_CbAlbumArtist = new QComboBox;
    m_CbAlbumArtist->setObjectName("cbAlbumArtist");
    m_LineEditCDYear = new QLineEdit;
    m_LineEditCDYear->setObjectName("lineEditCDYear");
    m_LineEditCDNumber = new QLineEdit;
    m_LineEditCDNumber->setObjectName("lineEditCDNumber");
    m_LineEditCDTotal = new QLineEdit;
    m_LineEditCDTotal->setObjectName("lineEditCDTotal");
    m_LabelCoverArt = new QLabel;
    m_LabelCoverArt->setObjectName("labelCoverArt");
    m_LabelCoverArt->setFixedSize(160, 160);

    layout->addWidget(AddRow("Format", tr("format"), m_CbFormat));
    layout->addWidget(AddRow("Album", tr("album"), m_CbAlbum));
    layout->addWidget(AddRow("AlbumArtist", tr("album artist"), m_CbAlbumArtist));
    layout->addWidget(AddRow("CDYear", tr("cd year"), m_LineEditCDYear));
    layout->addWidget(AddRow("CDNumber", tr("cd number"), m_LineEditCDNumber));
    layout->addWidget(AddRow("CDTotal", tr("cd total"), m_LineEditCDTotal));
    layout->addWidget(AddRow("Cover", tr("cover art"), m_LabelCoverArt));

    SetCoverArt(kDefaultCover);
}

// name only builds object names, so "Album" gives "frameAlbum" and "labelAlbum"; label is the
// visible text.
QFrame *CDRipInfo::AddRow(const QString &name, const QString &label, QWidget *editor)
{
    QFrame *frame = new QFrame(this);
    frame->setObjectName("frame" + name);
    DialogLook::StyleFrame(frame);
    QHBoxLayout *line = new QHBoxLayout(frame);
    line->setSpacing(0);
    QLabel *text = new QLabel(label, frame);
    text->setObjectName("label" + name);
    line->addWidget(text);
    editor->setParent(frame);
    // The cover keeps its fixed 160 by 160; a width of 200 would stretch it.
    if (editor != m_LabelCoverArt)
        editor->setFixedWidth(200);
    line->addWidget(editor);
    return frame;
}

void CDRipInfo::SetAddr(QString addr)
{
    m_strAddr = addr;
}
void CDRipInfo::SetEventID(int id)
{
    m_nEventID = id;
}
// Read by SetInfo only: a list set after that does not reach the combo. The same goes for the
// album artists.
void CDRipInfo::SetAlbumList(QStringList list)
{
    m_AlbumList = list;
}
void CDRipInfo::SetAlbumArtistList(QStringList list)
{
    m_AlbumArtistList = list;
}

// Meant to run once per page, since entries are appended to the combos without clearing them.
void CDRipInfo::SetInfo(CJsonNode node)
{
    m_Node = node;

    // The owner hears the format as it is filled: 0 with the first entry,
    // then the proposed one (-1 when the proposal names no entry).
    m_CbFormat->addItems(m_Node.GetStringList("Formats"));
    m_CbFormat->setCurrentIndex(m_Node.GetInt("Format"));

    FillCombo(m_CbAlbum, m_Node.GetString("Album"), m_AlbumList);
    FillCombo(m_CbAlbumArtist, m_Node.GetString("AlbumArtist"), m_AlbumArtistList);

    // setText does not raise editingFinished, so these three values are not reported back; the
    // owner has them in the node it passed in.
    m_LineEditCDYear->setText(m_Node.GetString("CdYear"));
    m_LineEditCDNumber->setText(m_Node.GetString("CdNumber"));
    m_LineEditCDTotal->setText(m_Node.GetString("CdTotal"));

    // The proposed cover is reported as the thumbnail, with no full image.
    emit SigChangeCoverArt(QString(), m_Node.GetString("CoverArt"));
    m_Node.Del("CoverArt");
}

// The disc's own name comes first and is current; a disc without one offers
// the library's names but keeps an empty field, so an untouched dialog never
// rips under another album's name.
void CDRipInfo::FillCombo(QComboBox *combo, const QString &value, const QStringList &candidates)
{
    {
        // Adding the first entry to an empty combo makes it current and changes the edit text.
        // Unblocked, a disc without a name would report the first library name as its own.
        const QSignalBlocker blocker(combo);
        if (!value.isEmpty())
            combo->addItem(value);
        combo->addItems(candidates);
        combo->setCurrentIndex(value.isEmpty() ? -1 : 0);
    }
    // Makes up for the blocked signals with one report. An empty value reports nothing, so the
    // owner's data stays as it was.
    if (!value.isEmpty()) {
        if (combo == m_CbAlbum)
            emit SigChangeAlbum(value);
        else
            emit SigChangeAlbumArtist(value);
    }
}

// Only changes the picture; callers that pick a new cover emit SigChangeCoverArt themselves.
void CDRipInfo::SetCoverArt(QString file)
{
    m_LabelCoverArt->setStyleSheet(QString("QLabel\n{\n\t%1\n}\n").arg(StyleSheetUtil::BorderImage(file)));
}

void CDRipInfo::SetBrowserCoverArt(QString path)
{
    // Drops the port: "box:9000" becomes "box", and an address without a colon is used whole.
    const int colon = m_strAddr.indexOf(':');
    const QString ip = colon >= 0 ? m_strAddr.left(colon) : m_strAddr;
    const QString address = QString("http://%1:%2/%3/%4").arg(ip, "50006", "File", path);
    // The label needs a local file, so it gets the cache name derived from the address, while the
    // owner gets the address itself.
    SetCoverArt(UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(address));
    emit SigChangeCoverArt(QString(), address);
}

// The event type is tested before the cast, which is valid for mouse events only. The press is not
// swallowed: the base class's answer is returned once the dialogs have closed.
bool CDRipInfo::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == m_LabelCoverArt && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        SlotClickCoverArt();
    return QWidget::eventFilter(obj, event);
}

void CDRipInfo::SlotChangedFormat(int index)
{
    emit SigChangeFormat(index);
}
// Runs on Return or when the field loses focus, not at each key.
void CDRipInfo::SlotEditFinishCDYear()
{
    emit SigChangeCDYear(m_LineEditCDYear->text());
}
void CDRipInfo::SlotEditFinishCDNumber()
{
    emit SigChangeCDNumber(m_LineEditCDNumber->text());
}
void CDRipInfo::SlotEditFinishCDTotal()
{
    emit SigChangeCDTotal(m_LineEditCDTotal->text());
}
// Runs for typed text as well as for a chosen entry, at each change.
void CDRipInfo::SlotEditTextChangedAlbum(QString text)
{
    emit SigChangeAlbum(text);
}
void CDRipInfo::SlotEditTextChangedAlbumArtist(QString text)
{
    emit SigChangeAlbumArtist(text);
}

// Cancelling at either step leaves the cover and the owner's data untouched.
void CDRipInfo::SlotClickCoverArt()
{
    SearchCoverArtDialog search;
    search.SetKeyword(m_CbAlbum->currentText());
    search.SetArtist(m_CbAlbumArtist->currentText());
    if (DialogRunner::Exec(*this, &search) != QDialog::Accepted)
        return;
    const QString site = search.GetSite();
    const QString keyword = search.GetKeyword();
    const QString artist = search.GetArtist();

    // A site containing "Browser" means picking a song on the device instead of searching.
    if (site.contains("Browser")) {
        BrowserDialog picker(this, m_strAddr, m_nEventID);
        // Mode 5 is the one in which BrowserWidget offers songs as covers. It must be set before
        // Init creates the first page.
        picker.SetBrowserMode(5, QString(), -1);
        picker.Init();
        if (DialogRunner::Exec(*this, &picker) == QDialog::Accepted)
            SetBrowserCoverArt(picker.GetPath());
        return;
    }

    SearchCoverArtResultDialog result(this, QString());
    result.SetAddr(m_strAddr);
    result.Search(site, keyword, artist);
    if (DialogRunner::Exec(*this, &result) != QDialog::Accepted)
        return;
    // The label shows the local file, while the owner receives the image and thumbnail values of
    // the result.
    SetCoverArt(result.GetLocalFile());
    emit SigChangeCoverArt(result.GetImage(), result.GetThum());
}
