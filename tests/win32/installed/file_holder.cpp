// Holds a file open as another program might (a virus scanner, a viewer),
// for the install check: neither writing nor removing it is shared.
//
//   file_holder FILE
//     -> FILE opened for reading, sharing reading only; "held" and a line
//        end on the standard output; then held until the standard input
//        ends; exit code 0
//   FILE that cannot be opened -> exit code 1
//   any other command line -> exit code 2

#include <windows.h>

int wmain(int count, wchar_t** words) {
    if (count != 2)
        return 2;
    HANDLE file = CreateFileW(words[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "held\n", 5, &written, nullptr);
    char buffer[64];
    DWORD read = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &read, nullptr) && read > 0) {
    }
    CloseHandle(file);
    return 0;
}
