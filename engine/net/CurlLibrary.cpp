/*
 * Loads libcurl at run time and fills a table of function pointers, once per process. The first
 * Get runs Load, which finds the library and looks up its functions; later calls read the same
 * stored result. A failure is stored too, so it is not retried, and callers get null with the same
 * reason.
 */
#include "engine/net/CurlLibrary.h"

#include <SDL_loadso.h>

namespace engine {

namespace {

#if defined(_WIN32)
constexpr const char* LibraryNames[] = {"libcurl.dll", "libcurl-x64.dll"};
#elif defined(__APPLE__)
constexpr const char* LibraryNames[] = {"libcurl.4.dylib", "libcurl.dylib"};
#else
// The versioned name goes first, as the plain one is often installed only with the development
// files.
constexpr const char* LibraryNames[] = {"libcurl.so.4", "libcurl.so"};
#endif

struct Loaded {
    CurlLibrary api;
    std::string fault; // empty once loaded
};

// F comes from the table's field, so the cast gives the pointer type declared there. Only the
// first missing name is kept in fault.
template <class F> bool Find(void* library, const char* name, F& function, std::string& fault) {
    function = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (!function && fault.empty()) fault = std::string("libcurl has no ") + name;
    return function != nullptr;
}

Loaded Load() {
    Loaded loaded;
    void* library = nullptr;
    for (const char* name : LibraryNames)
        if ((library = SDL_LoadObject(name))) break;
    if (!library) {
        loaded.fault = std::string("cannot load libcurl: ") + SDL_GetError();
        return loaded;
    }
    CurlLibrary& a = loaded.api;
    std::string& f = loaded.fault;
    // The single & does not short-circuit: the remaining lookups still run after one fails.
    const bool all = Find(library, "curl_global_init", a.global_init, f) &
                     Find(library, "curl_global_cleanup", a.global_cleanup, f) &
                     Find(library, "curl_url", a.url, f) & Find(library, "curl_url_cleanup", a.url_cleanup, f) &
                     Find(library, "curl_url_get", a.url_get, f) & Find(library, "curl_url_set", a.url_set, f) &
                     Find(library, "curl_free", a.free, f) & Find(library, "curl_easy_init", a.easy_init, f) &
                     Find(library, "curl_easy_cleanup", a.easy_cleanup, f) &
                     Find(library, "curl_easy_setopt", a.easy_setopt, f) &
                     Find(library, "curl_easy_perform", a.easy_perform, f) &
                     Find(library, "curl_easy_getinfo", a.easy_getinfo, f) &
                     Find(library, "curl_easy_strerror", a.easy_strerror, f);
    if (!all) {
        // The pointers found so far lead into the library being unloaded, so they are cleared with
        // it.
        SDL_UnloadObject(library);
        loaded.api = {};
    }
    // Otherwise never unloaded: transfers and libcurl's own threads may use it until exit.
    return loaded;
}

} // namespace

const CurlLibrary* CurlLibrary::Get(std::string* why) {
    // Like the dynamic linker's own table, one per process; only ever read once made.
    static const Loaded loaded = Load();
    if (!loaded.fault.empty()) {
        if (why) *why = loaded.fault;
        return nullptr;
    }
    return &loaded.api;
}

} // namespace engine
