// Reads a rig's JSON. Whatever the runtime would not play as written is refused by name.
#include "platform/engine.hpp"
#include "platform/json.hpp"
#include "platform/skeleton/skeleton_data.hpp"

namespace ashvolo {
namespace {

// Checks the keys of this one object; nested objects need a call of their own.
void allowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) throw std::runtime_error("an object was expected: " + toJsonText(object));
    for (const auto& [key, value] : object.items())
        if (std::ranges::find(keys, key) == keys.end())
            throw std::runtime_error("\"" + key + "\" is not supported");
}

// Turns a failed lookup into an error that carries the name, so callers can use the index
// unchecked.
size_t known(std::optional<size_t> index, const std::string& name) {
    if (!index) throw std::runtime_error("\"" + name + "\" is not defined");
    return *index;
}

Color readColor(const Json& object) {
    const std::string hex = object.value("color", "ffffffff");
    // Both checks are needed before std::stoi, which would skip leading blanks, take a sign and
    // stop quietly at the first bad digit.
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != hex.npos)
        throw std::runtime_error("\"" + hex + "\" is not a colour");
    // Two hex digits become a number from 0 to 1: "ff8000ff" gives 1, about 0.502, 0 and 1.
    const auto channel = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
    return {channel(0), channel(2), channel(4), channel(6)};
}

Curve readCurve(const Json& curve) {
    if (curve.is_null() || curve == "linear") return {};
    if (curve == "stepped") return {Curve::Kind::stepped};
    const auto c = curve.get<std::array<double, 4>>();
    return {Curve::Kind::bezier, {c[0], c[1]}, {c[2], c[3]}};
}

// Builds one rig in `data_`, part by part, and moves it out at the end, so a Reader serves for a
// single file. Names become indexes as they are read, which is why a section may refer only to
// what has been read before it.
class Reader {
public:
    explicit Reader(double scale) : scale_(scale) {}

    SkeletonData read(const Json& file) {
        allowOnly(file, {"bones", "slots", "skins", "events", "animations"});
        // The order matters: slots look up bones, skins look up slots, and animations look up both
        // and size their lists by them.
        for (const Json& bone : file.at("bones")) readBone(bone);
        for (const Json& slot : member(file, "slots")) readSlot(slot);
        for (const auto& [name, skin] : member(file, "skins").items()) readSkin(name, skin);
        for (const auto& [name, animation] : member(file, "animations").items())
            readAnimation(name, animation);
        return std::move(data_);
    }

private:
    size_t boneIndex(const std::string& name) const { return known(data_.findBone(name), name); }
    size_t slotIndex(const std::string& name) const { return known(data_.findSlot(name), name); }

    // Only x and y are lengths. With a scale of 0.5 an x of 40 becomes 20, while rotation and the
    // scale factors stay as written.
    BonePose readPose(const Json& object) const {
        return {object.value("x", 0.0) * scale_, object.value("y", 0.0) * scale_,
                object.value("rotation", 0.0), object.value("scaleX", 1.0), object.value("scaleY", 1.0)};
    }

    void readBone(const Json& bone) {
        allowOnly(bone, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
        std::optional<size_t> parent;
        // The parent is sought among the bones read so far, so one that comes later, or the bone
        // itself, is refused. Skeleton::updateWorldTransform() depends on this order.
        if (bone.contains("parent")) parent = boneIndex(bone["parent"]);
        data_.bones.push_back({bone.at("name"), parent, readPose(bone)});
    }

    void readSlot(const Json& slot) {
        allowOnly(slot, {"name", "bone", "attachment", "color"});
        data_.slots.push_back({slot.at("name"), boneIndex(slot.at("bone")),
                               asString(member(slot, "attachment")).value_or(""), readColor(slot)});
    }

    void readSkin(const std::string& name, const Json& slots) {
        Skin skin{name};
        for (const auto& [slot, attachments] : slots.items()) {
            for (const auto& [key, region] : attachments.items()) {
                // Tested before allowOnly(), so that the error names the type and not merely the
                // key.
                if (region.contains("type"))
                    throw std::runtime_error("the attachment type " + toJsonText(region["type"]) +
                                             " is not supported");
                allowOnly(region, {"name", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
                const Size size{region.at("width").get<double>(), region.at("height").get<double>()};
                // Without a name of its own, the attachment's key also names the image.
                skin.attachments[{slotIndex(slot), key}] = std::make_shared<const Attachment>(
                    Attachment{region.value("name", key), readPose(region), size * scale_});
            }
        }
        data_.skins.push_back(std::make_shared<const Skin>(std::move(skin)));
    }

    /// Also lengthens the animation being read to its last key.
    template <class Value>
    void readKeys(const Json& list, Keys<Value>& keys, const auto& readValue) {
        for (const Json& key : list) {
            const double time = key.value("time", 0.0);
            // The first key may not be before 0, and equal times are allowed.
            if (time < (keys.empty() ? 0 : keys.back().time))
                throw std::runtime_error("keys are out of order");
            keys.push_back({time, readValue(key), readCurve(member(key, "curve"))});
            // readAnimation() has already appended the animation, so back() is the one these keys
            // belong to.
            data_.animations.back().duration = std::max(data_.animations.back().duration, time);
        }
    }

    void readBoneKeys(const Json& lists, Animation::BoneKeys& keys, SkeletonData::Bone& bone) {
        allowOnly(lists, {"rotate", "translate", "scale", "flipX", "flipY"});
        readKeys(member(lists, "rotate"), keys.rotate,
                 [](const Json& key) { return key.value("angle", 0.0); });
        readKeys(member(lists, "translate"), keys.translate, [this](const Json& key) {
            return Point{key.value("x", 0.0), key.value("y", 0.0)} * scale_;
        });
        // A missing factor is 1, which leaves the setup scale as it is when multiplied.
        readKeys(member(lists, "scale"), keys.scale, [](const Json& key) {
            return Point{key.value("x", 1.0), key.value("y", 1.0)};
        });
        readKeys(member(lists, "flipX"), keys.flipX, [](const Json& key) { return key.value("x", false); });
        readKeys(member(lists, "flipY"), keys.flipY, [](const Json& key) { return key.value("y", false); });

        // Gathered over all animations with |=, so a later one without such keys does not clear
        // the mark.
        bone.isRotated |= !keys.rotate.empty();
        bone.isTranslated |= !keys.translate.empty();
        bone.isScaled |= !keys.scale.empty();
        bone.isFlipped |= !keys.flipX.empty() || !keys.flipY.empty();
    }

    /// The slots that are named move by their offset; the others fill the remaining places in order.
    std::vector<size_t> readDrawOrder(const Json& key) const {
        const size_t count = data_.slots.size();
        // `count` is no valid slot index and marks a place as still free.
        std::vector<size_t> order(count, count);
        std::vector<bool> isMoved(count);
        for (const Json& move : member(key, "offsets")) {
            // A negative offset works through unsigned wrap-around: slot 3 with -2 gives 1, while
            // slot 1 with -2 wraps to a huge number and fails the range check below.
            const size_t slot = slotIndex(move.at("slot")), place = slot + move.at("offset").get<int>();
            if (place >= count || order[place] != count || isMoved[slot])
                throw std::runtime_error("the draw order of \"" + data_.slots[slot].name +
                                         "\" is impossible");
            order[place] = slot;
            isMoved[slot] = true;
        }
        // With four slots and slot 0 moved by 2, place 2 is taken and slots 1, 2, 3 fill places 0,
        // 1, 3, giving 1, 2, 0, 3. As many places are free as slots are unmoved, so the search
        // finds one.
        for (size_t slot = 0; slot < count; ++slot)
            if (!isMoved[slot]) *std::ranges::find(order, count) = slot;
        return order;
    }

    void readAnimation(const std::string& name, const Json& lists) {
        allowOnly(lists, {"bones", "slots", "drawOrder", "events"});
        // The reference holds because no further animation is appended while this one is read.
        Animation& animation = data_.animations.emplace_back();
        animation.name = name;
        // Bones and slots without keys get an empty entry too, so that a skeleton's indexes fit
        // these lists directly.
        animation.bones.resize(data_.bones.size());
        animation.slots.resize(data_.slots.size());

        for (const auto& [bone, keys] : member(lists, "bones").items())
            readBoneKeys(keys, animation.bones[boneIndex(bone)], data_.bones[boneIndex(bone)]);

        const auto readName = [](const Json& key) { return asString(member(key, "name")).value_or(""); };
        for (const auto& [slot, keys] : member(lists, "slots").items()) {
            allowOnly(keys, {"attachment", "color"});
            readKeys(member(keys, "attachment"), animation.slots[slotIndex(slot)].attachment, readName);
            readKeys(member(keys, "color"), animation.slots[slotIndex(slot)].color, readColor);
        }
        readKeys(member(lists, "drawOrder"), animation.drawOrder,
                 [this](const Json& key) { return readDrawOrder(key); });
        readKeys(member(lists, "events"), animation.events, readName);
    }

    double scale_;
    SkeletonData data_;
};

}  // namespace

SkeletonData parseSkeleton(std::string_view json, double scale) {
    const auto file = parseJson(json);
    if (!file) throw std::runtime_error("it is not JSON");
    try {
        return Reader(scale).read(*file);
    } catch (const Json::exception& error) {
        // Json::exception is not a runtime_error, so it is rethrown as the one type that
        // readSkeleton() catches.
        throw std::runtime_error(error.what());
    }
}

std::shared_ptr<const SkeletonData> readSkeleton(Engine& engine, const std::string& name, double scale) {
    try {
        const FileContents contents = engine.files.readWhole(name);
        if (contents.bytes)
            return std::make_shared<const SkeletonData>(parseSkeleton(*contents.bytes, scale));
        engine.reportError(unreadResource("skeleton", name, *contents.failure));
    } catch (const std::runtime_error& error) {
        engine.reportError("Broken skeleton: " + name + ": " + error.what());
    }
    // With no bones in it, Skeleton's constructor runs over empty lists, and setSkin() and
    // setAttachment() keep silent about unknown names.
    return std::make_shared<const SkeletonData>();
}

}  // namespace ashvolo
