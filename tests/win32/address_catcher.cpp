// A stand-in for the browser in the suites of the site button, registered
// as the program that opens web addresses (test::SiteCatcher). A program
// without a console or a window, so that nothing of it shows:
//   address_catcher.exe FILE ADDRESS -> "ADDRESS\n" appended to FILE, UTF-8,
//                                       in one write; exit code 0
//   any other command line           -> nothing written; exit code 2

#include <windows.h>
#include <shellapi.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 3)
        return 2;
    const std::wstring address = argv[2];
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, address.c_str(), int(address.size()), nullptr, 0, nullptr, nullptr);
    std::string line(std::size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, address.c_str(), int(address.size()), line.data(), bytes, nullptr, nullptr);
    line += '\n';
    HANDLE file = CreateFileW(argv[1], FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == line.size() ? 0 : 1;
}
