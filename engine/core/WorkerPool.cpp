/*
 * Runs posted jobs on a fixed set of threads. Post puts a job in the shared queue and wakes one
 * thread; the threads loop in Run, taking jobs from the front, and WaitIdle sleeps until the last
 * running job finds the queue empty. One mutex guards the queue, the running count and the stop
 * flag.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(std::size_t threads) {
    threads = std::max<std::size_t>(threads, 1);
    _threads.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i)
        _threads.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    _idle.notify_all();
    for (std::thread& t : _threads)
        t.join();
}

void WorkerPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
}

std::size_t WorkerPool::Pending() const {
    std::lock_guard lock(_mutex);
    return _queue.size() + _running;
}

void WorkerPool::WaitIdle() const {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return _stopping || (_queue.empty() && _running == 0); });
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            job = std::move(_queue.front());
            _queue.pop_front();
            // Counted under the same lock as the pop, so Pending and WaitIdle never see a taken
            // job as neither queued nor running.
            ++_running;
        }
        job();
        job = nullptr; // what the job held goes here, off the lock
        std::lock_guard lock(_mutex);
        --_running;
        if (_running == 0 && _queue.empty()) _idle.notify_all();
    }
}

} // namespace engine
