// A Qt key event as the window's rules see it (ui/controls/key_press.cpp):
// each key of a meaning of its own by its name, every other key Other, and
// each modifier held by its name; a key event and its code with modifiers
// read alike.

#include "ui/controls/key_press.h"

#include <QKeyEvent>
#include <QString>
#include <QTest>

Q_DECLARE_METATYPE(rules::Key)

namespace {

QString Held(const rules::Modifiers& held) {
    QString names;
    const auto add = [&](bool on, const char* name) {
        if (on)
            names += (names.isEmpty() ? "" : "+") + QString::fromLatin1(name);
    };
    add(held.shift, "shift");
    add(held.control, "control");
    add(held.alt, "alt");
    add(held.meta, "meta");
    add(held.keypad, "keypad");
    return names;
}

} // namespace

class TestKeyPress : public QObject {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void modifiers_data();
    void modifiers();
};

void TestKeyPress::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<rules::Key>("seen");
    QTest::addColumn<QString>("held");
    using rules::Key;
    QTest::addRow("Up -> Up") << int(Qt::Key_Up) << 0 << Key::Up << "";
    QTest::addRow("Down -> Down") << int(Qt::Key_Down) << 0 << Key::Down << "";
    QTest::addRow("PageUp -> PageUp") << int(Qt::Key_PageUp) << 0 << Key::PageUp << "";
    QTest::addRow("PageDown -> PageDown") << int(Qt::Key_PageDown) << 0 << Key::PageDown << "";
    QTest::addRow("Escape -> Escape") << int(Qt::Key_Escape) << 0 << Key::Escape << "";
    QTest::addRow("Return -> Return") << int(Qt::Key_Return) << 0 << Key::Return << "";
    QTest::addRow("Enter -> Enter") << int(Qt::Key_Enter) << 0 << Key::Enter << "";
    // The keypad's Enter: Qt reports Key_Enter with the keypad modifier.
    QTest::addRow("keypad Enter -> Enter with keypad")
        << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << Key::Enter << "keypad";
    QTest::addRow("keypad Down -> Down with keypad")
        << int(Qt::Key_Down) << int(Qt::KeypadModifier) << Key::Down << "keypad";
    QTest::addRow("F4 -> F4") << int(Qt::Key_F4) << 0 << Key::F4 << "";
    QTest::addRow("Tab -> Tab") << int(Qt::Key_Tab) << 0 << Key::Tab << "";
    // Shift+Tab: Qt reports Key_Backtab with Shift held; it is Backtab, never Tab.
    QTest::addRow("Shift+Tab as Backtab -> Backtab with shift")
        << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << Key::Backtab << "shift";
    QTest::addRow("Backtab -> Backtab") << int(Qt::Key_Backtab) << 0 << Key::Backtab << "";
    QTest::addRow("Ctrl+C -> C with control") << int(Qt::Key_C) << int(Qt::ControlModifier) << Key::C << "control";
    QTest::addRow("Ctrl+Insert -> Insert with control")
        << int(Qt::Key_Insert) << int(Qt::ControlModifier) << Key::Insert << "control";
    QTest::addRow("A -> Other") << int(Qt::Key_A) << 0 << Key::Other << "";
    QTest::addRow("Space -> Other") << int(Qt::Key_Space) << 0 << Key::Other << "";
    QTest::addRow("F2 -> Other") << int(Qt::Key_F2) << 0 << Key::Other << "";
    QTest::addRow("Left -> Other") << int(Qt::Key_Left) << 0 << Key::Other << "";
    QTest::addRow("Home -> Other") << int(Qt::Key_Home) << 0 << Key::Other << "";
    QTest::addRow("Delete -> Other") << int(Qt::Key_Delete) << 0 << Key::Other << "";
}

void TestKeyPress::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(rules::Key, seen);
    QFETCH(QString, held);
    const auto qtModifiers = Qt::KeyboardModifiers(modifiers);

    const rules::KeyPress byCode = ui::KeyPressOf(key, qtModifiers);
    QCOMPARE(byCode.key, seen);
    QCOMPARE(Held(byCode.modifiers), held);

    const QKeyEvent event(QEvent::KeyPress, key, qtModifiers);
    const rules::KeyPress byEvent = ui::KeyPressOf(event);
    QCOMPARE(byEvent.key, seen);
    QCOMPARE(Held(byEvent.modifiers), held);
}

void TestKeyPress::modifiers_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("held");
    QTest::addRow("none -> none") << 0 << "";
    QTest::addRow("Shift -> shift") << int(Qt::ShiftModifier) << "shift";
    QTest::addRow("Control -> control") << int(Qt::ControlModifier) << "control";
    QTest::addRow("Alt -> alt") << int(Qt::AltModifier) << "alt";
    QTest::addRow("Meta -> meta") << int(Qt::MetaModifier) << "meta";
    QTest::addRow("Keypad -> keypad") << int(Qt::KeypadModifier) << "keypad";
    QTest::addRow("Shift+Control+Alt -> shift+control+alt")
        << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << "shift+control+alt";
    QTest::addRow("all five -> all five")
        << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier)
        << "shift+control+alt+meta+keypad";
    // The group switch of some layouts has no meaning here.
    QTest::addRow("GroupSwitch -> none") << int(Qt::GroupSwitchModifier) << "";
}

void TestKeyPress::modifiers() {
    QFETCH(int, modifiers);
    QFETCH(QString, held);
    QCOMPARE(Held(ui::KeyPressOf(Qt::Key_Down, Qt::KeyboardModifiers(modifiers)).modifiers), held);
}

QTEST_MAIN(TestKeyPress)
#include "tst_key_press.moc"
