/*
 * Guards a deque with one mutex, which Append and Take each hold for their whole step.
 */
#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace Ostrel::DDP {

// First in, first out, for any threads.
template <class T>
class ConcurrentQueue {
public:
    void Append(T item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    // Does not wait for an item: an empty queue gives nullopt at once, so a loop can drain it.
    std::optional<T> Take() {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        std::optional<T> first(std::in_place, std::move(items_.front()));
        items_.pop_front();
        return first;
    }

private:
    std::mutex mutex_;
    std::deque<T> items_;
};

}  // namespace Ostrel::DDP
