/*
 * Reads a controller's JSON text from a resources folder and parses it, giving the parser a
 * callback that loads clips by name from the same folder.
 */
#include "framework/hand-hint/HandAnimatorAssets.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvanta {

std::shared_ptr<const engine::AnimatorController>
HandAnimatorAssets::Load(const std::string& resources, std::string_view controllerName,
                         engine::Log& log) {
    return LoadFrom(resources, Folder, controllerName, log);
}

std::shared_ptr<const engine::AnimatorController>
HandAnimatorAssets::LoadFrom(const std::string& resources, std::string_view folderName,
                             std::string_view controllerName, engine::Log& log) {
    const std::filesystem::path folder = std::filesystem::path(resources) / folderName;
    // For the controller "drag_hand" this is drag_hand.controller.json; its clips sit beside it as
    // plain .json files.
    const std::filesystem::path file = folder / (std::string(controllerName) + ".controller.json");
    std::ifstream in(file);
    if (!in) {
        log.Error("No hand animator at " + file.string());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // One registry serves all the clips of this controller.
    auto fields = std::make_shared<engine::FieldRegistry>();
    // Holds folder, fields and log by reference, so it must not be called after this method
    // returns.
    auto clips = [&](std::string_view name) {
        return engine::AnimationClip::LoadFile((folder / (std::string(name) + ".json")).string(),
                                               *fields, log);
    };
    return engine::AnimatorController::Parse(text.str(), clips, log, file.string());
}

} // namespace orvanta
