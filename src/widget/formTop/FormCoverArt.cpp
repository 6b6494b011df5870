/*
 * Builds a cover picture widget in code and turns mouse presses on it into signals. SetupUi
 * creates the frame and the controls laid over it; the constructor then hides those controls and
 * makes the form the event filter of the frame, the check label and the play label. SetCoverArt
 * puts the picture on through a style sheet, so no pixmap is held here. Presses arrive in
 * eventFilter, which picks the signal by the object that was pressed.
 */
#include "widget/formTop/FormCoverArt.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "util/FocusLook.h"
#include "util/StyleSheetUtil.h"
#include "util/WidgetLook.h"

namespace {
const char *const kDefaultCover = ":/resource/playlist-img160-albumart-h.png";
}

FormCoverArt::FormCoverArt(QWidget *parent)
    : QWidget(parent)
{
    SetupUi();
    // Hidden explicitly, so showing the form later does not bring these up with it.
    m_FrameRating->hide();
    m_LabelFavorite->hide();
    m_LabelCheck->hide();
    m_LabelPlay->hide();
    // The filters need the pointers that SetupUi fills, so they can only be installed after it.
    m_FrameCoverArt->installEventFilter(this);
    m_LabelCheck->installEventFilter(this);
    m_LabelPlay->installEventFilter(this);
}

FormCoverArt::~FormCoverArt() = default;

void FormCoverArt::SetupUi()
{
    setObjectName("FormCoverArt");
    resize(159, 159);
    setWindowTitle(tr("Form"));

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_FrameCoverArt = new QFrame(this);
    m_FrameCoverArt->setObjectName("frameCoverArt");
    m_FrameCoverArt->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(m_FrameCoverArt, 0, 0);

    QHBoxLayout *row = new QHBoxLayout(m_FrameCoverArt);
    row->setObjectName("horizontalLayout");

    QWidget *left = new QWidget(m_FrameCoverArt);
    left->setObjectName("widgetCoverLeft");
    left->setAttribute(Qt::WA_TranslucentBackground);
    QVBoxLayout *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    m_FrameRating = new QFrame(left);
    m_FrameRating->setObjectName("frameRating");
    // The stars are Tab stops.
    m_FrameRating->setStyleSheet(FocusLook::ButtonRule("QPushButton"));
    QVBoxLayout *stars = new QVBoxLayout(m_FrameRating);
    stars->setSpacing(0);
    stars->setContentsMargins(0, 0, 0, 0);
    // Counts down, so button 5 is at the top of the column and button 1 at the bottom. The
    // connects at the end of SetupUi find the buttons by these object names, so names and lookups
    // must change together.
    for (int n = 5; n >= 1; --n) {
        QPushButton *button = new QPushButton(m_FrameRating);
        button->setObjectName(QString("btnRating%1").arg(n));
        button->setFixedSize(16, 16);
        stars->addWidget(button);
    }
    leftColumn->addWidget(m_FrameRating);
    // The stretch keeps the rating at the top and pushes the favourite label to the bottom edge.
    leftColumn->addStretch();
    m_LabelFavorite = new QLabel(left);
    m_LabelFavorite->setObjectName("labelFavorite");
    m_LabelFavorite->setFixedSize(16, 16);
    leftColumn->addWidget(m_LabelFavorite);
    row->addWidget(left);
    row->addStretch();

    QWidget *right = new QWidget(m_FrameCoverArt);
    right->setObjectName("widgetCoverRight");
    right->setAttribute(Qt::WA_TranslucentBackground);
    QVBoxLayout *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    m_LabelCheck = new QLabel(right);
    m_LabelCheck->setObjectName("labelCheck");
    m_LabelCheck->setFixedSize(30, 30);
    rightColumn->addWidget(m_LabelCheck);
    rightColumn->addStretch();
    m_LabelPlay = new QLabel(right);
    m_LabelPlay->setObjectName("labelPlay");
    m_LabelPlay->setFixedSize(30, 30);
    rightColumn->addWidget(m_LabelPlay);
    row->addWidget(right);

    connect(findChild<QPushButton *>("btnRating1"), &QPushButton::clicked, this, &FormCoverArt::SlotBtnRating1);
    connect(findChild<QPushButton *>("btnRating2"), &QPushButton::clicked, this, &FormCoverArt::SlotBtnRating2);
    connect(findChild<QPushButton *>("btnRating3"), &QPushButton::clicked, this, &FormCoverArt::SlotBtnRating3);
    connect(findChild<QPushButton *>("btnRating4"), &QPushButton::clicked, this, &FormCoverArt::SlotBtnRating4);
    connect(findChild<QPushButton *>("btnRating5"), &QPushButton::clicked, this, &FormCoverArt::SlotBtnRating5);
}

void FormCoverArt::SetCoverArt(QString path)
{
    // The checked path goes into both the member and the rule, so GetCoverArt names the picture on
    // show. The quotes in the rule keep a path with spaces or brackets in one piece.
    m_strCoverArt = StyleSheetUtil::SafeImagePath(path, kDefaultCover);
    WidgetLook::SetStyleSheet(this, QString("QFrame { border-image: url(\"%1\"); }").arg(m_strCoverArt));
}

// A press that a child widget ignores travels up to its parent, so one on the empty part of a side
// column still reaches the frame and counts as a press on the cover.
bool FormCoverArt::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QMouseEvent *mouse = static_cast<QMouseEvent *>(event);
        if (object == m_FrameCoverArt) {
            if (mouse->button() == Qt::LeftButton)
                emit SigCoverArt(m_nIndex);
            // Other buttons are swallowed as well, without a signal.
            return true;
        }
        if (object == m_LabelCheck) {
            emit SigCheck(m_nIndex);
            // Ending the event here keeps the press from going up to the frame, which would emit
            // SigCoverArt too.
            return true;
        }
        if (object == m_LabelPlay) {
            emit SigPlay();
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}
