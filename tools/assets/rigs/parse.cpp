/*
 * Builds a Rig from the flat lines of a script, choosing a reader by each line's first word. Names
 * become list positions as they are read, so a bone, slot or skin must stand before the line that
 * refers to it. Lines also lean on earlier ones: worn pictures go to the latest skin, motions,
 * events and draw order changes to the latest animation, and a picture folder holds until another
 * is set. A broken rule ends in Line::fail, which throws, so no half-built rig is returned.
 */
#include <algorithm>
#include <numeric>

#include "assets/rigs/rig.hpp"

namespace rigs {
namespace {

template <class Named>
size_t indexOf(const std::vector<Named>& list, const std::string& name, const char* what, const Line& line) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) line.fail("there is no " + std::string(what) + " '" + name + "'");
    return static_cast<size_t>(found - list.begin());
}

// The name is checked before the item is added, so it stays unique within its list. The returned
// reference is invalid once the same list grows again, so finish with it before adding another.
template <class Named>
Named& addNamed(std::vector<Named>& list, Line& line) {
    Named item;
    item.name = line.word();
    if (std::ranges::count(list, item.name, &Named::name) > 0)
        line.fail("'" + item.name + "' exists already");
    return list.emplace_back(std::move(item));
}

class Parser {
public:
    explicit Parser(const PictureBoxes& pictures) : pictures_(pictures) {}

    void read(Line& line) {
        const std::string first = line.word();
        if (first == "scale") {
            rig.scale = line.number();
        } else if (first == "pictures") {
            pictureFolder_ = line.word();
        } else if (first == "bone") {
            readBone(line);
        } else if (first == "limb") {
            readLimb(line);
        } else if (first == "slot") {
            readSlot(line);
        } else if (first == "skin") {
            addNamed(rig.skins, line);
        } else if (first == "wear") {
            readAttachment(line);
        } else if (first == "animation") {
            readAnimation(line);
        } else if (first == "raise") {
            readRaise(line);
        } else if (first == "fire") {
            const double time = keyTime(line, animation(line).events);
            animation(line).events.push_back({time, line.word()});
        } else {
            readMotion(first, line);
        }
        if (!line.atEnd()) line.fail("unexpected '" + line.word() + "'");
    }

    Rig rig;

private:
    size_t bone(Line& line) const { return indexOf(rig.bones, line.word(), "bone", line); }
    size_t slot(Line& line) const { return indexOf(rig.slots, line.word(), "slot", line); }

    Animation& animation(const Line& line) {
        // readMotion calls this first, with whatever opening word read() does not know, hence a
        // message that covers both mistakes.
        if (rig.animations.empty()) line.fail("an unknown word, or a movement outside any animation");
        return rig.animations.back();
    }

    void readBone(Line& line) {
        Bone& added = addNamed(rig.bones, line);
        if (rig.bones.size() == 1) return;
        added.parent = bone(line);
        // The new bone is already in the list, so its own name would be found. With that refused,
        // a parent always comes before its child and no cycle can form.
        if (added.parent == rig.bones.size() - 1) line.fail("a bone cannot be its own parent");
        added.position = {line.number(), line.number()};
    }

    void readLimb(Line& line) {
        Limb& limb = addNamed(rig.limbs, line);
        limb.end = bone(line);
        // Works upwards from the end: if root, thigh, shin and foot are bones 0 to 3, an end of 3
        // gives lower 2 and upper 1. A missing parent becomes 0, the root.
        limb.lower = rig.bones[limb.end].parent.value_or(0);
        limb.upper = rig.bones[limb.lower].parent.value_or(0);
        const auto hangs = [&](size_t i) {
            return rig.bones[i].position[0] == 0 && rig.bones[i].position[1] > 0;
        };
        // An upper of 0 means too few ancestors, or the root itself as the upper bone; both are
        // refused. The position of the upper bone may be anything, since only the two below it
        // have to hang.
        if (limb.upper == 0 || !hangs(limb.lower) || !hangs(limb.end)) {
            line.fail("a limb needs two bones that hang straight down above its end");
        }
        limb.jointForward = line.accept("knee");
        if (!limb.jointForward && !line.accept("elbow")) line.fail("expected 'knee' or 'elbow'");
    }

    void readSlot(Line& line) {
        // readAnimation sizes its draw order by the slots known at that point, so a slot added
        // later would be absent from it.
        if (!rig.animations.empty()) line.fail("slots come before animations");
        Slot& added = addNamed(rig.slots, line);
        added.bone = bone(line);
        if (line.accept("shows")) added.attachment = line.word();
        if (line.accept("tint")) added.tint = line.word();
    }

    void readAttachment(Line& line) {
        if (rig.skins.empty()) line.fail("'wear' belongs to a skin");
        // Braces evaluate from left to right, which ties the order of the words to the members.
        // Parentheses would not promise that.
        Attachment worn{slot(line), line.word(), line.word(), {}, line.accept("mirrored")};
        // Folder and name are joined as they stand, so the folder brings its own slash: 'fox/' and
        // 'head' look up 'fox/head'.
        const auto picture = pictures_.find(pictureFolder_ + worn.picture);
        if (picture == pictures_.end())
            line.fail("there is no picture '" + pictureFolder_ + worn.picture + "'");
        worn.box = picture->second;
        rig.skins.back().attachments.push_back(worn);
    }

    void readAnimation(Line& line) {
        Animation& added = addNamed(rig.animations, line);
        added.length = line.number();
        if (added.length <= 0) line.fail("an animation needs a length");
        added.loops = line.accept("loop");
        added.drawOrder.resize(rig.slots.size());
        std::iota(added.drawOrder.begin(), added.drawOrder.end(), 0);
    }

    // Moves slots to just in front of another, in the order they are named. With slots a, b, c, d
    // drawn as 0 1 2 3, 'raise a b above c' takes out 0 and 1 and puts them back after 2, giving 2
    // 0 1 3. Further raise lines build on that result.
    void readRaise(Line& line) {
        auto& order = animation(line).drawOrder;
        std::vector<size_t> raised;
        while (!line.accept("above")) {
            raised.push_back(slot(line));
            // Erasing at once exposes mistakes: a second mention finds nothing to erase, and a
            // target that was itself raised is not found below.
            if (std::erase(order, raised.back()) == 0) line.fail("a slot is named twice");
        }
        const auto below = std::ranges::find(order, slot(line));
        if (below == order.end()) line.fail("a slot cannot be above itself");
        order.insert(below + 1, raised.begin(), raised.end());
    }

    /// A later line for the same thing replaces the earlier one, so an animation can start from a pose.
    void readMotion(const std::string& subject, Line& line) {
        using Kind = LimbMotion::Kind;
        Animation& current = animation(line);
        const auto ofBone = [&]() -> auto& {
            return current.bones[indexOf(rig.bones, subject, "bone", line)];
        };
        const auto ofLimb = [&]() -> auto& {
            return current.limbs[indexOf(rig.limbs, subject, "limb", line)];
        };
        const std::string verb = line.word();
        if (verb == "move") {
            ofBone().move = readTrack(line, 2);
        } else if (verb == "scale") {
            ofBone().scale = readTrack(line, 2);
        } else if (verb == "turn" || verb == "aim") {
            ofBone().turn = readTrack(line, 1);
            // Assigned for 'turn' as well, so that a later 'turn' clears the flag of an earlier
            // 'aim'.
            ofBone().aimed = verb == "aim";
        } else if (verb == "bend") {
            ofLimb() = {Kind::bend, readTrack(line, 2)};
        } else if (verb == "reach") {
            ofLimb() = {Kind::reach, readTrack(line, 2)};
        } else if (verb == "show") {
            readShown(indexOf(rig.slots, subject, "slot", line), line);
        } else {
            line.fail("'" + subject + " " + verb + "' means nothing");
        }
    }

    /// A lone value needs no time: it holds from the start.
    template <class Timed>
    double keyTime(Line& line, const std::vector<Timed>& earlier) {
        // Only the first key may go without a time: 'turn 10 0.5: 20' starts with 10 at 0.
        if (earlier.empty() && !line.peek().ends_with(':')) return 0;
        const double time = line.time();
        const Animation& current = animation(line);
        // Equal times are refused too, because tracks divide by the time between neighbouring
        // keys.
        if (!earlier.empty() && time <= earlier.back().time) line.fail("the times must rise");
        // In a loop the end is the same moment as the next turn's 0. With length 2, a key at 2
        // passes in a single run but not in a loop.
        if (time < 0 || time > current.length || (current.loops && time == current.length)) {
            line.fail("a time lies outside the animation");
        }
        return time;
    }

    Track readTrack(Line& line, int valueCount) {
        Track track;
        if (animation(line).loops) track.period = animation(line).length;
        do {
            const double time = keyTime(line, track.keys);
            track.keys.push_back({time, {line.number(), valueCount == 2 ? line.number() : 0}});
        } while (!line.atEnd() && line.peek() != "delay");
        if (line.accept("delay")) track.delay = line.number();
        return track;
    }

    void readShown(size_t slotIndex, Line& line) {
        std::vector<Cue> cues;
        do {
            const double time = keyTime(line, cues);
            // 'nothing' is stored as an empty key and skips the lookup below. Any other key needs
            // at least one skin that wears it in this very slot, so the wear lines have to come
            // first.
            const std::string key = line.accept("nothing") ? "" : line.word();
            const auto hasKey = [&](const Skin& skin) {
                return std::ranges::any_of(
                    skin.attachments, [&](auto& worn) { return worn.slot == slotIndex && worn.key == key; });
            };
            if (!key.empty() && std::ranges::none_of(rig.skins, hasKey))
                line.fail("no skin wears '" + key + "'");
            cues.push_back({time, key});
        } while (!line.atEnd());
        animation(line).shown[slotIndex] = cues;
    }

    const PictureBoxes& pictures_;
    std::string pictureFolder_;
};

}  // namespace

Rig parseRig(std::vector<Line> script, const PictureBoxes& pictures) {
    Parser parser(pictures);
    for (Line& line : script) parser.read(line);
    return std::move(parser.rig);
}

}  // namespace rigs
