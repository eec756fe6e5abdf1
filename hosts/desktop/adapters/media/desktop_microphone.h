#pragma once

#include <memory>
#include <string>

#include "platform/microphone.h"

namespace Vantle::Desktop {

class DesktopMicrophone : public Microphone {
public:
    // `source` is "system" for the default input, or a file that it hears over and over in real time.
    explicit DesktopMicrophone(std::string source) : source_(std::move(source)) {}

    AudioFormat format() const override;
    bool Start(int clipSeconds) override;
    std::vector<float> Read() override;
    void End() override { input_.reset(); }

    struct Input {
        virtual ~Input() = default;
        virtual std::vector<float> Read() = 0;
    };

private:
    std::string source_;
    std::unique_ptr<Input> input_;
};

}  // namespace Vantle::Desktop
