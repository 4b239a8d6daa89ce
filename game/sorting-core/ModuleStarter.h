#pragma once

#include "framework/module-host/ModuleStarterBase.h"

namespace game {

// The game's module entry: it needs no asset archives of its own.
class ModuleStarter final : public orvanta::ModuleStarterBase {
public:
    std::vector<std::string> GetModuleAssetBundles(const std::string& appName,
                                                   const std::string& exerciseName,
                                                   const std::string& parameters) override;
};

} // namespace game
