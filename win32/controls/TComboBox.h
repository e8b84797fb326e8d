#pragma once
// The combo box of rules/combo_box_rules.h on Win32: the native editable
// drop-down box (COMBOBOX, CBS_DROPDOWN) with rules::ComboBoxRules laid over
// its notifications, keeping its own list position, ItemIndex, beside the
// text.
//
// What Win32 adds:
//   a click on an entry of the open list  -> the box's CBN_SELENDOK
//   the wheel, the list closed             -> a step Up or Down, as the arrows
//   the box focused by the keyboard (Tab, Shift+Tab)
//                     -> its whole text selected, every time; a click into
//                        the field leaves the caret where it falls
//   the native box's own list position and its selection of the entry equal
//   to the text       -> not taken for the user's
//   an edit's limit of 30000 characters    -> none
//   the native list position (CB_GETCURSEL), which screen readers and other
//   programs read     -> ItemIndex after every gesture, the field's text and
//                        selection left as the gesture made them
//   Backspace, Delete beside a character beyond U+FFFF
//                     -> both halves of its pair deleted, never one

#include "rules/combo_box_rules.h"
#include "rules/text_control.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace win32 {

// Where a box stands and in which font: its field's left and top edges and
// width, and the height of a row of its open list, which shows every entry
// (up to rules::kDropDownCount).
struct ComboPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    HFONT font = nullptr;
    int itemHeight = 0;
    friend bool operator==(const ComboPlace&, const ComboPlace&) = default;
};

class TComboBox : public rules::TextControl {
public:
    // Made in its place and font at once: each later change of either lays
    // the native box out anew, which is most of what making one costs.
    // It shows `text` from the start, as after SetText(text).
    TComboBox(HWND parent, int id, const std::vector<std::string>& items, const ComboPlace& at,
              const std::u16string& text);
    ~TComboBox();
    TComboBox(const TComboBox&) = delete;
    TComboBox& operator=(const TComboBox&) = delete;

    HWND Handle() const { return box_; }
    HWND EditHandle() const { return edit_; }
    HWND ListHandle() const { return list_; }

    std::u16string Text() const;
    void SetText(const std::u16string& text);
    int ItemIndex() const override { return rules_.ItemIndex(); }

    // The handlers' text (rules::TextControl).
    std::string Utf8Text() const override;
    void SetUtf8Text(const std::string& text) override;

    // Moved or given another font; nothing when it stands so already.
    void Place(const ComboPlace& at);

    // A notification of the box to its parent (WM_COMMAND's code).
    void Notified(WORD code);

    std::function<void()> Change;

private:
    enum class Write { Edit, Replace };

    static LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self);
    static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    LRESULT OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnKeyDown(WPARAM key, LPARAM lParam);
    void Type(std::u16string_view typed);
    void Backspace(WPARAM wParam, LPARAM lParam);
    void WidenOverPairAfterCaret();
    void HighlightPosition();
    bool ListOpen() const;
    void Apply(const rules::Reaction& reaction, Write write);
    void FollowPosition();

    HWND box_ = nullptr;
    HWND edit_ = nullptr;
    HWND list_ = nullptr;
    ComboPlace placed_;
    rules::ComboBoxRules rules_;
    bool editing_ = false;       // our own edits of the field, not the user's
    char16_t pendingHigh_ = 0;   // the first half of a character typed in two
};

} // namespace win32
