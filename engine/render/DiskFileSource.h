#pragma once

#include "engine/render/FileSource.h"

namespace engine {

// Reads files from the local disk; paths are used as given.
class DiskFileSource final : public FileSource {
public:
    std::vector<std::string> List(const std::string& folder) const override;
    std::optional<std::vector<std::uint8_t>> Read(const std::string& path) const override;
};

} // namespace engine
