// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ConsoleOutput.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
#ifdef Q_OS_WIN
// The console a handle writes to, or none where it is a file or a pipe. A handle the program was
// given may be a console's that it is not attached to, or missing, as for a program started from
// a command prompt: then the prompt's own console is taken.
HANDLE consoleOf(std::FILE* stream)
{
    if (stream != stdout && stream != stderr)
        return nullptr;
    static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    const bool given = handle != nullptr && handle != INVALID_HANDLE_VALUE;
    DWORD mode = 0;
    if (given && GetConsoleMode(handle, &mode))
        return handle;
    if ((given && GetFileType(handle) != FILE_TYPE_UNKNOWN) || !attached)
        return nullptr;
    static const HANDLE parentConsole =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    return parentConsole != INVALID_HANDLE_VALUE ? parentConsole : nullptr;
}
#endif
} // namespace

void printForTheUser(std::FILE* stream, const QString& text)
{
#ifdef Q_OS_WIN
    if (const HANDLE console = consoleOf(stream)) {
        // A console takes UTF-16 as it is; bytes it would read in its own code page.
        std::fflush(stream);
        DWORD written = 0;
        WriteConsoleW(console, reinterpret_cast<const wchar_t*>(text.utf16()), DWORD(text.size()),
                      &written, nullptr);
        return;
    }
#endif
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}
