/*
 * Keeps the object tree and turns local placement into world placement. World values are computed
 * on demand by walking up the _parent chain, stopping before the scene's hidden root, so the
 * root's own placement is not applied. The world setters convert back into the parent's space and
 * store local values. SetParent uses both directions: it reads the world placement, moves
 * ownership between child lists, then restores the placement and has the scene refresh activity.
 */
#include "engine/core/Transform.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

Transform::~Transform() = default;

Transform* Transform::GetParent() const {
    if (!_parent || !_parent->_parent) return nullptr; // the scene's root is not a parent
    return _parent;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return nullptr;
    return &_children[static_cast<std::size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    const auto& s = _parent->_children;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (&s[i]->GetTransform() == this) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    const int from = GetSiblingIndex();
    // Out-of-range indices go to the nearest end. The target counts positions after the removal
    // below: moving 0 to 2 in A B C leaves B C, then gives B C A.
    const int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) return;
    auto owned = std::move(s[static_cast<std::size_t>(from)]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

// An empty path yields this transform. Only the first child with a matching name is followed,
// without backtracking: a/b gives null if the first a lacks b, even when a later a has one.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : at->_children)
            if (child->GetName() == name) {
                next = &child->GetTransform();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// Also true for the transform itself, which is how SetParent refuses an object as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

Matrix4x4 Transform::GetLocalToWorldMatrix() const {
    Matrix4x4 m = GetLocalMatrix();
    for (const Transform* p = _parent; p && p->_parent; p = p->_parent) m = p->GetLocalMatrix() * m;
    return m;
}

Quaternion Transform::GetRotation() const {
    Quaternion q = GetLocalRotation();
    for (const Transform* p = _parent; p && p->_parent; p = p->_parent) q = p->GetLocalRotation() * q;
    return q;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = GetParent();
    const Quaternion parentRotation = p ? p->GetRotation() : Quaternion::Identity();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parentRotation.Inverse() * world);
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = GetParent();
    _localPosition = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::GetLossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* p = _parent; p && p->_parent; p = p->_parent) s = Vector3::Scale(s, p->_localScale);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Scene& scene = GetScene();
    Transform* target = parent ? parent : &scene._root->GetTransform();
    if (target == _parent) return;
    if (target->IsChildOf(*this)) {
        scene.GetLog().Error("cannot make an object a child of itself or of its own children", GetName());
        return;
    }
    // Read before _parent changes, because these values are computed through the old chain.
    const Vector3 worldPosition = GetPosition();
    const Quaternion worldRotation = GetRotation();
    const Vector3 worldScale = GetLossyScale();

    auto& from = _parent->_children;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return &p->GetTransform() == this; });
    // Holds the object alive while it is in neither child list.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from.erase(it);
    target->_children.push_back(std::move(owned));
    _parent = target;

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Transform* p = GetParent();
        const Vector3 ps = p ? p->GetLossyScale() : Vector3{1, 1, 1};
        auto axis = [](float world, float parentScale, float keep) {
            // Dividing by a near-zero parent scale is avoided by keeping the old local value on
            // that axis. Otherwise world 6 under parent 2 gives local 3.
            return std::abs(parentScale) > 1e-12f ? world / parentScale : keep;
        };
        _localScale = {axis(worldScale.x, ps.x, _localScale.x), axis(worldScale.y, ps.y, _localScale.y),
                       axis(worldScale.z, ps.z, _localScale.z)};
    }
    // The new parent owns this object, so a pending destroy there has to cover it too.
    if (target->GetSceneObject()._destroyPending) scene.MarkDestroyPending(GetSceneObject());
    scene.RefreshActivity(GetSceneObject());
}

} // namespace engine
