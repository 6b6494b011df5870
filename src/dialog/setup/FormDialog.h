#ifndef FORMDIALOG_H
#define FORMDIALOG_H

#include <QDialog>
#include <QList>
#include <QString>

#include "util/CJsonNode.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The general dialog for a device setup form: rows of a label and a value,
// an optional "File System" list, and Ok/Cancel that act on the form's button
// actions (Request and Event accept, OpenWeb opens the form's web address).
// The reply holds the form's hidden pair and the chosen "File System" entry.
class FormDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FormDialog(QWidget *parent = nullptr);
    ~FormDialog() override;

    void SetNodeForm(CJsonNode form);
    void SetInputs(CJsonNode inputs);
    CJsonNode GetNodeData() const;

    // The button handlers of the form dialogs. Ok: Request and Event end
    // Accepted; OpenWeb ends Rejected and then opens url (http/https only);
    // anything else does nothing. Cancel ends Rejected with the action Cancel,
    // and also when the form left no other way out of the dialog.
    static void RunOkAction(QDialog *dialog, int okAction, const QString &url);
    static void RunCancelAction(QDialog *dialog, int okAction, int cancelAction);
    // Value widgets shown without border or background.
    static QString BorderlessRule();

public slots:
    void accept() override;
    void reject() override;

protected:
    // A dialog of this family with lineRows label/line-edit rows.
    FormDialog(QWidget *parent, int lineRows, const QSize &size);

private:
    void SetupUi(int lineRows, const QSize &size);

    int m_nOkAction;
    int m_nCancelAction;
    QString m_strHiddenKey;
    QString m_strHiddenValue;
    QString m_strUrl;

    QList<QFrame *> m_Frames;
    QList<QLabel *> m_LabelKeys;
    QList<QLineEdit *> m_LineEdits;
    QFrame *m_FrameList = nullptr;
    QLabel *m_LabelList = nullptr;
    QComboBox *m_CbList = nullptr;
    QPushButton *m_BtnOK = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // FORMDIALOG_H
