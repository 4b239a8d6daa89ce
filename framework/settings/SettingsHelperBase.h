#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace orvanta {

// A list of settings controls made from templates by their type. AddControl<T>() puts a copy
// of T's template under SettingsList, numbered in the order of making, and answers its T;
// the caller fills its value and its change handler.
class SettingsHelperBase : public engine::Component {
public:
    engine::Ref<engine::SceneObject> SettingsList;

    template <class T> T* AddControl();
    const std::vector<engine::Ref<engine::SceneObject>>& Controls() const { return _setttingsControls; }

protected:
    void Awake() override { OnCreate(); }
    virtual void OnCreate() {}
    // Brings the template map up to date with the scene settings (read before every control).
    virtual void RegisterTemplates() {}
    virtual void InitComponent(engine::SceneObject& control) = 0;
    void RegisterTemplate(std::type_index type, std::shared_ptr<const engine::Prefab> templ) {
        _templatesDictionary[type] = std::move(templ);
    }

private:
    std::vector<engine::Ref<engine::SceneObject>> _setttingsControls;
    std::map<std::type_index, std::shared_ptr<const engine::Prefab>> _templatesDictionary;
};

template <class T> T* SettingsHelperBase::AddControl() {
    engine::Log& log = GetScene().GetLog();
    engine::SceneObject* list = SettingsList.Get();
    if (!list) {
        log.Error("Can`t find SettingsList.", GetSceneObject().GetName());
        return nullptr;
    }
    RegisterTemplates();
    const auto found = _templatesDictionary.find(std::type_index(typeid(T)));
    if (found == _templatesDictionary.end() || !found->second) {
        log.Error("No settings template is registered for this control type", GetSceneObject().GetName());
        return nullptr;
    }
    engine::SceneObject& copy = SceneObjectExtendedMethods::AddChild(GetScene(), list, *found->second, true);
    copy.SetName(std::to_string(_setttingsControls.size()) + "." + copy.GetName());
    _setttingsControls.emplace_back(&copy);
    T* control = copy.GetComponent<T>();
    if (!control) log.Error("The settings control " + copy.GetName() + " has no component of its type");
    InitComponent(copy);
    return control;
}

} // namespace orvanta
