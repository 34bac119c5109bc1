// A tool on the shelf along the bottom edge of a room: a sensor that is lifted off its shadow and glides
// back to it. The room decides which finger carries it, and a subclass what it looks like and does.
#pragma once

#include "core/app.hpp"

namespace ashvolo {

class ShelfTool : public Group {
public:
    struct Place {
        Point home;
        Handle<Node> shadow;
        Duration shadowFade;
    };

    ShelfTool(App& app, const Place& place, decltype(BodyDefinition::shape) sensor);

    bool isDragging() const { return isDragging_; }
    /// Takes the tool off its shelf, or out of its glide back.
    void pickUp();
    void letGo();

    void showShadow() { fadeShadow(1); }
    void hideShadow() { fadeShadow(0); }

protected:
    virtual void onPickUp() {}
    /// A tool that has effects of its own calls this after them.
    virtual void onLetGo();
    void glideHome(Callback onArrival = {});

    App& app;

private:
    void fadeShadow(double alpha);

    Place place_;
    Tween glide_;
    bool isDragging_ = false;
};

}  // namespace ashvolo
