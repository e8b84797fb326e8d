#pragma once
// Test help: a user's keys and clicks into the Win32 window, as real input
// (SendInput) that the system turns into the window's messages, and the
// window's messages handled until what they do is seen.
//
//   Press(VK_TAB), Press(VK_TAB, {VK_SHIFT})  -> the key, with modifiers held
//   Type(u"4,5")                              -> each character as the key that
//                                                types it on the keyboard layout
//   Click(control), Click(control, point)     -> the left button pressed and
//                                                released over the control, in
//                                                one go (a point in its client
//                                                coordinates; the middle if none)
//   MoveTo, MouseDown, MouseUp(control, point) -> the pointer moved there, the
//                                                button pressed or released there
//   Drag(control, from, to)                   -> pressed at from, moved to to and
//                                                released there, in one go (a
//                                                scroll bar's thumb)
//   Wheel(control, notches)                   -> the pointer over the control's
//                                                middle and the wheel turned:
//                                                > 0 away from the user (up),
//                                                < 0 towards the user (down)
//   SendPress(key, held), SendClick(control)  -> the same input sent, and left to
//                                                whatever loop runs to handle (a
//                                                test inside the program's own
//                                                message loop, which must see
//                                                the window's WM_QUIT)
//   Pump()                                    -> every message waiting handled
//   PumpUntil(seen)                           -> messages handled until seen()
//                                                holds; false after 20 s (a
//                                                guard against a hang only)

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string_view>

namespace test {

void Press(WORD key, std::initializer_list<WORD> held = {});
void Type(std::u16string_view text);
void Click(HWND control);
void Click(HWND control, POINT at);
void SendPress(WORD key, std::initializer_list<WORD> held = {});
void SendClick(HWND control);
void MoveTo(HWND control, POINT at);
void MouseDown(HWND control, POINT at);
void MouseUp(HWND control, POINT at);
void Drag(HWND control, POINT from, POINT to);
void Wheel(HWND control, int notches);

void Pump();
bool PumpUntil(const std::function<bool()>& seen);

} // namespace test
