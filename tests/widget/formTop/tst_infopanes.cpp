/*
 * Checks three header panes, InfoBrowser, InfoService and InfoTracks, side by side: which forms
 * they embed, their fixed measures, how they treat empty titles, their covers and their scrolling
 * title lines. Data rows name a pane as text, and Make() and SetTitle() turn that name into the
 * right class, so one test body serves all three. Widgets inside a pane are found by object name,
 * which makes those names part of what is tested.
 */
#include <QtTest>
#include <QFrame>
#include <QLayout>

#include "support/TestUtil.h"
#include "util/WidgetMarqueeLabel.h"
#include "widget/formTop/FormCoverArt.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/FormSort.h"
#include "widget/formTop/InfoBrowser.h"
#include "widget/formTop/InfoService.h"
#include "widget/formTop/InfoTracks.h"

namespace {

const char kLong[] = "A title far too long to fit into the pane, so that it has to scroll sideways to be read";

// Builds the pane for a data row's name; a name that is neither of the first two gives an
// InfoTracks. The pane has no parent, so the caller has to take ownership, through a layout or a
// scoped pointer.
QWidget *Make(const QString &pane)
{
    if (pane == "InfoBrowser")
        return new InfoBrowser;
    if (pane == "InfoService")
        return new InfoService;
    return new InfoTracks;
}

// Finds the class by casting, since each pane is called through its own SetTitle(). A widget of
// another class is left as it is.
void SetTitle(QWidget *pane, const QString &text)
{
    if (auto *p = qobject_cast<InfoBrowser *>(pane))
        p->SetTitle(text);
    else if (auto *p = qobject_cast<InfoService *>(pane))
        p->SetTitle(text);
    else if (auto *p = qobject_cast<InfoTracks *>(pane))
        p->SetTitle(text);
}

// The frame that holds a form (the form's parent widget).
QString Holder(QWidget *form)
{
    // A form without a parent gives an empty name, so the comparison fails with a readable
    // message. The form itself must not be null.
    return form->parentWidget() ? form->parentWidget()->objectName() : QString();
}

} // namespace

class TestInfoPanes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void forms();
    void neverTallerThan200_data();
    void neverTallerThan200();
    void titles();
    void coverArt();
    void marquee_data();
    void marquee();
};

void TestInfoPanes::forms()
{
    InfoBrowser browser;
    QCOMPARE(browser.objectName(), QString("InfoBrowser"));
    QCOMPARE(browser.windowTitle(), QString("Form"));
    QCOMPARE(Holder(browser.GetFormCoverArt()), QString("frameFormCoverArt"));
    QCOMPARE(Holder(browser.GetFormPlay()), QString("frameFormPlay"));
    // The size is read from a pane that was never shown, so it can't be the result of a layout
    // pass in a window. InfoTracks has 160 by 160 for the same frame name.
    QCOMPARE(browser.findChild<QFrame *>("frameFormCoverArt")->size(), QSize(100, 100));
    QCOMPARE(browser.findChild<QFrame *>("framePath")->maximumHeight(), 30);
    QCOMPARE(browser.layout()->contentsMargins(), QMargins(60, 20, 60, 20));

    InfoService service;
    QCOMPARE(service.objectName(), QString("InfoService"));
    QCOMPARE(Holder(service.GetFormPlay()), QString("frameFormPlay"));
    QCOMPARE(Holder(service.GetFormSort()), QString("frameFormSort"));
    QVERIFY(service.findChild<QFrame *>("frameFormClassify"));
    // This pane has a single title line, which is why marquee_data() has no subtitle row for it.
    QVERIFY(!service.findChild<WidgetMarqueeLabel *>("labelSubtitle"));

    InfoTracks tracks;
    QCOMPARE(tracks.objectName(), QString("InfoTracks"));
    QCOMPARE(Holder(tracks.GetFormCoverArt()), QString("frameFormCoverArt"));
    QCOMPARE(Holder(tracks.GetFormPlay()), QString("frameFormPlay"));
    QCOMPARE(Holder(tracks.GetFormSort()), QString("frameFormSort"));
    QCOMPARE(tracks.findChild<QFrame *>("frameFormCoverArt")->size(), QSize(160, 160));

    // Fonts of the title lines.
    QCOMPARE(browser.findChild<WidgetMarqueeLabel *>("labelTitle")->font().pointSize(), 36);
    QCOMPARE(browser.findChild<WidgetMarqueeLabel *>("labelSubtitle")->font().pointSize(), 18);
    // family() returns the family that was asked for, not the one found, so this holds on systems
    // without that font.
    QCOMPARE(tracks.findChild<WidgetMarqueeLabel *>("labelSubtitle")->font().family(), QString("Segoe UI"));
}

void TestInfoPanes::neverTallerThan200_data()
{
    QTest::addColumn<QString>("pane");
    QTest::newRow("InfoBrowser") << "InfoBrowser";
    QTest::newRow("InfoService") << "InfoService";
    QTest::newRow("InfoTracks") << "InfoTracks";
}

void TestInfoPanes::neverTallerThan200()
{
    QFETCH(QString, pane);
    QWidget page;
    QVBoxLayout *layout = new QVBoxLayout(&page);
    QWidget *widget = Make(pane);
    // The layout hands the pane to the page, which deletes it.
    layout->addWidget(widget);
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The page offers nearly 800 pixels of height and the pane takes just 200 of them.
    QCOMPARE(widget->height(), 200);
    // Sideways the pane fills the page up to the layout's margins: with margins of 10 on both
    // sides it would be 1180 wide.
    QCOMPARE(widget->width(), 1200 - layout->contentsMargins().left() - layout->contentsMargins().right());
}

void TestInfoPanes::titles()
{
    InfoService service;
    // The service and browser panes show an empty title as empty, while InfoTracks below puts
    // "Unknown" in its place.
    service.SetTitle(QString());
    QCOMPARE(service.findChild<WidgetMarqueeLabel *>("labelTitle")->text(), QString());
    service.SetTitle("<b>Inputs</b>");
    QCOMPARE(service.findChild<WidgetMarqueeLabel *>("labelTitle")->text(), QString("<b>Inputs</b>"));
    QCOMPARE(service.findChild<WidgetMarqueeLabel *>("labelTitle")->textFormat(), Qt::PlainText);

    InfoBrowser browser;
    browser.SetTitle("USB");
    QCOMPARE(browser.findChild<WidgetMarqueeLabel *>("labelTitle")->text(), QString("USB"));
    // An empty title also clears an earlier one, so "USB" must not stay. FormTitle by itself would
    // keep the old text.
    browser.SetTitle(QString());
    QCOMPARE(browser.findChild<WidgetMarqueeLabel *>("labelTitle")->text(), QString());
    QCOMPARE(browser.findChild<WidgetMarqueeLabel *>("labelSubtitle")->text(), QString());

    InfoTracks tracks;
    tracks.SetTitle(QString());
    tracks.SetSubtitle(QString());
    QCOMPARE(tracks.findChild<WidgetMarqueeLabel *>("labelTitle")->text(), QString("Unknown"));
    QCOMPARE(tracks.findChild<WidgetMarqueeLabel *>("labelSubtitle")->text(), QString("Unknown"));
    // A single blank is a text, not an empty title, so it isn't replaced by "Unknown".
    tracks.SetTitle(" ");
    tracks.SetSubtitle("Ada Quartet");
    QCOMPARE(tracks.findChild<WidgetMarqueeLabel *>("labelTitle")->text(), QString(" "));
    QCOMPARE(tracks.findChild<WidgetMarqueeLabel *>("labelSubtitle")->text(), QString("Ada Quartet"));
}

void TestInfoPanes::coverArt()
{
    InfoTracks tracks;
    // Without a path the pane falls back to its default picture, and the pane and its cover form
    // have to report the same one.
    tracks.SetCoverArt(QString());
    QCOMPARE(tracks.GetCoverArt(), QString(":/resource/playlist-img160-albumart-h.png"));
    QCOMPARE(tracks.GetFormCoverArt()->GetCoverArt(), tracks.GetCoverArt());

    InfoBrowser browser;
    browser.SetCoverArt(":/resource/browser-img160-hdd-n.png");
    QCOMPARE(browser.GetFormCoverArt()->GetCoverArt(), QString(":/resource/browser-img160-hdd-n.png"));
}

void TestInfoPanes::marquee_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("label");
    QTest::newRow("browser title") << "InfoBrowser"
                                   << "labelTitle";
    QTest::newRow("browser subtitle") << "InfoBrowser"
                                      << "labelSubtitle";
    QTest::newRow("service title") << "InfoService"
                                   << "labelTitle";
    QTest::newRow("tracks title") << "InfoTracks"
                                  << "labelTitle";
    QTest::newRow("tracks subtitle") << "InfoTracks"
                                     << "labelSubtitle";
}

void TestInfoPanes::marquee()
{
    QFETCH(QString, pane);
    QFETCH(QString, label);

    // Without a parent the pane has to be freed here. It takes the label with it.
    QScopedPointer<QWidget> widget(Make(pane));
    widget->resize(700, 200);
    WidgetMarqueeLabel *line = widget->findChild<WidgetMarqueeLabel *>(label);
    SetTitle(widget.data(), kLong);
    // SetTitle() fills just the title line, so the long text is set on the tested label as well.
    // The subtitle rows depend on this.
    line->setText(kLong);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.data()));
    // A text that is too long doesn't scroll by itself; it takes the pointer to enter.
    QVERIFY(!line->isScrolling());

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(line, &enter);
    QVERIFY(line->isScrolling());
    // The text moves to the left over time, so the offset turns negative only after a while and
    // has to be waited for.
    QTRY_VERIFY(line->xOffset() < 0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(line, &leave);
    QVERIFY(!line->isScrolling());
    // repaint() paints at once, without the event loop, so the offset is read after the label was
    // drawn at rest.
    line->repaint();
    QCOMPARE(line->xOffset(), 0);
}

QTEST_MAIN(TestInfoPanes)
#include "tst_infopanes.moc"
