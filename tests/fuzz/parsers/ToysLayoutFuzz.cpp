// libFuzzer target for the toys page's layout file: any text gives a layout (the built-in one
// when the file cannot be used), and a layout that validates is one the page can build.
#include "engine/core/Log.h"
#include "game/pages/toys/ToysLayout.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.SetEcho(false);
    const game::ToysLayout layout = game::ToysLayout::Parse(text, "fuzz.json", log);
    (void)layout.Validate();
    return 0;
}
