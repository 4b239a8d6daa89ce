/*
 * Gives the animation tests a scene with its own log, clock and field registry, loaded on
 * construction and advanced in explicit steps of a chosen length.
 */
#pragma once

#include "engine/anim/FieldRegistry.h"
#include "engine/core/Scene.h"

#include <filesystem>
#include <string>

// A scene driven by hand for the animation tests: 1/64 s frames keep times binary-exact.
struct AnimWorld {
    static constexpr double Frame = 1.0 / 64;

    engine::Log log;
    engine::VirtualClock clock;
    // Built from log and clock, so both must stay declared above it: members are initialized in
    // declaration order.
    engine::Scene scene{log, clock};
    engine::FieldRegistry fields;

    AnimWorld() {
        log.SetEcho(false);
        scene.Load();
    }
    void Step(double dt = Frame) { scene.Step(dt); }
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }
    std::size_t Warnings() const { return log.Count(engine::LogLevel::Warning); }

    static std::string AssetPath(const std::string& relative) {
        return (std::filesystem::path(__FILE__).parent_path() / "../../../assets/Resources" /
                relative)
            .string();
    }
};
