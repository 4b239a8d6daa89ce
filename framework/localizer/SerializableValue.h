#pragma once

#include "engine/anim/FieldRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace orvanta {

enum class SerializeType { Int = 0, Boolean = 1, Color = 2, Object = 3, Vector2 = 4, Vector3 = 5, Vector4 = 6, Float = 7, String = 8, Enum = 9, Curve = 10 };

// One value of a field for one language; Type says which member holds it.
struct SerializableValue {
    SerializeType Type = SerializeType::Int;
    bool BooleanValue = false;
    engine::Color ColorValue{};
    std::vector<engine::Vector2> CurveValue; // keys (time, value)
    int EnumValue = 0;
    float FloatValue = 0;
    int IntValue = 0;
    engine::Ref<engine::SceneObject> ObjectValue;
    std::string StringValue;
    engine::Vector2 Vector2Value{};
    engine::Vector3 Vector3Value{};
    engine::Vector4 Vector4Value{};

    // The value as a field takes it; nothing for a kind no registered field can hold (object
    // references, curves, four-vectors) or a type outside the list.
    std::optional<engine::FieldValue> Value() const;

    static SerializableValue OfString(std::string value) {
        SerializableValue v;
        v.Type = SerializeType::String;
        v.StringValue = std::move(value);
        return v;
    }
};

} // namespace orvanta
