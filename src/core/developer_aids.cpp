/*
 * Draws overlays on the stage, measures memory and frame rate, reports errors and timers, and
 * exports outlines and animations for people working on the game. Most overlays are kept in a
 * handle, and showing one again first removes the old one, so calls can be repeated freely. The
 * listeners for memory and errors follow the same pattern: cancel, then connect unless asked to
 * stop. The memory read-outs share one record of the highest values, which each measurement
 * updates.
 */
#include "core/developer_aids.hpp"

#include <malloc.h>

#include "core/common.hpp"
#include "core/reference_points.hpp"
#include "platform/cipher.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

constexpr double bannerHeight = 50;
constexpr int mostGridLines = 100;
constexpr int mostTrimmedCharacters = 101;
constexpr int mostHandledErrors = 10;
constexpr double bytesPerMegabyte = 1024 * 1024;
constexpr const char* dashes = "-----------------------------------------";

/// A text that hangs from its top-left corner.
Handle<Text> addLabel(Group& parent, std::string text, double size, Color color, Point position) {
    auto label = parent.addText(std::move(text), {.size = size, .color = color}, position);
    setAnchors(*label, ReferencePoint::topLeft);
    return label;
}

/// The multiples of `step` from `low` to `high`.
std::vector<double> gridPositions(double low, double high, double step) {
    std::vector<double> positions;
    // The division below needs a step other than 0, and a negative one would count the wrong way,
    // so both give no lines.
    if (step <= 0) return positions;
    // Starts at the first multiple inside the range: from -45 with step 20, ceil(-2.25) is -2,
    // which gives -40, -20, 0 and so on. The limit of 100 holds for each direction of the grid
    // separately.
    for (double n = std::ceil(low / step); n * step <= high && positions.size() < mostGridLines; ++n)
        positions.push_back(n * step + 0.0);  // Adding 0 turns -0 into 0.
    return positions;
}

// Marks the start, middle and end of the content area in red. The comparison is exact, so a
// landmark that is no multiple of the step gets no line: with length 50 and step 20 only 0 is red,
// as neither 25 nor 50 is drawn.
Color gridColor(double position, double stageLength) {
    const bool isLandmark = position == 0 || position == stageLength / 2 || position == stageLength;
    return isLandmark ? colors::red : Color::grey(1, 0.5);
}

// Removes one whole UTF-8 character, so that no half of one is left behind. For "é", the bytes C3
// A9, the loop drops the continuation byte A9 and the last pop_back drops C3. The text must not be
// empty; the loop keeps one byte back for that last pop_back.
std::string withoutLastCharacter(std::string text) {
    const auto isContinuationByte = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (text.size() > 1 && isContinuationByte(text.back())) text.pop_back();
    text.pop_back();
    return text;
}

/// The x of the text's left edge, centre or right edge.
double edgeOf(const Text& text, Align align) {
    // The transform brings the box into the parent's coordinates, the same ones as text.x, so a
    // difference between two edges can be added to x directly.
    const Rect box = text.localTransform() * *text.localBounds();
    if (align == Align::center) return box.center().x;
    return align == Align::left ? box.left : box.right;
}

/// Shows how many steps the game makes in a real second.
class FrameRate : public Group {
public:
    explicit FrameRate(Engine& engine)
        : Group(engine), label_(addLabel(*this, "FPS: ", 8, Color{0, 1, 0}, {})) {
        onFrame([this] {
            ++frames_;
            const auto now = std::chrono::steady_clock::now();
            // Waits for at least a second and then divides by the time that really passed: 61
            // frames in 1.02 seconds show as 60. The steady clock keeps a change of the system
            // time out of the result.
            if (now - since_ < 1s) return;
            label_->setText(fmt::format("FPS: {:.0f}", frames_ / Seconds(now - since_).count()));
            frames_ = 0;
            since_ = now;
        });
    }

private:
    Handle<Text> label_;
    int frames_ = 0;
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

}  // namespace

void DeveloperAids::simulateAds(TouchHandler onTouch, bool plain) {
    // Comes before the check of the settings, so a call made after they were switched off still
    // clears the old banner.
    removeSimulateAds();
    if (!app_.tolvik_settings.simulateAds || !app_.tolvik_settings.showAds) return;

    const Point top{Screen::center.x, engine.screen.top()};
    if (plain)
        ad = engine.stage.addRect({engine.screen.width(), bannerHeight}, top, colors::black);
    else
        ad = engine.stage.addImage(common::imagePath("tolvik_banner-vertical.png"), {360, bannerHeight}, top);
    setAnchors(*ad, ReferencePoint::topCenter);
    if (onTouch) ad->onTouch(std::move(onTouch));
}

// Gives the right side its share of the whole inset: of 40, it is 40 when all is trailing, 0 when
// all is leading, and 20 otherwise.
double DeveloperAids::get_right_safe_offset() const {
    const SafeInsets insets = app_.utils.safeInsets();
    if (insets.isAllTrailing()) return insets.whole;
    return insets.isAllLeading() ? 0 : insets.whole / 2;
}

Handle<Group> DeveloperAids::grid(double xStep, double yStep) {
    const Screen& screen = engine.screen;
    auto lines = engine.stage.addGroup();
    // The label sits where its line starts, at the top for vertical lines and at the left for
    // horizontal ones. The colour is judged against the content size, although the lines span the
    // whole screen.
    const auto addLine = [&](Point from, Point to, double position, double stageLength) {
        lines->addLine({from, to}, gridColor(position, stageLength));
        addLabel(*lines, fmt::format("{:g}", position), 6, colors::red, from);
    };
    for (const double x : gridPositions(screen.left(), screen.right(), xStep))
        addLine({x, screen.top()}, {x, screen.bottom()}, x, Screen::content.width);
    for (const double y : gridPositions(screen.top(), screen.bottom(), yStep))
        addLine({screen.left(), y}, {screen.right(), y}, y, Screen::content.height);
    return lines;
}

Handle<Shape> DeveloperAids::safe_frame() {
    auto frame = engine.stage.addRect(Screen::content, Screen::center, colors::clear);
    frame->strokeWidth = 1;
    frame->strokeColor = {0, 0, 1};
    return frame;
}

void DeveloperAids::show_coords(Node& object, double xOffset, double yOffset) {
    if (!app_.tolvik_settings.debug) return;
    const Point offset{xOffset, yOffset};
    showCoordinates(object.position() + offset);

    // The listener keeps a reference to the object and holds the grip between events, which is why
    // it is mutable.
    object.onTouch([this, &object, offset, grip = Point{}](const Touch& touch) mutable {
        const Point finger = object.parent()->toLocal(touch.position);
        if (touch.phase == Phase::began) {
            // Remembers how far the finger is from the object's position, so that the object does
            // not jump to it. An object at x 100 touched at 110 has a grip of -10, and a finger
            // moved to 150 puts it at 140.
            grip = object.position() - finger;
            object.takeFocus(touch);
        }
        if (!object.hasFocus(touch)) return false;

        object.moveTo(finger + grip);
        const Point shown = object.position() + offset;
        showCoordinates(shown);
        // showCoordinates must have run before this, since it creates the label on first use. The
        // id is the object's place among its parent's children.
        coord_name->setText(fmt::format("id: {}", object.parent()->indexOf(object)));
        if (touch.isOver()) engine.print(fmt::format("coords: x = {:g}, y = {:g}", shown.x, shown.y));
        return true;
    });
}

void DeveloperAids::showCoordinates(Point position) {
    // One set of labels serves every object, so they show whichever was moved last.
    if (!coord_name) {
        const Point corner = engine.screen.origin;
        coord_name = addLabel(engine.stage, "id: ", 8, colors::red, corner);
        coord_x = addLabel(engine.stage, "", 8, colors::red, corner + Point{0, 10});
        coord_y = addLabel(engine.stage, "", 8, colors::red, corner + Point{0, 20});
    }
    coord_x->setText(fmt::format("x: {:g}", position.x));
    coord_y->setText(fmt::format("y: {:g}", position.y));
}

void DeveloperAids::trim_new_text(Text& text, const TrimOptions& options) {
    // Measured before any cut, because each cut changes the width and may shift the edge that has
    // to stay.
    const double edge = edgeOf(text, options.align);
    int trimmed = 0;
    // Ends when the text fits, is empty, or has lost 101 characters, whichever comes first. The
    // suffix is added afterwards and is not part of the width tested here.
    for (; trimmed < mostTrimmedCharacters && !text.text().empty() && text.width() > options.width; ++trimmed)
        text.setText(withoutLastCharacter(text.text()));
    if (trimmed > 0) text.setText(text.text() + options.suffix);
    // Moves the text back by the drift of its edge: a right edge that went from 200 to 180 adds 20
    // to x.
    text.x += edge - edgeOf(text, options.align);
}

double DeveloperAids::set_thumb_mask(Node& object, const std::string& maskPath,
                                     const ThumbMaskOptions& options) {
    // The engine picks the "-hd" picture by itself, and shows it at half the size of its pixels.
    Mask& mask = object.setMask(maskPath + ".png");
    // A scale for one axis wins over the common one: scale 2 with scale_y 3 gives 2 across and 3
    // down.
    mask.xScale = options.scale_x.value_or(options.scale);
    mask.yScale = options.scale_y.value_or(options.scale);
    mask.position = {options.offset_x, options.offset_y};
    return app_.utils.getSuffix().sizeMultiply;
}

Handle<Shape> DeveloperAids::draw_outline(const std::vector<double>& outline) {
    return engine.stage.addLine(outline2polygon(outline));
}

std::vector<double> DeveloperAids::polygon2outline(const std::vector<Point>& points) {
    std::vector<double> outline;
    for (const Point point : points) outline.insert(outline.end(), {point.x, point.y});
    return outline;
}

std::vector<Point> DeveloperAids::outline2polygon(const std::vector<double>& outline) {
    std::vector<Point> points;
    // Takes the numbers in pairs and ignores a last one without a partner, so five numbers give
    // two points. Writing the test as i + 1 also keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < outline.size(); i += 2) points.emplace_back(outline[i], outline[i + 1]);
    return points;
}

Handle<Group> DeveloperAids::create_polygon(const PolygonOptions& options) {
    auto tool = (options.group ? *options.group : engine.stage).addGroup();
    // The listener owns the points and a copy of the options, so the caller's options may go away.
    // Only the end of a touch adds a point; other phases are passed on.
    tool->onStageTouch([this, tool, options, points = std::vector<Point>{}](const Touch& touch) mutable {
        if (touch.phase != Phase::ended) return false;
        points.push_back(tool->toLocal(touch.position));
        // The line is redrawn from all the points each time, so the old one goes first. A single
        // point draws nothing yet, but is still dumped and saved below.
        tool->removeChildren();
        if (points.size() > 1) tool->addLine(points, options.color);

        const Json outline = polygon2outline(points);
        if (options.terminal) app_.utils.print_r(outline);
        if (!options.filename.empty()) app_.utils.persistence.saveTable(outline, options.filename + ".json");
        return true;
    });
    return tool;
}

DeveloperAids::Memory DeveloperAids::measureMemory() {
    const Memory now{mallinfo2().uordblks / bytesPerMegabyte, engine.textures.liveBytes() / bytesPerMegabyte};
    // Each peak is kept by itself, and only from moments when something measured. Readings of heap
    // 10 with textures 5, then 8 with 7, leave peaks of 10 and 7. Callers must measure before they
    // read highest_, or the peak lags behind.
    highest_ = {std::max(highest_.heap, now.heap), std::max(highest_.textures, now.textures)};
    return now;
}

std::string DeveloperAids::memUsage(std::string_view label) {
    const Memory now = measureMemory();
    const std::string line = fmt::format("{}| MEM: {:.8f} - high: {:.8f} | TEX: {:.6f} - high: {:.6f} |",
                                         label, now.heap, highest_.heap, now.textures, highest_.textures);
    engine.print(line);
    return line;
}

void DeveloperAids::monitorMem(bool stop) {
    // Cancelling first keeps a second call from printing two lines per frame.
    memoryMonitor_.cancel();
    if (!stop) memoryMonitor_ = onFrame([this] { memUsage(); });
}

void DeveloperAids::displayMemUsage(bool stop) {
    // mem_running looks at this handle, so it answers for the strip and not for monitorMem.
    memoryStrip_.remove();
    if (stop) return;

    memoryStrip_ = engine.stage.addGroup(engine.screen.origin);
    auto plate = memoryStrip_->addRect({engine.screen.width(), 26}, {}, Color::grey(0, 0.5));
    setAnchors(*plate, ReferencePoint::topLeft);
    const auto addReadOut = [&](Point position) {
        return addLabel(*memoryStrip_, "", 8, Color{0, 1, 0}, position);
    };
    const std::array readOuts{addReadOut({5, 2}), addReadOut({90, 2}), addReadOut({5, 13}),
                              addReadOut({90, 13})};
    memoryStrip_->add<FrameRate>()->moveTo({175, 2});

    // The array is copied into the listener because the local one ends with this function.
    memoryStrip_->onFrame([this, readOuts] {
        const Memory now = measureMemory();
        readOuts[0]->setText(fmt::format("MEM: {:.3f}", now.heap));
        readOuts[1]->setText(fmt::format("high: {:.3f}", highest_.heap));
        readOuts[2]->setText(fmt::format("TEX: {:.3f}", now.textures));
        readOuts[3]->setText(fmt::format("high: {:.3f}", highest_.textures));
    });
}

void DeveloperAids::handleErrors(bool stop) {
    errorListener_.cancel();
    if (stop) return;
    errorListener_ = engine.unhandledError.connect(
        *this, [this](const std::string& message) { return onUnhandledError(message); });
}

// Outside debug builds the error is only logged and the answer is true. In debug builds the first
// ten errors are answered with true and counted, with a number in the heading that falls from 9 to
// 0; once ten are counted, the answer is false.
bool DeveloperAids::onUnhandledError(const std::string& message) {
    // An exception carries no stack.
    app_.utils.analytics.logEvent("errors", "errorMessage: " + message, "stackTrace: ");
    if (!app_.tolvik_settings.debug) return true;

    engine.print(fmt::format("-- RUNTIME ERROR ( {} ) {}", mostHandledErrors - 1 - errorsHandled_, dashes));
    engine.print(message);
    engine.print(dashes);
    if (errorsHandled_ == mostHandledErrors) return false;
    ++errorsHandled_;
    return true;
}

void DeveloperAids::print_timers(bool detail) const {
    if (!app_.tolvik_settings.debug) return;
    const auto timers = engine.scheduler.describeTimers();
    engine.print("-- TIMERS -----------------------------------");
    engine.print(fmt::format("timer count: {}", timers.size()));
    // Without detail only the count is printed. Unlike this method, list_timers also prints
    // outside debug builds.
    if (!detail) return;
    for (const std::string& timer : timers) engine.print(timer);
}

void DeveloperAids::list_timers() const {
    engine.print("-- TIMER LIST ---------------------------");
    for (const std::string& timer : engine.scheduler.describeTimers()) {
        engine.print(timer);
        engine.print(dashes);
    }
}

void DeveloperAids::show_loading(bool show) {
    loading_img.remove();
    if (show)
        loading_img = engine.stage.addText("Loading...", {.font = "fonts/fredokaone-regular.ttf", .size = 22},
                                           Screen::center);
}

Handle<Shape> DeveloperAids::screenshotButton(ScreenshotMode mode) {
    auto strip = engine.stage.addRect({engine.screen.width(), 50}, engine.screen.origin);
    setAnchors(*strip, ReferencePoint::topLeft);
    strip->alpha = 0.01;
    strip->onTouch(Phase::began, [this, mode] {
        const std::string name = fmt::format("shots_android_{}.jpg", ++screenshots_);
        engine.print("taking screenshot: " + name);
        // Stays null for ScreenshotMode::screen; the other two modes name the node to capture.
        const Node* subject = nullptr;
        if (mode == ScreenshotMode::scene) subject = engine.scenes.current().get();
        if (mode == ScreenshotMode::stage) subject = &engine.stage;
        engine.host.saveScreenshot(subject, engine.files.pathOf(document(name)).value());
    });
    return strip;
}

bool DeveloperAids::spine_export_animations(const std::string& skeletonFile, const std::string& strippedFile,
                                            const std::string& prefix) const {
    const Persistence& files = app_.utils.persistence;
    auto skeleton = files.loadTable(skeletonFile, Directory::resources);
    if (!skeleton || !skeleton->is_object()) return false;

    // Collects the results with &=, so one failed save makes the answer false but does not stop
    // the remaining files.
    bool isAllSaved = true;
    Json names = Json::array(), events = Json::array();
    // With the prefix "anim_", an animation "run" goes to anim_run.json, and the list of names to
    // _anim_animation_list.json.
    for (const auto& [name, animation] : member(*skeleton, "animations").items()) {
        const std::string fileName = prefix + name + ".json";
        engine.print("EXPORTING ANIMATION: " + fileName);
        isAllSaved &= files.saveTable(animation, fileName);
        names.push_back(name);
        for (const Json& event : member(animation, "events"))
            events.push_back(Json::object({{"animation", name}, {"event", member(event, "name")}}));
    }
    isAllSaved &= files.saveTable(names, "_" + prefix + "animation_list.json");
    isAllSaved &= files.saveTable(events, "_" + prefix + "animation_events.json");

    // Must follow the loop, which reads the animations in place. What remains is the skeleton
    // without them, saved only if a file name was given.
    skeleton->erase("animations");
    if (!strippedFile.empty()) isAllSaved &= files.saveTable(*skeleton, strippedFile);
    return isAllSaved;
}

std::string DeveloperAids::formatTime(std::chrono::seconds time) {
    // Hours are neither padded nor wrapped into days: 3725 seconds give "1:02:05", and 90000 give
    // "25:00:00".
    return fmt::format("{}:{:02}:{:02}", time / 1h, time % 1h / 1min, (time % 1min).count());
}

std::string DeveloperAids::base64_encode(std::string_view bytes) {
    return cipher::base64Encode(bytes);
}

std::optional<std::string> DeveloperAids::base64_decode(std::string_view text) {
    return cipher::base64Decode(text);
}

std::string DeveloperAids::get_sfx_suffix() const {
    return app_.tolvik_settings.targetPlatform == Store::itunes ? ".caf" : ".ogg";
}

int DeveloperAids::different_random(int low, int high, std::optional<int> excluded) {
    // With only the excluded number in the range, the loop below would never end.
    if (low == high && excluded == low)
        throw std::invalid_argument("different_random: no other number to draw");
    int number = engine.random.integer(low, high);
    while (number == excluded) number = engine.random.integer(low, high);
    return number;
}

}  // namespace ashvolo
