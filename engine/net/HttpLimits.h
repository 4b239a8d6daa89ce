#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// How much a download may take: its bytes and its whole time, connecting included.
struct HttpLimits {
    std::size_t maxBytes = 256 * 1024;
    std::chrono::milliseconds timeout{10000};
};

} // namespace engine
