/*
 * Plays the activity for the plugin tests: a test sets the answer fields, runs the plugin and
 * compares the recorded calls. The methods append to one list, so the order between different
 * kinds of call can be checked too. Nothing here empties the lists; a test with several steps does
 * that itself.
 */
#pragma once

#include "framework/native-plugins/IActivityBridge.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

// An activity that records every call (method and arguments as text) and answers from its
// fields. Storage getters answer from StatFsAnswers by getter name; a missing one throws.
class RecordingActivityBridge final : public orvanta::IActivityBridge {
public:
    struct Call {
        std::string method;
        std::vector<std::string> arguments;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

    std::int32_t installedCount = 0;
    bool installed = false;
    std::string country = "FR";
    std::string language = "fr";
    std::int32_t sdkInt = 33;
    // The transparent comparison lets find() take a string_view without building a string.
    std::map<std::string, std::int64_t, std::less<>> statFsAnswers;
    std::vector<std::string> statFsPaths;

    void CallVoid(std::string_view method, std::int64_t argument) override {
        // Numbers are kept as text, so Vibrate(250) is recorded with the argument "250".
        calls.push_back({std::string(method), {std::to_string(argument)}});
    }
    void CallVoid(std::string_view method, const std::string& argument) override {
        calls.push_back({std::string(method), {argument}});
    }
    std::int32_t CallInt(std::string_view method,
                         const std::vector<std::string>& argument) override {
        calls.push_back({std::string(method), argument});
        return installedCount;
    }
    bool CallBool(std::string_view method, const std::string& argument) override {
        calls.push_back({std::string(method), {argument}});
        return installed;
    }
    std::string CallString(std::string_view method) override {
        calls.push_back({std::string(method), {}});
        // Any name other than getCountry gets the language.
        return method == "getCountry" ? country : language;
    }
    std::int32_t SdkInt() override {
        calls.push_back({"SDK_INT", {}});
        return sdkInt;
    }
    std::int64_t StatFs(const std::string& path, std::string_view getter) override {
        statFsPaths.push_back(path);
        // Recorded before the answer is looked up, so a getter that throws still shows in the
        // list. The path is kept apart in statFsPaths.
        calls.push_back({"StatFs." + std::string(getter), {}});
        const auto it = statFsAnswers.find(getter);
        if (it == statFsAnswers.end())
            throw std::runtime_error("no such getter: " + std::string(getter));
        return it->second;
    }
};

} // namespace test
