/*
 * Looks up the drawable form of textures and has the absent ones decoded. find() only notes an
 * unknown texture, and loadNew() later takes the noted ones: those without a document are decoded
 * before it returns, the others become jobs that this or a later call collects. Both ways end in
 * keep(), which uploads on the calling thread, so worker threads never touch OpenGL here.
 */
#include "platform/desktop/render/picture_cache.hpp"

#include <atomic>
#include <future>
#include <thread>

#include "platform/engine.hpp"

namespace ashvolo::render {
namespace {

/// Each one at work holds a whole picture.
constexpr size_t mostDecoders = 4;

std::optional<PreparedPicture> prepare(const Files& files, const Texture& texture,
                                       const PictureWork::Admit& admit = {}) {
    auto bitmap = decodeTexture(files, texture, admit);
    if (!bitmap) return {};
    return PreparedPicture(std::move(*bitmap));
}

/// The largest take longest, so they start first.
void sortBySize(std::vector<std::shared_ptr<const Texture>>& textures) {
    std::ranges::sort(textures, std::greater{},
                      [](const auto& texture) { return texture->pixels.width * texture->pixels.height; });
}

}  // namespace

PictureCache::~PictureCache() {
    for (const auto& [texture, decoding] : decoding_) decoding->drop();
}

const Picture* PictureCache::find(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->path.empty()) return nullptr;
    const auto found = pictures_.find(texture);
    if (found != pictures_.end()) return found->second ? &*found->second : nullptr;
    // The empty entry marks the texture as noted, so further calls do not queue it again. It stays
    // empty while decoding goes on, and also after decoding has failed.
    pictures_.emplace(texture, std::nullopt);
    new_.push_back(texture);
    return nullptr;
}

bool PictureCache::loadNew() {
    auto textures = std::exchange(new_, {});
    sortBySize(textures);
    // Both groups stay sorted by size. The result is the tail of the list, the textures that have
    // a document.
    const auto fromOutside =
        std::ranges::stable_partition(textures, [](const auto& texture) { return !texture->document; });
    const Files& files = engine_.files;
    for (const auto& texture : fromOutside) {
        auto decoding =
            std::make_shared<Decoding>([&files, copy = *texture](const PictureWork::Admit& admit) {
                return prepare(files, copy, admit);
            });
        engine_.pictureWork.start(decoding);
        decoding_.emplace_back(texture, std::move(decoding));
    }
    // Has to be asked before the erasure, which invalidates the iterators of `fromOutside`.
    const bool hasOwn = fromOutside.begin() != textures.begin();
    textures.erase(fromOutside.begin(), fromOutside.end());
    decodeResources(std::move(textures));

    PictureWork& work = engine_.pictureWork;
    if (work.waitsForWork())
        for (const auto& [texture, decoding] : decoding_) work.waitFor(*decoding);
    // takeDecoded() stands first because `||` would skip it whenever `hasOwn` is true, leaving
    // finished pictures uncollected.
    return takeDecoded() || hasOwn;
}

void PictureCache::decodeResources(std::vector<std::shared_ptr<const Texture>> textures) {
    if (textures.empty()) return;
    std::vector<std::packaged_task<std::optional<PreparedPicture>()>> jobs;
    std::vector<std::future<std::optional<PreparedPicture>>> results;
    const Files& files = engine_.files;
    for (const auto& texture : textures)
        results.push_back(
            jobs.emplace_back([&files, &texture] { return prepare(files, *texture); }).get_future());

    std::atomic<size_t> next = 0;
    // Declared after `jobs` and `next`, so that the threads are joined before what they use is
    // destroyed, even when an exception leaves the function.
    std::vector<std::jthread> decoders;
    while (decoders.size() < std::min(jobs.size(), mostDecoders)) {
        decoders.emplace_back([&] {
            // The shared counter gives out each index once. With six jobs, four threads start, and
            // whichever is free first takes the fifth.
            for (size_t job; (job = next++) < jobs.size();) jobs[job]();
        });
    }
    // get() waits for its job and passes on an exception thrown in it.
    for (size_t i = 0; i < textures.size(); ++i) keep(textures[i], results[i].get());
}

bool PictureCache::takeDecoded() {
    bool isAny = false;
    std::erase_if(decoding_, [&](const auto& each) {
        const auto& [weak, decoding] = each;
        if (!decoding->isDone()) return false;
        // A result whose texture expired in the meantime is thrown away without being uploaded.
        if (const auto texture = weak.lock()) {
            keep(texture, std::move(decoding->result()).value_or(std::nullopt));
            isAny = true;
        }
        return true;
    });
    return isAny;
}

void PictureCache::keep(const std::shared_ptr<const Texture>& texture,
                        std::optional<PreparedPicture> prepared) {
    // Fills the entry that find() left empty. After a failure it stays empty, so the texture is
    // not tried again while it lives. Reports go by name, so two broken textures of the same name
    // give one message.
    if (prepared)
        pictures_[texture].emplace(std::move(*prepared));
    else if (reported_.insert(texture->name).second)
        engine_.reportError("Broken image: " + texture->name);
}

void PictureCache::releaseUnused() {
    // The map orders its keys by ownership, so expired ones keep their place until they are erased
    // here. This deletes OpenGL textures and needs their context.
    std::erase_if(pictures_, [](const auto& entry) { return entry.first.expired(); });
    // Nobody waits for the pictures of those any more.
    std::erase_if(decoding_, [](const auto& each) {
        if (!each.first.expired()) return false;
        each.second->drop();
        return true;
    });
}

}  // namespace ashvolo::render
