#ifndef TOPWINDOW_H
#define TOPWINDOW_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;

// The bar at the top of the main window: side menu, home, back and forward,
// the device menu, the title of the current page and the search box. It keeps
// no device state; the main window fills its popups and wires its signals.
class TopWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TopWindow(QWidget *parent = nullptr);
    ~TopWindow() override;

    void SetSideMenu(QMap<int, QString> menu);
    void ClearSideMenu();
    void SetDeviceMenu(QMap<QString, QString> devices);
    void ClearDeviceMenu();
    void SetDeviceName(QString name);
    QString GetDeviceName() const { return m_strDeviceName; }

    // One title per page of the main window's stack, by stack index.
    void InsertTitle(int index, QString title);
    void RemoveLastTitle();
    // Drops the title of one page (a page taken off below the top).
    void RemoveTitle(int index);
    void ShowTitle(int index);
    // No page to name: an empty stack.
    void ClearShownTitle();
    QStringList GetTitles() const { return m_Titles; }
    QString GetShownTitle() const;

    void ShowSearch(bool show);
    // The box hides itself when a search runs from the keyboard.
    bool IsSearchShown() const;

    QPushButton *GetBtnHome() const { return m_BtnHome; }
    QPushButton *GetBtnPrev() const { return m_BtnPrev; }
    QPushButton *GetBtnNext() const { return m_BtnNext; }
    QPushButton *GetBtnSearch() const { return m_BtnSearch; }
    QPushButton *GetBtnSideMenu() const { return m_BtnSideMenu; }
    QPushButton *GetBtnDeviceMenu() const { return m_BtnDeviceMenu; }
    // The search box, made by its first use: it is hidden until a search.
    QComboBox *GetSearchBox();
    // The side menu, its entries made.
    QMenu *GetSideMenu();
    QMenu *GetDeviceMenu() const { return m_DeviceMenu; }

signals:
    void SigSideMenu();
    void SigSideMenuAction(int menuID);
    void SigDeviceMenu();
    void SigDeviceMenuAction(QString menuID);
    void SigSearchKeyword(QString keyword);

private slots:
    void SlotSideMenu();
    void SlotDeviceMenu();
    void SlotDeviceMenuAction(QAction *action);

    void SlotSideMenuMusicDB();
    void SlotSideMenuAudioCD();
    void SlotSideMenuPlaylist();
    void SlotSideMenuBrowser();
    void SlotSideMenuIService();
    void SlotSideMenuInput();
    void SlotSideMenuFmRadio();
    void SlotSideMenuDabRadio();
    void SlotSideMenuGroupPlay();
    void SlotSideMenuSetup();
    void SlotSideMenuSelectDevice();
    void SlotSideMenuPowerOn();
    void SlotSideMenuPowerOff();
    void SlotSideMenuLanguage();
    void SlotSideMenuUpdate();
    void SlotSideMenuAbout();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void SetupUi();
    void ChooseSideMenu(int menuID);

    QStringList m_Titles;
    QMenu *m_SideMenu = nullptr;
    // The side menu's entries are made when it is about to show: none is
    // seen at start.
    void MakeSideMenu();
    QMap<int, QString> m_SideEntries;
    bool m_bSideMade = true;
    QMenu *m_DeviceMenu = nullptr;
    QString m_strDeviceName;

    QFrame *m_Frame = nullptr;
    QFrame *m_Frame2 = nullptr;
    QFrame *m_Frame3 = nullptr;
    QPushButton *m_BtnSideMenu = nullptr;
    QPushButton *m_BtnHome = nullptr;
    QPushButton *m_BtnPrev = nullptr;
    QPushButton *m_BtnNext = nullptr;
    QPushButton *m_BtnDeviceMenu = nullptr;
    QLabel *m_LabelTitle = nullptr;
    QComboBox *m_CbSearch = nullptr;
    QGridLayout *m_pSearchLayout = nullptr;
    QPushButton *m_BtnSearch = nullptr;
};

#endif // TOPWINDOW_H
