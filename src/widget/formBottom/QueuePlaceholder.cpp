/*
 * Shows one translated label and sets it again when the application's language changes.
 */
#include "widget/formBottom/QueuePlaceholder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

QueuePlaceholder::QueuePlaceholder(const char *context, const char *text, QWidget *parent)
    : QWidget(parent)
    , m_pContext(context)
    , m_pText(text)
{
    setObjectName(context);
    resize(400, 300);
    setStyleSheet("QFrame\n{\n  border: 0px solid #ffffff;\n}\n");
    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    m_Label = new QLabel(this);
    m_Label->setObjectName("label");
    grid->addWidget(m_Label, 0, 0);
    // Needs the label, so it comes after the label's creation.
    RetranslateUi();
}

QueuePlaceholder::~QueuePlaceholder() = default;

void QueuePlaceholder::RetranslateUi()
{
    // The title is translated in this class's context, the label in the context the derived pane
    // passed.
    setWindowTitle(tr("Form"));
    m_Label->setText(QCoreApplication::translate(m_pContext, m_pText));
}

void QueuePlaceholder::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Other change events may arrive before the constructor has made the label; they must not
    // reach RetranslateUi.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}
