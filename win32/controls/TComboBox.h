#pragma once
// An editable drop-down box (COMBOBOX, CBS_DROPDOWN) that completes typed
// text against its list and keeps its own list position, ItemIndex, beside
// the text: the native box with the rules of rules::ComboBoxRules laid over
// its notifications.
//
// The rule it adds to the native box: the Change event and ItemIndex follow
// the user's gestures only, never the box's own bookkeeping nor the
// program's texts. The native box's own list position (CB_GETCURSEL), which
// screen readers and other programs read, is ItemIndex after every gesture,
// with the field's text and selection left as the gesture made them.
//   a click on an entry of the open list (CBN_SELENDOK)
//                     -> Text = the entry, ItemIndex = its position, then Change
//   Up / Down / PageUp / PageDown or the wheel, the list closed
//                     -> the entry rules::ArrowStep gives, chosen as above
//                        (Alt+Down, Alt+Up and F4 open and close the list)
//   the box focused by the keyboard (Tab, Shift+Tab)
//                     -> its whole text selected, every time; a click into
//                        the field leaves the caret where it falls
//   opening the list  -> the whole text selected; the entry rules::OpenListRow
//                        gives (ItemIndex, or else the first entry the text
//                        begins) highlighted
//   a key in the open list (rules::InOpenList): a step chooses at once and
//                        the list stays open; Escape, Enter and F4 close it
//                        and choose nothing more; any other key edits the text
//   a typed character -> rules::TypeCharacter: completed -> Change only when
//                        ItemIndex changed; typed as usual -> ItemIndex -1, Change
//   Backspace         -> the box deletes (a character beyond U+FFFF whole,
//                        both halves of its pair); ItemIndex -1, Change
//                        (also when nothing was deleted)
//   any other edit by the user (Delete, which takes a pair whole too, cut,
//                        paste, undo, the context menu)
//                     -> ItemIndex -1, Change; a key that changes nothing: nothing
//   SetText(another text) -> Text shown, ItemIndex kept, no Change
//   SetText(the text shown) -> nothing at all
// The box's text has no length limit. Change is raised plainly; the window
// binds its handler inside the failure boundary.

#include "rules/combo_box_rules.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace win32 {

// Where a box stands and in which font: its field's left and top edges and
// width, and the height of a row of its open list, which shows every entry
// (up to 30).
struct ComboPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    HFONT font = nullptr;
    int itemHeight = 0;
    friend bool operator==(const ComboPlace&, const ComboPlace&) = default;
};

class TComboBox {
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
    int ItemIndex() const { return rules_.ItemIndex(); }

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
