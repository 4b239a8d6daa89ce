#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Drawable.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Atlas;
class FieldRegistry;

// Plays a SkeletonData on this object: a skin, tracks of animations, a time scale and a tint.
//
// In each animation phase every entry advances by the frame's time x TimeScale; the pose is
// built from the setup pose with track 0 applied, then track 1 (a later track overrides what
// it keys); then completions are raised: once for a non-looping entry (which then holds its
// last pose), at every loop end for a looping one (also when one frame passes several).
// Handlers may set animations, clear tracks or switch skins; the pose is then rebuilt before
// drawing. With no entry the skeleton shows its setup pose.
//
// The pose is in the object's space (skeleton space). Drawing puts each drawn attachment's
// sprite from the atlas, centred on the attachment, through the object's world matrix into
// the draw list at the renderer's sorting order, slots in draw order; the atlas is asked for
// the scale the skeleton is drawn at.
class SkeletonAnimation final : public Drawable {
public:
    struct DrawnAttachment {
        int slot = 0;
        std::string sprite;
        Matrix4x4 matrix; // attachment space (centred on the sprite) to skeleton space
        float width = 0;  // drawn size; 0 means the sprite's own size
        float height = 0;
        Color color; // slot colour times the skeleton's colour
    };

    // Set by the prefab before the component wakes (or before SetSkeletonData).
    std::string StartSkin;
    std::string StartAnimation;
    bool StartLoop = true;
    float TimeScale = 1;

    static constexpr int MaxTracks = 4;

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* GetSkeletonData() const { return _data.get(); }
    // Applies the start skin and animation once; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    // False (with a log line) for an unknown skin; the skin stays as it was.
    bool SetSkin(std::string_view name);
    const std::string& GetSkinName() const { return _skinName; }

    // Replaces the track's entry and plays from 0. Null (with a log line) for an unknown
    // animation or a track outside [0, MaxTracks); the track is then left as it was.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha);

    Event<TrackEntry&> Completed;

    // Rebuilds the pose from the current entries without advancing them.
    void UpdatePose();
    const std::vector<DrawnAttachment>& GetDrawnAttachments() const { return _drawn; }
    Matrix4x4 GetWorldMatrix(const DrawnAttachment& attachment) const;
    // Bone placement after the last pose; false for an unknown bone.
    bool TryGetBoneWorld(std::string_view bone, Vector3& position, float& rotationZ) const;
    const Matrix4x4* GetBoneMatrix(int bone) const;
    // The box around the visible parts of the last pose, in skeleton space (sizes from the
    // atlas where the attachment gives none); false when no part with a size is drawn.
    bool TryGetPoseBounds(Rect& bounds) const;

    // The pictures of the attachments (the skeleton's folder of SVG parts).
    void SetAtlas(std::shared_ptr<Atlas> atlas) {
        _atlas = std::move(atlas);
        RequestAtlasScale();
    }
    Atlas* GetAtlas() const { return _atlas.get(); }
    const std::shared_ptr<Atlas>& GetAtlasShared() const { return _atlas; }
    void Draw(DrawList& list) override;

    // "Alpha" and "TimeScale" for clips.
    static void RegisterFields(FieldRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsOffScreen(const Matrix4x4& toWorld);
    struct BoneState {
        float x, y, rotation, scaleX, scaleY;
    };
    struct SlotState {
        std::string_view attachment; // a name held by _data; empty for none
        Color color;
    };

    void Animate(double deltaTime);
    void Apply(const TrackEntry& entry);
    void RequestAtlasScale();

    std::shared_ptr<const SkeletonData> _data;
    std::shared_ptr<Atlas> _atlas;
    int _skin = -1; // index into _data's skins
    std::string _skinName;
    std::array<std::shared_ptr<TrackEntry>, MaxTracks> _tracks;
    Color _color;
    bool _initialized = false;
    std::vector<BoneState> _bones;
    std::vector<Matrix4x4> _boneMatrices;
    std::vector<SlotState> _slots;
    std::vector<DrawnAttachment> _drawn;
    Subscription _phase;
};

} // namespace engine
