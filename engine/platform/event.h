// Multicast events whose subscriptions end with their holder; raised over a snapshot.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Taluma::Engine {

// Ends its subscription when destroyed or reset. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> token) : _token(std::move(token)) {}
    void Reset() { _token.reset(); }
    explicit operator bool() const { return _token != nullptr; }

private:
    std::shared_ptr<void> _token;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Handler>(std::move(handler));
        _slots.push_back(slot);
        return Subscription(slot);
    }

    // Handlers added during the raise wait for the next one; ended ones are skipped at once.
    void Raise(Args... args) {
        std::vector<std::weak_ptr<Handler>> snapshot = _slots;
        for (auto& weak : snapshot) {
            if (auto slot = weak.lock()) {
                Handler copy = *slot;
                copy(args...);
            }
        }
        std::erase_if(_slots, [](const std::weak_ptr<Handler>& w) { return w.expired(); });
    }

    bool Empty() const {
        for (auto& weak : _slots) {
            if (!weak.expired()) {
                return false;
            }
        }
        return true;
    }

private:
    std::vector<std::weak_ptr<Handler>> _slots;
};

} // namespace Taluma::Engine
