#include "desktop_support/child_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>

extern char** environ;

namespace Vantle::Testing {

Finished RunToEnd(const std::vector<std::string>& command, std::chrono::milliseconds timeOut) {
    Finished finished;
    std::array<int, 2> output{}, errors{};
    if (pipe(output.data()) != 0) return finished;
    if (pipe(errors.data()) != 0) {
        close(output[0]);
        close(output[1]);
        return finished;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    for (const int end : {output[0], output[1], errors[0], errors[1]}) {
        posix_spawn_file_actions_addclose(&actions, end);
    }
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) finished.errors = command[0] + ": " + std::strerror(started);
    close(output[1]);
    close(errors[1]);

    // Both pipes are read as they fill, so that a child never waits for room in either.
    const auto deadline = std::chrono::steady_clock::now() + timeOut;
    std::array<pollfd, 2> ends{pollfd{output[0], POLLIN, 0}, pollfd{errors[0], POLLIN, 0}};
    std::array<std::string*, 2> texts{&finished.output, &finished.errors};
    bool killed = false;
    while (started == 0 && (ends[0].fd >= 0 || ends[1].fd >= 0)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(child, SIGKILL);
            killed = true;
            break;
        }
        if (poll(ends.data(), ends.size(), static_cast<int>(left.count())) < 0) continue;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (ends[i].fd < 0 || ends[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t count = read(ends[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                texts[i]->append(buffer, count);
            } else {
                close(ends[i].fd);
                ends[i].fd = -1;
            }
        }
    }
    for (const pollfd& end : ends) {
        if (end.fd >= 0) close(end.fd);
    }
    int status = 0;
    if (started == 0 && waitpid(child, &status, 0) == child && !killed && WIFEXITED(status)) {
        finished.exitCode = WEXITSTATUS(status);
    }
    return finished;
}

}  // namespace Vantle::Testing
