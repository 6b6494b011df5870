#include "dialog/AddQobuzPlaylist.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "dialog/DialogLook.h"

AddQobuzPlaylist::AddQobuzPlaylist(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("AddQobuzPlaylist");
    resize(295, 172);
    setWindowTitle(tr("Add"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    QFrame *frame = new QFrame(this);
    frame->setObjectName("frame");
    DialogLook::StyleFrame(frame);
    QHBoxLayout *nameRow = new QHBoxLayout(frame);
    nameRow->setObjectName("horizontalLayout_2");
    QLabel *label = new QLabel(tr("Name"), frame);
    label->setObjectName("label");
    nameRow->addWidget(label);
    m_LineEditName = new QLineEdit(frame);
    m_LineEditName->setObjectName("lineEditName");
    m_LineEditName->setMinimumWidth(200);
    nameRow->addWidget(m_LineEditName);
    grid->addWidget(frame, 0, 0);

    QFrame *frame2 = new QFrame(this);
    frame2->setObjectName("frame_2");
    DialogLook::StyleFrame(frame2);
    QHBoxLayout *descRow = new QHBoxLayout(frame2);
    descRow->setObjectName("horizontalLayout");
    QLabel *label2 = new QLabel(tr("Desc"), frame2);
    label2->setObjectName("label_2");
    label2->setMinimumWidth(51);
    descRow->addWidget(label2);
    m_LineEditDesc = new QLineEdit(frame2);
    m_LineEditDesc->setObjectName("lineEditDesc");
    m_LineEditDesc->setMinimumWidth(200);
    descRow->addWidget(m_LineEditDesc);
    grid->addWidget(frame2, 1, 0);

    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ButtonBox->setObjectName("buttonBox");
    m_ButtonBox->setCenterButtons(true);
    DialogLook::StyleButtonBox(m_ButtonBox);
    grid->addWidget(m_ButtonBox, 2, 0);
    connect(m_ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

AddQobuzPlaylist::~AddQobuzPlaylist() = default;

QString AddQobuzPlaylist::GetName()
{
    return m_LineEditName->text();
}

QString AddQobuzPlaylist::GetDesc()
{
    return m_LineEditDesc->text();
}
