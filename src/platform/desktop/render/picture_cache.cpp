#include "platform/desktop/render/picture_cache.hpp"

#include <SDL_image.h>
#include <malloc.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/engine.hpp"

namespace ashvolo::render {
namespace {

/// Each one at work holds a whole picture.
constexpr size_t mostDecoders = 4;
constexpr int largePictureBytes = 1 << 20, spareHeapBytes = 16 << 20;

std::optional<PreparedPicture> prepare(const Texture& texture) {
    auto bitmap = decodeBitmap(texture.path);
    if (!bitmap) return {};
    return PreparedPicture(std::move(*bitmap));
}

}  // namespace

PictureCache::PictureCache(Engine& engine) : engine_(engine) {
    // Left to itself, the allocator keeps tens of megabytes of freed pictures, in one heap for each thread.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largePictureBytes);
    // It must keep some, though: a software driver takes and frees megabytes in every frame.
    mallopt(M_TRIM_THRESHOLD, spareHeapBytes);
    // Set up now, because SDL cannot do that on several threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

const Picture* PictureCache::find(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->path.empty()) return nullptr;
    const auto found = pictures_.find(texture);
    if (found != pictures_.end()) return found->second ? &*found->second : nullptr;
    pictures_.emplace(texture, std::nullopt);
    new_.push_back(texture);
    return nullptr;
}

bool PictureCache::loadNew() {
    if (new_.empty()) return false;
    auto textures = std::exchange(new_, {});
    // The largest take longest, so they start first.
    std::ranges::sort(textures, std::greater{},
                      [](const auto& texture) { return texture->pixels.width * texture->pixels.height; });

    std::vector<std::packaged_task<std::optional<PreparedPicture>()>> jobs;
    std::vector<std::future<std::optional<PreparedPicture>>> results;
    for (const auto& texture : textures)
        results.push_back(jobs.emplace_back([&texture] { return prepare(*texture); }).get_future());

    std::atomic<size_t> next = 0;
    std::vector<std::jthread> decoders;
    while (decoders.size() < std::min(jobs.size(), mostDecoders)) {
        decoders.emplace_back([&] {
            for (size_t job; (job = next++) < jobs.size();) jobs[job]();
        });
    }

    for (size_t i = 0; i < textures.size(); ++i) {
        if (auto prepared = results[i].get())
            pictures_[textures[i]].emplace(std::move(*prepared));
        else if (reported_.insert(textures[i]->name).second)
            engine_.reportError("Broken image: " + textures[i]->name);
    }
    return true;
}

void PictureCache::releaseUnused() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace ashvolo::render
