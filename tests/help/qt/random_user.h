#pragma once
// Test help: a user doing random things to the window Form1, drawn from one
// seeded stream, so that a seed always gives the same gestures. Keys and
// clicks go in through the window system (QTest's QWindow events), as a
// real keyboard and mouse deliver them: keys to the window that has the
// keyboard focus, clicks to the window under the pointer, and nothing to a
// window that a modal box blocks.
//
// One gesture is one of:
//   a typed character: digit, "." or ",", "+" or "-", "e" or "E", a Latin or
//     Cyrillic letter, a space
//   Backspace, Delete, Home/End, Left/Right (with or without Shift), Up/Down,
//     Page Up/Down, Ctrl+A, cut, copy, undo, the mouse wheel on a box
//   Alt+Down (opens the list of a focused box), Enter, Escape; a click on a
//     row of an open list
//   Tab, Shift+Tab, a click at any point of any box
//   a click on "Расчет" or on the site button
//   a paste of a random text (see PasteText)
//   mostly a click into an entry box, then Ctrl+A and a number typed over the
//     whole text, mostly in the locale's form
//   a wait, up to 1.5 s of the virtual clock
// With a list open, most gestures are those of the list: arrows, Page Up/Down,
// Home/End, Enter, Escape, a digit, a click on a row. After each gesture the
// test calls Pause: up to 150 ms of the virtual clock, in which the delays
// may fall due.

#include "virtual_clock.h"

#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TSpeedButton.h"
#include "ui/window/Unit1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

namespace test {

// splitmix64: the same numbers for a seed on every platform and library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int Below(int n) { return int(Next() % std::uint64_t(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

// Widget -> its name, or the name of the control it belongs to.
inline std::string NameOf(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            return o->objectName().toStdString();
    return object ? object->metaObject()->className() : "nothing";
}

// Short, printable form of a text for the log.
inline std::string Shown(const QString& text) {
    QString out;
    for (QChar c : text.left(24)) {
        if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    if (text.size() > 24)
        out += QStringLiteral("...(%1 chars)").arg(text.size());
    return '"' + out.toStdString() + '"';
}

class RandomUser {
public:
    RandomUser(ui::TForm1& form, Rng& rng, VirtualClock& clock, char mark)
        : form_(form), rng_(rng), clock_(clock), mark_(mark) {}

    // Does one gesture; returns what it was.
    std::string Gesture() { return Act(); }

    // The pause after a gesture, up to 150 ms of the virtual clock.
    std::string Pause() {
        const int pause = rng_.Below(151);
        clock_.Pass(pause);
        return "pause " + std::to_string(pause) + "ms";
    }

    // A click or a key aimed at the window itself, for while a box is up.
    std::string GestureBeneath() {
        switch (rng_.Below(4)) {
        case 0: return ClickAt(form_.Button1, "Расчет");
        case 1: return ClickAt(form_.SpeedButton1, "site button");
        case 2: {
            QWidget* box = Boxes()[rng_.Below(8)];
            return ClickAt(box, NameOf(box));
        }
        default:
            Key(form_.windowHandle(), Qt::Key_5, QStringLiteral("5"));
            return "key 5 to Form1";
        }
    }

    // A random text for the clipboard: empty; over 40,000 characters; with a
    // NUL; random bytes read as UTF-8; a number in this or the other
    // locale's form; or a short mix of anything.
    QString PasteText(std::string& kind) {
        const char other = mark_ == '.' ? ',' : '.';
        switch (rng_.Below(1000)) {
        case 0: {
            kind = "long";
            QString text;
            const int size = 40001 + rng_.Below(2000);
            const bool digits = rng_.Chance(50);
            text.reserve(size);
            for (int i = 0; i < size; ++i)
                text += digits ? QChar(u'0' + rng_.Below(10)) : AnyChar();
            return text;
        }
        default: break;
        }
        switch (rng_.Below(7)) {
        case 0: kind = "empty"; return QString();
        case 1: {
            kind = "with NUL";
            QString text = Mix(rng_.Below(6));
            text.insert(rng_.Below(int(text.size()) + 1), QChar(u'\0'));
            return text;
        }
        case 2: {
            kind = "bytes as UTF-8";
            QByteArray bytes;
            for (int n = 1 + rng_.Below(12); n > 0; --n)
                bytes += char(rng_.Below(256));
            return QString::fromUtf8(bytes);
        }
        case 3: kind = "other locale's number"; return Number(other);
        case 4:
        case 5: kind = "number"; return Number(mark_);
        default: kind = "mix"; return Mix(1 + rng_.Below(8));
        }
    }

private:
    std::string Act() {
        if (QApplication::activePopupWidget() && rng_.Chance(60))
            return InList();
        // The mix of gestures: each kind with its weight, out of 1000.
        const std::pair<int, std::function<std::string()>> mix[] = {
            {180, [&] {
                 const int d = rng_.Below(10);
                 return Typed(Qt::Key(Qt::Key_0 + d), QString(QChar(u'0' + d)));
             }},
            {40, [&] {
                 return rng_.Chance(50) ? Typed(Qt::Key_Period, QStringLiteral("."))
                                        : Typed(Qt::Key_Comma, QStringLiteral(","));
             }},
            {15, [&] {
                 return rng_.Chance(50) ? Typed(Qt::Key_Plus, QStringLiteral("+"))
                                        : Typed(Qt::Key_Minus, QStringLiteral("-"));
             }},
            {15, [&] {
                 return rng_.Chance(50) ? Typed(Qt::Key_E, QStringLiteral("e"))
                                        : Typed(Qt::Key_E, QStringLiteral("E"), Qt::ShiftModifier);
             }},
            {15, [&] {
                 const int l = rng_.Below(26);
                 return Typed(Qt::Key(Qt::Key_A + l), QString(QChar(u'a' + l)));
             }},
            {15, [&] {
                 const QChar c(char16_t(0x0430 + rng_.Below(32)));
                 return Typed(Qt::Key(c.toUpper().unicode()), QString(c));
             }},
            {15, [&] { return Typed(Qt::Key_Space, QStringLiteral(" ")); }},
            {60, [&] { return Pressed(Qt::Key_Backspace, "Backspace"); }},
            {20, [&] { return Pressed(Qt::Key_Delete, "Delete"); }},
            {20, [&] {
                 const bool shift = rng_.Chance(50);
                 return rng_.Chance(50) ? Pressed(Qt::Key_Home, shift ? "Shift+Home" : "Home", Shift(shift))
                                        : Pressed(Qt::Key_End, shift ? "Shift+End" : "End", Shift(shift));
             }},
            {20, [&] {
                 const bool shift = rng_.Chance(50);
                 return rng_.Chance(50) ? Pressed(Qt::Key_Left, shift ? "Shift+Left" : "Left", Shift(shift))
                                        : Pressed(Qt::Key_Right, shift ? "Shift+Right" : "Right", Shift(shift));
             }},
            {40, [&] { return rng_.Chance(50) ? Pressed(Qt::Key_Up, "Up") : Pressed(Qt::Key_Down, "Down"); }},
            {15, [&] {
                 return rng_.Chance(50) ? Pressed(Qt::Key_PageUp, "PageUp") : Pressed(Qt::Key_PageDown, "PageDown");
             }},
            {15, [&] { return Pressed(Qt::Key_A, "Ctrl+A", Qt::ControlModifier); }},
            {10, [&] {
                 switch (rng_.Below(3)) {
                 case 0: return Pressed(Qt::Key_X, "Ctrl+X", Qt::ControlModifier);
                 case 1: return Pressed(Qt::Key_C, "Ctrl+C", Qt::ControlModifier);
                 default: return Pressed(Qt::Key_Z, "Ctrl+Z", Qt::ControlModifier);
                 }
             }},
            {20, [&] { return Wheel(); }},
            {30, [&] { return Pressed(Qt::Key_Down, "Alt+Down", Qt::AltModifier); }},
            {15, [&] { return Pressed(Qt::Key_Return, "Enter"); }},
            {15, [&] { return Pressed(Qt::Key_Escape, "Escape"); }},
            {25, [&] { return ClickRow(); }},
            {40, [&] { return Pressed(Qt::Key_Tab, "Tab"); }},
            {25, [&] { return Pressed(Qt::Key_Backtab, "Shift+Tab", Qt::ShiftModifier); }},
            {50, [&] {
                 QWidget* box = Boxes()[rng_.Below(8)];
                 return ClickAt(box, NameOf(box), true);
             }},
            {25, [&] { return ClickAt(form_.Button1, "Расчет"); }},
            {4, [&] { return ClickAt(form_.SpeedButton1, "site button"); }},
            {26, [&] { return Paste(); }},
            {120, [&] { return Retype(); }},
            {110, [&] {
                 const int wait = rng_.Chance(50) ? rng_.Below(501) : 501 + rng_.Below(1000);
                 clock_.Pass(wait);
                 return "wait " + std::to_string(wait) + "ms";
             }},
        };
        int roll = rng_.Below(1000);
        for (const auto& [weight, gesture] : mix) {
            if (roll < weight)
                return gesture();
            roll -= weight;
        }
        return mix[std::size(mix) - 1].second();
    }

    // With a list open, what a user mostly does in it.
    std::string InList() {
        switch (rng_.Below(8)) {
        case 0: return Pressed(Qt::Key_Up, "Up");
        case 1: return Pressed(Qt::Key_Down, "Down");
        case 2: return rng_.Chance(50) ? Pressed(Qt::Key_PageUp, "PageUp") : Pressed(Qt::Key_PageDown, "PageDown");
        case 3: return rng_.Chance(50) ? Pressed(Qt::Key_Home, "Home") : Pressed(Qt::Key_End, "End");
        case 4: return Pressed(Qt::Key_Return, "Enter");
        case 5: return Pressed(Qt::Key_Escape, "Escape");
        case 6: {
            const int d = rng_.Below(10);
            return Typed(Qt::Key(Qt::Key_0 + d), QString(QChar(u'0' + d)));
        }
        default: return ClickRow();
        }
    }

    static Qt::KeyboardModifiers Shift(bool on) { return on ? Qt::ShiftModifier : Qt::NoModifier; }

    QWidget* const* Boxes() const {
        boxes_[0] = form_.ComboBox1;
        boxes_[1] = form_.ComboBox2;
        boxes_[2] = form_.ComboBox3;
        boxes_[3] = form_.ComboBox4;
        boxes_[4] = form_.ComboBox5;
        boxes_[5] = form_.ComboBox6;
        boxes_[6] = form_.Edit1;
        boxes_[7] = form_.Edit2;
        return boxes_;
    }

    static void Key(QWindow* window, Qt::Key key, const QString& text,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
    }

    // The keyboard goes to the window that has its focus; with none, a key
    // goes nowhere.
    std::string ToFocus(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers,
                        const std::string& what) {
        QWindow* window = QGuiApplication::focusWindow();
        const std::string to = NameOf(QApplication::focusWidget());
        if (!window)
            return what + " to no window";
        Key(window, key, text, modifiers);
        return what + " to " + to;
    }

    std::string Typed(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return ToFocus(key, text, modifiers, "type " + Shown(text));
    }

    std::string Pressed(Qt::Key key, const char* name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return ToFocus(key, QString(), modifiers, name);
    }

    // A click at the centre of the widget, or anywhere in it, through the
    // window it is in.
    std::string ClickAt(QWidget* widget, const std::string& name, bool anywhere = false) {
        QPoint at = widget->rect().center();
        if (anywhere)
            at = QPoint(rng_.Below(widget->width()), rng_.Below(widget->height()));
        QWindow* window = widget->window()->windowHandle();
        const QPoint inWindow = window->mapFromGlobal(widget->mapToGlobal(at));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
        return "click " + name + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    }

    std::string ClickRow() {
        QWidget* popup = QApplication::activePopupWidget();
        ui::TComboBox* owner = nullptr;
        for (ui::TComboBox* box : {form_.ComboBox1, form_.ComboBox2, form_.ComboBox3, form_.ComboBox4,
                                   form_.ComboBox5, form_.ComboBox6})
            if (popup && box->view()->window() == popup)
                owner = box;
        if (!owner)
            return Pressed(Qt::Key_Down, "Alt+Down (no list open to click in)", Qt::AltModifier);
        QAbstractItemView* view = owner->view();
        const int row = rng_.Below(owner->count());
        const QRect item = view->visualRect(view->model()->index(row, 0));
        QWindow* window = popup->windowHandle();
        const QPoint at = window->mapFromGlobal(view->viewport()->mapToGlobal(item.center()));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        return "click row " + std::to_string(row) + " of the list of " + NameOf(owner);
    }

    // Mostly a click into a box first; then Ctrl+A, and a number typed key
    // by key over the whole text.
    std::string Retype() {
        std::string done;
        if (rng_.Chance(70)) {
            QWidget* box = Boxes()[rng_.Below(6)];
            done = ClickAt(box, NameOf(box)) + ", ";
        }
        const QString number = Number(rng_.Chance(85) ? mark_ : (mark_ == '.' ? ',' : '.'));
        done += Pressed(Qt::Key_A, "Ctrl+A", Qt::ControlModifier);
        for (QChar c : number) {
            QWindow* window = QGuiApplication::focusWindow();
            if (!window)
                break;
            Key(window, KeyOf(c), QString(c));
        }
        return done + ", then type " + Shown(number);
    }

    static Qt::Key KeyOf(QChar c) {
        switch (c.unicode()) {
        case u'.': return Qt::Key_Period;
        case u',': return Qt::Key_Comma;
        case u'+': return Qt::Key_Plus;
        case u'-': return Qt::Key_Minus;
        case u'e': return Qt::Key_E;
        default: return Qt::Key(Qt::Key_0 + (c.unicode() - u'0'));
        }
    }

    std::string Wheel() {
        QWidget* box = Boxes()[rng_.Below(8)];
        const int delta = rng_.Chance(50) ? 120 : -120;
        const QPointF at = box->rect().center();
        QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        return "wheel " + std::to_string(delta) + " on " + NameOf(box);
    }

    std::string Paste() {
        std::string kind;
        const QString text = PasteText(kind);
        QGuiApplication::clipboard()->setText(text);
        return ToFocus(Qt::Key_V, QString(), Qt::ControlModifier,
                       "paste " + kind + " " + Shown(text));
    }

    QChar AnyChar() {
        static const char16_t chars[] = u"0123456789.,+-eE aZ\tжЁ€\u00a0\u0661";
        return QChar(chars[rng_.Below(int(std::size(chars)) - 1)]);
    }

    QString Mix(int size) {
        QString text;
        for (int i = 0; i < size; ++i)
            text += AnyChar();
        return text;
    }

    // A number text: sign, digits, the mark and digits, an exponent; any
    // part may be missing.
    QString Number(char mark) {
        QString text;
        if (rng_.Chance(15))
            text += rng_.Chance(50) ? u'-' : u'+';
        for (int n = rng_.Below(7); n > 0; --n)
            text += QChar(u'0' + rng_.Below(10));
        if (rng_.Chance(60)) {
            text += QLatin1Char(mark);
            for (int n = rng_.Below(4); n > 0; --n)
                text += QChar(u'0' + rng_.Below(10));
        }
        if (rng_.Chance(10)) {
            text += u'e';
            if (rng_.Chance(50))
                text += u'-';
            for (int n = rng_.Below(5); n > 0; --n)
                text += QChar(u'0' + rng_.Below(10));
        }
        return text;
    }

    ui::TForm1& form_;
    Rng& rng_;
    VirtualClock& clock_;
    char mark_;
    mutable QWidget* boxes_[8] = {};
};

} // namespace test
