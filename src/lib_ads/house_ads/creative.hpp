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

struct Creative {
    struct Asset {
        std::string key;
        std::string address;  ///< Without a scheme, and not yet checked.
    };

    /// What is missing from the record, or of the wrong type, is absent.
    static Creative read(const Json& record);

    /// The picture of that key, named without the quality suffix.
    std::optional<File> picture(const std::string& key) const;

    std::optional<std::string> templateName{};  ///< Always one plain file name.
    std::optional<double> tpl_version{};
    std::optional<std::vector<Asset>> assets{};
    std::optional<std::string> url{}, sku{};
    Rating rating{};
};

}  // namespace ashvolo::house_ads
