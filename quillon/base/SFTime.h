// A local date and time of six integers.
#pragma once

#include <cstdint>

namespace SF_SOFT_BASE {

class CSFTime {
public:
    CSFTime() = default;
    // Stored as given, unchecked.
    CSFTime(int year, int month, int day, int hour, int minute, int second);

    // The computer's current local date and time.
    static CSFTime Now();
    static void Now(CSFTime &out) { out = Now(); }

    // Seconds since 1970-01-01 00:00 UTC of this local date and time, in
    // 64 bits so that dates from 2038 on keep their value. Out-of-range
    // fields are normalised (month 13 is January of the next year); a date
    // before 1970 or one that cannot be converted gives 0.
    int64_t GetTime() const;

    int year = 0;   // four digits
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;   // 0 to 23
    int minute = 0;
    int second = 0;
};

} // namespace SF_SOFT_BASE
