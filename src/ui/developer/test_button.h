#pragma once

#include <string>

#include "engine/component.h"

// Joins one fixed layer.
class TestButton : public Vantle::Component {
public:
    void Click();

    std::string token;  // of the invitation; a value of the build
};
