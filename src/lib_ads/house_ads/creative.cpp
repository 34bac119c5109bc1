#include "lib_ads/house_ads/creative.hpp"

#include "lib_ads/publisher_url.hpp"
#include "platform/json.hpp"

namespace ashvolo::house_ads {

Creative Creative::read(const Json& record) {
    Creative creative{.tpl_version = readNumber(member(record, "tpl_version")),
                      .url = asString(member(record, "url")),
                      .sku = asString(member(record, "sku"))};

    if (const auto name = asString(member(record, "template")); name && isPlainFileName(*name))
        creative.templateName = name;
    if (const Json& assets = member(record, "assets"); assets.is_structured()) {
        creative.assets.emplace();
        for (const auto& [key, address] : assets.items()) creative.assets->push_back({key, toText(address)});
    }
    if (isTruthy(member(record, "rating_show")))
        creative.rating.stars = readNumber(member(record, "rating_value"));
    if (isTruthy(member(record, "users_show")))
        creative.rating.users = readNumber(member(record, "users_value"));
    return creative;
}

std::optional<File> Creative::picture(const std::string& key) const {
    if (!assets) return {};
    const auto asset = std::ranges::find(*assets, key, &Asset::key);
    const auto name = asset == assets->end() ? std::nullopt : fileNameIn(asset->address);
    if (!name) return {};
    return cached(*name);
}

}  // namespace ashvolo::house_ads
