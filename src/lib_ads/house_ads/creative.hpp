// One advertisement as the server describes it: which template lays it out, its pictures and its link.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/json_fwd.hpp"

namespace ashvolo::house_ads {

/// In the documents directory; it keeps templates and pictures from run to run.
inline constexpr const char* cacheFolder = "xpcache/";

inline File cached(const std::string& name) {
    return document(cacheFolder + name);
}

/// Each is absent when it is not to be shown.
struct Rating {
    std::optional<double> stars{}, users{};
};

/// A picture of a creative as the cache keeps it for this screen.
struct CachedPicture {
    File file;            ///< Named without the quality suffix.
    std::string variant;  ///< The document that was fetched for it on this screen, and that is drawn.
};

struct Creative {
    struct Asset {
        std::string key;
        std::string address;  ///< Without a scheme, and not yet checked.

        /// What is fetched for it on a screen of this quality suffix. The server keeps the variants of PNGs
        /// alone, so that of any other picture is the picture itself, whatever stands under a name like its
        /// variant's: a creative may well name "pic.jpg" and "pic-hd.jpg" as two pictures of its own.
        std::string addressFor(const std::string& quality) const;
        /// The cache's name for what is fetched; absent where the address names no plain file.
        std::optional<std::string> fileFor(const std::string& quality) const;
    };

    /// What is missing from the record, or of the wrong type, is absent.
    static Creative read(const Json& record);

    /// The picture of that key, as it was fetched for a screen of this quality suffix.
    std::optional<CachedPicture> picture(const std::string& key, const std::string& quality) const;

    std::optional<std::string> templateName{};  ///< Always one plain file name.
    std::optional<double> tpl_version{};
    std::optional<std::vector<Asset>> assets{};
    std::optional<std::string> url{}, sku{};
    Rating rating{};
};

}  // namespace ashvolo::house_ads
