#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/types.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace Vantle::Testing {

struct Finished {
    int exitCode = -1;  // -1 when it was killed, or could not start
    std::string output, errors;
};

// A program found on the path, running beside the test. Not QProcess: that starts its child with
// clone(CLONE_VM), which ThreadSanitizer takes for a fork of this process, so that it stops checking the
// calling thread and stops the whole process at its next new thread. posix_spawn is invisible to it.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command);
    // Kills it if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Takes in what it has written so far, without waiting. False once it has ended.
    bool Running();
    void Kill(int signal = SIGKILL);
    // Reads its output until that closes, killing it when that takes longer than the time-out, and waits
    // for its end.
    const Finished& AwaitEnd(std::chrono::milliseconds timeOut);
    // What it has written so far, and once it has ended, how.
    const Finished& finished() const { return finished_; }

private:
    // Waits up to that long for output, and reads what has come. False once both pipes are closed.
    bool ReadOutput(int waitMilliseconds);
    void Reap(int options);

    Finished finished_;
    pid_t child_ = 0;  // 0 once it has ended, or when it could not start
    std::array<pollfd, 2> ends_{pollfd{-1, POLLIN, 0}, pollfd{-1, POLLIN, 0}};
    bool killed_ = false;
};

// Runs a program to its end, or kills it after the time-out.
Finished RunToEnd(const std::vector<std::string>& command,
                  std::chrono::milliseconds timeOut = std::chrono::minutes(2));

}  // namespace Vantle::Testing
