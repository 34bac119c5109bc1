/*
 * Implements pictures, sprites animated from a sheet, and shapes; each hands itself to the painter
 * to be drawn. A sprite is an image whose `frame` selects part of the texture. While it plays, a
 * frame listener calls advance(), which adds one step to the elapsed time and derives the frame
 * number from the total.
 */
#include "platform/display/drawable.hpp"

#include <numeric>

#include "platform/display/painter.hpp"
#include "platform/engine.hpp"

namespace ashvolo {

bool Drawable::setEffect(const std::string& name) {
    // Cleared before the lookup, so an unknown name also removes the effect that was there.
    effect.reset();
    const auto definition = engine.effects.find(name);
    if (!definition) return false;
    effect = Effect{definition};
    for (const auto& parameter : definition->parameters) effect->set(parameter.name, parameter.initial);
    return true;
}

Image::Image(Engine& engine, const File& file, std::optional<Size> size)
    : Image(engine, engine.textures.load(file), size) {}

// The base is initialised before `texture`, so the size is read before `picture` is moved from.
Image::Image(Engine& engine, std::shared_ptr<const Texture> picture, std::optional<Size> size)
    : Drawable(engine, size.value_or(picture->size)), texture(std::move(picture)) {}

void Image::setImage(const File& file) {
    texture = engine.textures.load(file);
}

void Image::paint(Painter& painter) const {
    painter.paint(*this);
}

// Neighbouring frames lie two margins apart. With 10 by 10 frames, margin 1 and 4 columns, index 5
// is in column 1 of row 1 and spans 13 to 23 on both axes.
std::vector<Rect> Sheet::grid(int count, int columns, Size size, double margin) {
    std::vector<Rect> frames;
    for (int i = 0; i < count; ++i) {
        const double left = margin + (size.width + 2 * margin) * (i % columns);
        const double top = margin + (size.height + 2 * margin) * (i / columns);
        frames.push_back({left, top, left + size.width, top + size.height});
    }
    return frames;
}

std::vector<int> Sheet::inOrder(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

Sprite::Sprite(Engine& engine, Sheet sheet) : Image(engine, sheet.file), sheet_(std::move(sheet)) {
    showFrame(sheet_.sequences.empty() ? 1 : sheet_.sequences.front().frames.at(0));
    resize(frame->size());
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sheet_.sequences, name, &Sheet::Sequence::name);
    // An unknown name is reported and changes nothing: a playing sprite plays on.
    if (found == sheet_.sequences.end())
        return engine.reportError(sheet_.file.name + " has no sequence " + std::string(name));
    pause();
    sequence_ = found - sheet_.sequences.begin();
    elapsed_ = {};
    showFrame(found->frames.at(0));
}

void Sprite::showFrame(int number) {
    // Numbers start at 1; at() throws for 0 or for one past the sheet's end.
    frame = sheet_.frames.at(number - 1);
}

void Sprite::play() {
    // A second call while playing adds no second listener, which would double the speed. After
    // pause() the elapsed time is kept, so playing resumes where it stopped.
    if (!isPlaying() && !sheet_.sequences.empty()) playback_ = onFrame([this] { advance(); });
}

void Sprite::advance() {
    const Sheet::Sequence& sequence = sheet_.sequences[sequence_];
    elapsed_ += stepDuration;
    const size_t count = sequence.frames.size();
    // A sequence without a time shows each frame for one step.
    const Duration pass = sequence.time > Duration::zero() ? sequence.time : stepDuration * count;
    // Counts frames over all passes. The small addition lifts a quotient that rounding left just
    // below a whole number.
    const auto shown = static_cast<size_t>(elapsed_ / pass * count + 1e-6);
    // With 4 frames and a loopCount of 2 this ends at 8. The last frame stays visible, and the
    // cleared time lets play() start over.
    if (sequence.loopCount != forever && shown >= count * sequence.loopCount) {
        showFrame(sequence.frames.back());
        elapsed_ = {};
        pause();
    } else {
        showFrame(sequence.frames[shown % count]);
    }
}

Shape::Shape(Engine& engine, Kind kind, Size size) : Drawable(engine, size), kind(kind) {}

Shape::Shape(Engine& engine, Kind kind, std::vector<Point> points)
    : Drawable(engine, {}), kind(kind), points(std::move(points)) {}

// A polygon or line is bounded by its points alone, without the stroke's width; with no points
// there are no bounds.
std::optional<Rect> Shape::localBounds() const {
    if (kind == Kind::rectangle || kind == Kind::circle) return Drawable::localBounds();
    std::optional<Rect> all;
    for (const Point point : points) {
        const Rect spot{point.x, point.y, point.x, point.y};
        all = all ? all->united(spot) : spot;
    }
    return all;
}

void Shape::paint(Painter& painter) const {
    painter.paint(*this);
}

}  // namespace ashvolo
