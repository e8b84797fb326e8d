// The Win32 program from start to exit code: a window that cannot be built
// ends the start-up with the "Application Error" box and 1; the window
// closed by any of the user's ways ends it with 0, also with a delay armed,
// and so does the built program itself, as the system sees its exit code.
// The start-up reads the user's decimal symbol before the window is built;
// one that cannot be a decimal mark (a digit, a sign, "e", a blank) gives
// the point.

#include "boxes.h"
#include "calc/batten_weight.h"
#include "calc/failures.h"
#include "calc/number_text.h"
#include "decimal_mark_scope.h"
#include "decimal_symbol_scope.h"
#include "hang_guard.h"
#include "input.h"
#include "reading.h"
#include "row_names.h"
#include "win32/program.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// RunProgram changes the decimal mark and the cosine of the process; each
// test puts them back.
class ProgramScope {
public:
    ProgramScope() : mark_(calc::DecimalMark), cosAlpha_(calc::CosAlpha) {}
    ~ProgramScope() { calc::CosAlpha = cosAlpha_; }
    ProgramScope(const ProgramScope&) = delete;
    ProgramScope& operator=(const ProgramScope&) = delete;

private:
    test::HangGuard guard_;
    test::DecimalMarkScope mark_;
    double cosAlpha_;
};

enum class Thrown { OutOfResources, RuntimeError, SomethingElse };

struct FailureRow : test::Tagged {
    Thrown thrown;
    const char* className;
    const char* message; // the second line
};

const FailureRow kFailureRows[] = {
    {{"EOutOfResources"}, Thrown::OutOfResources, "EOutOfResources", "Not enough timers available."},
    {{"a std::runtime_error"}, Thrown::RuntimeError, "Exception", "Error creating window handle."},
    {{"an int"}, Thrown::SomethingElse, "Exception", ""},
};

// "Exception <class> in module <module> at <8 hex digits>.\n<message>"
void ExpectStartUpText(const std::string& text, const FailureRow& row) {
    const std::string head = std::string("Exception ") + row.className + " in module win32_tst_program.exe at ";
    ASSERT_EQ(text.substr(0, head.size()), head) << text;
    const std::string address = text.substr(head.size(), 8);
    EXPECT_EQ(address.size(), 8u) << text;
    for (const char c : address)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << text;
    EXPECT_EQ(text.substr(head.size() + 8), std::string(".\n") + row.message);
}

class StartUpFailureTest : public testing::TestWithParam<FailureRow> {};

TEST_P(StartUpFailureTest, TheApplicationErrorBoxThen1) {
    const FailureRow& row = GetParam();
    const ProgramScope scope;
    std::vector<test::Win32BoxSeen> seen;
    const test::BoxWatch watch([&](HWND box) { seen.push_back(test::Look(box, nullptr)); },
                               [](HWND box) { test::Answer(box, test::Win32Answer::Enter); });
    const int exitCode = win32::RunProgram(GetModuleHandleW(nullptr), SW_SHOWNORMAL,
                                           [&](HINSTANCE) -> std::unique_ptr<win32::TForm1> {
                                               switch (row.thrown) {
                                               case Thrown::OutOfResources: throw calc::EOutOfResources();
                                               case Thrown::RuntimeError:
                                                   throw std::runtime_error("Error creating window handle");
                                               case Thrown::SomethingElse: throw 7;
                                               }
                                               return nullptr;
                                           });
    EXPECT_EQ(exitCode, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Application Error");
    ExpectStartUpText(seen[0].text, row);
    EXPECT_TRUE(seen[0].errorIcon);
    EXPECT_EQ(seen[0].buttons, std::vector<std::string>{seen[0].okCaption}); // OK alone
    EXPECT_EQ(FindWindowW(L"TForm1", nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Failures, StartUpFailureTest, testing::ValuesIn(kFailureRows), test::RowName);

TEST(StartUpFailureTest, FormCreateFailing) {
    GTEST_SKIP() << "FormCreate has no step that fails on any input, and nothing outside the program makes one fail";
}

enum class Closing { CloseMessage, AltF4, CloseCommand };

struct ExitRow : test::Tagged {
    int show;
    bool pressFirst; // "Расчет" first: the window closes with Timer1 armed
    Closing closing;
};

const ExitRow kExitRows[] = {
    {{"WM_CLOSE -> 0"}, SW_SHOWNORMAL, false, Closing::CloseMessage},
    {{"Alt+F4 -> 0"}, SW_SHOWNORMAL, false, Closing::AltF4},
    {{"the system menu's Close -> 0"}, SW_SHOWNORMAL, false, Closing::CloseCommand},
    {{"Расчет, then Alt+F4 with Timer1 armed -> 0"}, SW_SHOWNORMAL, true, Closing::AltF4},
    {{"shown maximised, WM_CLOSE -> 0"}, SW_SHOWMAXIMIZED, false, Closing::CloseMessage},
    {{"shown minimised, the system menu's Close -> 0"}, SW_SHOWMINIMIZED, false, Closing::CloseCommand},
};

// What a test does from inside RunProgram's message loop, a step per tick
// of a timer of the thread, each step once what it waits for is seen.
class Driver {
public:
    explicit Driver(std::vector<std::function<bool()>> steps) : steps_(std::move(steps)) {
        current = this;
        timer_ = SetTimer(nullptr, 0, 10, &Driver::Tick);
    }
    ~Driver() {
        KillTimer(nullptr, timer_);
        current = nullptr;
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    bool Done() const { return next_ == steps_.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (current && !current->Done() && current->steps_[current->next_]())
            ++current->next_;
    }

    static Driver* current;
    std::vector<std::function<bool()>> steps_;
    std::size_t next_ = 0;
    UINT_PTR timer_;
};

Driver* Driver::current = nullptr;

bool ActiveWithFocus(HWND window) {
    HWND focus = GetFocus();
    return window && GetForegroundWindow() == window && focus && IsChild(window, focus);
}

class ExitCodeTest : public testing::TestWithParam<ExitRow> {};

TEST_P(ExitCodeTest, ClosingTheWindowEndsWith0) {
    const ExitRow& row = GetParam();
    const ProgramScope scope;
    win32::TForm1* form = nullptr;
    HWND window = nullptr;
    bool shownAsAsked = false;
    bool timerArmed = false;
    std::vector<std::function<bool()>> steps;
    steps.push_back([&] {
        if (!window || !IsWindowVisible(window))
            return false;
        switch (row.show) {
        case SW_SHOWMAXIMIZED: return shownAsAsked = IsZoomed(window) != FALSE;
        case SW_SHOWMINIMIZED: return shownAsAsked = IsIconic(window) != FALSE;
        default: return shownAsAsked = ActiveWithFocus(window);
        }
    });
    if (row.pressFirst) {
        steps.push_back([&] {
            test::SendClick(form->Button1);
            return true;
        });
        // RunProgram has read the decimal mark of the regional settings.
        steps.push_back([&] {
            return timerArmed = test::TextOf(form->Edit1->Handle()) == std::string{'5', calc::DecimalMark, '0'} &&
                                form->Timer1->Enabled();
        });
    }
    steps.push_back([&] {
        switch (row.closing) {
        case Closing::CloseMessage: PostMessageW(window, WM_CLOSE, 0, 0); break;
        case Closing::AltF4: test::SendPress(VK_F4, {VK_MENU}); break;
        case Closing::CloseCommand: PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); break;
        }
        return true;
    });
    int exitCode = -1;
    {
        const Driver driver(std::move(steps));
        exitCode = win32::RunProgram(GetModuleHandleW(nullptr), row.show, [&](HINSTANCE instance) {
            auto made = win32::MakeForm1(instance);
            form = made.get();
            window = made->Handle();
            return made;
        });
        EXPECT_TRUE(driver.Done());
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(shownAsAsked);
    EXPECT_EQ(timerArmed, row.pressFirst);
    EXPECT_FALSE(IsWindow(window));
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitCodeTest, testing::ValuesIn(kExitRows), test::RowName);

struct SymbolRow : test::Tagged {
    const char* symbol; // the user's decimal symbol when the program starts
    const char* loadFactor; // ComboBox4 at start
    const char* g1;
    const char* g;
};

// The start-up reads the mark before the window is built: "1.1" with the
// start values gives g1 5.028… "5.0" and g 5.0 / 0.866 = 5.773… "5.8". A
// symbol that cannot be a decimal mark gives the point.
const SymbolRow kSymbolRows[] = {
    {{"comma -> 1,1, 5,0, 5,8"}, ",", "1,1", "5,0", "5,8"},
    {{"point -> 1.1, 5.0, 5.8"}, ".", "1.1", "5.0", "5.8"},
    {{"digit 5 -> the point"}, "5", "1.1", "5.0", "5.8"},
    {{"digit 0 -> the point"}, "0", "1.1", "5.0", "5.8"},
    {{"e -> the point"}, "e", "1.1", "5.0", "5.8"},
    {{"minus -> the point"}, "-", "1.1", "5.0", "5.8"},
    {{"space -> the point"}, " ", "1.1", "5.0", "5.8"},
};

class StartUpSymbolTest : public testing::TestWithParam<SymbolRow> {};

TEST_P(StartUpSymbolTest, TheWindowShowsNumbersOfTheMark) {
    const SymbolRow& row = GetParam();
    const ProgramScope scope;
    const test::DecimalSymbolScope symbol;
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, row.symbol));
    win32::TForm1* form = nullptr;
    HWND window = nullptr;
    std::string loadFactor;
    std::vector<std::function<bool()>> steps;
    steps.push_back([&] { return window && IsWindowVisible(window) && ActiveWithFocus(window); });
    steps.push_back([&] {
        loadFactor = test::TextOf(form->ComboBox4->Handle());
        test::SendClick(form->Button1);
        return true;
    });
    steps.push_back([&] { return test::TextOf(form->Edit1->Handle()) == row.g1; });
    steps.push_back([&] { return test::TextOf(form->Edit2->Handle()) == row.g; });
    steps.push_back([&] {
        PostMessageW(window, WM_CLOSE, 0, 0);
        return true;
    });
    int exitCode = -1;
    {
        const Driver driver(std::move(steps));
        exitCode = win32::RunProgram(GetModuleHandleW(nullptr), SW_SHOWNORMAL, [&](HINSTANCE instance) {
            auto made = win32::MakeForm1(instance);
            form = made.get();
            window = made->Handle();
            return made;
        });
        EXPECT_TRUE(driver.Done());
    }
    EXPECT_EQ(loadFactor, row.loadFactor);
    EXPECT_EQ(exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Symbols, StartUpSymbolTest, testing::ValuesIn(kSymbolRows), test::RowName);

// The built program, started as the desktop starts it: its exit code as the
// system has it.
std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    path.resize(path.find_last_of(L"\\/") + 1);
    for (const char c : std::string(BW_PROGRAM_FROM_SUITE))
        path += c == '/' ? L'\\' : wchar_t(c);
    return path;
}

struct Found {
    DWORD process;
    HWND window = nullptr;
};

BOOL CALLBACK FindProgramWindow(HWND window, LPARAM into) {
    auto& found = *reinterpret_cast<Found*>(into);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == found.process && test::ClassOf(window) == "TForm1" && IsWindowVisible(window)) {
        found.window = window;
        return FALSE;
    }
    return TRUE;
}

struct ProgramRow : test::Tagged {
    Closing closing;
};

class ProgramExitTest : public testing::TestWithParam<ProgramRow> {};

TEST_P(ProgramExitTest, TheProgramEndsWith0) {
    const test::HangGuard guard;
    const std::wstring program = ProgramPath();
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION started{};
    std::wstring line = L"\"" + program + L"\"";
    ASSERT_TRUE(CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                               &started))
        << GetLastError();
    Found found{started.dwProcessId};
    EXPECT_TRUE(test::PumpUntil([&] {
        EnumWindows(&FindProgramWindow, reinterpret_cast<LPARAM>(&found));
        if (!found.window)
            return false;
        GUITHREADINFO seen{};
        seen.cbSize = sizeof seen;
        return GetGUIThreadInfo(started.dwThreadId, &seen) && seen.hwndFocus && IsChild(found.window, seen.hwndFocus) &&
               GetForegroundWindow() == found.window;
    }));
    EXPECT_EQ(test::TextOf(found.window), "Вес обрешетки");
    switch (GetParam().closing) {
    case Closing::CloseMessage: PostMessageW(found.window, WM_CLOSE, 0, 0); break;
    case Closing::AltF4: test::Press(VK_F4, {VK_MENU}); break;
    case Closing::CloseCommand: PostMessageW(found.window, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    }
    EXPECT_TRUE(test::PumpUntil([&] { return WaitForSingleObject(started.hProcess, 0) == WAIT_OBJECT_0; }));
    DWORD exitCode = 259;
    GetExitCodeProcess(started.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    if (exitCode == STILL_ACTIVE)
        TerminateProcess(started.hProcess, 1);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramExitTest,
                         testing::Values(ProgramRow{{"WM_CLOSE"}, Closing::CloseMessage},
                                         ProgramRow{{"Alt+F4"}, Closing::AltF4},
                                         ProgramRow{{"the system menu's Close"}, Closing::CloseCommand}),
                         test::RowName);

} // namespace
