// The yardstick of the Win32 program's start-up: a plain Win32 window with
// the calculator's twenty components, made the plainest way. The same
// classes (static, combo box, edit, button; the timers are not started by
// either program before it is used), the same places, texts and lists, the
// same three faces of "MS Sans Serif" in its Cyrillic set at 96 pixels per
// inch, the same resources (icon, manifest: the common controls of version
// 6), and nothing else: no rules, no handlers, no dialog manager, no
// subclassing, no hints, no measuring of the density. Closing the window ends it with exit code 0.

#include <windows.h>

#include <commctrl.h>

namespace {

enum Font { Window, Bold, Label };

struct Component {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
    int left, top, width, height;
    const wchar_t* text;
    Font font;
    const wchar_t* const* items;
};

constexpr const wchar_t* kSections[] = {L"32", L"40", L"44", L"50", L"60", L"80", L"100", L"150", L"175", L"200",
                                        L"225", L"250", L"275", nullptr};
constexpr const wchar_t* kDensities[] = {L"500", L"600", nullptr};
constexpr const wchar_t* kFactors[] = {L"1.1", L"1.2", L"1.3", L"1", nullptr};
constexpr const wchar_t* kSpacings[] = {L"250", L"300", L"310", L"350", L"400", L"500", L"600", L"700", L"800",
                                        L"900", L"1000", L"1100", L"1200", L"1300", L"1400", L"1500", L"2000",
                                        nullptr};
constexpr const wchar_t* kAngles[] = {L"15", L"20", L"25", L"30", L"35", L"40", L"45", L"50", L"55", nullptr};

constexpr DWORD kLabel = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
constexpr DWORD kCombo = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
constexpr DWORD kEdit = WS_TABSTOP | ES_AUTOHSCROLL;

// Height of a combo box: its field and the open list of up to 30 rows of 13.
constexpr int ListHeight(int rows) { return 21 + rows * 13 + 2; }

const Component kComponents[] = {
    {L"STATIC", kLabel, 0, 32, 24, 108, 16, L"Высота, hб, мм", Label, nullptr},
    {L"STATIC", kLabel, 0, 24, 56, 112, 16, L"Ширина, bб, мм", Label, nullptr},
    {L"STATIC", kLabel, 0, 16, 88, 143, 16, L"Плотность, p, кг/м3", Label, nullptr},
    {L"STATIC", kLabel, 0, 8, 120, 122, 16, L"Коэф по нагр, Yf", Label, nullptr},
    {L"STATIC", kLabel, 0, 24, 152, 84, 16, L"Шаг, Sб, мм", Label, nullptr},
    {L"STATIC", kLabel, 0, 96, 256, 93, 16, L"Угол кровли", Label, nullptr},
    {L"STATIC", kLabel, 0, 8, 216, 183, 16, L"Вес обрешетки, g1, кг/м2", Label, nullptr},
    {L"STATIC", SS_LEFT | SS_NOPREFIX, 0, 8, 288, 182, 32, L"Вес обрешетки в плане, g, кг/м2", Label, nullptr},
    {L"BUTTON", BS_PUSHBUTTON, 0, 120, 328, 81, 25, L"Velmor", Bold, nullptr},
    {WC_COMBOBOXW, kCombo, 0, 184, 24, 81, ListHeight(13), L"32", Window, kSections},
    {WC_COMBOBOXW, kCombo, 0, 184, 56, 81, ListHeight(13), L"100", Window, kSections},
    {WC_COMBOBOXW, kCombo, 0, 184, 88, 81, ListHeight(2), L"500", Window, kDensities},
    {WC_COMBOBOXW, kCombo, 0, 184, 120, 81, ListHeight(4), L"1.1", Window, kFactors},
    {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, 184, 184, 97, 25, L"Расчет", Bold, nullptr},
    {WC_COMBOBOXW, kCombo, 0, 184, 152, 81, ListHeight(17), L"350", Window, kSpacings},
    {L"EDIT", kEdit, WS_EX_CLIENTEDGE, 200, 216, 81, 21, L"0", Bold, nullptr},
    {WC_COMBOBOXW, kCombo, 0, 200, 256, 81, ListHeight(9), L"30", Window, kAngles},
    {L"EDIT", kEdit, WS_EX_CLIENTEDGE, 200, 288, 81, 21, L"0", Bold, nullptr},
};

HFONT MakeFont(int pixelHeight, bool bold) {
    return CreateFontW(-pixelHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       L"MS Sans Serif");
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = &WindowProc;
    form.hInstance = instance;
    form.hIcon = LoadIconW(instance, L"MAINICON");
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = L"FloorWindow";
    RegisterClassExW(&form);
    HWND window = CreateWindowExW(0, L"FloorWindow", L"Вес обрешетки", WS_OVERLAPPEDWINDOW, 342, 120, 331, 388,
                                  nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;

    const HFONT fonts[] = {MakeFont(11, false), MakeFont(11, true), MakeFont(13, true)};
    int id = 100;
    for (const Component& c : kComponents) {
        HWND control = CreateWindowExW(c.exStyle, c.className, c.text, WS_CHILD | WS_VISIBLE | c.style, c.left, c.top,
                                       c.width, c.height, window, reinterpret_cast<HMENU>(INT_PTR(id++)), instance,
                                       nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[c.font]), FALSE);
        for (const wchar_t* const* item = c.items; item && *item; ++item)
            SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(*item));
        // A combo box's field does not take the window's name.
        if (c.items)
            SetWindowTextW(control, c.text);
    }

    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    for (HFONT font : fonts)
        DeleteObject(font);
    return int(message.wParam);
}
