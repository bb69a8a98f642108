#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Velmora::TesterGUI {

// A component that implements this gets a slider in the "Custom Params" panel.
class ICustomParameter {
public:
    virtual ~ICustomParameter() = default;

    virtual std::string ParameterName() const = 0;
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    // The lowest and the highest value.
    virtual engine::Vec2 Range() const = 0;
};

}  // namespace Velmora::TesterGUI
