/*
 * Runs coroutines over many frames. Start runs a routine up to its first wait; the wait notes in
 * RunningRoutine what it waits for and which coroutine goes on, and ResumeDue or
 * ResumeAtEndOfFrame later picks it up from there. Nested tasks run in the loop in Resume, which
 * passes from caller to task and back without growing the stack. A stopped routine keeps its place
 * in the list until the next ResumeDue.
 */
#include "engine/routine_runner.h"

#include "engine/log.h"

namespace Vantle::inline Engine {

struct RunningRoutine {
    RunningRoutine(RoutineRunner& runner, Routine routine) : runner(runner), body(std::move(routine)) {}

    void Stop() {
        stopped = true;
        // A coroutine must not be destroyed while it runs; Resume calls this again once it is
        // suspended.
        if (executing) return;
        condition = nullptr;
        body.reset();
    }

    RoutineRunner& runner;
    std::optional<Routine> body;
    std::coroutine_handle<> next;  // the innermost coroutine, where the routine goes on
    Wait::Kind waitKind = Wait::Kind::AppSeconds;
    double dueSeconds = 0;
    std::function<bool()> condition;
    std::uint64_t waitFrame = 0;
    bool goesOnAtOnce = false;
    bool executing = false;
    bool stopped = false;
};

void Wait::Suspend(RunningRoutine& routine, std::coroutine_handle<> coroutine) {
    const Clocks& clocks = routine.runner.clocks;
    routine.next = coroutine;
    routine.waitKind = kind;
    // A wait of 2 seconds begun at 10 is due at 12, on the clock its kind selects.
    routine.dueSeconds = seconds + (kind == Kind::RealSeconds ? clocks.realSeconds : clocks.appSeconds);
    routine.condition = std::move(condition);
    // Due passes over a routine in the frame its wait began, so even 0 seconds last until the next
    // frame.
    routine.waitFrame = routine.runner.frame;
}

void TaskPromiseBase::ContinueWith(std::coroutine_handle<> next) const noexcept {
    running->next = next;
    // The outermost coroutine has no caller, so at its end this is false and the loop in Resume
    // stops.
    running->goesOnAtOnce = static_cast<bool>(next);
}

bool RoutineHandle::running() const {
    const auto routine = routine_.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto routine = routine_.lock(); routine && !routine->stopped) routine->Stop();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(*this, std::move(routine));
    running->body->coroutine_.promise().running = running.get();
    running->next = running->body->coroutine_;
    routines_.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void RoutineRunner::Resume(RunningRoutine& routine) {
    routine.executing = true;
    do {
        routine.goesOnAtOnce = false;
        routine.next.resume();
    } while (routine.goesOnAtOnce && !routine.stopped);
    routine.executing = false;

    const auto coroutine = routine.body->coroutine_;
    // Only what leaves the outermost coroutine is logged here: a task's exception is rethrown in
    // its caller, which may catch it.
    if (coroutine.promise().failure) EngineLog::Exception(coroutine.promise().failure, "routine");
    if (routine.body && (coroutine.done() || routine.stopped)) routine.Stop();
}

bool RoutineRunner::Due(RunningRoutine& routine) const {
    // Sums of frame times miss their exact value by far less than this.
    constexpr double TOLERANCE_SECONDS = 1e-6;
    if (routine.stopped || routine.waitFrame == frame) return false;
    switch (routine.waitKind) {
        case Wait::Kind::AppSeconds:
            return clocks.appSeconds + TOLERANCE_SECONDS >= routine.dueSeconds;
        case Wait::Kind::RealSeconds:
            return clocks.realSeconds + TOLERANCE_SECONDS >= routine.dueSeconds;
        case Wait::Kind::Condition:
            try {
                return routine.condition();
            } catch (...) {
                EngineLog::Exception(std::current_exception(), "routine");
                routine.Stop();
            }
            break;
        case Wait::Kind::EndOfFrame:
            break;
    }
    return false;
}

void RoutineRunner::ResumeDue() {
    std::erase_if(routines_, [](const auto& routine) { return routine->stopped; });
    // The count is fixed because a resumed routine may start others, which have then already run
    // to their first wait.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (Due(*routines_[i]) && !routines_[i]->stopped) Resume(*routines_[i]);
    }
}

void RoutineRunner::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        // There is no check of the frame here: a wait begun earlier in this frame ends with it.
        if (!routine.stopped && routine.waitKind == Wait::Kind::EndOfFrame) Resume(routine);
    }
}

}  // namespace Vantle::inline Engine
