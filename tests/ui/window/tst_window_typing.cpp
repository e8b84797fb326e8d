// Typing into the combo boxes of the window (ui/window/Unit1.cpp's handlers
// on ui/controls/TComboBox.cpp), with the whole text selected as
// a user leaves it after a choice: what completes, the list position the
// handlers then see, and what g, the load-factor rewrite and "Расчет" make of
// it. Also the two result boxes: g before the first "Расчет", and a text typed
// into Edit2, which nothing reads.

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

#include <QtTest>

using test::Local;
using test::TypeOver;
using ui::TForm1;

class TestWindowTyping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUpApplication(); }

    void angleFourThenTwo();
    void angleBackspaceKeepsCosine();
    void spacingOneThenFive();
    void loadFactorOneIsRewritten_data();
    void loadFactorOneIsRewritten();
    void loadFactorOneThenBackspace();
    void loadFactorTypedWithComma();
    void gBeforeFirstCalculation();
    void textTypedIntoEdit2IsNeverRead();
};

void TestWindowTyping::angleFourThenTwo() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    TypeOver(form.Edit1, QStringLiteral("10"));

    TypeOver(form.ComboBox6, QStringLiteral("4"));
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("40"));
    QCOMPARE(form.ComboBox6->lineEdit()->selectedText(), QStringLiteral("0"));
    QCOMPARE(form.ComboBox6->ItemIndex(), 5);
    QCOMPARE(calc::CosAlpha, 0.766);
    QVERIFY(form.Timer1->Enabled());
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0")); // not before the delay
    // 10 / 0.766 = 13.054…
    fixture.Pass(500);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("13.1"));

    // The completed "0" is still selected; g is cleared so that the next one shows.
    form.Edit2->SetText(QStringLiteral("0"));
    QTest::keyClick(form.ComboBox6, Qt::Key_2);
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("42"));
    QCOMPARE(form.ComboBox6->ItemIndex(), -1);
    QCOMPARE(calc::CosAlpha, 0.766);
    QVERIFY(form.Timer1->Enabled());
    // Again 10 / 0.766 (with 0.866 it would be 11.5).
    fixture.Pass(500);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("13.1"));
}

void TestWindowTyping::angleBackspaceKeepsCosine() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    QVERIFY(test::ChooseFromList(form.ComboBox6, QStringLiteral("45")));
    QCOMPARE(calc::CosAlpha, 0.707);
    fixture.Pass(500);
    QVERIFY(!form.Timer1->Enabled());
    TypeOver(form.Edit1, QStringLiteral("10"));

    form.ComboBox6->setFocus(Qt::MouseFocusReason);
    form.ComboBox6->lineEdit()->end(false);
    QSignalSpy changes(form.ComboBox6, &ui::TComboBox::Change);
    QTest::keyClick(form.ComboBox6, Qt::Key_Backspace);
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("4"));
    QCOMPARE(form.ComboBox6->ItemIndex(), -1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(calc::CosAlpha, 0.707);
    QVERIFY(form.Timer1->Enabled());
    // 10 / 0.707 = 14.144…
    fixture.Pass(500);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("14.1"));
}

void TestWindowTyping::spacingOneThenFive() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    TypeOver(form.ComboBox5, QStringLiteral("1"));
    QCOMPARE(form.ComboBox5->Text(), QStringLiteral("1000"));
    QCOMPARE(form.ComboBox5->ItemIndex(), 10);
    QTest::keyClick(form.ComboBox5, Qt::Key_5);
    QCOMPARE(form.ComboBox5->Text(), QStringLiteral("1500"));
    QCOMPARE(form.ComboBox5->lineEdit()->selectedText(), QStringLiteral("00"));
    QCOMPARE(form.ComboBox5->ItemIndex(), 15);
    // The spacing handles no change: nothing is armed.
    QVERIFY(!form.Timer1->Enabled());
    QVERIFY(!form.Timer2->Enabled());

    // 0.032 · 0.1 · 500 · 1.1 / 1.5 = 1.173…
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("1.2"));
}

void TestWindowTyping::loadFactorOneIsRewritten_data() {
    QTest::addColumn<char>("mark");
    QTest::addRow("point 1.1 stays") << '.';
    QTest::addRow("comma 1.1 becomes 1,1") << ',';
}

void TestWindowTyping::loadFactorOneIsRewritten() {
    QFETCH(char, mark);
    test::WindowFixture fixture(mark);
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    TypeOver(form.ComboBox4, QStringLiteral("1"));
    // The first entry that begins with "1" is "1.1", not the entry "1".
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.1"));
    QCOMPARE(form.ComboBox4->lineEdit()->selectedText(), QStringLiteral(".1"));
    QCOMPARE(form.ComboBox4->ItemIndex(), 0);
    QVERIFY(form.Timer2->Enabled());

    QSignalSpy fired(form.Timer2, &ui::TTimer::Timer);
    QSignalSpy changes(form.ComboBox4, &ui::TComboBox::Change);
    fixture.Pass(500);
    QCOMPARE(fired.count(), 1);
    QCOMPARE(form.ComboBox4->Text(), Local("1.1", mark));
    QVERIFY(!form.Timer2->Enabled());
    QCOMPARE(changes.count(), 0); // the rewrite is no user change
}

void TestWindowTyping::loadFactorOneThenBackspace() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    QSignalSpy fired(form.Timer2, &ui::TTimer::Timer);
    TypeOver(form.ComboBox4, QStringLiteral("1"));
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.1"));
    QTest::keyClick(form.ComboBox4, Qt::Key_Backspace);
    QCOMPARE(fired.count(), 0); // still within the half second
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1"));
    QCOMPARE(form.ComboBox4->ItemIndex(), -1);

    fixture.Pass(500);
    QCOMPARE(fired.count(), 1);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1"));
    // 0.032 · 0.1 · 500 · 1 / 0.35 = 4.571…
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("4.6"));
}

void TestWindowTyping::loadFactorTypedWithComma() {
    test::WindowFixture fixture(',');
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    QSignalSpy fired(form.Timer2, &ui::TTimer::Timer);
    TypeOver(form.ComboBox4, QStringLiteral("1,15"));
    QCOMPARE(fired.count(), 0);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1,15"));
    QCOMPARE(form.ComboBox4->ItemIndex(), -1);

    fixture.Pass(500);
    QCOMPARE(fired.count(), 1);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1,15"));
    // 0.032 · 0.1 · 500 · 1.15 / 0.35 = 5.257…
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("5,3"));
}

void TestWindowTyping::gBeforeFirstCalculation() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    form.ComboBox6->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox6, Qt::Key_Down);
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("15"));
    QCOMPARE(calc::CosAlpha, 0.966);
    // g from the "0" of Edit1.
    fixture.Pass(500);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0.0"));
    QCOMPARE(form.Edit1->Text(), QStringLiteral("0"));
}

void TestWindowTyping::textTypedIntoEdit2IsNeverRead() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    TypeOver(form.Edit2, QStringLiteral("abc"));
    // A box would mean that something read the text.
    test::ModalWatch noBox(test::AnyOf(), [](QWidget* box) { box->close(); });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("abc"));
    fixture.Pass(500);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("5.8"));
    QVERIFY(!noBox.Seen());
}

QTEST_MAIN(TestWindowTyping)
#include "tst_window_typing.moc"
