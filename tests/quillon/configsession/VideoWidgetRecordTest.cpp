// The worker's set-up of a "VideoWidget" record: size words only.
#include "configsession/LoginLogic.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>

namespace {

TEST(VideoWidgetRecord, OnlyTheSizeWordsOfTheRecordAndItsTitlesAreWritten)
{
    auto record = std::make_unique<VIDEOWIDGET_INFO>();
    std::memset(record.get(), 0xAB, sizeof(*record));
    CLoginLogic::InitVideoWidgetInfo(*record);

    // Every word that changed is a size word, and how many of each there are:
    // 19 overlays of 88 (channel title, 16 covers, GPS and car number), one time
    // title of 92, 8 custom titles of 1152, each with two colours and a
    // rectangle of 20.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(record.get());
    std::map<uint32_t, int> written;
    for (size_t at = 0; at < sizeof(*record); at += 4) {
        uint32_t word;
        std::memcpy(&word, bytes + at, 4);
        if (word != 0xABABABABu)
            ++written[word];
    }
    const std::map<uint32_t, int> expected{{13992, 1}, {88, 19}, {92, 1}, {1152, 8}, {20, 28 * 3}};
    EXPECT_EQ(expected, written);

    EXPECT_EQ(13992u, record->dwSize);
    EXPECT_EQ(92u, record->stuTimeTitle.dwSize);
    EXPECT_EQ(20u, record->stuTimeTitle.stuRect.dwSize);
    EXPECT_EQ(1152u, record->stuCustomTitle[7].dwSize);
    EXPECT_EQ(20u, record->stuCustomTitle[7].stuBackColor.dwSize);
    EXPECT_EQ(88u, record->stuCarNoTitle.dwSize);
    // The sensor parts, the counts and the texts stay as they were.
    EXPECT_EQ(0xABABABABu, record->stuSensorInfo[0].dwSize);
    EXPECT_EQ(static_cast<int32_t>(0xABABABABu), record->nCustomTitleNum);
    EXPECT_EQ(static_cast<char>(0xAB), record->stuCustomTitle[0].szText[0]);
}

} // namespace
