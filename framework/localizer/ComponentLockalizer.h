#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/SystemLanguage.h"
#include "framework/localizer/SerializableValue.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class FieldRegistry;
}

namespace orvanta {

class AppLocalizer;

// Sets one field of another component to its value for the current language each time it is
// enabled: the entry of LocalizationValues at the language's place in LanguageObjectPair, or
// DefaultValue for a language not listed (and for the default values). The field is found by
// name in the field registry under the target's registered type name.
class ComponentLockalizer : public engine::Component {
public:
    engine::Ref<orvanta::AppLocalizer> AppLocalizer; // the application's when not set
    SerializableValue DefaultValue;
    std::vector<engine::SystemLanguage> LanguageObjectPair;
    std::vector<SerializableValue> LocalizationValues; // parallel to LanguageObjectPair
    std::string TargetField;
    engine::Ref<engine::Component> TargetComponent;
    std::string TargetType; // the target's class as the registry names it
    std::shared_ptr<const engine::FieldRegistry> Fields;

    void Init();
    SerializableValue GetObject() const;

protected:
    void OnEnable() override;

private:
    void SetObject(const SerializableValue& value);
};

} // namespace orvanta
