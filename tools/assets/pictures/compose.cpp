/*
 * Joins an SVG and the files it refers to, directly or through other parts, into one document.
 * filesUsedBy() lists the files with the source first, and a file's place in that list later
 * becomes part of its id prefix, so compose() hands the same list to each step. Colours and
 * visibility are changed while ids still have their original names; then the parts are renamed and
 * put into a <defs> at the end. checkReferences() tests that the ids referred to exist in a text.
 */
#include "assets/pictures/compose.hpp"

#include <regex>

#include "assets/jobs.hpp"

namespace assets {
namespace {

// The leading space keeps attributes that merely end in "id", such as data-id, from matching.
const std::regex idAttribute(R"re((\sid=")([^"]+)")re");
/// `href="file#id` or `url(file#id`, where the file may be left out.
const std::regex reference(R"re((href="|url\()([^"#()]*)#([^")]+))re");

// The matches hold iterators into `text`, so it must outlive them and stay unchanged; a temporary
// string must not be passed.
std::vector<std::smatch> findAll(const std::string& text, const std::regex& pattern) {
    return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

std::string replaceAll(const std::string& text, const std::regex& pattern,
                       const std::function<std::string(const std::smatch&)>& replacement) {
    std::string result;
    auto copied = text.begin();
    // The replacements are not searched again, so a recolouring that swaps two colours with each
    // other works.
    for (const std::smatch& match : findAll(text, pattern)) {
        result.append(copied, match[0].first).append(replacement(match));
        copied = match[0].second;
    }
    return result.append(copied, text.end());
}

/// The file that a reference found in `file` points into.
fs::path referredFile(const fs::path& file, const std::smatch& match) {
    // Normalizing makes "a/../b.svg" and "b.svg" equal, which the searches in the file list depend
    // on.
    return match.length(2) == 0 ? file : (file.parent_path() / match.str(2)).lexically_normal();
}

std::string recolor(const std::string& svg, const Variant& variant) {
    // Matches six lowercase digits with no word character after them: #ffffff80 and #FFFFFF stay
    // as they are. The keys of the map have no '#'.
    static const std::regex color(R"(#([0-9a-f]{6})\b)");
    if (variant.recolor.empty()) return svg;
    return replaceAll(svg, color, [&](const std::smatch& match) {
        const auto swap = variant.recolor.find(match.str(1));
        return swap == variant.recolor.end() ? match.str() : '#' + swap->second;
    });
}

/// Returns false if the text has no element with this id.
bool setDisplay(std::string& svg, const std::string& id, const std::string& display) {
    static const std::regex displayAttribute(R"(\sdisplay="[^"]*")");
    const std::string attribute = "id=\"" + id + '"';
    const size_t at = svg.find(attribute);
    if (at == std::string::npos) return false;

    // The tag ends at the first '>' outside quotes; an expression in a value may hold one as well.
    size_t end = at;
    for (bool quoted = false; end < svg.size() && (quoted || svg[end] != '>'); ++end) {
        if (svg[end] == '"') quoted = !quoted;
    }
    const size_t start = svg.rfind('<', at);
    // An old display attribute goes first, as XML forbids the same attribute twice: `<g
    // display="none" id="a"` becomes `<g id="a"` and then `<g display="inline" id="a"`.
    std::string tag = std::regex_replace(svg.substr(start, end - start), displayAttribute, "");
    tag.insert(tag.find(attribute), "display=\"" + display + "\" ");
    svg.replace(start, end - start, tag);
    return true;
}

void setDisplay(std::vector<std::string>& texts, const std::set<std::string>& ids, const char* display) {
    for (const std::string& id : ids) {
        bool found = false;
        // With |= the search goes on after a hit, so an id that occurs in several files is changed
        // in each of them.
        for (std::string& svg : texts) found |= setDisplay(svg, id, display);
        if (!found) throw std::runtime_error("no element \"" + id + "\" to show or hide");
    }
}

/// Gives the ids of each part a prefix of its own and points all references into the joined document.
std::string localize(const std::string& svg, const fs::path& file, const std::vector<fs::path>& files) {
    // The source keeps its ids. The id "hub" in wheel.svg at index 2 becomes "wheel.2.hub"; the
    // index keeps files with equal names in different folders apart.
    const auto prefix = [&](const fs::path& path) -> std::string {
        const auto index = std::ranges::find(files, path) - files.begin();
        return index == 0 ? "" : path.stem().string() + '.' + std::to_string(index) + '.';
    };
    const std::string renamed = replaceAll(svg, idAttribute, [&](const std::smatch& match) {
        return match.str(1) + prefix(file) + match.str(2) + '"';
    });
    // The closing quote or bracket is outside this match and stays in the text, whereas the id
    // pattern above consumes its quote and has to put it back.
    return replaceAll(renamed, reference, [&](const std::smatch& match) {
        return match.str(1) + '#' + prefix(referredFile(file, match)) + match.str(3);
    });
}

size_t closingTag(const std::string& svg, const fs::path& file) {
    const size_t at = svg.rfind("</svg>");
    if (at == std::string::npos) throw std::runtime_error(file.filename().string() + " lacks its </svg>");
    return at;
}

std::string children(const std::string& svg, const fs::path& file) {
    // Whatever precedes the root tag is dropped too, since an XML declaration may not stand inside
    // another document.
    const size_t start = svg.find('>', svg.find("<svg")) + 1;
    return svg.substr(start, closingTag(svg, file) - start);
}

}  // namespace

std::vector<fs::path> filesUsedBy(const fs::path& source) {
    std::vector<fs::path> files{source.lexically_normal()};
    // Counts by index because push_back() may move the elements. Files already listed are not
    // added again, so parts that refer to each other do not loop forever.
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string svg = readSvg(files[i]);
        if (svg.find(".svg#") == std::string::npos) continue;
        for (const std::smatch& match : findAll(svg, reference)) {
            const fs::path part = referredFile(files[i], match);
            if (std::ranges::find(files, part) == files.end()) files.push_back(part);
        }
    }
    return files;
}

std::string compose(const Picture& picture) {
    const std::vector<fs::path> files = filesUsedBy(picture.source);
    std::vector<std::string> texts;
    for (const fs::path& file : files) texts.push_back(recolor(readSvg(file), picture.variant));
    setDisplay(texts, picture.variant.show, "inline");
    // Hiding comes second, so an id in both sets ends up hidden.
    setDisplay(texts, picture.variant.hide, "none");

    // The parts go last, so that errors in the source are reported with its own line numbers.
    std::string parts;
    for (size_t i = 1; i < files.size(); ++i)
        parts += localize(children(texts[i], files[i]), files[i], files);
    std::string svg = localize(texts.front(), files.front(), files);
    // The end is looked up in the renamed text, because the longer references have shifted it.
    return svg.insert(closingTag(svg, files.front()), "<defs>" + parts + "</defs>");
}

void checkReferences(const std::string& svg) {
    std::set<std::string> ids;
    for (const std::smatch& match : findAll(svg, idAttribute)) ids.insert(match.str(2));
    for (const std::smatch& match : findAll(svg, reference)) {
        if (!ids.contains(match.str(3))) throw std::runtime_error("nothing has the id " + match.str(3));
    }
}

}  // namespace assets
