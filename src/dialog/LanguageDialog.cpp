/*
 * Lists the translation files found in a folder beside the program and lets the user pick one. The
 * constructor fills the box, with a display name as the label and the code from the file name as
 * the data. SetLanguage and GetLanguage work on that data and not on the label, so an entry
 * without a known name can still be chosen.
 */
#include "dialog/LanguageDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>

#include "dialog/DialogLook.h"

namespace {

// Used both to find the files and to cut the code out of their names.
const char *const kPrefix = "Ryn_";
// The language the interface texts are written in.
const char *const kSourceLanguage = "en_US";

// Tried in this order; a file's code matches the first one it contains.
const struct
{
    const char *code;
    const char *name;
} kLanguages[] = {
    {"de_DE", "German"},    {"en_US", "English"},
    {"fr_FR", "French"},    {"it_IT", "Italian"},
    {"ja_JP", "Japanese"},  {"ko_KR", "Korean"},
    {"nl_NL", "Dutch"},     {"pl_PL", "Polish"},
    {"ru_RU", "Russian"},   {"zh_CN", "Simplified Chinese"},
    {"zh_HK", "Hong Kong"}, {"zh_TW", "Traditional Chinese"},
};

} // namespace

LanguageDialog::LanguageDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("LanguageDialog");
    resize(244, 88);
    setWindowTitle(tr("Language"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::ComboBox)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    m_ComboBox = new QComboBox(this);
    m_ComboBox->setObjectName("comboBox");
    grid->addWidget(m_ComboBox, 0, 0);
    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ButtonBox->setObjectName("buttonBox");
    grid->addWidget(m_ButtonBox, 1, 0);
    connect(m_ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Needs the combo box, and must run before SetLanguage, which can only select entries that
    // exist.
    Initialize();
}

LanguageDialog::~LanguageDialog() = default;

QString LanguageDialog::TranslationFolder()
{
    return QCoreApplication::applicationDirPath() + "/translations/";
}

QString LanguageDialog::DisplayName(const QString &code)
{
    for (const auto &language : kLanguages) {
        if (code.contains(QLatin1String(language.code)))
            return QString::fromLatin1(language.name);
    }
    return QString();
}

void LanguageDialog::Initialize()
{
    QDir dir(TranslationFolder());
    // Without the folder the box stays empty and GetLanguage returns an empty text.
    if (!dir.exists())
        return;
    const QStringList files =
        dir.entryList(QStringList() << QString(kPrefix) + "*" + ".qm", QDir::Files, QDir::Name | QDir::IgnoreCase);
    const int prefixLength = int(qstrlen(kPrefix));
    for (const QString &file : files) {
        // Example: "Ryn_zh_TW.qm" has the base name "Ryn_zh_TW"; without its first 4 characters
        // that leaves "zh_TW", shown as "Traditional Chinese".
        const QString code = QFileInfo(file).baseName().mid(prefixLength);
        m_ComboBox->addItem(DisplayName(code), code);
    }
}

void LanguageDialog::SetLanguage(QString code)
{
    for (int i = 0; i < m_ComboBox->count(); ++i) {
        // An entry without a code ("Ryn_.qm") would match every code.
        const QString entry = m_ComboBox->itemData(i).toString();
        // The given code may be longer than the entry's, as long as it contains it. The first
        // match wins.
        if (!entry.isEmpty() && code.contains(entry)) {
            m_ComboBox->setCurrentIndex(i);
            return;
        }
    }
    // Nothing stored, or no file for it: no translation was loaded, so the
    // interface shows its English source texts.
    const int english = m_ComboBox->findData(QString(kSourceLanguage));
    // With no English file either, the box keeps its current entry.
    if (english >= 0)
        m_ComboBox->setCurrentIndex(english);
}

QString LanguageDialog::GetLanguage() const
{
    return m_ComboBox->currentData().toString();
}
