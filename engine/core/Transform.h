#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// Placement of a scene object relative to its parent, and owner of the child objects.
// Rotation is kept as the Euler angles that were set (degrees; z is the screen-axis turn,
// x or y at 180 mirror). A z scale of 0 is allowed: flat objects still invert in x and y.
class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Transform* GetParent() const;
    // worldPositionStays keeps the on-screen placement; otherwise the local values are kept.
    // Null means the scene's top level. Reparenting changes activity like SetActive would.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    Vector3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Vector3 GetLocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vector3 degrees) { _localEuler = degrees; }
    Quaternion GetLocalRotation() const { return Quaternion::Euler(_localEuler); }
    void SetLocalRotation(Quaternion q) { _localEuler = q.EulerAngles(); }
    Vector3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    Vector3 GetPosition() const { return GetLocalToWorldMatrix().Translation(); }
    void SetPosition(Vector3 world);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion world);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as the product of the local scales up the chain.
    Vector3 GetLossyScale() const;

    Matrix4x4 GetLocalMatrix() const { return Matrix4x4::TRS(_localPosition, GetLocalRotation(), _localScale); }
    Matrix4x4 GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const { return GetLocalToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 local) const { return GetLocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return GetWorldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformVector(Vector3 local) const { return GetLocalToWorldMatrix().MultiplyVector(local); }
    Vector3 InverseTransformVector(Vector3 world) const { return GetWorldToLocalMatrix().MultiplyVector(world); }

private:
    friend class Scene;
    friend class SceneObject;

    Transform* _parent = nullptr; // the scene's hidden root for top-level objects
    std::vector<std::unique_ptr<SceneObject>> _children;
    Vector3 _localPosition{};
    Vector3 _localEuler{};
    Vector3 _localScale{1, 1, 1};
};

} // namespace engine
