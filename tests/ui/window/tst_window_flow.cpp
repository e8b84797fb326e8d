// The event flow of the window (ui/window/Unit1.cpp) driven as a user drives
// it: the typical run from start, with choices made in the open lists, under
// both decimal marks, which holds the calculation and g after it; and the
// handlers' cases off that run: an angle change before the first
// calculation, a g1 typed by hand, a load factor that is no entry. The
// delays run on the test's clock: each one's work comes exactly 500 ms on.

#include "window_driver.h"
#include "window_fixture.h"

#include "calc/batten_weight.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TTimer.h"
#include "ui/window/Unit1.h"

#include <QApplication>
#include <QtTest>

using ui::TForm1;

using test::ChooseFromList;
using test::Local;

class TestWindowFlow : public QObject {
    Q_OBJECT

private slots:
    void typicalRun_data();
    void typicalRun();
    void angleChangeBeforeFirstCalculation();
    void handTypedG1IsUsed();
    void loadFactorChangeWithoutPositionRewritesNothing();
};

void TestWindowFlow::typicalRun_data() {
    QTest::addColumn<char>("mark");
    QTest::addRow("point") << '.';
    QTest::addRow("comma") << ',';
}

void TestWindowFlow::typicalRun() {
    QFETCH(char, mark);
    test::WindowFixture fixture(mark);
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());

    // 0: built.
    QCOMPARE(form.ComboBox4->Text(), Local("1.1", mark));
    QCOMPARE(calc::CosAlpha, 0.866);

    // 1, 2: "Расчет"; g1 = 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028…, g = 5.0 / 0.866 = 5.773…
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), Local("5.0", mark));
    QVERIFY(form.Timer1->Enabled());
    fixture.Pass(499);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0"));
    fixture.Pass(1);
    QCOMPARE(form.Edit2->Text(), Local("5.8", mark));
    QVERIFY(!form.Timer1->Enabled());

    // 3, 4: "45" chosen; 5.0 / 0.707 = 7.072…
    QVERIFY(ChooseFromList(form.ComboBox6, QStringLiteral("45")));
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("45"));
    QCOMPARE(form.ComboBox6->ItemIndex(), 6);
    QCOMPARE(calc::CosAlpha, 0.707);
    QVERIFY(form.Timer1->Enabled());
    fixture.Pass(499);
    QCOMPARE(form.Edit2->Text(), Local("5.8", mark));
    fixture.Pass(1);
    QCOMPARE(form.Edit2->Text(), Local("7.1", mark));

    // 5, 6: "1.3" chosen: the stored text first, the locale's form 500 ms later.
    QVERIFY(ChooseFromList(form.ComboBox4, QStringLiteral("1.3")));
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.3"));
    QCOMPARE(form.ComboBox4->ItemIndex(), 2);
    QVERIFY(form.Timer2->Enabled());
    fixture.Pass(499);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.3"));
    fixture.Pass(1);
    QVERIFY(!form.Timer2->Enabled());
    QCOMPARE(form.ComboBox4->Text(), Local("1.3", mark));

    // 7, 8: "Расчет"; g1 = 0.032 · 0.1 · 500 · 1.3 / 0.35 = 5.942…, g = 5.9 / 0.707 = 8.345…
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), Local("5.9", mark));
    fixture.Pass(500);
    QCOMPARE(form.Edit2->Text(), Local("8.3", mark));
    QVERIFY(!form.Timer1->Enabled());
    QVERIFY(!form.Timer2->Enabled());
}

void TestWindowFlow::angleChangeBeforeFirstCalculation() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    // A change that leaves no list position keeps CosAlpha and still recomputes g.
    emit form.ComboBox6->Change();
    QCOMPARE(calc::CosAlpha, 0.866);
    QVERIFY(form.Timer1->Enabled());
    fixture.Pass(500);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0.0"));
}

void TestWindowFlow::handTypedG1IsUsed() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    form.Edit1->clear();
    QTest::keyClicks(form.Edit1, "10");
    emit form.ComboBox6->Change();
    fixture.Pass(500);
    // 10 / 0.866 = 11.547…
    QCOMPARE(form.Edit2->Text(), QStringLiteral("11.5"));
}

void TestWindowFlow::loadFactorChangeWithoutPositionRewritesNothing() {
    test::WindowFixture fixture(',');
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    form.ComboBox4->SetText(QStringLiteral("1.15"));
    QSignalSpy fired(form.Timer2, &ui::TTimer::Timer);
    emit form.ComboBox4->Change();
    QVERIFY(form.Timer2->Enabled());
    fixture.Pass(500);
    QCOMPARE(fired.count(), 1);
    QVERIFY(!form.Timer2->Enabled());
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.15"));
}

QTEST_MAIN(TestWindowFlow)
#include "tst_window_flow.moc"
