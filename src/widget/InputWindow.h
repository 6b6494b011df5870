/*
 * Turns a list of input nodes into tiles and passes a pressed tile's number to InputManager; an
 * error it reports comes back to SlotRespError, which shows it in a dialog.
 */
#ifndef INPUTWINDOW_H
#define INPUTWINDOW_H

#include <QList>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"
#include "widget/Page.h"

class IconService;
class InfoService;
class InputManager;
class QFrame;
class QGridLayout;

// The device's inputs as a tile grid; a press on a tile switches the device
// to that input.
class InputWindow : public Page
{
    Q_OBJECT
public:
    explicit InputWindow(QWidget *parent = nullptr, const QString &addr = QString());
    ~InputWindow() override;

    // Overwrites each node's ID and Type with its list index, so the third entry is requested as 2
    // whatever id it carried.
    void SetInputList(QList<CJsonNode> list);

    InfoService *GetInfoService() const { return m_pInfoService; }
    IconService *GetIconService() const { return m_pIconService; }

public slots:
    void SlotSelectTitle(int nType);

private slots:
    void SlotRespError(QString errMsg);

private:
    void SetupUi();

    InputManager *m_pMgr;
    InfoService *m_pInfoService = nullptr;
    IconService *m_pIconService = nullptr;

    QFrame *m_FrameTop = nullptr;
    QFrame *m_FrameBottom = nullptr;
    QGridLayout *m_GridLayoutTop = nullptr;
    QGridLayout *m_GridLayoutBottom = nullptr;
};

#endif // INPUTWINDOW_H
