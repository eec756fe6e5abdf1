/*
 * Starts a program with its output and errors on two pipes, and gathers both texts and the exit
 * code in `finished_`. ReadOutput takes in what the pipes hold, and Reap collects the ended
 * process; Running does both without waiting, AwaitEnd until the pipes close or time runs out. A
 * `child_` of 0 and a descriptor of -1 mark what is already gone, so that the methods can be
 * called again after the end.
 */
#include "desktop_support/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace Vantle::Testing {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::array<int, 2> output{}, errors{};
    // A failure here leaves `child_` at 0 and the exit code at -1, and nothing is thrown.
    if (pipe(output.data()) != 0) return;
    if (pipe(errors.data()) != 0) {
        close(output[0]);
        close(output[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    // The actions run in the order they were added, so the pipes are already copied to the
    // standard streams when the child closes the originals.
    for (const int end : {output[0], output[1], errors[0], errors[1]}) {
        posix_spawn_file_actions_addclose(&actions, end);
    }
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, reading would never come to the end of the output.
    close(output[1]);
    close(errors[1]);
    // posix_spawnp returns the error number instead of setting errno.
    if (started != 0) {
        finished_.errors = command[0] + ": " + std::strerror(started);
        close(output[0]);
        close(errors[0]);
        return;
    }
    child_ = child;
    ends_[0].fd = output[0];
    ends_[1].fd = errors[0];
}

ChildProcess::~ChildProcess() {
    if (child_ != 0) {
        kill(child_, SIGKILL);
        Reap(0);
    }
    for (const pollfd& end : ends_) {
        if (end.fd >= 0) close(end.fd);
    }
}

// Also false when nothing came in time. poll skips descriptors of -1.
bool ChildProcess::ReadOutput(int waitMilliseconds) {
    if (poll(ends_.data(), ends_.size(), waitMilliseconds) <= 0) return false;
    std::array<std::string*, 2> texts{&finished_.output, &finished_.errors};
    for (std::size_t i = 0; i < ends_.size(); ++i) {
        // A hang-up sets `revents` too, and has to reach read, whose 0 then closes this end.
        if (ends_[i].fd < 0 || ends_[i].revents == 0) continue;
        char buffer[65536];
        const ssize_t count = read(ends_[i].fd, buffer, sizeof buffer);
        if (count > 0) {
            texts[i]->append(buffer, count);
        } else {
            close(ends_[i].fd);
            ends_[i].fd = -1;
        }
    }
    return true;
}

// With 0 it blocks until the child ends; with WNOHANG it returns at once and leaves `child_` set
// if the child still runs.
void ChildProcess::Reap(int options) {
    int status = 0;
    pid_t reaped = 0;
    do {
        reaped = waitpid(child_, &status, options);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == 0) return;
    // A child ended by a signal, or one that exits just as the time-out kills it, keeps the exit
    // code -1.
    if (reaped == child_ && !killed_ && WIFEXITED(status)) finished_.exitCode = WEXITSTATUS(status);
    child_ = 0;
}

bool ChildProcess::Running() {
    ReadOutput(0);
    if (child_ != 0) Reap(WNOHANG);
    if (child_ != 0) return true;
    // What it wrote just before its end.
    while (ReadOutput(0)) continue;
    return false;
}

void ChildProcess::Kill(int signal) {
    // kill with a process id of 0 would signal the caller's whole process group.
    if (child_ != 0) kill(child_, signal);
}

const Finished& ChildProcess::AwaitEnd(std::chrono::milliseconds timeOut) {
    // Both pipes are read as they fill, so that a child never waits for room in either.
    const auto deadline = std::chrono::steady_clock::now() + timeOut;
    while (child_ != 0 && (ends_[0].fd >= 0 || ends_[1].fd >= 0)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(child_, SIGKILL);
            killed_ = true;
            break;
        }
        // Waits for no more than what is left, so that a child writing steadily cannot stretch the
        // time-out.
        ReadOutput(static_cast<int>(left.count()));
    }
    for (pollfd& end : ends_) {
        if (end.fd >= 0) close(end.fd);
        end.fd = -1;
    }
    if (child_ != 0) Reap(0);
    return finished_;
}

Finished RunToEnd(const std::vector<std::string>& command, std::chrono::milliseconds timeOut) {
    ChildProcess child(command);
    // The result is copied before `child` is destroyed, so the reference does not outlive it.
    return child.AwaitEnd(timeOut);
}

}  // namespace Vantle::Testing
