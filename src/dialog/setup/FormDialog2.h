#ifndef FORMDIALOG2_H
#define FORMDIALOG2_H

#include <QString>

#include "dialog/setup/SetupFormDialog.h"
#include "util/CJsonNode.h"

class QFrame;
class QLabel;
class QTextEdit;

// The form dialog with room for a long text (the firmware check): a label
// row and a multi-line row. Buttons act as in FormDialog; the reply holds
// only the form's hidden pair.
class FormDialog2 : public SetupFormDialog
{
    Q_OBJECT
public:
    explicit FormDialog2(QWidget *parent = nullptr);
    ~FormDialog2() override;

    void SetInputs(CJsonNode inputs) override;
    CJsonNode GetNodeData() const override;

public slots:
    void accept() override;
    void reject() override;

private:
    void SetupUi();

    QFrame *m_Frame0 = nullptr;
    QLabel *m_LabelKey0 = nullptr;
    QLabel *m_LabelValue0 = nullptr;
    QFrame *m_Frame1 = nullptr;
    QLabel *m_LabelKey1 = nullptr;
    QTextEdit *m_TextEdit1 = nullptr;
};

#endif // FORMDIALOG2_H
