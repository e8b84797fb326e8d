// Stands in for the browser: the program registered for web addresses while
// the installed program is checked, so that what the site button hands the
// shell is caught instead of opened.
//
//   url_catcher CATCH_FILE ADDRESS
//     -> one line appended to CATCH_FILE (UTF-8): ADDRESS, followed by
//        " (a box of the program was up)" when a box captioned with the
//        application title was visible as the address arrived
//   any other command line -> nothing written, exit code 2

#include "rules/form_definition.h"
#include "rules/utf16.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words || count != 3)
        return 2;
    const std::u16string title = rules::Utf16(rules::kApplicationTitle);
    HWND box = FindWindowW(L"#32770", reinterpret_cast<const wchar_t*>(title.c_str()));
    const std::wstring address = words[2];
    std::string line = rules::Utf8(std::u16string(address.begin(), address.end()));
    if (box && IsWindowVisible(box))
        line += " (a box of the program was up)";
    line += '\n';
    HANDLE file = CreateFileW(words[1], FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const BOOL wrote = WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
    CloseHandle(file);
    LocalFree(words);
    return wrote && written == line.size() ? 0 : 1;
}
