/*
 * Fills a scrolling grid with games from GamesCache and keeps the decoded icons within a fixed
 * amount of memory. When the cache has no list ready, a timer polls it, and the last check turns
 * to the list among the app's resources. Each list becomes cells in create_cross_slider; from then
 * on followTheView, run on every frame, decodes icons near the view and drops distant ones. Taps
 * on icons and on the close button count only while enabled_ is set, which is from the end of the
 * fade-in until closing begins.
 */
#include "promotion/crosspromo/crosspromo_slider.hpp"

#include "toolkit/fonts.hpp"
#include "toolkit/lib_loading.hpp"
#include "toolkit/parental_gate.hpp"
#include "toolkit/ui_effects.hpp"

namespace ashvolo::crosspromo {
namespace {

constexpr double tileSide = 128;
constexpr double headerArtHeight = 53, headerHeight = 48;  // The rest of the art is its shadow.
constexpr double headingY = 40;
constexpr double bottomMargin = 35;
constexpr Point badgeOffset{43.2, -58.5};
constexpr double dragThreshold = 10;
constexpr Duration fadeTime = 200ms;

constexpr Duration checkPeriod = 500ms;
constexpr int checkRetries = 20;

/// A tapped icon swells to this much of its size.
constexpr double tapSwell = 1.05;
/// In heights of the view: icons are held from this near to it, so that they are decoded before they scroll
/// in, and let go from this far, so that scrolling to and fro does not decode them again and again.
constexpr double holdsWithin = 1, letsGoBeyond = 2;

/// Stands in for an icon that arrived but is no picture.
void addBlankCard(Group& cell, const std::string& name) {
    constexpr Size card = GridGeometry::iconArt;
    constexpr double padding = 8;
    cell.addRoundedRect(card, 16);
    cell.addContainer(card)->addText(name, {.font = fonts::display,
                                            .size = 16,
                                            .color = Color::rgb(63, 95, 168),
                                            .box = Size{card.width - 2 * padding, 0}});
}

}  // namespace

CrosspromoSlider::CrosspromoSlider(App& app, GamesCache& games, const GridGeometry& geometry)
    : Group(app.engine), app_(app), games_(games), geometry_(geometry), print_(debugLog(app)) {
    print_("Creating crosspromo");
    app.KEY_EVENT_BLOCKED.hold(*this);
    onKey([this](const KeyEvent& event) { return key(event); });

    // The header comes after the scroll view so that it is drawn over it, its shadow falling on
    // the icons that pass beneath. generate comes last, as it fills the scroll view.
    addBackground();
    addScrollView();
    addHeader();
    generate();

    alpha = 0.01;  // At 0 it would let touches through.
    fadeIn_ = tween({.alpha = 1}, fadeTime, easing::inSine).then([this] { enabled_ = true; });
    // However the view moved: a drag, a fling rolling on, or a spring back.
    onFrame([this] { followTheView(); });
}

void CrosspromoSlider::addBackground() {
    const Size size = engine.screen.size();
    const auto bg = addRect(size, Screen::center);
    // The pattern repeats once per 128 units: a screen 1024 wide takes 8 tiles across, and other
    // widths end in part of a tile.
    bg->tiling = {engine.textures.load(art("pattern.png")), {size.width / tileSide, size.height / tileSide}};
    bg->swallowTouches();
}

void CrosspromoSlider::addScrollView() {
    const Screen& screen = engine.screen;
    crosspromo_group_ =
        add<ScrollView>(Size{screen.width(), screen.height() - headerHeight}, ScrollView::Axis::vertical);
    // The view is 48 shorter than the screen, so moving its centre down by 24 puts its top at the
    // lower edge of the header and its bottom at that of the screen.
    crosspromo_group_->moveTo(Screen::center + Point{0, headerHeight / 2});
    crosspromo_group_->bounces = false;

    Group& content = *crosspromo_group_->content;
    const auto console_icon =
        content.addImage(art("console_icon.png"), {30, 28}, {geometry_.left + 23, headingY});
    const auto download_more = content.addText("More Tolvik games!", {.font = fonts::display, .size = 13},
                                               {console_icon->x + 20, headingY});
    download_more->anchor.x = 0;
}

void CrosspromoSlider::addHeader() {
    const Screen& screen = engine.screen;
    const auto top_bg = addImage(art("white_bg.png"), {screen.width(), headerArtHeight},
                                 {Screen::center.x, screen.top() + headerArtHeight / 2});
    const auto top_img =
        addImage(art("tolvik.png"), {70, 40}, {screen.left() + geometry_.left + 6, screen.top()});
    top_img->anchor = {0, 0};

    constexpr double closeSide = 38;
    const auto top_close = addImage(art("close_button.png"), {closeSide, closeSide},
                                    {screen.right() - 10 - closeSide / 2, top_bg->y - 3});
    top_close->onTouch([this, top_close](const Touch& touch) {
        if (enabled_) touchClose(*top_close, touch);
        return true;
    });
}

// Runs when the grid opens and again when the icons have come. Without a list it still passes on
// an empty one, which sets the scroll length and leaves the loading dots in place.
void CrosspromoSlider::generate() {
    const auto list = games_.load_or_refresh_games();
    if (!list) waitForIcons();
    create_cross_slider(list.value_or(GamesList{}), Directory::documents);
}

void CrosspromoSlider::waitForIcons() {
    // A second round of waiting keeps the dots it finds. They stand in the middle of the first
    // row: with 4 columns, 1.5 pitches right of the first cell's centre.
    if (!loading_image_) {
        loading_image_ = lib_loading::new_loading_dots(app_, *crosspromo_group_->content);
        loading_image_->moveTo(geometry_.firstCell +
                               Point{geometry_.pitch.width * (geometry_.columns - 1) / 2, 0});
    }
    // The count starts again together with the timer, so that it reaches checkRetries on the
    // timer's last tick, after 20 x 500 ms = 10 s.
    currentCheck_ = 0;
    downloadCheckTimer_ = every(
        checkPeriod, [this] { checkIcons(); }, checkRetries);
}

void CrosspromoSlider::checkIcons() {
    const bool isComplete = games_.all_icons_present();
    print_("downloaded: {}", isComplete);
    print_("checkRetries: {}", checkRetries);
    print_("currentCheck: {}", currentCheck_);

    if (++currentCheck_ == checkRetries) {
        if (const auto list = games_.load_fallback_list()) create_cross_slider(*list, Directory::resources);
    } else if (isComplete) {
        // Cancelled before generate, which may find the list not ready after all and start a new
        // timer in this same member.
        downloadCheckTimer_.cancel();
        generate();
    }
}

void CrosspromoSlider::create_cross_slider(GamesList list, Directory base) {
    const bool isFallback = base == Directory::resources;
    if (isFallback) print_("using resource images from local cross dir");
    print_("#games:{}", list.games.size());

    if (!list.games.empty()) {
        print_("create_cross_slider");
        loading_image_.remove();
        int index = 0;
        for (Game& game : list.games) {
            addCell(game, {isFallback ? art(game.iconFile()) : game.iconFile(), base},
                    geometry_.cell(index++));
            // Cleared only once addCell has chosen the badge from it: this time the game is marked
            // as new, and the list saved below no longer says so.
            game.isNew = false;
        }
        if (list.from_web) games_.save_games_list(std::move(list));
    }

    crosspromo_group_->scrollLength = crosspromo_group_->content->height() + bottomMargin;
    crosspromo_group_->isLocked = crosspromo_group_->scrollLength < crosspromo_group_->height();
    // New cells can arrive with the view where it was; without the reset followTheView would
    // return early and hold none of their icons.
    followedTo_.reset();
    followTheView();
    // Comes last because the cache emits true when it hands over a list with new games, and
    // showing the grid has to take that back.
    games_.new_crosspromo_apps.emit(false);
}

void CrosspromoSlider::addCell(const Game& game, const File& icon, Point position) {
    const auto cell = crosspromo_group_->content->addGroup(position);
    cell->setScale(geometry_.iconScale);
    // Added before the badge, so that an icon put into it later, on scrolling in, still lies
    // underneath.
    const auto place = cell->addGroup();
    // Drawn from the file that was fetched for this screen, and held no larger than it is drawn.
    const std::string fetched = games_.iconFileOf(game);
    // The size includes the swell of a tap, so that the icon is not stretched beyond its decoded
    // pixels at the peak of the bounce.
    PictureLimits limits{.largestSide = largestIcon,
                         .drawnAt = GridGeometry::iconArt * (geometry_.iconScale * tapSwell)};
    if (fetched != icon.name) limits.variant = fetched;
    if (icon.directory == Directory::resources)
        place->addImage(icon, GridGeometry::iconArt);
    else if (engine.textures.canLoad(icon, limits)) {  // It was checked as it is now.
        // The cell keeps its extent, for the length of the scroll and for taps, while its icon is let go.
        place->addTouchArea(GridGeometry::iconArt);
        cells_.push_back({cell, place, icon, limits, game.app_name});
    } else
        addBlankCard(*place, game.app_name);

    if (game.isNew)
        cell->addImage(art("new_big.png"), {36, 36}, badgeOffset);
    else
        cell->addImage(art("download_button.png"), {30, 30}, badgeOffset);

    // The game is captured by copy, since the list it belongs to is gone by the time of a tap.
    cell->onTouch([this, cell, game](const Touch& event) {
        if (enabled_) touch(*cell, game, event);
        return true;
    });
}

void CrosspromoSlider::followTheView() {
    const double position = crosspromo_group_->scrollPosition();
    if (followedTo_ == position) return;
    followedTo_ = position;

    const double reach = crosspromo_group_->clip->height;
    // The pointers into cells_ stay good because neither hold nor letGo adds or removes a cell.
    std::vector<std::pair<double, Cell*>> wanted;
    for (Cell& cell : cells_) {
        if (cell.isCard) continue;
        const double distance = distanceFromView(cell);
        // In a view 600 high, a cell 700 away keeps an icon it has but is not given one; beyond
        // 1200 the icon goes.
        if (cell.image && distance > letsGoBeyond * reach) letGo(cell);
        if (!cell.image && distance <= holdsWithin * reach) wanted.emplace_back(distance, &cell);
    }
    std::ranges::sort(wanted, {}, &std::pair<double, Cell*>::first);
    for (const auto& [distance, cell] : wanted)
        if (!hold(*cell, distance)) break;  // The rest lie farther still.
}

double CrosspromoSlider::distanceFromView(const Cell& cell) const {
    // The scroll position falls as the player moves down the list. At -300 a view 600 high spans
    // 300 to 900, so an icon reaching from 950 to 1050 is 50 away, and one that overlaps the span
    // is 0 away.
    const double top = -crosspromo_group_->scrollPosition(), bottom = top + crosspromo_group_->clip->height;
    const double halfHeight = GridGeometry::iconArt.height * geometry_.iconScale / 2;
    return std::max({0.0, cell.group->y - halfHeight - bottom, top - (cell.group->y + halfHeight)});
}

bool CrosspromoSlider::hold(Cell& cell, double distance) {
    // Replaced since it was checked, it is checked again with the next list; meanwhile it is no icon.
    if (!engine.textures.canLoad(cell.icon, cell.limits)) {
        addBlankCard(*cell.place, cell.name);
        // Marks the cell so that followTheView passes over it from now on. The answer is still
        // true, or the loop there would stop before the cells that come after.
        cell.isCard = true;
        return true;
    }
    const auto texture = engine.textures.load(cell.icon, cell.limits);
    // Four bytes a pixel at the decoded size: an icon held at 615 x 615 takes 1,512,900 bytes, and
    // 88 such icons fit within mostHeldBytes.
    const double bytes = 4 * texture->held.width * texture->held.height;
    while (heldBytes_ + bytes > mostHeldBytes) {
        Cell* farthest = nullptr;
        double farthestAway = distance;
        for (Cell& other : cells_) {
            if (!other.image) continue;
            const double away = distanceFromView(other);
            // Only an icon strictly farther off gives way, the farthest first, so icons at equal
            // distance, such as those in view at 0, cannot push each other out in turn.
            if (away <= farthestAway) continue;
            farthest = &other;
            farthestAway = away;
        }
        if (!farthest) return false;
        letGo(*farthest);
    }
    cell.image = cell.place->add<Image>(texture, GridGeometry::iconArt);
    cell.bytes = bytes;
    heldBytes_ += bytes;
    return true;
}

void CrosspromoSlider::letGo(Cell& cell) {
    cell.image.remove();
    // Zeroes the cell's share as it is subtracted, so heldBytes_ remains the sum over the cells.
    heldBytes_ -= std::exchange(cell.bytes, 0);
}

void CrosspromoSlider::touch(Node& cell, const Game& game, const Touch& touch) {
    if (touch.phase == Phase::moved && std::abs(touch.position.y - touch.start.y) > dragThreshold)
        crosspromo_group_->takeOver(touch);
    if (touch.phase != Phase::ended || game_selected_) return;

    // Held until the bounce ends after 260 ms, so that tapping a second icon meanwhile does not
    // open another dialog.
    game_selected_ = true;
    app_.sounds.play_sound("button_sound");
    const auto onBounced = [this, game] {
        app_.utils.analytics.logEvent("crosspromo_v3", EventParameters{{"app_name", game.app_name}});
        open_store_page(game);
        game_selected_ = false;
    };
    const double rest = geometry_.iconScale;
    ui_effects::bounce(app_, cell,
                       {.steps = {.times = {80ms, 100ms, 80ms}, .callback = onBounced},
                        .scales = {0.9 * rest, tapSwell * rest, rest}});
}

void CrosspromoSlider::open_store_page(const Game& game) {
    const auto open = [this, page = game.url_store] {
        // The address is kept without its scheme. A game that has none still shows the dialog, and
        // passing it then opens nothing.
        if (page) engine.host.openURL("https://" + *page);
    };
    parental_gate::show_dialog(app_, *this, {.success_callback = open});
}

void CrosspromoSlider::touchClose(Node& control, const Touch& touch) {
    if (touch.phase == Phase::began) control.takeFocus(touch);
    if (!touch.isOver() || !control.bounds().contains(touch.position)) return;

    enabled_ = false;
    app_.sounds.play_sound("button_sound");
    constexpr Duration beat = Duration{100ms} / 15;
    constexpr double swell = 1.05;
    // The beats, 100 / 15 ms each, add up to 64, about 427 ms. The first step is 1.05 x 1.05 =
    // 1.1025 wide and 0.95 / 1.05, about 0.905, high.
    ui_effects::bounce(app_, control,
                       {.steps = {.times = {15 * beat, 14 * beat, 13 * beat, 12 * beat, 10 * beat},
                                  .callback = [this] { fadeOut(); }},
                        .scales_x = {1.05 * swell, 0.96 / swell, 1.03 * swell, 0.98 / swell, 1},
                        .scales_y = {0.95 / swell, 1.04 * swell, 0.97 / swell, 1.02 * swell, 1}});
}

bool CrosspromoSlider::key(const KeyEvent& event) {
    print_("key pressed - phase: {}, keyName: {}", nameOf(event.phase), event.keyName);
    if (!engine.device.isBackKey(event)) return false;
    // Acts on the press alone but answers true for the release too, so that both halves of the
    // back key count as handled.
    if (event.phase == KeyPhase::down) fadeOut();
    return true;
}

void CrosspromoSlider::fadeOut() {
    enabled_ = false;
    // The back key can close the grid while it is still fading in; left running, that tween would
    // work against this one and set enabled_ at its end.
    fadeIn_.cancel();
    tween({.alpha = 0}, fadeTime, easing::inSine).then([this] { remove(); });
}

void CrosspromoSlider::onRemove() {
    print_("Destroying crosspromo");
}

}  // namespace ashvolo::crosspromo
