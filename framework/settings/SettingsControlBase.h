#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <utility>

namespace orvanta {

// What every settings control shares: its value, and the handler told of every new value.
// InitValue fills the control before it is shown without telling the handler.
template <class T> class SettingsControlBase : public engine::Component {
public:
    std::function<void(const T&)> OnChange;

    const T& GetValue() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        if (OnChange) OnChange(_value);
    }
    void InitValue(T value) { _value = std::move(value); }

protected:
    T _value{};
};

} // namespace orvanta
