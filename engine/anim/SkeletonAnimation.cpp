/*
 * Advances track entries, computes bone matrices and turns slots into textured quads. The scene's
 * animation phase calls Animate, which moves the track times and has UpdatePose rebuild the pose
 * from the setup pose, with Apply laying the keys of one entry after another over it. UpdatePose
 * leaves its result in _drawn, which Draw, the bounds query and the atlas scale request read. They
 * see the last pose built, so a change that affects the pose must be followed by UpdatePose or
 * wait for the next phase. Slot states are views into _data and are refilled on each rebuild.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/FieldRegistry.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

// Clears the completion mark, so a non-looping entry that had ended can complete again. Negative
// times become 0. Loop ends jumped over here are not raised, since Animate counts from the new
// time.
void TrackEntry::SetTrackTime(float seconds) {
    _trackTime = std::max(0.0f, seconds);
    _complete = false;
}

// Maps the unbounded track time into the animation. With a duration of 2 and a track time of 5, a
// looping entry gives fmod(5, 2) = 1 and a non-looping one stays at 2. A zero duration returns
// early, as fmod by 0 is not a number.
float TrackEntry::GetAnimationTime() const {
    const double d = _animation->duration;
    if (d <= 0) return 0;
    if (_loop) return static_cast<float>(std::fmod(_trackTime, d));
    return static_cast<float>(std::min(_trackTime, d));
}

// Alpha goes through its setter because the tint is multiplied into _drawn when the pose is built;
// TimeScale can be a plain field, as Animate reads it afresh.
void SkeletonAnimation::RegisterFields(FieldRegistry& registry) {
    registry.Register<SkeletonAnimation>("SkeletonAnimation")
        .Property<float>("Alpha", &SkeletonAnimation::GetAlpha, &SkeletonAnimation::SetAlpha)
        .Field("TimeScale", &SkeletonAnimation::TimeScale);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The entries and the skin index belong to the old data; kept, _skin would index another list
    // of skins.
    _tracks = {};
    _skin = -1;
    _skinName.clear();
    _data = std::move(data);
    _initialized = false;
    // An inactive component shows only the setup pose; its start skin and animation wait for a
    // later Initialize.
    if (IsActiveAndEnabled())
        Initialize();
    else
        UpdatePose();
}

void SkeletonAnimation::Initialize() {
    if (_initialized || !_data) return;
    // Set before the calls below, because SetSkin and SetAnimation call Initialize themselves and
    // would recurse without end.
    _initialized = true;
    if (!StartSkin.empty()) SetSkin(StartSkin);
    if (!StartAnimation.empty()) SetAnimation(0, StartAnimation, StartLoop);
    UpdatePose();
}

void SkeletonAnimation::Awake() {
    Initialize();
}
void SkeletonAnimation::Start() {
    Initialize();
}

void SkeletonAnimation::OnEnable() {
    _phase = GetScene().AnimationPhase.Subscribe([this](double dt) { Animate(dt); });
}

void SkeletonAnimation::OnDisable() {
    _phase.Release();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!_data) return false;
    // Applies the start skin first, so that the skin asked for here replaces it instead of being
    // overwritten by a later Initialize.
    Initialize();
    const auto& skins = _data->GetSkins();
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i].name == name) {
            _skin = static_cast<int>(i);
            _skinName = std::string(name);
            UpdatePose();
            return true;
        }
    GetScene().GetLog().Warning(
        "Skeleton \"" + _data->GetName() + "\": no skin \"" + std::string(name) + "\"", GetName());
    return false;
}

// The new entry reaches the pose at the next rebuild, not in this call. The caller shares
// ownership with the track, so a kept pointer stays valid after the track is replaced; comparing
// it with GetCurrent tells whether it still plays.
std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name,
                                                            bool loop) {
    if (!_data) {
        GetScene().GetLog().Warning(
            "SkeletonAnimation: no skeleton data to play \"" + std::string(name) + "\"", GetName());
        return nullptr;
    }
    Initialize();
    const SkeletonData::Animation* animation = _data->FindAnimation(name);
    if (!animation || track < 0 || track >= MaxTracks) {
        GetScene().GetLog().Warning("Skeleton \"" + _data->GetName() + "\": " +
                                        (animation ? "no track " + std::to_string(track)
                                                   : "no animation \"" + std::string(name) + "\""),
                                    GetName());
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>(_data, *animation, track, loop);
    _tracks[static_cast<std::size_t>(track)] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || track >= MaxTracks) return nullptr;
    return _tracks[static_cast<std::size_t>(track)];
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track >= 0 && track < MaxTracks) _tracks[static_cast<std::size_t>(track)].reset();
}

void SkeletonAnimation::ClearTracks() {
    _tracks = {};
}

void SkeletonAnimation::SetColor(Color color) {
    _color = color;
    UpdatePose();
}

void SkeletonAnimation::SetAlpha(float alpha) {
    _color.a = alpha;
    UpdatePose();
}

// Works in a fixed order: advance the tracks and count their ends, build the pose, then raise the
// events. Handlers thus see this frame's pose and can change _tracks without disturbing the
// counting loop; the copied pointers keep replaced entries alive meanwhile.
void SkeletonAnimation::Animate(double deltaTime) {
    if (!_data || !IsActiveAndEnabled()) return;
    Initialize();
    // A negative TimeScale freezes playback instead of running it backwards.
    const double step = std::max(0.0, deltaTime * static_cast<double>(TimeScale));
    struct Completion {
        std::shared_ptr<TrackEntry> entry;
        long long count;
    };
    std::array<Completion, MaxTracks> completions{};
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        const auto& e = _tracks[i];
        if (!e) continue;
        const double before = e->_trackTime;
        e->_trackTime += step;
        const double d = e->GetDuration();
        long long count = 0;
        if (!e->_loop) {
            // The time goes on growing past d, so _complete is what limits this to one completion.
            if (!e->_complete && e->_trackTime >= d) {
                e->_complete = true;
                count = 1;
            }
        } else if (d > 0) {
            // Counts the loop ends crossed: with d = 2, going from 1.5 to 4.5 gives floor(2.25) -
            // floor(0.75) = 2.
            count = static_cast<long long>(std::floor(e->_trackTime / d) - std::floor(before / d));
        } else if (step > 0) {
            count = 1; // a looping animation without length ends at every update
        }
        // At most 64 ends are raised per entry and update: a 0.125 s loop started at 0 crosses 80
        // ends in a 10 s step and reports 64.
        if (count > 0) completions[i] = {e, std::min<long long>(count, 64)};
    }
    UpdatePose();
    bool raised = false;
    for (auto& c : completions)
        for (long long k = 0; k < c.count; ++k) {
            // A handler may have replaced or cleared the entry: its later ends are not raised.
            if (GetCurrent(c.entry->GetTrackIndex()) != c.entry) break;
            raised = true;
            c.entry->Completed.Invoke(*c.entry);
            // The entry's own handlers have just run, so the check is repeated before the
            // component's event. The break ends this entry only; the other tracks go on.
            if (GetCurrent(c.entry->GetTrackIndex()) != c.entry) break;
            Completed.Invoke(*c.entry);
        }
    if (raised && _data) UpdatePose();
}

// Keyed values combine with the setup pose, not with the current state: rotation and translation
// are added, scale is multiplied, colour and attachment are replaced. With a setup rotation of 30,
// a key of 15 gives 45; a later track keying 10 makes it 40, not 55. Channels without keys keep
// what earlier tracks left.
void SkeletonAnimation::Apply(const TrackEntry& entry) {
    const SkeletonData::Animation& a = *entry._animation;
    const float t = entry.GetAnimationTime();
    const auto& setupBones = _data->GetBones();
    for (const auto& tl : a.bones) {
        const auto b = static_cast<std::size_t>(tl.bone);
        BoneState& s = _bones[b];
        const SkeletonData::Bone& setup = setupBones[b];
        if (!tl.rotate.IsEmpty()) s.rotation = setup.rotation + tl.rotate.Evaluate(t);
        if (tl.translate.size() == 2) {
            s.x = setup.x + tl.translate[0].Evaluate(t);
            s.y = setup.y + tl.translate[1].Evaluate(t);
        }
        if (tl.scale.size() == 2) {
            s.scaleX = setup.scaleX * tl.scale[0].Evaluate(t);
            s.scaleY = setup.scaleY * tl.scale[1].Evaluate(t);
        }
    }
    for (const auto& tl : a.slots) {
        SlotState& s = _slots[static_cast<std::size_t>(tl.slot)];
        // A null result leaves the slot as it is, while a key that holds no name empties it.
        if (const auto* name = EvaluateStringKeys(tl.attachment, t))
            s.attachment = name->has_value() ? std::string_view(**name) : std::string_view();
        if (tl.color.size() >= 3) {
            s.color.r = tl.color[0].Evaluate(t);
            s.color.g = tl.color[1].Evaluate(t);
            s.color.b = tl.color[2].Evaluate(t);
            if (tl.color.size() > 3) s.color.a = tl.color[3].Evaluate(t);
        }
    }
}

void SkeletonAnimation::UpdatePose() {
    if (!_data) {
        _drawn.clear();
        _bones.clear();
        _boneMatrices.clear();
        _slots.clear();
        return;
    }
    const auto& bones = _data->GetBones();
    const auto& slots = _data->GetSlots();
    _bones.resize(bones.size());
    _boneMatrices.resize(bones.size());
    _slots.resize(slots.size());
    // Starting again from the setup pose keeps values keyed by an entry that is gone from
    // lingering.
    for (std::size_t i = 0; i < bones.size(); ++i)
        _bones[i] = {bones[i].x, bones[i].y, bones[i].rotation, bones[i].scaleX, bones[i].scaleY};
    for (std::size_t i = 0; i < slots.size(); ++i)
        _slots[i] = {slots[i].attachment, slots[i].color};
    for (const auto& e : _tracks)
        if (e) Apply(*e);

    // Parents stand before their children in the list, so a parent's matrix is ready when its
    // child is reached.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneState& s = _bones[i];
        const Matrix4x4 local = Matrix4x4::TRS({s.x, s.y, 0}, Quaternion::Euler({0, 0, s.rotation}),
                                               {s.scaleX, s.scaleY, 1});
        const int parent = bones[i].parent;
        _boneMatrices[i] =
            parent >= 0 ? _boneMatrices[static_cast<std::size_t>(parent)] * local : local;
    }
    const SkeletonData::Skin* skin =
        _skin >= 0 ? &_data->GetSkins()[static_cast<std::size_t>(_skin)] : nullptr;
    // Entries are reused from frame to frame, so their sprite names keep their storage.
    std::size_t count = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotState& s = _slots[i];
        const SkeletonData::Attachment* a =
            _data->FindAttachment(skin, static_cast<int>(i), s.attachment);
        if (!a) continue;
        if (count == _drawn.size()) _drawn.emplace_back();
        DrawnAttachment& d = _drawn[count++];
        d.slot = static_cast<int>(i);
        d.sprite.assign(a->sprite);
        d.matrix = _boneMatrices[static_cast<std::size_t>(slots[i].bone)] *
                   Matrix4x4::TRS({a->x, a->y, 0}, Quaternion::Euler({0, 0, a->rotation}),
                                  {a->scaleX, a->scaleY, 1});
        d.width = a->width;
        d.height = a->height;
        d.color = {s.color.r * _color.r, s.color.g * _color.g, s.color.b * _color.b,
                   s.color.a * _color.a};
    }
    _drawn.resize(count);
    RequestAtlasScale();
}

void SkeletonAnimation::RequestAtlasScale() {
    if (!_atlas || _drawn.empty()) return;
    // Rasterise at the largest scale a part is drawn at, so every part stays sharp.
    const Matrix4x4 toWorld = GetTransform().GetLocalToWorldMatrix();
    float scale = 0;
    for (const auto& d : _drawn) {
        const Matrix4x4 m = toWorld * d.matrix;
        // Square root of the area factor: a part scaled 2 by 8 gives sqrt(16) = 4. The determinant
        // is not affected by rotation, and abs covers mirrored parts.
        scale = std::max(scale, std::sqrt(std::abs(m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0])));
    }
    _atlas->RequestScale(scale);
}

Matrix4x4 SkeletonAnimation::GetWorldMatrix(const DrawnAttachment& attachment) const {
    return GetTransform().GetLocalToWorldMatrix() * attachment.matrix;
}

// The pointer leads into a vector that UpdatePose resizes and rewrites, so it should not be kept
// beyond the next pose.
const Matrix4x4* SkeletonAnimation::GetBoneMatrix(int bone) const {
    if (bone < 0 || static_cast<std::size_t>(bone) >= _boneMatrices.size()) return nullptr;
    return &_boneMatrices[static_cast<std::size_t>(bone)];
}

// Each corner widens a box that starts inside out, so right < left at the end means no part
// counted, and bounds is left untouched. The corners are transformed one by one because rotation
// can make any of them the extreme. An unrotated 10 by 4 part at the origin gives {-5, -2, 10, 4}.
bool SkeletonAnimation::TryGetPoseBounds(Rect& bounds) const {
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    for (const auto& d : _drawn) {
        if (d.color.a <= 0) continue;
        const std::optional<Vector2> own =
            _atlas ? _atlas->GetSpriteSize(d.sprite) : std::optional<Vector2>{};
        const float w = (d.width > 0 ? d.width : own ? own->x : 0) * 0.5f;
        const float h = (d.height > 0 ? d.height : own ? own->y : 0) * 0.5f;
        if (w <= 0 || h <= 0) continue;
        for (const Vector3 corner : {Vector3{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}}) {
            const Vector3 p = d.matrix.MultiplyPoint(corner);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
    }
    if (right < left) return false;
    bounds = {left, bottom, right - left, top - bottom};
    return true;
}

bool SkeletonAnimation::TryGetBoneWorld(std::string_view bone, Vector3& position,
                                        float& rotationZ) const {
    const Matrix4x4* m = _data ? GetBoneMatrix(_data->FindBone(bone)) : nullptr;
    if (!m) return false;
    const Matrix4x4 world = GetTransform().GetLocalToWorldMatrix() * *m;
    position = world.Translation();
    // The first matrix column is the direction of the bone's x axis, so atan2 gives its angle, in
    // degrees from -180 to 180. An unrotated bone mirrored by scaleX -1 reads 180.
    rotationZ = std::atan2(world.m[1][0], world.m[0][0]) * 57.29577951308232f;
    return true;
}

} // namespace engine

namespace engine {

bool SkeletonAnimation::IsOffScreen(const Matrix4x4& toWorld) {
    Rect pose;
    if (!TryGetPoseBounds(pose)) return true;
    return GetScene().GetScreen().Misses(toWorld, pose);
}

void SkeletonAnimation::Draw(DrawList& list) {
    if (!_atlas || _drawn.empty() || _color.a <= 0) return;
    const Matrix4x4 toWorld = GetTransform().GetLocalToWorldMatrix();
    // Every skeleton on the atlas has asked for its scale when it was posed; the first one
    // drawn settles the atlas on the largest (later calls find nothing new to apply).
    _atlas->ApplyRequestedScale();
    // Out of sight (a page waiting to slide in) while its first packing is made on a worker:
    // nothing to wait for.
    if (!_atlas->HasPacking() && _atlas->IsPreparing() && IsOffScreen(toWorld)) return;
    for (const auto& d : _drawn) {
        if (d.color.a <= 0) continue;
        const Sprite* sprite = _atlas->GetSprite(d.sprite);
        if (!sprite) continue;
        const Vector2 own = sprite->GetSize();
        const float w = (d.width > 0 ? d.width : own.x) * 0.5f;
        const float h = (d.height > 0 ? d.height : own.y) * 0.5f;
        const Matrix4x4 m = toWorld * d.matrix;
        // Corners run bottom left, top left, top right, bottom right, and uv below must keep that
        // order; the top corners take r.y, the bottom ones r.y + r.height.
        const Vector2 world[4] = {m.MultiplyPoint({-w, -h, 0}).XY(),
                                  m.MultiplyPoint({-w, h, 0}).XY(), m.MultiplyPoint({w, h, 0}).XY(),
                                  m.MultiplyPoint({w, -h, 0}).XY()};
        const Rect r = sprite->GetUV();
        const Vector2 uv[4] = {{r.x, r.y + r.height},
                               {r.x, r.y},
                               {r.x + r.width, r.y},
                               {r.x + r.width, r.y + r.height}};
        list.AddQuad(sprite->GetTexture(), GetDrawKey(), DrawList::NoClip, &GetSceneObject(), world,
                     uv, d.color);
    }
}

} // namespace engine
