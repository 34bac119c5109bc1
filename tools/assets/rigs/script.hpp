// The text of a rig as a flat list of lines: comments dropped, includes read and templates expanded.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rigs {

/// The words of one line, taken from left to right. Every complaint names the file and line.
class Line {
public:
    Line(std::string origin, std::vector<std::string> words);

    const std::string& origin() const { return origin_; }
    bool atEnd() const { return next_ == words_.size(); }
    std::string_view peek() const { return atEnd() ? std::string_view() : words_[next_]; }

    std::string word();
    double number();
    /// Takes a key's time, written "0.5:".
    double time();
    /// Takes the next word only if it is `expected`.
    bool accept(std::string_view expected);
    std::vector<std::string> rest();

    [[noreturn]] void fail(const std::string& message) const;

private:
    double toNumber(std::string_view text) const;

    std::string origin_;
    std::vector<std::string> words_;
    size_t next_ = 0;
};

std::vector<Line> readScript(const std::filesystem::path& file);

}  // namespace rigs
