#include "promotion/gdpr_strip.hpp"

#include "core/common.hpp"

namespace ashvolo {
namespace {

constexpr double textSize = 10, lineGap = 3, linePitch = textSize + lineGap;
constexpr double padding = 10;
constexpr double closeSide = 25;
constexpr double closeInset = 13;  ///< Of the button's centre, from the top and from the right.
constexpr double closeGap = 5;     ///< Between the text and the button.
constexpr size_t maxLines = 28;    ///< More than any screen has room for.
constexpr Duration fadeTime = 50ms;

}  // namespace

GdprStrip::GdprStrip(App& app, Params params) : Group(app.engine), params_(std::move(params)) {
    const Screen& screen = engine.screen;
    auto lines = common::split(params_.text, "\\n");
    if (lines.size() > maxLines) lines.resize(maxLines);
    const double height = lines.size() * linePitch + padding;

    // Whatever the server asks for, the close button stays within reach.
    const double offset = std::clamp(params_.y_offset, -closeInset / 2, screen.height() - 2 * closeInset);
    const bool isLandscape = app.tolvik_settings.orientation == Orientation::landscape;
    const double inset = isLandscape ? 0 : app.utils.get_safe_offset(Orientation::portrait);
    moveTo({Screen::center.x, screen.top() + offset + inset + height / 2});

    const auto bg = addRect({screen.width(), height}, {}, Color::grey(0, 0.6));
    const auto onTap = [this] {
        if (!clicked_) params_.onTapped();
    };
    bg->onTouch(Phase::ended, onTap, Touches::consume);

    const Point corner{screen.width() / 2 - closeInset - app.utils.get_safe_offset(),
                       -height / 2 + closeInset};
    const auto close_button = addImage("images/gdpr_notice/cancel.png", {closeSide, closeSide}, corner);
    close_button->onTouch([this](const Touch& touch) {
        if (touch.phase == Phase::began && !std::exchange(clicked_, true)) close();
        return true;
    });
    // The lines are centred, so they keep clear of the button, and of the notch, on both sides.
    addLines(lines, height, 2 * (corner.x - closeSide / 2 - closeGap));

    alpha = 0;
    fade_ = tween({.alpha = 1}, fadeTime, easing::inSine).then(params_.onShown);
    if (params_.close_time > Duration::zero()) after(params_.close_time, [this] { close(); });
}

void GdprStrip::addLines(const std::vector<std::string>& lines, double height, double room) {
    const double topMargin = padding + std::max(0.0, 2 * closeInset - height);
    std::vector<Handle<Text>> texts;
    double widest = 0;
    for (const std::string& line : lines) {
        const double lineY = topMargin / 2 + (texts.size() - lines.size() / 2.0) * linePitch;
        texts.push_back(addText(line, {.font = fonts::systemBold, .size = textSize}, {0, lineY}));
        widest = std::max(widest, texts.back()->width());
    }

    if (widest <= room) return;
    for (const auto& text : texts) text->setScale(room / widest);
}

void GdprStrip::close() {
    fade_.cancel();
    fade_ = tween({.alpha = 0}, fadeTime, easing::outSine).then(params_.onClosed);
}

}  // namespace ashvolo
