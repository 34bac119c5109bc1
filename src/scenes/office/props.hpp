// The things in the hub that only answer a touch.
#pragma once

#include "core/app.hpp"

namespace ashvolo::office {

/// The sheet on the printer: it vanishes, and a new one is printed.
class Printout final : public Group {
public:
    explicit Printout(App& app);

private:
    void print();

    App& app_;
    Handle<Image> paper_;
};

/// Slides to and fro.
void addCoffee(App& app, Group& room);
/// Hops on the table.
void addNewspaper(App& app, Group& room);

}  // namespace ashvolo::office
