#ifndef INPUTFAVORITEDIALOG_H
#define INPUTFAVORITEDIALOG_H

#include <QDialog>

class QDialogButtonBox;
class QPushButton;

// One favourite state for a whole column: a heart that each click flips.
class InputFavoriteDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InputFavoriteDialog(QWidget *parent = nullptr);
    ~InputFavoriteDialog() override;

    void SetFavorite(bool favorite);
    bool GetFavorite();

private:
    bool m_bFavorite = false;
    QPushButton *m_BtnFavorite = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // INPUTFAVORITEDIALOG_H
