/*
 * Declares a dialog that is filled once through SetList() and then asked for the selected key or
 * the interface behind it.
 */
#ifndef SELECTNETWORKINTERFACEDIALOG_H
#define SELECTNETWORKINTERFACEDIALOG_H

#include <QDialog>
#include <QMap>
#include <QNetworkInterface>
#include <QString>

class QListWidgetItem;

namespace Ui {
class SelectNetworkInterfaceDialog;
}

// Choice of the local interface that discovery listens on.
class SelectNetworkInterfaceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SelectNetworkInterfaceDialog(QWidget *parent = nullptr);
    ~SelectNetworkInterfaceDialog() override;

    void SetList(QMap<QString, QNetworkInterface> interfaces);
    QString GetIP();
    QNetworkInterface GetInterface();

private slots:
    void SlotDoubleClicked(QListWidgetItem *item);

private:
    // The keys are the texts of the list rows, so a row's text leads back to its interface.
    QMap<QString, QNetworkInterface> m_Interfaces;
    // Refreshed from the current row by both GetIP() and GetInterface().
    QString m_strAddr;
    QNetworkInterface m_Interface;
    // Owned; deleted in the destructor.
    Ui::SelectNetworkInterfaceDialog *ui;
};

#endif // SELECTNETWORKINTERFACEDIALOG_H
