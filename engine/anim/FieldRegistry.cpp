/*
 * Maps type and field names to accessors that read and write components, so callers can work with
 * fields they know only as text. The constructor registers the built-in classes and their short
 * names. Plain fields and picture fields live in separate maps, each keyed by type and then by
 * field, while a third map leads from a short name to a type and field pair. Lookups return null
 * for unknown names.
 */
#include "engine/anim/FieldRegistry.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

FieldRegistry::FieldRegistry() {
    Register<Transform>("Transform")
        .Property<Vector3>("LocalPosition", &Transform::GetLocalPosition,
                           &Transform::SetLocalPosition)
        .Property<float>(
            "LocalRotationZ", [](const Transform& t) { return t.GetLocalEulerAngles().z; },
            [](Transform& t, float z) {
                // Reads all three angles back and replaces only z, so the x and y rotation are
                // kept.
                Vector3 e = t.GetLocalEulerAngles();
                e.z = z;
                t.SetLocalEulerAngles(e);
            })
        .Property<Vector3>("LocalScale", &Transform::GetLocalScale, &Transform::SetLocalScale);
    Alias("position", "Transform", "LocalPosition");
    Alias("rotation", "Transform", "LocalRotationZ");
    Alias("scale", "Transform", "LocalScale");

    // The toolkit's widgets: every widget has depth, colour and alpha; sprites a picture.
    Register<UIWidget>("UIWidget")
        .Property<int>("Depth", &UIWidget::GetDepth, &UIWidget::SetDepth)
        .Property<Color>("Color", &UIWidget::GetColor, &UIWidget::SetColor)
        .Property<float>("Alpha", &UIWidget::GetAlpha, &UIWidget::SetAlpha);
    Register<UISprite>("UISprite")
        .Property<std::string>(
            "SpriteName", [](const UISprite& s) { return s.GetSpriteName(); },
            [](UISprite& s, std::string name) { s.SetSpriteName(std::move(name)); });
    Alias("depth", "UIWidget", "Depth");
    Alias("color", "UIWidget", "Color");
    Alias("alpha", "UIWidget", "Alpha");
    Alias("sprite", "UISprite", "SpriteName");

    // The class adds its own fields through the same interface. The maps are already constructed
    // at this point, so passing the registry from its constructor works.
    SkeletonAnimation::RegisterFields(*this);
}

// The key is copied out first because the accessor is moved into the map. Registering the same
// type and field again replaces the accessor in place, so a pointer from Find then sees the new
// one.
void FieldRegistry::Insert(FieldAccessor accessor) {
    auto& fields = _types[accessor.typeName];
    const std::string name = accessor.fieldName;
    fields.insert_or_assign(name, std::move(accessor));
}

const FieldAccessor* FieldRegistry::Find(std::string_view typeName,
                                         std::string_view fieldName) const {
    const auto type = _types.find(typeName);
    if (type == _types.end()) return nullptr;
    const auto field = type->second.find(fieldName);
    return field == type->second.end() ? nullptr : &field->second;
}

void FieldRegistry::InsertResource(ResourceFieldAccessor accessor) {
    auto& fields = _resources[accessor.typeName];
    const std::string name = accessor.fieldName;
    fields.insert_or_assign(name, std::move(accessor));
}

// Matches the exact class only: a component derived from a registered class gives an empty name
// unless it is registered itself. The view points into the registry's own string.
std::string_view FieldRegistry::TypeNameOf(const Component& component) const {
    const auto it = _typeNames.find(std::type_index(typeid(component)));
    return it == _typeNames.end() ? std::string_view() : std::string_view(it->second);
}

const ResourceFieldAccessor* FieldRegistry::FindResource(std::string_view typeName,
                                                         std::string_view fieldName) const {
    const auto type = _resources.find(typeName);
    if (type == _resources.end()) return nullptr;
    const auto field = type->second.find(fieldName);
    return field == type->second.end() ? nullptr : &field->second;
}

void FieldRegistry::Alias(std::string property, std::string typeName, std::string fieldName) {
    _aliases.insert_or_assign(std::move(property),
                              std::pair{std::move(typeName), std::move(fieldName)});
}

// An alias stores names, not a pointer, and is resolved at each lookup. It may therefore be added
// before its field, and gives null until that field is registered.
const FieldAccessor* FieldRegistry::FindAlias(std::string_view property) const {
    const auto it = _aliases.find(property);
    return it == _aliases.end() ? nullptr : Find(it->second.first, it->second.second);
}

int FieldRegistry::ComponentCount(FieldType type) {
    switch (type) {
    case FieldType::Float:
    case FieldType::Int:
    case FieldType::Bool:
        return 1;
    case FieldType::Vector2:
        return 2;
    case FieldType::Vector3:
        return 3;
    case FieldType::Color:
        return 4;
    case FieldType::String:
        return 0;
    }
    // Reached only by a value outside the enum; it then counts as having no numeric values, like a
    // string.
    return 0;
}

const char* FieldRegistry::TypeName(FieldType type) {
    switch (type) {
    case FieldType::Float:
        return "float";
    case FieldType::Int:
        return "int";
    case FieldType::Bool:
        return "bool";
    case FieldType::Vector2:
        return "vector2";
    case FieldType::Vector3:
        return "vector3";
    case FieldType::Color:
        return "colour";
    case FieldType::String:
        return "string";
    }
    return "?";
}

} // namespace engine
