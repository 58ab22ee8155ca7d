// "RecordBackupRestore" and "RecordDownloadSpeed" packs: what reaches the text
// from records that point into arrays the caller owns.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ConverterKit.h"
#include "convert/media/MediaRecords.h"

using namespace tamblixtest;

namespace {

TEST(RecordBackupRestore, PacksOneObjectWhateverTheSizeWord) {
  tagCFG_RECORDBACKUPRESTORE_INFO r{};
  r.nBitrateLimit = 4096;
  r.dwSize = 0;  // a record whose size was never set reaches no field
  EXPECT_EQ(PackOne("RecordBackupRestore", r), "{\"BitrateLimit\":0}\n");
  r.dwSize = 8;  // an older version that ends after the limit
  EXPECT_EQ(PackOne("RecordBackupRestore", r), "{\"BitrateLimit\":4096}\n");
  r.dwSize = sizeof r;
  EXPECT_EQ(PackOne("RecordBackupRestore", r), "{\"BitrateLimit\":4096}\n");
}

struct SpeedCase {
  int32_t count;
  int32_t capacity;
  bool array;
  const char* text;
};

TEST(RecordDownloadSpeed, PacksTheCountWithinACapacitySet) {
  uint32_t speeds[4] = {10, 20, 30, 40};
  const SpeedCase cases[] = {
      {3, 0, true, "[10,20,30]\n"},  // capacity left 0: the count alone decides
      {3, 3, true, "[10,20,30]\n"},
      {3, 2, true, "<fail>"},       // more than a capacity set holds
      {1, 0, true, "10\n"},
      {2, 2, true, "[10,20]\n"},
      {0, 4, true, "null\n"},
      {2, 0, false, "<fail>"},       // a count without an array
  };
  for (const SpeedCase& c : cases) {
    tagCFG_RECORDDOWNLOADSPEED_INFO r{};
    r.dwSize = sizeof r;
    r.nSpeedCount = c.count;
    r.nMaxSpeedCount = c.capacity;
    r.pSpeeds = c.array ? speeds : nullptr;
    EXPECT_EQ(PackOne("RecordDownloadSpeed", r), c.text) << c.count << " of " << c.capacity;
  }
}

}  // namespace
