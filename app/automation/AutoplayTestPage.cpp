/*
 * Builds a tiny sorting page in code and runs its rules. Build puts together the hidden page, its
 * pointer reporter, hint hand, burst and finish scene; StartGame then lays out the squares and
 * starts the hint timer. Each drop goes through CheckCorrectPosition, which either snaps the
 * square and takes it off the open list or sends it back. The hint reads the same list, so it
 * moves on as squares are placed, and an empty list ends the level.
 */
#include "app/automation/AutoplayTestPage.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/hand-hint/DragHandHint.h"
#include "framework/hand-hint/HandAnimatorAssets.h"
#include "framework/input/PointerManipulationReporterBase.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/scene/ActivityFinishScene.h"
#include "game/scene/SceneArt.h"
#include "game/sorting-core/CorrectAnswerBurst.h"
#include "game/sorting-core/ItemBase.h"
#include "game/sorting-core/SortingGameTasksManager.h"

#include <algorithm>

namespace app::automation {

namespace {

// Every pointer on the screen belongs to the page.
class ScreenPointerReporter final : public orvanta::PointerManipulationReporterBase {
protected:
    bool IsPointInner(engine::Vector3) const override { return true; }
};

} // namespace

AutoplayTestPage& AutoplayTestPage::Build(engine::SceneObject& applicationObject,
                                          const std::string& resources) {
    engine::Scene& scene = applicationObject.GetScene();
    engine::SceneObject& object =
        scene.CreateObject("Test Game", &applicationObject.GetTransform());
    // Switched off before any component goes on, so the page is put together while hidden; Build
    // leaves it that way.
    object.SetActive(false);
    object.AddComponent<engine::UIPanel>();
    auto& page = object.AddComponent<AutoplayTestPage>();
    page.ManipulationReporter = &object.AddComponent<ScreenPointerReporter>();
    page.ItemsContainer = scene.CreateObject("Items", &object.GetTransform()).GetTransform();
    auto& hints = scene.CreateObject("Hints", &object.GetTransform())
                      .AddComponent<game::DragHintController>();
    engine::SceneObject& hand = scene.CreateObject("Hand", &object.GetTransform());
    engine::SceneObject& handHint = scene.CreateObject("HandHint", &hand.GetTransform());
    // One file source serves the hand's texture cache, the burst atlas and the finish scene's art.
    auto files = std::make_shared<engine::DiskFileSource>();
    auto& picture = handHint.AddComponent<engine::UITexture>();
    picture.SetSvg(std::make_shared<engine::TextureCache>(files, scene.GetLog()),
                   resources + "/" + orvanta::HandAnimatorAssets::HandPicture);
    picture.SetDimensions(120, 150);
    picture.SetPivot(engine::UIPivot::Top); // the fingertip is the point the hand shows
    picture.SetDepth(60);
    // The hand starts fully transparent, so nothing shows before a hint plays.
    picture.SetAlpha(0);
    handHint.AddComponent<engine::Animator>().SetController(
        orvanta::HandAnimatorAssets::Load(resources, "drag_hand", scene.GetLog()));
    hints.DragHandHint = &handHint.AddComponent<orvanta::DragHandHint>();
    // The burst is optional: if the skeleton does not load, ParticleTemplate is left as it was and
    // the rest of the page is still built.
    if (auto data = engine::SkeletonData::LoadFile(
            resources + "/" + game::CorrectAnswerBurst::SkeletonPath, scene.GetLog()))
        page.ParticleTemplate = game::CorrectAnswerBurst::MakeTemplate(
            data,
            std::make_shared<engine::Atlas>(resources + "/" + game::CorrectAnswerBurst::AtlasFolder,
                                            files, scene.GetLog()));
    page.HintController = hints;
    game::SceneArt art;
    art.resources = resources;
    art.files = files;
    art.log = &scene.GetLog();
    page.ActivityFinishTemplate = game::ActivityFinishScene::Build(art);
    page.SortingGameTasksManager = std::make_shared<game::SortingGameTasksManager>();
    return page;
}

// Makes one square per start position and puts it in both Items and _open. A square's place in
// Items must equal its place in _starts and _targets, because IndexOf uses it to pick the target;
// so Items has to be empty on entry.
void AutoplayTestPage::StartGame() {
    _open.clear();
    for (std::size_t i = 0; i < _starts.size(); ++i) {
        engine::SceneObject& object =
            GetScene().CreateObject("Square " + std::to_string(i), ItemsContainer.Get());
        auto& item = object.AddComponent<game::ItemBase>();
        auto& view = GetScene()
                         .CreateObject("View", &object.GetTransform())
                         .AddComponent<engine::UISprite>();
        view.SetDimensions(200, 200);
        item.View = view;
        item.Init();
        item.SetShow(true);
        item.SetStartPosition(_starts[i]);
        Items.emplace_back(item);
        _open.emplace_back(item);
    }
    if (HintController) {
        // The callback captures the page itself. The controller sits on a child object of the
        // page.
        HintController->ShowHint = [this] { ShowHint(); };
        HintController->RestartHintTimer(engine::Seconds(3));
    }
}

// Shows the way for the first square still open. With square 0 placed, the front of _open is
// square 1 and the hand goes to {0, -250}. Once all are placed there is nothing to show.
void AutoplayTestPage::ShowHint() {
    if (_open.empty() || !ItemsContainer || !HintController) return;
    game::ItemBase* item = _open.front().Get();
    HintController->Init(item, *ItemsContainer, _targets[IndexOf(item)], true);
}

// Judges a drop of the active item; with no active item it does nothing.
void AutoplayTestPage::CheckCorrectPosition() {
    game::ItemBase* item = GetActiveItem();
    if (!item) return;
    const engine::Vector3 p = item->GetTransform().GetLocalPosition();
    // Squares are children of ItemsContainer, so their local positions compare directly with
    // _targets. Just the square's own target is offered: square 0 dropped at {0, -250} is wrong,
    // even though that is the target of square 1.
    if (item->IsNearlyToTargetPosition({p.x, p.y}, {_targets[IndexOf(item)]})) {
        if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
        if (HintController) HintController->ChangeHintInterval();
        item->SnapOnTargetPosition(item->TargetPosition, 0.3f, game::ItemBase::DefaultDepth, true,
                                   true, nullptr);
        // Taken out by identity, as squares may be placed in any order. This also keeps the hint
        // from pointing at a placed square.
        std::erase_if(_open,
                      [item](const engine::Ref<game::ItemBase>& r) { return r.Get() == item; });
        if (_open.empty()) GoBack(2);
        return;
    }
    // The callback runs on a later occasion than this call may expect, so it holds a Ref and
    // restores the depth only if the square still exists.
    engine::Ref<game::ItemBase> ref(item);
    item->MoveBack([ref] {
        if (ref) ref->SetDefaultDepth();
    });
}

// Finds a square's place in Items, which is also its index into _targets. An item that is not in
// the list gives 0, the same answer as the first square, so callers must pass one of the page's
// own.
std::size_t AutoplayTestPage::IndexOf(const game::ItemBase* item) const {
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i].Get() == item) return i;
    return 0;
}

} // namespace app::automation
