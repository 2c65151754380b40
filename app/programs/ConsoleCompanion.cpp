// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Brindel_w.com beside Brindel_w.exe (and the same for Brindel_r): a command prompt and
// PowerShell run a name's .com before its .exe. A program with a window runs apart from the
// prompt, which does not wait for it and shows its output after the next prompt, if at all; this
// console program starts the windowed one with the same arguments on this console, waits for it
// and ends as it ends, so that --help, --version and --law answer in place.
#include <windows.h>

#include <string>

namespace {
// The command line after the program's own name, as Windows parses it: quoted or not.
const wchar_t* argumentsOf(const wchar_t* commandLine)
{
    bool quoted = false;
    for (; *commandLine; ++commandLine) {
        if (*commandLine == L'"')
            quoted = !quoted;
        else if (!quoted && (*commandLine == L' ' || *commandLine == L'\t'))
            break;
    }
    while (*commandLine == L' ' || *commandLine == L'\t')
        ++commandLine;
    return commandLine;
}
} // namespace

int wmain()
{
    std::wstring program(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()))) ==
           program.size())
        program.resize(program.size() * 2);
    program.resize(length);
    program.replace(program.rfind(L'.'), std::wstring::npos, L".exe");

    std::wstring commandLine = L"\"" + program + L"\" " + argumentsOf(GetCommandLineW());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &started)) {
        const std::wstring why = L"Cannot start " + program + L"\n";
        DWORD written = 0;
        WriteConsoleW(GetStdHandle(STD_ERROR_HANDLE), why.c_str(), DWORD(why.size()), &written,
                      nullptr);
        return 1;
    }
    // Ctrl+C in the console ends this program with the windowed one, not before it.
    SetConsoleCtrlHandler(nullptr, TRUE);
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(started.hProcess, &exitCode);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return int(exitCode);
}
