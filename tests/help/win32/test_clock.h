#pragma once
// Test help: the Win32 window's delays on a clock of the test's own, so that
// a test lets half a second pass in no time and the same gestures give the
// same firings on every run, however busy the machine is.
//
// While it lives, every arming of a win32::TTimer is noted on the clock's
// time line instead of starting a system timer; Pass(ms) moves the time line
// on and, for each delay that falls due on the way and is still armed by
// that arming, sends its window the WM_TIMER it would have had, in the order
// of the time line. A handler that leaves its delay armed gets it again one
// interval later. So the delays keep their own rules (an armed delay is not
// restarted, the handler stops it first, a delay fires while a box is up
// when the box's loop lets time pass); only the time is the clock's.
//
//   armed at 0 with 500, Pass(499)            -> nothing
//   then Pass(1)                              -> one WM_TIMER
//   armed at 0, armed again at 300, Pass(200) -> one WM_TIMER, at 500
//   armed at 0, stopped at 100, Pass(900)     -> nothing
//   Refuse(true)                              -> every later arming fails
//                                                 (EOutOfResources), until Refuse(false)
// Pass may be called again from inside a handler it delivered to (a box up
// over the window); the outer call goes on from where the inner one left
// the time line. The clock puts back the timers it found when it ends.

#include "win32/controls/TTimer.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace test {

class Win32TestClock {
public:
    Win32TestClock();
    ~Win32TestClock();
    Win32TestClock(const Win32TestClock&) = delete;
    Win32TestClock& operator=(const Win32TestClock&) = delete;

    std::int64_t Now() const { return now_; }
    std::int64_t Firings() const { return firings_; }
    void Refuse(bool refuse) { refuse_ = refuse; }
    void Pass(std::int64_t ms);

private:
    struct Arming {
        HWND window;
        UINT_PTR id;
        std::int64_t due;
        UINT interval;
    };
    static bool Start(HWND window, UINT_PTR id, UINT intervalMs);
    static void Stop(HWND window, UINT_PTR id);

    win32::TTimer::TimerFunctions previous_;
    std::vector<Arming> armings_;
    std::int64_t now_ = 0;
    std::int64_t firings_ = 0;
    bool refuse_ = false;
};

} // namespace test
