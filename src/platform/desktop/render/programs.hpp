// The shader programs. Each does only what its draw calls need, and is built when it is first needed.
#pragma once

#include <map>

#include "platform/desktop/render/batch.hpp"

namespace ashvolo::render {

class Programs {
public:
    explicit Programs(Engine& engine) : engine_(engine) {}
    Programs(const Programs&) = delete;
    ~Programs();

    /// Selects the call's program and sets its inputs. `projection` takes pixels to clip space.
    /// False for an effect that does not compile, which is reported once.
    bool use(const Batch::Call& call, const Transform& projection);

private:
    enum class Tint { none, uniform, perVertex };

    struct Features {
        bool isTextured = false;
        Tint tint = Tint::none;
        std::vector<bool> cutoutIsMask{};
        std::shared_ptr<const EffectDefinition> effect{};

        auto operator<=>(const Features&) const = default;
    };

    struct Program {
        struct CutoutUniforms {
            GLint fromPixels, window;
        };

        GLuint id = 0;
        GLint projection = -1, tint = -1;
        GLint params = -1, time = -1, size = -1, frame = -1, limits = -1;
        std::vector<CutoutUniforms> cutouts{};
    };

    static Features featuresOf(const Batch::Call& call);
    static std::string fragmentSource(const Features& features);
    Program build(const Features& features);

    Engine& engine_;
    std::map<Features, Program> programs_;
};

}  // namespace ashvolo::render
