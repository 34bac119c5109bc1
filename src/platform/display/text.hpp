// Text on the stage. It is measured here, the same on every screen, and drawn by the renderer at the
// device's resolution.
#pragma once

#include <map>

#include "platform/display/drawable.hpp"

namespace ashvolo {

namespace fonts {
inline constexpr const char* system = "fonts/OpenSans-Regular.ttf";
inline constexpr const char* systemBold = "fonts/OpenSans-Bold.ttf";
}  // namespace fonts

enum class Align { left, center, right };

struct TextStyle {
    std::string font = fonts::system;
    double size = 12;  ///< Of the em, in stage units.
    Color color = colors::white;
    Align align = Align::center;
    /// Lines wrap at its width and start at its top; a height of 0 fits the lines.
    std::optional<Size> box{};
};

class Text : public Drawable {
public:
    struct Line {
        std::string text;
        Rect box;  ///< From the top-left corner of the text's bounds.
    };

    Text(Engine& engine, std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    const std::vector<Line>& lines() const { return lines_; }

    void paint(Painter& painter) const override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    std::vector<Line> lines_;
};

/// The open font files. One that is missing or broken is reported once and measures as nothing.
class Fonts {
public:
    explicit Fonts(Engine& engine);
    ~Fonts();

    /// One line; its height is the font's line height.
    Size measure(const std::string& font, double size, const std::string& line);
    /// One line in white, its em `pixels` high; it fills what measure() gives for it.
    std::optional<Bitmap> rasterize(const std::string& font, int pixels, const std::string& line);

private:
    struct Face;
    Face& face(const std::string& font);

    Engine& engine_;
    std::map<std::string, std::unique_ptr<Face>> faces_;
};

}  // namespace ashvolo
