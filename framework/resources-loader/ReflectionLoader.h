#pragma once

#include "framework/resources-loader/AssetToLoad.h"

namespace engine {
class FieldRegistry;
class Log;
} // namespace engine

namespace orvanta {

class ResourcesLoaderBase;

// Puts a page's texture into a receiver's field found by name in the field registry: a
// texture or sprite field gets it, a list field gets it at the flagged positions. A receiver
// whose type has no such field, or whose field holds something else, is left unchanged and
// named in the log.
class ReflectionLoader {
public:
    static void SetImageWithReflection(const ObjectToAttach& objectToAttach,
                                       const AssetToLoad& currentImageObject,
                                       const engine::FieldRegistry& fields,
                                       ResourcesLoaderBase* loader, engine::Log& log);
    static void ResetImageWithReflection(const ObjectToAttach& objectToAttach,
                                         const engine::FieldRegistry& fields, engine::Log& log);

private:
    // A list shorter than the flags becomes a new one of that many empty places first.
    template <class T>
    static void LoadListOfImages(std::vector<T>& list, const ObjectToAttach& objectToAttach,
                                 const T& image);
};

} // namespace orvanta
