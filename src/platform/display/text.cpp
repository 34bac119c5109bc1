/*
 * Breaks text into lines, places them in a box, and measures and draws them with SDL_ttf. `Text`
 * lays itself out when it is made and when its text changes, asking `Fonts` for the width of each
 * candidate line. `Fonts` opens a font when it is first asked for and keeps it, with one handle
 * for measuring and another for drawing at the size wanted.
 */
#include "platform/display/text.hpp"

#include <SDL_ttf.h>

#include <sstream>
#include <utility>

#include "platform/display/painter.hpp"
#include "platform/display/surface.hpp"
#include "platform/engine.hpp"

namespace ashvolo {
namespace {

/// Text is measured at this one size and scaled, so layouts do not depend on the screen.
constexpr int measuringPixels = 128;
/// Bounds the work that a text from outside can cause.
constexpr size_t maxLineBytes = 1024;

/// Breaks at line ends, and between words wherever a line would no longer fit.
std::vector<std::string> breakLines(const std::string& text, const auto& fits) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string line; std::getline(paragraphs, line);) {
        if (line.size() > maxLineBytes) line.resize(maxLineBytes);
        // Each turn erases at least the space it cut at, so this ends. When "aa bb" fits but "aa
        // bb cc" does not, `cut` moves from 2 to 5, "aa bb" is stored and "cc" goes round again.
        while (!fits(line)) {
            size_t cut = line.find(' ');
            // A single word wider than the box stays whole and sticks out.
            if (cut == line.npos) break;
            for (size_t next; (next = line.find(' ', cut + 1)) != line.npos && fits(line.substr(0, next));)
                cut = next;
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut + 1);
        }
        lines.push_back(line);
    }
    // Empty text still has one line, and so the height of one.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace

Text::Text(Engine& engine, std::string text, TextStyle style)
    : Drawable(engine, {}), text_(std::move(text)), style_(std::move(style)) {
    color = style_.color;
    layOut();
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Text::layOut() {
    const auto measure = [this](const std::string& line) {
        return engine.fonts.measure(style_.font, style_.size, line);
    };
    const auto fits = [&](const std::string& line) {
        return !style_.box || measure(line).width <= style_.box->width;
    };

    lines_.clear();
    Size all;
    for (std::string& line : breakLines(text_, fits)) {
        const Size size = measure(line);
        // Until the alignment below, `right` holds just the line's width, since `left` is 0.
        lines_.push_back({std::move(line), {0, all.height, size.width, all.height + size.height}});
        all = {std::max(all.width, size.width), all.height + size.height};
    }
    // A box sets the width even when the lines are narrower; its height counts only when above
    // zero.
    if (style_.box) all = {style_.box->width, style_.box->height > 0 ? style_.box->height : all.height};

    const double share = style_.align == Align::left ? 0 : style_.align == Align::center ? 0.5 : 1;
    for (Line& line : lines_) {
        line.box.left = (all.width - line.box.right) * share;
        line.box.right += line.box.left;
    }
    resize(all);
}

void Text::paint(Painter& painter) const {
    painter.paint(*this);
}

/// Opened twice, because changing a font's size empties its glyph cache.
struct Fonts::Face {
    ~Face() {
        TTF_CloseFont(measuring);
        TTF_CloseFont(drawing);
    }

    std::string path;
    TTF_Font *measuring = nullptr, *drawing = nullptr;
    // The size at which `openFont` opens both handles, so `rasterize` can tell whether a change is
    // needed.
    int drawingPixels = measuringPixels;
};

namespace {

TTF_Font* openFont(const std::string& path) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), measuringPixels);
    // Hinting would fit glyphs to the pixels of one size, and widths measured at 128 would then
    // scale less exactly to others.
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

}  // namespace

Fonts::Fonts(Engine& engine) : engine_(engine) {
    TTF_Init();
}

Fonts::~Fonts() {
    // The fonts must be closed while SDL_ttf is still running.
    faces_.clear();
    TTF_Quit();
}

Fonts::Face& Fonts::face(const std::string& font) {
    auto& face = faces_[font];
    // A font that failed to open keeps its entry, so its error is reported once and later calls
    // just find no handle.
    if (!face) {
        face = std::make_unique<Face>();
        face->path = engine_.files.pathOf(font).value_or("");
        face->measuring = openFont(face->path);
        if (!face->measuring) {
            const auto failure = engine_.files.openFailure(font);
            engine_.reportError(failure ? unreadResource("font", font, *failure) : "Broken font: " + font);
        }
    }
    return *face;
}

Size Fonts::measure(const std::string& font, double size, const std::string& line) {
    TTF_Font* measuring = face(font).measuring;
    if (!measuring) return {};
    int width = 0;
    TTF_SizeUTF8(measuring, line.c_str(), &width, nullptr);
    return Size{width, TTF_FontHeight(measuring)} * (size / measuringPixels);
}

std::optional<Bitmap> Fonts::rasterize(const std::string& font, int pixels, const std::string& line) {
    Face& open = face(font);
    if (open.measuring && !open.drawing) open.drawing = openFont(open.path);
    if (!open.drawing) return {};
    if (std::exchange(open.drawingPixels, pixels) != pixels) TTF_SetFontSize(open.drawing, pixels);
    return toBitmap(Surface(TTF_RenderUTF8_Blended(open.drawing, line.c_str(), {255, 255, 255, 255})));
}

}  // namespace ashvolo
