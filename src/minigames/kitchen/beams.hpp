// The beams that have come down from the ceiling. Three of them hold a kid under the table; each falls on
// its third chop.
#pragma once

#include "platform/display/group.hpp"

namespace ashvolo::kitchen {

/// The group lies on the room's origin and holds the picture, which has the body, and the chop marks.
class Beam : public Group {
public:
    struct Record {
        const char* picture;
        double width;
        Point place;
        double rotation;
        double bodyLength, bodyCentre;
    };

    /// `onFallen` runs when the beam is gone.
    Beam(Engine& engine, const Record& record, Callback onFallen);

    Point closestPointOnAxis(Point point) const;
    void addWoodChop(Point at);
    bool isFalling() const;

private:
    void throwChip(Point from);
    void fall();

    Callback onFallen_;
    Handle<Image> picture_;
    int cutCount_ = 0;
};

class Beams : public Group {
public:
    Beams(Engine& engine, const Callback& onBeamFallen);

    /// How many still lie across the table; one that is falling counts.
    int overTheTable() const;

private:
    std::vector<Handle<Beam>> overTheTable_;
};

}  // namespace ashvolo::kitchen
