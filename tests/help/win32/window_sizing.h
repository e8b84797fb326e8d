#pragma once
// Test help: the main window resized as a drag of its frame does, and its
// scroll bars read as the user sees them.
//
//   SizeClient(form, {250, 300}) -> the client area, without scroll bars,
//                                   250 x 300 (the bars then take from it)
//   ScrollBarShown(form, OBJID_HSCROLL / OBJID_VSCROLL)
//                                -> whether that bar is on the screen

#include <windows.h>

namespace test {

void SizeClient(HWND form, SIZE client);
bool ScrollBarShown(HWND form, LONG object);

} // namespace test
