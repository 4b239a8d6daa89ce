#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads that run picture work (SVG rasterising, atlas packing) off the main thread.
// Jobs must own what they touch (copies or shared pointers): the pool knows nothing of the
// scene. The destructor lets the running jobs finish, drops the queued ones and joins.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(std::function<void()> job);
    // Jobs queued or running now.
    std::size_t Pending() const;
    // Returns once nothing is queued or running (jobs posted meanwhile included).
    void WaitIdle() const;

private:
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    mutable std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    std::size_t _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace engine
