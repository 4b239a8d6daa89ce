#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// A skeleton as drawn by an artist: bones, slots in draw order, skins of region attachments
// (each an SVG sprite placed on its slot's bone) and animations of bone and slot timelines.
// Immutable once loaded; many SkeletonAnimation components share one. docs/animation.md has
// the format.
class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = -1; // parents come before their children
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment; // shown in the setup pose; empty for none
        Color color;
    };
    struct Attachment {
        std::string name;
        std::string sprite; // the sprite's name in the atlas
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        float width = 0, height = 0; // drawn size; 0 uses the sprite's own size
    };
    struct Skin {
        std::string name;
        // Per slot index: attachment name -> attachment.
        std::vector<std::map<std::string, Attachment, std::less<>>> slots;
    };
    struct BoneTimeline {
        int bone = 0;
        AnimationCurve rotate;                 // degrees added to the setup rotation
        std::vector<AnimationCurve> translate; // x, y added to the setup position
        std::vector<AnimationCurve> scale;     // x, y multiplying the setup scale
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<StringKey> attachment;
        std::vector<AnimationCurve> color; // r, g, b(, a)
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
    };

    // Never fails: problems are log lines naming `source`; the part is left out. A document
    // that is not a skeleton gives an empty skeleton (one root bone, nothing drawn).
    static std::shared_ptr<const SkeletonData> Parse(const nlohmann::ordered_json& document,
                                                     Log& log, std::string_view source);
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, Log& log,
                                                     std::string_view source);
    static std::shared_ptr<const SkeletonData> LoadFile(const std::string& path, Log& log);

    const std::string& GetName() const { return _name; }
    const std::vector<Bone>& GetBones() const { return _bones; }
    const std::vector<Slot>& GetSlots() const { return _slots; }
    const std::vector<Skin>& GetSkins() const { return _skins; }
    const std::vector<Animation>& GetAnimations() const { return _animations; }

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    // The attachment a slot shows under a skin: the skin's own, else the "default" skin's.
    const Attachment* FindAttachment(const Skin* skin, int slot, std::string_view name) const;

private:
    static std::shared_ptr<SkeletonData> MakeEmpty(std::string name);

    std::string _name;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Skin> _skins;
    std::vector<Animation> _animations;
};

} // namespace engine
