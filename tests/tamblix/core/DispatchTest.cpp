// Entry points and name dispatch: argument checks, case-insensitive lookup,
// unknown names, and converters that throw.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "convert/ConverterRegistry.h"
#include "tamblix/tamblix.h"

namespace {

int g_parseCalls = 0;
int g_packCalls = 0;
uint32_t g_lastInSize = 0;

int ProbeParse(const char*, void* out, uint32_t, int* retLen) {
  ++g_parseCalls;
  std::memset(out, 0x5A, 4);
  if (retLen) *retLen = 4;
  return 1;
}
int ProbePack(const void*, uint32_t inSize, char* out, uint32_t) {
  ++g_packCalls;
  g_lastInSize = inSize;
  out[0] = 'p';
  return inSize >= 4 ? 1 : 0;
}
int ThrowingParse(const char*, void*, uint32_t, int*) { throw std::runtime_error("bad reply"); }
int ThrowingPack(const void*, uint32_t, char*, uint32_t) { throw std::logic_error("bad record"); }

const tamblix::ConverterEntry kEntries[] = {
    {"DispatchProbe", ProbeParse, ProbePack},
    {"DispatchProbe.parseOnly", ProbeParse, nullptr},
    {"DispatchProbeThrows", ThrowingParse, ThrowingPack},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override { g_parseCalls = g_packCalls = 0; }
  char record_[16] = {};
  char text_[64] = {};
  int32_t retLen_ = -7;
};

TEST_F(Dispatch, NamesMatchWithoutRegardToCase) {
  for (const char* name : {"DispatchProbe", "DISPATCHPROBE", "dispatchprobe"}) {
    EXPECT_EQ(CORVA_ParseData(name, "{}", record_, sizeof record_, &retLen_), 1) << name;
    EXPECT_EQ(CORVA_PacketData(name, record_, sizeof record_, text_, sizeof text_), 1) << name;
  }
  EXPECT_EQ(g_parseCalls, 3);
  EXPECT_EQ(g_packCalls, 3);
}

TEST_F(Dispatch, ParseRefusesMissingArgumentsWithoutCallingTheConverter) {
  EXPECT_EQ(CORVA_ParseData(nullptr, "{}", record_, sizeof record_, &retLen_), 0);
  EXPECT_EQ(CORVA_ParseData("DispatchProbe", nullptr, record_, sizeof record_, &retLen_), 0);
  EXPECT_EQ(CORVA_ParseData("DispatchProbe", "{}", nullptr, sizeof record_, &retLen_), 0);
  EXPECT_EQ(CORVA_ParseData("DispatchProbe", "{}", record_, 0, &retLen_), 0);
  EXPECT_EQ(g_parseCalls, 0);
  EXPECT_EQ(retLen_, -7);
  EXPECT_EQ(CORVA_ParseData("DispatchProbe", "{}", record_, sizeof record_, nullptr), 1);
}

TEST_F(Dispatch, PackRefusesNullPointersButLeavesSizesToTheConverter) {
  EXPECT_EQ(CORVA_PacketData(nullptr, record_, 4, text_, sizeof text_), 0);
  EXPECT_EQ(CORVA_PacketData("DispatchProbe", nullptr, 4, text_, sizeof text_), 0);
  EXPECT_EQ(CORVA_PacketData("DispatchProbe", record_, 4, nullptr, sizeof text_), 0);
  EXPECT_EQ(g_packCalls, 0);
  EXPECT_EQ(CORVA_PacketData("DispatchProbe", record_, 0, text_, sizeof text_), 0);
  EXPECT_EQ(g_packCalls, 1);
  EXPECT_EQ(g_lastInSize, 0u);
}

TEST_F(Dispatch, UnknownNamesAndMissingDirectionsTouchNothing) {
  std::memset(text_, 'x', sizeof text_);
  EXPECT_EQ(CORVA_ParseData("NoSuchConfig", "{}", record_, sizeof record_, &retLen_), 0);
  EXPECT_EQ(CORVA_PacketData("NoSuchConfig", record_, 4, text_, sizeof text_), 0);
  EXPECT_EQ(CORVA_PacketData("DispatchProbe.parseOnly", record_, 4, text_, sizeof text_), 0);
  EXPECT_EQ(retLen_, -7);
  EXPECT_EQ(record_[0], 0);
  EXPECT_EQ(text_[0], 'x');
  std::string longName(300, 'a');
  EXPECT_EQ(CORVA_ParseData(longName.c_str(), "{}", record_, sizeof record_, &retLen_), 0);
}

TEST_F(Dispatch, AConverterThatThrowsFailsTheCall) {
  EXPECT_EQ(CORVA_ParseData("DispatchProbeThrows", "{}", record_, sizeof record_, &retLen_), 0);
  EXPECT_EQ(CORVA_PacketData("DispatchProbeThrows", record_, 4, text_, sizeof text_), 0);
}

TEST_F(Dispatch, EventEntryPointsRefuseTheirArguments) {
  auto cb = [](int32_t, void*, int32_t, int32_t, int32_t, uintptr_t) {};
  EXPECT_EQ(CORVA_ParseAnalyzerEventData("{}", 2, nullptr, 0), 0);
  EXPECT_EQ(CORVA_ParseAnalyzerEventData(nullptr, 2, cb, 0), 0);
  EXPECT_EQ(CORVA_ParseDataByCallback("{}", 2, nullptr, 0), 0);
  EXPECT_EQ(CORVA_ParseDataByCallback(nullptr, 2, cb, 0), 0);
  char out[16];
  EXPECT_EQ(CORVA_ParseVideoInAnalyse("VideoInAnalyse.getTemplateRule", 0, "{}", 0, out, sizeof out), 0);
  EXPECT_EQ(CORVA_ParseVideoInAnalyse(nullptr, 0, "{}", 2, out, sizeof out), 0);
  EXPECT_EQ(CORVA_ParseVideoInAnalyse("m", 0, "{}", 2, out, 0), 0);
}

TEST(Registry, NoNameIsRegisteredTwiceInOneDirection) {
  EXPECT_TRUE(tamblix::DuplicateConverterNames().empty());
  auto parse = tamblix::RegisteredNames(tamblix::Direction::Parse);
  EXPECT_NE(std::find(parse.begin(), parse.end(), "GPS"), parse.end());
}

}  // namespace
