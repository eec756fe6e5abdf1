#pragma once

#include <QObject>

#include "platform/sound.h"

namespace Vantle::Desktop {

// Plays through the system's default output; sounds may overlap. Without an output it stays silent.
class Speaker : public Sound {
public:
    void Play(const std::string& clip) override;

private:
    QObject playing_;  // the parent of every sound under way
};

}  // namespace Vantle::Desktop
