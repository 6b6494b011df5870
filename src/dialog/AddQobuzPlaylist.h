#ifndef ADDQOBUZPLAYLIST_H
#define ADDQOBUZPLAYLIST_H

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;

// Name and description of a new playlist of the user's Qobuz account.
class AddQobuzPlaylist : public QDialog
{
    Q_OBJECT
public:
    explicit AddQobuzPlaylist(QWidget *parent = nullptr);
    ~AddQobuzPlaylist() override;

    QString GetName();
    QString GetDesc();

private:
    QLineEdit *m_LineEditName = nullptr;
    QLineEdit *m_LineEditDesc = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // ADDQOBUZPLAYLIST_H
