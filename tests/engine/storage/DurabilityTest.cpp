#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include "IntegrityCheck.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::test::IntegrityCheck;

namespace {

// The child saves a numbered sequence and reports each number on the pipe once its save
// returned. It never returns into the test framework.
[[noreturn]] void SaveSequence(const fs::path& file, int reportFd) {
    engine::Log log;
    log.SetEcho(false);
    engine::VirtualClock clock;
    engine::SqliteKeyValueStore store(file, log, clock);
    const int from = store.GetInt("seq", -1) + 1;
    for (int i = from; i < from + 100000; ++i) {
        store.SetInt("k" + std::to_string(i), i);
        store.SetText("t" + std::to_string(i), std::string(static_cast<std::size_t>(i % 200), 'v'));
        store.SetInt("seq", i);
        if (!store.Save()) _exit(3);
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(0);
}

} // namespace

TEST(SqliteStoreDurability, EverySaveThatReturnedSurvivesSigkill) {
    std::string pattern = (fs::temp_directory_path() / "sorting-durable-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    const fs::path file = dir / "options.db";
    engine::Random random(2026);
    int confirmed = -1; // highest number whose save returned, over all rounds
    int kills = 0;
    int waitedRounds = 0;

    for (int round = 0; round < 40; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveSequence(file, fds[1]);
        }
        close(fds[1]);
        // Every other round waits for the child's first save, so the sequence grows however
        // slow the machine is; the others may kill it while it opens and recovers the file.
        if (round % 2 == 1) {
            int first = 0;
            ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
            EXPECT_EQ(first, confirmed + 1) << "the child must continue where the file left off";
            confirmed = first;
            ++waitedRounds;
        }
        // Kill anywhere: during the open and recovery, between saves, inside a commit.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 40000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++kills;
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "child failed with " << WEXITSTATUS(status);
        int n = 0;
        while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
            EXPECT_EQ(n, confirmed + 1) << "the child must continue where the file left off";
            confirmed = n;
        }
        close(fds[0]);

        ASSERT_EQ(IntegrityCheck(file, true), "ok") << "round " << round;
        // A child killed before its first save can leave the file it created empty: the store
        // says so in one line and starts afresh, and nothing had been saved to lose.
        const bool emptyBeforeAnySave = confirmed < 0 && fs::file_size(file) == 0;
        engine::Log log;
        log.SetEcho(false);
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(file, log, clock);
        ASSERT_TRUE(store.IsDurable());
        if (emptyBeforeAnySave) {
            EXPECT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains("was empty (0 bytes); it starts afresh"));
        } else {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
        }
        EXPECT_GE(store.GetInt("seq", -1), confirmed) << "round " << round;
        for (int i = 0; i <= confirmed; ++i) {
            ASSERT_EQ(store.GetInt("k" + std::to_string(i), -1), i) << "round " << round;
            ASSERT_EQ(store.GetText("t" + std::to_string(i)).size(), static_cast<std::size_t>(i % 200));
        }
        confirmed = store.GetInt("seq", -1); // a save may have landed just before its report
    }
    EXPECT_GT(kills, 30);
    EXPECT_GE(confirmed + 1, waitedRounds) << "the children should have saved a real sequence";
    std::error_code ec;
    fs::remove_all(dir, ec);
}
