// Tools for whoever works on the game: overlays, read-outs and small conveniences, reached as
// `app.utils.aids()`. The game itself calls none of them.
#pragma once

#include "core/app.hpp"

namespace ashvolo {

enum class ScreenshotMode { screen = 1, scene, stage };

struct PolygonOptions {
    Handle<Group> group{};  ///< The points are in its coordinates; in the stage's without one.
    Color color = colors::red;
    bool terminal = false;   ///< Dumps the points after each new one.
    std::string filename{};  ///< Saves them after each new one, under this name plus ".json".
};

struct TrimOptions {
    double width = 0;
    Align align = Align::left;  ///< The edge that stays in place.
    std::string suffix{};
};

struct ThumbMaskOptions {
    double scale = 1;
    std::optional<double> scale_x{}, scale_y{};
    double offset_x = 0, offset_y = 0;
};

class DeveloperAids : private Owner {
public:
    explicit DeveloperAids(App& app) : Owner(app.engine), app_(app) {}

    // Layout.

    /// Stands in for a banner while the settings `simulateAds` and `showAds` are on.
    void simulateAds(TouchHandler onTouch = {}, bool plain = false);
    void removeSimulateAds() { ad.remove(); }
    double calcYBottom(double y) const { return y - engine.screen.top(); }
    double get_left_safe_offset() const { return app_.utils.safeInsets().leading; }
    double get_right_safe_offset() const;
    double get_safe_origin() const { return engine.screen.left() + app_.utils.get_safe_offset(); }
    /// Labelled lines across the whole screen.
    Handle<Group> grid(double xStep = 20, double yStep = 20);
    /// Outlines what every device shows.
    Handle<Shape> safe_frame();
    /// In debug builds, makes the object draggable and shows where it is.
    void show_coords(Node& object, double xOffset = 0, double yOffset = 0);
    /// Cuts characters off the end of a text until it fits.
    static void trim_new_text(Text& text, const TrimOptions& options);
    /// `maskPath` has no extension. Returns the scale at which the mask's pixels are stage units.
    double set_thumb_mask(Node& object, const std::string& maskPath, const ThumbMaskOptions& options = {});

    // Outlines, as flat lists x1, y1, x2, y2 and so on.

    Handle<Shape> draw_outline(const std::vector<double>& outline);
    static std::vector<double> polygon2outline(const std::vector<Point>& points);
    static std::vector<Point> outline2polygon(const std::vector<double>& outline);
    /// Each touch adds a point to a line, until the returned tool is removed.
    Handle<Group> create_polygon(const PolygonOptions& options = {});

    // Read-outs.

    /// Prints and returns one line on the memory in use.
    std::string memUsage(std::string_view label = {});
    void monitorMem(bool stop = false);
    void displayMemUsage(bool stop = false);
    bool mem_running() const { return static_cast<bool>(memoryStrip_); }
    /// Reports unhandled errors to the analytics, and to the console in debug builds.
    void handleErrors(bool stop = false);
    void print_timers(bool detail = false) const;
    void list_timers() const;
    void show_loading(bool show);
    void loading_screen(bool on) { engine.host.setActivityIndicator(on); }
    /// A hidden strip across the top; each touch on it saves a JPEG in the documents directory.
    Handle<Shape> screenshotButton(ScreenshotMode mode = ScreenshotMode::screen);
    /// Writes each animation of a skeleton resource, and lists of their names and events, as documents.
    bool spine_export_animations(const std::string& skeletonFile, const std::string& strippedFile = {},
                                 const std::string& prefix = "anim_") const;

    // Odds and ends.

    static bool testNetworkConnection() { return true; }
    /// "0:02:05" for 125 seconds.
    static std::string formatTime(std::chrono::seconds time);
    std::chrono::seconds get_timezone() const { return engine.utcOffset(); }
    static std::string base64_encode(std::string_view bytes);
    static std::optional<std::string> base64_decode(std::string_view text);
    static bool in_array(const auto& value, const auto& list) {
        return std::ranges::find(list, value) != std::end(list);
    }
    std::string get_sfx_suffix() const;
    static int get_direction(double x) { return x < 0 ? -1 : 1; }
    int random_sign() { return engine.random.integer(1, 100) <= 50 ? 1 : -1; }
    /// The range must hold a number other than `excluded`.
    int different_random(int low, int high, std::optional<int> excluded);
    int different_random(int high, std::optional<int> excluded = {}) {
        return different_random(1, high, excluded);
    }
    auto& shuffle_array(auto& list) {
        engine.random.shuffle(list);
        return list;
    }

    Handle<Drawable> ad;
    Handle<Text> loading_img, coord_name, coord_x, coord_y;

private:
    /// In MB.
    struct Memory {
        double heap = 0, textures = 0;
    };

    Memory measureMemory();
    bool onUnhandledError(const std::string& message);
    void showCoordinates(Point position);

    App& app_;
    Memory highest_;
    Listener memoryMonitor_, errorListener_;
    Handle<Group> memoryStrip_;
    int errorsHandled_ = 0;
    int screenshots_ = 0;
};

}  // namespace ashvolo
