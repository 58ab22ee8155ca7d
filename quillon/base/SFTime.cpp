#include "base/SFTime.h"

#include <ctime>

namespace SF_SOFT_BASE {

CSFTime::CSFTime(int year, int month, int day, int hour, int minute, int second)
    : year(year), month(month), day(day), hour(hour), minute(minute), second(second)
{
}

CSFTime CSFTime::Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return CSFTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

int64_t CSFTime::GetTime() const
{
    static_assert(sizeof(std::time_t) >= 8, "dates after 2038 need a 64-bit time");
    std::tm tm{};
    tm.tm_sec = second;
    tm.tm_min = minute;
    tm.tm_hour = hour;
    tm.tm_mday = day;
    tm.tm_mon = month - 1;
    tm.tm_year = year - 1900;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime's failure value -1 is also a pre-1970 time: both give 0.
    return t < 0 ? 0 : static_cast<int64_t>(t);
}

} // namespace SF_SOFT_BASE
