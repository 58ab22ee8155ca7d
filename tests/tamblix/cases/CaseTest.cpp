// Every folder beside this file is one converter case named after its
// configuration: "reply.json" is what the device sends, "record" the caller's
// buffer ("<bytes>", or "<bytes> sized" when the buffer begins with its own
// size as dwSize), "packed.json" the text the filled record packs back to.
// A case parses the reply into a cleared buffer, packs the
// bytes the parse reported (the whole buffer when it reported none) and
// compares the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ConverterKit.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(TAMBLIX_CASES_DIR))
    if (e.is_directory()) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ConverterCase : public testing::TestWithParam<std::string> {};

TEST_P(ConverterCase, ReplyParsesAndPacksToTheExpectedText) {
  const fs::path dir = fs::path(TAMBLIX_CASES_DIR) / GetParam();
  std::istringstream shape(ReadFile(dir / "record"));
  uint32_t bytes = 0;
  std::string sized;
  shape >> bytes >> sized;
  ASSERT_GE(bytes, 4u) << "record: <bytes> [sized]";
  const std::string reply = ReadFile(dir / "reply.json");
  ASSERT_FALSE(reply.empty());

  std::vector<unsigned char> record(bytes, 0);
  if (sized == "sized") std::memcpy(record.data(), &bytes, 4);
  int retLen = 0;
  ASSERT_EQ(tamblixtest::Parse(GetParam().c_str(), reply, record.data(), bytes, &retLen), 1);
  ASSERT_LE(retLen, static_cast<int>(bytes));
  const uint32_t filled = retLen > 0 ? static_cast<uint32_t>(retLen) : bytes;
  const std::string packed = tamblixtest::Pack(GetParam().c_str(), record.data(), filled);
  // A new case without its expected text shows what the record packs to.
  ASSERT_TRUE(fs::exists(dir / "packed.json")) << "packed text: " << packed;
  EXPECT_EQ(Trimmed(packed), Trimmed(ReadFile(dir / "packed.json")));
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) {
  std::string n = info.param;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Cases, ConverterCase, testing::ValuesIn(CaseNames()), CaseName);

}  // namespace
