/*
 * Reads a creative from the server's JSON and works out the names of its pictures. read() leaves
 * out what it cannot use. addressFor() gives the address to fetch for a screen's quality and
 * fileFor() its name in the cache, while picture() pairs that name with the plain one.
 */
#include "lib_ads/house_ads/creative.hpp"

#include "lib_ads/publisher_url.hpp"
#include "platform/json.hpp"

namespace ashvolo::house_ads {

Creative Creative::read(const Json& record) {
    Creative creative{.tpl_version = readNumber(member(record, "tpl_version")),
                      .url = asString(member(record, "url")),
                      .sku = asString(member(record, "sku"))};

    // The name is later joined to the cache folder, so any that is not a plain file name counts as
    // missing.
    if (const auto name = asString(member(record, "template")); name && isPlainFileName(*name))
        creative.templateName = name;
    if (const Json& assets = member(record, "assets"); assets.is_structured()) {
        // An empty list differs from none: the loader accepts a creative without pictures, but
        // fails one without "assets".
        creative.assets.emplace();
        for (const auto& [key, address] : assets.items()) creative.assets->push_back({key, toText(address)});
    }
    if (isTruthy(member(record, "rating_show")))
        creative.rating.stars = readNumber(member(record, "rating_value"));
    if (isTruthy(member(record, "users_show")))
        creative.rating.users = readNumber(member(record, "users_value"));
    return creative;
}

std::string Creative::Asset::addressFor(const std::string& quality) const {
    std::string fetched = address;
    const size_t extension = fetched.rfind(".png");
    // The extension must follow the last slash: with "-hd", "a/pic.png" becomes "a/pic-hd.png",
    // while "x.png/pic" stays as it is.
    if (extension != fetched.npos && extension > fetched.rfind('/')) fetched.insert(extension, quality);
    return fetched;
}

std::optional<std::string> Creative::Asset::fileFor(const std::string& quality) const {
    return fileNameIn(addressFor(quality));
}

std::optional<CachedPicture> Creative::picture(const std::string& key, const std::string& quality) const {
    if (!assets) return {};
    const auto asset = std::ranges::find(*assets, key, &Asset::key);
    if (asset == assets->end()) return {};
    const auto name = fileNameIn(asset->address);
    const auto fetched = asset->fileFor(quality);
    if (!name || !fetched) return {};
    return CachedPicture{cached(*name), cached(*fetched).name};
}

}  // namespace ashvolo::house_ads
