#include "hang_guard.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace test {

namespace {

std::string Utf8(const wchar_t* text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(bytes > 0 ? bytes : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);
    return utf8;
}

std::string Describe(HWND window) {
    if (!window)
        return "none";
    wchar_t name[64] = {};
    wchar_t caption[128] = {};
    GetClassNameW(window, name, 64);
    // Not GetWindowText: the window's thread is the one that hangs.
    InternalGetWindowText(window, caption, 128);
    RECT at{};
    GetWindowRect(window, &at);
    char line[512];
    std::snprintf(line, sizeof line, "%p %s \"%s\"%s%s %ld,%ld %ldx%ld", static_cast<void*>(window),
                  Utf8(name).c_str(), Utf8(caption).c_str(), IsWindowVisible(window) ? " visible" : " hidden",
                  IsWindowEnabled(window) ? "" : " disabled", at.left, at.top, at.right - at.left, at.bottom - at.top);
    return line;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM) {
    std::fprintf(stderr, "  top-level %s\n", Describe(window).c_str());
    return TRUE;
}

} // namespace

HangGuard::HangGuard(DWORD ms)
    : ms_(ms), thread_(GetCurrentThreadId()), done_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      watcher_(CreateThread(nullptr, 0, &HangGuard::Watch, this, 0, nullptr)) {}

HangGuard::~HangGuard() {
    SetEvent(done_);
    WaitForSingleObject(watcher_, INFINITE);
    CloseHandle(watcher_);
    CloseHandle(done_);
}

DWORD WINAPI HangGuard::Watch(void* self) {
    const auto& guard = *static_cast<HangGuard*>(self);
    if (WaitForSingleObject(guard.done_, guard.ms_) != WAIT_TIMEOUT)
        return 0;
    const testing::TestInfo* running = testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "hang in %s.%s: still running after %lu ms\n", running ? running->test_suite_name() : "?",
                 running ? running->name() : "?", guard.ms_);
    GUITHREADINFO seen{};
    seen.cbSize = sizeof seen;
    if (GetGUIThreadInfo(guard.thread_, &seen)) {
        std::fprintf(stderr, "  active %s\n  focus %s\n  capture %s\n", Describe(seen.hwndActive).c_str(),
                     Describe(seen.hwndFocus).c_str(), Describe(seen.hwndCapture).c_str());
    }
    std::fprintf(stderr, "  foreground %s\n", Describe(GetForegroundWindow()).c_str());
    EnumThreadWindows(guard.thread_, &PrintWindow, 0);
    std::fflush(stderr);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 124);
    return 0;
}

} // namespace test
