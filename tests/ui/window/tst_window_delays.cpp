// The two half-second delays of the window (ui/window/Unit1.cpp's Timer1 and
// Timer2), on the test's clock (exact to the millisecond, whatever the
// machine's load): a burst of angle choices recomputes g once, "Расчет"
// during a running countdown does not restart it, and under a comma
// "Расчет" before the load-factor rewrite fails while the one after it
// succeeds. Steps with the arrow keys in an open list choose at once, and
// the delays follow each of them while the list stays open. Closing the
// window while both are armed stops them, and nothing fires afterwards.
// (Their interval is tst_window_layout's.)

#include "box_watch.h"
#include "window_driver.h"
#include "window_fixture.h"

#include "app/application_setup.h"
#include "calc/batten_weight.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TTimer.h"
#include "ui/window/Unit1.h"

#include <QAbstractItemView>
#include <QMessageBox>
#include <QtTest>

#include <cstdint>

using test::TypeOver;
using ui::TForm1;

class TestWindowDelays : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUpApplication(); }

    void threeAngleChoicesRecomputeOnce();
    void calculationDuringCountdownDoesNotRestartIt();
    void calculationBeforeRewriteFailsUnderComma();
    void angleStepsInOpenList_data();
    void angleStepsInOpenList();
    void loadFactorStepsInOpenList();
    void closingStopsDelays();
};

void TestWindowDelays::threeAngleChoicesRecomputeOnce() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    TypeOver(form.Edit1, QStringLiteral("10"));
    QSignalSpy shown(form.Edit2, &QLineEdit::textChanged);
    form.ComboBox6->setFocus(Qt::MouseFocusReason);

    // "30", no position -> "15", "20", "25" by the Down key, 150 ms apart.
    QTest::keyClick(form.ComboBox6, Qt::Key_Down);
    fixture.Pass(150);
    QTest::keyClick(form.ComboBox6, Qt::Key_Down);
    fixture.Pass(150);
    QTest::keyClick(form.ComboBox6, Qt::Key_Down);
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("25"));
    QCOMPARE(calc::CosAlpha, 0.906);

    // 500 ms after the first choice, not after the last; 10 / 0.906 = 11.037…
    fixture.Pass(199);
    QCOMPARE(shown.count(), 0);
    fixture.Pass(1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("11.0"));
    fixture.Pass(1000);
    QCOMPARE(shown.count(), 1);
}

void TestWindowDelays::calculationDuringCountdownDoesNotRestartIt() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    QSignalSpy shown(form.Edit2, &QLineEdit::textChanged);
    form.ComboBox6->setFocus(Qt::MouseFocusReason);

    QTest::keyClick(form.ComboBox6, Qt::Key_Down); // "15", cosine 0.966
    fixture.Pass(300);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("5.0"));

    // 500 ms after the angle change, 200 ms after the press.
    fixture.Pass(199);
    QCOMPARE(shown.count(), 0);
    fixture.Pass(1);
    QCOMPARE(shown.count(), 1);
    // From the new g1: 5.0 / 0.966 = 5.175…
    QCOMPARE(form.Edit2->Text(), QStringLiteral("5.2"));
    fixture.Pass(1000);
    QCOMPARE(shown.count(), 1);
}

void TestWindowDelays::calculationBeforeRewriteFailsUnderComma() {
    test::WindowFixture fixture(',');
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    QVERIFY(test::ChooseFromList(form.ComboBox4, QStringLiteral("1.3")));
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.3"));
    QVERIFY(form.Timer2->Enabled());

    QString text;
    test::ModalWatch watch(test::AnyOf(), [&](QWidget* box) {
        text = test::Look(box, form).text;
        box->close();
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(watch.Seen());
    QCOMPARE(text, QStringLiteral("'1.3' is not a valid floating point value."));
    QCOMPARE(form.Edit1->Text(), QStringLiteral("0"));
    QVERIFY(!form.Timer1->Enabled());

    QVERIFY(form.Timer2->Enabled());
    fixture.Pass(500);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1,3"));
    // 0.032 · 0.1 · 500 · 1.3 / 0.35 = 5.942…; 5.9 / 0.866 = 6.812…
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("5,9"));
    fixture.Pass(500);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("6,8"));
}

void TestWindowDelays::angleStepsInOpenList_data() {
    QTest::addColumn<char>("mark");
    QTest::addRow("point") << '.';
    QTest::addRow("comma") << ',';
}

void TestWindowDelays::angleStepsInOpenList() {
    QFETCH(char, mark);
    test::WindowFixture fixture(mark);
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    TypeOver(form.Edit1, QStringLiteral("10"));
    form.ComboBox6->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox6, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = form.ComboBox6->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->currentIndex().row(), 3); // "30"

    // 10 / 0.819 = 12.210…, then 10 / 0.766 = 13.054…
    const struct {
        const char* angle;
        int position;
        double cosine;
        const char* g;
    } steps[] = {{"35", 4, 0.819, "12.2"}, {"40", 5, 0.766, "13.1"}};
    for (const auto& step : steps) {
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(form.ComboBox6->Text(), QString::fromLatin1(step.angle));
        QCOMPARE(form.ComboBox6->ItemIndex(), step.position);
        QCOMPARE(calc::CosAlpha, step.cosine);
        QVERIFY(form.Timer1->Enabled());
        fixture.Pass(499);
        QVERIFY(form.Edit2->Text() != test::Local(step.g, mark));
        fixture.Pass(1);
        QCOMPARE(form.Edit2->Text(), test::Local(step.g, mark));
        QVERIFY(list->isVisible());
        QCOMPARE(list->currentIndex().row(), step.position);
    }

    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("40"));
    QCOMPARE(form.ComboBox6->ItemIndex(), 5);
    QCOMPARE(calc::CosAlpha, 0.766);
    QVERIFY(!form.Timer1->Enabled()); // closing chose nothing more
}

void TestWindowDelays::loadFactorStepsInOpenList() {
    test::WindowFixture fixture(',');
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    form.ComboBox4->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox4, Qt::Key_F4);
    QAbstractItemView* list = form.ComboBox4->view();
    QTRY_VERIFY(list->isVisible());

    // "1,1" is no entry: Down enters the list at its first entry, the stored
    // "1.1", rewritten 500 ms later while the list stays open; the next Down
    // goes on from there.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.1"));
    QCOMPARE(form.ComboBox4->ItemIndex(), 0);
    fixture.Pass(499);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.1"));
    fixture.Pass(1);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1,1"));
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.2"));
    QCOMPARE(form.ComboBox4->ItemIndex(), 1);
    fixture.Pass(499);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.2"));
    fixture.Pass(1);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1,2"));
    QVERIFY(list->isVisible());

    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1,2"));
    QCOMPARE(form.ComboBox4->ItemIndex(), 1);
    // 0.032 · 0.1 · 500 · 1.2 / 0.35 = 5.485…
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("5,5"));
}

void TestWindowDelays::closingStopsDelays() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    emit form.ComboBox4->Change();
    QVERIFY(form.Timer1->Enabled());
    QVERIFY(form.Timer2->Enabled());

    QVERIFY(form.close());
    QVERIFY(!form.Timer1->Enabled());
    QVERIFY(!form.Timer2->Enabled());
    const std::int64_t before = fixture.Clock().Firings();
    fixture.Pass(1000);
    QCOMPARE(fixture.Clock().Firings(), before);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0"));
}

QTEST_MAIN(TestWindowDelays)
#include "tst_window_delays.moc"
