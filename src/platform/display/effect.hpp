// Fill effects: fragment kernels that change how a picture or a shape is drawn.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ashvolo {

struct EffectDefinition {
    struct Parameter {
        std::string name;
        double initial = 0, min = 0, max = 1;
    };

    std::string name;
    bool isTimeDependent = false;
    std::vector<Parameter> parameters{};  ///< At most four; the kernel finds them in `params`, in order.
    /// GLSL ES 3.00 that defines `vec4 kernel(vec2 uv)`. It may use `vec4 texel(vec2 uv)`, which is
    /// premultiplied, `vec4 params`, `float time` in seconds, and `vec2 size`, the node's size in stage
    /// units. Its result is multiplied by the node's colour and alpha.
    std::string kernel{};
};

/// An effect as one node uses it.
struct Effect {
    std::shared_ptr<const EffectDefinition> definition;
    std::array<double, 4> params{};

    /// Kept within the parameter's range; a name the effect does not have is ignored.
    void set(std::string_view parameter, double value);
};

class Effects {
public:
    /// Always defined. Its parameters "horizontal" and "vertical" are the blur's sizes in stage units.
    static constexpr const char* gaussianBlur = "filter.blur";

    Effects();
    void define(EffectDefinition definition);
    /// Null for a name that was not defined.
    std::shared_ptr<const EffectDefinition> find(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const EffectDefinition>> definitions_;
};

}  // namespace ashvolo
