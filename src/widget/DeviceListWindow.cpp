/*
 * Builds a page with a title on the left and a device list on the right, and limits how often that
 * list is rebuilt. SetDeviceList keeps the latest list and either rebuilds at once or leaves the
 * work to the running timer. The delegate's select and cancel signals pass through the two slots
 * unchanged, so the page's owner decides what a pick means.
 */
#include "widget/DeviceListWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QTimer>

#include "widget/formBottom/ListDevice.h"
#include "widget/formBottom/ListDeviceDelegate.h"

DeviceListWindow::DeviceListWindow(QWidget *parent)
    : QWidget(parent)
    , m_pListDevice(new ListDevice(this))
    , m_pRebuildTimer(new QTimer(this))
{
    SetupUi();
    m_pRebuildTimer->setSingleShot(true);
    m_pRebuildTimer->setInterval(kRebuildMs);
    // Say lists arrive at 0, 100 and 200 ms. The first is shown at once, the other two only set
    // the pending flag, and the timeout at 250 ms rebuilds once with the last. The timer then
    // starts again, so a list at 300 ms waits until 500. A timeout with nothing pending lets the
    // timer rest, and the next list is shown immediately.
    connect(m_pRebuildTimer, &QTimer::timeout, this, [this]() {
        if (!m_bRebuildPending)
            return;
        m_bRebuildPending = false;
        Rebuild();
        m_pRebuildTimer->start();
    });
    connect(m_pListDevice->GetDelegate(), &ListDeviceDelegate::SigSelectDevice, this,
            &DeviceListWindow::SlotSelectDevice);
    connect(m_pListDevice->GetDelegate(), &ListDeviceDelegate::SigSelectCancel, this,
            &DeviceListWindow::SlotSelectCancel);
}

DeviceListWindow::~DeviceListWindow()
{
    // Deleting a widget also takes it out of its parent's children, so the frame that holds the
    // list does not delete it a second time.
    delete m_pListDevice;
    m_pListDevice = nullptr;
}

void DeviceListWindow::SetupUi()
{
    setObjectName("DeviceListWindow");
    resize(1199, 433);
    setWindowTitle("Form");

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout_2");
    grid->setContentsMargins(60, 30, 120, 30);

    QFrame *frameTitle = new QFrame(this);
    frameTitle->setObjectName("frameFormTitle");
    QGridLayout *titleLayout = new QGridLayout(frameTitle);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_LabelTitle = new QLabel(frameTitle);
    m_LabelTitle->setObjectName("labelTitle");
    m_LabelTitle->setFont(QFont("Segoe UI", 36));
    m_LabelTitle->setStyleSheet("QLabel\n{\ncolor: rgb(84, 84, 84);\n}\n");
    m_LabelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_LabelTitle->setMargin(0);
    // Markup characters in a title are shown as they are instead of being interpreted.
    m_LabelTitle->setTextFormat(Qt::PlainText);
    titleLayout->addWidget(m_LabelTitle);
    grid->addWidget(frameTitle, 1, 0);

    QFrame *frame3 = new QFrame(this);
    frame3->setObjectName("frame_3");
    QGridLayout *frame3Layout = new QGridLayout(frame3);
    QWidget *empty = new QWidget(frame3);
    empty->setFixedSize(40, 40);
    frame3Layout->addWidget(empty);
    grid->addWidget(frame3, 2, 0);

    // Takes up the spare height below the title, so the title is not stretched down the page.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    QFrame *frame2 = new QFrame(this);
    frame2->setObjectName("frame_2");
    frame2->setStyleSheet("QFrame\n{\nborder: 0px;\n}");
    QGridLayout *listLayout = new QGridLayout(frame2);
    listLayout->setContentsMargins(0, 0, 0, 0);
    // The layout makes frame2 the list's parent in place of this page.
    listLayout->addWidget(m_pListDevice);
    // Spans rows 0 to 3, so the list stands beside the title, the gap and the spacer.
    grid->addWidget(frame2, 0, 1, 4, 1);
}

void DeviceListWindow::SetDeviceList(CJsonNode list)
{
    // Each announcement of a new device changes the list, and a rebuild
    // makes an editor widget per row. In a burst of announcements the page
    // is rebuilt at once for the first and then at most once per interval,
    // with the latest list, so the window keeps answering.
    m_PendingList = list;
    if (m_pRebuildTimer->isActive()) {
        m_bRebuildPending = true;
        return;
    }
    Rebuild();
    m_pRebuildTimer->start();
}

// Reads m_PendingList rather than a parameter, so a delayed run shows the newest list. An array
// size of 0 passes on an empty list.
void DeviceListWindow::Rebuild()
{
    QList<CJsonNode> nodes;
    for (int i = 0; i < m_PendingList.ArraySize(); ++i)
        nodes.append(m_PendingList.GetArrayAt(i));
    m_pListDevice->SetNodeList(nodes);
}

void DeviceListWindow::SetTitle(QString title)
{
    m_LabelTitle->setText(title);
}

QString DeviceListWindow::GetTitle() const
{
    return m_LabelTitle->text();
}

void DeviceListWindow::SlotSelectDevice(QString mac, QString addr, QString val, QString dev)
{
    emit SigSelectDevice(mac, addr, val, dev);
}

void DeviceListWindow::SlotSelectCancel(QString mac, QString addr, QString val, QString dev)
{
    emit SigSelectCancel(mac, addr, val, dev);
}
