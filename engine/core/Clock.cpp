/*
 * Turns calendar dates into seconds since 1970-01-01 00:00:00 and back, and builds date
 * arithmetic, the parser's validity check and the virtual clock's local time on that. AddSeconds
 * goes through ToSeconds and DaysFromCivil one way and CivilFromDays the other. Time zones and
 * daylight saving play no part in the count, so a day has 86400 seconds.
 */
#include "engine/core/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
// Days from 1970-01-01 to the given civil date (Howard Hinnant's algorithm).
long long DaysFromCivil(int y, int m, int d) {
    // Years run from March here, which puts the leap day last; January and February count with the
    // year before.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The month term gives the days before a month, from March: 0, then 31 for April and 61 for
    // May.
    const unsigned doy = static_cast<unsigned>((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 gives era 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing. The era's last day, 146096, becomes 145999 and
    // gives year 399, where plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

long long ToSeconds(const DateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}
} // namespace

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

bool DateTime::TryParse(const std::string& text, DateTime& out) {
    DateTime t;
    char tail = 0;
    // The %c catches trailing text: it makes the count 7, which is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6)
        return false;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return false;
    // Reject dates such as 02-30 that do not round-trip.
    if (t.AddSeconds(0) != t) return false;
    out = t;
    return true;
}

long long DateTime::SecondsBetween(const DateTime& a, const DateTime& b) { return ToSeconds(b) - ToSeconds(a); }

DateTime DateTime::AddSeconds(long long seconds) const {
    long long s = ToSeconds(*this) + seconds;
    // Rounds down for times before 1970, so that rem is not negative: s = -1 gives day -1 and rem
    // 86399, which is 1969-12-31 23:59:59.
    long long days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    long long rem = s - days * 86400;
    DateTime r;
    CivilFromDays(days, r.year, r.month, r.day);
    r.hour = static_cast<int>(rem / 3600);
    r.minute = static_cast<int>(rem % 3600 / 60);
    r.second = static_cast<int>(rem % 60);
    return r;
}

DateTime VirtualClock::LocalNow() const {
    // Whole seconds since the wall clock was set; the tolerance absorbs the rounding of many
    // small frame steps added up.
    return _now.AddSeconds(static_cast<long long>(std::floor(_realtime - _nowSetAt + 1e-6)));
}

double SystemClock::RealtimeSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

DateTime SystemClock::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

} // namespace engine
