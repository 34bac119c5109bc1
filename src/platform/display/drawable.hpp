// The nodes that show something themselves: pictures, animated sprites and plain shapes.
#pragma once

#include <array>

#include "platform/display/effect.hpp"
#include "platform/display/node.hpp"

namespace ashvolo {

enum class Blend { normal, add, multiply };

struct Gradient {
    Color top, bottom;
};

class Drawable : public Node {
public:
    Drawable(Engine& engine, Size size) : Node(engine), size_(size) {}

    /// The fill of a shape or a text, the tint of a picture.
    Color color = colors::white;
    /// Multiplies `color`, from the top edge to the bottom edge.
    std::optional<Gradient> gradient;
    Blend blend = Blend::normal;
    std::optional<Effect> effect;

    /// Sets `effect` with its initial parameters. False, and no effect, for an unknown name.
    bool setEffect(const std::string& name);

    std::optional<Rect> localBounds() const override { return Rect::anchored(size_, anchor); }
    void resize(Size size) override { size_ = size; }

private:
    Size size_;
};

class Image : public Drawable {
public:
    /// Without a size the picture has its natural one.
    Image(Engine& engine, const File& file, std::optional<Size> size = {});
    Image(Engine& engine, std::shared_ptr<const Texture> texture, std::optional<Size> size = {});

    /// Shows another picture at the same size.
    void setImage(const File& file);

    std::shared_ptr<const Texture> texture;
    /// The part of the picture that is shown, in its stage units; all of it when absent.
    std::optional<Rect> frame;
    /// Moves the corners: top left, bottom left, bottom right, top right.
    std::array<Point, 4> cornerOffsets{};

    void paint(Painter& painter) const override;
};

/// A picture cut into frames, and the sequences that can be played from them. Frames count from 1.
struct Sheet {
    struct Sequence {
        std::string name;
        std::vector<int> frames;
        Duration time{};  ///< Of one pass.
        int loopCount = forever;
    };

    File file;
    std::vector<Rect> frames;
    std::vector<Sequence> sequences{};

    /// `count` frames of `size`, row by row, with `margin` around each.
    static std::vector<Rect> grid(int count, int columns, Size size, double margin = 0);
    /// The frame numbers 1 to `count`.
    static std::vector<int> inOrder(int count);
};

/// Starts, stopped, on the first frame of the sheet's first sequence, at the size of that frame.
class Sprite : public Image {
public:
    Sprite(Engine& engine, Sheet sheet);

    /// Stops on the sequence's first frame.
    void setSequence(std::string_view name);
    /// Shows a frame of the sheet.
    void showFrame(int number);
    void play();
    void pause() { playback_.cancel(); }
    bool isPlaying() const { return static_cast<bool>(playback_); }

private:
    void advance();

    Sheet sheet_;
    size_t sequence_ = 0;
    Duration elapsed_{};
    Listener playback_;
};

/// A rectangle, a circle, a polygon or a line, with a fill and a stroke centred on its edge.
class Shape : public Drawable {
public:
    enum class Kind { rectangle, circle, polygon, line };

    struct Tiling {
        std::shared_ptr<const Texture> texture;
        Point repeats{1, 1};  ///< Tiles across and down.
        Point offset{};       ///< In tiles.
    };

    Shape(Engine& engine, Kind kind, Size size);
    /// A polygon or a line. Its points are in its own coordinates and its anchor has no effect.
    Shape(Engine& engine, Kind kind, std::vector<Point> points);

    const Kind kind;
    std::vector<Point> points;
    double cornerRadius = 0;
    std::optional<Tiling> tiling;
    double strokeWidth = 0;
    Color strokeColor = colors::white;
    /// Stretched across the stroke's width and repeated along it.
    std::shared_ptr<const Texture> strokeTexture;

    std::optional<Rect> localBounds() const override;
    void paint(Painter& painter) const override;
};

}  // namespace ashvolo
