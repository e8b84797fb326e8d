// The window as it is built and laid out (ui/window/Unit1.cpp, its outer
// frame ui/window/outer_frame.cpp, and the controls' properties of
// ui/controls/): every component's start state, the lists, FormCreate under
// both decimal marks, the frame at its place, and scrolling when the window
// is smaller than its controls.

#include "calc/batten_weight.h"
#include "rules/form_definition.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TLabel.h"
#include "ui/controls/TSpeedButton.h"
#include "ui/controls/TTimer.h"
#include "ui/controls/control_properties.h"
#include "ui/window/Unit1.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include <vector>

using ui::TForm1;

namespace {

QString TextOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* combo = qobject_cast<const ui::TComboBox*>(control))
        return combo->Text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void fontFamily_data();
    void fontFamily();
    void windowProperties();
    void twentyComponents();
    void startState_data();
    void startState();
    void fieldColour_data();
    void fieldColour();
    void lookFollowsTheTable_data();
    void lookFollowsTheTable();
    void lists_data();
    void lists();
    void timers();
    void formCreate_data();
    void formCreate();
    void outerFrameAtItsPlace();
    void scrollBars_data();
    void scrollBars();
    void maximisedControlsStay();
};

void TestWindowLayout::fontFamily_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");
    QTest::addRow("MS Sans Serif installed") << QStringList{"Arial", "MS Sans Serif"} << "MS Sans Serif";
    QTest::addRow("ms sans serif, other case") << QStringList{"ms sans serif"} << "MS Sans Serif";
    QTest::addRow("Liberation and DejaVu") << QStringList{"DejaVu Sans", "Liberation Sans"} << "Liberation Sans";
    QTest::addRow("MS Serif is another font") << QStringList{"MS Serif"} << "Liberation Sans";
    QTest::addRow("none") << QStringList{} << "Liberation Sans";
}

void TestWindowLayout::fontFamily() {
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    QCOMPARE(ui::FontFamilyFrom(QStringLiteral("MS Sans Serif"), installed), family);
}

void TestWindowLayout::windowProperties() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Вес обрешетки"));
    QCOMPARE(form.pos(), QPoint(342, 120));
    // Without a window manager there is no frame: the outer size is the client's.
    QCOMPARE(form.size(), QSize(331, 388));
    QCOMPARE(form.widget()->size(), QSize(281, 353));
    QCOMPARE(form.font().pixelSize(), 11);
    QVERIFY(!form.font().bold());
    QCOMPARE(form.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QVERIFY(!form.isWindowModified());
    QCOMPARE(form.windowFlags() & Qt::WindowType_Mask, Qt::Window);
}

void TestWindowLayout::twentyComponents() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    const QList<QObject*> components = {
        form.ComboBox1, form.ComboBox2, form.ComboBox3, form.ComboBox4, form.Button1,
        form.ComboBox5, form.Label1,    form.Label2,    form.Label3,    form.Label4,
        form.Label5,    form.Edit1,     form.ComboBox6, form.Label6,    form.Label7,
        form.Edit2,     form.Timer1,    form.Label8,    form.SpeedButton1, form.Timer2};
    QSet<QObject*> distinct;
    for (QObject* component : components) {
        QVERIFY(component != nullptr);
        QVERIFY(form.isAncestorOf(qobject_cast<QWidget*>(component)) || component->parent() == &form);
        distinct.insert(component);
    }
    QCOMPARE(distinct.size(), 20);
}

void TestWindowLayout::startState_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("handCursor");
    QTest::addColumn<bool>("tabStop");

    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    const QColor text = QApplication::palette().color(QPalette::Text);
    const QColor teal(0, 128, 128);
    auto row = [&](const char* name, const char* kind, QRect bounds, const char* caption, int pixels,
                   bool bold, QColor colour, const char* hint, bool hand, bool tab) {
        QTest::addRow("%s \"%s\"", name, caption)
            << QString::fromUtf8(name) << QString::fromUtf8(kind) << bounds << QString::fromUtf8(caption)
            << pixels << bold << colour << QString::fromUtf8(hint) << hand << tab;
    };
    row("Label1", "ui::TLabel", {32, 24, 108, 16}, "Высота, hб, мм", 13, true, windowText, "", false, false);
    row("ComboBox1", "ui::TComboBox", {184, 24, 81, 21}, "32", 11, false, text, "", false, true);
    row("Label2", "ui::TLabel", {24, 56, 112, 16}, "Ширина, bб, мм", 13, true, windowText, "", false, false);
    row("ComboBox2", "ui::TComboBox", {184, 56, 81, 21}, "100", 11, false, text, "", false, true);
    row("Label3", "ui::TLabel", {16, 88, 143, 16}, "Плотность, p, кг/м3", 13, true, windowText, "", false, false);
    row("ComboBox3", "ui::TComboBox", {184, 88, 81, 21}, "500", 11, false, text, "", false, true);
    row("Label4", "ui::TLabel", {8, 120, 122, 16}, "Коэф по нагр, Yf", 13, true, windowText, "", false, false);
    row("ComboBox4", "ui::TComboBox", {184, 120, 81, 21}, "1.1", 11, false, text, "", false, true);
    row("Label5", "ui::TLabel", {24, 152, 84, 16}, "Шаг, Sб, мм", 13, true, windowText, "", false, false);
    row("ComboBox5", "ui::TComboBox", {184, 152, 81, 21}, "350", 11, false, text, "", false, true);
    row("Button1", "ui::TButton", {184, 184, 97, 25}, "Расчет", 11, true, buttonText, "", true, true);
    row("Label7", "ui::TLabel", {8, 216, 183, 16}, "Вес обрешетки, g1, кг/м2", 13, true, windowText, "", false, false);
    row("Edit1", "ui::TEdit", {200, 216, 81, 21}, "0", 11, true, text, "", false, true);
    row("Label6", "ui::TLabel", {96, 256, 93, 16}, "Угол кровли", 13, true, windowText, "", false, false);
    row("ComboBox6", "ui::TComboBox", {200, 256, 81, 21}, "30", 11, false, text, "выбрать", false, true);
    row("Label8", "ui::TLabel", {8, 288, 182, 32}, "Вес обрешетки в плане, g, кг/м2", 13, true, windowText, "", false, false);
    row("Edit2", "ui::TEdit", {200, 288, 81, 21}, "0", 11, true, text, "", false, true);
    row("SpeedButton1", "ui::TSpeedButton", {120, 328, 81, 25}, "Velmor", 11, true, teal, "Мой сайт", true, false);
}

void TestWindowLayout::startState() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, bounds);
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    QFETCH(QColor, textColour);
    QFETCH(QString, hint);
    QFETCH(bool, handCursor);
    QFETCH(bool, tabStop);

    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(QString::fromUtf8(control->metaObject()->className()), kind);
    QCOMPARE(control->geometry(), bounds);
    QCOMPARE(TextOf(control), text);

    const QFont font = control->font();
    QCOMPARE(font.pixelSize(), fontPixels);
    QCOMPARE(font.bold(), bold);
    QVERIFY2(font.family() == "MS Sans Serif" || font.family() == "Liberation Sans",
             qPrintable(font.family()));
    QCOMPARE(QFontInfo(font).family(), font.family()); // the family is installed, not a stand-in
    const QPalette::ColorRole textRole = qobject_cast<QLabel*>(control) ? QPalette::WindowText
                                         : qobject_cast<QAbstractButton*>(control) ? QPalette::ButtonText
                                                                                  : QPalette::Text;
    QCOMPARE(control->palette().color(textRole), textColour);

    QCOMPARE(control->toolTip(), hint);
    QCOMPARE(control->cursor().shape() == Qt::PointingHandCursor, handCursor);
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), tabStop);
    QVERIFY(control->isEnabled());
    QVERIFY(!control->isHidden());
}

void TestWindowLayout::fieldColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette::ColorRole>("system");
    QTest::addRow("ComboBox1 clWindow") << "ComboBox1" << QPalette::Base;
    QTest::addRow("ComboBox2 clWindow") << "ComboBox2" << QPalette::Base;
    QTest::addRow("ComboBox3 clWindow") << "ComboBox3" << QPalette::Base;
    QTest::addRow("ComboBox4 clBtnFace") << "ComboBox4" << QPalette::Button;
    QTest::addRow("ComboBox5 clWindow") << "ComboBox5" << QPalette::Base;
    QTest::addRow("ComboBox6 clBtnFace") << "ComboBox6" << QPalette::Button;
    QTest::addRow("Edit1 clWindow") << "Edit1" << QPalette::Base;
    QTest::addRow("Edit2 clWindow") << "Edit2" << QPalette::Base;
}

void TestWindowLayout::fieldColour() {
    QFETCH(QString, name);
    QFETCH(QPalette::ColorRole, system);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->palette().color(QPalette::Base), QApplication::palette().color(system));
}

// A window built from a table with one row changed shows that row's face,
// font and caption colour, and its cursor: the look is the table's alone.
void TestWindowLayout::lookFollowsTheTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("colour"); // rules::ColourKind
    QTest::addColumn<int>("font");   // rules::FontKind
    QTest::addColumn<bool>("handCursor");
    QTest::addColumn<QPalette::ColorRole>("face");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColour");

    using rules::ColourKind;
    using rules::FontKind;
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    const QColor text = QApplication::palette().color(QPalette::Text);
    const QColor teal(0, 128, 128);
    QTest::addRow("ComboBox1 clWindow -> clBtnFace")
        << "ComboBox1" << int(ColourKind::clBtnFace) << int(FontKind::Window) << false << QPalette::Button << 11
        << false << text;
    QTest::addRow("ComboBox4 clBtnFace -> clWindow")
        << "ComboBox4" << int(ColourKind::clWindow) << int(FontKind::Window) << false << QPalette::Base << 11
        << false << text;
    QTest::addRow("Button1 hand -> arrow")
        << "Button1" << int(ColourKind::Parent) << int(FontKind::BoldWindow) << false << QPalette::Button << 11
        << true << buttonText;
    QTest::addRow("Edit1 arrow -> hand, bold window font -> site button font")
        << "Edit1" << int(ColourKind::clWindow) << int(FontKind::SiteButton) << true << QPalette::Base << 11
        << true << teal;
    QTest::addRow("Label2 label font -> window font")
        << "Label2" << int(ColourKind::Parent) << int(FontKind::Window) << false << QPalette::Window << 11
        << false << windowText;
    QTest::addRow("SpeedButton1 site button font -> label font, hand -> arrow")
        << "SpeedButton1" << int(ColourKind::Parent) << int(FontKind::Label) << false << QPalette::Button << 13
        << true << buttonText;
}

void TestWindowLayout::lookFollowsTheTable() {
    QFETCH(QString, name);
    QFETCH(int, colour);
    QFETCH(int, font);
    QFETCH(bool, handCursor);
    QFETCH(QPalette::ColorRole, face);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    QFETCH(QColor, textColour);

    std::vector<rules::ComponentDefinition> table = rules::Form1Components();
    for (rules::ComponentDefinition& row : table) {
        if (QString::fromUtf8(row.name) != name)
            continue;
        row.colour = rules::ColourKind(colour);
        row.font = rules::FontKind(font);
        row.cursor = handCursor ? rules::CursorKind::HandPoint : rules::CursorKind::Default;
    }
    test::WindowFixture fixture('.', table);
    auto* control = fixture.Form().findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    const QPalette::ColorRole background = qobject_cast<QLabel*>(control) ? QPalette::Window
                                           : qobject_cast<QAbstractButton*>(control) ? QPalette::Button
                                                                                    : QPalette::Base;
    QCOMPARE(control->palette().color(background), QApplication::palette().color(face));
    QCOMPARE(control->font().pixelSize(), fontPixels);
    QCOMPARE(control->font().bold(), bold);
    const QPalette::ColorRole textRole = qobject_cast<QLabel*>(control) ? QPalette::WindowText
                                         : qobject_cast<QAbstractButton*>(control) ? QPalette::ButtonText
                                                                                  : QPalette::Text;
    QCOMPARE(control->palette().color(textRole), textColour);
    QCOMPARE(control->cursor().shape() == Qt::PointingHandCursor, handCursor);
}

void TestWindowLayout::lists_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    const QStringList sizes = {"32", "40", "44", "50", "60", "80", "100", "150", "175", "200", "225", "250", "275"};
    QTest::addRow("ComboBox1 13 section sizes") << "ComboBox1" << sizes;
    QTest::addRow("ComboBox2 13 section sizes") << "ComboBox2" << sizes;
    QTest::addRow("ComboBox3 500 600") << "ComboBox3" << QStringList{"500", "600"};
    QTest::addRow("ComboBox4 1.1 1.2 1.3 1") << "ComboBox4" << QStringList{"1.1", "1.2", "1.3", "1"};
    QTest::addRow("ComboBox5 17 spacings")
        << "ComboBox5"
        << QStringList{"250", "300", "310", "350", "400", "500", "600", "700", "800",
                       "900", "1000", "1100", "1200", "1300", "1400", "1500", "2000"};
    QTest::addRow("ComboBox6 15..55") << "ComboBox6"
                                      << QStringList{"15", "20", "25", "30", "35", "40", "45", "50", "55"};
}

void TestWindowLayout::lists() {
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    auto* combo = form.findChild<ui::TComboBox*>(name);
    QVERIFY(combo != nullptr);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(combo->ItemIndex(), -1);
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->maxVisibleItems(), 30);
}

void TestWindowLayout::timers() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    for (ui::TTimer* timer : {form.Timer1, form.Timer2}) {
        QVERIFY(!timer->Enabled());
        QCOMPARE(timer->Interval(), 500);
    }
}

void TestWindowLayout::formCreate_data() {
    QTest::addColumn<char>("mark");
    QTest::addColumn<QString>("loadFactor");
    QTest::addRow("point 1.1") << '.' << "1.1";
    QTest::addRow("comma 1,1") << ',' << "1,1";
}

void TestWindowLayout::formCreate() {
    QFETCH(char, mark);
    QFETCH(QString, loadFactor);
    calc::CosAlpha = 0.5;
    test::WindowFixture fixture(mark);
    TForm1& form = fixture.Form();
    QCOMPARE(form.ComboBox4->Text(), loadFactor);
    QCOMPARE(form.ComboBox4->ItemIndex(), -1);
    QCOMPARE(form.ComboBox4->itemText(0), QStringLiteral("1.1"));
    QCOMPARE(calc::CosAlpha, 0.866);
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("30"));
    // Its write is no user change: nothing is armed.
    QVERIFY(!form.Timer2->Enabled());
    QVERIFY(!form.Timer1->Enabled());
    QCOMPARE(form.Edit1->Text(), QStringLiteral("0"));
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0"));
}

void TestWindowLayout::outerFrameAtItsPlace() {
    // The offscreen platform reports a frame of its own around every window.
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    QTRY_COMPARE(form.frameGeometry(), QRect(342, 120, 331, 388));
    QVERIFY(form.size() != QSize(331, 388));
    QVERIFY(!form.horizontalScrollBar()->isVisible());
    QVERIFY(!form.verticalScrollBar()->isVisible());
}

void TestWindowLayout::scrollBars_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::addRow("331x388 none") << QSize(331, 388) << false << false;
    QTest::addRow("281x353 none") << QSize(281, 353) << false << false;
    QTest::addRow("200x388 horizontal") << QSize(200, 388) << true << false;
    QTest::addRow("331x300 vertical") << QSize(331, 300) << false << true;
    QTest::addRow("280x352 both") << QSize(280, 352) << true << true;
    QTest::addRow("120x100 both") << QSize(120, 100) << true << true;
}

void TestWindowLayout::scrollBars() {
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
    QCOMPARE(form.widget()->size(), QSize(281, 353));
    QCOMPARE(form.Button1->geometry(), QRect(184, 184, 97, 25));

    // Scrolling moves all controls together.
    form.horizontalScrollBar()->setValue(form.horizontalScrollBar()->maximum());
    form.verticalScrollBar()->setValue(form.verticalScrollBar()->maximum());
    const QPoint shift = form.widget()->pos();
    QCOMPARE(form.Edit2->mapTo(&form, QPoint(0, 0)), QPoint(200, 288) + shift);
    QCOMPARE(form.Label1->mapTo(&form, QPoint(0, 0)), QPoint(32, 24) + shift);
    if (horizontal)
        QVERIFY(shift.x() < 0);
    if (vertical)
        QVERIFY(shift.y() < 0);
}

void TestWindowLayout::maximisedControlsStay() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(form.isMaximized());
    QCOMPARE(form.widget()->pos(), QPoint(0, 0));
    QCOMPARE(form.widget()->size(), QSize(281, 353));
    QCOMPARE(form.SpeedButton1->geometry(), QRect(120, 328, 81, 25));
    QVERIFY(!form.horizontalScrollBar()->isVisible());
}

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
