// DateTime text form and the virtual clock the tests drive.
#include "engine/core/Clock.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::DateTime;

TEST(DateTime, TextFormRoundTripsToTheSecond) {
    // Covers leap days, including the one in 2000, and single digits that need zero padding.
    const std::vector<std::pair<DateTime, std::string>> cases{
        {{2026, 1, 1, 12, 0, 0}, "2026-01-01 12:00:00"},
        {{2024, 2, 29, 23, 59, 59}, "2024-02-29 23:59:59"},
        {{1999, 12, 31, 0, 0, 1}, "1999-12-31 00:00:01"},
        {{2000, 2, 29, 7, 8, 9}, "2000-02-29 07:08:09"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(time.ToString(), text);
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, time) << text;
    }
}

TEST(DateTime, MalformedOrImpossibleTextIsRejectedAndLeavesTheTargetAlone) {
    // The dates test the calendar too: 2026 is no leap year, and 1900 is none either, being
    // divisible by 100 but not by 400.
    for (const char* text : {"", "yesterday", "2026-02-29 00:00:00", "1900-02-29 00:00:00",
                             "2026-13-01 00:00:00", "2026-04-31 10:00:00", "2026-01-01 24:00:00",
                             "2026-01-01 12:60:00", "2026-01-01 12:00:00 extra", "2026-01-01"}) {
        // Each field has its own non-zero value, so a parse that fails after storing part of its
        // result would show.
        DateTime out{2001, 2, 3, 4, 5, 6};
        EXPECT_FALSE(DateTime::TryParse(text, out)) << text;
        EXPECT_EQ(out, (DateTime{2001, 2, 3, 4, 5, 6})) << text;
    }
}

TEST(DateTime, AddSecondsAndSecondsBetweenCrossDaysMonthsAndYears) {
    const DateTime start{2025, 12, 31, 21, 30, 0};
    // Three hours and a second after 21:30 passes midnight, and with it the month and the year.
    const DateTime later = start.AddSeconds(3 * 3600 + 1);
    EXPECT_EQ(later, (DateTime{2026, 1, 1, 0, 30, 1}));
    EXPECT_EQ(DateTime::SecondsBetween(start, later), 3 * 3600 + 1);
    EXPECT_EQ(later.AddSeconds(-(3 * 3600 + 1)), start);
    EXPECT_EQ((DateTime{2024, 3, 1, 0, 0, 0}).AddSeconds(-1), (DateTime{2024, 2, 29, 23, 59, 59}));
}

TEST(VirtualClock, RealTimeAndTheWallClockMoveOnlyWhenTheTestSaysSo) {
    test::TestWorld world;
    auto& clock = world.Clock();
    EXPECT_EQ(clock.RealtimeSeconds(), 0);
    world.StepSeconds(2.0);
    EXPECT_NEAR(clock.RealtimeSeconds(), 2.0, 1e-9);
    EXPECT_NEAR(world.Scene().GetTime().TimeSinceStart(), 2.0, 1e-9);

    // Real time passing inside a callback (a slow load) leaves game time alone.
    double measured = 0;
    // The callback runs inside the next step and moves real time by 0.3 s, yet game time must grow
    // by one frame of 1/60 s.
    auto sub = world.Scene().PointerDispatch.Subscribe([&] {
        const double t0 = clock.RealtimeSeconds();
        clock.AdvanceRealtime(0.3);
        measured = clock.RealtimeSeconds() - t0;
    });
    world.StepFrames(1);
    EXPECT_NEAR(measured, 0.3, 1e-12);
    EXPECT_NEAR(world.Scene().GetTime().TimeSinceStart(), 2.0 + 1.0 / 60, 1e-9);
    // Without this, the callback would stay subscribed during the three hours stepped below and
    // could push the clock further ahead.
    sub.Release();

    const DateTime launch{2026, 3, 14, 9, 0, 0};
    clock.AdvanceRealtime(0.5); // set half-way through a second of real time
    clock.SetLocalNow(launch);
    EXPECT_EQ(clock.LocalNow(), launch);
    // Whole seconds count from the moment the time was set: 0.6 s is not yet one, and the 0.4 s
    // that follows completes it. That second plus three hours gives the final 3 * 3600 + 1.
    clock.AdvanceRealtime(0.6);
    EXPECT_EQ(clock.LocalNow(), launch) << "0.6 s later it still reads the same second";
    clock.AdvanceRealtime(0.4);
    EXPECT_EQ(clock.LocalNow(), launch.AddSeconds(1));
    world.StepSeconds(3 * 3600);
    EXPECT_EQ(clock.LocalNow(), launch.AddSeconds(3 * 3600 + 1));
}

} // namespace
