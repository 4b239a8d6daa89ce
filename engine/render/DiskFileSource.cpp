/*
 * Serves folder listings and whole-file reads from the local disk, reporting failure through an
 * empty list or nullopt.
 */
#include "engine/render/DiskFileSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

std::vector<std::string> DiskFileSource::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code overloads a missing or unreadable folder does not throw here but ends
    // the loop, keeping the names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::uint8_t>> DiskFileSource::Read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

} // namespace engine
