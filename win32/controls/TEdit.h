#pragma once
// A one-line, editable text box (EDIT) with a sunken border and no length
// limit (an edit stops at 30000 characters by default). All its text is
// selected when it gets the focus from the keyboard, as the dialog manager
// does for a field; a click leaves the caret where it falls.

#include "rules/text_control.h"
#include "win32/controls/child_control.h"

#include <windows.h>

#include <string>

namespace win32 {

class TEdit : public rules::TextControl {
public:
    TEdit(HWND parent, int id, const ControlPlace& at);
    HWND Handle() const { return edit_; }
    std::u16string Text() const;
    void SetText(const std::u16string& text);

    // The handlers' text (rules::TextControl).
    std::string Utf8Text() const override;
    void SetUtf8Text(const std::string& text) override;

private:
    HWND edit_;
};

} // namespace win32
