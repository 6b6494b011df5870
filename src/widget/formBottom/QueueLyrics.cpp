#include "widget/formBottom/QueueLyrics.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

QueueLyrics::QueueLyrics(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("QueueLyrics");
    resize(400, 300);
    setStyleSheet("QFrame\n{\n  border: 0px solid #ffffff;\n}\n");
    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    m_Label = new QLabel(this);
    m_Label->setObjectName("label");
    grid->addWidget(m_Label, 0, 0);
    RetranslateUi();
}

QueueLyrics::~QueueLyrics() = default;

void QueueLyrics::RetranslateUi()
{
    setWindowTitle(tr("Form"));
    m_Label->setText(tr("coming soon~ lyrics!"));
}

void QueueLyrics::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}
