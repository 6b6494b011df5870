/*
 * Shows the keys of a map of network interfaces as a list and returns the chosen key or its
 * interface. SetList() fills the list and has to run before the getters can give a result. Both
 * getters read the current row at the time of the call, and a double click on a row accepts the
 * dialog.
 */
#include "dialog/SelectNetworkInterfaceDialog.h"
#include "ui_SelectNetworkInterfaceDialog.h"
#include "dialog/DialogLook.h"
#include "util/log.h"

#include <QPushButton>

SelectNetworkInterfaceDialog::SelectNetworkInterfaceDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SelectNetworkInterfaceDialog)
{
    ui->setupUi(this);
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::ListWidget)
                  + DialogLook::ButtonBoxRule());
    for (QAbstractButton *button : ui->buttonBox->buttons())
        button->setFixedSize(110, 30);
    connect(ui->listWidget, &QListWidget::itemDoubleClicked, this, &SelectNetworkInterfaceDialog::SlotDoubleClicked);
}

SelectNetworkInterfaceDialog::~SelectNetworkInterfaceDialog()
{
    // The widgets belong to the dialog as Qt children; the ui object only points to them and has
    // no Qt parent, so it is deleted here.
    delete ui;
}

void SelectNetworkInterfaceDialog::SetList(QMap<QString, QNetworkInterface> interfaces)
{
    // An empty map leaves the earlier list and selection in place.
    if (interfaces.isEmpty())
        return;
    m_Interfaces = interfaces;
    ui->listWidget->clear();
    for (auto it = m_Interfaces.constBegin(); it != m_Interfaces.constEnd(); ++it) {
        LogDebug("key [%s]", it.key().toUtf8().constData());
        ui->listWidget->addItem(it.key());
    }
    ui->listWidget->setCurrentRow(0);
}

QString SelectNetworkInterfaceDialog::GetIP()
{
    QListWidgetItem *item = ui->listWidget->currentItem();
    m_strAddr = item ? item->text() : QString();
    LogDebug("select ip [%s]", m_strAddr.toUtf8().constData());
    return m_strAddr;
}

QNetworkInterface SelectNetworkInterfaceDialog::GetInterface()
{
    QListWidgetItem *item = ui->listWidget->currentItem();
    m_strAddr = item ? item->text() : QString();
    // With no current row the key is empty, and a key that is not in the map gives a default,
    // invalid QNetworkInterface.
    m_Interface = m_Interfaces.value(m_strAddr, QNetworkInterface());
    LogDebug("select interface [%s] ip [%s]", m_Interface.hardwareAddress().toUtf8().constData(),
             m_strAddr.toUtf8().constData());
    return m_Interface;
}

void SelectNetworkInterfaceDialog::SlotDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    accept();
}
