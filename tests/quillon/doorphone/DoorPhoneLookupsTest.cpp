// The door-phone number separator and SIP server kinds.
#include "doorphone/DoorPhoneLookups.h"

#include <gtest/gtest.h>

#include <string>

TEST(DoorPhoneLookups, SeparatorAndSipServerKinds)
{
    EXPECT_EQ('-', GetNumberSeparator(1));
    EXPECT_EQ('#', GetNumberSeparator(0));
    EXPECT_EQ('#', GetNumberSeparator(2));
    const TextValueRow* eight = GetTextValueTable(0);
    EXPECT_EQ(std::u16string(u"/"), eight[0].text);
    EXPECT_EQ(std::u16string(u"Asterisk"), eight[7].text);
    EXPECT_EQ(7, eight[7].value);
    const TextValueRow* four = GetTextValueTable(1);
    EXPECT_EQ(std::u16string(u"ZDNS"), four[3].text);
    EXPECT_EQ(4, GetTextValueTableSize(1));
}
