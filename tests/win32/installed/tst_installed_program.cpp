// The installed program as a user meets it, checked from another process:
// every control at its place with its start text, the typical run, a failure
// box, the greeting and then the site, and the exit code after Alt+F4. The
// window is read through window messages only and driven with real key
// presses and clicks (SendInput) into the foreground window.
//
//   tst_installed_program PROGRAM MARK SITE [GoogleTest options]
//     PROGRAM  the installed batten-weight.exe, as a Windows path
//     MARK     the decimal symbol of the locale this runs under, "." or ","
//              (the program and this check run under the same one)
//     SITE     the site address the program was built with
//
// For the time of the run the browser is the window suites' stand-in,
// win32_address_catcher.exe of the same build, registered for https
// addresses in the prefix's HKLM\Software\Classes, which wine reads
// (HKCU\Software\Classes it does not); the previous handler is put back at
// the end. Places are those of a display of 96 pixels per inch, the density
// of the check's prefix.

#include "input.h"
#include "installed_program.h"
#include "rules/form_definition.h"
#include "rules/utf16.h"
#include "win32/window/window_fonts.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Settings {
    std::wstring program;
    char mark = '.';
    std::string site;
    std::wstring catchFile;
};

Settings settings;

std::string Local(std::string number) {
    for (char& c : number)
        if (c == '.')
            c = settings.mark;
    return number;
}

std::string Utf8(const std::wstring& text) { return rules::Utf8(std::u16string(text.begin(), text.end())); }

// What the catcher has written so far.
std::string Caught() {
    std::ifstream file(settings.catchFile.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Whether the stand-in browser is running.
bool CatcherRunning() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry))
        found = lstrcmpiW(entry.szExeFile, L"win32_address_catcher.exe") == 0;
    CloseHandle(snapshot);
    return found;
}

// The catcher registered as the browser for the whole run.
class CatcherEnvironment : public testing::Environment {
public:
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        settings.catchFile = std::wstring(temp) + L"bw-caught-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
        DeleteFileW(settings.catchFile.c_str());
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring catcher = self;
        catcher = catcher.substr(0, catcher.find_last_of(L'\\') + 1);
        for (const char c : std::string(BW_ADDRESS_CATCHER_FROM_CHECK))
            catcher += c == '/' ? L'\\' : wchar_t(c);
        const std::wstring command =
            L"\"" + catcher + L"\" --note-box \"" + settings.catchFile + L"\" \"%1\"";

        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kHandlerKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_,
                                  nullptr),
                  ERROR_SUCCESS);
        DWORD size = 0;
        if (RegQueryValueExW(key_, nullptr, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS) {
            std::wstring old(size / sizeof(wchar_t) + 1, L'\0');
            RegQueryValueExW(key_, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(old.data()), &size);
            old.resize(size / sizeof(wchar_t));
            while (!old.empty() && old.back() == L'\0')
                old.pop_back();
            previous_ = old;
        }
        ASSERT_EQ(RegSetValueExW(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                                 DWORD((command.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }

    void TearDown() override {
        if (key_) {
            if (previous_)
                RegSetValueExW(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(previous_->c_str()),
                               DWORD((previous_->size() + 1) * sizeof(wchar_t)));
            else
                RegDeleteValueW(key_, nullptr);
            RegCloseKey(key_);
        }
        DeleteFileW(settings.catchFile.c_str());
    }

private:
    static constexpr wchar_t kHandlerKey[] = L"Software\\Classes\\https\\shell\\open\\command";
    HKEY key_ = nullptr;
    std::optional<std::wstring> previous_;
};

// The height of "0" in the window font as the program makes it, in this
// prefix and locale.
int WindowTextHeight() {
    static const win32::WindowFonts fonts(rules::kDesignDensity);
    return fonts.TextHeight();
}

const char* ClassOfKind(rules::ControlKind kind) {
    switch (kind) {
    case rules::ControlKind::Label: return "Static";
    case rules::ControlKind::ComboBox: return "ComboBox";
    case rules::ControlKind::Edit: return "Edit";
    case rules::ControlKind::Button:
    case rules::ControlKind::SpeedButton: return "Button";
    }
    return "";
}

// What is seen of a box: its caption, text, whether it shows an icon, its buttons.
struct BoxSeen {
    std::string caption;
    std::string text;
    bool icon = false;
    std::vector<std::string> buttons;
    std::vector<int> buttonIds;
};

BOOL CALLBACK LookAtChild(HWND child, LPARAM into) {
    auto& seen = *reinterpret_cast<BoxSeen*>(into);
    const std::string name = test::ClassOf(child);
    if (name == "Static" && (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        seen.icon = seen.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
    if (name == "Button") {
        seen.buttons.push_back(test::TextOf(child));
        seen.buttonIds.push_back(GetDlgCtrlID(child));
    }
    return TRUE;
}

// The failure box shows its text in 0xFFFF, the greeting in 100.
BoxSeen Look(HWND box, int textId) {
    BoxSeen seen;
    seen.caption = test::TextOf(box);
    if (HWND text = GetDlgItem(box, textId))
        seen.text = test::TextOf(text);
    EnumChildWindows(box, &LookAtChild, reinterpret_cast<LPARAM>(&seen));
    return seen;
}

// ---------------------------------------------------------------------------
// The window as it opens: every control of the control table, one program
// for the whole table.

class ComponentTest : public testing::TestWithParam<std::size_t> {
public:
    static void SetUpTestSuite() { program = std::make_unique<test::InstalledProgram>(settings.program); }
    static void TearDownTestSuite() {
        if (program->Up()) {
            EXPECT_EQ(program->CloseWithAltF4(), 0);
        }
        program.reset();
    }

protected:
    static std::unique_ptr<test::InstalledProgram> program;
};

std::unique_ptr<test::InstalledProgram> ComponentTest::program;

TEST_P(ComponentTest, AtItsPlaceWithItsStartText) {
    ASSERT_TRUE(program->Up()) << program->Failure();
    const rules::ComponentDefinition& row = rules::Form1Components()[GetParam()];
    HWND control = program->Control(row.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(test::ClassOf(control), ClassOfKind(row.kind));
    EXPECT_TRUE(IsWindowVisible(control));
    EXPECT_TRUE(IsWindowEnabled(control));

    const rules::Rect at = test::PlaceIn(program->Window(), control);
    EXPECT_EQ(at.left, row.bounds.left);
    EXPECT_EQ(at.top, row.bounds.top);
    EXPECT_EQ(at.width, row.bounds.width);
    // A drop-down box's field follows its font: the table gives it for the
    // face whose "0" is kDesignTextHeight high, and the face the system
    // finds for the window font here may be another (the Cyrillic set of
    // "MS Sans Serif" is missing where the locale is a Western one).
    const int height = row.kind == rules::ControlKind::ComboBox
                           ? row.bounds.height + WindowTextHeight() - rules::kDesignTextHeight
                           : row.bounds.height;
    EXPECT_EQ(at.height, height);

    const std::string start = std::string(row.name) == "ComboBox4" ? Local("1.1") : row.text;
    EXPECT_EQ(test::TextOf(control), start);
    if (row.kind == rules::ControlKind::ComboBox) {
        EXPECT_EQ(test::ItemsOf(control), row.items);
        EXPECT_EQ(SendMessageW(control, CB_GETCURSEL, 0, 0), CB_ERR);
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, ComponentTest, testing::Range<std::size_t>(0, rules::Form1Components().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(rules::Form1Components()[info.param].name);
                         });

// ---------------------------------------------------------------------------
// The program's runs, each from a start of its own to Alt+F4 and exit code 0.

class RunTest : public testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<test::InstalledProgram>(settings.program);
        ASSERT_TRUE(program_->Up()) << program_->Failure();
    }
    void TearDown() override {
        if (program_->Up()) {
            EXPECT_EQ(program_->CloseWithAltF4(), 0);
        }
    }

    HWND Control(const char* name) const { return program_->Control(name); }
    std::string Text(const char* name) const { return test::TextOf(Control(name)); }
    bool Shows(const char* name, const std::string& text) const {
        return test::PumpUntil([&] { return Text(name) == text; });
    }
    // The window takes input again: enabled, in the foreground, no box up.
    bool Usable() const {
        return test::PumpUntil([&] {
            return !program_->Box() && IsWindowEnabled(program_->Window()) && program_->Foreground();
        });
    }

    // The entry's text typed over whole: a click into its field, Home,
    // Shift+End, the characters.
    void TypeOver(const char* name, const char16_t* text) {
        HWND field = FindWindowExW(Control(name), nullptr, L"Edit", nullptr);
        ASSERT_NE(field, nullptr);
        test::Click(field);
        test::Press(VK_HOME);
        test::Press(VK_END, {VK_SHIFT});
        test::Type(text);
        ASSERT_TRUE(Shows(name, rules::Utf8(text))) << name << " shows \"" << Text(name) << '"';
    }

    // An entry of the combo box's list chosen with the mouse: the arrow
    // clicked, then the entry's row.
    void Choose(const char* name, int position) {
        HWND list = program_->OpenList(Control(name));
        ASSERT_NE(list, nullptr) << name << ": the list did not open";
        const int row = int(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
        ASSERT_GT(row, 0);
        ASSERT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
        RECT client{};
        GetClientRect(list, &client);
        test::Click(list, {client.right / 2, position * row + row / 2});
        ASSERT_TRUE(test::PumpUntil([&] { return !IsWindowVisible(list); }));
    }

    HWND WaitForBox() const {
        HWND box = nullptr;
        test::PumpUntil([&] { return (box = program_->Box()) != nullptr; });
        return box;
    }

    std::unique_ptr<test::InstalledProgram> program_;
};

TEST_F(RunTest, OpensWithItsTitleAndTheFocusInTheFirstBox) {
    HWND window = program_->Window();
    EXPECT_EQ(test::ClassOf(window), "TForm1");
    EXPECT_EQ(test::TextOf(window), "Вес обрешетки");
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    HWND first = Control("ComboBox1");
    EXPECT_TRUE(thread.hwndFocus == first || IsChild(first, thread.hwndFocus));
    // The whole of every control in view: nothing to scroll.
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_GE(client.right, rules::Form1Definition().extent.width);
    EXPECT_GE(client.bottom, rules::Form1Definition().extent.height);
}

// "Расчет" -> 5.0, then 5.8; angle 45 -> 7.1; load factor 1.3, rewritten in
// the locale's form; "Расчет" -> 5.9, then 8.3 (g1 = 0.032 * 0.1 * 500 * Yf
// / 0.35, g = g1 / cos; cos 30 = 0.866, cos 45 = 0.707).
TEST_F(RunTest, TypicalRun) {
    test::Click(Control("Button1"));
    ASSERT_TRUE(Shows("Edit1", Local("5.0"))) << Text("Edit1");
    ASSERT_TRUE(Shows("Edit2", Local("5.8"))) << Text("Edit2");

    Choose("ComboBox6", 6);
    ASSERT_TRUE(Shows("ComboBox6", "45")) << Text("ComboBox6");
    ASSERT_TRUE(Shows("Edit2", Local("7.1"))) << Text("Edit2");
    EXPECT_EQ(Text("Edit1"), Local("5.0"));

    Choose("ComboBox4", 2);
    ASSERT_TRUE(Shows("ComboBox4", Local("1.3"))) << Text("ComboBox4");

    test::Click(Control("Button1"));
    ASSERT_TRUE(Shows("Edit1", Local("5.9"))) << Text("Edit1");
    ASSERT_TRUE(Shows("Edit2", Local("8.3"))) << Text("Edit2");
    EXPECT_TRUE(Usable());
}

TEST_F(RunTest, FailureBoxThenTheWindowAgain) {
    TypeOver("ComboBox1", u"abc");
    test::Click(Control("Button1"));
    HWND box = WaitForBox();
    ASSERT_NE(box, nullptr) << "no box came up";
    const BoxSeen seen = Look(box, 0xFFFF);
    EXPECT_EQ(seen.caption, "Вес обрешетки");
    EXPECT_EQ(seen.text, "'abc' is not a valid floating point value.");
    EXPECT_TRUE(seen.icon);
    // The system's own OK, named in the user's language.
    const char* ok = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? "ОК" : "OK";
    EXPECT_EQ(seen.buttons, std::vector<std::string>{ok});
    EXPECT_EQ(seen.buttonIds, std::vector<int>{IDOK});
    EXPECT_FALSE(IsWindowEnabled(program_->Window()));

    test::Click(GetDlgItem(box, IDOK));
    ASSERT_TRUE(test::PumpUntil([&] { return !IsWindow(box); }));
    ASSERT_TRUE(Usable());
    EXPECT_EQ(Text("Edit1"), "0");

    TypeOver("ComboBox1", u"32");
    test::Click(Control("Button1"));
    EXPECT_TRUE(Shows("Edit1", Local("5.0"))) << Text("Edit1");
}

TEST_F(RunTest, GreetingThenTheSite) {
    ASSERT_EQ(Caught(), "");
    test::Click(Control("SpeedButton1"));
    HWND box = WaitForBox();
    ASSERT_NE(box, nullptr) << "no greeting came up";
    const BoxSeen seen = Look(box, 100);
    EXPECT_EQ(seen.caption, "Вес обрешетки");
    EXPECT_EQ(seen.text, "Приглашаю к себе.");
    EXPECT_FALSE(seen.icon);
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(seen.buttonIds, std::vector<int>{IDOK});
    EXPECT_FALSE(IsWindowEnabled(program_->Window()));
    // The shell starts the catcher before it returns: an address handed over
    // before the greeting would show as the catcher's process or its line.
    EXPECT_FALSE(CatcherRunning()) << "the site was opened before the greeting closed";
    EXPECT_EQ(Caught(), "") << "the site was opened before the greeting closed";

    test::Click(GetDlgItem(box, IDOK));
    ASSERT_TRUE(test::PumpUntil([&] { return !IsWindow(box); }));
    ASSERT_TRUE(test::PumpUntil([] {
        const std::string caught = Caught();
        return !caught.empty() && caught.back() == '\n';
    })) << "the site was never opened";
    EXPECT_EQ(Caught(), settings.site + "\n");
    EXPECT_TRUE(Usable());

    ASSERT_EQ(program_->CloseWithAltF4(), 0);
    EXPECT_EQ(Caught(), settings.site + "\n") << "the site was opened more than once";
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 4 || (std::wstring(argv[2]) != L"." && std::wstring(argv[2]) != L",")) {
        std::fprintf(stderr, "usage: tst_installed_program PROGRAM MARK SITE [GoogleTest options]\n"
                             "  MARK: the decimal symbol of the locale, \".\" or \",\"\n");
        return 2;
    }
    settings.program = argv[1];
    settings.mark = char(argv[2][0]);
    settings.site = Utf8(argv[3]);
    HDC screen = GetDC(nullptr);
    const int density = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (density != rules::kDesignDensity) {
        std::fprintf(stderr, "tst_installed_program: the display has %d pixels per inch; the places are those of %d\n",
                     density, rules::kDesignDensity);
        return 2;
    }
    testing::AddGlobalTestEnvironment(new CatcherEnvironment);
    return RUN_ALL_TESTS();
}
