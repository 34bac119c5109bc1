// The debug log of one library. Its lines read "PREFIX (time): message" and appear in debug builds only.
#pragma once

#include <fmt/format.h>

#include <string>

#include "core/settings.hpp"

namespace ashvolo {

class Engine;

class Logger {
public:
    Logger(Engine& engine, const Settings& settings, std::string prefix)
        : engine_(engine), settings_(settings), prefix_(std::move(prefix)) {}

    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        if (settings_.debug) write(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    void write(std::string_view message) const;

    Engine& engine_;
    const Settings& settings_;
    std::string prefix_;
};

}  // namespace ashvolo
