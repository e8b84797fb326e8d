#include "installed_program.h"

#include "input.h"
#include "rules/form_definition.h"
#include "rules/utf16.h"
#include "win32/window/Unit1.h"

#include <cstring>

namespace test {

namespace {

// Twenty times the slowest quiet step seen (a start with the server cold).
constexpr DWORD kGuardMs = 20000;

// A message to a window of the other process, which may hang: the answer,
// or 0 once the guard has passed.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kGuardMs, &answer))
        return 0;
    return LRESULT(answer);
}

std::wstring WideFromUtf8(const char* text) {
    const std::u16string wide = rules::Utf16(text);
    return std::wstring(wide.begin(), wide.end());
}

std::string Utf8FromWide(const std::wstring& text) { return rules::Utf8(std::u16string(text.begin(), text.end())); }

struct Search {
    DWORD process;
    const wchar_t* className;
    const wchar_t* title; // null: any
    HWND owner;           // null: any
    HWND found = nullptr;
};

BOOL CALLBACK Match(HWND window, LPARAM into) {
    auto& search = *reinterpret_cast<Search*>(into);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search.process || !IsWindowVisible(window) || ClassOf(window) != Utf8FromWide(search.className))
        return TRUE;
    if (search.owner && GetWindow(window, GW_OWNER) != search.owner)
        return TRUE;
    if (search.title && TextOf(window) != Utf8FromWide(search.title))
        return TRUE;
    search.found = window;
    return FALSE;
}

// A visible top-level window of the process, by class (and title, owner).
HWND FindShown(DWORD process, const wchar_t* className, const wchar_t* title, HWND owner) {
    Search search{process, className, title, owner};
    EnumWindows(&Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::size_t RowOf(const char* name) {
    const auto& rows = rules::Form1Components();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::strcmp(rows[i].name, name) == 0)
            return i;
    return rows.size();
}

} // namespace

InstalledProgram::InstalledProgram(const std::wstring& exe) {
    std::wstring commandLine = L"\"" + exe + L"\"";
    std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/"));
    STARTUPINFOW start{};
    start.cb = sizeof start;
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &start,
                        &process_)) {
        failure_ = "CreateProcess failed with error " + std::to_string(GetLastError());
        return;
    }
    const std::wstring title = WideFromUtf8(rules::kApplicationTitle);
    HWND found = nullptr;
    const bool up = PumpUntil([&] {
        if (!found)
            found = FindShown(process_.dwProcessId, L"TForm1", title.c_str(), nullptr);
        if (!found)
            return false;
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(process_.dwThreadId, &thread);
        return GetForegroundWindow() == found && thread.hwndFocus && IsChild(found, thread.hwndFocus);
    });
    if (up) {
        window_ = found;
    } else if (WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        failure_ = "the program ended with exit code " + std::to_string(code) + " before its window was up";
    } else {
        failure_ = found ? "the window was shown, but was never in the foreground with a control focused"
                         : "no visible window of class TForm1 titled with the application title";
    }
}

InstalledProgram::~InstalledProgram() {
    if (!process_.hProcess)
        return;
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, kGuardMs);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool InstalledProgram::Foreground() const { return window_ && GetForegroundWindow() == window_; }

HWND InstalledProgram::Control(const char* name) const {
    return window_ ? GetDlgItem(window_, win32::TForm1::IdOf(RowOf(name))) : nullptr;
}

HWND InstalledProgram::Box() const { return FindShown(process_.dwProcessId, L"#32770", nullptr, window_); }

HWND InstalledProgram::OpenList(HWND combo) const {
    RECT client{};
    GetClientRect(combo, &client);
    // The arrow button fills the right end of the box's field.
    Click(combo, {client.right - GetSystemMetrics(SM_CXVSCROLL) / 2 - 1, client.bottom / 2});
    HWND list = nullptr;
    PumpUntil([&] { return (list = FindShown(process_.dwProcessId, L"ComboLBox", nullptr, nullptr)) != nullptr; });
    return list;
}

int InstalledProgram::CloseWithAltF4() {
    if (!process_.hProcess)
        return -1;
    Press(VK_F4, {VK_MENU});
    if (WaitForSingleObject(process_.hProcess, kGuardMs) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    window_ = nullptr;
    return int(code);
}

std::string TextOf(HWND window) {
    const auto length = std::size_t(Ask(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    text.resize(std::size_t(Ask(window, WM_GETTEXT, WPARAM(length + 1), reinterpret_cast<LPARAM>(text.data()))));
    return Utf8FromWide(text);
}

std::vector<std::string> ItemsOf(HWND combo) {
    std::vector<std::string> items;
    const int count = int(Ask(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        const auto length = std::size_t(Ask(combo, CB_GETLBTEXTLEN, WPARAM(i), 0));
        std::wstring item(length + 1, L'\0');
        item.resize(std::size_t(Ask(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(item.data()))));
        items.push_back(Utf8FromWide(item));
    }
    return items;
}

rules::Rect PlaceIn(HWND parent, HWND control) {
    RECT at{};
    GetWindowRect(control, &at);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&at), 2);
    return {int(at.left), int(at.top), int(at.right - at.left), int(at.bottom - at.top)};
}

std::string ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return Utf8FromWide(name);
}

} // namespace test
