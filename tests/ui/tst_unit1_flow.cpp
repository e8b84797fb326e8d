// The event flow of the window driven as a user drives it: the typical run
// from start, with choices made in the open lists, under both decimal marks.
// The delays run on the test's clock: each one's work comes exactly 500 ms on.

#include "unit1_driver.h"
#include "virtual_clock.h"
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

class TestUnit1Flow : public QObject {
    Q_OBJECT

private slots:
    void typicalRun_data();
    void typicalRun();
};

void TestUnit1Flow::typicalRun_data() {
    QTest::addColumn<char>("mark");
    QTest::addRow("point") << '.';
    QTest::addRow("comma") << ',';
}

void TestUnit1Flow::typicalRun() {
    QFETCH(char, mark);
    test::VirtualClock clock;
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
    clock.Pass(499);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0"));
    clock.Pass(1);
    QCOMPARE(form.Edit2->Text(), Local("5.8", mark));
    QVERIFY(!form.Timer1->Enabled());

    // 3, 4: "45" chosen; 5.0 / 0.707 = 7.072…
    QVERIFY(ChooseFromList(form.ComboBox6, QStringLiteral("45")));
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("45"));
    QCOMPARE(form.ComboBox6->ItemIndex(), 6);
    QCOMPARE(calc::CosAlpha, 0.707);
    QVERIFY(form.Timer1->Enabled());
    clock.Pass(499);
    QCOMPARE(form.Edit2->Text(), Local("5.8", mark));
    clock.Pass(1);
    QCOMPARE(form.Edit2->Text(), Local("7.1", mark));

    // 5, 6: "1.3" chosen: the stored text first, the locale's form 500 ms later.
    QVERIFY(ChooseFromList(form.ComboBox4, QStringLiteral("1.3")));
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.3"));
    QCOMPARE(form.ComboBox4->ItemIndex(), 2);
    QVERIFY(form.Timer2->Enabled());
    clock.Pass(499);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.3"));
    clock.Pass(1);
    QVERIFY(!form.Timer2->Enabled());
    QCOMPARE(form.ComboBox4->Text(), Local("1.3", mark));

    // 7, 8: "Расчет"; g1 = 0.032 · 0.1 · 500 · 1.3 / 0.35 = 5.942…, g = 5.9 / 0.707 = 8.345…
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), Local("5.9", mark));
    clock.Pass(500);
    QCOMPARE(form.Edit2->Text(), Local("8.3", mark));
    QVERIFY(!form.Timer1->Enabled());
    QVERIFY(!form.Timer2->Enabled());
}

QTEST_MAIN(TestUnit1Flow)
#include "tst_unit1_flow.moc"
