// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts each command given on the command line (a program's path, then its arguments) as a child
// process under the offscreen platform plugin, round after round (the programs taking turns, so
// that they share whatever the machine is doing), and prints per program one line: its path, the
// median wall time from launch until the child writes the line "painted" (FirstPaintQuit.h), in
// nanoseconds, and the median of the child's peak resident memory over its whole run, in kilobytes.
//
// It is deliberately free of Qt and small: the kernel counts the launcher's own peak resident
// memory into a child's figure when the child replaces its image, so a large launcher would
// hide the children's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Launch
{
    long long nanoseconds = 0;
    long peakKilobytes = 0;
    bool succeeded = false;
};

// The environment the programs start in: the offscreen platform, and settings as at a first
// start (an empty folder of their own), with no zoom or language a user chose before.
std::vector<std::string> firstStartEnvironment(const std::string& settings)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0 &&
            std::strncmp(*variable, "XDG_CONFIG_HOME=", 16) != 0)
            variables.emplace_back(*variable);
    variables.emplace_back("QT_QPA_PLATFORM=offscreen");
    variables.emplace_back("XDG_CONFIG_HOME=" + settings);
    return variables;
}

// Reads the child's output until the line that announces its first paint; false if the child
// ended without it.
bool awaitPainted(int output)
{
    const std::string announcement = "painted\n";
    std::string received;
    char buffer[64];
    ssize_t count = 0;
    while ((count = read(output, buffer, sizeof buffer)) > 0) {
        received.append(buffer, std::size_t(count));
        if (received.find(announcement) != std::string::npos)
            return true;
    }
    return false;
}

// A command line of words parted by blanks: the program's path, then its arguments.
std::vector<std::string> wordsOf(const std::string& command)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < command.size()) {
        const std::size_t end = std::min(command.find(' ', start), command.size());
        if (end > start)
            words.push_back(command.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

Launch launch(const std::string& command, const std::vector<std::string>& environment)
{
    std::vector<std::string> words = wordsOf(command);
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string& program = words.front();
    std::vector<char*> variables;
    for (const std::string& variable : environment)
        variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);

    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        return {};
    // The child's standard output is the channel; Qt's warnings on standard error would only
    // clutter the table.
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&redirections, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    Launch result;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &redirections, nullptr, arguments.data(),
                                  variables.data());
    posix_spawn_file_actions_destroy(&redirections);
    close(channel[1]);
    if (error != 0) {
        close(channel[0]);
        return result;
    }
    const bool painted = awaitPainted(channel[0]);
    result.nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
    close(channel[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return result;
    result.peakKilobytes = usage.ru_maxrss;
    result.succeeded = painted && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

template <typename T> T median(std::vector<T> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <rounds> <\"program [argument...]\">...\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> programs(argv + 2, argv + argc);
    char settings[] = "/tmp/brindel-startup-XXXXXX";
    if (!mkdtemp(settings)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::vector<std::string> environment = firstStartEnvironment(settings);
    // Every child inherits this processor alone. On a virtual machine a start-up whose threads
    // spread over two processors now and then waits for the other one to wake, which swings the
    // time by more than the programs differ; on one processor every launch is timed alike.
    cpu_set_t oneProcessor;
    CPU_ZERO(&oneProcessor);
    CPU_SET(std::max(0, sched_getcpu()), &oneProcessor);
    sched_setaffinity(0, sizeof oneProcessor, &oneProcessor);

    std::vector<std::vector<long long>> times(programs.size());
    std::vector<std::vector<long>> peaks(programs.size());
    // Round 0 only warms the file cache and the font cache; it is not counted.
    for (int round = 0; round <= rounds; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Launch run = launch(programs[p], environment);
            if (!run.succeeded) {
                std::fprintf(stderr, "%s did not paint its window and exit cleanly\n",
                             programs[p].c_str());
                rmdir(settings);
                return 1;
            }
            if (round == 0)
                continue;
            times[p].push_back(run.nanoseconds);
            peaks[p].push_back(run.peakKilobytes);
        }
    }
    rmdir(settings);
    for (std::size_t p = 0; p < programs.size(); ++p)
        std::printf("%s\t%lld\t%ld\n", programs[p].c_str(), median(times[p]), median(peaks[p]));
    return 0;
}
