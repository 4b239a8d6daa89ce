/*
 * Runs the idle timer that asks a page for a drag hint, and builds the standard hint: a
 * see-through ghost of the item, carried by the hand. RestartHintTimer arms the timer; its tick
 * arms the next one, then calls BeforeShowHint and ShowHint, and the page's ShowHint can answer
 * with Init. HandHintObj holds the current ghost, which StopHint and Init both destroy before
 * anything new is shown.
 */
#include "game/controllers/DragHintController.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/hand-hint/DragHandHint.h"
#include "framework/pages/DispatcherTimer.h"
#include "game/sorting-core/ItemBase.h"

namespace game {

// Moves the interval only from the default to the longer one, 7 to 12 with the initial values. An
// interval still at 0, before ResetHintInterval, stays 0.
void DragHintController::ChangeHintInterval() {
    if (_hintInterval == HintRepeatTimeDefault) _hintInterval = HintRepeatTimeNext;
}

// Also clears a hint on screen. The old timer and its subscription go before a new timer is added,
// so just one timer feeds the hints.
void DragHintController::RestartHintTimer(engine::TimeSpan timeSpan) {
    StopHint();
    if (_hintTimer) {
        _hintTimer->Stop();
        GetScene().Destroy(*_hintTimer);
    }
    _hintTick.Release();
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = timeSpan;
    _hintTimer = timer;
    _hintTick = timer.Tick.Subscribe([this](orvanta::DispatcherTimer*, const engine::EventArgs&) {
        // This has to come before ShowHint: the restart calls StopHint, which would otherwise
        // remove the hint just shown.
        RestartHintTimer(); // the next hint is again one interval away
        if (BeforeShowHint) BeforeShowHint();
        if (ShowHint) ShowHint();
    });
    timer.Begin();
}

// Leaves the timer running, so the next hint still comes; StopHintTimer does the reverse and
// leaves a visible hint alone.
void DragHintController::StopHint() {
    if (DragHandHint) DragHandHint->Stop();
    if (HandHintObj) GetScene().Destroy(HandHintObj->GetSceneObject());
    HandHintObj.Reset();
}

void DragHintController::SetTapToPlace(bool tapToPlace) {
    _tapToPlace = tapToPlace;
    // A hand assigned to DragHandHint after this call is not told the mode, so set the hand first.
    if (DragHandHint) DragHandHint->TapToPlace = tapToPlace;
}

void DragHintController::StopHintTimer() {
    if (_hintTimer) _hintTimer->Stop();
}

namespace {

// A copy of the item's picture: from its template when it was built from one, else a new
// item with the same sprite and size (items made by code have no template to copy).
game::ItemBase& CopyOf(const game::ItemBase& item, engine::Transform& parent) {
    engine::Scene& scene = item.GetScene();
    if (const engine::Prefab* prefab = item.GetSceneObject().GetPrefab())
        if (auto* copy = prefab->Instantiate(scene, &parent).GetComponent<game::ItemBase>())
            return *copy;
    engine::SceneObject& object = scene.CreateObject(item.GetName() + " (hint)", &parent);
    auto& copy = object.AddComponent<game::ItemBase>();
    if (item.View) {
        auto& view =
            scene.CreateObject("View", &object.GetTransform()).AddComponent<engine::UISprite>();
        view.SetAtlas(item.View->GetAtlasShared());
        view.SetSpriteName(item.View->GetSpriteName());
        view.SetDimensions(static_cast<float>(item.View->GetWidth()),
                           static_cast<float>(item.View->GetHeight()));
        copy.View = view;
    }
    return copy;
}

} // namespace

void DragHintController::Init(ItemBase* item, engine::Transform& parent,
                              engine::Vector2 targetPosition, bool isLocalPosition) {
    // The former ghost goes even when item is null, so a call without an item just clears it.
    if (HandHintObj) GetScene().Destroy(HandHintObj->GetSceneObject());
    HandHintObj.Reset();
    if (!item) return;
    ItemBase& copy = CopyOf(*item, parent);
    copy.GetSceneObject().SetActive(true);
    const engine::Vector2 start = item->GetStartPosition();
    copy.GetTransform().SetLocalPosition({start.x, start.y, 0});
    copy.GetTransform().SetLocalScale({1, 1, 1});
    if (copy.View) {
        copy.View->SetAlpha(0.75f);
        copy.View->SetDepth(10);
    }
    HandHintObj = copy;
    if (!DragHandHint) {
        GetScene().GetLog().Warning("Drag hint controller has no hand", GetName());
        return;
    }
    DragHandHint->SetUnpressed([this] {
        // Looked up when the hand lets go, not when Init runs: after StopHint the reference is
        // empty and there is nothing to fade.
        ItemBase* ghost = HandHintObj.Get();
        if (!ghost) return;
        // The ghost fades out where the hand let go, then goes.
        auto& storyboard = ghost->GetSceneObject().AddComponent<orvanta::Storyboard>();
        auto& fade = storyboard.Add<orvanta::DoubleAnimation>();
        fade.From = ghost->View ? ghost->View->GetAlpha() : 0.0f;
        fade.To = 0;
        fade.Duration = engine::Milliseconds(300);
        engine::Ref<engine::UISprite> view = ghost->View;
        _fadeTick = fade.Tick.Subscribe([view](const orvanta::SimpleAnimationBase::Value& v) {
            if (view) view->SetAlpha(std::get<float>(v));
        });
        // This fade keeps its own reference, as HandHintObj may hold another ghost, or none, by
        // the time it completes.
        engine::Ref<ItemBase> ref(ghost);
        _fadeCompleted = storyboard.Completed.Subscribe(
            [this, ref](orvanta::Storyboard*, const engine::EventArgs&) {
                if (ref) GetScene().Destroy(ref->GetSceneObject());
            });
        storyboard.Begin();
    });
    // Tapped, the ghost grows as a lifted item does.
    DragHandHint->SetOnpressed([this] {
        ItemBase* ghost = HandHintObj.Get();
        if (ghost && _tapToPlace)
            ghost->Zoom(1, ghost->ZoomCoef, true, 8, orvanta::EasingMode::EaseInOut);
    });
    const engine::Vector3 world = item->GetTransform().GetPosition();
    // targetPosition must be in the same space as this start: local coordinates begin at the
    // item's start place, world coordinates at where the item is now.
    const engine::Vector2 from = isLocalPosition ? start : engine::Vector2{world.x, world.y};
    DragHandHint->Init(from, targetPosition, 1.0f, &copy.GetTransform(), isLocalPosition);
    DragHandHint->Play();
}

void DragHintController::OnDisable() {
    // A tick after this still restarts the timer but shows nothing, so a page must set both
    // callbacks again once it is enabled.
    ShowHint = nullptr;
    BeforeShowHint = nullptr;
}

} // namespace game
