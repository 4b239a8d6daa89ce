#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

enum class FieldType { Float, Int, Bool, Vector2, Vector3, Color, String };

// Alternatives in the order of FieldType.
using FieldValue = std::variant<float, int, bool, Vector2, Vector3, Color, std::string>;

// One named field of a component class: how to find the component on an object and how to
// read and write the field.
struct FieldAccessor {
    std::string typeName;
    std::string fieldName;
    FieldType type = FieldType::Float;
    std::function<Component*(SceneObject&)> find;
    std::function<FieldValue(const Component&)> get;
    // The value always holds the alternative of `type`.
    std::function<void(Component&, const FieldValue&)> set;
};

// The opt-in list of fields that code and data may set by name (clip bindings, loader
// settings, localizers). A class takes part by registering its fields, as member pointers or
// as a getter/setter pair when setting must do more than store. Short property names ("alpha",
// "position") are aliases of a registered field, so clips need not name the component.
// Transform's "position" (Vector3), "rotation" (z degrees) and "scale" (Vector3) are built in.
class FieldRegistry {
public:
    FieldRegistry();

    template <class C> class TypeFields {
    public:
        template <class V> TypeFields& Field(std::string name, V C::*member) {
            static_assert(IsFieldValue<V>, "a registered field must have a FieldValue type");
            return Add(
                std::move(name), TypeOf<V>(),
                [member](const Component& c) {
                    return FieldValue(static_cast<const C&>(c).*member);
                },
                [member](Component& c, const FieldValue& v) {
                    static_cast<C&>(c).*member = std::get<V>(v);
                });
        }
        template <class V>
        TypeFields& Property(std::string name, V (C::*getter)() const, void (C::*setter)(V)) {
            static_assert(IsFieldValue<V>, "a registered property must have a FieldValue type");
            return Add(
                std::move(name), TypeOf<V>(),
                [getter](const Component& c) {
                    return FieldValue((static_cast<const C&>(c).*getter)());
                },
                [setter](Component& c, const FieldValue& v) {
                    (static_cast<C&>(c).*setter)(std::get<V>(v));
                });
        }
        template <class V>
        TypeFields& Property(std::string name, std::function<V(const C&)> get,
                             std::function<void(C&, V)> set) {
            static_assert(IsFieldValue<V>, "a registered property must have a FieldValue type");
            return Add(
                std::move(name), TypeOf<V>(),
                [get](const Component& c) { return FieldValue(get(static_cast<const C&>(c))); },
                [set](Component& c, const FieldValue& v) {
                    set(static_cast<C&>(c), std::get<V>(v));
                });
        }

    private:
        friend class FieldRegistry;
        TypeFields(FieldRegistry& registry, std::string typeName)
            : _registry(registry), _typeName(std::move(typeName)) {}
        TypeFields& Add(std::string name, FieldType type,
                        std::function<FieldValue(const Component&)> get,
                        std::function<void(Component&, const FieldValue&)> set) {
            FieldAccessor a;
            a.typeName = _typeName;
            a.fieldName = name;
            a.type = type;
            a.find = [](SceneObject& o) -> Component* { return o.GetComponent<C>(); };
            a.get = std::move(get);
            a.set = std::move(set);
            _registry.Insert(std::move(a));
            return *this;
        }
        FieldRegistry& _registry;
        std::string _typeName;
    };

    // Registers (or extends) a class under its type name, as data files spell it.
    template <class C> TypeFields<C> Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, C>);
        return TypeFields<C>(*this, std::move(typeName));
    }

    const FieldAccessor* Find(std::string_view typeName, std::string_view fieldName) const;
    // A short property name for a registered field; the later alias of a name wins.
    void Alias(std::string property, std::string typeName, std::string fieldName);
    const FieldAccessor* FindAlias(std::string_view property) const;

    // Number of values a field of this type carries when it is keyed (1 for scalars, 0 for
    // strings, which are stepped).
    static int ComponentCount(FieldType type);
    static const char* TypeName(FieldType type);

    template <class V>
    static constexpr bool IsFieldValue =
        std::is_same_v<V, float> || std::is_same_v<V, int> || std::is_same_v<V, bool> ||
        std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Color> ||
        std::is_same_v<V, std::string>;

    template <class V> static constexpr FieldType TypeOf() {
        if constexpr (std::is_same_v<V, float>)
            return FieldType::Float;
        else if constexpr (std::is_same_v<V, int>)
            return FieldType::Int;
        else if constexpr (std::is_same_v<V, bool>)
            return FieldType::Bool;
        else if constexpr (std::is_same_v<V, Vector2>)
            return FieldType::Vector2;
        else if constexpr (std::is_same_v<V, Vector3>)
            return FieldType::Vector3;
        else if constexpr (std::is_same_v<V, Color>)
            return FieldType::Color;
        else
            return FieldType::String;
    }

private:
    void Insert(FieldAccessor accessor);

    std::map<std::string, std::map<std::string, FieldAccessor, std::less<>>, std::less<>> _types;
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> _aliases;
};

} // namespace engine
