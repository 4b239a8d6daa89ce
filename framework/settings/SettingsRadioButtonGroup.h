#pragma once

#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "framework/settings/SettingsControlBase.h"
#include "framework/settings/SettingsEnumeration.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UIToggle;
} // namespace engine

namespace orvanta {

class UIList;

// One row per value of the enumeration of its value, as radio buttons of their own group:
// choosing a row sets the value to that row's option. Empty or not an enumeration value, it
// shows nothing and says why in the log.
class SettingsRadioButtonGroup : public SettingsControlBase<std::optional<SettingsChoice>> {
public:
    std::shared_ptr<const engine::Prefab> RadioButtonTemplate;
    engine::Ref<engine::UILabel> Label;
    std::string Title;
    std::map<int, std::string> RadiobuttonsLabels; // option value -> its text
    engine::Ref<UIList> ContentList;

    // The toggle group number the next group on screen takes.
    static int NextGroupIndex() { return _lastGroupIndex; }
    engine::UIToggle* ToggleOf(int optionValue) const;

protected:
    void Start() override;

private:
    std::map<int, engine::Ref<engine::UIToggle>> _valueCheckboxesMap;
    std::vector<engine::Subscription> _changes;
    static inline int _lastGroupIndex = 1;
};

} // namespace orvanta
