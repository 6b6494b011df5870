/*
 * Collects the source and search terms for a cover search. A click on a source runs
 * SlotClickSearchEngine, which passes the matching site name to SetSite; that stores it and
 * switches the term fields on or off. accept() checks the terms against the stored site before it
 * lets the dialog finish, and the caller then reads site, keyword and artist. The search itself is
 * left to the caller.
 */
#include "dialog/SearchCoverArtDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog/CommonDialog.h"
#include "dialog/DialogLook.h"
#include "util/DialogRunner.h"

namespace {
// Shared by the source table, SetSite and accept(), which must agree on which source needs no
// terms. The comparison is case-sensitive.
const char *const kBrowser = "Browser";
}

SearchCoverArtDialog::SearchCoverArtDialog(QWidget *parent)
    : QDialog(parent)
{
    SetupUi();
    for (QRadioButton *button : {m_RadioBrowser, m_RadioGoogle, m_RadioBing, m_RadioAmazon, m_RadioGraceNote})
        connect(button, &QRadioButton::clicked, this, &SearchCoverArtDialog::SlotClickSearchEngine);
    // Checking the Browser button in SetupUi emits no clicked signal, so the stored site and the
    // disabled fields are brought in line with it here.
    SetSite(kBrowser);
}

SearchCoverArtDialog::~SearchCoverArtDialog() = default;

void SearchCoverArtDialog::SetupUi()
{
    setObjectName("SearchCoverArtDialog");
    resize(350, 361);
    setMinimumWidth(350);
    setWindowTitle(tr("Search"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::GroupBox
                                          | DialogLook::RadioButton | DialogLook::LineEdit)
                  + DialogLook::ButtonBoxRule()
                  // The terms do not apply to the "Browser" source: show it.
                  + "QLineEdit:disabled\n{\n\tcolor: rgb(190, 190, 190);\n"
                    "\tbackground-color: rgb(245, 245, 245);\n}\n");

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    // Only the left and right margins change; top and bottom keep the values the layout already
    // has.
    grid->setContentsMargins(20, grid->contentsMargins().top(), 20, grid->contentsMargins().bottom());

    m_GroupBox = new QGroupBox(tr("Coverart source"), this);
    m_GroupBox->setObjectName("groupBox");
    QVBoxLayout *sources = new QVBoxLayout(m_GroupBox);
    sources->setObjectName("verticalLayout");
    auto addRadio = [this, sources](const char *name, const QString &text) {
        // Radio buttons with the same parent exclude each other, so the shared group box is what
        // keeps a single source checked.
        QRadioButton *button = new QRadioButton(text, m_GroupBox);
        button->setObjectName(name);
        sources->addWidget(button);
        return button;
    };
    m_RadioBrowser = addRadio("radioButtonBrowser", tr("Browser"));
    m_RadioGoogle = addRadio("radioButtonGoogle", tr("Google"));
    m_RadioBing = addRadio("radioButtonBing", tr("Bing"));
    m_RadioAmazon = addRadio("radioButtonAmazon", tr("Amazon"));
    m_RadioGraceNote = addRadio("radioButtonGraceNote", tr("Gracenote"));
    m_RadioBrowser->setChecked(true);
    grid->addWidget(m_GroupBox, 0, 0);

    // Creates a captioned row and returns its edit field. The fixed width gives both fields the
    // same size whatever the length of their captions.
    auto addRow = [this, grid](int row, const char *frameName, const char *labelName, const QString &caption,
                               const char *editName) {
        const DialogLook::LabelRow line =
            DialogLook::AddLabelRow(this, grid, row, caption, frameName, QString(), labelName);
        line.layout->setSpacing(0);
        line.layout->setContentsMargins(0, 0, 0, 0);
        QLineEdit *edit = new QLineEdit(line.frame);
        edit->setObjectName(editName);
        edit->setFixedWidth(200);
        line.layout->addWidget(edit);
        return edit;
    };
    m_LineEditKeyword = addRow(1, "frame_2", "label", tr("Keyword"), "lineEditKeyword");
    m_LineEditArtist = addRow(2, "frame_3", "label_2", tr("Artist"), "lineEditArtist");

    // A fixed gap of 10 pixels between the artist row and the buttons, which therefore start at
    // row 4.
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);

    m_ButtonBox = DialogLook::AddPlainOkCancel(this, grid, 4);
}

void SearchCoverArtDialog::SetKeyword(QString keyword)
{
    m_LineEditKeyword->setText(keyword);
}

void SearchCoverArtDialog::SetArtist(QString artist)
{
    m_LineEditArtist->setText(artist);
}

// Any name containing "Browser" turns the fields off; every other name, even an empty one, turns
// them on. Disabled fields keep their text, so terms typed earlier are still there when a web
// source is chosen again.
void SearchCoverArtDialog::SetSite(QString site)
{
    m_strSite = site;
    const bool web = !site.contains(kBrowser);
    m_LineEditKeyword->setEnabled(web);
    m_LineEditArtist->setEnabled(web);
}

QString SearchCoverArtDialog::GetKeyword() const
{
    return m_LineEditKeyword->text();
}

QString SearchCoverArtDialog::GetArtist() const
{
    return m_LineEditArtist->text();
}

// All five buttons share this slot, so it looks for the checked one instead of asking which was
// clicked. A new source needs a row in this table as well as a button and a connection.
void SearchCoverArtDialog::SlotClickSearchEngine()
{
    // The site names are the device's words, never the translated labels.
    const struct
    {
        QRadioButton *button;
        const char *site;
    } sites[] = {
        {m_RadioBrowser, kBrowser}, {m_RadioGoogle, "Google"},       {m_RadioBing, "Bing"},
        {m_RadioAmazon, "Amazon"},  {m_RadioGraceNote, "Gracenote"},
    };
    for (const auto &entry : sites) {
        if (entry.button->isChecked()) {
            SetSite(entry.site);
            return;
        }
    }
}

// Browser passes without terms. For a web source one field with at least 2 characters is enough:
// keyword "U2" with no artist passes, but "A" and "B" do not, as the lengths are not added
// together. Spaces count, since the text is not trimmed.
void SearchCoverArtDialog::accept()
{
    if (m_strSite.contains(kBrowser) || GetKeyword().length() > 1 || GetArtist().length() > 1) {
        QDialog::accept();
        return;
    }
    // QDialog::accept() is not called on this path, so the dialog stays open with its entries for
    // correction.
    CommonDialog dialog(this, QString(), tr("Please enter a search term of at least 2 characters"));
    DialogRunner::Exec(*this, &dialog);
}

// Cancelling skips the check of the terms.
void SearchCoverArtDialog::reject()
{
    QDialog::reject();
}
