/*
 * Asks for a search term and remembers the terms used before. The constructor reads the stored
 * list into m_History and offers its first ten entries in an editable combo box; accept() adds a
 * new term to the front and writes the list back. The opener reads the term from the combo box
 * through GetKeyword(), so the dialog object must still exist at that point.
 */
#include "dialog/SearchHistoryDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>

#include "dialog/DialogLook.h"
#include "util/SettingIO.h"

namespace {
const char *const kGroup = "SearchHistoryDialog";
const char *const kKey = "search_keyword_list";
const int kShown = 10;
} // namespace

SearchHistoryDialog::SearchHistoryDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("SearchHistoryDialog");
    resize(244, 88);
    setWindowTitle(tr("Dialog"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::ComboBox)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    m_ComboBox = new QComboBox(this);
    m_ComboBox->setObjectName("comboBox");
    m_ComboBox->setEditable(true);
    m_ComboBox->setMaxCount(kShown);
    // The history is kept by accept(), not by the combo box on Return.
    m_ComboBox->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(m_ComboBox, 0, 0);
    m_ButtonBox = DialogLook::AddPlainOkCancel(this, grid, 1);

    SettingIO settings;
    settings.beginGroup(kGroup);
    // With nothing stored yet this is an empty list, and the box starts blank.
    m_History = settings.value(kKey).toStringList();
    settings.endGroup();
    if (!m_History.isEmpty()) {
        // Only the offer is cut to ten. m_History keeps the older terms too, so accept() does not
        // lose them when it writes the list.
        m_ComboBox->addItems(m_History.mid(0, kShown));
        m_ComboBox->setCurrentIndex(0);
    }
}

SearchHistoryDialog::~SearchHistoryDialog() = default;

QString SearchHistoryDialog::GetKeyword() const
{
    return m_ComboBox->currentText();
}

void SearchHistoryDialog::accept()
{
    const QString keyword = m_ComboBox->currentText();
    // The comparison respects case: "Jazz" is stored beside an existing "jazz", while a second
    // "jazz" leaves the settings untouched.
    if (!m_History.contains(keyword, Qt::CaseSensitive)) {
        m_History.prepend(keyword);
        SettingIO settings;
        settings.beginGroup(kGroup);
        settings.setValue(kKey, m_History);
        settings.endGroup();
    }
    QDialog::accept();
}
