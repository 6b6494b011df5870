/*
 * Shows one image in a fixed square label above OK and Cancel. The constructor builds the widgets
 * with an empty label, and SetCoverArt() later puts the image in through the label's own style
 * sheet.
 */
#include "dialog/ConfirmCoverArtDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "dialog/DialogLook.h"
#include "util/StyleSheetUtil.h"

ConfirmCoverArtDialog::ConfirmCoverArtDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("ConfirmCoverArtDialog");
    resize(244, 274);
    setWindowTitle(tr("Convert"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    QFrame *frame = new QFrame(this);
    frame->setObjectName("frame");
    DialogLook::StyleFrame(frame);
    QGridLayout *frameGrid = new QGridLayout(frame);
    frameGrid->setObjectName("gridLayout_2");
    m_LabelCoverArt = new QLabel(frame);
    m_LabelCoverArt->setObjectName("labelCoverArt");
    m_LabelCoverArt->setFixedSize(200, 200);
    m_LabelCoverArt->setAlignment(Qt::AlignCenter);
    frameGrid->addWidget(m_LabelCoverArt, 0, 0, Qt::AlignCenter);
    grid->addWidget(frame, 0, 0);

    // The plain box measures its buttons while it is created, so the dialog's style sheet has to
    // be set before this line, as it is above.
    m_ButtonBox = DialogLook::AddPlainOkCancel(this, grid, 1);
}

ConfirmCoverArtDialog::~ConfirmCoverArtDialog() = default;

void ConfirmCoverArtDialog::SetCoverArt(QString file)
{
    // The file name may derive from a device path: only a real local file
    // without quote characters goes into the style sheet.
    const QString safe = StyleSheetUtil::SafeImagePath(file, QString());
    // Replaces the label's whole sheet, so a second call swaps the cover. border-image scales the
    // picture to the 200 x 200 label, which stretches a cover that is not square.
    m_LabelCoverArt->setStyleSheet(
        QString("QLabel\t\t\t\t\t\t{\t\t\t\t\t\t  border-image: url('%1');\t\t\t\t\t\t}").arg(safe));
}
