/*
 * Plays a microphone in four conditions: Working reads 64 zero samples at a time while running,
 * Dead starts but yields none, Absent refuses to start and Broken throws.
 */
#pragma once

#include <stdexcept>

#include "platform/microphone.h"

namespace Vantle::Testing {

struct FakeMicrophone : Microphone {
    enum class Condition { Working, Absent, Broken, Dead };

    AudioFormat format() const override { return {44100, 2}; }
    bool Start(int) override {
        if (condition == Condition::Broken) throw std::runtime_error("The device is busy");
        // Assigns and returns at once, so a Dead device reports success too.
        return running = condition != Condition::Absent;
    }
    std::vector<float> Read() override {
        return std::vector<float>(running && condition == Condition::Working ? 64 : 0);
    }
    void End() override { running = false; }

    Condition condition = Condition::Working;
    bool running = false;
};

}  // namespace Vantle::Testing
