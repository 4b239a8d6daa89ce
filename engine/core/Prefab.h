#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;
class SceneObject;
class Transform;

// A named template: a factory that builds a fresh object tree. Instantiate builds the tree
// while it is detached (no callbacks), then puts it under the parent, where Awake and OnEnable
// of the whole tree run before the call returns.
class Prefab final : public std::enable_shared_from_this<Prefab> {
public:
    using Builder = std::function<void(SceneObject& root)>;

    static std::shared_ptr<Prefab> Create(std::string name, Builder builder);

    const std::string& GetName() const { return _name; }
    // Null parent: the top level of the scene.
    SceneObject& Instantiate(Scene& scene, Transform* parent = nullptr) const;

    struct Token {};
    Prefab(Token, std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

private:
    std::string _name;
    Builder _builder;
};

} // namespace engine
