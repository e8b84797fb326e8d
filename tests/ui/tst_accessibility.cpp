// What an accessibility client (a screen reader) is told about the window.
// Every entry and result box is labelled by the caption beside it: the
// "labelled by" relation points to that label, whose name is the caption. A
// result box and a button are also named by their caption; an editable combo
// box is named by the text in it, as Qt names combo boxes for AT-SPI, and a
// screen reader reads it as "caption, combo box, text". The window is named
// by its title. No caption gets a "&", so none shows a mnemonic.

#include "ui/controls/TLabel.h"
#include "ui/window/Unit1.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QtTest>

using ui::TForm1;

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void windowNamedByTitle();
};

void TestAccessibility::controls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("labelledBy"); // the caption; empty: no label
    const int combo = QAccessible::ComboBox;
    const int edit = QAccessible::EditableText;
    const int button = QAccessible::Button;
    QTest::newRow("ComboBox1 height")
        << "ComboBox1" << combo << "32" << "Высота, hб, мм";
    QTest::newRow("ComboBox2 width")
        << "ComboBox2" << combo << "100" << "Ширина, bб, мм";
    QTest::newRow("ComboBox3 density")
        << "ComboBox3" << combo << "500" << "Плотность, p, кг/м3";
    QTest::newRow("ComboBox4 load factor")
        << "ComboBox4" << combo << "1.1" << "Коэф по нагр, Yf"; // DecimalMark '.', never read here
    QTest::newRow("ComboBox5 spacing")
        << "ComboBox5" << combo << "350" << "Шаг, Sб, мм";
    QTest::newRow("Edit1 g1")
        << "Edit1" << edit << "Вес обрешетки, g1, кг/м2" << "Вес обрешетки, g1, кг/м2";
    QTest::newRow("ComboBox6 roof angle")
        << "ComboBox6" << combo << "30" << "Угол кровли";
    QTest::newRow("Edit2 g")
        << "Edit2" << edit << "Вес обрешетки в плане, g, кг/м2" << "Вес обрешетки в плане, g, кг/м2";
    QTest::newRow("Button1 Расчет") << "Button1" << button << "Расчет" << "";
    QTest::newRow("SpeedButton1 Velmor") << "SpeedButton1" << button << "Velmor" << "";
}

void TestAccessibility::controls() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, labelledBy);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    auto* widget = form.findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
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

void TestAccessibility::windowNamedByTitle() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowExposed());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Вес обрешетки"));
    QCOMPARE(face->parent(), QAccessible::queryAccessibleInterface(qApp));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
