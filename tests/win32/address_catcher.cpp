// The stand-in for the browser: the program registered for web addresses
// while a suite or the check of the installed program runs, so that what
// the site button hands the shell is caught instead of opened. A program
// without a console or a window, so that nothing of it shows:
//   address_catcher FILE ADDRESS
//     -> "ADDRESS\n" appended to FILE (UTF-8), in one write; exit code 0
//   address_catcher --note-box FILE ADDRESS
//     -> the same, with " (a box of the program was up)" before the line's
//        end when a box captioned with the application title was visible as
//        the address arrived
//   FILE that cannot be opened or written -> exit code 1
//   any other command line                -> nothing written; exit code 2

#include "rules/form_definition.h"
#include "rules/utf16.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

bool BoxOfTheProgramUp() {
    const std::u16string title = rules::Utf16(rules::kApplicationTitle);
    HWND box = FindWindowW(L"#32770", reinterpret_cast<const wchar_t*>(title.c_str()));
    return box && IsWindowVisible(box);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words)
        return 2;
    const bool noteBox = count == 4 && std::wstring(words[1]) == L"--note-box";
    if (count != 3 && !noteBox) {
        LocalFree(words);
        return 2;
    }
    const std::wstring file = words[count - 2];
    const std::wstring address = words[count - 1];
    std::string line = rules::Utf8(std::u16string(address.begin(), address.end()));
    if (noteBox && BoxOfTheProgramUp())
        line += " (a box of the program was up)";
    line += '\n';
    HANDLE handle = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    LocalFree(words);
    if (handle == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const BOOL wrote = WriteFile(handle, line.data(), DWORD(line.size()), &written, nullptr);
    CloseHandle(handle);
    return wrote && written == line.size() ? 0 : 1;
}
