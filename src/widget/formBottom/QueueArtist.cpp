#include "widget/formBottom/QueueArtist.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

QueueArtist::QueueArtist(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("QueueArtist");
    resize(400, 300);
    setStyleSheet("QFrame\n{\n  border: 0px solid #ffffff;\n}\n");
    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    m_Label = new QLabel(this);
    m_Label->setObjectName("label");
    grid->addWidget(m_Label, 0, 0);
    RetranslateUi();
}

QueueArtist::~QueueArtist() = default;

void QueueArtist::RetranslateUi()
{
    setWindowTitle(tr("Form"));
    m_Label->setText(tr("coming soon~ artist!"));
}

void QueueArtist::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}
