/*
 * Turns the member chosen by Type into the variant that a registered field's setter takes.
 */
#include "framework/localizer/SerializableValue.h"

namespace orvanta {

std::optional<engine::FieldValue> SerializableValue::Value() const {
    switch (Type) {
    case SerializeType::Int: return engine::FieldValue(IntValue);
    // Passes a plain int just as Int does, so the receiver cannot tell the two apart.
    case SerializeType::Enum: return engine::FieldValue(EnumValue);
    case SerializeType::Boolean: return engine::FieldValue(BooleanValue);
    case SerializeType::Color: return engine::FieldValue(ColorValue);
    case SerializeType::Float: return engine::FieldValue(FloatValue);
    case SerializeType::String: return engine::FieldValue(StringValue);
    case SerializeType::Vector2: return engine::FieldValue(Vector2Value);
    case SerializeType::Vector3: return engine::FieldValue(Vector3Value);
    case SerializeType::Object:
    case SerializeType::Vector4:
    case SerializeType::Curve: return std::nullopt;
    }
    // Reached when Type holds a number outside the enum, for example one cast from data.
    return std::nullopt;
}

} // namespace orvanta
