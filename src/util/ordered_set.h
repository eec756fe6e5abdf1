#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace Vantle::Util {

// A set that remembers the order of insertion. Adding, finding and removing take constant time.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class OrderedSet {
public:
    explicit OrderedSet(Hash hash = {}, Equal equal = {}) : nodes_(0, std::move(hash), std::move(equal)) {}
    // The map points into the list, so a copy has to build its own.
    OrderedSet(const OrderedSet& other) : OrderedSet(other.nodes_.hash_function(), other.nodes_.key_eq()) {
        for (const T& item : other) Add(item);
    }
    OrderedSet(OrderedSet&&) = default;
    OrderedSet& operator=(OrderedSet other) {
        items_.swap(other.items_);
        nodes_.swap(other.nodes_);
        return *this;
    }

    // False when it was there already.
    bool Add(const T& item) {
        if (Contains(item)) return false;
        nodes_.emplace(item, items_.insert(items_.end(), item));
        return true;
    }
    // False when it was not there.
    bool Remove(const T& item) {
        const auto node = nodes_.extract(item);
        if (node) items_.erase(node.mapped());
        return !node.empty();
    }
    bool Contains(const T& item) const { return nodes_.contains(item); }
    void Clear() {
        nodes_.clear();
        items_.clear();
    }
    std::size_t Count() const { return items_.size(); }
    void CopyTo(std::span<T> target, std::size_t index = 0) const {
        if (index > target.size() || target.size() - index < Count()) {
            throw std::out_of_range("The set does not fit into the target");
        }
        std::ranges::copy(items_, target.subspan(index).begin());
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::list<T> items_;
    std::unordered_map<T, typename std::list<T>::iterator, Hash, Equal> nodes_;
};

}  // namespace Vantle::Util
