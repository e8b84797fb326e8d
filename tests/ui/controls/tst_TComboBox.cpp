// The combo box (ui/controls/TComboBox.cpp): its text, its list position and
// its Change event, driven as a user would with keys, the open list and the
// mouse (the rules themselves, completion and arrow steps, are tests/rules').
//
// Texts with marks are in the caret notation (caret_notation.h): [..] is the
// selected part with the caret at its end, | the caret; a text without marks
// has the caret at its end and nothing selected.

#include "box_watch.h"

#include "line_marks.h"
#include "ui/controls/TComboBox.h"
#include "ui/window/failure_boundary.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace {

const QStringList kLoadFactors{"1.1", "1.2", "1.3", "1"};
const QStringList kAngles{"15", "20", "25", "30", "35", "40", "45", "50", "55"};
const QStringList kSpacings{"250",  "300",  "310",  "350",  "400",  "500",
                            "600",  "700",  "800",  "900",  "1000", "1100",
                            "1200", "1300", "1400", "1500", "2000"};
const QStringList kLetters{"Abc", "abd"};

QStringList List(const QString& name) {
    if (name == "load")
        return kLoadFactors;
    if (name == "angle")
        return kAngles;
    if (name == "spacing")
        return kSpacings;
    if (name == "letters")
        return kLetters;
    return {};
}

QString Seen(const QString& text, int itemIndex) {
    return text + '@' + QString::number(itemIndex);
}

// A window with the box between two other focusable controls (so that the
// focus moving back and moving forward end apart), shown and active,
// recording the box's text and position each time Change runs.
class Fixture {
public:
    Fixture(const QString& list, const QString& text) {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        box = new ui::TComboBox(&window);
        other = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(other);
        layout->addStretch();
        window.resize(200, 500);
        box->SetItems(List(list));
        box->SetText(text);
        QObject::connect(box, &ui::TComboBox::Change, box,
                         [this] {
                             seen += (seen.isEmpty() ? "" : " ") + Seen(box->Text(), box->ItemIndex());
                         });
        window.show();
        window.activateWindow();
        box->setFocus();
    }

    bool Ready() { return QTest::qWaitForWindowActive(&window) && box->hasFocus(); }
    QLineEdit& Line() { return *box->lineEdit(); }
    QAbstractItemView& Popup() { return *box->view(); }
    bool ListOpen() { return box->view()->isVisible(); }

    void OpenListWithMouse() {
        const QPoint arrow(box->width() - 6, box->height() / 2);
        QTest::mouseMove(box, arrow);
        QTest::mouseClick(box, Qt::LeftButton, {}, arrow);
    }
    void ClickEntry(int row) {
        // The pointer travels from the box to the entry, then clicks. The
        // move is also sent at once, as a window system may report the
        // moved pointer only later.
        QWidget* viewport = Popup().viewport();
        const QPoint at = Popup().visualRect(box->model()->index(row, 0)).center();
        QTest::mouseMove(viewport, at);
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    }

    // Keys as a user types them: plain characters, and <name> for the others.
    // Sent to the box, or to `to` (the open list, which has the keyboard).
    void Press(const QString& keys, QWidget* to = nullptr) {
        QWidget* target = to ? to : box;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (keys[i] != '<') {
                QTest::keyClick(target, keys[i].toLatin1());
                continue;
            }
            const qsizetype end = keys.indexOf('>', i);
            PressNamed(keys.mid(i + 1, end - i - 1), target);
            i = end;
        }
    }

    // "text@position" each time Change ran, space-separated.
    QString seen; // outlives the window, whose closing must add nothing
    QWidget window;
    QLineEdit* before = nullptr; // before the box in the tab order
    ui::TComboBox* box = nullptr;
    QLineEdit* other = nullptr; // after it

private:
    void PressNamed(const QString& name, QWidget* target) {
        struct Named {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Named named[] = {
            {"all", Qt::Key_A, Qt::ControlModifier},
            {"bs", Qt::Key_Backspace, {}},
            {"del", Qt::Key_Delete, {}},
            {"home", Qt::Key_Home, {}},
            {"end", Qt::Key_End, {}},
            {"left", Qt::Key_Left, {}},
            {"right", Qt::Key_Right, {}},
            {"shift-right", Qt::Key_Right, Qt::ShiftModifier},
            {"up", Qt::Key_Up, {}},
            {"down", Qt::Key_Down, {}},
            {"pgup", Qt::Key_PageUp, {}},
            {"pgdn", Qt::Key_PageDown, {}},
            {"enter", Qt::Key_Return, {}},
            {"space", Qt::Key_Space, {}},
            {"ctrl-x", Qt::Key_X, Qt::ControlModifier},
            {"ctrl-v", Qt::Key_V, Qt::ControlModifier},
            {"ctrl-z", Qt::Key_Z, Qt::ControlModifier},
            {"ctrl-c", Qt::Key_C, Qt::ControlModifier},
            {"ctrl-ins", Qt::Key_Insert, Qt::ControlModifier},
            {"shift-del", Qt::Key_Delete, Qt::ShiftModifier},
            {"shift-ins", Qt::Key_Insert, Qt::ShiftModifier},
            {"ctrl-bs", Qt::Key_Backspace, Qt::ControlModifier},
        };
        for (const Named& n : named) {
            if (name == QLatin1String(n.name)) {
                QTest::keyClick(target, n.key, n.modifiers);
                return;
            }
        }
        QFAIL(qPrintable("unknown key <" + name + ">"));
    }
};

QMenu* OpenContextMenu(QLineEdit& line) {
    const QPoint at = line.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, line.mapToGlobal(at));
    QApplication::sendEvent(&line, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* MenuAction(QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions()) {
        if (action->text().remove('&').section('\t', 0, 0) == caption)
            return action;
    }
    return nullptr;
}

using test::BoxCloser;
using test::Marked;

} // namespace

class TestTComboBox : public QObject {
    Q_OBJECT

private slots:
    // The pure rules.

    // The box driven by keys.
    void keys_data();
    void keys();
    void pasteClearsThePosition_data();
    void pasteClearsThePosition();
    void enterSelectsAndAddsNothing_data();
    void enterSelectsAndAddsNothing();
    void leavingTheBoxOrClosingSelectsNothing();
    void wheelStepsOnlyWhileFocused();

    // The open list.
    void clickOnEntryOfOpenList_data();
    void clickOnEntryOfOpenList();
    void stepsInOpenList_data();
    void stepsInOpenList();
    void textKeysInOpenList_data();
    void textKeysInOpenList();
    void tabLeavesOpenList_data();
    void tabLeavesOpenList();
    void enterClosesOpenList_data();
    void enterClosesOpenList();
    void openListHighlightsThePosition_data();
    void openListHighlightsThePosition();
    void openListShowsEveryEntry();
    void programTextAfterAChoiceStaysShown_data();
    void programTextAfterAChoiceStaysShown();

    // The context menu.
    void contextMenuEditsClearThePosition_data();
    void contextMenuEditsClearThePosition();

    // Texts and lists set by the program.
    void anyLength_data();
    void anyLength();
    void startsWithNoPositionAlthoughTheTextIsAnEntry();
    void programTextRaisesNoChange();
    void programTextEqualToTheShownOneDoesNothing();
    void newListClearsThePosition();

    // Failures of the Change handler.
    void failingHandlerIsShownAndTheBoxGoesOn();
};

void TestTComboBox::keys_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<QString>("seen");

    struct Row {
        const char* list;
        const char* start;
        const char* keys;
        const char* after;
        int itemIndex;
        const char* seen;
    };
    const Row rows[] = {
        // Completion (the examples, each typed over the whole text).
        {"angle", "30", "<all>4", "4[0]", 5, "40@5"},
        {"angle", "30", "<all>45", "45|", 6, "40@5 45@6"},
        {"angle", "30", "<all>42", "42|", -1, "40@5 42@-1"},
        {"angle", "30", "<all>4<all>4", "4[0]", 5, "40@5"},
        {"spacing", "350", "<all>1", "1[000]", 10, "1000@10"},
        {"spacing", "350", "<all>15", "15[00]", 15, "1000@10 1500@15"},
        {"load", "1.1", "<all>1", "1[.1]", 0, "1.1@0"},
        {"load", "1,1", "<all>1,15", "1,15|", -1, "1.1@0 1,@-1 1,1@-1 1,15@-1"},
        {"load", "1.1", "<all>11", "11|", -1, "1.1@0 11@-1"},
        // Where the caret stands when nothing is selected.
        {"spacing", "1", "<home>3", "13[00]", 13, "1300@13"},
        {"angle", "45", "<home>9", "9|45", -1, "945@-1"},
        {"angle", "30", "5", "305|", -1, "305@-1"},
        {"angle", "30", "<end><space>", "30 |", -1, "30 @-1"},
        {"spacing", "1234", "<home><right><shift-right><shift-right>5", "15[00]", 15, "1500@15"},
        {"angle", "", "4", "4[0]", 5, "40@5"},
        // Backspace.
        {"load", "1.1", "<all>1<bs>", "1|", -1, "1.1@0 1@-1"},
        {"angle", "", "<bs>", "|", -1, "@-1"},
        {"angle", "30", "<down><end><bs>", "1|", -1, "15@0 1@-1"},
        {"angle", "30", "<down><home><bs>", "|15", -1, "15@0 15@-1"},
        {"angle", "30", "<bs><bs><bs>", "|", -1, "3@-1 @-1 @-1"},
        // Delete, cut, undo: any other edit clears the position.
        {"angle", "30", "<all>4<del>", "4|", -1, "40@5 4@-1"},
        {"angle", "30", "<down><end><del>", "15|", 0, "15@0"},
        {"angle", "30", "<down><ctrl-x>", "|", -1, "15@0 @-1"},
        {"angle", "30", "<down><shift-del>", "|", -1, "15@0 @-1"},
        {"angle", "30", "<down><end><ctrl-bs>", "|", -1, "15@0 @-1"},
        {"angle", "30", "<down><end><bs><ctrl-z>", "15|", -1, "15@0 1@-1 15@-1"},
        // Choices with the arrow keys: the entry shown whole and selected.
        // With no position the first key chooses the row the list stands
        // on: the first while the text is the program's.
        {"angle", "30", "<down>", "[15]", 0, "15@0"},
        {"angle", "30", "<up>", "[15]", 0, "15@0"},
        {"angle", "30", "<down><down>", "[20]", 1, "15@0 20@1"},
        {"angle", "30", "<all>3<down>", "[35]", 4, "30@3 35@4"},
        {"angle", "30", "<all>3<up>", "[25]", 2, "30@3 25@2"},
        // A page is the whole list: PageDown the last entry, PageUp the first.
        {"angle", "30", "<pgdn>", "[15]", 0, "15@0"},
        {"angle", "30", "<pgup>", "[15]", 0, "15@0"},
        {"angle", "30", "<pgdn><pgdn>", "[55]", 8, "15@0 55@8"},
        {"angle", "30", "<pgdn><pgup>", "[15]", 0, "15@0"},
        {"angle", "30", "<pgdn><pgdn><pgup>", "[15]", 0, "15@0 55@8 15@0"},
        {"load", "1,1", "<pgdn>", "[1.1]", 0, "1.1@0"},
        {"angle", "42", "<down>", "[15]", 0, "15@0"},
        {"angle", "42", "<up>", "[15]", 0, "15@0"},
        {"angle", "55", "<down><down>", "[20]", 1, "15@0 20@1"},
        {"angle", "55", "<pgdn><pgdn><down>", "[55]", 8, "15@0 55@8"},
        {"angle", "20", "<up><up>", "[15]", 0, "15@0"},
        {"angle", "30", "<all>4<down>", "[45]", 6, "40@5 45@6"},
        {"angle", "30", "<all>42<down>", "[15]", 0, "40@5 42@-1 15@0"},
        {"angle", "30", "<all>42<up><up>", "[15]", 0, "40@5 42@-1 15@0"},
        {"load", "1,1", "<down>", "[1.1]", 0, "1.1@0"},
        {"load", "1.1", "<down>", "[1.1]", 0, "1.1@0"},
        // After the user's edit, the first entry the text begins.
        {"angle", "30", "<all>4<bs><down>", "[40]", 5, "40@5 4@-1 40@5"},
        {"angle", "30", "<all>4<bs><pgup>", "[40]", 5, "40@5 4@-1 40@5"},
        {"angle", "30", "<end><bs><up>", "[30]", 3, "3@-1 30@3"},
        {"angle", "30", "<home><del><down>", "[15]", 0, "0@-1 15@0"},
        {"angle", "30", "<all><bs><down>", "[15]", 0, "@-1 15@0"},
        {"angle", "30", "<all>45<home><del><down>", "[50]", 7, "40@5 45@6 5@-1 50@7"},
        // Keys that change nothing raise nothing.
        {"angle", "30", "<home><left><end><right>", "30|", -1, ""},
        {"angle", "30", "<all>", "[30]", -1, ""},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s \"%s\": %s", row.list, row.start, row.keys)
            << row.list << row.start << row.keys << row.after << row.itemIndex << row.seen;
    }
}

void TestTComboBox::keys() {
    QFETCH(QString, list);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(int, itemIndex);
    QFETCH(QString, seen);

    Fixture f(list, start);
    QVERIFY(f.Ready());
    f.Press(keys);
    QCOMPARE(f.seen, seen);
    QCOMPARE(Marked(f.Line()), after);
    QCOMPARE(f.box->ItemIndex(), itemIndex);
    QCOMPARE(f.box->count(), List(list).size());
}

void TestTComboBox::pasteClearsThePosition_data() {
    QTest::addColumn<QString>("keys");
    QTest::newRow("Ctrl+V") << "<ctrl-v>";
    QTest::newRow("Shift+Insert") << "<shift-ins>";
}

void TestTComboBox::pasteClearsThePosition() {
    QFETCH(QString, keys);
    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    QApplication::clipboard()->setText("45");
    // An entry's text, pasted over a chosen entry: no position all the same.
    f.Press("<down>" + keys);
    QCOMPARE(f.seen, "15@0 45@-1");
    QCOMPARE(Marked(f.Line()), "45|");
}

void TestTComboBox::enterSelectsAndAddsNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("an entry's text 45") << "45";
    QTest::newRow("no entry's text 42") << "42";
}

void TestTComboBox::enterSelectsAndAddsNothing() {
    QFETCH(QString, text);
    Fixture f("angle", text);
    QVERIFY(f.Ready());
    f.Press("<enter>");
    QVERIFY(f.seen.isEmpty());
    QCOMPARE(f.box->ItemIndex(), -1);
    QCOMPARE(f.box->Text(), text);
    QCOMPARE(f.box->count(), kAngles.size());
}

void TestTComboBox::leavingTheBoxOrClosingSelectsNothing() {
    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    f.Press("<end>5<bs>"); // back to "30" by a Backspace: no position
    QCOMPARE(f.seen, "305@-1 30@-1");
    f.seen.clear();

    QTest::keyClick(f.box, Qt::Key_Tab);
    QTRY_VERIFY(f.other->hasFocus());
    QTest::keyClick(f.other, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(f.box->hasFocus());
    QVERIFY(f.seen.isEmpty());
    QCOMPARE(f.box->ItemIndex(), -1);
    QCOMPARE(f.box->Text(), "30");

    f.window.close();
    QVERIFY(f.seen.isEmpty());
    QCOMPARE(f.box->ItemIndex(), -1);
}

void TestTComboBox::wheelStepsOnlyWhileFocused() {
    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    const auto turn = [&](int delta) {
        const QPointF at(f.box->width() / 2.0, f.box->height() / 2.0);
        QWheelEvent wheel(at, f.box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.box, &wheel);
    };
    // Toward the user is Down: with no position, the first row.
    turn(-120);
    QCOMPARE(f.seen, "15@0");
    turn(-120);
    QCOMPARE(f.seen, "15@0 20@1");
    turn(120);
    QCOMPARE(f.seen, "15@0 20@1 15@0");

    f.other->setFocus();
    QTRY_VERIFY(!f.box->hasFocus());
    turn(-120);
    QCOMPARE(f.seen, "15@0 20@1 15@0");
    QCOMPARE(f.box->ItemIndex(), 0);
}

void TestTComboBox::clickOnEntryOfOpenList_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("seen");

    QTest::newRow("angle 30, click 45") << "angle" << "30" << "" << 6 << "45@6";
    QTest::newRow("load 1,1, click 1.3") << "load" << "1,1" << "" << 2 << "1.3@2";
    QTest::newRow("angle 30, Down, click 15 again")
        << "angle" << "30" << "<down>" << 0 << "15@0 15@0";
    QTest::newRow("angle 30, Down, Backspace, click 35")
        << "angle" << "30" << "<down><end><bs>" << 4 << "15@0 1@-1 35@4";
    QTest::newRow("angle 30, typed 42, click 15")
        << "angle" << "30" << "<all>42" << 0 << "40@5 42@-1 15@0";
}

void TestTComboBox::clickOnEntryOfOpenList() {
    QFETCH(QString, list);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(int, row);
    QFETCH(QString, seen);

    Fixture f(list, start);
    QVERIFY(f.Ready());
    f.Press(keys);
    f.OpenListWithMouse();
    QTRY_VERIFY(f.ListOpen());
    f.ClickEntry(row);
    QTRY_VERIFY(!f.ListOpen());
    QCOMPARE(f.seen, seen);
    QCOMPARE(f.box->Text(), List(list).at(row));
    QCOMPARE(f.box->ItemIndex(), row);
}

void TestTComboBox::stepsInOpenList_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("opening");  // alt-down, f4 or mouse
    QTest::addColumn<int>("hovered");      // the entry the pointer rests on, -1 none
    QTest::addColumn<QString>("steps");    // keys in the open list
    QTest::addColumn<QString>("seenOpen"); // Change so far, the list still open
    QTest::addColumn<QString>("marked");   // the box's line, the list still open
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<QString>("closing"); // esc, enter, alt-down, alt-up or f4
    QTest::addColumn<QString>("seen");
    QTest::addColumn<int>("itemIndex");

    struct Row {
        const char* list;
        const char* start;
        const char* opening;
        int hovered;
        const char* steps;
        const char* seenOpen;
        const char* marked;
        int highlighted;
        const char* closing;
        const char* seen;
        int itemIndex;
    };
    const Row rows[] = {
        // Each step chooses at once; Escape keeps the last one.
        {"angle", "30", "alt-down", -1, "<down>", "35@4", "[35]", 4, "esc", "35@4", 4},
        {"angle", "30", "alt-down", -1, "<down><down>", "35@4 40@5", "[40]", 5, "esc", "35@4 40@5", 5},
        {"angle", "30", "f4", -1, "<up>", "25@2", "[25]", 2, "esc", "25@2", 2},
        // A page is the whole list.
        {"angle", "30", "mouse", -1, "<pgdn><pgdn><pgup>", "55@8 15@0", "[15]", 0, "esc",
         "55@8 15@0", 0},
        {"load", "1,1", "alt-down", -1, "<pgdn>", "1.1@0", "[1.1]", 0, "enter", "1.1@0", 0},
        {"angle", "45", "f4", -1, "<down>", "50@7", "[50]", 7, "esc", "50@7", 7},
        {"load", "1,1", "alt-down", -1, "<down><down>", "1.1@0 1.2@1", "[1.2]", 1, "esc",
         "1.1@0 1.2@1", 1},
        // Nothing highlighted: the first key chooses the row the list stands
        // on, the first while the text is the program's.
        {"angle", "42", "mouse", -1, "<down>", "15@0", "[15]", 0, "esc", "15@0", 0},
        {"angle", "42", "mouse", -1, "<up>", "15@0", "[15]", 0, "esc", "15@0", 0},
        // At either end a step chooses nothing.
        {"angle", "55", "alt-down", -1, "<down>", "", "[55]", 8, "esc", "", -1},
        {"angle", "30", "alt-down", -1, "<down><up><up><up><up><up>",
         "35@4 30@3 25@2 20@1 15@0", "[15]", 0, "esc", "35@4 30@3 25@2 20@1 15@0", 0},
        // The step starts from the entry the pointer has highlighted.
        {"angle", "30", "mouse", 6, "<down>", "50@7", "[50]", 7, "esc", "50@7", 7},
        // Enter closes the list: the steps have chosen, nothing is chosen again.
        {"angle", "30", "alt-down", -1, "<down><down>", "35@4 40@5", "[40]", 5, "enter",
         "35@4 40@5", 5},
        {"load", "1,1", "alt-down", -1, "<down><down>", "1.1@0 1.2@1", "[1.2]", 1, "enter",
         "1.1@0 1.2@1", 1},
        // Nothing highlighted: Enter closes all the same.
        {"angle", "42", "alt-down", -1, "", "", "[42]", -1, "enter", "", -1},
        {"angle", "45", "f4", -1, "", "", "[45]", 6, "enter", "", -1},
        // The pointer's highlight alone is no choice for Enter either.
        {"angle", "30", "mouse", 6, "", "", "[30]", 6, "enter", "", -1},
        // The other closing keys close as Escape does.
        {"angle", "30", "alt-down", -1, "<down>", "35@4", "[35]", 4, "alt-down", "35@4", 4},
        {"angle", "30", "alt-down", -1, "<down>", "35@4", "[35]", 4, "alt-up", "35@4", 4},
        {"angle", "30", "f4", -1, "<up>", "25@2", "[25]", 2, "f4", "25@2", 2},
        {"angle", "45", "alt-down", -1, "", "", "[45]", 6, "alt-up", "", -1},
        // Escape with no step chooses nothing.
        {"angle", "45", "f4", -1, "", "", "[45]", 6, "esc", "", -1},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s \"%s\" %s%s: %s then %s", row.list, row.start, row.opening,
                      row.hovered >= 0 ? ", pointer on an entry" : "", row.steps, row.closing)
            << row.list << row.start << row.opening << row.hovered << row.steps << row.seenOpen
            << row.marked << row.highlighted << row.closing << row.seen << row.itemIndex;
    }
}

void TestTComboBox::stepsInOpenList() {
    QFETCH(QString, list);
    QFETCH(QString, start);
    QFETCH(QString, opening);
    QFETCH(int, hovered);
    QFETCH(QString, steps);
    QFETCH(QString, seenOpen);
    QFETCH(QString, marked);
    QFETCH(int, highlighted);
    QFETCH(QString, closing);
    QFETCH(QString, seen);
    QFETCH(int, itemIndex);

    const auto key = [](const QString& name) -> QKeyCombination {
        if (name == "down") return Qt::Key_Down;
        if (name == "up") return Qt::Key_Up;
        if (name == "pgdn") return Qt::Key_PageDown;
        if (name == "pgup") return Qt::Key_PageUp;
        if (name == "esc") return Qt::Key_Escape;
        if (name == "enter") return Qt::Key_Return;
        if (name == "f4") return Qt::Key_F4;
        if (name == "alt-down") return Qt::AltModifier | Qt::Key_Down;
        if (name == "alt-up") return Qt::AltModifier | Qt::Key_Up;
        return Qt::Key_unknown;
    };
    const auto press = [](QWidget* widget, QKeyCombination combination) {
        QVERIFY(combination.key() != Qt::Key_unknown);
        QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
    };

    Fixture f(list, start);
    QVERIFY(f.Ready());
    if (opening == "mouse")
        f.OpenListWithMouse();
    else
        press(f.box, key(opening));
    QTRY_VERIFY(f.ListOpen());
    QVERIFY(f.seen.isEmpty());
    if (hovered >= 0) {
        QWidget* viewport = f.Popup().viewport();
        const QPoint at = f.Popup().visualRect(f.box->model()->index(hovered, 0)).center();
        QTest::mouseMove(viewport, at);
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QCOMPARE(f.Popup().currentIndex().row(), hovered);
        QVERIFY(f.seen.isEmpty()); // the pointer alone chooses nothing
    }
    for (const QString& step : steps.split(QLatin1Char('<'), Qt::SkipEmptyParts))
        press(&f.Popup(), key(step.chopped(1)));

    QCOMPARE(f.seen, seenOpen);
    QVERIFY(f.ListOpen());
    QCOMPARE(Marked(f.Line()), marked);
    QCOMPARE(f.Popup().currentIndex().row(), highlighted);

    press(&f.Popup(), key(closing));
    QTRY_VERIFY(!f.ListOpen());
    QCOMPARE(f.seen, seen);
    QCOMPARE(f.box->Text(), itemIndex >= 0 ? List(list).at(itemIndex) : start);
    QCOMPARE(f.box->ItemIndex(), itemIndex);
    QTRY_VERIFY(f.box->hasFocus());

    // The box goes on from the choice: Down steps on from it.
    if (itemIndex >= 0 && itemIndex + 1 < List(list).size()) {
        f.seen.clear();
        f.Press("<down>");
        QCOMPARE(f.seen, Seen(List(list).at(itemIndex + 1), itemIndex + 1));
    }
}

void TestTComboBox::textKeysInOpenList_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");    // in the open list, the clipboard holding "45"
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("marked");  // the list still open
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<QString>("clipboard");

    struct Row {
        const char* list;
        const char* start;
        const char* keys;
        const char* seen;
        const char* marked;
        int highlighted;
        const char* clipboard;
    };
    const Row rows[] = {
        // Opening selected the whole text: a character replaces it, and completes.
        {"angle", "30", "4", "40@5", "4[0]", 5, "45"},
        {"angle", "30", "45", "40@5 45@6", "45|", 6, "45"},
        {"angle", "30", "42", "40@5 42@-1", "42|", -1, "45"},
        {"angle", "30", "9", "9@-1", "9|", -1, "45"},
        {"spacing", "350", "15", "1000@10 1500@15", "15[00]", 15, "45"},
        // Both decimal marks in the load-factor box.
        {"load", "1.1", "1", "1.1@0", "1[.1]", 0, "45"},
        {"load", "1,1", "1", "1.1@0", "1[.1]", 0, "45"},
        {"load", "1,1", "1,15", "1.1@0 1,@-1 1,1@-1 1,15@-1", "1,15|", -1, "45"},
        {"load", "1.1", "1.3", "1.1@0 1.3@2", "1.3|", 2, "45"},
        // Editing keys act on the text as in the closed box.
        {"angle", "30", "<bs>", "@-1", "|", -1, "45"},
        {"angle", "30", "<del>", "@-1", "|", -1, "45"},
        {"angle", "30", "<end><bs>", "3@-1", "3|", 3, "45"},
        {"angle", "30", "4<bs>", "40@5 4@-1", "4|", 5, "45"},
        {"angle", "30", "<end><bs><ctrl-z>", "3@-1 30@-1", "30|", 3, "45"},
        {"angle", "30", "<home>", "", "|30", 3, "45"},
        {"angle", "30", "<end>", "", "30|", 3, "45"},
        {"angle", "30", "<end><left>", "", "3|0", 3, "45"},
        {"angle", "30", "<home><right>", "", "3|0", 3, "45"},
        {"angle", "30", "<home>5", "530@-1", "5|30", -1, "45"},
        {"angle", "30", "<end><all>", "", "[30]", 3, "45"},
        {"angle", "30", "<ctrl-x>", "@-1", "|", -1, "30"},
        {"angle", "30", "<ctrl-c>", "", "[30]", 3, "30"},
        {"angle", "30", "<ctrl-ins>", "", "[30]", 3, "30"},
        {"angle", "30", "<ctrl-v>", "45@-1", "45|", 6, "45"},
        {"angle", "30", "<shift-ins>", "45@-1", "45|", 6, "45"},
        // A step, then a character: the step's entry is selected and replaced.
        {"angle", "30", "<down>4", "35@4 40@5", "4[0]", 5, "45"},
        {"angle", "30", "<down><bs>", "35@4 @-1", "|", -1, "45"},
        // Then a step goes on from the completed entry.
        {"angle", "30", "4<down>", "40@5 45@6", "[45]", 6, "45"},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s \"%s\" open: %s", row.list, row.start, row.keys)
            << row.list << row.start << row.keys << row.seen << row.marked << row.highlighted
            << row.clipboard;
    }
}

// While the list is open the keys belong to the box's text, as in the closed box.
void TestTComboBox::textKeysInOpenList() {
    QFETCH(QString, list);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, seen);
    QFETCH(QString, marked);
    QFETCH(int, highlighted);
    QFETCH(QString, clipboard);

    Fixture f(list, start);
    QVERIFY(f.Ready());
    QApplication::clipboard()->setText("45");
    QTest::keyClick(f.box, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(f.ListOpen());
    QCOMPARE(Marked(f.Line()), "[" + start + "]");
    f.Press(keys, &f.Popup());

    QVERIFY(f.ListOpen());
    QCOMPARE(f.seen, seen);
    QCOMPARE(Marked(f.Line()), marked);
    QCOMPARE(f.Popup().currentIndex().isValid() ? f.Popup().currentIndex().row() : -1, highlighted);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);

    // Escape closes and keeps the text as it stands.
    const QString text = f.box->Text();
    const int itemIndex = f.box->ItemIndex();
    QTest::keyClick(&f.Popup(), Qt::Key_Escape);
    QTRY_VERIFY(!f.ListOpen());
    QCOMPARE(f.seen, seen);
    QCOMPARE(f.box->Text(), text);
    QCOMPARE(f.box->ItemIndex(), itemIndex);
}

void TestTComboBox::tabLeavesOpenList_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<int>("itemIndex");

    QTest::newRow("Tab") << "" << false << "" << -1;
    QTest::newRow("Shift+Tab") << "" << true << "" << -1;
    QTest::newRow("Down, Tab") << "<down>" << false << "35@4" << 4;
    QTest::newRow("4, Shift+Tab") << "4" << true << "40@5" << 5;
}

// Tab and Shift+Tab close the list and move the focus as in the closed box.
void TestTComboBox::tabLeavesOpenList() {
    QFETCH(QString, steps);
    QFETCH(bool, back);
    QFETCH(QString, seen);
    QFETCH(int, itemIndex);

    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    QTest::keyClick(f.box, Qt::Key_F4);
    QTRY_VERIFY(f.ListOpen());
    f.Press(steps, &f.Popup());
    if (back)
        QTest::keyClick(&f.Popup(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(&f.Popup(), Qt::Key_Tab);
    QTRY_VERIFY(!f.ListOpen());
    // Shift+Tab goes back to the control before the box, Tab on to the next.
    QWidget* focused = back ? static_cast<QWidget*>(f.before) : f.other;
    QTRY_VERIFY(focused->hasFocus());
    QCOMPARE(f.seen, seen);
    QCOMPARE(f.box->ItemIndex(), itemIndex);
}

void TestTComboBox::enterClosesOpenList_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Every Enter closes the open list, keeping the entry the steps chose and
// choosing nothing more; the focus stays in the box.
void TestTComboBox::enterClosesOpenList() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    QTest::keyClick(f.box, Qt::Key_F4);
    QTRY_VERIFY(f.ListOpen());
    f.Press("<down>", &f.Popup());
    QCOMPARE(f.seen, "35@4");

    QTest::keyClick(&f.Popup(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!f.ListOpen());
    QCOMPARE(f.box->Text(), "35");
    QCOMPARE(f.box->ItemIndex(), 4);
    QCOMPARE(f.seen, "35@4");
    QVERIFY(f.box->hasFocus());
}

void TestTComboBox::openListHighlightsThePosition_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("programText");
    QTest::addColumn<int>("highlighted");

    QTest::newRow("position 4") << "<all>3<down>" << "" << 4;
    QTest::newRow("position 4, then the program's 35,0") << "<all>3<down>" << "35,0" << 4;
    QTest::newRow("no position, the entry 45 shown") << "" << "45" << 6;
    QTest::newRow("no position, 42 shown") << "" << "42" << -1;
}

void TestTComboBox::openListHighlightsThePosition() {
    QFETCH(QString, keys);
    QFETCH(QString, programText);
    QFETCH(int, highlighted);

    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    f.Press(keys);
    if (!programText.isEmpty())
        f.box->SetText(programText);
    f.OpenListWithMouse();
    QTRY_VERIFY(f.ListOpen());
    QCOMPARE(f.Popup().currentIndex().row(), highlighted);
    QTest::keyClick(&f.Popup(), Qt::Key_Escape);
    QTRY_VERIFY(!f.ListOpen());
}

void TestTComboBox::openListShowsEveryEntry() {
    Fixture f("spacing", "350");
    QVERIFY(f.Ready());
    f.OpenListWithMouse();
    QTRY_VERIFY(f.ListOpen());
    QVERIFY(!f.Popup().verticalScrollBar()->isVisible());
    const QRect shown = f.Popup().viewport()->rect();
    for (int row = 0; row < kSpacings.size(); ++row)
        QVERIFY2(shown.contains(f.Popup().visualRect(f.box->model()->index(row, 0))),
                 qPrintable(kSpacings[row]));
    QTest::keyClick(&f.Popup(), Qt::Key_Escape);
    QTRY_VERIFY(!f.ListOpen());
}

void TestTComboBox::programTextAfterAChoiceStaysShown_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<bool>("queued");

    QTest::newRow("click, set inside Change") << false << false;
    QTest::newRow("click, set after Change") << false << true;
    QTest::newRow("Down and Enter, set inside Change") << true << false;
    QTest::newRow("Down and Enter, set after Change") << true << true;
}

void TestTComboBox::programTextAfterAChoiceStaysShown() {
    QFETCH(bool, byEnter); // a step to "1.3" in the open list, then Enter
    QFETCH(bool, queued);

    // The load-factor box rewrites a chosen "1.3" as "1,3".
    Fixture f("load", "1,1");
    QVERIFY(f.Ready());
    QObject::connect(f.box, &ui::TComboBox::Change, f.box, [&] {
        if (queued)
            QTimer::singleShot(0, f.box, [&] { f.box->SetText("1,3"); });
        else
            f.box->SetText("1,3");
    });
    if (byEnter) {
        QTest::keyClick(f.box, Qt::Key_F4);
        QTRY_VERIFY(f.ListOpen());
        f.Popup().setCurrentIndex(f.box->model()->index(1, 0));
        QTest::keyClick(&f.Popup(), Qt::Key_Down);
        QTRY_COMPARE(f.box->Text(), "1,3");
        // Enter closes and puts no entry's text back.
        QTest::keyClick(&f.Popup(), Qt::Key_Return);
    } else {
        f.OpenListWithMouse();
        QTRY_VERIFY(f.ListOpen());
        f.ClickEntry(2);
    }
    QTRY_VERIFY(!f.ListOpen());
    QTRY_COMPARE(f.box->Text(), "1,3");
    // Whatever Qt still has posted from closing its list comes and goes.
    QTRY_VERIFY(f.box->hasFocus() && QApplication::activePopupWidget() == nullptr);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(f.box->Text(), "1,3");
    QCOMPARE(f.seen, "1.3@2");
    QCOMPARE(f.box->ItemIndex(), 2);
}

void TestTComboBox::contextMenuEditsClearThePosition_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("after");

    QTest::newRow("Paste") << "Paste" << "45|";
    QTest::newRow("Cut") << "Cut" << "|";
    QTest::newRow("Delete") << "Delete" << "|";
}

void TestTComboBox::contextMenuEditsClearThePosition() {
    QFETCH(QString, action);
    QFETCH(QString, after);

    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    QApplication::clipboard()->setText("45");
    f.Press("<down>");
    QMenu* menu = OpenContextMenu(f.Line());
    QVERIFY(menu);
    QAction* item = MenuAction(*menu, action);
    QVERIFY2(item, qPrintable(action));
    QVERIFY(item->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(f.seen, "15@0 " + Seen(f.box->Text(), -1));
    QCOMPARE(Marked(f.Line()), after);
    QCOMPARE(f.box->ItemIndex(), -1);
}

void TestTComboBox::anyLength_data() {
    QTest::addColumn<int>("length");
    QTest::addRow("32767, Qt's default limit") << 32767;
    QTest::addRow("32768") << 32768;
    QTest::addRow("40001") << 40001;
    QTest::addRow("100000") << 100000;
}

// Pasted, typed onto and set by the program, a text of any length is kept whole.
void TestTComboBox::anyLength() {
    QFETCH(int, length);
    const QString text(length, QLatin1Char('7'));
    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    QApplication::clipboard()->setText(text);
    f.Press("<all><ctrl-v>");
    QCOMPARE(f.box->Text().size(), length);
    QCOMPARE(f.seen, Seen(text, -1));
    f.Press("<end>8");
    QCOMPARE(f.box->Text(), text + '8');
    f.box->SetText(text + text);
    QCOMPARE(f.box->Text().size(), 2 * length);
}

void TestTComboBox::startsWithNoPositionAlthoughTheTextIsAnEntry() {
    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    QCOMPARE(f.box->Text(), "30");
    QCOMPARE(f.box->ItemIndex(), -1);
    QCOMPARE(Marked(f.Line()), "30|");
    QVERIFY(f.seen.isEmpty());
}

void TestTComboBox::programTextRaisesNoChange() {
    Fixture f("load", "1,1");
    QVERIFY(f.Ready());
    f.Press("<down><down>");
    QCOMPARE(f.seen, "1.1@0 1.2@1");
    f.box->SetText("1,2");
    f.box->SetText("");
    f.box->SetText("whatever");
    QCOMPARE(f.seen, "1.1@0 1.2@1");
    QCOMPARE(f.box->Text(), "whatever");
    QCOMPARE(f.box->ItemIndex(), 1);
}

void TestTComboBox::programTextEqualToTheShownOneDoesNothing() {
    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    f.Press("<all>4");
    QCOMPARE(Marked(f.Line()), "4[0]");
    QSignalSpy edits(f.box, &QComboBox::editTextChanged);
    f.box->SetText("40");
    QCOMPARE(Marked(f.Line()), "4[0]");
    QCOMPARE(f.box->ItemIndex(), 5);
    QCOMPARE(edits.count(), 0);
    QCOMPARE(f.seen, "40@5");
}

void TestTComboBox::newListClearsThePosition() {
    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    f.Press("<down>");
    QCOMPARE(f.box->ItemIndex(), 0);
    f.box->SetItems(kAngles);
    QCOMPARE(f.box->ItemIndex(), -1);
    QCOMPARE(f.box->Text(), "15");
    QCOMPARE(f.box->count(), kAngles.size());
    QCOMPARE(f.seen, "15@0");
}

void TestTComboBox::failingHandlerIsShownAndTheBoxGoesOn() {
    const BoxCloser closer;
    Fixture f("angle", "30");
    QVERIFY(f.Ready());
    // Bound as the window binds its handlers.
    ui::BindHandler(f.box, &ui::TComboBox::Change, f.box,
                    [] { throw std::runtime_error("Floating point overflow"); });

    f.OpenListWithMouse();
    QTRY_VERIFY(f.ListOpen());
    f.ClickEntry(6);
    QTRY_COMPARE_WITH_TIMEOUT(closer.Texts().size(), 1, 3000);
    QCOMPARE(closer.Texts().first(), "Floating point overflow.");
    QTRY_VERIFY(!f.ListOpen());
    QCOMPARE(f.box->Text(), "45");
    QCOMPARE(f.box->ItemIndex(), 6);

    f.box->setFocus();
    f.Press("<all>2");
    QTRY_COMPARE_WITH_TIMEOUT(closer.Texts().size(), 2, 3000);
    QCOMPARE(f.box->Text(), "20");
    QCOMPARE(f.box->ItemIndex(), 1);
    QCOMPARE(f.seen, "45@6 20@1");
}

QTEST_MAIN(TestTComboBox)
#include "tst_TComboBox.moc"
