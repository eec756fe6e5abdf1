#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Vantle::Testing {

struct Finished {
    int exitCode = -1;  // -1 when it was killed, or could not start
    std::string output, errors;
};

// Runs a program found on the path to its end, or kills it after the time-out. Not QProcess: that starts
// its child with clone(CLONE_VM), which ThreadSanitizer takes for a fork of this process, so that it stops
// checking the calling thread and stops the whole process at its next new thread. posix_spawn is invisible
// to it.
Finished RunToEnd(const std::vector<std::string>& command,
                  std::chrono::milliseconds timeOut = std::chrono::minutes(2));

}  // namespace Vantle::Testing
