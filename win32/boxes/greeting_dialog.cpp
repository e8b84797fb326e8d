#include "win32/boxes/greeting_dialog.h"

#include "rules/form_definition.h"
#include "rules/greeting_layout.h"
#include "win32/boxes/box_copy_keys.h"
#include "win32/boxes/modal_scope.h"
#include "win32/controls/window_text.h"
#include "win32/window/window_fonts.h"

#include <stdexcept>
#include <vector>

namespace win32 {

namespace {

constexpr int kTextId = 100;

struct Greeting {
    HWND mainWindow;
    HFONT font = nullptr;
};

// A dialog template in memory: the frame and its two controls, each where
// WM_INITDIALOG moves it once the font is measured.
std::vector<WORD> GreetingTemplate() {
    std::vector<WORD> words;
    const auto dword = [&](DWORD value) {
        words.push_back(LOWORD(value));
        words.push_back(HIWORD(value));
    };
    const auto align = [&] {
        if (words.size() % 2 != 0)
            words.push_back(0);
    };
    // DLGTEMPLATE: style, extended style, 2 items, x, y, cx, cy; no menu,
    // the dialog class, an empty title.
    dword(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    dword(0);
    words.push_back(2);
    for (int i = 0; i < 4; ++i)
        words.push_back(0);
    words.insert(words.end(), {0, 0, 0});
    const auto item = [&](DWORD style, WORD id, WORD atom) {
        align();
        dword(style | WS_CHILD | WS_VISIBLE);
        dword(0);
        for (int i = 0; i < 4; ++i)
            words.push_back(0);
        words.push_back(id);
        words.insert(words.end(), {0xFFFF, atom, 0, 0}); // class by atom, empty text, no data
    };
    item(SS_LEFT | SS_NOPREFIX, kTextId, 0x0082);         // STATIC
    item(BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 0x0080);    // BUTTON
    return words;
}

HFONT MessageFont(HWND window) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    using ForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    static const auto forDpi = reinterpret_cast<ForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
    const BOOL read = forDpi ? forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, UINT(DensityOf(window)))
                             : SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return read ? CreateFontIndirectW(&metrics.lfMessageFont) : nullptr;
}

void LayOut(HWND dialog, const Greeting& greeting) {
    HWND text = GetDlgItem(dialog, kTextId);
    HWND ok = GetDlgItem(dialog, IDOK);
    const HFONT font = greeting.font ? greeting.font : reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    HMONITOR monitor = MonitorFromWindow(greeting.mainWindow, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(monitor, &screen);
    const int screenWidth = int(screen.rcMonitor.right - screen.rcMonitor.left);

    HDC dc = GetDC(dialog);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE letters{};
    GetTextExtentPoint32W(dc, WideFromUtf8(rules::kDialogUnitLetters).c_str(), 52, &letters);
    const std::wstring caption = Wide(WindowText(ok));
    SIZE captionSize{};
    GetTextExtentPoint32W(dc, caption.c_str(), int(caption.size()), &captionSize);
    const std::wstring shown = Wide(WindowText(text));
    RECT wrapped{0, 0, screenWidth / 2, 0};
    DrawTextW(dc, shown.c_str(), int(shown.size()), &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
    SelectObject(dc, previous);
    ReleaseDC(dialog, dc);

    const rules::GreetingLayout layout = rules::LayOutGreeting(
        {int(letters.cx), int(metrics.tmHeight), {int(wrapped.right), int(wrapped.bottom)}, int(captionSize.cx)});
    MoveWindow(text, layout.text.left, layout.text.top, layout.text.width, layout.text.height, FALSE);
    MoveWindow(ok, layout.button.left, layout.button.top, layout.button.width, layout.button.height, FALSE);

    RECT frame{0, 0, layout.client.width, layout.client.height};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int width = int(frame.right - frame.left);
    const int height = int(frame.bottom - frame.top);
    const RECT& area = screen.rcMonitor;
    SetWindowPos(dialog, nullptr, int(area.left) + (int(area.right - area.left) - width) / 2,
                 int(area.top) + (int(area.bottom - area.top) - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK GreetingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto& greeting = *reinterpret_cast<const Greeting*>(lParam);
        SetWindowTextUtf8(dialog, rules::kApplicationTitle);
        SetWindowTextUtf8(GetDlgItem(dialog, kTextId), rules::kGreetingText);
        SetWindowTextUtf8(GetDlgItem(dialog, IDOK), rules::kGreetingButton);
        LayOut(dialog, greeting);
        return TRUE; // the focus on OK
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    default: break;
    }
    return FALSE;
}

} // namespace

void ShowGreeting(HWND mainWindow) {
    Greeting greeting{mainWindow, MessageFont(mainWindow)};
    const std::vector<WORD> dialog = GreetingTemplate();
    INT_PTR shown = -1;
    {
        const ModalScope scope;
        const BoxCopyKeys copying(kTextId);
        shown = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(dialog.data()),
                                        mainWindow, &GreetingProc, reinterpret_cast<LPARAM>(&greeting));
    }
    if (greeting.font)
        DeleteObject(greeting.font);
    if (shown == -1 || shown == 0)
        throw std::runtime_error("Error creating window handle");
}

} // namespace win32
