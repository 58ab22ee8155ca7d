// Resolution and compression name tables and the lookups between sizes and keys.
#include "NameTables.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

using namespace quendrel;

TEST(ResolutionTable, SizeToIndexInBothTables) {
  struct Case { int width, height, pal, ntsc; };
  const Case cases[] = {
      {704, 576, 0, -1},    {704, 480, -1, 0},    // D1 differs by standard
      {352, 288, 3, -1},    {352, 240, -1, 3},    // CIF
      {176, 144, 4, -1},    {176, 120, -1, 4},    // QCIF
      {960, 576, 39, -1},   {960, 480, -1, 39},   // 960H
      {960, 720, 40, 40},   {640, 360, 5, 5},     // 640x360 is NHD, never HVGAW
      {1280, 720, 26, 26},  {1920, 1080, 27, 27}, {3840, 2160, 29, 29},
      {1408, 1024, 36, 36}, {2336, 1752, 42, 42},
      {1920, 1088, -1, -1}, {0, 0, -1, -1},       // in neither table
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolutionIndexFromSize(c.width, c.height, 0), c.pal) << c.width << "x" << c.height;
    EXPECT_EQ(ResolutionIndexFromSize(c.width, c.height, 1), c.ntsc) << c.width << "x" << c.height;
  }
}

TEST(ResolutionTable, EveryIndexRoundTripsThroughItsSize) {
  for (int ntsc : {0, 1}) {
    for (int i = 0; i < kResolutionCount; ++i) {
      int w = 0, h = 0;
      ResolutionSizeFromIndex(i, w, h, ntsc);
      ASSERT_GT(w, 0) << i;
      EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), (ntsc ? ResolutionSizesNtsc : ResolutionSizesPal)[i]);
      // Only the second 640x360 entry maps back to the first.
      EXPECT_EQ(ResolutionIndexFromSize(w, h, ntsc), i == 43 ? 5 : i) << ResolutionNames[i];
    }
  }
  // The two size tables differ only at 0 to 4 and 39.
  for (int i = 0; i < kResolutionCount; ++i)
    EXPECT_EQ(std::string(ResolutionSizesPal[i]) == ResolutionSizesNtsc[i], i > 4 && i != 39) << i;
  EXPECT_STREQ(ResolutionNames[43], "HVGAW");
  EXPECT_STREQ(ResolutionNames[28], "1080N");
}

TEST(ResolutionTable, IndexOutsideTheTableLeavesTheSize) {
  for (int index : {44, -2, 1000}) {
    int w = 7, h = 9;
    ResolutionSizeFromIndex(index, w, h, 0);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 9);
  }
}

TEST(CompressionTables, NamesAndKeys) {
  const std::pair<const char*, int> video[] = {{"MPEG4", 0}, {"MJPG", 5}, {"H.264", 7}, {"H.264H", 8},
                                               {"H.264B", 9}, {"H.265", 10}, {"SVAC2", 12}, {"h.264", -1},
                                               {"", -1},      {"H.266", -1}};
  for (const auto& c : video) EXPECT_EQ(VideoCompressionIndex(c.first), c.second) << c.first;
  const std::pair<const char*, int> audio[] = {{"PCM", 0},  {"G.711A", 2},       {"G.711Mu", 3}, {"AAC", 8},
                                               {"MPEG2-Layer2", 9}, {"G.722.1", 12}, {"G.723", 13},
                                               {"G.722", -1}, {"g.711a", -1}};
  for (const auto& c : audio) EXPECT_EQ(AudioCompressionIndex(c.first), c.second) << c.first;
  EXPECT_STREQ(VideoCompressionNames[kVideoCompressionCount - 1], "SVAC2");
  EXPECT_STREQ(AudioCompressionNames[kAudioCompressionCount - 1], "G.723");
}

TEST(ResolutionFile, LoadsEntriesByNameLastOneWins) {
  char folder[] = "/tmp/quendrel-resXXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  std::string dir = folder;
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(folder), 0);

  LoadResolutionTable();
  EXPECT_TRUE(ResolutionTable().empty()); // no file

  std::filesystem::create_directories(dir + "/Config");
  std::ofstream(dir + "/Config/Resulotion.xml")
      << "<Resolutions>\n"
         "  <Item name=\"D1\" Pvalue=\"704*576\" Nvalue=\"704*480\"/>\n"
         "  <!-- a comment node -->\n"
         "  <Item name=\"CIF\" Pvalue=\"352*288\" Nvalue=\"352*240\"/>\n"
         "  <Item name=\"D1\" Pvalue=\"720*576\" Nvalue=\"720*480\"/>\n"
         "  <Item name=\"Broken\" Pvalue=\"1*1\"/>\n"
         "</Resolutions>\n";
  LoadResolutionTable();
  ResolutionMap map = ResolutionTable();
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map["D1"]->Pvalue, "720*576");
  EXPECT_EQ(map["D1"]->Nvalue, "720*480");
  EXPECT_EQ(map["CIF"]->Nvalue, "352*240");

  std::ofstream(dir + "/Config/Resulotion.xml") << "<Resolutions><Item name=";
  LoadResolutionTable();
  EXPECT_TRUE(ResolutionTable().empty()); // does not parse: emptied

  // A pipe there is not waited on; should it be, a writer that comes and goes ends the wait.
  std::filesystem::remove(dir + "/Config/Resulotion.xml");
  ASSERT_EQ(mkfifo((dir + "/Config/Resulotion.xml").c_str(), 0600), 0);
  std::atomic<bool> done{false}, unblocked{false};
  std::thread watchdog([&]() {
    for (int waited = 0; waited < 500 && !done; ++waited) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    while (!done) {
      unblocked = true;
      const int fd = ::open((dir + "/Config/Resulotion.xml").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  LoadResolutionTable();
  done = true;
  watchdog.join();
  EXPECT_FALSE(unblocked);
  EXPECT_TRUE(ResolutionTable().empty());

  ASSERT_EQ(chdir(previous), 0);
  std::filesystem::remove_all(dir);
}
