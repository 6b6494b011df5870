#ifndef SETUPFORMDIALOG_H
#define SETUPFORMDIALOG_H

#include <QDialog>
#include <QString>

#include "util/CJsonNode.h"

class QPushButton;
struct SetupFormInput;

// What the dialogs that a device setup form fills share: the form sets the
// title and the Ok and Cancel buttons (text and action), then the dialog
// reads the form's inputs and writes its reply from them.
class SetupFormDialog : public QDialog
{
    Q_OBJECT
public:
    ~SetupFormDialog() override;

    void SetNodeForm(CJsonNode form);
    virtual void SetInputs(CJsonNode inputs) = 0;
    virtual CJsonNode GetNodeData() const = 0;

protected:
    explicit SetupFormDialog(QWidget *parent);

    // Once the buttons exist: Ok accepts, Cancel rejects, and both stay
    // hidden until the form names them.
    void ConnectButtons();
    // Keeps the input when it is the form's hidden pair; false otherwise.
    bool KeepHidden(const SetupFormInput &input);

    int m_nOkAction;
    int m_nCancelAction;
    QString m_strUrl; // only a dialog whose Ok opens it uses it
    // The form's hidden pair, for the dialogs whose reply carries it.
    QString m_strHiddenKey;
    QString m_strHiddenValue;

    QPushButton *m_BtnOK = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // SETUPFORMDIALOG_H
