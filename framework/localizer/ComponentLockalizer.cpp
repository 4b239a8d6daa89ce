/*
 * Pushes a per-language value into a field of another component through the field registry. On
 * enable, Init finds the localizer and checks the target, GetObject picks the value, and SetObject
 * looks up the field, checks the type and writes. A failed check logs an error and leaves the
 * field as it was.
 */
#include "framework/localizer/ComponentLockalizer.h"

#include "engine/anim/FieldRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/localizer/AppLocalizer.h"

#include <algorithm>

namespace orvanta {

void ComponentLockalizer::OnEnable() { Init(); }

void ComponentLockalizer::Init() {
    // The member hides the class of the same name, hence the qualified template argument below.
    if (!AppLocalizer)
        if (EntryPointBase* app = EntryPointBase::Current.Get())
            AppLocalizer = app->GetSceneObject().GetComponent<orvanta::AppLocalizer>();
    if (!TargetComponent || TargetField.empty()) {
        GetScene().GetLog().Error("ComponentLockalizer needs both TargetComponent and TargetField set", GetName());
        return;
    }
    SetObject(GetObject());
}

// The index check covers lists of unequal length: with German and French listed but one value,
// French is at index 1, and DefaultValue is returned.
SerializableValue ComponentLockalizer::GetObject() const {
    if (!AppLocalizer || AppLocalizer->IsDefaultValues()) return DefaultValue;
    const engine::SystemLanguage language = AppLocalizer->GetCurrentLanguage();
    const auto at = std::find(LanguageObjectPair.begin(), LanguageObjectPair.end(), language);
    const auto index = static_cast<std::size_t>(at - LanguageObjectPair.begin());
    if (at == LanguageObjectPair.end() || index >= LocalizationValues.size()) return DefaultValue;
    return LocalizationValues[index];
}

void ComponentLockalizer::SetObject(const SerializableValue& value) {
    engine::Log& log = GetScene().GetLog();
    const engine::FieldAccessor* field = Fields ? Fields->Find(TargetType, TargetField) : nullptr;
    if (!field) {
        log.Error("ComponentLockalizer: " + TargetType + " has no field " + TargetField, GetName());
        return;
    }
    const auto v = value.Value();
    // The variant's index is compared as a FieldType, so that enum must keep the order of
    // FieldValue's alternatives.
    if (!v || static_cast<engine::FieldType>(v->index()) != field->type) {
        log.Error("ComponentLockalizer: the value for " + TargetType + "." + TargetField + " is not a " +
                      engine::FieldRegistry::TypeName(field->type),
                  GetName());
        return;
    }
    field->set(*TargetComponent, *v);
}

} // namespace orvanta
