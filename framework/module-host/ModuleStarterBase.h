#pragma once

#include <string>
#include <vector>

namespace orvanta {

class EntryPointBase;

// The entry a hosting app uses to prepare this app as one of its modules. `parameters` is the
// host's JSON object, passed through as text.
class ModuleStarterBase {
public:
    virtual ~ModuleStarterBase() = default;

    virtual void StartModule(const std::string& appName, const std::string& exerciseName,
                             const std::string& parameters);
    virtual std::vector<std::string> GetModuleAssetBundles(const std::string& appName,
                                                           const std::string& exerciseName,
                                                           const std::string& parameters) = 0;
    // A hosted app starts without its own splash and loading screens.
    virtual void PrepareApp(EntryPointBase& entryPointBase);
};

} // namespace orvanta
