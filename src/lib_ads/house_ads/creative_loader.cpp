/*
 * Takes a creative from request to display in a chain of asynchronous steps. load_creative()
 * fetches the record, then the template if the cached one will not do; queueImages() then fills a
 * queue that checkNext(), download() and accept() work off one picture at a time. The chain ends
 * in a "loaded" event or, through fail(), in "noads". The steps share download_request_, so there
 * is one request to cancel. show_creative() needs a finished load and uses it up.
 */
#include "lib_ads/house_ads/creative_loader.hpp"

#include "platform/json.hpp"

namespace ashvolo::house_ads {
namespace {

/// In the order of TolvikAdsEvent::Status.
constexpr std::array<std::string_view, 6> statusNames{"loaded",  "noads",  "displayed",
                                                      "clicked", "closed", "display_error"};

/// What the pictures of one creative may hold at once, decoded and no larger than they are drawn: about four
/// full screens of the densest tablets. An honest creative holds a backdrop and a few pieces; more than this
/// would only let one creative, or a few at once, fill the memory.
constexpr double mostHeldBytes = 64 << 20;

}  // namespace

std::string_view nameOf(TolvikAdsEvent::Status status) {
    return statusNames[static_cast<size_t>(status)];
}

CreativeLoader::CreativeLoader(App& app, AdServer& server, const std::string& app_id, Handler handler)
    : Owner(app.engine),
      app_(app),
      server_(server),
      print_(debugLog(app)),
      handler_(std::move(handler)),
      request_url_(server.baseUrl(app_id)) {}

void CreativeLoader::load_creative(const std::string& url_params) {
    print_("load_creative()");
    cancel_request();
    is_ready_ = false;
    // Cleared before the request goes out, so that a failure of this load is not reported under
    // the previous creative's ids.
    ids_ = {};

    const std::string url = request_url_.text() + url_params;
    print_("get creative url: {}", url);
    fetch(url, "creative", [this](const Response& response) { on_creative_request(response); });
}

// `what` is kept as a bare pointer until the reply comes, so it has to be a literal or live as
// long as one.
void CreativeLoader::fetch(const std::string& url, const char* what,
                           std::function<void(const Response&)> step) {
    download_request_ = httpGet(url, [this, what, step = std::move(step)](const Response& response) {
        if (response.error) {
            print_("on_{}_request error: {}", what, *response.error);
            fail(*response.error);
        } else if (!response.isOk()) {
            fail(fmt::format("{} status: {}", what, response.status), response.url);
        } else {
            step(response);
        }
    });
}

void CreativeLoader::on_creative_request(const Response& response) {
    const Verdict verdict(response);
    if (!verdict.answer) return fail("Creative request failed", {}, verdict.info);

    // The record stands under "assets" in the answer and has a member of the same name for its
    // pictures.
    creative_data_ = Creative::read(member(*verdict.answer, "assets"));
    const Json& request_id = member(*verdict.answer, "request_id");
    // Set before the checks below, so that a failure from here on carries this request's id. The
    // sku is a copy, because show_creative() later moves creative_data_ away.
    ids_ = {request_id.is_null() ? "" : toText(request_id), creative_data_.sku};

    if (!creative_data_.templateName) return fail("Error: template failed");
    if (needsTemplate()) {
        fetch(request_url_.with("tpl", *creative_data_.templateName).text(), "template",
              [this](const Response& answer) { on_template_request(answer); });
    } else {
        print_("template exists: {}", *creative_data_.templateName);
        queueImages();
    }
}

// Reads templateName without a test, so the caller must have made sure that it is present.
bool CreativeLoader::needsTemplate() const {
    const auto decide = [this](bool isNeeded, std::string_view reason) {
        print_("download template: {}", reason);
        return isNeeded;
    };
    const File file = cached(*creative_data_.templateName);
    if (_force_reload) return decide(true, "forced");
    if (!engine.files.exists(file)) return decide(true, "no local file");

    const auto document = app_.utils.persistence.loadTable(file.name);
    if (!document) return decide(true, "bad local file");
    const auto version = readNumber(member(*document, "version"));
    // The cached template may be newer than the one asked for, but not older: with version 3 in
    // the cache, a creative that asks for 3 uses it and one that asks for 4 fetches. If either
    // number is missing, the template is fetched too.
    if (!version || !creative_data_.tpl_version || *creative_data_.tpl_version > *version)
        return decide(true, "bad local file version");
    return decide(false, "no need all ok");
}

void CreativeLoader::on_template_request(const Response& response) {
    print_("downloaded: {}", response.url);
    const Verdict verdict(response);
    // The tests run in this order so that nothing is written unless the server reported success
    // and sent a template. A failed write ends the load as well.
    const bool isStored = verdict.answer && isTruthy(member(*verdict.answer, "template")) &&
                          app_.utils.persistence.saveTable(member(*verdict.answer, "template"),
                                                           cached(*creative_data_.templateName).name);
    if (!isStored) return fail("Error: layout template failed", {}, verdict.info);
    queueImages();
}

void CreativeLoader::queueImages() {
    if (!creative_data_.assets) return fail("Error: missing assets data");

    // A load that failed or was cancelled leaves its remaining pictures here, and they would
    // otherwise be fetched for this creative.
    download_queue_.clear();
    const std::string quality = app_.utils.getSuffix().suffix;
    for (const Creative::Asset& asset : *creative_data_.assets) {
        const auto filename = asset.fileFor(quality);
        // One bad address ends the load before any picture has been fetched.
        if (!filename) return fail("Error: bad asset data" + asset.address);
        download_queue_.push_back({asset.key, *filename, asset.addressFor(quality)});
    }
    const auto document = app_.utils.persistence.loadTable(cached(*creative_data_.templateName).name);
    // Laid out for the same area as in show_creative(), so the sizes that accept() counts with
    // match those of the display.
    const auto layout = document ? CreativeTemplate::read(*document, creativeSize(app_)) : std::nullopt;
    drawings_ = layout ? layout->largestDrawings() : std::map<std::string, Size>{};
    heldBytes_ = 0;
    checkNext();
}

void CreativeLoader::checkNext() {
    if (download_queue_.empty()) {
        // Set before the event, because the handler may call show_creative() straight from it. A
        // creative without pictures comes here at once.
        is_ready_ = true;
        return notify({.status = Status::loaded}, ids_);
    }
    // Refers to an element that accept() will pop, so the callbacks capture a copy of it.
    const Download& next = download_queue_.front();
    if (_force_reload) return download(next);
    download_request_ = engine.textures.check(*this, cached(next.filename), largestPicture,
                                              [this, next](const CheckedPicture& checked) {
                                                  using Outcome = CheckedPicture::Outcome;
                                                  // Nothing is known of it, so it is not fetched again: the
                                                  // next load checks it again.
                                                  if (checked.outcome == Outcome::outOfMemory)
                                                      return fail("asset memory error: " + next.filename);
                                                  // One that does not decode is fetched again: the server may
                                                  // have mended it since.
                                                  if (checked.outcome != Outcome::picture)
                                                      return download(next);
                                                  print_("asset exists: {}", next.filename);
                                                  accept(next, checked.pixels);
                                              });
}

void CreativeLoader::download(const Download& next) {
    fetch(PublisherUrl(app_, next.url).text(), "asset",
          [this, next](const Response& response) { on_image_request(response, next); });
}

void CreativeLoader::on_image_request(const Response& response, const Download& image) {
    const std::string type = response.header("content-type");
    // The header decides, not the name: a "pic.jpg" passes if it is sent as "image/png", and a
    // "pic.png" sent as anything else ends the load.
    if (type != "image/png") return fail("asset content_type error: " + type, response.url);

    // Written only once it has decoded, so that no broken picture ever stands under its name, and the version
    // written is known as checked: the creative does not decode it again.
    download_request_ =
        engine.textures.keep(*this, cached(image.filename).name, response.body, largestPicture,
                             [this, image, url = response.url](const KeptPicture& kept) {
                                 using Outcome = KeptPicture::Outcome;
                                 // Whatever passes these four tests is taken as a picture that was
                                 // kept, so a new failing outcome needs a test of its own here.
                                 if (kept.outcome == Outcome::notAPicture)
                                     return fail("asset decode error: " + image.filename, url);
                                 if (kept.outcome == Outcome::tooLarge)
                                     return fail("asset size error: " + image.filename, url);
                                 if (kept.outcome == Outcome::outOfMemory)
                                     return fail("asset memory error: " + image.filename, url);
                                 if (kept.outcome == Outcome::notWritten)
                                     return fail("cannot write " + image.filename, url);
                                 print_("downloaded: {}", url);
                                 accept(image, kept.pixels, url);
                             });
}

void CreativeLoader::accept(const Download& image, Size pixels, std::optional<std::string> url) {
    // The front is this very picture, because the next one is not started until checkNext() runs
    // below.
    download_queue_.pop_front();
    if (const auto drawn = drawings_.find(image.key); drawn != drawings_.end()) {
        const Size held = engine.textures.heldSize(pixels, drawn->second);
        // Four bytes for each pixel: a picture held at 1024 by 768 adds 3145728 bytes, so 21 of
        // them stay under the limit of 67108864 and the 22nd goes over. A picture that has no
        // entry in drawings_ adds nothing.
        heldBytes_ += 4 * held.width * held.height;
    }
    // Exactly the limit still passes. The url is present only for a picture that was just
    // downloaded, not for one from the cache.
    if (heldBytes_ > mostHeldBytes) return fail("asset size error: " + image.filename, std::move(url));
    checkNext();
}

void CreativeLoader::show_creative() {
    const auto refuse = [this](const char* info) {
        notify({.status = Status::display_error, .info = info}, ids_);
    };

    print_("show_creative()");
    if (!is_ready_) return refuse("Creative not ready");
    // Cleared ahead of the checks below, so a creative that is refused there also needs a new
    // load.
    is_ready_ = false;
    // An earlier creative may still be open if another was loaded meanwhile.
    view_.remove();
    bg_overlay_.remove();

    const File file = cached(*creative_data_.templateName);
    // The layout is not kept from the load, so the file has to be found and read again, and either
    // step can fail by now.
    if (!engine.files.exists(file)) return refuse("Creative data error");
    const auto document = app_.utils.persistence.loadTable(file.name);
    const auto layout = document ? CreativeTemplate::read(*document, creativeSize(app_)) : std::nullopt;
    if (!layout) return refuse("Creative creation error");

    bg_overlay_ = engine.stage.addRect(engine.screen.size(), Screen::center, colors::black);
    bg_overlay_->swallowTouches();
    app_.KEY_EVENT_BLOCKED.hold(*bg_overlay_);
    // The view takes over the data and leaves an empty creative behind. ids_ stays, since the
    // events still need it.
    view_ = engine.stage.add<CreativeView>(app_, std::exchange(creative_data_, {}), *layout);
    // The ids are copied into the callback, because a load started while the view is open replaces
    // ids_, and the click would then be counted for the wrong creative.
    view_->on_close = [this, shown = ids_](bool clicked) { on_close(clicked, shown); };
    notify({.status = Status::displayed}, ids_);
}

void CreativeLoader::on_close(bool clicked, const CreativeIds& shown) {
    print_("close creative view {}", clicked);
    view_ = {};
    // Done before the events go out: a handler may show the next creative at once, and its overlay
    // must not be removed here.
    bg_overlay_.remove();
    // A click gives two events, "clicked" and then "closed"; closing without one gives the second
    // alone.
    if (clicked) notify({.status = Status::clicked}, shown);
    notify({.status = Status::closed}, shown);
}

// Ends the chain only in that no further step is started. `info` is the loader's own wording,
// while `details` carries what the server said, if anything.
void CreativeLoader::fail(std::string info, std::optional<std::string> url,
                          std::optional<std::string> details) {
    notify({.status = Status::noads,
            .info = std::move(info),
            .url = std::move(url),
            .details = std::move(details)},
           ids_);
}

void CreativeLoader::notify(TolvikAdsEvent event, CreativeIds ids) {
    // Filled in here for every event, so the callers leave it out.
    event.request_id = ids.request_id;
    handler_(event);
    notify_ad_server(event.status, ids);
}

void CreativeLoader::notify_ad_server(Status status, const CreativeIds& ids) {
    // The other three, "noads", "closed" and "display_error", reach the handler alone.
    if (status == Status::loaded || status == Status::displayed || status == Status::clicked)
        server_.ping(request_url_, nameOf(status), ids);
}

}  // namespace ashvolo::house_ads
