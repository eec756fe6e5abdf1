#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/clocks.h"
#include "engine/routine.h"

namespace Vantle::inline Engine {

// Resumes the routines of one scene, in the order they were started.
class RoutineRunner {
public:
    RoutineRunner(const Clocks& clocks, const std::uint64_t& frame) : clocks(clocks), frame(frame) {}

    RoutineHandle Start(Routine routine);
    void ResumeDue();
    void ResumeAtEndOfFrame();

    const Clocks& clocks;
    const std::uint64_t& frame;

private:
    bool Due(RunningRoutine& routine) const;
    static void Resume(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace Vantle::inline Engine
