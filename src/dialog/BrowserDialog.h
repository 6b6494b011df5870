#ifndef BROWSERDIALOG_H
#define BROWSERDIALOG_H

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QFrame;
class QPushButton;
class QStackedWidget;

// The device folder picker: a stack of folder pages (BrowserWidget) with back
// and forward buttons. A song picked from a row menu ends it with 1; GetPath
// is then the song's path on the device.
//
// Order of calls: construct, SetBrowserMode, Init, exec, GetPath.
class BrowserDialog : public QDialog
{
    Q_OBJECT
public:
    BrowserDialog(QWidget *parent, QString addr, const int &eventID);
    ~BrowserDialog() override;

    void SetBrowserMode(int mode, QString root, int typeMask);
    // Creates the first page; blocks until the storage roots are listed.
    void Init();
    QString GetPath() const { return m_strPath; }

    QStackedWidget *GetStack() const { return m_StackDialog; }
    void UpdateButtons();

public slots:
    void SlotAddWidget(QWidget *widget);
    void SlotRemoveWidget(QWidget *widget);
    void SlotSelectCoverart(QString path);

private slots:
    void SlotBtnPrev();
    void SlotBtnNext();

private:
    void SetupUi();

    QString m_strAddr;
    QString m_strPath;
    int m_nMode = 0;
    int m_nEventID = -1;

    QFrame *m_Frame = nullptr;
    QPushButton *m_BtnPrev = nullptr;
    QPushButton *m_BtnNext = nullptr;
    QStackedWidget *m_StackDialog = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // BROWSERDIALOG_H
