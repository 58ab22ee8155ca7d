// The diagnostic log as a host would use it: named loggers, record lines,
// rotation, the callback queue, enter/leave lines and wide prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "Utils/FunctionTrace.h"
#include "Utils/Log.h"
#include "Utils/LogModuleRegistry.h"
#include "Utils/LogOneImpl.h"
#include "Utils/WideFormat.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class DiagnosticLog : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tamblix_dlog_" + std::to_string(getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override {
    LogClose();
    fs::remove_all(dir_);
  }
  LogSettings Settings(const std::string& name, int level = 2) {
    LogSettings s{};
    std::snprintf(s.path, sizeof s.path, "%s/%s", dir_.c_str(), name.c_str());
    s.level = level;
    return s;
  }
  fs::path dir_;
};

TEST_F(DiagnosticLog, RecordsCarryHeaderAndRespectTheLevel) {
  LogSettings s = Settings("rec.log", 1);
  s.headerNumber = 77;
  ASSERT_EQ(LogInit(&s), 0);
  LogSetSource("C:\\src\\Conv.cpp", 12, 0);
  LogPrintf("value %d", 3);
  LogSetSource("/src/Conv.cpp", 13, 2);
  LogPrintf("above the level");
  LogSetSource(nullptr, 14, 0);
  LogPrintf("no source file");
  LogPrintf(nullptr);
  LogSetLevel(3);
  LogSetSource("/src/Conv.cpp", 15, 3);
  LogPrintf("trace now written");
  LogSetSource(("/src/" + std::string(250, 'L') + ".cpp").c_str(), 16, 3);
  LogPrintf("after a cut header");
  LogClose();
  LogPrintf("after close");

  std::string text = ReadAll(dir_ / "rec.log");
  EXPECT_EQ(text.rfind("Begin Time:", 0), 0u) << text;
  EXPECT_THAT(text, testing::ContainsRegex("\\[[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} error "
                                           "Trevik:77 [0-9]+:[0-9]+ Conv\\.cpp:12\\]value 3\r\n"));
  EXPECT_NE(text.find(" trace Trevik:77 "), std::string::npos);
  EXPECT_NE(text.find("Conv.cpp:15]trace now written\r\n"), std::string::npos);
  // A header longer than 259 characters is cut there, inside the file name.
  const size_t cut = text.find("after a cut header\r\n");
  ASSERT_NE(cut, std::string::npos) << text;
  const size_t start = text.rfind('\n', cut) + 1;
  EXPECT_EQ(cut - start, 259u);
  EXPECT_EQ(text.substr(start, cut - start).find(" trace Trevik:77 "), 24u) << text.substr(start, cut - start);
  EXPECT_EQ(text[cut - 1], 'L');
  for (const char* absent : {"above the level", "no source file", "after close"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST_F(DiagnosticLog, NullSettingsKeepTheCurrentLogger) {
  LogSettings s = Settings("keep.log");
  ASSERT_EQ(LogInit(&s), 0);
  EXPECT_EQ(LogInit(nullptr), -1);
  LogSetSource("a.cpp", 1, 0);
  LogPrintf("still here");
  EXPECT_NE(ReadAll(dir_ / "keep.log").find("still here"), std::string::npos);
}

TEST_F(DiagnosticLog, HexDumpTakesAtMost256Bytes) {
  LogSettings s = Settings("hex.log");
  ASSERT_EQ(LogInit(&s), 0);
  std::vector<unsigned char> bytes(300);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i);
  LogSetSource("h.cpp", 1, 0);
  LogHexDump(bytes.data(), 300);
  LogHexDump(bytes.data(), 0);
  LogHexDump(nullptr, 5);
  std::string text = ReadAll(dir_ / "hex.log");
  size_t start = text.find("h.cpp:1]");
  ASSERT_NE(start, std::string::npos);
  std::string dump = text.substr(start + 8, text.find("\r\n", start) - start - 8);
  EXPECT_EQ(dump.size(), 256u * 3);
  EXPECT_EQ(dump.substr(0, 9), "00 01 02 ");
  EXPECT_EQ(dump.substr(dump.size() - 3), "FF ");
  EXPECT_EQ(Count(text, "h.cpp:1]"), 1u);
}

TEST_F(DiagnosticLog, RotationCopiesToNumberedFilesInTurn) {
  LogSettings s = Settings("rot.log");
  s.maxFileSizeKB = 1;
  s.maxFileCount = 2;
  ASSERT_EQ(LogInit(&s), 0);
  LogSetSource("r.cpp", 1, 0);
  const std::string filler(1100, 'x');
  for (int i = 1; i <= 4; ++i) LogPrintf("record%d %s", i, filler.c_str());
  std::string current = ReadAll(dir_ / "rot.log");
  std::string first = ReadAll(dir_ / "1_rot.log");
  std::string second = ReadAll(dir_ / "2_rot.log");
  EXPECT_EQ(current.rfind("Begin Time:", 0), 0u);
  EXPECT_NE(current.find("record4"), std::string::npos);
  EXPECT_NE(second.find("record2"), std::string::npos);
  // The third rotation came back to copy 1.
  EXPECT_NE(first.find("record3"), std::string::npos);
  EXPECT_EQ(first.find("record1"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "3_rot.log"));
}

// A log or rotation name that holds no file of the host's own (a link to a
// file elsewhere, a second name of one) is never written through.
TEST_F(DiagnosticLog, ALogNameThatIsNoFileOfItsOwnIsNotWrittenThrough) {
  const fs::path victim = dir_ / "victim.txt";
  const struct {
    const char* what;
    int (*make)(const char* target, const char* at);
  } names[] = {{"a link", ::symlink}, {"a second name", ::link}};
  for (const auto& n : names) {
    for (const char* at : {"own.log", "1_own.log"}) {
      SCOPED_TRACE(std::string(n.what) + " at " + at);
      fs::remove_all(dir_);
      fs::create_directories(dir_);
      std::ofstream(victim) << "kept";
      ASSERT_EQ(0, n.make(victim.c_str(), (dir_ / at).c_str()));
      LogSettings s = Settings("own.log");
      s.maxFileSizeKB = 1;
      s.maxFileCount = 2;
      ASSERT_EQ(LogInit(&s), 0);
      LogSetSource("o.cpp", 1, 0);
      const std::string filler(1100, 'x');
      for (int i = 1; i <= 3; ++i) LogPrintf("record%d %s", i, filler.c_str());
      LogClose();
      EXPECT_EQ("kept", ReadAll(victim));
    }
  }
}

TEST_F(DiagnosticLog, TheDefaultPathLiesBesideTheExecutable) {
  std::string exeDir = GetExeDirectory();
  ASSERT_NE(LogOpen(nullptr), nullptr);
  LogSetSource("d.cpp", 1, 0);
  LogPrintf("default");
  LogClose();
  fs::path file = fs::path(exeDir) / "sdk_log" / "sdk_log.log";
  EXPECT_NE(ReadAll(file).find("d.cpp:1]default"), std::string::npos);
  fs::remove_all(fs::path(exeDir) / "sdk_log");
}

TEST_F(DiagnosticLog, PathsResolveAgainstTheExecutableFolder) {
  fs::path exe = dir_ / "bin" / "deep";
  fs::create_directories(exe);
  std::ofstream(dir_ / "bin" / "deep" / "blocker") << "a file, not a folder";
  std::string e = exe.string();
  struct Case {
    std::string path, dir, name;
  } cases[] = {
      {"f.log", e + "/", "f.log"},
      {"a/b.log", e + "/a/", "b.log"},
      {"a\\b\\c.log", e + "/a/b/", "c.log"},
      {"./x/../y/z.log", e + "/y/", "z.log"},
      {"../up.log", (dir_ / "bin").string() + "/", "up.log"},
      {"../../../../../../../../../../../../../q.log", e + "/Log/", "q.log"},
      {dir_.string() + "/abs/f.log", dir_.string() + "/abs/", "f.log"},
      {"blocker/x/f.log", e + "/Log/", "MyLog.log"},
  };
  for (const Case& c : cases) {
    std::string dir, name;
    LogOneImpl::ResolvePath(c.path, e, &dir, &name);
    EXPECT_EQ(dir, c.dir) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
    EXPECT_TRUE(fs::is_directory(dir)) << c.path;
  }
}

TEST_F(DiagnosticLog, ConsoleOutputPrintsNarrowRecordsOnly) {
  LogSettings s = Settings("console.log");
  s.outputType = 2;
  LogOne* logger = LogOpen(&s);
  ASSERT_NE(logger, nullptr);
  testing::internal::CaptureStdout();
  LogSetSource("c.cpp", 5, 1);
  LogPrintf("to the console");
  logger->PrintW(0, u"wide stays off the console");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find(" warn Trevik:0 "), std::string::npos) << out;
  EXPECT_NE(out.find("c.cpp:5]to the console\r\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("wide"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "console.log"));
}

TEST_F(DiagnosticLog, WidePrintsAndEnterLeaveLinesGoToTheFile) {
  LogSettings s = Settings("wide.log", 3);
  LogOne* logger = LogOpen(&s);
  ASSERT_NE(logger, nullptr);
  logger->PrintAtW(0, 0, "w.cpp", 9, u"%s=%d \u4e2d", u"name", 4);
  { FunctionTrace trace(&logger, "ParseThing", 30); }
  // The tracer's name was copied into the thread's source, so a record after
  // the tracer is gone still shows it.
  logger->Print(0, "after the scope");
  logger->SetLevel(2);
  { FunctionTrace quiet(&logger, "QuietThing", 40); }
  logger->TraceAt(0, "t.cpp", 1, true);
  LogOne* none_logger = nullptr;
  FunctionTrace nothing(&none_logger, "NoLogger", 1);

  std::string text = ReadAll(dir_ / "wide.log");
  EXPECT_NE(text.find("w.cpp:9]name=4 \xD6\xD0\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" info Trevik:0 "), std::string::npos);
  EXPECT_NE(text.find("ParseThing:30][Enter]\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("ParseThing:30][Leave]\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("ParseThing:30]after the scope\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("QuietThing"), std::string::npos);
  EXPECT_EQ(text.find("t.cpp:1"), std::string::npos);
}

TEST_F(DiagnosticLog, DisabledLoggerWritesNothing) {
  LogSettings s = Settings("off.log");
  LogOne* logger = LogOpen(&s);
  ASSERT_NE(logger, nullptr);
  logger->Disable();
  logger->PrintAt(0, 0, "o.cpp", 1, "hidden");
  logger->Enable();
  logger->PrintAt(0, 0, "o.cpp", 2, "shown");
  std::string text = ReadAll(dir_ / "off.log");
  EXPECT_EQ(text.find("hidden"), std::string::npos);
  EXPECT_NE(text.find("shown"), std::string::npos);
}

TEST_F(DiagnosticLog, RemovingAnotherModuleKeepsARegisteredLoggerForReuse) {
  LogSettings a = Settings("a.log");
  LogSettings b = Settings("b.log");
  LogOne* first = LogOpen(&a);
  ASSERT_NE(first, nullptr);
  LogRemoveModule(b.path);  // not registered, but the current logger is cleared
  LogSetSource("m.cpp", 1, 0);
  LogPrintf("nobody hears this");
  EXPECT_EQ(LogOpen(&a), first);  // the registered logger comes back
  LogSetSource("m.cpp", 2, 0);
  LogPrintf("heard again");
  std::string text = ReadAll(dir_ / "a.log");
  EXPECT_EQ(text.find("nobody"), std::string::npos);
  EXPECT_NE(text.find("heard again"), std::string::npos);

  std::u16string wide = Utf8ToUtf16(a.path);
  LogRemoveModuleW(wide.c_str());
  EXPECT_FALSE(LogModules().HasName(wide));
  LogPrintf("gone");
  EXPECT_EQ(ReadAll(dir_ / "a.log").find("gone"), std::string::npos);
}

struct Gate {
  std::mutex m;
  std::condition_variable cv;
  bool entered = false, open = false;
  std::vector<uint32_t> sequences;
  std::vector<std::string> texts;
};

void GatedCallback(uint32_t sequence, const char* text, uint32_t length, void* user) {
  Gate* g = static_cast<Gate*>(user);
  std::unique_lock<std::mutex> l(g->m);
  g->sequences.push_back(sequence);
  g->texts.emplace_back(text, length);
  g->entered = true;
  g->cv.notify_all();
  g->cv.wait(l, [g] { return g->open; });
}

TEST_F(DiagnosticLog, TheCallbackQueueHoldsAHundredRecords) {
  Gate gate;
  LogSettings s = Settings("cb.log");
  s.callback = GatedCallback;
  s.callbackUser = &gate;
  ASSERT_EQ(LogInit(&s), 0);
  LogSetSource("q.cpp", 1, 0);
  LogPrintf("r1");
  {
    std::unique_lock<std::mutex> l(gate.m);
    gate.cv.wait(l, [&] { return gate.entered; });  // the writer holds r1
  }
  for (int i = 2; i <= 102; ++i) LogPrintf("r%d", i);  // r102 finds 100 waiting
  {
    std::unique_lock<std::mutex> l(gate.m);
    gate.open = true;
    gate.cv.notify_all();
    gate.cv.wait(l, [&] { return gate.sequences.size() == 101; });
  }
  LogPrintf("r103");
  {
    std::unique_lock<std::mutex> l(gate.m);
    gate.cv.wait(l, [&] { return gate.sequences.size() == 102; });
  }
  EXPECT_EQ(gate.sequences[0], 1u);
  EXPECT_EQ(gate.sequences[100], 101u);
  EXPECT_EQ(gate.sequences[101], 103u);  // 102 was dropped, its number used up
  EXPECT_NE(gate.texts[101].find("q.cpp:1]r103\r\n"), std::string::npos);
  LogClose();  // stops the writer
}

TEST_F(DiagnosticLog, AWriterStartedAgainAfterAStopRuns) {
  Gate gate;
  gate.open = true;
  LogSettings s = Settings("restart.log");
  LogOne* logger = LogOpen(&s);
  ASSERT_NE(logger, nullptr);
  ASSERT_TRUE(logger->StartCallback(GatedCallback, &gate));
  EXPECT_TRUE(logger->StopCallback());
  ASSERT_TRUE(logger->StartCallback(GatedCallback, &gate));
  logger->PrintAt(0, 0, "s.cpp", 3, "after restart");
  std::unique_lock<std::mutex> l(gate.m);
  gate.cv.wait(l, [&] { return !gate.texts.empty(); });
  EXPECT_NE(gate.texts[0].find("s.cpp:3]after restart"), std::string::npos);
}

TEST(DiagnosticLogRegistry, NamesMapToOneLoggerEach) {
  static int deleted;
  deleted = 0;
  struct Counted : LogOneImpl {
    Counted() : LogOneImpl(std::string(), kOutputConsole) {}
    ~Counted() override { ++deleted; }
  };
  LogModuleRegistry registry;
  auto* a = new Counted;
  int idA = registry.Add(u"a", a);
  int idB = registry.Add(u"b", new Counted);
  EXPECT_EQ(idB, idA + 1);
  EXPECT_EQ(registry.Add(u"a", new Counted), idA);  // the offered one is deleted
  EXPECT_EQ(deleted, 1);
  int id = 0;
  EXPECT_EQ(registry.FindByName(u"a", &id), a);
  EXPECT_EQ(id, idA);
  EXPECT_EQ(registry.FindByName(u"A", &id), nullptr);  // exact names
  EXPECT_EQ(id, -1);
  registry.Select(idA);
  EXPECT_EQ(registry.Selected(), a);
  EXPECT_TRUE(registry.RemoveByLogger(a));
  EXPECT_EQ(registry.Selected(), nullptr);
  EXPECT_EQ(deleted, 2);
  EXPECT_TRUE(registry.RemoveById(idB));
  EXPECT_FALSE(registry.RemoveByName(u"b"));
  EXPECT_EQ(deleted, 3);
  EXPECT_EQ(registry.Add(u"c", new Counted), idB + 1);  // ids are not reused
  EXPECT_TRUE(registry.RemoveByName(u"c"));
}

TEST(DebugOutput, LinesCarryTimeAndThread) {
  testing::internal::CaptureStderr();
  DebugPrintf("hello %d", 5);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}\\([0-9]+\\) hello 5"));
}

TEST(WideFormat, ConversionsFollowWideFormatConventions) {
  struct Case {
    const char* what;
    std::u16string expected;
    size_t (*format)(char16_t*, size_t);
  } cases[] = {
      {"wide text and numbers", u"ab-5-ff-FF-18446744073709551615",
       [](char16_t* b, size_t n) {
         return FormatWide(b, n, u"%s-%d-%x-%X-%llu", u"ab", 5, 255u, 255u, ~0ull);
       }},
      {"narrow texts are ANSI", u"\u4e2d/x",
       [](char16_t* b, size_t n) { return FormatWide(b, n, u"%hs/%S", "\xD6\xD0", "x"); }},
      {"width, precision, padding", u"[   ab][c  ][007][3.1]",
       [](char16_t* b, size_t n) {
         return FormatWide(b, n, u"[%5.2s][%-3c][%03d][%.1f]", u"abc", u'c', 7, 3.14);
       }},
      {"star width and size lengths", u"[  9][-12][34]",
       [](char16_t* b, size_t n) {
         return FormatWide(b, n, u"[%*d][%I64d][%zu]", 3, 9, static_cast<long long>(-12),
                           static_cast<size_t>(34));
       }},
      {"null texts and percent", u"(null) 100%",
       [](char16_t* b, size_t n) {
         return FormatWide(b, n, u"%s 100%%", static_cast<const char16_t*>(nullptr));
       }},
  };
  for (const Case& c : cases) {
    char16_t buffer[128];
    size_t n = c.format(buffer, 128);
    EXPECT_EQ(std::u16string(buffer, n), c.expected) << c.what;
    EXPECT_EQ(buffer[n], u'\0') << c.what;
  }
}

TEST(WideFormat, NeverWritesThroughPercentNAndStopsAtCapacity) {
  int target = 42;
  char16_t buffer[8];
  size_t n = FormatWide(buffer, 8, u"a%nb", &target);
  EXPECT_EQ(std::u16string(buffer, n), u"ab");
  EXPECT_EQ(target, 42);
  n = FormatWide(buffer, 4, u"%s", u"abcdef");
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(std::u16string(buffer), u"abc");
  EXPECT_EQ(FormatWide(buffer, 0, u"abc"), 0u);
  EXPECT_EQ(FormatWide(buffer, 8, nullptr), 0u);
  EXPECT_EQ(buffer[0], u'\0');
}

}  // namespace
