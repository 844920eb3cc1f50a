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
    // The outermost raise reuses one snapshot list, so raising every frame allocates nothing; a
    // raise from inside a handler takes a list of its own. The locked slot keeps its handler
    // alive through the call, even when the subscription ends inside it.
    void Raise(Args... args) {
        std::vector<std::weak_ptr<Handler>> nested;
        const bool outer = !_raising;
        std::vector<std::weak_ptr<Handler>>& snapshot = outer ? _snapshot : nested;
        snapshot.assign(_slots.begin(), _slots.end());
        _raising = true;
        struct Done {
            Event& Self;
            bool Outer;
            ~Done() {
                if (Outer) {
                    Self._snapshot.clear();
                    Self._raising = false;
                }
            }
        } done{*this, outer};
        for (auto& weak : snapshot) {
            if (auto slot = weak.lock()) {
                (*slot)(args...);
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
    std::vector<std::weak_ptr<Handler>> _snapshot;
    bool _raising = false;
};

} // namespace Taluma::Engine
