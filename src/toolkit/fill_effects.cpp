/*
 * Registers the three effects under the names that nodes pass to setEffect; each kernel reads its
 * parameters as params.x to params.w, in the order they are listed.
 */
#include "toolkit/fill_effects.hpp"

namespace ashvolo::fill_effects {

void define(Effects& effects) {
    effects.define({
        .name = fireshader,
        .isTimeDependent = true,
        .parameters =
            {{"amount", 0.25}, {"intensity", 1, 0, 100}, {"speed", 1, 0, 100}, {"offset", 0, 0, 100}},
        .kernel = R"(
            vec4 kernel(vec2 uv) {
                float phase = (time + params.w) * params.z;
                uv.x += params.x * sin(params.y * uv.y + phase);
                uv.y += 0.2 * params.x * cos(params.y * uv.x + phase);
                return texel(uv);
            })",
    });
    // Sampling nearer the centre enlarges the picture: at 0.05, the point 1.0 reads 0.975. The
    // enlarged alpha then adds white only where the picture itself is not opaque.
    effects.define({
        .name = outlineshader,
        .parameters =
            {{"amount", 0.05}, {"textureCenterX", 0.5}, {"textureCenterY", 0.5}, {"textureAspect", 1}},
        .kernel = R"(
            vec4 kernel(vec2 uv) {
                vec4 own = texel(uv);
                vec4 enlarged = texel(params.yz + (uv - params.yz) * (1.0 - params.x) * vec2(1.0, params.w));
                return own + vec4(enlarged.a * (1.0 - own.a));
            })",
    });
    effects.define({
        .name = replaceColorShader,
        .parameters = {{"r", 1}, {"g", 1}, {"b", 1}},
        .kernel = "vec4 kernel(vec2 uv) { return vec4(params.rgb, 1.0) * texel(uv).a; }",
    });
}

}  // namespace ashvolo::fill_effects
