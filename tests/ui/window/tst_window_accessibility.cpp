// What an accessibility client (a screen reader) is told about the window
// (ui/window/Unit1.cpp) and its controls, through the interfaces of
// ui/controls/control_accessibles.cpp, combo_box_accessible.cpp and
// line_edit_accessible.cpp.
// Every entry and result box is labelled by the caption beside it: the
// "labelled by" relation points to that label, whose name is the caption.
// Each box is also named by its caption, a combo box too, whatever is typed
// into it, and a button by its caption; the window is named by its title. No
// caption gets a "&", so none shows a mnemonic.
//
// The text of a box's line is one attribute run from its start to its end,
// so that a reader speaking it run by run says it whole; the client's own
// edits of a line are edits by the user.

#include "window_driver.h"
#include "window_fixture.h"

#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TLabel.h"
#include "ui/window/Unit1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QtTest>

using test::Local;
using test::TypeOver;
using ui::TForm1;

namespace {

QAccessibleInterface* Face(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

struct Run {
    int start = 0;
    int end = 0;
    bool operator==(const Run&) const = default;
};

Run RunAt(QAccessibleTextInterface* text, int offset) {
    Run run;
    text->attributes(offset, &run.start, &run.end);
    return run;
}

// The text of the face, whole, and one run over it at each of its offsets.
void CompareReadWhole(QAccessibleInterface* face, const QString& shown) {
    QVERIFY(face);
    QAccessibleTextInterface* text = face->textInterface();
    QVERIFY(text);
    const int length = int(shown.size());
    QCOMPARE(text->characterCount(), length);
    QCOMPARE(text->text(0, length), shown);
    QCOMPARE(face->text(QAccessible::Value), shown);
    for (int offset = 0; offset <= length; ++offset) {
        const Run run = RunAt(text, offset);
        QCOMPARE(run.start, 0);
        QCOMPARE(run.end, length);
    }
}

} // namespace

class TestWindowAccessibility : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void windowNamedByTitle();
    void lineIsOneRun_data();
    void lineIsOneRun();
    void resultsReadWhole_data();
    void resultsReadWhole();
    void comboNamedByCaptionWhileTyped_data();
    void comboNamedByCaptionWhileTyped();
    void comboListAndLine();
    void editByClientIsUsersEdit_data();
    void editByClientIsUsersEdit();
    void characterBoxesOnScreen();
};

void TestWindowAccessibility::controls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("labelledBy"); // the caption; empty: no label
    const int combo = QAccessible::ComboBox;
    const int edit = QAccessible::EditableText;
    const int button = QAccessible::Button;
    QTest::newRow("ComboBox1 height")
        << "ComboBox1" << combo << "Высота, hб, мм" << "Высота, hб, мм";
    QTest::newRow("ComboBox2 width")
        << "ComboBox2" << combo << "Ширина, bб, мм" << "Ширина, bб, мм";
    QTest::newRow("ComboBox3 density")
        << "ComboBox3" << combo << "Плотность, p, кг/м3" << "Плотность, p, кг/м3";
    QTest::newRow("ComboBox4 load factor")
        << "ComboBox4" << combo << "Коэф по нагр, Yf" << "Коэф по нагр, Yf";
    QTest::newRow("ComboBox5 spacing")
        << "ComboBox5" << combo << "Шаг, Sб, мм" << "Шаг, Sб, мм";
    QTest::newRow("Edit1 g1")
        << "Edit1" << edit << "Вес обрешетки, g1, кг/м2" << "Вес обрешетки, g1, кг/м2";
    QTest::newRow("ComboBox6 roof angle")
        << "ComboBox6" << combo << "Угол кровли" << "Угол кровли";
    QTest::newRow("Edit2 g")
        << "Edit2" << edit << "Вес обрешетки в плане, g, кг/м2" << "Вес обрешетки в плане, g, кг/м2";
    QTest::newRow("Button1 Расчет") << "Button1" << button << "Расчет" << "";
    QTest::newRow("SpeedButton1 Velmor") << "SpeedButton1" << button << "Velmor" << "";
}

void TestWindowAccessibility::controls() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, labelledBy);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    auto* widget = form.findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* face = Face(widget);
    QVERIFY(face);
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), name);

    const auto labels = face->relations(QAccessible::Label);
    if (labelledBy.isEmpty()) {
        QVERIFY(labels.isEmpty());
        return;
    }
    QCOMPARE(labels.size(), 1);
    QAccessibleInterface* label = labels.first().first;
    QCOMPARE(int(label->role()), int(QAccessible::StaticText));
    QCOMPARE(label->text(QAccessible::Name), labelledBy);
    auto* labelWidget = qobject_cast<ui::TLabel*>(label->object());
    QVERIFY(labelWidget);
    QCOMPARE(labelWidget->text(), labelledBy);
}

void TestWindowAccessibility::windowNamedByTitle() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    QAccessibleInterface* face = Face(&form);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Вес обрешетки"));
    QCOMPARE(face->parent(), Face(qApp));
}

void TestWindowAccessibility::lineIsOneRun_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("'5,0' at 0") << "5,0" << 0 << 0 << 3;
    QTest::newRow("'5,0' at 1") << "5,0" << 1 << 0 << 3;
    QTest::newRow("'5,0' at 3, its end") << "5,0" << 3 << 0 << 3;
    QTest::newRow("'5,0' at -1, the end") << "5,0" << -1 << 0 << 3;
    QTest::newRow("'5,0' at -2, the caret") << "5,0" << -2 << 0 << 3;
    QTest::newRow("'5,0' at 4, past it") << "5,0" << 4 << -1 << -1;
    QTest::newRow("'5,0' at -3") << "5,0" << -3 << -1 << -1;
    QTest::newRow("'0' at 0") << "0" << 0 << 0 << 1;
    QTest::newRow("'' at 0") << "" << 0 << 0 << 0;
    QTest::newRow("'' at 1, past it") << "" << 1 << -1 << -1;
    QTest::newRow("'-5,8' at 2") << "-5,8" << 2 << 0 << 4;
    QTest::newRow("'1,1547344E8' at 10") << "1,1547344E8" << 10 << 0 << 11;
}

// In a result box and in a combo box's line alike.
void TestWindowAccessibility::lineIsOneRun() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, end);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    form.Edit1->SetText(text);
    form.ComboBox1->SetText(text);
    for (QObject* line : {static_cast<QObject*>(form.Edit1), static_cast<QObject*>(form.ComboBox1->lineEdit())}) {
        QAccessibleTextInterface* face = Face(line)->textInterface();
        QVERIFY(face);
        QCOMPARE(RunAt(face, offset), (Run{start, end}));
        QCOMPARE(face->text(0, face->characterCount()), text);
    }
}

void TestWindowAccessibility::resultsReadWhole_data() {
    QTest::addColumn<char>("mark");
    QTest::addColumn<QString>("height"); // typed into hб; empty: as the window opens
    QTest::addColumn<QString>("g1Typed"); // typed into Edit1, then the angle 30 chosen
    QTest::addColumn<bool>("calculate");  // "Расчет" pressed
    QTest::addColumn<QString>("g1");
    QTest::addColumn<QString>("g");
    // g1 = 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028…, g = 5.0 / 0.866 = 5.773…
    for (const char mark : {'.', ','}) {
        const char* tag = mark == '.' ? "point" : "comma";
        QTest::addRow("%s: as the window opens 0, 0", tag) << mark << "" << "" << false << "0" << "0";
        QTest::addRow("%s: Расчет 5.0, 5.8", tag)
            << mark << "" << "" << true << Local("5.0", mark) << Local("5.8", mark);
        QTest::addRow("%s: hб -32, Расчет -5.0, -5.8", tag)
            << mark << "-32" << "" << true << Local("-5.0", mark) << Local("-5.8", mark);
        // 100000000 / 0.866 = 115473441.1…
        QTest::addRow("%s: g1 100000000 typed, angle 30: 1.1547344E8", tag)
            << mark << "" << "100000000" << false << "100000000" << Local("1.1547344E8", mark);
    }
}

void TestWindowAccessibility::resultsReadWhole() {
    QFETCH(char, mark);
    QFETCH(QString, height);
    QFETCH(QString, g1Typed);
    QFETCH(bool, calculate);
    QFETCH(QString, g1);
    QFETCH(QString, g);
    test::WindowFixture fixture(mark);
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    if (!height.isEmpty())
        TypeOver(form.ComboBox1, height);
    if (calculate)
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    if (!g1Typed.isEmpty()) {
        TypeOver(form.Edit1, g1Typed);
        QVERIFY(test::ChooseFromList(form.ComboBox6, QStringLiteral("30")));
    }
    fixture.Pass(500);
    QCOMPARE(form.Edit2->Text(), g);
    QCOMPARE(form.Edit1->Text(), g1);
    CompareReadWhole(Face(form.Edit1), g1);
    if (QTest::currentTestFailed())
        return;
    CompareReadWhole(Face(form.Edit2), g);
}

void TestWindowAccessibility::comboNamedByCaptionWhileTyped_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");
    QTest::newRow("ComboBox1 '4' -> 4[0]") << "ComboBox1" << "4" << "40" << "Высота, hб, мм";
    QTest::newRow("ComboBox3 'abc'") << "ComboBox3" << "abc" << "abc" << "Плотность, p, кг/м3";
    QTest::newRow("ComboBox4 '' (Backspace)") << "ComboBox4" << "" << "" << "Коэф по нагр, Yf";
    QTest::newRow("ComboBox5 '12' -> 12[00]") << "ComboBox5" << "12" << "1200" << "Шаг, Sб, мм";
    QTest::newRow("ComboBox6 '45'") << "ComboBox6" << "45" << "45" << "Угол кровли";
}

void TestWindowAccessibility::comboNamedByCaptionWhileTyped() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    auto* box = form.findChild<ui::TComboBox*>(control);
    QVERIFY(box);
    QAccessibleInterface* face = Face(box);
    QCOMPARE(face->text(QAccessible::Name), caption);
    TypeOver(box, typed);
    QCOMPARE(box->Text(), shown);
    QCOMPARE(face->text(QAccessible::Name), caption);
    QCOMPARE(face->text(QAccessible::Value), shown);
    CompareReadWhole(Face(box->lineEdit()), shown);
}

// The list and the line under the box, the line its focus child; its
// actions open the list and close it again.
void TestWindowAccessibility::comboListAndLine() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    ui::TComboBox* box = form.ComboBox6;
    QAccessibleInterface* face = Face(box);
    QCOMPARE(face->childCount(), 2);
    QAccessibleInterface* list = face->child(0);
    QAccessibleInterface* line = face->child(1);
    QVERIFY(list && line);
    QCOMPARE(list->object(), box->view());
    QCOMPARE(int(list->role()), int(QAccessible::List));
    QCOMPARE(line->object(), box->lineEdit());
    QCOMPARE(int(line->role()), int(QAccessible::EditableText));
    QCOMPARE(list->parent(), face);
    QCOMPARE(line->parent(), face);
    QCOMPARE(face->indexOfChild(list), 0);
    QCOMPARE(face->indexOfChild(line), 1);
    QCOMPARE(face->focusChild(), line);
    const QPoint inLine = box->lineEdit()->mapToGlobal(box->lineEdit()->rect().center());
    QCOMPARE(face->childAt(inLine.x(), inLine.y()), line);
    QVERIFY(face->state().expandable);
    QVERIFY(!face->state().expanded);

    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
    QVERIFY(face->state().expanded);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!box->view()->isVisible());
    QVERIFY(!face->state().expanded);
    QCOMPARE(box->ItemIndex(), -1); // opening and closing chose nothing
}

void TestWindowAccessibility::editByClientIsUsersEdit_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text"); // replaces start .. end; empty: deleted
    QTest::addColumn<QString>("shown");
    // ComboBox1 shows "40", chosen from its list; Edit1 shows "0".
    QTest::newRow("ComboBox1 40 -> 4|0 + 5 -> 450") << "ComboBox1" << 1 << 1 << "5" << "450";
    QTest::newRow("ComboBox1 [4]0 deleted -> 0") << "ComboBox1" << 0 << 1 << "" << "0";
    QTest::newRow("ComboBox1 [40] -> 32") << "ComboBox1" << 0 << 2 << "32" << "32";
    QTest::newRow("ComboBox1 0 .. 9 clamped, [40] -> 1") << "ComboBox1" << 0 << 9 << "1" << "1";
    QTest::newRow("Edit1 |0 + 1 -> 10") << "Edit1" << 0 << 0 << "1" << "10";
}

// Through the line's own editing: the combo box takes it as the user's edit
// (no entry chosen any more, Change raised), and undo takes it back.
void TestWindowAccessibility::editByClientIsUsersEdit() {
    QFETCH(QString, control);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    QVERIFY(test::ChooseFromList(form.ComboBox1, QStringLiteral("40")));
    QTRY_COMPARE(form.ComboBox1->ItemIndex(), 1);
    auto* box = form.findChild<ui::TComboBox*>(control);
    QLineEdit* line = box ? box->lineEdit() : form.findChild<QLineEdit*>(control);
    QVERIFY(line);
    const QString before = line->text();
    QSignalSpy changes(form.ComboBox1, &ui::TComboBox::Change);
    QAccessibleEditableTextInterface* edit = Face(line)->editableTextInterface();
    QVERIFY(edit);
    if (text.isEmpty())
        edit->deleteText(start, end);
    else
        edit->replaceText(start, end, text);
    QCOMPARE(line->text(), shown);
    if (box) {
        QCOMPARE(box->ItemIndex(), -1);
        QCOMPARE(changes.count(), 1);
    }
    line->undo();
    QCOMPARE(line->text(), before);
}

// Each character of a result where it is drawn, one after the other inside
// the box, and the point at a character's left edge is the caret position
// before it; a scrolled text where it is scrolled to.
void TestWindowAccessibility::characterBoxesOnScreen() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("5.0"));
    QAccessibleTextInterface* text = Face(form.Edit1)->textInterface();
    const QRect box(form.Edit1->mapToGlobal(QPoint(0, 0)), form.Edit1->size());
    int left = box.left();
    for (int offset = 0; offset < 3; ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY2(box.contains(character), qPrintable(QStringLiteral("character %1").arg(offset)));
        QVERIFY(character.width() > 1);
        QVERIFY(character.left() > left);
        left = character.left();
        QCOMPARE(text->offsetAtPoint(character.topLeft() + QPoint(0, character.height() / 2)), offset);
    }
    QVERIFY(text->characterRect(3).isEmpty());

    // A text longer than the box, scrolled to its end where the caret is (the
    // line scrolls as it paints): the last character inside the box, the
    // first scrolled off to the left.
    form.Edit1->SetText(QString(40, QLatin1Char('8')));
    form.Edit1->repaint();
    QVERIFY(box.contains(text->characterRect(39)));
    QVERIFY(text->characterRect(0).right() < box.left());
}

QTEST_MAIN(TestWindowAccessibility)
#include "tst_window_accessibility.moc"
