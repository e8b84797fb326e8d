// How long the failure box takes to come up, by the length of its text: the
// time from ShowFailure until the box has painted, for a text quoting 10^3,
// 10^4, 10^5 and 10^6 characters, each as a ratio to a short text measured in
// the same run (medians of BW_BOX_RUNS runs, 7 by default, the lengths taking
// turns). Run on the platform QT_QPA_PLATFORM names (scripts/bench.sh: a
// private Xvfb).
#include "calc/failures.h"
#include "ui/boxes/failure_display.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Closes the box at its first paint and notes when that came.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    qint64 painted = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || painted >= 0)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* box = widget ? qobject_cast<QMessageBox*>(widget->window()) : nullptr;
        if (!box)
            return false;
        painted = clock_.nsecsElapsed();
        QTimer::singleShot(0, box, &QDialog::accept);
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

qint64 BoxTime(const std::string& typed) {
    QElapsedTimer clock;
    FirstPaint paint(clock);
    clock.start();
    ui::ShowFailure(calc::EConvertError(typed));
    return paint.painted;
}

double Median(std::vector<qint64> values) {
    std::sort(values.begin(), values.end());
    return double(values[values.size() / 2]);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Вес обрешетки"));
    const char* runsSetting = std::getenv("BW_BOX_RUNS");
    const int runs = runsSetting ? std::max(1, std::atoi(runsSetting)) : 7;
    const std::vector<std::size_t> lengths{3, 1000, 10000, 100000, 1000000};

    BoxTime("abc"); // the first box pays for fonts and styles once
    std::map<std::size_t, std::vector<qint64>> times;
    for (int run = 0; run < runs; ++run)
        for (std::size_t length : lengths)
            times[length].push_back(BoxTime(std::string(length, '7')));

    const double baseline = Median(times[3]);
    std::printf("Failure box until painted, %d runs, platform %s\n", runs,
                qPrintable(QGuiApplication::platformName()));
    std::printf("%12s %12s %8s\n", "characters", "median ms", "ratio");
    for (std::size_t length : lengths) {
        const double median = Median(times[length]);
        std::printf("%12zu %12.2f %8.2f\n", length, median / 1e6, median / baseline);
    }
    return 0;
}
