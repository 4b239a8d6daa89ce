/*
 * Turns skeleton JSON into the SkeletonData that playback reads, resolving names to indices on the
 * way. LoadFile reads the text and passes it to the text Parse, which hands the parsed document to
 * the Json Parse. That one fills bones, then slots, then skins and animations, since the later
 * steps look up names from the earlier ones through FindBone and FindSlot. Unusable entries are
 * dropped with a warning and the rest is kept; input that cannot be read or parsed, or has no
 * usable bone, gives the one-bone skeleton of MakeEmpty instead of null.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/KeyframeReader.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

using Json = nlohmann::ordered_json;

namespace {
void Warn(Log& log, std::string_view source, const std::string& what) {
    log.Warning("Skeleton " + std::string(source) + ": " + what);
}

// A missing key gives the fallback and leaves ok alone; a value that is not a number gives the
// fallback and sets ok to false. Nothing here sets ok to true, so one flag can collect the outcome
// of several calls.
float Number(const Json& o, const char* key, float fallback, bool& ok) {
    const auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (!it->is_number()) {
        ok = false;
        return fallback;
    }
    return it->get<float>();
}

// x, y, rotation, scaleX, scaleY (and "scale" for both) of a bone or an attachment.
template <class T> bool ReadPlacement(const Json& o, T& out) {
    bool ok = true;
    out.x = Number(o, "x", 0, ok);
    out.y = Number(o, "y", 0, ok);
    out.rotation = Number(o, "rotation", 0, ok);
    // The common scale is the default for both axes: {"scale": 2, "scaleY": 3} gives scaleX 2 and
    // scaleY 3.
    const float scale = Number(o, "scale", 1, ok);
    out.scaleX = Number(o, "scaleX", scale, ok);
    out.scaleY = Number(o, "scaleY", scale, ok);
    // On false, out is still filled, with the fallback in place of each bad field.
    return ok;
}

// The curves of one key list come from the same keys, so the first one's end time stands for the
// others. A channel without keys counts as 0.
float EndOf(const std::vector<AnimationCurve>& curves) {
    return curves.empty() ? 0 : curves.front().GetEndTime();
}
} // namespace

// Parse calls this while the list is still growing, which is how it notices duplicates and parents
// listed too late. The result is an index into _bones, which differs from the position in the JSON
// once an entry has been dropped.
int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into _skins and goes stale if that vector reallocates.
const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : _skins)
        if (s.name == name) return &s;
    return nullptr;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : _animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Looks in the given skin first, then in "default", for one attachment at a time, so a skin need
// only hold what differs. If "red" has its own "head" but no "arm", the arm comes from "default".
// A null skin searches "default" alone, and an empty name, which stands for no attachment, finds
// nothing.
const SkeletonData::Attachment* SkeletonData::FindAttachment(const Skin* skin, int slot,
                                                             std::string_view name) const {
    if (slot < 0 || name.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(slot);
    auto lookIn = [&](const Skin* s) -> const Attachment* {
        if (!s || index >= s->slots.size()) return nullptr;
        const auto it = s->slots[index].find(name);
        return it == s->slots[index].end() ? nullptr : &it->second;
    };
    if (const Attachment* a = lookIn(skin)) return a;
    return lookIn(FindSkin("default"));
}

// One root bone and no slots: the result can be posed like another skeleton but has nothing to
// draw.
std::shared_ptr<SkeletonData> SkeletonData::MakeEmpty(std::string name) {
    auto empty = std::make_shared<SkeletonData>();
    empty->_name = std::move(name);
    empty->_bones.push_back({"root", -1});
    return empty;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const Json& doc, Log& log,
                                                        std::string_view source) {
    auto data = std::make_shared<SkeletonData>();
    // The file name without folder and extension serves until the document gives a name:
    // "data/hero.json" becomes "hero".
    data->_name = std::filesystem::path(std::string(source)).stem().string();
    // Uses the name known at the moment of the call, so a skeleton that fails at its bones still
    // carries the document's "name".
    auto fallback = [&](const std::string& why) {
        Warn(log, source, why + "; using an empty skeleton");
        return MakeEmpty(data->_name);
    };
    if (!doc.is_object()) return fallback("the document must be an object");
    if (const auto n = doc.find("name"); n != doc.end() && n->is_string())
        data->_name = n->get<std::string>();

    // Bones: parents first, so world poses can be computed in list order.
    const auto bones = doc.find("bones");
    if (bones == doc.end() || !bones->is_array() || bones->empty())
        return fallback("\"bones\" must be a non-empty array");
    for (std::size_t i = 0; i < bones->size(); ++i) {
        const Json& b = (*bones)[i];
        const std::string where = "bone " + std::to_string(i) + ": ";
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
            Warn(log, source, where + "needs a \"name\"; left out");
            continue;
        }
        Bone bone;
        bone.name = b["name"].get<std::string>();
        if (data->FindBone(bone.name) >= 0) {
            Warn(log, source, where + "\"" + bone.name + "\" is named twice; left out");
            continue;
        }
        if (!ReadPlacement(b, bone))
            Warn(log, source, where + "\"" + bone.name + "\" has a placement that is not a number");
        if (const auto p = b.find("parent"); p != b.end()) {
            // Only bones already stored can be found, so a bone that names itself, a later bone or
            // a dropped one as its parent becomes a root. This keeps a parent's index below its
            // child's, which UpdatePose relies on, and rules out cycles.
            bone.parent = p->is_string() ? data->FindBone(p->get<std::string>()) : -1;
            if (bone.parent < 0)
                Warn(log, source,
                     where + "\"" + bone.name +
                         "\": the parent must be a bone listed before it; made a root");
        }
        data->_bones.push_back(std::move(bone));
    }
    if (data->_bones.empty()) return fallback("no usable bone");

    if (const auto slots = doc.find("slots"); slots != doc.end()) {
        if (!slots->is_array())
            Warn(log, source, "\"slots\" must be an array");
        else
            for (std::size_t i = 0; i < slots->size(); ++i) {
                const Json& s = (*slots)[i];
                const std::string where = "slot " + std::to_string(i) + ": ";
                if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
                    !s.contains("bone") || !s["bone"].is_string()) {
                    Warn(log, source, where + "needs a \"name\" and a \"bone\"; left out");
                    continue;
                }
                Slot slot;
                slot.name = s["name"].get<std::string>();
                slot.bone = data->FindBone(s["bone"].get<std::string>());
                // UpdatePose indexes the bone matrices with slot.bone unchecked, so a slot without
                // a known bone must not be stored.
                if (slot.bone < 0 || data->FindSlot(slot.name) >= 0) {
                    Warn(log, source,
                         where + "\"" + slot.name +
                             "\" has an unknown bone or is named twice; left out");
                    continue;
                }
                // The name is not checked against the skins, which are read later; a name found in
                // neither the current skin nor "default" leaves the slot undrawn.
                if (const auto a = s.find("attachment"); a != s.end() && a->is_string())
                    slot.attachment = a->get<std::string>();
                if (const auto c = s.find("color");
                    c != s.end() && !KeyframeReader::ReadColor(*c, slot.color))
                    Warn(log, source,
                         where + "\"" + slot.name +
                             "\": the colour must be \"#rrggbb(aa)\"; white");
                data->_slots.push_back(std::move(slot));
            }
    }

    if (const auto skins = doc.find("skins"); skins != doc.end()) {
        if (!skins->is_object())
            Warn(log, source, "\"skins\" must be an object of skins");
        else
            for (const auto& [skinName, slotsOfSkin] : skins->items()) {
                Skin skin;
                skin.name = skinName;
                // One attachment map per slot, in the order of _slots, so the slot list has to be
                // complete by now.
                skin.slots.resize(data->_slots.size());
                if (!slotsOfSkin.is_object()) {
                    Warn(log, source, "skin \"" + skinName + "\": must be an object of slots");
                    continue;
                }
                for (const auto& [slotName, attachments] : slotsOfSkin.items()) {
                    const int slot = data->FindSlot(slotName);
                    if (slot < 0 || !attachments.is_object()) {
                        Warn(log, source,
                             "skin \"" + skinName + "\": \"" + slotName +
                                 "\" is not a slot with an object of attachments; left out");
                        continue;
                    }
                    for (const auto& [attachmentName, a] : attachments.items()) {
                        Attachment att;
                        att.name = attachmentName;
                        // The sprite is named after the attachment unless "sprite" says otherwise,
                        // which lets several attachments share one picture.
                        att.sprite = attachmentName;
                        // ok gathers the faults found from here on: a bad placement, sprite or
                        // size drops the whole attachment, whereas a bone with a bad placement is
                        // kept with fallback values.
                        bool ok = a.is_object() && ReadPlacement(a, att);
                        if (ok) {
                            if (const auto sp = a.find("sprite"); sp != a.end()) {
                                if (sp->is_string())
                                    att.sprite = sp->get<std::string>();
                                else
                                    ok = false;
                            }
                            att.width = Number(a, "width", 0, ok);
                            att.height = Number(a, "height", 0, ok);
                        }
                        if (!ok) {
                            Warn(log, source,
                                 "skin \"" + skinName + "\", slot \"" + slotName +
                                     "\", attachment \"" + attachmentName +
                                     "\": malformed; left out");
                            continue;
                        }
                        skin.slots[static_cast<std::size_t>(slot)].insert_or_assign(attachmentName,
                                                                                    std::move(att));
                    }
                }
                data->_skins.push_back(std::move(skin));
            }
    }

    if (const auto anims = doc.find("animations"); anims != doc.end()) {
        if (!anims->is_object())
            Warn(log, source, "\"animations\" must be an object of animations");
        else
            for (const auto& [animName, a] : anims->items()) {
                const std::string where = "animation \"" + animName + "\": ";
                if (!a.is_object()) {
                    Warn(log, source, where + "must be an object; left out");
                    continue;
                }
                Animation anim;
                anim.name = animName;
                float end = 0;
                // Shared by the timelines below and cleared after each warning: its being empty is
                // what selects the messages about the number of values, so old text would hide
                // them.
                std::string error;
                if (const auto bl = a.find("bones"); bl != a.end() && bl->is_object())
                    for (const auto& [boneName, timelines] : bl->items()) {
                        BoneTimeline t;
                        t.bone = data->FindBone(boneName);
                        if (t.bone < 0 || !timelines.is_object()) {
                            Warn(log, source,
                                 where + "\"" + boneName +
                                     "\" is not a bone with timelines; left out");
                            continue;
                        }
                        bool ok = true;
                        std::vector<AnimationCurve> curves;
                        if (const auto r = timelines.find("rotate"); r != timelines.end()) {
                            // Keys with more than one number can be read as curves too, so the
                            // count is checked here: a rotation takes one value.
                            ok =
                                KeyframeReader::ReadCurves(*r, curves, error) && curves.size() == 1;
                            if (ok)
                                t.rotate = curves.front();
                            else if (error.empty())
                                error = "rotate keys take one number";
                        }
                        // A single value is doubled into two curves, the count Apply tests for: a
                        // scale key of 2 scales both axes by 2. Once one channel has failed, the
                        // remaining ones are not read.
                        for (const char* kind : {"translate", "scale"}) {
                            const auto k = timelines.find(kind);
                            if (!ok || k == timelines.end()) continue;
                            ok =
                                KeyframeReader::ReadCurves(*k, curves, error) && curves.size() <= 2;
                            if (!ok && error.empty())
                                error = std::string(kind) + " keys take [x, y]";
                            if (ok && curves.size() == 1)
                                curves.push_back(curves.front()); // one number: x and y
                            (std::string_view(kind) == "translate" ? t.translate : t.scale) =
                                curves;
                        }
                        // One bad channel drops the whole timeline of this bone; the animation's
                        // other bones are kept.
                        if (!ok) {
                            Warn(log, source,
                                 where + "bone \"" + boneName + "\": " + error + "; left out");
                            error.clear();
                            continue;
                        }
                        // Dropped timelines have left the loop already, so only kept ones lengthen
                        // the animation. With rotate ending at 0.5 and scale at 0.8, end becomes
                        // 0.8.
                        end = std::max(
                            {end, t.rotate.GetEndTime(), EndOf(t.translate), EndOf(t.scale)});
                        anim.bones.push_back(std::move(t));
                    }
                if (const auto sl = a.find("slots"); sl != a.end() && sl->is_object())
                    for (const auto& [slotName, timelines] : sl->items()) {
                        SlotTimeline t;
                        t.slot = data->FindSlot(slotName);
                        if (t.slot < 0 || !timelines.is_object()) {
                            Warn(log, source,
                                 where + "\"" + slotName +
                                     "\" is not a slot with timelines; left out");
                            continue;
                        }
                        bool ok = true;
                        if (const auto k = timelines.find("attachment"); k != timelines.end())
                            ok = KeyframeReader::ReadStringKeys(*k, t.attachment, error);
                        if (const auto k = timelines.find("color"); ok && k != timelines.end()) {
                            // One or two values make no colour: Apply needs at least three curves
                            // and takes a fourth as opacity.
                            ok = KeyframeReader::ReadCurves(*k, t.color, error) &&
                                 t.color.size() >= 3;
                            if (!ok && error.empty()) error = "colour keys take \"#rrggbb(aa)\"";
                        }
                        if (!ok) {
                            Warn(log, source,
                                 where + "slot \"" + slotName + "\": " + error + "; left out");
                            error.clear();
                            continue;
                        }
                        if (!t.attachment.empty()) end = std::max(end, t.attachment.back().time);
                        end = std::max(end, EndOf(t.color));
                        anim.slots.push_back(std::move(t));
                    }
                anim.duration = end;
                if (const auto d = a.find("duration"); d != a.end()) {
                    // A given duration replaces the last key's time, whether longer or shorter.
                    // With keys up to 0.8, a duration of 1 moves the loop end to 1, while 0.5
                    // keeps playback from reaching the later keys. 0 is accepted and holds the
                    // animation at time 0.
                    if (d->is_number() && d->get<float>() >= 0)
                        anim.duration = d->get<float>();
                    else
                        Warn(log, source,
                             where +
                                 "\"duration\" must be a number >= 0; using the last key's time");
                }
                data->_animations.push_back(std::move(anim));
            }
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, Log& log,
                                                        std::string_view source) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // instead of a throw.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_discarded()) return Parse(doc, log, source);
    Warn(log, source, "not valid JSON; using an empty skeleton");
    return MakeEmpty(std::filesystem::path(std::string(source)).stem().string());
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& path, Log& log) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Warn(log, path, "cannot be read; using an empty skeleton");
        return MakeEmpty(std::filesystem::path(path).stem().string());
    }
    std::ostringstream text;
    // An empty file gets past the check above and is then reported as invalid JSON, with an empty
    // skeleton as the result.
    text << in.rdbuf();
    // The view points into a temporary string that lives until Parse returns, so Parse must copy
    // what it keeps, as it does by way of the Json document.
    return Parse(std::string_view(text.str()), log, path);
}

} // namespace engine
