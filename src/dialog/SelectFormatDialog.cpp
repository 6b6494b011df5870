/*
 * Lets the user pick one audio format from a column of radio buttons. The constructor builds the
 * buttons from a local table and keeps each one with its format string in m_Choices. A click runs
 * SlotClickFormat(), which copies the string of the checked button to m_strFormat, and GetFormat()
 * returns that. The string changes on the click itself and not on OK, so an opener has to look at
 * the dialog result before using it.
 */
#include "dialog/SelectFormatDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog/DialogLook.h"

SelectFormatDialog::SelectFormatDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("SelectFormatDialog");
    resize(409, 451);
    setWindowTitle(tr("Select"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::PushButton | DialogLook::RadioButton | DialogLook::GroupBox)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(12);
    grid->setContentsMargins(18, 18, 18, 18);

    m_GroupBox = new QGroupBox(tr("Format Type"), this);
    m_GroupBox->setObjectName("groupBox");
    QVBoxLayout *column = new QVBoxLayout(m_GroupBox);
    column->setObjectName("verticalLayout");
    column->setContentsMargins(18, 18, 18, 18);

    // One entry makes one button, in this order from top to bottom. The first entry is the one
    // checked at the start.
    const struct
    {
        const char *name;
        QString label;
        const char *format;
    } choices[] = {
        {"radioButtonCaf", tr("CAF (Core Audio Format)"), "caf"},
        {"radioButtonWav", tr("WAV (Waveform Audio)"), "wav"},
        {"radioButtonAiff", tr("AIFF (Audio Interchange File Format)"), "aiff"},
        {"radioButtonFlac", tr("FLAC (Free Lossless Audio Codec)"), "flac"},
        {"radioButtonM4a", tr("M4A (Apple Lossless Audio Codec)"), "m4a"},
        {"radioButtonMp3", tr("MP3 (MPEG Audio Layer III)"), "mp3"},
        {"radioButtonOgg", tr("OGG (Vorbis Audio Format)"), "ogg"},
        {"radioButtonWma", tr("WMA (Windows Media Audio)"), "wma"},
    };
    for (const auto &choice : choices) {
        QRadioButton *button = new QRadioButton(choice.label, m_GroupBox);
        button->setObjectName(choice.name);
        column->addWidget(button);
        m_Choices.append({button, choice.format});
        // All the buttons share one slot, which finds the chosen one by its checked state instead
        // of by sender.
        connect(button, &QRadioButton::clicked, this, &SelectFormatDialog::SlotClickFormat);
    }
    // Checking a button from code does not emit clicked(), so the slot does not run here. That is
    // why m_strFormat is set by hand below, and it has to name the format of the first table
    // entry.
    m_Choices.first().button->setChecked(true);
    grid->addWidget(m_GroupBox, 0, 0);

    m_ButtonBox = DialogLook::AddOkCancel(this, grid, 1);

    m_strFormat = "caf";
}

SelectFormatDialog::~SelectFormatDialog() = default;

QString SelectFormatDialog::GetFormat()
{
    return m_strFormat;
}

void SelectFormatDialog::SlotClickFormat()
{
    // Radio buttons with the same parent exclude each other, so the first checked one is the only
    // one.
    for (const Choice &choice : m_Choices) {
        if (choice.button->isChecked()) {
            m_strFormat = choice.format;
            return;
        }
    }
}
