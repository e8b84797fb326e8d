// The window at run time: scrolling when it is smaller than its controls,
// the handlers of the event flow, and closing it while a delay is armed.

#include "calc/batten_weight.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TLabel.h"
#include "ui/controls/TSpeedButton.h"
#include "ui/controls/TTimer.h"
#include "ui/window/Unit1.h"
#include "window_fixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QtTest>

using ui::TForm1;

// Qt Test runs each private slot as a test function; a slot ending in _data supplies the rows for
// its namesake, which then runs once per row.
class TestUnit1Window : public QObject {
    Q_OBJECT

private slots:
    void outerFrameAtItsPlace();
    void scrollBars_data();
    void scrollBars();
    void maximisedControlsStay();
    void calculation_data();
    void calculation();
    void angleChangeBeforeFirstCalculation();
    void handTypedG1IsUsed();
    void loadFactorChangeWithoutPositionRewritesNothing();
    void closingStopsDelays();
};

void TestUnit1Window::outerFrameAtItsPlace() {
    // The offscreen platform reports a frame of its own around every window.
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    // QTRY_COMPARE keeps running the event loop until the window's frame reaches this place or the
    // timeout passes; the frame includes the platform's border, so the client size below differs
    // from it.
    QTRY_COMPARE(form.frameGeometry(), QRect(342, 120, 331, 388));
    QVERIFY(form.size() != QSize(331, 388));
    QVERIFY(!form.horizontalScrollBar()->isVisible());
    QVERIFY(!form.verticalScrollBar()->isVisible());
}

void TestUnit1Window::scrollBars_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    // The content widget is 281x353, so a client at least that large on both axes shows no bar,
    // while 280x352, one pixel short on each axis, shows both.
    QTest::addRow("331x388 none") << QSize(331, 388) << false << false;
    QTest::addRow("281x353 none") << QSize(281, 353) << false << false;
    // Only the width, 200, is below 281, so only the horizontal bar is expected.
    QTest::addRow("200x388 horizontal") << QSize(200, 388) << true << false;
    QTest::addRow("331x300 vertical") << QSize(331, 300) << false << true;
    QTest::addRow("280x352 both") << QSize(280, 352) << true << true;
    QTest::addRow("120x100 both") << QSize(120, 100) << true << true;
}

void TestUnit1Window::scrollBars() {
    QFETCH(QSize, client);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    form.resize(client);
    QTRY_COMPARE(form.size(), client);

    // The scroll area shows or hides its bars once the event loop runs again.
    QTRY_COMPARE(form.horizontalScrollBar()->isVisible(), horizontal);
    QTRY_COMPARE(form.verticalScrollBar()->isVisible(), vertical);
    // Whatever the client size, the content keeps its own size and Button1 keeps its place within
    // it.
    QCOMPARE(form.widget()->size(), QSize(281, 353));
    QCOMPARE(form.Button1->geometry(), QRect(184, 184, 97, 25));

    // Scrolling moves all controls together.
    form.horizontalScrollBar()->setValue(form.horizontalScrollBar()->maximum());
    form.verticalScrollBar()->setValue(form.verticalScrollBar()->maximum());
    const QPoint shift = form.widget()->pos();
    QCOMPARE(form.Edit2->mapTo(&form, QPoint(0, 0)), QPoint(200, 288) + shift);
    QCOMPARE(form.Label1->mapTo(&form, QPoint(0, 0)), QPoint(32, 24) + shift);
    // On an axis without a bar the shift is not checked; with a bar at its maximum, the content
    // must have moved left or up.
    if (horizontal)
        QVERIFY(shift.x() < 0);
    if (vertical)
        QVERIFY(shift.y() < 0);
}

void TestUnit1Window::maximisedControlsStay() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    // The window is shown maximised rather than through the fixture's helper, so exposure and the
    // maximised state are awaited here.
    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(form.isMaximized());
    // Even when the window is far larger, the content stays at the origin at its own size and is
    // not stretched.
    QCOMPARE(form.widget()->pos(), QPoint(0, 0));
    QCOMPARE(form.widget()->size(), QSize(281, 353));
    QCOMPARE(form.SpeedButton1->geometry(), QRect(120, 328, 81, 25));
    QVERIFY(!form.horizontalScrollBar()->isVisible());
}

void TestUnit1Window::calculation_data() {
    QTest::addColumn<char>("mark");
    QTest::addColumn<QString>("g1");
    QTest::addColumn<QString>("g");
    // g1 = 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028…; g = 5.0 / 0.866 = 5.773…
    QTest::addRow("point 5.0 then 5.8") << '.' << "5.0" << "5.8";
    QTest::addRow("comma 5,0 then 5,8") << ',' << "5,0" << "5,8";
}

void TestUnit1Window::calculation() {
    QFETCH(char, mark);
    QFETCH(QString, g1);
    QFETCH(QString, g);
    test::WindowFixture fixture(mark);
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());

    // The click writes g1 into Edit1 at once, while Edit2 keeps its built "0" until Timer1 fires;
    // QTRY_COMPARE then waits on the real timer.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), g1);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0"));
    QVERIFY(form.Timer1->Enabled());
    QTRY_COMPARE(form.Edit2->Text(), g);
    QVERIFY(!form.Timer1->Enabled());
}

void TestUnit1Window::angleChangeBeforeFirstCalculation() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    // A change that leaves no list position keeps CosAlpha and still recomputes g.
    emit form.ComboBox6->Change();
    QCOMPARE(calc::CosAlpha, 0.866);
    QVERIFY(form.Timer1->Enabled());
    QTRY_COMPARE(form.Edit2->Text(), QStringLiteral("0.0"));
}

void TestUnit1Window::handTypedG1IsUsed() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    form.Edit1->clear();
    // keyClicks sends real key events, so Edit1 holds typed text, and the later Change divides
    // that text by the unchanged 0.866.
    QTest::keyClicks(form.Edit1, "10");
    emit form.ComboBox6->Change();
    // 10 / 0.866 = 11.547…
    QTRY_COMPARE(form.Edit2->Text(), QStringLiteral("11.5"));
}

void TestUnit1Window::loadFactorChangeWithoutPositionRewritesNothing() {
    test::WindowFixture fixture(',');
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    // The text is set directly and is not one of the list's items; under the comma mark Timer2
    // still arms and fires, yet leaves "1.15" as it was.
    form.ComboBox4->SetText(QStringLiteral("1.15"));
    QSignalSpy fired(form.Timer2, &ui::TTimer::Timer);
    emit form.ComboBox4->Change();
    QVERIFY(form.Timer2->Enabled());
    // wait returns true only if the Timer signal comes within 2000 ms.
    QVERIFY(fired.wait(2000));
    QVERIFY(!form.Timer2->Enabled());
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.15"));
}

void TestUnit1Window::closingStopsDelays() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    emit form.ComboBox4->Change();
    QVERIFY(form.Timer1->Enabled());
    QVERIFY(form.Timer2->Enabled());

    // Closing disarms both timers; the spy then waits 800 ms, longer than a delay, and must see no
    // firing, so Edit2 keeps its built "0".
    QVERIFY(form.close());
    QVERIFY(!form.Timer1->Enabled());
    QVERIFY(!form.Timer2->Enabled());
    QSignalSpy fired(form.Timer1, &ui::TTimer::Timer);
    QVERIFY(!fired.wait(800));
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0"));
}

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestUnit1Window)
#include "tst_unit1_window.moc"
