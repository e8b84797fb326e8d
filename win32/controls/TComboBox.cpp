#include "win32/controls/TComboBox.h"

#include "rules/form_definition.h"
#include "rules/open_list_keys.h"
#include "rules/text_edit.h"
#include "rules/utf16.h"
#include "win32/controls/child_control.h"
#include "win32/controls/key_press.h"
#include "win32/controls/window_text.h"

#include <commctrl.h>

#include <algorithm>

namespace win32 {

namespace {

constexpr UINT_PTR kEditSubclass = 1;
constexpr UINT_PTR kBoxSubclass = 2;
// Sent to the box's field after the native box has highlighted its own
// choice on opening, to highlight ours.
constexpr UINT kHighlightMessage = WM_APP + 1;
// Posted when the list closes, to set the native position to ours once the
// box has done with its own.
constexpr UINT kFollowMessage = WM_APP + 2;

// Sets a flag for the time of one of our own edits.
class OwnEdit {
public:
    explicit OwnEdit(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~OwnEdit() { flag_ = was_; }
    OwnEdit(const OwnEdit&) = delete;
    OwnEdit& operator=(const OwnEdit&) = delete;

private:
    bool& flag_;
    bool was_;
};

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void Select(HWND edit, int start, int length) { SendMessageW(edit, EM_SETSEL, WPARAM(start), LPARAM(start + length)); }

// The height of a drop-down box's window: its field's, which follows the
// font, and below it the open list's. (Its window rectangle is its field
// alone while the list is closed.)
int DroppedHeight(int fieldHeight, std::size_t items, int itemHeight) {
    return fieldHeight + std::min<int>(int(items), rules::kDropDownCount) * itemHeight + 2;
}

int FieldHeight(HWND box) {
    RECT field{};
    GetWindowRect(box, &field);
    return int(field.bottom - field.top);
}

} // namespace

TComboBox::TComboBox(HWND parent, int id, const std::vector<std::string>& items, const ComboPlace& at,
                     const std::u16string& text)
    : placed_(at) {
    // A field is as high as a row of text and its frame, 8 pixels; checked
    // below once the box has its font.
    const int expectedField = at.itemHeight + 8;
    box_ = MakeChildControl(parent, id, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0,
                            {at.left, at.top, at.width, DroppedHeight(expectedField, items.size(), at.itemHeight),
                             at.font},
                            L"");
    if (!box_)
        return;
    SendMessageW(box_, CB_SETITEMHEIGHT, 0, at.itemHeight);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(box_, &info);
    edit_ = info.hwndItem;
    list_ = info.hwndList;
    // No length limit: an edit stops at 30000 characters by default.
    SendMessageW(box_, CB_LIMITTEXT, 0, 0);
    // Filled with drawing off, the list lays itself out once, not once for
    // each entry: under wine the list as made is a row short of its entries
    // (it opens whole all the same), so that each entry added would also
    // update its scroll bar.
    SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
    std::vector<std::u16string> list;
    for (const std::string& item : items) {
        list.push_back(rules::Utf16(item));
        SendMessageW(box_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(list.back()).c_str()));
    }
    SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
    rules_.SetItems(std::move(list));
    SendMessageW(box_, CB_SETMINVISIBLE, rules::kDropDownCount, 0);
    // Before the subclassing, which under wine makes each message to the box
    // and its field a round trip to the server.
    if (!text.empty())
        SetWindowTextUtf16(box_, text);
    SetWindowSubclass(edit_, &TComboBox::EditProc, kEditSubclass, reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(box_, &TComboBox::BoxProc, kBoxSubclass, reinterpret_cast<DWORD_PTR>(this));
    // Only a field of another height than expected makes the box's height
    // wrong. (CB_GETDROPPEDCONTROLRECT is no measure of it: wine's leaves
    // the field out, so that each box would be moved, and laid out anew,
    // to the height it already has.)
    const int field = FieldHeight(box_);
    if (field != expectedField)
        MoveWindow(box_, at.left, at.top, at.width, DroppedHeight(field, items.size(), at.itemHeight), FALSE);
}

TComboBox::~TComboBox() {
    if (edit_)
        RemoveWindowSubclass(edit_, &TComboBox::EditProc, kEditSubclass);
    if (box_)
        RemoveWindowSubclass(box_, &TComboBox::BoxProc, kBoxSubclass);
}

std::u16string TComboBox::Text() const { return WindowText(box_); }

void TComboBox::SetText(const std::u16string& text) {
    if (text == Text())
        return;
    const OwnEdit own(editing_);
    SetWindowTextUtf16(box_, text);
}

std::string TComboBox::Utf8Text() const { return rules::Utf8(Text()); }

void TComboBox::SetUtf8Text(const std::string& text) { SetText(rules::Utf16(text)); }

void TComboBox::Place(const ComboPlace& at) {
    if (at == placed_)
        return;
    placed_ = at;
    SendMessageW(box_, WM_SETFONT, reinterpret_cast<WPARAM>(at.font), TRUE);
    SendMessageW(box_, CB_SETITEMHEIGHT, 0, at.itemHeight);
    MoveWindow(box_, at.left, at.top, at.width, DroppedHeight(FieldHeight(box_), rules_.Items().size(), at.itemHeight),
               TRUE);
}

void TComboBox::Notified(WORD code) {
    switch (code) {
    case CBN_EDITCHANGE:
        if (!editing_)
            Apply(rules_.Edited(Text()), Write::Edit);
        break;
    case CBN_SELENDOK: {
        // A click on an entry of the open list; the keys of the open list
        // are ours, and close it as our own edit.
        if (editing_)
            break;
        const int index = int(SendMessageW(box_, CB_GETCURSEL, 0, 0));
        if (index >= 0)
            Apply(rules_.Choose(index), Write::Replace);
        break;
    }
    case CBN_DROPDOWN:
        PostMessageW(edit_, kHighlightMessage, 0, 0);
        break;
    case CBN_CLOSEUP:
        // The open list's row under the pointer, or the one highlighted on
        // opening, is the native position until a choice or our own edit:
        // once the list has closed, and its choice is made, it is ItemIndex
        // again.
        PostMessageW(edit_, kFollowMessage, 0, 0);
        break;
    default: break;
    }
}

// The box itself is given the focus by the keyboard (Tab, Shift+Tab) and by
// the window's first activation, and hands it to its field; a click into
// the field focuses the field directly. The native box of some systems
// selects its text only the first time it is focused.
LRESULT CALLBACK TComboBox::BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* combo = reinterpret_cast<TComboBox*>(self);
    const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
    if (message == WM_SETFOCUS && combo->box_ == box && combo->edit_ && GetFocus() == combo->edit_)
        Select(combo->edit_, 0, int(GetWindowTextLengthW(combo->edit_)));
    return result;
}

LRESULT CALLBACK TComboBox::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR self) {
    auto* box = reinterpret_cast<TComboBox*>(self);
    if (box->edit_ != edit)
        return DefSubclassProc(edit, message, wParam, lParam);
    return box->OnEditMessage(message, wParam, lParam);
}

LRESULT TComboBox::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        if (OnKeyDown(wParam, lParam))
            return 0;
        break;
    case WM_CHAR: {
        const auto c = static_cast<wchar_t>(wParam);
        if (c == L'\b') {
            Backspace(wParam, lParam);
            return 0;
        }
        if (c == L'\r' || c == L'\n')
            return 0; // Enter presses no button and types nothing
        if (c < L' ' || c == 0x7F)
            break; // Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, ...: the field's own
        if (IsHighSurrogate(c)) {
            pendingHigh_ = char16_t(c);
            return 0;
        }
        if (IsLowSurrogate(c) && pendingHigh_ != 0) {
            const char16_t pair[] = {pendingHigh_, char16_t(c)};
            pendingHigh_ = 0;
            Type(std::u16string_view(pair, 2));
            return 0;
        }
        pendingHigh_ = 0;
        const char16_t one = char16_t(c);
        Type(std::u16string_view(&one, 1));
        return 0;
    }
    case WM_MOUSEWHEEL: {
        const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
        if (delta == 0 || ListOpen())
            break;
        Apply(rules_.Step(delta > 0 ? rules::ArrowKey::Up : rules::ArrowKey::Down), Write::Replace);
        return 0;
    }
    case kFollowMessage:
        if (!ListOpen())
            FollowPosition();
        return 0;
    case kHighlightMessage:
        if (ListOpen()) {
            HighlightPosition();
            Select(edit_, 0, int(GetWindowTextLengthW(edit_)));
        }
        return 0;
    default: break;
    }
    return DefSubclassProc(edit_, message, wParam, lParam);
}

bool TComboBox::OnKeyDown(WPARAM key, LPARAM lParam) {
    const rules::KeyPress press = KeyPressOf(key, lParam, ModifiersHeldNow());
    if (key == VK_DELETE)
        WidenOverPairAfterCaret();
    if (ListOpen()) {
        const rules::OpenListKey what = rules::InOpenList(press);
        switch (what.action) {
        case rules::OpenListAction::Step: {
            const int highlighted = int(SendMessageW(list_, LB_GETCURSEL, 0, 0));
            const rules::Reaction reaction = rules_.StepFrom(highlighted, what.step);
            if (reaction.field)
                SendMessageW(list_, LB_SETCURSEL, WPARAM(ItemIndex()), 0);
            Apply(reaction, Write::Replace);
            return true;
        }
        case rules::OpenListAction::Close: {
            const OwnEdit own(editing_);
            SendMessageW(box_, CB_SHOWDROPDOWN, FALSE, 0);
            return true;
        }
        case rules::OpenListAction::CloseAndFocusNext:
        case rules::OpenListAction::CloseAndFocusPrevious: {
            {
                const OwnEdit own(editing_);
                SendMessageW(box_, CB_SHOWDROPDOWN, FALSE, 0);
            }
            const bool back = what.action == rules::OpenListAction::CloseAndFocusPrevious;
            SendMessageW(GetParent(box_), WM_NEXTDLGCTL, back ? 1 : 0, FALSE);
            return true;
        }
        case rules::OpenListAction::Text: return false;
        }
        return false;
    }
    const bool arrow = key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
    if (!arrow || press.modifiers.alt)
        return false; // Alt+Down and Alt+Up open and close the list
    if (const auto step = rules::StepInClosedBox(press))
        Apply(rules_.Step(*step), Write::Replace);
    return true;
}

void TComboBox::Type(std::u16string_view typed) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const rules::TypingState before{Text(), int(start), int(end - start), int(start)};
    Apply(rules_.Type(before, typed), Write::Edit);
}

void TComboBox::Backspace(WPARAM wParam, LPARAM lParam) {
    {
        const OwnEdit own(editing_);
        // The field's own Backspace takes one UTF-16 unit: before the caret
        // a character beyond U+FFFF is a pair, taken whole.
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        if (start == end && start >= 2) {
            const std::u16string text = Text();
            if (end <= text.size() && IsLowSurrogate(wchar_t(text[end - 1])) &&
                IsHighSurrogate(wchar_t(text[end - 2])))
                Select(edit_, int(end - 2), 2);
        }
        DefSubclassProc(edit_, WM_CHAR, wParam, lParam);
    }
    Apply(rules_.Backspace(Text()), Write::Edit);
}

// The field's own Delete takes one UTF-16 unit: after the caret a
// character beyond U+FFFF is a pair, selected whole for it to take.
void TComboBox::WidenOverPairAfterCaret() {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (start != end)
        return;
    const std::u16string text = Text();
    if (std::size_t(end) + 1 < text.size() && IsHighSurrogate(wchar_t(text[end])) &&
        IsLowSurrogate(wchar_t(text[end + 1]))) {
        const OwnEdit own(editing_);
        Select(edit_, int(end), 2);
    }
}

bool TComboBox::ListOpen() const { return SendMessageW(box_, CB_GETDROPPEDSTATE, 0, 0) != 0; }

void TComboBox::HighlightPosition() { SendMessageW(list_, LB_SETCURSEL, WPARAM(rules_.Highlighted(Text())), 0); }

void TComboBox::Apply(const rules::Reaction& reaction, Write write) {
    if (reaction.field) {
        const OwnEdit own(editing_);
        const rules::FieldState& field = *reaction.field;
        if (write == Write::Replace) {
            if (Text() != field.text)
                SetWindowTextUtf16(edit_, field.text);
        } else {
            const rules::TextEdit edit = rules::EditBetween(Text(), field.text);
            if (edit.removed > 0 || !edit.inserted.empty()) {
                Select(edit_, edit.at, edit.removed);
                SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(edit.inserted).c_str()));
            }
        }
        Select(edit_, field.selectionStart, field.selectionLength);
    }
    FollowPosition();
    if (reaction.change && Change)
        Change();
}

// The native box's own position (CB_SETCURSEL) puts the entry's text into
// the field, or empties it for none, and selects it: the field's text and
// selection are put back as they were, as our own edit.
void TComboBox::FollowPosition() {
    const int position = ItemIndex();
    if (int(SendMessageW(box_, CB_GETCURSEL, 0, 0)) == position)
        return;
    const OwnEdit own(editing_);
    const std::u16string text = Text();
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SendMessageW(box_, CB_SETCURSEL, WPARAM(position), 0);
    if (Text() != text)
        SetWindowTextUtf16(edit_, text);
    SendMessageW(edit_, EM_SETSEL, WPARAM(start), LPARAM(end));
}

} // namespace win32
