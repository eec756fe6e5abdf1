#pragma once

#include "platform/frame_reader.h"

namespace Vantle::Desktop {

class AppWindow;
class WorldView;

// Renders the window once more, unseen and without its interface. The picture is scaled to fill the size
// asked for, and cut where the proportions differ.
class WindowFrameReader : public FrameReader {
public:
    WindowFrameReader(AppWindow& window, WorldView& world) : window_(window), world_(world) {}

    Bitmap Render(const Camera& camera, PixelSize size) override;

private:
    AppWindow& window_;
    WorldView& world_;
};

}  // namespace Vantle::Desktop
