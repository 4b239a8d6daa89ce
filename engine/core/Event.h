#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
} // namespace detail

// Keeps one handler subscribed; releasing it (or destroying it) unsubscribes. A released
// handler is never called again, even from an invocation already under way.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    Subscription(Subscription&& o) noexcept : _state(std::move(o._state)), _id(o._id) { o._id = 0; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Release();
            _state = std::move(o._state);
            _id = o._id;
            o._id = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(); }

    void Release() {
        if (auto s = _state.lock(); s && _id) s->Remove(_id);
        _state.reset();
        _id = 0;
    }
    bool IsActive() const { return _id != 0 && !_state.expired(); }

private:
    std::weak_ptr<detail::EventStateBase> _state;
    std::uint64_t _id = 0;
};

// A list of handlers. Handlers added during an invocation are first called by the next one.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++_state->nextId;
        _state->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(_state, id);
    }

    // A handler that stays for the life of the event (for events owned by the thing they
    // describe, such as an animation's ticks).
    void Add(Handler handler) {
        const std::uint64_t id = ++_state->nextId;
        _state->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
    }

    void Invoke(Args... args) {
        auto state = _state; // the event may be destroyed by a handler
        ++state->depth;
        struct DepthGuard {
            State& s;
            ~DepthGuard() {
                if (--s.depth == 0 && s.dirty) s.Compact();
            }
        } guard{*state};
        const std::size_t count = state->handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (state->handlers[i].id == 0) continue;
            // Hold the handler, so one that unsubscribes itself stays valid while it runs.
            std::shared_ptr<Handler> h = state->handlers[i].handler;
            (*h)(args...);
        }
    }

    bool Empty() const {
        for (const auto& e : _state->handlers)
            if (e.id) return false;
        return true;
    }
    void Clear() {
        for (auto& e : _state->handlers) e.id = 0;
        _state->dirty = true;
        if (_state->depth == 0) _state->Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State final : detail::EventStateBase {
        std::vector<Entry> handlers;
        std::uint64_t nextId = 0;
        int depth = 0;
        bool dirty = false;
        void Remove(std::uint64_t id) override {
            for (auto& e : handlers)
                if (e.id == id) e.id = 0;
            dirty = true;
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(handlers, [](const Entry& e) { return e.id == 0; });
            dirty = false;
        }
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace engine
