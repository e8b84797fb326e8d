#pragma once
// Ctrl+C and Ctrl+Insert in one of the program's boxes (the failure box, the
// greeting) copy it to the clipboard as text (rules::IsCopyKey,
// rules::BoxCopyText, lines ended by CR LF), and leave it up. The keys of a
// box's own message loop are seen through a message filter of the thread,
// for as long as the object lives.
//   a box up, Ctrl+C on it -> "---------------------------\r\n<caption>\r\n
//                              ---...\r\n<text>\r\n---...\r\nOK   \r\n---...\r\n"
// The system's message box copies itself so on Windows; the filter takes the
// key first, so that the copy is the same everywhere and made once.

#include <windows.h>

#include <string>

namespace win32 {

class BoxCopyKeys {
public:
    // `textId`: the control of the box that holds its text; `wholeText`, when
    // given, is copied in its place (the control may hold it cut).
    explicit BoxCopyKeys(int textId, std::string wholeText = {});
    ~BoxCopyKeys();
    BoxCopyKeys(const BoxCopyKeys&) = delete;
    BoxCopyKeys& operator=(const BoxCopyKeys&) = delete;

    // The static control a system message box shows its text in.
    static constexpr int kMessageBoxText = 0xFFFF;

private:
    HHOOK hook_;
};

} // namespace win32
