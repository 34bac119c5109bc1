// The object type of our JSON values. Members keep the order in which they were read or added, so a file
// that the game writes back keeps its layout, and a key is found in constant time however many there are,
// so reading an object takes time in proportion to its size, whatever keys an answer chose.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyed_hash.hpp"

namespace ashvolo {

/// The interface is the one that the JSON library asks of its object type; the last two parameters are
/// those that it passes and that an ordered container has no use for.
template <class Key, class T, class IgnoredLess, class IgnoredAllocator>
class JsonObject {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using key_compare = std::equal_to<>;

    JsonObject() = default;
    template <class Iterator>
    JsonObject(Iterator first, Iterator last) {
        insert(first, last);
    }

    iterator begin() noexcept { return members_.begin(); }
    iterator end() noexcept { return members_.end(); }
    const_iterator begin() const noexcept { return members_.begin(); }
    const_iterator end() const noexcept { return members_.end(); }
    const_iterator cbegin() const noexcept { return members_.begin(); }
    const_iterator cend() const noexcept { return members_.end(); }

    bool empty() const noexcept { return members_.empty(); }
    size_type size() const noexcept { return members_.size(); }
    /// The index holds four slots or more for each member, and 32-bit hashes place them.
    size_type max_size() const noexcept { return size_type{1} << 30; }

    iterator find(std::string_view key) { return begin() + locate(key); }
    const_iterator find(std::string_view key) const { return begin() + locate(key); }
    size_type count(std::string_view key) const { return locate(key) == size() ? 0 : 1; }

    T& at(std::string_view key) { return checked(find(key))->second; }
    const T& at(std::string_view key) const { return checked(find(key))->second; }
    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    const T& operator[](std::string_view key) const { return at(key); }

    /// Leaves a member that holds the key as it stands.
    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        const std::uint32_t hash = slots_.empty() ? 0 : hashOf(key);
        if (const size_type found = locate(key, hash); found != size()) return {begin() + found, false};
        members_.emplace_back(std::forward<K>(key), std::forward<V>(value));
        if (slots_.empty()) {
            if (size() > smallSize) reindex();
        } else {
            if (2 * size() > slots_.size()) grow();
            place(size() - 1, hash);
        }
        return {end() - 1, true};
    }
    std::pair<iterator, bool> insert(const value_type& member) {
        return emplace(member.first, member.second);
    }
    std::pair<iterator, bool> insert(value_type&& member) {
        return emplace(std::move(member.first), std::move(member.second));
    }
    template <class Iterator>
    void insert(Iterator first, Iterator last) {
        for (; first != last; ++first) emplace(first->first, first->second);
    }

    // Erasing moves the members behind, so it takes linear time, as it does in any ordered list.
    iterator erase(const_iterator first, const_iterator last) {
        const auto offset = first - cbegin();
        members_.erase(first, last);
        reindex();
        return begin() + offset;
    }
    iterator erase(const_iterator position) { return erase(position, position + 1); }
    iterator erase(iterator position) { return erase(const_iterator(position)); }
    size_type erase(std::string_view key) {
        const size_type found = locate(key);
        if (found == size()) return 0;
        erase(cbegin() + static_cast<difference_type>(found));
        return 1;
    }
    void clear() noexcept {
        members_.clear();
        slots_.clear();
    }

    friend bool operator==(const JsonObject& a, const JsonObject& b) { return a.members_ == b.members_; }
    friend auto operator<=>(const JsonObject& a, const JsonObject& b) { return a.members_ <=> b.members_; }

private:
    /// Up to this many members a scan is quicker than hashing, and needs no index.
    static constexpr size_type smallSize = 8;

    /// An entry of the open-addressed index: the member's position plus one (0 for an empty slot) and
    /// its key's hash, which places it when the index grows, and settles most comparisons without
    /// reading the key.
    struct Slot {
        std::uint32_t position = 0;
        std::uint32_t hash = 0;
    };

    static std::uint32_t hashOf(std::string_view key) { return static_cast<std::uint32_t>(keyedHash(key)); }

    template <class Iterator>
    Iterator checked(Iterator found) const {
        if (found == Iterator(members_.end())) throw std::out_of_range("key not found");
        return found;
    }

    /// The position of the member, or size() when there is none.
    size_type locate(std::string_view key) const { return locate(key, slots_.empty() ? 0 : hashOf(key)); }

    /// With the key's hash, which is not read while there is no index.
    size_type locate(std::string_view key, std::uint32_t hash) const {
        if (slots_.empty()) {
            for (size_type i = 0; i < size(); ++i)
                if (members_[i].first == key) return i;
            return size();
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot slot = slots_[i];
            if (slot.position == 0) return size();
            if (slot.hash == hash && members_[slot.position - 1].first == key) return slot.position - 1;
        }
    }

    void place(size_type position, std::uint32_t hash) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        while (slots_[i].position != 0) i = (i + 1) & mask;
        slots_[i] = {static_cast<std::uint32_t>(position + 1), hash};
    }

    /// At most half of the slots are taken, which keeps the probes short. The slots know their hashes, so
    /// growing hashes no key again.
    void grow() {
        const std::vector<Slot> before = std::exchange(slots_, std::vector<Slot>(std::bit_ceil(4 * size())));
        for (const Slot slot : before)
            if (slot.position != 0) place(slot.position - 1, slot.hash);
    }

    /// Hashes every key: for the first index, and after an erase, which moves the members behind it.
    void reindex() {
        slots_.clear();
        if (size() <= smallSize) return;
        slots_.resize(std::bit_ceil(4 * size()));
        for (size_type i = 0; i < size(); ++i) place(i, hashOf(members_[i].first));
    }

    std::vector<value_type> members_;
    std::vector<Slot> slots_;
};

}  // namespace ashvolo
