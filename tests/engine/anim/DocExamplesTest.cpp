/*
 * Reads the animation guide, cuts out its JSON blocks and parses each complete example with the
 * parser for its kind. The kind is told from keys in the text, and the counts at the end check
 * that one of each was found.
 */
#include "AnimWorld.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

// The examples in docs/animation.md are what artists copy: each must load without a warning.
TEST(AnimationDocs, EveryCompleteExampleLoadsCleanly) {
    const std::string path = AnimWorld::AssetPath("../../docs/animation.md");
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();

    std::vector<std::string> blocks;
    // Matches only blocks whose first character after the fence line is an opening brace, so other
    // snippets are passed over.
    for (std::size_t at = doc.find("```json\n{"); at != std::string::npos;
         at = doc.find("```json\n{", at + 1)) {
        // Skips the three backticks, "json" and the line break, 3 + 4 + 1 = 8 characters, so the
        // block starts at its brace.
        const std::size_t begin = at + 8;
        blocks.push_back(doc.substr(begin, doc.find("```", begin) - begin));
    }
    int skeletons = 0, clips = 0, controllers = 0;
    for (const auto& json : blocks) {
        if (json.find("\"SKIN\"") != std::string::npos) continue; // the schematic, not an example
        AnimWorld w;
        // The bracket matters: a skeleton lists its bones in an array, while an animation's
        // "bones" is an object.
        if (json.find("\"bones\": [") != std::string::npos) {
            auto data = SkeletonData::Parse(std::string_view(json), w.log, "doc.json");
            EXPECT_GT(data->GetAnimations().size(), 0u);
            ++skeletons;
        } else if (json.find("\"states\"") != std::string::npos) {
            // Answers any clip name with an empty 1 s clip, so the controller's states resolve
            // without real clip files.
            auto anyClip = [&](std::string_view name) {
                return std::make_shared<const AnimationClip>(
                    std::string(name), 1.0f, WrapMode::Once, std::vector<AnimationClip::Track>{},
                    std::vector<AnimationClip::Event>{});
            };
            auto c = AnimatorController::Parse(std::string_view(json), anyClip, w.log, "doc.json");
            EXPECT_EQ(c->GetTransitions().size(), 3u);
            ++controllers;
        } else {
            auto clip = AnimationClip::Parse(std::string_view(json), w.fields, w.log, "doc.json");
            EXPECT_FALSE(clip->GetTracks().empty());
            ++clips;
        }
        EXPECT_EQ(w.Warnings(), 0u) << json << "\n"
                                    << (w.log.Lines().empty() ? "" : w.log.Lines().back().message);
    }
    // Without these counts the test would pass if no block were found. Adding an example to the
    // guide means updating them.
    EXPECT_EQ(skeletons, 1);
    EXPECT_EQ(clips, 1);
    EXPECT_EQ(controllers, 1);
}
