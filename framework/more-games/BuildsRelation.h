#pragma once

#include <string>

namespace orvanta {

// The full and free build names of one store (either may be empty when the store has only
// one edition).
struct BuildsRelation {
    std::string Full;
    std::string Free;
    std::string Platform;  // kept as the catalogue gives it
    std::string StoreName; // kept as the catalogue gives it

    // The two selectors the version queries take.
    static const std::string& SelectFull(const BuildsRelation& relation) { return relation.Full; }
    static const std::string& SelectFree(const BuildsRelation& relation) { return relation.Free; }
};

} // namespace orvanta
