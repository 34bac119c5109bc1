/*
 * Chooses, writes and compiles the shader program for a draw call and sets its uniforms. use()
 * reduces the call to its Features, which serve as the key of the program map and, on a miss, as
 * the recipe for build() and fragmentSource(). Cutouts keep their order from the call's state
 * through the shader text to the uniform locations, so index i means the same one throughout. A
 * failed build is stored with id 0, so it is reported once and later calls like it are refused.
 */
#include "platform/desktop/render/programs.hpp"

#include <fmt/format.h>

#include "platform/engine.hpp"

namespace ashvolo::render {
namespace {

// A mat3x2 holds an affine transform as three columns of two. `vPixel` stays in target pixels, so
// the fragment shader can place the cutouts itself.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec4 placeAndUv;
layout(location = 1) in vec4 color;
uniform mat3x2 projection;
out vec2 vPixel, vUv;
out vec4 vColor;
void main() {
    vPixel = placeAndUv.xy;
    vUv = placeAndUv.zw;
    vColor = color;
    gl_Position = vec4(projection * vec3(vPixel, 1.0), 0.0, 1.0);
})";

// A call can carry 15 cutouts at most. If all are masks, they and the picture fill the 16 texture
// units that OpenGL ES 3.0 guarantees. insideWindow() fades over one pixel: for a window 10 wide
// it gives 1 at 4.5 from the centre, 0.5 at 5 and 0 at 5.5.
constexpr const char* fragmentPreamble = R"(#version 300 es
precision highp float;
in vec2 vPixel, vUv;
in vec4 vColor;
out vec4 fragment;
uniform sampler2D uPicture;
uniform vec4 uTint, uFrame, uLimits, params;
uniform vec2 size;
uniform float time;
uniform mat3x2 uCutouts[15];
uniform vec2 uWindows[15];

float insideWindow(vec2 fromCentre, vec2 window) {
    vec2 inside = clamp((window + 1.0) / 2.0 - abs(fromCentre), 0.0, 1.0);
    return inside.x * inside.y;
}
)";

// Lets an effect address its picture from 0 to 1 wherever the frame lies in the texture. The
// limits keep it from sampling beyond its part, however far it reaches.
constexpr const char* pictureTexel = R"(
vec4 texel(vec2 uv) {
    return texture(uPicture, clamp(mix(uFrame.xy, uFrame.zw, uv), uLimits.xy, uLimits.zw));
}
)";
// Stands in when there is no picture, so that a kernel can call texel() either way.
constexpr const char* plainTexel = "vec4 texel(vec2 uv) { return vec4(1.0); }\n";

/// A float tells sixtieths apart for only so long, so the effects' time starts over now and then.
constexpr double effectPeriodSeconds = 1000 * std::numbers::pi;

/// Answers what the compiler had to say.
std::string attach(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: OpenGL keeps it until the program it is attached to is deleted.
    glDeleteShader(shader);
    return log.data();
}

std::vector<float> floats(std::initializer_list<double> values) {
    return {values.begin(), values.end()};
}

void setMatrix(GLint location, const Transform& t) {
    // Goes column by column with the translation last, to suit vec3(x, y, 1.0). The temporary
    // vector lives until the call has returned, by which time OpenGL has copied the values.
    glUniformMatrix3x2fv(location, 1, GL_FALSE, floats({t.a, t.b, t.c, t.d, t.tx, t.ty}).data());
}

void setRect(GLint location, const Rect& rect) {
    glUniform4f(location, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace

Programs::~Programs() {
    // An id of 0 from a failed build is silently ignored by OpenGL.
    for (const auto& [features, program] : programs_) glDeleteProgram(program.id);
}

Programs::Features Programs::featuresOf(const Batch::Call& call) {
    const DrawState& state = call.state;
    Features features{.isTextured = state.texture != 0, .tint = call.color ? Tint::uniform : Tint::perVertex};
    if (state.kernel) features.effect = state.kernel->definition;
    if (state.cutouts)
        for (const Cutout& cutout : *state.cutouts) features.cutoutIsMask.push_back(cutout.mask != 0);

    // Every program costs a pause when it is first used, so only the common cases have lean ones.
    if (state.kernel || state.cutouts)
        features.tint = Tint::perVertex;
    else if (features.isTextured && call.color == std::array{1.0F, 1.0F, 1.0F, 1.0F})
        features.tint = Tint::none;
    return features;
}

std::string Programs::fragmentSource(const Features& features) {
    // The colour grows as a product. A picture with one window, for example, ends up as
    // texture(uPicture, vUv) * vColor * insideWindow(uCutouts[0] * vec3(vPixel, 1.0),
    // uWindows[0]).
    std::string declarations, color = features.isTextured ? "texture(uPicture, vUv)" : "vec4(1.0)";
    if (features.effect) {
        declarations = (features.isTextured ? pictureTexel : plainTexel) + features.effect->kernel + "\n";
        // Undoes the frame, so the kernel sees 0 to 1 across it. texel() applies the frame again.
        color = "kernel((vUv - uFrame.xy) / (uFrame.zw - uFrame.xy))";
    }
    if (features.tint != Tint::none) color += features.tint == Tint::uniform ? " * uTint" : " * vColor";

    for (size_t i = 0; i < features.cutoutIsMask.size(); ++i) {
        const std::string place = fmt::format("uCutouts[{}] * vec3(vPixel, 1.0)", i);
        if (features.cutoutIsMask[i]) {
            declarations += fmt::format("uniform sampler2D uMask{};\n", i);
            color += fmt::format(" * texture(uMask{}, {}).r", i, place);
        } else {
            color += fmt::format(" * insideWindow({}, uWindows[{}])", place, i);
        }
    }
    // Kernel text goes in as an argument, not as part of the format, so its braces need no
    // doubling.
    return fmt::format("{}{}void main() {{ fragment = {}; }}", fragmentPreamble, declarations, color);
}

Programs::Program Programs::build(const Features& features) {
    const GLuint id = glCreateProgram();
    attach(id, GL_VERTEX_SHADER, vertexSource);
    const std::string complaint = attach(id, GL_FRAGMENT_SHADER, fragmentSource(features).c_str());
    glLinkProgram(id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    // A shader that did not compile makes linking fail too, so this one check covers both.
    if (!isLinked) {
        glDeleteProgram(id);
        engine_.reportError(fmt::format("Broken effect: {}: {}",
                                        features.effect ? features.effect->name : "none", complaint));
        return {};
    }

    // glUniform1i() below acts on the program in use. Names that the shader lacks get location -1,
    // and setting those does nothing, so no case needs its own list.
    glUseProgram(id);
    const auto uniform = [id](const std::string& name) { return glGetUniformLocation(id, name.c_str()); };
    Program program{id,
                    uniform("projection"),
                    uniform("uTint"),
                    uniform("params"),
                    uniform("time"),
                    uniform("size"),
                    uniform("uFrame"),
                    uniform("uLimits")};
    for (size_t i = 0; i < features.cutoutIsMask.size(); ++i) {
        // Mask i reads texture unit i + 1. Unit 0 is left to uPicture, whose sampler starts out at
        // 0.
        glUniform1i(uniform(fmt::format("uMask{}", i)), static_cast<GLint>(i + 1));
        program.cutouts.push_back(
            {uniform(fmt::format("uCutouts[{}]", i)), uniform(fmt::format("uWindows[{}]", i))});
    }
    return program;
}

bool Programs::use(const Batch::Call& call, const Transform& projection) {
    const Features features = featuresOf(call);
    auto found = programs_.find(features);
    if (found == programs_.end()) found = programs_.emplace(features, build(features)).first;
    const Program& program = found->second;
    if (program.id == 0) return false;

    glUseProgram(program.id);
    // Uniforms belong to a program and keep their values, so they are set anew for each call.
    setMatrix(program.projection, projection);
    if (features.tint == Tint::uniform) glUniform4fv(program.tint, 1, call.color->data());
    for (size_t i = 0; i < program.cutouts.size(); ++i) {
        // The features were taken from this same call, so `cutouts` is set and long enough
        // whenever the loop runs.
        const Cutout& cutout = call.state.cutouts->at(i);
        setMatrix(program.cutouts[i].fromPixels, cutout.fromPixels);
        glUniform2f(program.cutouts[i].window, cutout.window.width, cutout.window.height);
    }
    if (const auto& kernel = call.state.kernel) {
        const auto& params = kernel->params;
        glUniform4f(program.params, params[0], params[1], params[2], params[3]);
        // The period is 500 full turns of a sine, so an effect using sin(time) or a whole multiple
        // of it passes the restart without a jump.
        glUniform1f(program.time, std::fmod(toSeconds(engine_.now()), effectPeriodSeconds));
        glUniform2f(program.size, kernel->size.width, kernel->size.height);
        setRect(program.frame, kernel->frame);
        setRect(program.limits, kernel->limits);
    }
    return true;
}

}  // namespace ashvolo::render
