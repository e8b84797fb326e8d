// The smallest Qt 6 Widgets programs with a window: the yardsticks the
// calculator's start-up is measured against (scripts/bench.sh). The window
// has the size the calculator's window maps with on a bare X server (331 x 388),
// so that both paint the same area.
//   minimal_window       -> an empty window
//   minimal_text_window  -> the same window with one line of text, which
//                           brings in what any text costs: the fonts, their
//                           shaping and rasterising, and the accessibility
//                           bridge a label announces itself to
#include <QApplication>
#include <QWidget>
#ifdef BW_WITH_TEXT
#include <QLabel>
#endif

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(331, 388);
#ifdef BW_WITH_TEXT
    auto* label = new QLabel(QStringLiteral("Высота, hб, мм"), &window);
    label->move(32, 24);
#endif
    window.show();
    return application.exec();
}
