/*
 * Asks for a single search term and returns it percent-encoded. The field keeps the text as typed;
 * GetKeyword encodes it anew on each call, and accept() uses that result to decide whether the
 * dialog may close.
 */
#include "dialog/SearchDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QUrl>

#include "dialog/CommonDialog.h"
#include "dialog/DialogLook.h"
#include "util/DialogRunner.h"

SearchDialog::SearchDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("SearchDialog");
    resize(260, 92);
    setWindowTitle(tr("Search"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    m_LineEdit = new QLineEdit(this);
    m_LineEdit->setObjectName("lineEdit");
    grid->addWidget(m_LineEdit, 0, 0);
    m_ButtonBox = DialogLook::AddPlainOkCancel(this, grid, 1);
}

SearchDialog::~SearchDialog() = default;

QString SearchDialog::EncodeKeyword(const QString &text)
{
    // Percent-encoded output is plain ASCII, so the Latin-1 conversion loses nothing. For example,
    // "a&b c" becomes "a%26b%20c".
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Already encoded: encoding the result again would turn each "%" into "%25".
QString SearchDialog::GetKeyword() const
{
    return EncodeKeyword(m_LineEdit->text());
}

void SearchDialog::accept()
{
    if (GetKeyword().length() >= 2) {
        QDialog::accept();
        return;
    }
    // Without a call to QDialog::accept() the dialog stays open and the typed text is kept.
    CommonDialog dialog(this, QString(), tr("Please enter a search term of at least 2 characters"));
    DialogRunner::Exec(*this, &dialog);
}
