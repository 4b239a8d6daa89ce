#pragma once

#include "engine/core/Log.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class WorkerPool;

// A result made once, on a worker thread when one gets to it first, else on the thread that
// asks for it: Get never sees a half-made result, and a job still queued when the result is
// wanted costs no waiting. Log lines written while making go to a private log and are passed
// on by the thread that takes the result (the engine's log belongs to the main thread).
template <class T> class Prepared {
public:
    using Make = std::function<T(Log&)>;

    explicit Prepared(Make make) : _make(std::move(make)) {}

    static std::shared_ptr<Prepared> Start(Make make, WorkerPool* pool);

    // The result; made here when no worker has started on it, else waited for. Lines the
    // making logged are written to log once.
    T& Get(Log& log) {
        if (!_claimed.exchange(true)) {
            MakeNow();
        } else {
            std::unique_lock lock(_mutex);
            _done.wait(lock, [&] { return _result.has_value(); });
        }
        if (!_linesPassed) {
            _linesPassed = true;
            for (const LogEntry& line : _log.Lines())
                log.Write(line.level, line.message, line.context);
        }
        return *_result;
    }
    bool Ready() const {
        std::lock_guard lock(_mutex);
        return _result.has_value();
    }
    // A worker that has not started yet skips it.
    void Cancel() { _claimed.exchange(true); }

    // What a worker runs.
    void RunOnWorker() {
        if (_claimed.exchange(true)) return;
        MakeNow();
    }

private:
    void MakeNow() {
        _log.SetEcho(false);
        T made = _make(_log);
        _make = nullptr;
        {
            std::lock_guard lock(_mutex);
            _result.emplace(std::move(made));
        }
        _done.notify_all();
    }

    Make _make;
    Log _log{64};
    std::atomic<bool> _claimed{false};
    mutable std::mutex _mutex;
    std::condition_variable _done;
    std::optional<T> _result;
    bool _linesPassed = false; // read and written by the taking thread only
};

} // namespace engine

#include "engine/core/WorkerPool.h"

namespace engine {

template <class T>
std::shared_ptr<Prepared<T>> Prepared<T>::Start(Make make, WorkerPool* pool) {
    auto job = std::make_shared<Prepared<T>>(std::move(make));
    if (pool) pool->Post([job] { job->RunOnWorker(); });
    return job;
}

} // namespace engine
