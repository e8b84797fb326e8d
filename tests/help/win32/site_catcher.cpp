#include "site_catcher.h"

#include "input.h"

#include <gtest/gtest.h>

namespace test {

namespace {

// The suite's process and every process it starts, counted by the system.
HANDLE Job() {
    static const HANDLE job = [] {
        HANDLE made = CreateJobObjectW(nullptr, nullptr);
        if (!made || !AssignProcessToJobObject(made, GetCurrentProcess()))
            ADD_FAILURE() << "no job for the suite's process: " << GetLastError();
        return made;
    }();
    return job;
}

int ProcessesStarted() {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
    if (!QueryInformationJobObject(Job(), JobObjectBasicAccountingInformation, &info, sizeof info, nullptr))
        return -1;
    return int(info.TotalProcesses);
}

std::wstring Beside(const wchar_t* name) {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

std::wstring ReadDefault(HKEY root, const std::wstring& key, bool& existed) {
    wchar_t value[1024] = {};
    DWORD bytes = sizeof value;
    existed = RegGetValueW(root, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &bytes) == ERROR_SUCCESS;
    return existed ? value : L"";
}

void WriteDefault(HKEY root, const std::wstring& key, const std::wstring& value) {
    const LSTATUS set = RegSetKeyValueW(root, key.c_str(), nullptr, REG_SZ, value.c_str(),
                                        DWORD((value.size() + 1) * sizeof(wchar_t)));
    if (set != ERROR_SUCCESS)
        ADD_FAILURE() << "the handler could not be registered: " << set;
}

} // namespace

SiteCatcher::SiteCatcher(Handler handler) : launchesBefore_(ProcessesStarted()) {
    wchar_t folder[MAX_PATH] = {};
    wchar_t file[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"bws", 0, file);
    file_ = file;
    const std::wstring program = handler == Catcher ? Beside(L"win32_address_catcher.exe") : Beside(L"no_such_program.exe");
    const std::wstring command = L"\"" + program + L"\" \"" + file_ + L"\" \"%1\"";
    for (const wchar_t* scheme : {L"http", L"https"}) {
        Saved saved;
        saved.key = std::wstring(L"Software\\Classes\\") + scheme + L"\\shell\\open\\command";
        saved.value = ReadDefault(HKEY_LOCAL_MACHINE, saved.key, saved.existed);
        saved_.push_back(saved);
        WriteDefault(HKEY_LOCAL_MACHINE, saved.key, command);
    }
}

SiteCatcher::~SiteCatcher() {
    for (const Saved& saved : saved_) {
        if (saved.existed)
            WriteDefault(HKEY_LOCAL_MACHINE, saved.key, saved.value);
        else
            RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, saved.key.c_str(), nullptr);
    }
    DeleteFileW(file_.c_str());
}

int SiteCatcher::Launches() const { return ProcessesStarted() - launchesBefore_; }

std::vector<std::string> SiteCatcher::Caught() const {
    std::vector<std::string> lines;
    HANDLE file = CreateFileW(file_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lines;
    std::string text;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0)
        text.append(chunk, read);
    CloseHandle(file);
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

bool SiteCatcher::WaitCaught(std::size_t count) const {
    return PumpUntil([&] { return Caught().size() >= count; });
}

} // namespace test
