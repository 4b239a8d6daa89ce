#pragma once

#include "engine/ui/UIWidget.h"

#include <memory>
#include <string>

namespace engine {

class Sprite;

// A sprite of an atlas, by name. Simple stretches the whole picture over the widget; Sliced
// keeps the sprite's nine-slice borders at their size and stretches the middle.
class UISprite : public UIWidget {
public:
    enum class Type { Simple, Sliced };

    const std::shared_ptr<Atlas>& GetAtlasShared() const { return _atlas; }
    Atlas* GetAtlas() const override { return _atlas.get(); }
    void SetAtlas(std::shared_ptr<Atlas> atlas) { _atlas = std::move(atlas); }
    const std::string& GetSpriteName() const { return _spriteName; }
    void SetSpriteName(std::string name) { _spriteName = std::move(name); }
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }

    // The sprite at the atlas's current scale, or null.
    const Sprite* GetSprite() const;
    // Width and height become the sprite's layout size.
    void MakePixelPerfect();

protected:
    void OnPrepare(const UIFillContext& context) override;
    void OnFill(UIGeometry& geometry, const UIFillContext& context) override;

private:
    bool _offScreen = false;
    std::shared_ptr<Atlas> _atlas;
    std::string _spriteName;
    Type _type = Type::Simple;
};

} // namespace engine
