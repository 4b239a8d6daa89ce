#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

class Sprite;
class Texture;

enum class FieldType { Float, Int, Bool, Vector2, Vector3, Color, String };

// Fields that hold pictures, set by name when a page loads its art (a texture, a sprite, or a
// list of either, filled per position).
enum class ResourceFieldType { Texture, TextureList, Sprite, SpriteList };

struct ResourceFieldAccessor {
    std::string typeName;
    std::string fieldName;
    ResourceFieldType type = ResourceFieldType::Texture;
    // The member itself, of the kind `type` names (the others are empty).
    std::function<std::shared_ptr<Texture>*(Component&)> texture;
    std::function<std::vector<std::shared_ptr<Texture>>*(Component&)> textures;
    std::function<std::shared_ptr<Sprite>*(Component&)> sprite;
    std::function<std::vector<std::shared_ptr<Sprite>>*(Component&)> sprites;
};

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

        TypeFields& TextureField(std::string name, std::shared_ptr<Texture> C::*member) {
            ResourceFieldAccessor a = Resource(std::move(name), ResourceFieldType::Texture);
            a.texture = [member](Component& c) { return &(static_cast<C&>(c).*member); };
            _registry.InsertResource(std::move(a));
            return *this;
        }
        TypeFields& TexturesField(std::string name,
                                  std::vector<std::shared_ptr<Texture>> C::*member) {
            ResourceFieldAccessor a = Resource(std::move(name), ResourceFieldType::TextureList);
            a.textures = [member](Component& c) { return &(static_cast<C&>(c).*member); };
            _registry.InsertResource(std::move(a));
            return *this;
        }
        TypeFields& SpriteField(std::string name, std::shared_ptr<Sprite> C::*member) {
            ResourceFieldAccessor a = Resource(std::move(name), ResourceFieldType::Sprite);
            a.sprite = [member](Component& c) { return &(static_cast<C&>(c).*member); };
            _registry.InsertResource(std::move(a));
            return *this;
        }
        TypeFields& SpritesField(std::string name, std::vector<std::shared_ptr<Sprite>> C::*member) {
            ResourceFieldAccessor a = Resource(std::move(name), ResourceFieldType::SpriteList);
            a.sprites = [member](Component& c) { return &(static_cast<C&>(c).*member); };
            _registry.InsertResource(std::move(a));
            return *this;
        }

    private:
        friend class FieldRegistry;
        TypeFields(FieldRegistry& registry, std::string typeName)
            : _registry(registry), _typeName(std::move(typeName)) {
            _registry._typeNames.insert_or_assign(std::type_index(typeid(C)), _typeName);
        }
        ResourceFieldAccessor Resource(std::string name, ResourceFieldType type) {
            ResourceFieldAccessor a;
            a.typeName = _typeName;
            a.fieldName = std::move(name);
            a.type = type;
            return a;
        }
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
    // The registered name of a component's exact run-time type; empty when it is not registered.
    std::string_view TypeNameOf(const Component& component) const;
    const ResourceFieldAccessor* FindResource(std::string_view typeName,
                                              std::string_view fieldName) const;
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
    void InsertResource(ResourceFieldAccessor accessor);

    std::map<std::string, std::map<std::string, FieldAccessor, std::less<>>, std::less<>> _types;
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> _aliases;
    std::map<std::string, std::map<std::string, ResourceFieldAccessor, std::less<>>, std::less<>>
        _resources;
    std::map<std::type_index, std::string> _typeNames;
};

} // namespace engine
