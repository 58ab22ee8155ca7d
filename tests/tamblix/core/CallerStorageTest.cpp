// Converters stay within the caller's storage: size-prefixed inputs shorter
// than their size word or than the size it states, and caller arrays of no
// capacity. Buffers are allocated at their exact size, so the sanitizer
// build reports a byte read past them.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/media/MediaRecords.h"
#include "convert/output/OutputRecords.h"
#include "convert/ptz/PtzRecords.h"

using namespace tamblixtest;

namespace {

// `n` bytes on the heap, nothing beyond; the first four hold `sizeWord`.
std::unique_ptr<unsigned char[]> Exact(size_t n, uint32_t sizeWord) {
  std::unique_ptr<unsigned char[]> b(new unsigned char[n]);
  std::memset(b.get(), 0x5A, n);
  if (n >= 4) std::memcpy(b.get(), &sizeWord, 4);
  return b;
}

// `n` bytes that end where an inaccessible page begins: a read past them
// faults in every build.
class PageEnd {
 public:
  explicit PageEnd(size_t n) : n_(n) {
    page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* m = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    base_ = m == MAP_FAILED ? nullptr : static_cast<unsigned char*>(m);
    if (base_ != nullptr) mprotect(base_ + page_, page_, PROT_NONE);
  }
  ~PageEnd() {
    if (base_ != nullptr) munmap(base_, 2 * page_);
  }
  unsigned char* get() const { return base_ == nullptr ? nullptr : base_ + page_ - n_; }

 private:
  size_t n_, page_ = 0;
  unsigned char* base_ = nullptr;
};

class SizePrefixed : public testing::TestWithParam<const char*> {};

TEST_P(SizePrefixed, SizeWordsBelowTheirOwnFieldReadNoFurtherThanTheInput) {
  for (uint32_t word : {1u, 2u, 3u})
    for (size_t n : {4u, 5u, 7u}) {
      PageEnd in(n);
      ASSERT_NE(in.get(), nullptr);
      std::memset(in.get(), 0x5A, n);
      std::memcpy(in.get(), &word, 4);
      const std::string text = Pack(GetParam(), in.get(), static_cast<uint32_t>(n));
      EXPECT_FALSE(text.empty()) << word << "/" << n;
    }
}

TEST_P(SizePrefixed, ShortInputsAreRefusedOrPackNothing) {
  for (size_t n : {1u, 3u, 8u}) {
    auto in = Exact(n, 1u << 20);  // the size word states far more than the input holds
    const std::string text = Pack(GetParam(), in.get(), static_cast<uint32_t>(n));
    EXPECT_TRUE(text == "<fail>" || text == "null\n") << n << " bytes: " << text;
  }
}

TEST_P(SizePrefixed, ParseRefusesABufferShorterThanItsSizeWord) {
  const std::string reply = Reply("{}");
  for (size_t n : {1u, 3u, 8u}) {
    auto out = Exact(n, 1u << 20);
    std::vector<unsigned char> before(out.get(), out.get() + n);
    EXPECT_EQ(Parse(GetParam(), reply, out.get(), static_cast<uint32_t>(n)), 0) << n;
    EXPECT_EQ(std::vector<unsigned char>(out.get(), out.get() + n), before) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Records, SizePrefixed,
                         testing::Values("ChannelTitle", "RecordMode", "VideoOut", "RemoteDevice", "RemoteChannel",
                                         "MonitorTour", "MonitorCollection", "DisplaySource", "RecordSource",
                                         "VideoColor", "VideoWidget", "Locales", "Language", "AccessFilter",
                                         "AutoMaintain", "RemoteEvent", "MonitorWall", "VideoOutputComposite",
                                         "RecordBackupRestore"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(CallerStorage, SizeWordAboveTheInputIsRefused) {
  tagCFG_RECORDBACKUPRESTORE_INFO backup{};
  backup.dwSize = sizeof backup + 4;
  EXPECT_EQ(PackOne("RecordBackupRestore", backup), "<fail>");
  EXPECT_EQ(Pack("RecordBackupRestore", &backup, 3), "<fail>");
  tagCFG_MONITORCOLLECTION_INFO collection{};
  collection.dwSize = sizeof collection + 4;
  EXPECT_EQ(PackOne("MonitorCollection", collection), "<fail>");
  EXPECT_EQ(Pack("MonitorCollection", &collection, 3), "<fail>");
}

TEST(CallerStorage, ArraysOfNoCapacityAreNeitherReadNorWritten) {
  // A channel block lies behind the pointer, but the caller offers none.
  std::vector<tagCFG_PTZ_AUTO_MOVE_CHANNEL> channel(1);
  std::memset(channel.data(), 0x5A, sizeof channel[0]);
  tagCFG_PTZ_AUTO_MOVE_LIST moves{channel.data(), 0, -1};
  ASSERT_EQ(ParseOne("PtzAutoMovement", Reply(R"([{"Enable":true}])"), &moves), 1);
  EXPECT_EQ(moves.nRetChannels, 1);
  EXPECT_EQ(channel[0].nCount, 0x5A5A5A5A);

  // The device array has no element, not even element 0's dwSize to read.
  std::unique_ptr<unsigned char[]> none(new unsigned char[0]);
  tagCFG_RECORDBACKUPRESTORE_INFO backup{};
  backup.dwSize = sizeof backup;
  backup.pstuDevices = reinterpret_cast<tagCFG_REMOTE_DEVICE_INFO*>(none.get());
  ASSERT_EQ(ParseOne("RecordBackupRestore", Reply(R"({"BitrateLimit":1,"BackupDevices":{"A":{}}})"), &backup), 1);
  EXPECT_EQ(backup.nRetDeviceCount, 0);
  EXPECT_EQ(PackOne("RecordBackupRestore", backup), "{\"BitrateLimit\":1}\n");

  // More speeds to write than the array holds.
  uint32_t speeds[2] = {1, 2};
  tagCFG_RECORDDOWNLOADSPEED_INFO download{sizeof download, 2, speeds, 3};
  EXPECT_EQ(PackOne("RecordDownloadSpeed", download), "<fail>");
  download.nSpeedCount = 2;
  EXPECT_EQ(PackOne("RecordDownloadSpeed", download), "[1,2]\n");
}

}  // namespace
