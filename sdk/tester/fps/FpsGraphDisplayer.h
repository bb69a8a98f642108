#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Gui.h"
#include "sdk/tester/configuration/Settings.h"
#include "sdk/tester/fps/FrameTimeBuffer.h"

namespace Velmora::TesterGUI {

// Draws frame times as a bar graph, the oldest on the left, with two lines of figures.
class FpsGraphDisplayer : public engine::Object {
public:
    FpsGraphDisplayer(const FPSCounterSettings& settings, const FrameTimeBuffer& buffer);

    // Its edges, as fractions of the screen from the top left corner. An end may lie before its start.
    void SetXStart(float x);
    void SetXEnd(float x);
    void SetYStart(float y);
    void SetYEnd(float y);
    void SetRect(const engine::Rect& rect, bool normalized);

    float Opacity() const { return settings_.opacity; }
    void SetOpacity(float opacity);

    // Does nothing if the last time was too recent.
    void RedrawTexture();
    // For the immediate-mode pass.
    void DrawGraph() const;
    const std::shared_ptr<engine::Texture>& Texture() const { return texture_; }

private:
    void RecaluclateRect();
    void PrepareTexture();
    void UpdateStats();
    int BarRows(float frameTime) const;
    engine::Pixel Faded(engine::Color color) const;

    FPSCounterSettings settings_;
    const FrameTimeBuffer& buffer_;
    std::shared_ptr<engine::Texture> texture_;
    engine::Bitmap background_;
    std::optional<double> lastRefresh_;
    float averageTime_ = 0;
    std::array<std::string, 2> stats_;
    engine::Vec2 start_{0, 0}, end_{0, 0};
    engine::Gui::Area currentRect_;
};

}  // namespace Velmora::TesterGUI
