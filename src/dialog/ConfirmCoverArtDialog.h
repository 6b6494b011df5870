#ifndef CONFIRMCOVERARTDIALOG_H
#define CONFIRMCOVERARTDIALOG_H

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;

// Shows the chosen cover once more before it is sent to the device.
class ConfirmCoverArtDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ConfirmCoverArtDialog(QWidget *parent = nullptr);
    ~ConfirmCoverArtDialog() override;

    // A local image file (the cover-art cache); anything else shows an empty label.
    void SetCoverArt(QString file);

private:
    QLabel *m_LabelCoverArt = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // CONFIRMCOVERARTDIALOG_H
