#include "input.h"

#include <vector>

namespace test {

namespace {

void SendOnly(std::vector<INPUT>& inputs) { SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)); }

void Send(std::vector<INPUT>& inputs) {
    SendOnly(inputs);
    Pump();
}

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = WORD(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    if (key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT || key == VK_PRIOR || key == VK_NEXT ||
        key == VK_HOME || key == VK_END || key == VK_INSERT || key == VK_DELETE)
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    return input;
}

INPUT MouseInput(DWORD flags, POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = LONG(screen.x * 65536 / GetSystemMetrics(SM_CXSCREEN) + 1);
    input.mi.dy = LONG(screen.y * 65536 / GetSystemMetrics(SM_CYSCREEN) + 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

POINT ScreenPoint(HWND control, POINT at) {
    ClientToScreen(control, &at);
    return at;
}

void Mouse(HWND control, POINT at, DWORD flags) {
    std::vector<INPUT> inputs{MouseInput(MOUSEEVENTF_MOVE | flags, ScreenPoint(control, at))};
    Send(inputs);
}

std::vector<INPUT> PressInputs(WORD key, std::initializer_list<WORD> held) {
    std::vector<INPUT> inputs;
    for (WORD modifier : held)
        inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (auto it = held.end(); it != held.begin();)
        inputs.push_back(KeyInput(*--it, true));
    return inputs;
}

// In one go, as a hand clicks: a press that starts a loop of its own (a
// scroll bar's arrow, a caption) finds its release already waiting. The
// press and the release carry the point too: under wine the pointer that a
// move puts there may be put back for a moment by the X server's report of
// where it was, and a button without a point of its own goes down there.
std::vector<INPUT> ClickInputs(HWND control, POINT at) {
    const POINT screen = ScreenPoint(control, at);
    return {MouseInput(MOUSEEVENTF_MOVE, screen), MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN, screen),
            MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP, screen)};
}

POINT Middle(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    return {client.right / 2, client.bottom / 2};
}

} // namespace

void Press(WORD key, std::initializer_list<WORD> held) {
    std::vector<INPUT> inputs = PressInputs(key, held);
    Send(inputs);
}

void SendPress(WORD key, std::initializer_list<WORD> held) {
    std::vector<INPUT> inputs = PressInputs(key, held);
    SendOnly(inputs);
}

void Type(std::u16string_view text) {
    for (const char16_t c : text) {
        const SHORT key = VkKeyScanW(wchar_t(c));
        if (key == -1) {
            // Not on the layout: the character itself, as an input method sends it.
            std::vector<INPUT> inputs(2);
            for (int i = 0; i < 2; ++i) {
                inputs[std::size_t(i)].type = INPUT_KEYBOARD;
                inputs[std::size_t(i)].ki.wScan = WORD(c);
                inputs[std::size_t(i)].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
            }
            Send(inputs);
            continue;
        }
        std::vector<WORD> held;
        if (key & 0x100)
            held.push_back(VK_SHIFT);
        if (key & 0x200)
            held.push_back(VK_CONTROL);
        if (key & 0x400)
            held.push_back(VK_MENU);
        std::vector<INPUT> inputs;
        for (WORD modifier : held)
            inputs.push_back(KeyInput(modifier, false));
        inputs.push_back(KeyInput(WORD(key & 0xFF), false));
        inputs.push_back(KeyInput(WORD(key & 0xFF), true));
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            inputs.push_back(KeyInput(*it, true));
        Send(inputs);
    }
}

void Click(HWND control) { Click(control, Middle(control)); }

void Click(HWND control, POINT at) {
    std::vector<INPUT> inputs = ClickInputs(control, at);
    Send(inputs);
}

void SendClick(HWND control) {
    std::vector<INPUT> inputs = ClickInputs(control, Middle(control));
    SendOnly(inputs);
}

void MoveTo(HWND control, POINT at) { Mouse(control, at, 0); }
void Drag(HWND control, POINT from, POINT to) {
    const POINT start = ScreenPoint(control, from);
    const POINT end = ScreenPoint(control, to);
    const POINT half{(start.x + end.x) / 2, (start.y + end.y) / 2};
    std::vector<INPUT> inputs{MouseInput(MOUSEEVENTF_MOVE, start),
                              MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN, start),
                              MouseInput(MOUSEEVENTF_MOVE, half), MouseInput(MOUSEEVENTF_MOVE, end),
                              MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP, end)};
    Send(inputs);
}
void Wheel(HWND control, int notches) {
    std::vector<INPUT> inputs{MouseInput(MOUSEEVENTF_MOVE, ScreenPoint(control, Middle(control)))};
    INPUT wheel = inputs.front();
    wheel.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = DWORD(notches * WHEEL_DELTA);
    inputs.push_back(wheel);
    Send(inputs);
}
void MouseDown(HWND control, POINT at) { Mouse(control, at, MOUSEEVENTF_LEFTDOWN); }
void MouseUp(HWND control, POINT at) { Mouse(control, at, MOUSEEVENTF_LEFTUP); }

void Pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            continue; // a test's window closing; the loop it would end is the test's
        HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (root && IsDialogMessageW(root, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& seen) {
    const ULONGLONG guard = GetTickCount64() + 20000;
    for (;;) {
        Pump();
        if (seen())
            return true;
        if (GetTickCount64() > guard)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

} // namespace test
