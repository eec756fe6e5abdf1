#pragma once

#include "engine/component.h"

// Opens the page from which beams are sent.
class BeamButton : public Vantle::Component {
public:
    void OnClick();
};
