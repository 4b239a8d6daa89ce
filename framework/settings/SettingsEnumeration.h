#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {

// An enumeration a radio group can offer: its values in declaration order, each with its name.
struct SettingsEnumeration {
    std::string Name;
    std::vector<std::pair<int, std::string>> Values;

    template <class E>
    static std::shared_ptr<const SettingsEnumeration> Of(std::string name,
                                                         std::initializer_list<std::pair<E, const char*>> values) {
        auto e = std::make_shared<SettingsEnumeration>();
        e->Name = std::move(name);
        for (const auto& [value, valueName] : values) e->Values.emplace_back(static_cast<int>(value), valueName);
        return e;
    }
    bool Contains(int value) const {
        for (const auto& v : Values)
            if (v.first == value) return true;
        return false;
    }
};

// One value of an enumeration; without an enumeration it is no enumeration value.
struct SettingsChoice {
    std::shared_ptr<const SettingsEnumeration> Enumeration;
    int Value = 0;

    template <class E> static SettingsChoice Of(std::shared_ptr<const SettingsEnumeration> enumeration, E value) {
        return {std::move(enumeration), static_cast<int>(value)};
    }
    template <class E> E As() const { return static_cast<E>(Value); }
    bool IsEnumValue() const { return Enumeration && Enumeration->Contains(Value); }
    bool operator==(const SettingsChoice& other) const {
        return Enumeration == other.Enumeration && Value == other.Value;
    }
};

} // namespace orvanta
