// The triangles of one target for one frame, joined into as few draw calls as their order allows.
#pragma once

#include <span>

#include "platform/desktop/render/gl.hpp"
#include "platform/display/effect.hpp"

namespace ashvolo::render {

struct Vertex {
    float x, y, u, v;
    std::array<float, 4> color;  ///< Premultiplied.
};

/// A mask, or a clipping window that is not upright.
struct Cutout {
    /// The picture is on texture unit 0 and the mask of cutout n on unit n + 1, of the 16 there are.
    static constexpr size_t mostAtOnce = 15;

    GLuint mask = 0;  ///< None for a window.
    /// From the target's pixels: to the mask's texture coordinates, or to pixels from the window's centre.
    Transform fromPixels{};
    Size window{};
};

/// What an effect's kernel is given.
struct KernelInput {
    std::shared_ptr<const EffectDefinition> definition;
    std::array<double, 4> params{};
    Size size{};
    /// In texture coordinates: what the kernel's 0 to 1 spans, and how far it may sample.
    Rect frame{0, 0, 1, 1}, limits{0, 0, 1, 1};

    bool operator==(const KernelInput&) const = default;
};

enum class Blending { none, normal, add, multiply };
enum class Sampling { smooth, repeating };

/// All that is the same throughout one draw call.
struct DrawState {
    GLuint texture = 0;  ///< White without one.
    Sampling sampling = Sampling::smooth;
    Blending blending = Blending::normal;
    Rect scissor{};                                        ///< In whole pixels.
    std::shared_ptr<const std::vector<Cutout>> cutouts{};  ///< Null for none.
    std::optional<KernelInput> kernel{};

    bool operator==(const DrawState&) const = default;
};

class Batch {
public:
    struct Call {
        DrawState state;
        int first = 0, count = 0;
        /// The colour of all its vertices, when they have only one.
        std::optional<std::array<float, 4>> color{};
    };

    /// `area` is all of the target, in pixels.
    Batch(Rect area, Color background) : area_(area), background_(background) {}

    /// Triangles that do not show are dropped.
    void add(const DrawState& state, std::span<const Vertex> triangles);
    /// Says that what comes next hides all of `covered`. If that is the whole target, nothing so far is
    /// drawn.
    void cover(const Rect& covered);

    const Rect& area() const { return area_; }
    /// Absent when it would be painted over.
    const std::optional<Color>& background() const { return background_; }
    /// The whole pixels around all that is drawn.
    Rect bounds() const { return bounds_.value_or(Rect{}); }
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const Call> calls() const { return calls_; }

private:
    Rect area_;
    std::optional<Color> background_;
    std::optional<Rect> bounds_;
    std::vector<Vertex> vertices_;
    std::vector<Call> calls_;
};

}  // namespace ashvolo::render
