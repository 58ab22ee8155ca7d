// A failed batch login's error number as the row's result code.
#include "batchmode/BatchLogin.h"

#include <gtest/gtest.h>

TEST(BatchLogin, LoginErrorToResultCode)
{
    EXPECT_EQ(3, LoginErrorToResultCode(1));
    EXPECT_EQ(11, LoginErrorToResultCode(9));
}
