#pragma once
// Test help: a guard against a hang of a Win32 suite, for the time one test
// needs its window. A test that waits on what it sees fails by itself when
// the thing never comes (PumpUntil's guard); what no wait can end is a box
// or a loop that never returns. While the guard lives, a thread of its own
// watches the clock: when the guard is still alive after `ms`, it prints the
// test's name and what the test's thread shows (the active, focused and
// capturing windows, and every top-level window of the thread with its
// class, caption, state and rectangle) and ends the suite with exit code
// 124, so that a hang fails at once and says where it stood.
//   HangGuard guard;         -> nothing, if the test is done within 60 s
//   a box never answered     -> after 60 s: "hang in <test>: ...", exit 124

#include <windows.h>

namespace test {

class HangGuard {
public:
    explicit HangGuard(DWORD ms = 60000);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    static DWORD WINAPI Watch(void* self);

    DWORD ms_;
    DWORD thread_;
    HANDLE done_;
    HANDLE watcher_;
};

} // namespace test
