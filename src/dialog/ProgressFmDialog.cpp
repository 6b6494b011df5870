/*
 * Shows one centred line of text that the caller replaces through SetTitle while a seek runs; it
 * has no buttons and does no seeking itself.
 */
#include "dialog/ProgressFmDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "dialog/DialogLook.h"

ProgressFmDialog::ProgressFmDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("ProgressFmDialog");
    resize(400, 136);
    setWindowTitle(tr("Seeking..."));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label));

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    m_LabelTitle = new QLabel(this);
    m_LabelTitle->setObjectName("labelTitle");
    m_LabelTitle->setAlignment(Qt::AlignCenter);
    m_LabelTitle->setTextFormat(Qt::PlainText);
    grid->addWidget(m_LabelTitle, 0, 0);

    // Set before the first show, because changing the flags of a visible window hides it.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

ProgressFmDialog::~ProgressFmDialog() = default;

// Changes the label inside the dialog; the window's title bar keeps its own text.
void ProgressFmDialog::SetTitle(QString text)
{
    m_LabelTitle->setText(text);
}

QString ProgressFmDialog::GetTitle() const
{
    return m_LabelTitle->text();
}
