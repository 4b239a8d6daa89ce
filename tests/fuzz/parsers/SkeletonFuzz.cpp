// libFuzzer target for skeleton files: any text gives a skeleton (at least its root bone) and
// every bone's parent comes before it. A bone without a parent, or with one that is not listed
// before it, is a root of its own (the parser logs it), so a root can come anywhere.
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.SetEcho(false);
    const auto skeleton = engine::SkeletonData::Parse(text, log, "fuzz.json");
    if (!skeleton || skeleton->GetBones().empty()) __builtin_trap();
    const auto& bones = skeleton->GetBones();
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].parent >= static_cast<int>(i) || bones[i].parent < -1) __builtin_trap();
    return 0;
}
