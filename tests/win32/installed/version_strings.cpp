// Reads a file's version resource as Windows shows it (the file's properties,
// the task manager's name of a program), for the install check:
//
//   version_strings FILE
//     -> on the standard output, UTF-8, one line each:
//          Translation=LLLLCCCC           the first language and code page of
//                                         VarFileInfo\Translation, in hex
//          FileVersionNumbers=a.b.c.d     VS_FIXEDFILEINFO's file version
//          ProductVersionNumbers=a.b.c.d  and its product version
//          NAME=VALUE                     for each of the usual strings the
//                                         translation's StringFileInfo holds
//        exit code 0
//   a file without a version resource or its translation -> exit code 1
//   any other command line -> exit code 2

#include "rules/utf16.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text) {
    const std::wstring wide = text;
    return rules::Utf8(std::u16string(wide.begin(), wide.end()));
}

std::string Quad(DWORD high, DWORD low) {
    char text[64];
    std::snprintf(text, sizeof text, "%lu.%lu.%lu.%lu", static_cast<unsigned long>(HIWORD(high)),
                  static_cast<unsigned long>(LOWORD(high)), static_cast<unsigned long>(HIWORD(low)),
                  static_cast<unsigned long>(LOWORD(low)));
    return text;
}

void Write(const std::string& line) {
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), DWORD(text.size()), &written, nullptr);
}

} // namespace

int wmain(int count, wchar_t** words) {
    if (count != 2)
        return 2;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(words[1], &ignored);
    if (size == 0)
        return 1;
    std::vector<char> data(size);
    if (!GetFileVersionInfoW(words[1], 0, size, data.data()))
        return 1;

    struct Translation {
        WORD language, codePage;
    };
    Translation* translations = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                        &length) ||
        length < sizeof(Translation))
        return 1;
    wchar_t block[32];
    swprintf(block, 32, L"%04x%04x", translations[0].language, translations[0].codePage);
    Write("Translation=" + Utf8(block));

    VS_FIXEDFILEINFO* fixed = nullptr;
    if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && length >= sizeof *fixed) {
        Write("FileVersionNumbers=" + Quad(fixed->dwFileVersionMS, fixed->dwFileVersionLS));
        Write("ProductVersionNumbers=" + Quad(fixed->dwProductVersionMS, fixed->dwProductVersionLS));
    }

    for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
                                L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
        wchar_t* value = nullptr;
        if (VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) && value)
            Write(Utf8(name) + "=" + Utf8(value));
    }
    return 0;
}
