#pragma once
// A caption on the window's face (STATIC): its text at the top left of its
// box, never the focus, no "&" mnemonic; one line unless it wraps at word
// boundaries within its width.
//   SizeToCaption: one line -> as wide as its caption and as high as its
//   font's line; wrapping -> its width kept, as high as the wrapped lines

#include "win32/controls/child_control.h"

#include <windows.h>

namespace win32 {

class TLabel {
public:
    TLabel(HWND parent, int id, bool wordWrap, const ControlPlace& at, const wchar_t* caption);
    HWND Handle() const { return label_; }
    void SizeToCaption(HFONT font);

private:
    HWND label_;
    bool wordWrap_;
};

} // namespace win32
