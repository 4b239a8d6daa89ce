// Preloaded into the game by end-to-end tests: counts the process's disk syncs (fsync and
// fdatasync) and, when SORTING_GAME_KILL_AT_SYNC is N, kills the process with SIGKILL as it
// enters its Nth sync, as a power switch or kill -9 would. What was written before stays in
// the page cache, exactly as after a real kill. SORTING_GAME_SYNC_COUNT_FILE, when set,
// receives the number of syncs at a normal exit.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {

std::atomic<long> syncs{0};

long KillAt() {
    static const long at = [] {
        const char* v = std::getenv("SORTING_GAME_KILL_AT_SYNC");
        return v ? std::atol(v) : 0L;
    }();
    return at;
}

void Count() {
    const long n = ++syncs;
    if (KillAt() > 0 && n == KillAt()) kill(getpid(), SIGKILL);
}

using SyncFn = int (*)(int);

SyncFn Next(const char* name) { return reinterpret_cast<SyncFn>(dlsym(RTLD_NEXT, name)); }

__attribute__((destructor)) void ReportCount() {
    const char* path = std::getenv("SORTING_GAME_SYNC_COUNT_FILE");
    if (!path) return;
    if (FILE* f = std::fopen(path, "w")) {
        std::fprintf(f, "%ld\n", syncs.load());
        std::fclose(f);
    }
}

} // namespace

extern "C" int fsync(int fd) {
    static const SyncFn next = Next("fsync");
    Count();
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const SyncFn next = Next("fdatasync");
    Count();
    return next(fd);
}
