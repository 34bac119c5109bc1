// The kitchen as one level furnishes it, with all that has to be put right in it.
#pragma once

#include "minigames/kitchen/beams.hpp"
#include "minigames/kitchen/chair.hpp"
#include "minigames/kitchen/fires.hpp"
#include "minigames/kitchen/gas_leak.hpp"
#include "minigames/kitchen/kid.hpp"
#include "minigames/shared/trapped_kids.hpp"

namespace ashvolo::kitchen {

class Room : public Group {
public:
    /// `onChange` runs whenever a task may have been solved.
    Room(App& app, const KitchenConfiguration& mission, Callback onChange);

    std::vector<Handle<Cupboard>> cupboards;
    Handle<Fires> fires;
    // Empty in a level that has none.
    Handle<GasLeak> gasLeak;
    Handle<Chair> chair;
    Handle<Beams> beams;

    void update(double dt);

    /// Those on their way out too.
    int kidsCount() const;
    int beamsOverTheTable() const { return beams ? beams->overTheTable() : 0; }

private:
    void addCupboards(const KitchenConfiguration& mission);
    void addCupboardKid(Cupboard& cupboard);
    void addGasPipe();
    void addDecoration(const File& picture, Size size, Point home, Touches touches);
    void addFires(const KitchenConfiguration& mission);
    void addTable();
    Kid& addKid(Group& parent, Point place, double scale);

    App& app_;
    Callback onChange_;
    KidDresses kidDresses_;
    std::vector<Handle<Kid>> kids_;
    /// Where the kids from the cupboards walk: before the chair and behind the table.
    Handle<Group> aisle_;
};

}  // namespace ashvolo::kitchen
