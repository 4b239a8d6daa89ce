/*
 * Sets up one of three towers and matches figures to its holes. Init loads the picture, shows the
 * container of that tower and gives its holes their shapes and colours; Check and
 * GetTargetPosition then search those holes. _towerNumber links the picture, the hole list and the
 * tolerance, so Init keeps it within 1 to 3. OnDisable drops the picture and sets _pictureLetGo,
 * which makes Update load it again unless Init has done so first.
 */
#include "game/pages/tower/Tower.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"
#include "game/pages/tower/Shape.h"
#include "game/pages/tower/TowerShape.h"

#include <stdexcept>
#include <string>

namespace game::tower {

const std::vector<engine::Ref<TowerShape>>& Tower::GetShapesByIndex(int index) const {
    if (index == 1) return Tower2Shapes;
    if (index == 2) return Tower3Shapes;
    return Tower1Shapes;
}

void Tower::Update() {
    if (!_pictureLetGo) return;
    // Cleared before loading, so a picture that cannot be loaded is tried and logged once, not in
    // each update.
    _pictureLetGo = false;
    ShowPicture();
}

void Tower::OnDisable() {
    // With no picture to drop the flag is left as it was, so a reload still pending stays pending.
    if (!View || !View->GetMainTexture()) return;
    View->SetMainTexture(nullptr);
    _pictureLetGo = true;
}

void Tower::ShowPicture() {
    const std::string path = TexturePrefix + std::to_string(_towerNumber);
    std::shared_ptr<engine::Texture> texture;
    if (auto& loader = orvanta::EntryPointBase::ResourcesLoader) {
        try {
            texture = loader->Load<engine::Texture>(path);
        } catch (const std::invalid_argument&) {
            // A null texture leads to the error branch below, as does a null loader; the page goes
            // on without a new picture.
            texture = nullptr; // the loader has logged the name
        }
    }
    if (View && texture) {
        View->SetMainTexture(std::move(texture));
        View->MakePixelPerfect();
        // A depth change makes the toolkit draw the widget again with its new picture.
        View->SetDepth(View->GetDepth() + 1);
        View->SetDepth(View->GetDepth() - 1);
        View->MarkAsChanged();
    } else {
        GetScene().GetLog().Error("Tower cannot show " + path +
                                      (View ? " (not found)" : " (no view)"),
                                  GetName());
    }
}

void Tower::Init(int towerNumber, const std::vector<int>& towerShapes) {
    if (towerNumber < 1 || towerNumber > 3) {
        GetScene().GetLog().Error("Tower has no tower " + std::to_string(towerNumber) +
                                      "; building tower 1",
                                  GetName());
        towerNumber = 1;
    }
    _towerNumber = towerNumber;

    // This load makes a pending reload needless; left set, the flag would load the same picture
    // again in the next update.
    _pictureLetGo = false;
    ShowPicture();

    for (const engine::Ref<engine::SceneObject>& container : ShapsContainers)
        if (container) container->SetActive(false);
    if (static_cast<std::size_t>(towerNumber - 1) < ShapsContainers.size() &&
        ShapsContainers[static_cast<std::size_t>(towerNumber - 1)])
        ShapsContainers[static_cast<std::size_t>(towerNumber - 1)]->SetActive(true);

    _currentShapes = GetShapesByIndex(towerNumber - 1);
    if (towerShapes.size() < _currentShapes.size())
        GetScene().GetLog().Error("Tower " + std::to_string(towerNumber) + " has " +
                                      std::to_string(_currentShapes.size()) +
                                      " holes but the level names " +
                                      std::to_string(towerShapes.size()) + " shapes",
                                  GetName());
    for (std::size_t i = 0; i < _currentShapes.size(); ++i) {
        TowerShape* hole = _currentShapes[i].Get();
        if (!hole) continue;
        // Holes beyond the end of the level's list get shape 1: five holes with {2, 4} become 2,
        // 4, 1, 1, 1. Surplus shapes are ignored.
        const int shape = i < towerShapes.size() ? towerShapes[i] : 1;
        if (hole->View)
            hole->View->SetSpriteName(TowerShape::SpritePrefix + std::to_string(shape));
        hole->Shape = static_cast<TowerPage::ShapeType>(shape);
        hole->Color = i % 2 ? TowerPage::ShapeColor::Red : TowerPage::ShapeColor::Yellow;
    }
}

bool Tower::Check(const Shape& item) {
    // The tolerance is exclusive at both ends: in tower 1 a hole at y 160 takes figures with y
    // above -40 and below 360. Such bands may overlap, but neighbouring holes differ in colour, so
    // the colour test tells them apart.
    const float a = VerticalTolerance[_towerNumber - 1];
    const engine::Vector3 p = item.GetTransform().GetLocalPosition();
    for (const engine::Ref<TowerShape>& ref : _currentShapes) {
        const TowerShape* hole = ref.Get();
        if (!hole) continue;
        const engine::Vector3 h = hole->GetTransform().GetLocalPosition();
        // Brings the figure's x into the holes' frame; y needs no shift.
        const float x = p.x + TowerShape::ShiftX;
        if (h.x - HalfWidth < x && x < h.x + HalfWidth && h.y - a < p.y && p.y < h.y + a &&
            hole->Shape == item.ShapeType && hole->Color == item.ShapeColor) {
            // Set on a match alone. After a miss it still holds the hole of an earlier match, so
            // read it only when Check has returned true.
            TargetShape = ref;
            return true;
        }
    }
    return false;
}

std::vector<int> Tower::GetTowerShapesColors() const {
    std::vector<int> colors;
    for (const engine::Ref<TowerShape>& hole : _currentShapes)
        colors.push_back(hole ? static_cast<int>(hole->Color) : 0);
    return colors;
}

engine::Vector2 Tower::GetTargetPosition(int shapeType, int shapeColor) {
    _currentShapes = GetShapesByIndex(_towerNumber - 1);
    for (const engine::Ref<TowerShape>& hole : _currentShapes)
        if (hole && static_cast<int>(hole->Shape) == shapeType &&
            static_cast<int>(hole->Color) == shapeColor)
            return hole->GetCenterPosition();
    // A caller cannot tell this zero from a hole whose centre is at the origin.
    return {};
}

} // namespace game::tower
