// How everyone but its parent holds a node: a handle knows when its node is gone.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace ashvolo {

/// A removed node stays readable, and inert, until the end of the step.
enum class Life { present, removed, freed };

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : node_(&node), life_(node.life()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : node_(other.isReachable() ? other.node_ : nullptr), life_(other.life_) {}

    /// True until the node is removed.
    explicit operator bool() const { return life_ && *life_ == Life::present; }
    T* get() const { return *this ? node_ : nullptr; }

    /// Using a node that is gone is a bug: it ends the running callback with a reported error.
    T* operator->() const {
        if (!isReachable()) throw std::logic_error("use of a node that is gone");
        return node_;
    }
    T& operator*() const { return *operator->(); }

    /// Removes the node if it is still there, and lets go of it.
    void remove() {
        T* node = get();
        *this = {};
        if (node) node->remove();
    }

    bool operator==(const Handle& other) const { return life_ == other.life_; }

private:
    template <class>
    friend class Handle;

    bool isReachable() const { return life_ && *life_ != Life::freed; }

    T* node_ = nullptr;
    std::shared_ptr<const Life> life_;
};

}  // namespace ashvolo
