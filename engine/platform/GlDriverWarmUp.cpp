#include "engine/platform/GlDriverWarmUp.h"

#include <cstdlib>
#include <string>
#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {

namespace {
#if defined(__linux__)
// Mesa keeps its drivers in "dri" beside libGL; on Debian every Gallium driver name is a link
// to one file, which the loader knows again by its file identity whichever name Mesa opens.
std::string MesaDriverBeside(void* libGl) {
    link_map* map = nullptr;
    if (dlinfo(libGl, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return {};
    const std::string path = map->l_name;
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash) + "/dri/swrast_dri.so";
}
#endif
} // namespace

void GlDriverWarmUp::Start() {
#if defined(__linux__)
    // A driver folder of the user's own choosing is Mesa's to find.
    if (_thread.joinable() || std::getenv("LIBGL_DRIVERS_PATH")) return;
    _thread = std::thread([this] {
        void* libGl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!libGl) return;
        _handles.push_back(libGl);
        const std::string driver = MesaDriverBeside(libGl);
        if (driver.empty()) return;
        // RTLD_GLOBAL as Mesa's loader opens it, so that open finds this one as it is.
        if (void* h = dlopen(driver.c_str(), RTLD_NOW | RTLD_GLOBAL)) _handles.push_back(h);
    });
#endif
}

void GlDriverWarmUp::Wait() {
    if (_thread.joinable()) _thread.join();
}

void GlDriverWarmUp::Release() {
    Wait();
#if defined(__linux__)
    for (void* h : _handles)
        dlclose(h);
#endif
    _handles.clear();
}

GlDriverWarmUp::~GlDriverWarmUp() { Release(); }

} // namespace engine
