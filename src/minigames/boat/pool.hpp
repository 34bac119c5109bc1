// Hidden nodes that wait to be used again, oldest first.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/handle.hpp"

namespace ashvolo::boat {

template <class T>
class Pool {
public:
    void put(T& node) {
        node.isVisible = false;
        waiting_.emplace_back(node);
    }

    /// Shows the oldest node that `fits`; empty when there is none.
    Handle<T> take(const auto& fits) {
        const auto oldest = std::ranges::find_if(waiting_, [&](const auto& node) { return fits(*node); });
        if (oldest == waiting_.end()) return {};
        const Handle<T> node = *oldest;
        waiting_.erase(oldest);
        node->isVisible = true;
        return node;
    }

    Handle<T> take() {
        return take([](const T&) { return true; });
    }

private:
    std::vector<Handle<T>> waiting_;
};

}  // namespace ashvolo::boat
