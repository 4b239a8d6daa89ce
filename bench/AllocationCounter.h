#pragma once

#include <cstdint>

namespace bench {

// Counts calls of the global operator new in this executable (the bench replaces it), so a
// benchmark can report allocations per iteration. Only the bench executable links this.
class AllocationCounter {
public:
    static std::uint64_t Count();
};

} // namespace bench
