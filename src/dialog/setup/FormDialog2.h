#ifndef FORMDIALOG2_H
#define FORMDIALOG2_H

#include <QDialog>
#include <QString>

#include "util/CJsonNode.h"

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The form dialog with room for a long text (the firmware check): a label
// row and a multi-line row. Buttons act as in FormDialog; the reply holds
// only the form's hidden pair.
class FormDialog2 : public QDialog
{
    Q_OBJECT
public:
    explicit FormDialog2(QWidget *parent = nullptr);
    ~FormDialog2() override;

    void SetNodeForm(CJsonNode form);
    void SetInputs(CJsonNode inputs);
    CJsonNode GetNodeData() const;

public slots:
    void accept() override;
    void reject() override;

private:
    void SetupUi();

    int m_nOkAction;
    int m_nCancelAction;
    QString m_strHiddenKey;
    QString m_strHiddenValue;
    QString m_strUrl;

    QFrame *m_Frame0 = nullptr;
    QLabel *m_LabelKey0 = nullptr;
    QLabel *m_LabelValue0 = nullptr;
    QFrame *m_Frame1 = nullptr;
    QLabel *m_LabelKey1 = nullptr;
    QTextEdit *m_TextEdit1 = nullptr;
    QPushButton *m_BtnOK = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // FORMDIALOG2_H
