#include "framework/localizer/SerializableValue.h"

namespace orvanta {

std::optional<engine::FieldValue> SerializableValue::Value() const {
    std::optional<engine::FieldValue> value;
    switch (Type) {
    case SerializeType::Int: value.emplace(std::in_place_type<int>, IntValue); break;
    case SerializeType::Enum: value.emplace(std::in_place_type<int>, EnumValue); break;
    case SerializeType::Boolean: value.emplace(std::in_place_type<bool>, BooleanValue); break;
    case SerializeType::Color: value.emplace(std::in_place_type<engine::Color>, ColorValue); break;
    case SerializeType::Float: value.emplace(std::in_place_type<float>, FloatValue); break;
    case SerializeType::String: value.emplace(std::in_place_type<std::string>, StringValue); break;
    case SerializeType::Vector2: value.emplace(std::in_place_type<engine::Vector2>, Vector2Value); break;
    case SerializeType::Vector3: value.emplace(std::in_place_type<engine::Vector3>, Vector3Value); break;
    case SerializeType::Object:
    case SerializeType::Vector4:
    case SerializeType::Curve: break;
    }
    return value;
}

} // namespace orvanta
