#include "platform/display/effect.hpp"

#include <algorithm>

namespace ashvolo {
namespace {

constexpr double defaultBlur = 8, widestBlur = 512;

/// Seven samples each way, spread over the blur's size, which is four standard deviations. The renderer
/// hands it a copy of the picture that is coarse enough to leave no gaps between them.
constexpr const char* blurKernel = R"(
vec4 kernel(vec2 uv) {
    vec2 spacing = params.xy / size / 6.0;
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int i = 0; i < 49; ++i) {
        vec2 offset = vec2(i % 7, i / 7) - 3.0;
        float weight = exp(-dot(offset, offset) / 4.5);
        sum += weight * texel(uv + offset * spacing);
        weights += weight;
    }
    return sum / weights;
})";

}  // namespace

void Effect::set(std::string_view parameter, double value) {
    const auto& known = definition->parameters;
    for (size_t i = 0; i < std::min(known.size(), params.size()); ++i)
        if (known[i].name == parameter) params[i] = std::clamp(value, known[i].min, known[i].max);
}

Effects::Effects() {
    define(
        {.name = gaussianBlur,
         .parameters = {{"horizontal", defaultBlur, 0, widestBlur}, {"vertical", defaultBlur, 0, widestBlur}},
         .kernel = blurKernel});
}

void Effects::define(EffectDefinition definition) {
    const auto shared = std::make_shared<const EffectDefinition>(std::move(definition));
    definitions_[shared->name] = shared;
}

std::shared_ptr<const EffectDefinition> Effects::find(const std::string& name) const {
    const auto found = definitions_.find(name);
    return found == definitions_.end() ? nullptr : found->second;
}

}  // namespace ashvolo
