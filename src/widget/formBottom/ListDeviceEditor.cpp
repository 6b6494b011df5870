/*
 * Builds the widget for one device row and turns mouse presses on its two labels into signals. The
 * four strings given through the setters are held here and sent along unchanged with either
 * signal, so the receiver needs no access to the model. Only one of them, set by SetVal, is also
 * shown.
 */
#include "widget/formBottom/ListDeviceEditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

ListDeviceEditor::ListDeviceEditor(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("ListDeviceEditor");
    resize(838, 96);
    setWindowTitle(tr("Form"));

    QHBoxLayout *row = new QHBoxLayout(this);
    row->setObjectName("horizontalLayout");
    // With both labels showing, the row needs 550 + 60 + 150 = 760 pixels. A hidden cancel label
    // takes no room in the layout.
    row->setSpacing(60);
    row->setContentsMargins(0, 0, 0, 0);

    QFont nameFont("Segoe UI");
    nameFont.setPointSize(20);
    nameFont.setBold(true);
    nameFont.setWeight(75);
    m_LabelDevice = new QLabel(this);
    m_LabelDevice->setObjectName("labelDevice");
    m_LabelDevice->setFixedSize(550, 50);
    m_LabelDevice->setFont(nameFont);
    m_LabelDevice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_LabelDevice->setMargin(62);
    // The name is the device's own text.
    m_LabelDevice->setTextFormat(Qt::PlainText);
    // The hover look comes from the style sheet alone; no code here tracks the mouse entering or
    // leaving.
    m_LabelDevice->setStyleSheet("QLabel\n{\n\tcolor: rgb(84, 84, 84);\n"
                                 "  border-image: url(\":/resource/selectd-bar550-select-n.png\");\n}\n\n"
                                 "QLabel:hover\n{\n\tcolor: rgb(84, 84, 84);\n"
                                 "  border-image: url(\":/resource/selectd-bar550-select-h.png\");\n}");
    row->addWidget(m_LabelDevice);

    QFont cancelFont("Segoe UI");
    cancelFont.setPointSize(20);
    m_LabelCancel = new QLabel(tr("Cancel"), this);
    m_LabelCancel->setObjectName("labelCancel");
    m_LabelCancel->setFixedSize(150, 50);
    m_LabelCancel->setFont(cancelFont);
    m_LabelCancel->setAlignment(Qt::AlignCenter);
    m_LabelCancel->setStyleSheet("QLabel\n{\ncolor: rgb(84, 84, 84);\n"
                                 "border-image: url(\":/resource/selectd-bar150-cancel-n.png\");\n}\n\n"
                                 "QLabel:hover\n{\ncolor: rgb(84, 84, 84);\n"
                                 "border-image: url(\":/resource/selectd-bar150-cancel-h.png\");\n}");
    row->addWidget(m_LabelCancel);

    // A QLabel has no signal for a plain press, so this widget watches the events of both labels.
    // Without the filters the row would show but not react.
    m_LabelDevice->installEventFilter(this);
    m_LabelCancel->installEventFilter(this);
}

ListDeviceEditor::~ListDeviceEditor() = default;

// Unlike the other setters this one also changes the display: the value doubles as the device name
// on the label, so both must be set together.
void ListDeviceEditor::SetVal(const QString &val)
{
    m_strVal = val;
    m_LabelDevice->setText(val);
}

bool ListDeviceEditor::eventFilter(QObject *object, QEvent *event)
{
    // Acts on the press, not the release, and tests only the event type, so each mouse button
    // counts.
    if (event->type() == QEvent::MouseButtonPress) {
        if (object == m_LabelDevice)
            emit SigClickDevice(m_strMac, m_strAddr, m_strVal, m_strDev);
        else if (object == m_LabelCancel)
            emit SigClickCancel(m_strMac, m_strAddr, m_strVal, m_strDev);
    }
    // The base class returns false here, so the press is not swallowed and the label still
    // receives it.
    return QWidget::eventFilter(object, event);
}
