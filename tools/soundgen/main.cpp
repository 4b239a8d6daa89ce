// soundgen: synthesises every sound and music track of the game.
//   soundgen OUTPUT_FOLDER     writes NAME.ogg for music and ambience (streamed by the game),
//                              NAME.wav for every other sound (short, decoded once)
//   soundgen --list            prints each name, its length, its peak level and its loudness
#include "OggFile.h"
#include "SoundBuffer.h"
#include "SoundLibrary.h"
#include "WavFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <vector>
#include <string>

int main(int argc, char** argv) {
    using soundgen::SoundBuffer;
    const std::string arg = argc > 1 ? argv[1] : "";
    if (argc != 2 || arg == "--help" || arg == "-h") {
        std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER | --list\n");
        return argc == 2 ? 0 : 2;
    }
    const soundgen::SoundLibrary library;
    const bool list = arg == "--list";
    const std::filesystem::path folder = arg;
    if (!list) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
            return 1;
        }
    }
    // Each sound depends only on its own recipe and seed, so they are made side by side.
    std::vector<std::future<SoundBuffer>> rendering;
    for (const auto& recipe : library.Recipes())
        rendering.push_back(std::async(std::launch::async, [&recipe] { return soundgen::SoundLibrary::Render(recipe); }));
    for (std::size_t i = 0; i < rendering.size(); ++i) {
        const auto& recipe = library.Recipes()[i];
        const SoundBuffer sound = rendering[i].get();
        if (list) {
            const double peak = sound.Peak();
            const double loud = sound.ActiveRms();
            std::printf("%-24s %7.3f s  peak %6.2f dBFS  loudness %6.2f dBFS%s\n", recipe.name.c_str(), sound.Seconds(),
                        peak > 0 ? 20 * std::log10(peak) : -999.0, loud > 0 ? 20 * std::log10(loud) : -999.0,
                        sound.IsLoop() ? "  loop" : "");
            continue;
        }
        const std::filesystem::path file = folder / (recipe.name + (recipe.music ? ".ogg" : ".wav"));
        // A track written before in the other format would be found first by its name.
        std::error_code ec;
        std::filesystem::remove(folder / (recipe.name + (recipe.music ? ".wav" : ".ogg")), ec);
        const bool written = recipe.music ? soundgen::OggFile::Write(file, sound)
                                          : soundgen::WavFile::Write(file, SoundBuffer::Rate, sound.Channels(), sound.ToPcm());
        if (!written) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
