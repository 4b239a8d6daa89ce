/*
 * Writes the records of a silent audio device to a text file, one line per record. Write finds the
 * scene's AudioSystem, checks that its device is a SilentAudioDevice and prints the records in
 * their stored order, with KindName supplying the word for the kind.
 */
#include "app/AudioRecordFile.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <fstream>

namespace app {

namespace {
const char* KindName(engine::AudioRecord::Kind kind) {
    switch (kind) {
    case engine::AudioRecord::Kind::Scheduled:
        return "Scheduled";
    case engine::AudioRecord::Kind::Cancelled:
        return "Cancelled";
    case engine::AudioRecord::Kind::Started:
        return "Started";
    case engine::AudioRecord::Kind::Stopped:
        return "Stopped";
    case engine::AudioRecord::Kind::Ended:
        return "Ended";
    case engine::AudioRecord::Kind::Volume:
        return "Volume";
    }
    return "?";
}
} // namespace

bool AudioRecordFile::Write(const engine::Scene& scene, const std::string& path, engine::Log& log) {
    const auto* system = scene.FindObjectOfType<engine::AudioSystem>(true);
    // Casting a pointer gives null for another kind of device instead of throwing, so a missing
    // system and a wrong device share one error.
    const auto* device =
        system ? dynamic_cast<const engine::SilentAudioDevice*>(&system->GetDevice()) : nullptr;
    if (!device) {
        log.Error("--audio-record: no silent audio device in this run (use --headless)");
        return false;
    }
    std::ofstream out(path);
    for (const engine::AudioRecord& r : device->GetRecords())
        out << r.time << ' ' << KindName(r.kind) << ' ' << r.owner << ' '
            << (r.clip.empty() ? "-" : r.clip) << " volume=" << r.volume
            << " loop=" << (r.loop ? 1 : 0) << " delay=" << r.delay << '\n';
    // The stream keeps its failed state, so this test also catches a file that did not open.
    if (!out) {
        log.Error("--audio-record: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace app
