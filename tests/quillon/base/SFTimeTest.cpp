#include "base/SFTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using SF_SOFT_BASE::CSFTime;

namespace {

// Runs in UTC so that the expected values do not depend on the machine.
class SFTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char *tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        if (tz)
            m_oldTz = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override
    {
        if (m_hadTz)
            setenv("TZ", m_oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    bool m_hadTz = false;
    std::string m_oldTz;
};

TEST_F(SFTimeTest, GetTimeConvertsLocalDateAndTime)
{
    struct Case {
        const char *name;
        CSFTime time;
        int64_t expected;
    } cases[] = {
        {"ordinary date", CSFTime(2024, 1, 15, 0, 0, 0), 1705276800},
        {"2037 stays 2037", CSFTime(2037, 6, 1, 12, 0, 0), 2127470400},
        {"2040 is not folded into 2037", CSFTime(2040, 6, 1, 12, 0, 0), 2222164800},
        {"month 13 is January of the next year", CSFTime(2023, 13, 15, 0, 0, 0), 1705276800},
        {"start of the epoch", CSFTime(1970, 1, 1, 0, 0, 0), 0},
        {"before 1970", CSFTime(1969, 12, 31, 23, 59, 0), 0},
        {"long before 1970", CSFTime(1900, 1, 1, 0, 0, 0), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, c.time.GetTime());
    }
}

TEST_F(SFTimeTest, NowMatchesTheClock)
{
    const std::time_t before = std::time(nullptr);
    CSFTime now;
    CSFTime::Now(now);
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(now.GetTime(), static_cast<int64_t>(before));
    EXPECT_LE(now.GetTime(), static_cast<int64_t>(after));
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.year, 2024);
}

} // namespace
