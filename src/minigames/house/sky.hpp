// The sky behind the burning house, with its drifting clouds and birds.
#pragma once

#include "platform/display/group.hpp"

namespace ashvolo::house {

class Sky : public Group {
public:
    explicit Sky(Engine& engine);

    void update(double dt);

private:
    struct Drifter {
        Handle<Node> node;
        double velX = 0;  ///< Units per second.
    };

    void addCloud(const File& file, Size size);
    void addBird(int number);
    double randomHeight();

    std::vector<Drifter> drifters_;
};

}  // namespace ashvolo::house
