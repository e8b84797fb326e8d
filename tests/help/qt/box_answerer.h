#pragma once
// Test help: answers every box the window shows (a failure box, the
// greeting) at random, as a user would, from the box's own event loop.
//
// When a box shows, Shown(box) is told first, before any event of the box's
// loop. Then, inside that loop: Beneath(box) (while a box is up the window
// must not react; the test aims a few clicks and keys at it), then either
// at once or after up to 1.2 s of the virtual clock (the delays fire
// beneath the box, and a failure there stacks a box on it, answered the same
// way first), the box is answered through its window (boxes.h, Answer) with
// one of: Enter, Escape, a click on OK, its close box. A box that is still up
// after its answer is reported through Stuck(box, how) and closed by force,
// so that the run goes on.

#include "box_watch.h"
#include "gesture_log.h"
#include "random_user.h"
#include "virtual_clock.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <functional>
#include <iterator>
#include <string>

namespace test {

class BoxAnswerer {
public:
    std::function<void(QWidget* box)> Shown;
    std::function<void(QWidget* box)> Beneath;
    std::function<void(QWidget* box, const std::string& how)> Stuck;

    BoxAnswerer(Rng& rng, VirtualClock& clock) : rng_(rng), clock_(clock) {}

private:
    void AnswerAtRandom(const QPointer<QWidget>& box) {
        if (!box || !box->isVisible())
            return;
        if (Beneath)
            Beneath(box);
        int after = 0;
        if (rng_.Chance(50)) {
            after = 1 + rng_.Below(1200);
            clock_.Pass(after);
        }
        if (!box || !box->isVisible())
            return;
        // The user's Enter is the main Enter key, Return.
        static const struct {
            Answering answering;
            const char* name;
        } ways[] = {{Answering::Return, "Enter"},
                    {Answering::Escape, "Escape"},
                    {Answering::OkClick, "OK"},
                    {Answering::CloseBox, "close box"}};
        const auto& way = ways[rng_.Below(int(std::size(ways)))];
        const std::string how = way.name;
        Answer(box, way.answering, Through::Window);
        GestureLog::Instance().Note("    answered with " + how + " after " + std::to_string(after) + "ms" +
                                    (QApplication::activePopupWidget() ? ", a list open" : ""));
        if (box && box->isVisible()) {
            if (Stuck)
                Stuck(box, how);
            if (auto* dialog = qobject_cast<QDialog*>(box.data()))
                dialog->reject();
        }
    }

    Rng& rng_;
    VirtualClock& clock_;
    BoxWatch watch_{[this](QWidget* box) {
                        if (Shown)
                            Shown(box);
                    },
                    [this](QWidget* box) { AnswerAtRandom(box); }};
};

} // namespace test
