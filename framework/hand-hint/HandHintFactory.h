#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace orvanta {

class HandHintBase;

// Makes hands from templates. Each template is recorded with the exact hint type it holds,
// so a request for a tap hand never gets a subclass of it.
class HandHintFactory : public engine::Component {
public:
    struct HintTemplate {
        std::type_index type;
        std::shared_ptr<const engine::Prefab> prefab;
    };
    std::vector<HintTemplate> HintTemplates;

    template <class T> void AddTemplate(std::shared_ptr<const engine::Prefab> prefab) {
        HintTemplates.push_back({std::type_index(typeid(T)), std::move(prefab)});
    }

    // A new hand under this object (scale 1, at its origin); null, with a log line, when no
    // template holds exactly a T.
    template <class T> T* CreateHint() {
        for (const HintTemplate& t : HintTemplates) {
            if (t.type != std::type_index(typeid(T)) || !t.prefab) continue;
            engine::SceneObject& copy = t.prefab->Instantiate(GetScene(), &GetTransform());
            copy.GetTransform().SetLocalScale({1, 1, 1});
            copy.GetTransform().SetLocalPosition({});
            if (T* hint = copy.GetComponentInChildren<T>(true)) return hint;
            GetScene().GetLog().Error(
                "Hand template \"" + t.prefab->GetName() + "\" holds no such hint", GetName());
            GetScene().Destroy(copy);
            return nullptr;
        }
        GetScene().GetLog().Error(std::string("No hand template for ") + typeid(T).name(),
                                  GetName());
        return nullptr;
    }
};

} // namespace orvanta
