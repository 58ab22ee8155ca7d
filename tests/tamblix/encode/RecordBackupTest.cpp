#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/media/MediaRecords.h"

using namespace tamblixtest;

TEST(RecordBackupRestore, DevicesInCallerArray) {
  std::vector<tagCFG_REMOTE_DEVICE_INFO> devices(3);
  std::memset(devices.data(), 0, devices.size() * sizeof devices[0]);
  for (auto& d : devices) d.dwSize = sizeof d;
  std::strcpy(devices[1].szName, "kept");
  tagCFG_RECORDBACKUPRESTORE_INFO r{};
  r.dwSize = sizeof r;
  r.pstuDevices = devices.data();
  r.nMaxDeviceCount = 3;
  const std::string table = R"({"BitrateLimit":2048,"BackupDevices":{"Zeta":{"Address":"10.0.0.9","Port":37777},
    "Beta":null,"Alpha":{"Address":"10.0.0.1","Port":37777},"Omega":{},"Psi":{}}})";
  int retLen = 0;
  ASSERT_EQ(ParseOne("RecordBackupRestore", Reply(table), &r, &retLen), 1);
  EXPECT_EQ(retLen, static_cast<int>(sizeof r));
  EXPECT_EQ(r.nBitrateLimit, 2048u);
  EXPECT_EQ(r.nRetDeviceCount, 3);
  EXPECT_STREQ(devices[0].szID, "Alpha");
  EXPECT_STREQ(devices[1].szName, "kept");  // "Beta" is null
  EXPECT_STREQ(devices[2].szID, "Omega");

  devices[0].szID[0] = '\0';
  r.nMaxDeviceCount = 3;
  Json::Value packed = ToJson(PackOne("RecordBackupRestore", r));
  EXPECT_EQ(packed["BitrateLimit"], 2048);
  EXPECT_EQ(packed["BackupDevices"].getMemberNames(), std::vector<std::string>{"Omega"});
  r.nMaxDeviceCount = 0;
  EXPECT_EQ(PackOne("RecordBackupRestore", r), "{\"BitrateLimit\":2048}\n");
}

TEST(RecordDownloadSpeed, NumbersAndArrays) {
  uint32_t speeds[2] = {};
  tagCFG_RECORDDOWNLOADSPEED_INFO r{};
  r.dwSize = sizeof r;
  r.nMaxSpeedCount = 2;
  r.pSpeeds = speeds;
  int retLen = 0;
  ASSERT_EQ(ParseOne("RecordDownloadSpeed", Reply("[1,2,4]"), &r, &retLen), 1);
  EXPECT_EQ(r.nSpeedCount, 3);
  EXPECT_EQ(speeds[1], 2u);
  EXPECT_EQ(retLen, static_cast<int>(sizeof r));
  ASSERT_EQ(ParseOne("RecordDownloadSpeed", Reply("8"), &r), 1);
  EXPECT_EQ(r.nSpeedCount, 1);
  EXPECT_EQ(speeds[0], 8u);
  EXPECT_EQ(PackOne("RecordDownloadSpeed", r), "8\n");
  EXPECT_EQ(ParseOne("RecordDownloadSpeed", Reply("\"8\""), &r), 0);
  EXPECT_EQ(ParseOne("RecordDownloadSpeed", Reply("null"), &r), 0);
  r.nSpeedCount = 2;
  EXPECT_EQ(PackOne("RecordDownloadSpeed", r), "[8,2]\n");
  r.nSpeedCount = 0;
  EXPECT_EQ(PackOne("RecordDownloadSpeed", r), "null\n");
  r.pSpeeds = nullptr;
  r.nSpeedCount = 1;
  EXPECT_EQ(PackOne("RecordDownloadSpeed", r), "<fail>");
}
