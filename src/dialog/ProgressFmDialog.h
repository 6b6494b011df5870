#ifndef PROGRESSFMDIALOG_H
#define PROGRESSFMDIALOG_H

#include <QDialog>

class QLabel;

// The FM seek window: the frequency or name the device reports while it
// searches the band. Shown without exec() and kept above other windows.
class ProgressFmDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProgressFmDialog(QWidget *parent = nullptr);
    ~ProgressFmDialog() override;

    void SetTitle(QString text);
    QString GetTitle() const;

private:
    QLabel *m_LabelTitle = nullptr;
};

#endif // PROGRESSFMDIALOG_H
