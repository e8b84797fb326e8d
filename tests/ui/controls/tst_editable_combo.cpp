// A combo box made editable without a completer is the box that
// setEditable(true) and setCompleter(nullptr) make: the same line, the same
// list, framed, drawn and opened the same way.

#include "ui/controls/editable_combo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

const QStringList kSpacings{"250",  "300",  "310",  "350",  "400",  "500",
                            "600",  "700",  "800",  "900",  "1000", "1100",
                            "1200", "1300", "1400", "1500", "2000"};

// What a user or the style sees of the box and of its list, as text.
QString Property(QComboBox& box, const QString& name) {
    QAbstractItemView& list = *box.view();
    auto* frame = qobject_cast<QFrame*>(list.parentWidget());
    if (name == "editable")
        return box.isEditable() ? "yes" : "no";
    if (name == "completer")
        return box.completer() ? "some" : "none";
    if (name == "size")
        return QString("%1x%2").arg(box.width()).arg(box.height());
    if (name == "focus policy")
        return QString::number(box.focusPolicy());
    if (name == "input method")
        return box.testAttribute(Qt::WA_InputMethodEnabled) ? "on" : "off";
    if (name == "line frame")
        return box.lineEdit()->hasFrame() ? "framed" : "bare";
    if (name == "line palette")
        return box.lineEdit()->palette() == box.palette() ? "the box's" : "another";
    if (name == "line focus proxy")
        return box.lineEdit()->focusProxy() == &box ? "the box" : "other";
    if (name == "list delegate")
        return box.itemDelegate()->metaObject()->className();
    if (name == "list scroll bar")
        return QString::number(list.verticalScrollBarPolicy());
    if (name == "list mouse tracking")
        return list.hasMouseTracking() ? "on" : "off";
    if (name == "list frame")
        return QString("%1 %2").arg(frame->frameStyle()).arg(frame->lineWidth());
    if (name == "list margins") {
        const QMargins m = frame->contentsMargins();
        QLayout& layout = *frame->layout();
        return QString("%1 %2 %3 %4 top %5 bottom %6")
            .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom())
            .arg(layout.itemAt(0)->sizeHint().height())
            .arg(layout.itemAt(layout.count() - 1)->sizeHint().height());
    }
    return "unknown property " + name;
}

// The two boxes side by side in a shown window, with the same list.
struct Boxes {
    Boxes() {
        reference = new QComboBox(&window);
        reference->setEditable(true);
        reference->setCompleter(nullptr);
        made = new QComboBox(&window);
        ui::MakeEditableWithoutCompleter(*made);
        made->move(0, 100);
        for (QComboBox* box : {reference, made}) {
            box->setMaxVisibleItems(30);
            box->addItems(kSpacings);
        }
        window.resize(300, 400);
        window.show();
    }
    QWidget window;
    QComboBox* reference;
    QComboBox* made;
};

} // namespace

class TestEditableCombo : public QObject {
    Q_OBJECT

private slots:
    void likeSetEditable_data();
    void likeSetEditable();
    void openListLikeSetEditable();
    void sizedBoxKeepsItsSize();
};

void TestEditableCombo::likeSetEditable_data() {
    QTest::addColumn<QString>("property");
    for (const char* name : {"editable", "completer", "size", "focus policy", "input method",
                             "line frame", "line palette", "line focus proxy", "list delegate",
                             "list scroll bar", "list mouse tracking", "list frame", "list margins"})
        QTest::newRow(name) << QString(name);
}

void TestEditableCombo::likeSetEditable() {
    QFETCH(QString, property);
    Boxes boxes;
    QCOMPARE(Property(*boxes.made, property), Property(*boxes.reference, property));
}

void TestEditableCombo::openListLikeSetEditable() {
    Boxes boxes;
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.window));
    QSize listSize[2];
    QRect firstRow[2];
    int i = 0;
    for (QComboBox* box : {boxes.reference, boxes.made}) {
        box->showPopup();
        QWidget* frame = box->view()->parentWidget();
        QTRY_VERIFY(frame->isVisible());
        listSize[i] = frame->size();
        firstRow[i] = box->view()->visualRect(box->model()->index(0, 0));
        QVERIFY(!box->view()->verticalScrollBar()->isVisible());
        box->hidePopup();
        QTRY_VERIFY(!frame->isVisible());
        ++i;
    }
    QCOMPARE(listSize[1], listSize[0]);
    QCOMPARE(firstRow[1], firstRow[0]);
}

void TestEditableCombo::sizedBoxKeepsItsSize() {
    QComboBox box;
    box.resize(81, 21);
    ui::MakeEditableWithoutCompleter(box);
    QCOMPARE(box.size(), QSize(81, 21));
    QVERIFY(box.isEditable());
}

QTEST_MAIN(TestEditableCombo)
#include "tst_editable_combo.moc"
