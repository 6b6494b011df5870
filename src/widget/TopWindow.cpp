/*
 * Builds the bar with the navigation buttons and device button on the left, the title in the
 * middle and the search on the right, and turns what is done there into signals. The side menu's
 * entries are stored first and built only when the popup opens or is asked for. Its radio buttons
 * reach ChooseSideMenu through one slot per id, while the device menu reports the chosen action's
 * data. Titles are kept in a list apart from the label, which changes only on request. The search
 * box is made on first use, and ShowSearch both opens it and submits its text.
 */
#include "widget/TopWindow.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QWidgetAction>

#include "dialog/CommonDialog.h"
#include "util/FocusLook.h"
#include "util/MenuFill.h"
#include "util/ClickKeys.h"
#include "util/DialogRunner.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"
#include "widget/SideMenuId.h"

namespace {

// Deliberate bound: the keywords the search box remembers.
const int kMaxSearchItems = 100;
// The two sides of the bar, and the device button at its narrowest.
const int kSideWidth = 300;
const int kDeviceButtonWidth = 100;
// Names up to about this long show whole on the device button.
const int kDeviceNameChars = 16;

using SideSlot = void (TopWindow::*)();

// A tooltip reads markup in its text as rich text: a name that looks like
// markup is escaped, so it is shown as it is and loads nothing.
QString PlainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
}

} // namespace

TopWindow::TopWindow(QWidget *parent)
    : QWidget(parent)
{
    m_SideMenu = new QMenu(this);
    m_DeviceMenu = new QMenu(this);
    SetupUi();

    // Connected before the menus are attached, so a press first lets the
    // main window refill the popup and only then opens it.
    connect(m_BtnSideMenu, &QPushButton::pressed, this, &TopWindow::SlotSideMenu);
    connect(m_BtnDeviceMenu, &QPushButton::pressed, this, &TopWindow::SlotDeviceMenu);
    connect(m_DeviceMenu, &QMenu::triggered, this, &TopWindow::SlotDeviceMenuAction);

    // The entries are built at the last moment, after any SetSideMenu call that the press signal
    // led to. Without this connection the button would open an empty popup unless GetSideMenu had
    // run before.
    connect(m_SideMenu, &QMenu::aboutToShow, this, &TopWindow::MakeSideMenu);
    m_BtnSideMenu->setMenu(m_SideMenu);
    m_DeviceMenu->setStyleSheet("QMenu\n{\n\tbackground-color: rgb(0, 0, 0);\n}\n"
                                "QMenu::item\n{\n\twidth: 160px;\n\theight: 40px;\n\tcolor: rgb(174, 176, 179);\n"
                                "\tfont-size: 16pt;\n\tpadding: 0px 20px 0px 20px;\n}\n"
                                "QMenu::item:selected\n{\n\tbackground: rgba(238, 238, 238, 255);\n}\n"
                                + FocusLook::MenuRule());
    m_BtnDeviceMenu->setMenu(m_DeviceMenu);
}

TopWindow::~TopWindow() = default;

// Lays out three frames in a row. The outer two start at the same fixed width, which centres the
// title between them; SetDeviceName may later widen the left one.
void TopWindow::SetupUi()
{
    setObjectName("TopWindow");
    resize(1210, 60);
    setFixedHeight(60);
    setStyleSheet("QFrame\n{\n\tbackground-color: rgb(52, 174, 214);\n}\n"
                  "QComboBox\n{\n\tbackground-color: rgb(255, 255, 255);\n\tcolor: rgb(84, 84, 84);\n"
                  "\tfont: 14pt \"Segoe UI\";\n}\n");

    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    layout->setContentsMargins(12, 0, 12, 0);

    m_Frame = new QFrame(this);
    m_Frame->setObjectName("frame");
    // Four 40 px buttons and the 100 px device button take 260 of the 300, which leaves 40 for the
    // four gaps between them.
    m_Frame->setFixedWidth(kSideWidth);
    QHBoxLayout *left = new QHBoxLayout(m_Frame);
    left->setContentsMargins(0, 0, 0, 0);
    // Buttons take focus by Tab only, so a click leaves the focus where it was.
    auto imageButton = [&](const char *name, const QString &image, bool noIndicator, const QString &tip) {
        QPushButton *button = new QPushButton(m_Frame);
        button->setObjectName(name);
        button->setFixedSize(40, 40);
        button->setFocusPolicy(Qt::TabFocus);
        button->setToolTip(tip);
        button->setStyleSheet(StyleSheetUtil::HoverImage("QPushButton", image + "-n.png", image + "-h.png", noIndicator)
                              + FocusLook::ButtonRule("QPushButton", FocusLook::Ground::Bar, image + "-h.png"));
        left->addWidget(button);
        return button;
    };
    m_BtnSideMenu = imageButton("btnSideMenu", "top-btn40-menu", true, tr("Menu"));
    m_BtnHome = imageButton("btnHome", "top-btn40-home", false, tr("Home"));
    m_BtnPrev = imageButton("btnPrev", "top-btn40-rew", false, tr("Back"));
    m_BtnNext = imageButton("btnNext", "top-btn40-ff", false, tr("Forward"));
    m_BtnDeviceMenu = new QPushButton(m_Frame);
    m_BtnDeviceMenu->setObjectName("btnDeviceMenu");
    m_BtnDeviceMenu->setFixedSize(kDeviceButtonWidth, 30);
    m_BtnDeviceMenu->setFocusPolicy(Qt::TabFocus);
    // Padding keeps the name off the rounded border.
    m_BtnDeviceMenu->setStyleSheet("QPushButton\n{\n\tcolor: rgb(255, 255, 255);\n\tfont: 14pt \"Segoe UI\";\n"
                                   "\tbackground-color: rgb(52, 174, 214);\n\tborder: 2px solid rgb(255, 255, 255);\n"
                                   "\tborder-radius: 6px;\n\tpadding: 0px 6px 0px 6px;\n}\n"
                                   "QPushButton:hover, QPushButton:focus\n{\n\tborder: 2px solid "
                                   + FocusLook::Ring(FocusLook::Ground::Bar).name()
                                   + ";\n}\n"
                                     // No arrow, and no room kept for one.
                                     "QPushButton::menu-indicator\n{\n\timage: none;\n\twidth: 0px;\n}\n");
    left->addWidget(m_BtnDeviceMenu);
    layout->addWidget(m_Frame);

    m_Frame2 = new QFrame(this);
    m_Frame2->setObjectName("frame_2");
    QHBoxLayout *middle = new QHBoxLayout(m_Frame2);
    middle->setContentsMargins(0, 0, 0, 0);
    m_LabelTitle = new QLabel(tr("Velto Q ARC"), m_Frame2);
    m_LabelTitle->setObjectName("labelTitle");
    m_LabelTitle->setAlignment(Qt::AlignCenter);
    // A title that contains markup is shown literally instead of being rendered as rich text.
    m_LabelTitle->setTextFormat(Qt::PlainText);
    QFont titleFont("Segoe UI Semibold", 22);
    titleFont.setWeight(63);
    m_LabelTitle->setFont(titleFont);
    m_LabelTitle->setStyleSheet("QLabel\n{\n\tcolor: rgb(255, 255, 255);\n}\n");
    middle->addWidget(m_LabelTitle);
    // Only the middle frame stretches, so it takes up the width the fixed sides leave when the
    // window is resized.
    layout->addWidget(m_Frame2, 1);

    m_Frame3 = new QFrame(this);
    m_Frame3->setObjectName("frame_3");
    m_Frame3->setFixedWidth(kSideWidth);
    QGridLayout *right = new QGridLayout(m_Frame3);
    m_pSearchLayout = right;
    right->setContentsMargins(0, 0, 0, 0);
    // The spacer in column 0 pushes the search to the right edge. Column 1 stays empty until
    // GetSearchBox places the box there, and the button sits in column 2.
    right->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    m_BtnSearch = new QPushButton(m_Frame3);
    m_BtnSearch->setObjectName("btnSearch");
    m_BtnSearch->setFixedSize(52, 52);
    m_BtnSearch->setFocusPolicy(Qt::TabFocus);
    m_BtnSearch->setToolTip(tr("Search"));
    m_BtnSearch->setStyleSheet(
        StyleSheetUtil::HoverImage("QPushButton", "top-searchbar52-off.png", "top-btn52-search-h.png")
        + FocusLook::ButtonRule("QPushButton", FocusLook::Ground::Bar, "top-btn52-search-h.png"));
    right->addWidget(m_BtnSearch, 0, 2);
    layout->addWidget(m_Frame3);
}

// Only stores the entries and marks the popup as out of date; no widget is made here. Entries
// already built stay in the popup, and MakeSideMenu appends to them, so call ClearSideMenu first
// when replacing a menu.
void TopWindow::SetSideMenu(QMap<int, QString> menu)
{
    m_SideEntries = menu;
    m_bSideMade = false;
}

// Builds pending entries before handing out the menu, so a caller sees the actions even if the
// popup was never opened.
QMenu *TopWindow::GetSideMenu()
{
    MakeSideMenu();
    return m_SideMenu;
}

// Turns the stored entries into radio buttons inside widget actions, once per SetSideMenu. It runs
// from aboutToShow and from GetSideMenu, and the flag keeps the second of them from adding every
// entry again.
void TopWindow::MakeSideMenu()
{
    if (m_bSideMade)
        return;
    m_bSideMade = true;
    const QMap<int, QString> &menu = m_SideEntries;
    // The position in this table is the id minus iSideMenu_MusicDB, so its order must match the
    // SideMenuId enum exactly. For example iSideMenu_Setup is 0x109, which gives index 9,
    // SlotSideMenuSetup. An id inserted in the middle of the enum without a slot at the same place
    // here would shift the later entries to wrong pages.
    static const SideSlot kSlots[] = {
        &TopWindow::SlotSideMenuMusicDB,  &TopWindow::SlotSideMenuAudioCD,      &TopWindow::SlotSideMenuPlaylist,
        &TopWindow::SlotSideMenuBrowser,  &TopWindow::SlotSideMenuIService,     &TopWindow::SlotSideMenuInput,
        &TopWindow::SlotSideMenuFmRadio,  &TopWindow::SlotSideMenuDabRadio,     &TopWindow::SlotSideMenuGroupPlay,
        &TopWindow::SlotSideMenuSetup,    &TopWindow::SlotSideMenuSelectDevice, &TopWindow::SlotSideMenuPowerOn,
        &TopWindow::SlotSideMenuPowerOff, &TopWindow::SlotSideMenuLanguage,     &TopWindow::SlotSideMenuUpdate,
        &TopWindow::SlotSideMenuAbout,
    };

    QList<QRadioButton *> radios;
    // The map iterates by ascending key, so the entries appear in enum order whatever order they
    // were inserted in.
    for (auto it = menu.constBegin(); it != menu.constEnd(); ++it) {
        const QString text = it.value();
        const QString icon = UtilQuillmer::GetSideMenuIcon(text);

        QRadioButton *radio = new QRadioButton(text, m_SideMenu);
        radio->setFixedSize(250, 40);
        QString sheet;
        // The path is pasted into a style sheet, so one that fails the check is left out. The
        // indicator still keeps its 40 by 40 space, so that the entry's text lines up with the
        // others. Both states use the same image, so a checked entry keeps its icon.
        if (StyleSheetUtil::IsSafeImagePath(icon))
            sheet += QString("QRadioButton::indicator\n{\n\twidth: 40px;\n\theight: 40px;\n}\n"
                             "QRadioButton::indicator::unchecked\n{\n\timage: url(\"%1\");\n}\n"
                             "QRadioButton::indicator::checked\n{\n\timage: url(\"%1\");\n}\n")
                         .arg(icon);
        else
            sheet += "QRadioButton::indicator\n{\n\twidth: 40px;\n\theight: 40px;\n\timage: none;\n}\n";
        sheet += "QRadioButton\n{\n\tmargin: 0px 10px 0px 30px;\n\tcolor: rgb(255, 255, 255);\n"
                 "\tfont: 16pt \"Segoe UI\";\n\tspacing: 15px;\n}\n"
                 "QRadioButton:hover\n{\n\tbackground-color: rgba(201, 237, 248, 255);\n}\n"
                 // The entry the keys are on is ringed, on the menu's blue.
                 + FocusLook::ButtonRule("QRadioButton", FocusLook::Ground::Bar);
        radio->setStyleSheet(sheet);
        // 250 wide as a rule; wider where the font needs it, so no entry is cut.
        radio->ensurePolished();
        // The size hint takes the sheet's font, margin and spacing into account only after the
        // polish above.
        radio->setFixedWidth(qMax(250, radio->sizeHint().width()));

        QWidgetAction *action = new QWidgetAction(m_SideMenu);
        action->setDefaultWidget(radio);
        // The id travels with the action too, although a click is reported through the slot
        // connected below.
        action->setData(it.key());
        m_SideMenu->addAction(action);

        const int index = it.key() - iSideMenu_MusicDB;
        // An id outside the table still gets an entry, but a click on it is connected to nothing.
        // The table has 16 slots, so iSideMenu_Max, at index 16, is already out of range.
        if (index >= 0 && index < int(sizeof(kSlots) / sizeof(kSlots[0])))
            connect(radio, &QRadioButton::clicked, this, kSlots[index]);
        radios << radio;
    }
    // The second pass gives every entry the width of the widest, so the hover background spans the
    // same width in each row: with 250, 250 and 290, all become 290.
    int width = 0;
    for (QRadioButton *radio : qAsConst(radios))
        width = qMax(width, radio->width());
    for (QRadioButton *radio : qAsConst(radios))
        radio->setFixedWidth(width);
}

void TopWindow::ClearSideMenu()
{
    // The actions belong to the menu and each owns its radio button, so
    // clear() deletes both.
    m_SideMenu->clear();
    m_SideEntries.clear();
    // With no entries left there is nothing to build, so the popup stays empty until SetSideMenu
    // resets the flag.
    m_bSideMade = true;
}

// Adds the devices in order of the map's keys. Nothing is removed here, so a refill calls
// ClearDeviceMenu first.
void TopWindow::SetDeviceMenu(QMap<QString, QString> devices)
{
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it)
        MenuFill::Add(m_DeviceMenu, it.value(), it.key(), MenuFill::NoIcons);
}

void TopWindow::ClearDeviceMenu()
{
    MenuFill::Clear(m_DeviceMenu);
}

void TopWindow::SetDeviceName(QString name)
{
    m_strDeviceName = name;
    // The button grows with the name up to about 16 characters, and the
    // left part of the bar with it; a longer name is cut with an ellipsis,
    // whole in the tooltip. Measured in the style sheet's font, which the
    // button has once polished.
    m_BtnDeviceMenu->ensurePolished();
    const QFontMetrics metrics = m_BtnDeviceMenu->fontMetrics();
    // Must match the border and padding in the device button's style sheet: 2 px and 6 px on both
    // sides make 16. If they differ, names are cut too early or run into the border.
    const int frame = 2 * (2 + 6); // border and padding
    // If 16 letters n measure 160, a name of 120 gets room 122 and a button of 138, and a name of
    // 200 is held to 160 and a button of 176. A name of 50 would need 68 and gets the minimum of
    // 100.
    const int room =
        qMin(metrics.horizontalAdvance(name) + 2, metrics.horizontalAdvance(QString(kDeviceNameChars, 'n')));
    const int width = qMax(kDeviceButtonWidth, room + frame);
    m_BtnDeviceMenu->setFixedWidth(width);
    // The frame grows by exactly what the button gained, so the other buttons keep their room: a
    // button of 138 makes the frame 338.
    m_Frame->setFixedWidth(kSideWidth + width - kDeviceButtonWidth);
    m_BtnDeviceMenu->setText(metrics.elidedText(name, Qt::ElideRight, width - frame));
    m_BtnDeviceMenu->setToolTip(PlainToolTip(name));
}

// The index is passed on as given: 0 puts the title first, the list's size appends it. The label
// does not change until ShowTitle is called.
void TopWindow::InsertTitle(int index, QString title)
{
    m_Titles.insert(index, title);
}

void TopWindow::RemoveLastTitle()
{
    if (!m_Titles.isEmpty())
        m_Titles.removeLast();
}

// An index outside the list is ignored. A removed title stays on the label if it was the one
// shown.
void TopWindow::RemoveTitle(int index)
{
    if (index >= 0 && index < m_Titles.size())
        m_Titles.removeAt(index);
}

// An index outside the list leaves the label as it is.
void TopWindow::ShowTitle(int index)
{
    if (index >= 0 && index < m_Titles.size())
        m_LabelTitle->setText(m_Titles.at(index));
}

// Empties only the label; the list keeps its titles, so ShowTitle can bring one back.
void TopWindow::ClearShownTitle()
{
    m_LabelTitle->clear();
}

QString TopWindow::GetShownTitle() const
{
    return m_LabelTitle->text();
}

// Makes the box on the first call and returns the same one afterwards. It starts hidden, and
// ShowSearch reveals it.
QComboBox *TopWindow::GetSearchBox()
{
    if (m_CbSearch)
        return m_CbSearch;
    m_CbSearch = new QComboBox(m_Frame3);
    m_CbSearch->setObjectName("cbSearch");
    m_CbSearch->setMinimumWidth(150);
    m_CbSearch->setEditable(true);
    m_CbSearch->setMaxCount(kMaxSearchItems);
    // Return must not add the text by itself: ShowSearch adds it, after the length check.
    m_CbSearch->setInsertPolicy(QComboBox::NoInsert);
    m_CbSearch->setDuplicatesEnabled(false);
    m_pSearchLayout->addWidget(m_CbSearch, 0, 1);
    m_CbSearch->hide();
    m_CbSearch->installEventFilter(this);
    // Tab reaches it just before the search button, as if made with the bar.
    QWidget *before = m_BtnSearch->previousInFocusChain();
    while (before != m_BtnSearch && before->focusPolicy() == Qt::NoFocus)
        before = before->previousInFocusChain();
    QWidget::setTabOrder(before, m_CbSearch);
    return m_CbSearch;
}

// With true it opens the box; with false it submits the text, and closes the box only if the text
// is accepted. Shorter than 2 characters brings up the message and leaves the box open for
// correction, without a signal.
void TopWindow::ShowSearch(bool show)
{
    GetSearchBox();
    if (show) {
        m_CbSearch->show();
        // Typing goes straight into the box and replaces the last word.
        m_CbSearch->setFocus(Qt::OtherFocusReason);
        if (QLineEdit *edit = m_CbSearch->lineEdit())
            edit->selectAll();
        return;
    }

    const QString text = m_CbSearch->currentText();
    if (text.length() < 2) {
        CommonDialog dialog(this, QString(), tr("Please enter a search term of at least 2 characters"));
        DialogRunner::Exec(*this, &dialog);
        return;
    }
    // Once the box holds its 100 keywords a new one is still searched for, but no longer
    // remembered.
    if (m_CbSearch->count() < m_CbSearch->maxCount())
        m_CbSearch->addItem(text);
    // Hidden before the signal, so IsSearchShown already answers false in the slots that receive
    // the keyword.
    m_CbSearch->hide();
    emit SigSearchKeyword(text);
}

// False before the box is first made. Testing isHidden rather than isVisible keeps the answer
// independent of whether the window itself is on screen.
bool TopWindow::IsSearchShown() const
{
    return m_CbSearch && !m_CbSearch->isHidden();
}

// Return and the keypad's Enter submit like ShowSearch(false). The event is not consumed, so the
// box still handles the key afterwards.
bool TopWindow::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_CbSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            ShowSearch(false);
    }
    return QWidget::eventFilter(object, event);
}

void TopWindow::SlotSideMenu()
{
    emit SigSideMenu();
}

void TopWindow::SlotDeviceMenu()
{
    emit SigDeviceMenu();
}

// The data set on the action identifies the device to the receiver, not the text shown.
void TopWindow::SlotDeviceMenuAction(QAction *action)
{
    emit SigDeviceMenuAction(action->data().toString());
}

// A click on a radio button inside a widget action does not close the popup by itself, so it is
// closed here. This happens before the signal, so the receivers run with the popup already gone.
void TopWindow::ChooseSideMenu(int menuID)
{
    m_SideMenu->close();
    emit SigSideMenuAction(menuID);
}

// The clicked signal carries only the checked state, not an id, so each entry needs its own slot
// that supplies one. A new side-menu id needs a slot like these and its place in kSlots.
void TopWindow::SlotSideMenuMusicDB()
{
    ChooseSideMenu(iSideMenu_MusicDB);
}
void TopWindow::SlotSideMenuAudioCD()
{
    ChooseSideMenu(iSideMenu_AudioCD);
}
void TopWindow::SlotSideMenuPlaylist()
{
    ChooseSideMenu(iSideMenu_Playlist);
}
void TopWindow::SlotSideMenuBrowser()
{
    ChooseSideMenu(iSideMenu_Browser);
}
void TopWindow::SlotSideMenuIService()
{
    ChooseSideMenu(iSideMenu_IService);
}
void TopWindow::SlotSideMenuInput()
{
    ChooseSideMenu(iSideMenu_Input);
}
void TopWindow::SlotSideMenuFmRadio()
{
    ChooseSideMenu(iSideMenu_FmRadio);
}
void TopWindow::SlotSideMenuDabRadio()
{
    ChooseSideMenu(iSideMenu_DabRadio);
}
void TopWindow::SlotSideMenuGroupPlay()
{
    ChooseSideMenu(iSideMenu_GroupPlay);
}
void TopWindow::SlotSideMenuSetup()
{
    ChooseSideMenu(iSideMenu_Setup);
}
void TopWindow::SlotSideMenuSelectDevice()
{
    ChooseSideMenu(iSideMenu_SelectDevice);
}
void TopWindow::SlotSideMenuPowerOn()
{
    ChooseSideMenu(iSideMenu_PowerOn);
}
void TopWindow::SlotSideMenuPowerOff()
{
    ChooseSideMenu(iSideMenu_PowerOff);
}
void TopWindow::SlotSideMenuLanguage()
{
    ChooseSideMenu(iSideMenu_Language);
}
void TopWindow::SlotSideMenuUpdate()
{
    ChooseSideMenu(iSideMenu_Update);
}
// The last in kSlots: its id 0x10f gives index 15, the highest that MakeSideMenu connects.
void TopWindow::SlotSideMenuAbout()
{
    ChooseSideMenu(iSideMenu_About);
}
