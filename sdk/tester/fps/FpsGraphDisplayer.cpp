/*
 * Turns the frame-time buffer into a bitmap with one column per sample and draws it with two lines
 * of text. PrepareTexture paints the background once per change of opacity, RedrawTexture copies
 * it and adds the bars, and DrawGraph only draws the latest result. Edges are kept as fractions of
 * the screen, and currentRect_ is derived from them.
 */
#include "sdk/tester/fps/FpsGraphDisplayer.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using engine::Bitmap, engine::Color, engine::Pixel, engine::Screen, engine::Vec2;

namespace Velmora::TesterGUI {
namespace {

constexpr float kMaxFrameTime = 0.1f;
constexpr float kMinFrameTime = 1.f / 90;
constexpr float kAverageWeight = 0.1f;
constexpr int kStripes = 16;
// The lowest height at which the two guide rows are apart and above the bottom row: 4 * 3 / 10 is
// 1 and 4 * 6 / 10 is 2.
constexpr int kLowestHeight = 4;

Pixel ToPixel(Color color) {
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(engine::RoundToInt(engine::Clamp01(value) * 255));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Rows count from the bottom.
void PaintColumn(Bitmap& picture, int x, int rows, Pixel pixel) {
    // The bitmap's rows count from the top, hence the flip. Callers keep rows within the height,
    // and zero or a negative number paints nothing.
    for (int row = 0; row < rows; ++row) picture.At(x, picture.Height() - 1 - row) = pixel;
}

void PaintRow(Bitmap& picture, int row, Pixel pixel) {
    for (int x = 0; x < picture.Width(); ++x) picture.At(x, picture.Height() - 1 - row) = pixel;
}

std::string Milliseconds(float seconds) {
    // Zero stands for no measurement. Other times are rounded up, so 0.0167 s reads 17ms.
    return seconds == 0 ? "NaN" : engine::Concat(std::ceil(seconds * 1000), "ms");
}

std::string FramesPerSecond(float seconds) {
    // Rounds to one decimal: 0.0167 s gives 598.8, then 599, then 59.9. Zero is caught before the
    // division, and adding 0.f turns a negative zero into a plain one.
    return seconds == 0 ? "NaN" : engine::Concat(std::nearbyint(10 / seconds) / 10 + 0.f, " FPS");
}

}  // namespace

FpsGraphDisplayer::FpsGraphDisplayer(const FPSCounterSettings& settings, const FrameTimeBuffer& buffer)
    : settings_(settings),
      buffer_(buffer),
      texture_(std::make_shared<engine::Texture>(Bitmap(), engine::Texture::Options{.smooth = false})) {
    const NormalizedRect& place = settings.initialRectNormalized;
    SetRect({{place.x, place.y}, {place.x + place.width, place.y + place.height}}, true);
    PrepareTexture();
}

void FpsGraphDisplayer::SetXStart(float x) {
    SetRect({{x, start_.y}, end_}, true);
}

void FpsGraphDisplayer::SetXEnd(float x) {
    SetRect({start_, {x, end_.y}}, true);
}

void FpsGraphDisplayer::SetYStart(float y) {
    SetRect({{start_.x, y}, end_}, true);
}

void FpsGraphDisplayer::SetYEnd(float y) {
    SetRect({start_, {end_.x, y}}, true);
}

void FpsGraphDisplayer::SetRect(const engine::Rect& rect, bool normalized) {
    // Pixel coordinates are divided by the screen size, while normalized ones are divided by 1 and
    // so kept.
    const Vec2 whole = normalized ? Vec2(1) : Screen::kSize;
    start_ = rect.min / whole;
    end_ = rect.max / whole;
    RecaluclateRect();
}

void FpsGraphDisplayer::RecaluclateRect() {
    // The edges may be crossed, since each slider moves alone. A start of 0.9 and an end of 0.2
    // still give a left edge at 0.2 and a width of 0.7.
    const Vec2 corner = glm::min(start_, end_) * Screen::kSize, size = glm::abs(end_ - start_) * Screen::kSize;
    currentRect_ = {corner.x, corner.y, size.x, size.y};
}

void FpsGraphDisplayer::SetOpacity(float opacity) {
    settings_.opacity = opacity;
    // The opacity is baked into the background's pixels, so it has to be painted again. The
    // texture follows at the next redraw.
    PrepareTexture();
}

Pixel FpsGraphDisplayer::Faded(Color color) const {
    Pixel pixel = ToPixel(color);
    // Scales the colour's own alpha: 255 at an opacity of 0.8 becomes 204. Saturation stops an
    // opacity above 1 from wrapping round.
    pixel.a = engine::SaturateTo<std::uint8_t>(pixel.a * settings_.opacity);
    return pixel;
}

void FpsGraphDisplayer::PrepareTexture() {
    const int width = buffer_.Length(), height = std::max(settings_.textureHeight, kLowestHeight);
    background_ = Bitmap(width, height, Faded(settings_.bgColor));
    // A width of 200 gives a stripe at every 12th column. Below 16 the division yields 0, and the
    // step of at least 1 keeps the loop from running forever.
    for (int x = 0; x < width; x += std::max(width / kStripes, 1))
        PaintColumn(background_, x, height, Faded(settings_.bgColorAlt));
    // Needs a width of at least 2, which the service's minimum of 16 samples ensures.
    PaintColumn(background_, width - 2, height, ToPixel({0.5f, 0.5f, 0.5f, 0.5f}));
    for (int tenths : {3, 6}) PaintRow(background_, height * tenths / 10, Faded(settings_.guidesColor));
}

int FpsGraphDisplayer::BarRows(float frameTime) const {
    const float height = static_cast<float>(background_.Height());
    // At a height of 100, a frame of 1/60 s lies 5.6 ms above the minimum, which rounds up to 6
    // rows and makes 9 with the base of 3. A frame of 0.12 s would need 112 and is cut to 100,
    // which keeps PaintColumn inside the picture.
    return engine::ToInt(std::min(std::ceil((frameTime - kMinFrameTime) * (height / kMaxFrameTime)) + 3, height));
}

void FpsGraphDisplayer::RedrawTexture() {
    // Ticks within the refresh interval are skipped. The first call passes because lastRefresh_ is
    // still empty.
    if (lastRefresh_ && engine::Time::Real() - *lastRefresh_ < settings_.textureRefreshInterval) return;
    lastRefresh_ = engine::Time::Real();
    UpdateStats();
    // Painted on a copy, so that the old bars vanish and the background can be used again.
    Bitmap graph = background_;
    const Pixel bar = Faded(settings_.plotColor), marker = Faded(settings_.markerColor);
    for (int x = 0; x < graph.Width(); ++x) {
        const bool isMarker = buffer_[x] == FrameTimeBuffer::kMarker;
        PaintColumn(graph, x, isMarker ? graph.Height() - 1 : BarRows(buffer_[x]), isMarker ? marker : bar);
    }
    texture_->SetBitmap(std::move(graph));
}

void FpsGraphDisplayer::UpdateStats() {
    const float last = buffer_.GetLastValue();
    // Starts from the first value, as an average rising from 0 would show far too high a frame
    // rate.
    if (averageTime_ == 0) averageTime_ = last;
    // Moves a tenth of the way to the latest time: 0.020 s followed by 0.030 s gives 0.021 s. This
    // happens once per redraw, so a longer refresh interval makes the average slower to react.
    averageTime_ = last * kAverageWeight + averageTime_ * (1 - kAverageWeight);
    const auto [shortest, longest] = buffer_.GetMinMaxFromRange();
    // Low and High refer to the frame rate, so the longest time comes first.
    stats_[0] = engine::Format("Low: {0}/{1} High: {2}/{3}", Milliseconds(longest), FramesPerSecond(longest),
                               Milliseconds(shortest), FramesPerSecond(shortest));
    stats_[1] =
        engine::Format("Current average  {0} last time {1} ", FramesPerSecond(averageTime_), Milliseconds(last));
}

void FpsGraphDisplayer::DrawGraph() const {
    engine::Gui::Picture(currentRect_, engine::Sprite::FromTexture(texture_));
    const auto fontSize = static_cast<float>(settings_.fontSize);
    engine::Gui::Area line{currentRect_.x + 5, currentRect_.y + 5, currentRect_.width, fontSize + 5};
    for (const std::string& text : stats_) {
        // The text is half as opaque again as the graph, 0.6 at an opacity of 0.4, to stay
        // readable on it.
        engine::Gui::Label(line, text, fontSize, Color::White().WithAlpha(settings_.opacity * 1.5f));
        line.y += fontSize + 3;
    }
}

}  // namespace Velmora::TesterGUI
