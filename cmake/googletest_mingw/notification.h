// GoogleTest's one-shot signal between threads, for mingw-w64 with the win32
// thread model, whose standard library has no std::mutex for GoogleTest's own
// (cmake/googletest.cmake). Read before gtest-port.h through -include; that
// header then takes this class instead of defining its own.
//   Notify()               -> every waiting and later WaitForNotification returns
//   WaitForNotification()  -> returns once Notify has been called
#pragma once

namespace testing::internal {

class Notification {
public:
    Notification();
    ~Notification();
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify();
    void WaitForNotification();

private:
    void* event_; // a manual-reset Windows event, kept out of the header with <windows.h>
};

} // namespace testing::internal
