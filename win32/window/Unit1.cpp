#include "win32/window/Unit1.h"

#include "calc/number_text.h"
#include "rules/form_definition.h"
#include "rules/scroll_bars.h"
#include "rules/utf16.h"
#include "win32/boxes/greeting_dialog.h"
#include "win32/boxes/site_visit.h"
#include "win32/controls/child_control.h"
#include "win32/controls/window_text.h"
#include "win32/window/control_colours.h"
#include "win32/window/failure_boundary.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace win32 {

namespace {

constexpr wchar_t kClassName[] = L"TForm1";
// How far one click on a scroll bar's arrow moves the controls.
constexpr int kScrollLine = 8;
// Posted by the constructor: the hints are made by the first turn of the
// message loop, once the window is shown. No pointer rests on a control
// before that, and the tooltip window is no part of showing the window.
constexpr UINT kMakeHintsMessage = WM_APP + 20;

HICON MainIcon(HINSTANCE instance, int metric) {
    const int size = GetSystemMetrics(metric);
    return static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

void RegisterFormClass(HINSTANCE instance, WNDPROC procedure) {
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.style = CS_DBLCLKS;
    form.lpfnWndProc = procedure;
    // A dialog class: the dialog manager keeps its state here.
    form.cbWndExtra = DLGWINDOWEXTRA;
    form.hInstance = instance;
    form.hIcon = MainIcon(instance, SM_CXICON);
    form.hIconSm = MainIcon(instance, SM_CXSMICON);
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = kClassName;
    if (!RegisterClassExW(&form))
        throw std::runtime_error("Error creating window class");
    registered = true;
}

UINT TaskbarCreated() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

} // namespace

TForm1::TForm1(HINSTANCE instance) : TForm1(instance, rules::Form1Components()) {}

TForm1::TForm1(HINSTANCE instance, std::vector<rules::ComponentDefinition> components)
    : components_(std::move(components)) {
    RegisterFormClass(instance, &TForm1::WindowProc);
    const rules::FormDefinition& form = rules::Form1Definition();
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, WideFromUtf8(form.caption).c_str(),
                              WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN, form.outerPosition.x,
                              form.outerPosition.y, form.outerSize.width, form.outerSize.height, nullptr, nullptr,
                              instance, this);
    if (!window_)
        throw std::runtime_error("Error creating window handle");
    fonts_ = std::make_unique<WindowFonts>(DensityOf(window_));
    CreateComponents();
    FitToComponents();
    RunHandler([this] { FormCreate(this); });
}

TForm1::~TForm1() {
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

bool TForm1::TakeDialogMessage(MSG& message) { return window_ && IsDialogMessageW(window_, &message); }

std::size_t TForm1::RowOf(const char* name) const {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (std::string_view(components_[i].name) == name)
            return i;
    throw std::logic_error(std::string("no component ") + name);
}

const rules::ComponentDefinition* TForm1::RowOf(HWND control) const {
    for (const TComboBox* box : {ComboBox1.get(), ComboBox2.get(), ComboBox3.get(), ComboBox4.get(), ComboBox5.get(),
                                 ComboBox6.get()})
        if (box && control && (control == box->EditHandle() || control == box->ListHandle()))
            control = box->Handle();
    if (!control || GetParent(control) != window_)
        return nullptr;
    const int row = GetDlgCtrlID(control) - IdOf(0);
    return row >= 0 && std::size_t(row) < components_.size() ? &components_[std::size_t(row)] : nullptr;
}

void TForm1::CreateComponents() {
    const auto label = [this](const char* name) {
        const std::size_t row = RowOf(name);
        const rules::ComponentDefinition& definition = components_[row];
        return std::make_unique<TLabel>(window_, IdOf(row), definition.wordWrap, PlaceOf(definition),
                                        WideFromUtf8(definition.text).c_str());
    };
    const auto combo = [this](const char* name) {
        const std::size_t row = RowOf(name);
        const rules::ComponentDefinition& definition = components_[row];
        auto made = std::make_unique<TComboBox>(window_, IdOf(row), definition.items, ComboPlaceOf(definition),
                                                rules::Utf16(definition.text));
        if (!made->Handle())
            throw std::runtime_error("Error creating window handle");
        return made;
    };
    const auto edit = [this](const char* name) {
        const std::size_t row = RowOf(name);
        auto made = std::make_unique<TEdit>(window_, IdOf(row), PlaceOf(components_[row]));
        made->SetText(rules::Utf16(components_[row].text));
        return made;
    };

    Label1 = label("Label1");
    Label2 = label("Label2");
    Label3 = label("Label3");
    Label4 = label("Label4");
    Label5 = label("Label5");
    Label6 = label("Label6");
    Label7 = label("Label7");
    Label8 = label("Label8");
    const rules::ComponentDefinition& site = rules::ComponentIn(components_, "SpeedButton1");
    SpeedButton1 = std::make_unique<TSpeedButton>(window_, IdOf(RowOf(site.name)), PlaceOf(site),
                                                  WideFromUtf8(site.text).c_str());
    ComboBox1 = combo("ComboBox1");
    ComboBox2 = combo("ComboBox2");
    ComboBox3 = combo("ComboBox3");
    ComboBox4 = combo("ComboBox4");
    const rules::ComponentDefinition& button = rules::ComponentIn(components_, "Button1");
    Button1 = MakeChildControl(window_, IdOf(RowOf(button.name)), L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0,
                               PlaceOf(button), WideFromUtf8(button.text).c_str());
    ComboBox5 = combo("ComboBox5");
    Edit1 = edit("Edit1");
    ComboBox6 = combo("ComboBox6");
    Edit2 = edit("Edit2");
    Timer1 = std::make_unique<TTimer>(window_, rules::kDelayMs);
    Timer2 = std::make_unique<TTimer>(window_, rules::kDelayMs);
    Bind({ComboBox1.get(), ComboBox2.get(), ComboBox3.get(), ComboBox4.get(), ComboBox5.get(), ComboBox6.get(),
          Edit1.get(), Edit2.get()},
         {Timer1.get(), Timer2.get()});
    for (const rules::ComponentDefinition& row : components_)
        if (!Component(row.name))
            throw std::runtime_error("Error creating window handle");

    // The order the dialog manager walks and screen readers read: each box
    // right after the label that names it, the tab stops in their tab order,
    // the site button last.
    std::vector<HWND> order;
    for (const rules::ComponentDefinition* stop : rules::Form1TabOrder()) {
        for (const rules::CaptionDefinition& caption : rules::Form1Captions())
            if (std::string_view(caption.box) == stop->name)
                order.push_back(Component(caption.label));
        order.push_back(Component(stop->name));
    }
    order.push_back(SpeedButton1->Handle());
    HWND after = HWND_TOP;
    for (HWND control : order) {
        SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = control;
    }

    ComboBox4->Change = [this] { RunHandler([this] { ComboBox4Change(ComboBox4.get()); }); };
    ComboBox6->Change = [this] { RunHandler([this] { ComboBox6Change(ComboBox6.get()); }); };
    SpeedButton1->Click = [this] { RunHandler([this] { SpeedButton1Click(SpeedButton1.get()); }); };

    PostMessageW(window_, kMakeHintsMessage, 0, 0);
}

void TForm1::MakeHints() {
    if (hints_)
        return;
    hints_ = std::make_unique<Hints>(window_);
    for (const rules::ComponentDefinition& row : components_)
        hints_->Add(Component(row.name), row.hint);
}

HWND TForm1::Component(const char* name) const { return GetDlgItem(window_, IdOf(RowOf(name))); }

ControlPlace TForm1::PlaceOf(const rules::ComponentDefinition& row) const {
    const rules::Rect at = fonts_->Scale().Bounds(row.bounds);
    return {at.left - int(scrolled_.x), at.top - int(scrolled_.y), at.width, at.height, fonts_->Of(row.font)};
}

ComboPlace TForm1::ComboPlaceOf(const rules::ComponentDefinition& row) const {
    const ControlPlace at = PlaceOf(row);
    return {at.left, at.top, at.width, at.font, fonts_->TextHeight()};
}

void TForm1::LayOut() {
    fonts_ = std::make_unique<WindowFonts>(DensityOf(window_));
    PlaceComponents();
}

void TForm1::PlaceComponents() {
    for (const rules::ComponentDefinition& row : components_) {
        HWND control = Component(row.name);
        if (row.kind == rules::ControlKind::ComboBox) {
            for (TComboBox* box : {ComboBox1.get(), ComboBox2.get(), ComboBox3.get(), ComboBox4.get(), ComboBox5.get(),
                                   ComboBox6.get()})
                if (box->Handle() == control)
                    box->Place(ComboPlaceOf(row));
            continue;
        }
        const ControlPlace at = PlaceOf(row);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(at.font), FALSE);
        MoveWindow(control, at.left, at.top, at.width, at.height, TRUE);
    }
    FitToComponents();
}

void TForm1::FitToComponents() {
    const rules::DensityScale& scale = fonts_->Scale();
    if (scale.Scales())
        for (TLabel* label : {Label1.get(), Label2.get(), Label3.get(), Label4.get(), Label5.get(), Label6.get(),
                              Label7.get(), Label8.get()})
            label->SizeToCaption(fonts_->Of(rules::FontKind::Label));
    std::vector<rules::Rect> bounds;
    for (const rules::ComponentDefinition& row : components_)
        bounds.push_back(row.bounds);
    extent_ = scale.Extent(bounds);
    FitScrollBars();
    InvalidateRect(window_, nullptr, TRUE);
}

// The scroll bars by rules::FitScrollBars, from the client area the window
// would have without them, whatever bars it shows now; a bar that goes takes
// its scrolling with it, and a window made smaller keeps the controls' far
// edges on the client area's edges.
void TForm1::FitScrollBars() {
    static bool fitting = false;
    if (fitting)
        return;
    fitting = true;
    RECT client{};
    GetClientRect(window_, &client);
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    const rules::Size thickness{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
    const rules::Size bare{int(client.right) + ((style & WS_VSCROLL) ? thickness.width : 0),
                           int(client.bottom) + ((style & WS_HSCROLL) ? thickness.height : 0)};
    const rules::ScrollBars bars = rules::FitScrollBars(extent_, bare, thickness);
    for (const int bar : {SB_HORZ, SB_VERT}) {
        const bool shown = bar == SB_HORZ ? bars.horizontal : bars.vertical;
        const int extent = bar == SB_HORZ ? extent_.width : extent_.height;
        const int page = bar == SB_HORZ ? bars.page.width : bars.page.height;
        const int most = bar == SB_HORZ ? bars.end.x : bars.end.y;
        LONG& position = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
        if (position > most) {
            const int back = int(position) - most;
            position = most;
            ScrollWindowEx(window_, bar == SB_HORZ ? back : 0, bar == SB_VERT ? back : 0, nullptr, nullptr, nullptr,
                           nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
        }
        // A page as large as the range hides the bar; one smaller shows it.
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = extent - 1;
        info.nPage = UINT(shown ? page : std::max(page, extent));
        info.nPos = int(position);
        SetScrollInfo(window_, bar, &info, TRUE);
        ShowScrollBar(window_, bar, shown ? TRUE : FALSE);
    }
    fitting = false;
}

void TForm1::Scroll(int bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const int most = std::max(0, info.nMax + 1 - int(info.nPage));
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP: position -= kScrollLine; break;
    case SB_LINEDOWN: position += kScrollLine; break;
    case SB_PAGEUP: position -= int(info.nPage); break;
    case SB_PAGEDOWN: position += int(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = most; break;
    default: return;
    }
    ScrollTo(bar, position);
}

// The controls moved to a position of the bar, within its range.
void TForm1::ScrollTo(int bar, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    if (!(style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)))
        return;
    const int most = std::max(0, info.nMax + 1 - int(info.nPage));
    position = std::clamp(position, 0, most);
    LONG& scrolled = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
    const int delta = position - int(scrolled);
    if (delta == 0)
        return;
    scrolled = position;
    ScrollWindowEx(window_, bar == SB_HORZ ? -delta : 0, bar == SB_VERT ? -delta : 0, nullptr, nullptr, nullptr,
                   nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
}

// A control the keyboard focuses where the window is scrolled is scrolled
// into view: its far edge onto the client area's edge, or its near edge
// onto the near one, as little as that takes.
void TForm1::ScrollIntoView(HWND focus) {
    HWND control = focus;
    while (control && GetParent(control) != window_)
        control = GetParent(control);
    if (!control)
        return;
    RECT at{};
    GetWindowRect(control, &at);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&at), 2);
    RECT client{};
    GetClientRect(window_, &client);
    for (const int bar : {SB_HORZ, SB_VERT}) {
        const int nearEdge = bar == SB_HORZ ? int(at.left) : int(at.top);
        const int farEdge = bar == SB_HORZ ? int(at.right) : int(at.bottom);
        const int page = bar == SB_HORZ ? int(client.right) : int(client.bottom);
        const LONG position = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
        int by = 0;
        if (nearEdge < 0)
            by = nearEdge;
        else if (farEdge > page)
            by = std::min(farEdge - page, nearEdge);
        if (by != 0)
            ScrollTo(bar, int(position) + by);
    }
}

// The face and caption colours of the control's row, where they are not
// those the system gives its kind of control (systemFace, and the window
// text colour).
HBRUSH TForm1::PaintColours(HWND control, HDC dc, int systemFace) const {
    const rules::ComponentDefinition* row = RowOf(control);
    if (!row)
        return nullptr;
    const int face = FaceColourOf(*row);
    const std::optional<COLORREF> caption = FixedCaptionColourOf(*row);
    if (face == systemFace && !caption)
        return nullptr;
    SetBkColor(dc, GetSysColor(face));
    SetTextColor(dc, CaptionColourOf(*row));
    return GetSysColorBrush(face);
}

void TForm1::OnCommand(WORD id, WORD code) {
    HWND control = GetDlgItem(window_, id);
    if (control == Button1 && code == BN_CLICKED) {
        RunHandler([this] { Button1Click(&Button1); });
        return;
    }
    for (TComboBox* box : {ComboBox1.get(), ComboBox2.get(), ComboBox3.get(), ComboBox4.get(), ComboBox5.get(),
                           ComboBox6.get()})
        if (box && box->Handle() == control)
            box->Notified(code);
}

void TForm1::PressFocusedButton() {
    HWND focus = GetFocus();
    if (focus && GetParent(focus) == window_ && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
        OnCommand(WORD(GetDlgCtrlID(focus)), BN_CLICKED);
}

void TForm1::Close() {
    StopDelays();
    DestroyWindow(window_);
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefDlgProcW(window, message, wParam, lParam);
    return form->OnMessage(message, wParam, lParam);
}

LRESULT TForm1::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND self = window_;
    switch (message) {
    case WM_COMMAND:
        // IDOK and IDCANCEL are the dialog manager's Enter and Escape: there
        // is no default button and no cancel button, so Enter presses only
        // the push button that has the focus (the dialog manager presses it
        // itself only when the keyboard gave it the focus), and Escape
        // presses nothing.
        if (lParam != 0)
            OnCommand(LOWORD(wParam), HIWORD(wParam));
        else if (LOWORD(wParam) == IDOK)
            PressFocusedButton();
        return 0;
    case WM_TIMER:
        if (Timer1 && Timer1->Expired(wParam))
            RunHandler([this] { Timer1Timer(Timer1.get()); });
        else if (Timer2 && Timer2->Expired(wParam))
            RunHandler([this] { Timer2Timer(Timer2.get()); });
        return 0;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (SpeedButton1 && item.hwndItem == SpeedButton1->Handle() && fonts_) {
            const rules::ComponentDefinition& row = *RowOf(SpeedButton1->Handle());
            SpeedButton1->Draw(item, fonts_->Of(row.font), CaptionColourOf(row));
            return TRUE;
        }
        break;
    }
    case WM_SETCURSOR: {
        const rules::ComponentDefinition* over = RowOf(reinterpret_cast<HWND>(wParam));
        if (LOWORD(lParam) == HTCLIENT && over && over->cursor == rules::CursorKind::HandPoint) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        if (const HBRUSH brush = PaintColours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam),
                                              message == WM_CTLCOLORSTATIC ? COLOR_BTNFACE : COLOR_WINDOW))
            return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_SIZE:
        FitScrollBars();
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam == 0) {
            Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        }
        break;
    case WM_NEXTDLGCTL: {
        // Tab and Shift+Tab, and a drop-down box's list closed by them.
        const LRESULT result = DefDlgProcW(self, message, wParam, lParam);
        if (window_)
            ScrollIntoView(GetFocus());
        return result;
    }
    case WM_DPICHANGED:
        LayOut();
        return 0;
    case WM_SETTINGCHANGE:
        calc::ReadDecimalMark();
        break;
    case kMakeHintsMessage:
        MakeHints();
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        break;
    case WM_NCDESTROY:
        window_ = nullptr;
        SetWindowLongPtrW(self, GWLP_USERDATA, 0);
        break;
    default:
        if (message == TaskbarCreated() && message != 0)
            calc::ReadDecimalMark();
        break;
    }
    return DefDlgProcW(self, message, wParam, lParam);
}

void TForm1::ShowGreeting() { win32::ShowGreeting(window_); }

void TForm1::OpenAddress(const char* address) { OpenSiteAddress(window_, address); }

} // namespace win32
