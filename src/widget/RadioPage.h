#ifndef RADIOPAGE_H
#define RADIOPAGE_H

#include <QMap>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"
#include "widget/PageFrames.h"

class IconService;
class InfoService;

// What the FM and DAB pages share: the info pane with its menu over the
// grid of tiles, the box that tells the device's message, and a list reply
// that shows its rows or else that message.
class RadioPage : public QWidget
{
    Q_OBJECT
public:
    void AddWidgetItem();
    // A list the device pushed, shown when it has rows; false when it has
    // none (then only the page that answers the event tells its message).
    virtual bool RefreshList(CJsonNode node) = 0;

    // For the page's tests and screenshots.
    InfoService *GetInfoService() const { return m_pInfoService; }
    IconService *GetIconService() const { return m_pIconService; }
    QMap<int, QString> GetTopMenuMap() const { return m_TopMenuMap; }

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);

public slots:
    // Pushes and removals of the pages this one opens climb to the window.
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);

protected slots:
    void SlotRespError(QString errMsg);
    void SlotRespList(CJsonNode node);

protected:
    RadioPage(QWidget *parent, const char *objectName);
    ~RadioPage() override;

    void ShowMessage(const QString &text);

    InfoService *m_pInfoService;
    IconService *m_pIconService;

    QMap<int, QString> m_TopMenuMap;
    QMap<int, bool> m_SelectMap;

private:
    PageFrames m_Frames;
};

#endif // RADIOPAGE_H
