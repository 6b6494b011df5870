#ifndef FORMSORT_H
#define FORMSORT_H

#include <QMap>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

// Sort and size bar: a sort menu button showing the current choice, an
// ascending/descending toggle and a size button that opens ResizeDialog.
// Every control starts hidden; the page shows the ones it needs.
class FormSort : public QWidget
{
    Q_OBJECT
public:
    explicit FormSort(QWidget *parent = nullptr);
    ~FormSort() override;

    void ShowMenu(bool show);
    void ShowIncDec(bool show);
    void ShowResize(bool show);

    void SetMenu(QMap<int, QString> map);
    void ClearMenu();
    void SetMenuTitle(QString title);
    void SetIncDec(bool bIncrease);
    bool GetIncDec() const { return m_bIncrease; }
    void SetResizeMinimum(int min);
    void SetResize(int resize);
    int GetResize() const { return m_nResize; }
    QMenu *GetMenu() const { return m_Menu; }

signals:
    void SigMenu(int menuID);
    void SigIncDec(bool bIncrease);
    void SigResize(int resize);

public slots:
    void SlotMenu(QAction *action);
    void SlotBtnResize();
    void SlotResizeSliderValueChanged(int value);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void SetupUi();

    QMenu *m_Menu = nullptr;
    bool m_bIncrease = false;
    QString m_strMenuTitle;
    void ShowMenuTitle();
    // Until a page sets them: the grid's own default size, and a smallest
    // size at which a tile still shows its cover.
    int m_nResizeMin = 80;
    int m_nResize = 170;

    QPushButton *m_BtnMenu = nullptr;
    QLabel *m_LabelIncDec = nullptr;
    QPushButton *m_BtnResize = nullptr;
};

#endif // FORMSORT_H
