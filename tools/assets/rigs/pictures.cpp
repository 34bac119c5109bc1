/*
 * Finds each picture's box by searching its source as plain text, without parsing the markup. The
 * first viewBox in a source serves every variant named in it, and a source without four readable
 * numbers there throws. If two sources name the same variant, the later one wins.
 */
#include "assets/rigs/pictures.hpp"

#include <sstream>
#include <string_view>

#include "assets/jobs.hpp"

namespace rigs {
namespace {

/// What follows each `opening` in `text`, up to the next double quote.
std::vector<std::string> valuesAfter(const std::string& text, std::string_view opening) {
    std::vector<std::string> values;
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        // Steps past the opening, whose own last character is a quote in both uses; the search for
        // the closing quote would otherwise stop there.
        at += opening.size();
        values.push_back(text.substr(at, text.find('"', at) - at));
    }
    return values;
}

}  // namespace

PictureBoxes readPictureBoxes(const std::vector<std::filesystem::path>& sources) {
    PictureBoxes boxes;
    for (const auto& source : sources) {
        const std::string text = assets::readFile(source);
        const auto viewBoxes = valuesAfter(text, "viewBox=\"");
        std::istringstream numbers(viewBoxes.empty() ? "" : viewBoxes.front());
        Box box;
        if (!(numbers >> box.left >> box.top >> box.width >> box.height)) {
            throw std::runtime_error(source.string() + ": a part needs a viewBox");
        }
        for (const auto& name : valuesAfter(text, "<?variant name=\"")) boxes[name] = box;
    }
    return boxes;
}

}  // namespace rigs
