// Tokenizer, base64 and MD5 helpers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Utils/Base64.h"
#include "Utils/Md5.h"
#include "Utils/StrParse.h"

namespace {

const char kOutOfRange[] = "Access Violation! Possibly a fatal error, check your code.";

std::vector<std::string> Items(const std::string& text, const std::string& sep, bool trim = true) {
  CStrParse p;
  p.SetSeparator(sep);
  p.SetTrim(trim);
  p.Parse(text);
  std::vector<std::string> out;
  for (int i = 0; i < p.Size(); ++i) out.push_back(p.GetWord(i));
  return out;
}

TEST(StrParse, SplitsAtTheSeparator) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Items("a:b", ":"), (V{"a", "b"}));
  EXPECT_EQ(Items("a::b", ":"), (V{"a", "", "b"}));
  EXPECT_EQ(Items("a:b:", ":"), (V{"a", "b", ""}));
  EXPECT_EQ(Items(":", ":"), (V{"", ""}));
  EXPECT_EQ(Items(" a : b\t", ":"), (V{"a", "b"}));
  EXPECT_EQ(Items(" a : b", ":", false), (V{" a ", " b"}));
  EXPECT_EQ(Items("1&&2", "&&"), (V{"1", "2"}));
  EXPECT_EQ(Items("xAby", "ab"), (V{"xAby"}));  // the search is case-sensitive
}

TEST(StrParse, HandsOutItemsInOrder) {
  CStrParse p("x:y", ":");
  EXPECT_EQ(p.GetWord(-1), "x");
  EXPECT_EQ(p.GetWord(-1), "y");
  EXPECT_EQ(p.GetWord(-1), kOutOfRange);
  EXPECT_EQ(p.GetWord(0), "x");
  EXPECT_EQ(p.GetWord(-1), "y");
  CStrParse n("12:abc", ":");
  EXPECT_EQ(n.GetInt(0), 12);
  EXPECT_EQ(n.GetInt(1), 0);
  EXPECT_EQ(n.GetInt(5), 0);
  CStrParse empty;
  EXPECT_FALSE(empty.Parse(""));
  EXPECT_EQ(empty.Size(), 0);
  empty.SetSeparator("");
  EXPECT_FALSE(empty.Parse("a"));
}

TEST(StrParse, SplitFirstAndTrim) {
  char head[4];
  char rest[16] = {};
  EXPECT_EQ(SplitFirst("abcdef", head, rest, ":", 0, sizeof head), 0);
  EXPECT_STREQ(head, "abc");
  EXPECT_STREQ(rest, "");
  EXPECT_EQ(SplitFirst("", head, rest, ":", 0, sizeof head), -1000);
  char text[] = " \t x y \r\n";
  EXPECT_EQ(TrimBlanks(text, 0), 6);
  EXPECT_STREQ(text, "x y");
}

std::string Encode(const std::string& bytes) {
  std::vector<char> out(static_cast<size_t>(Base64EncodeLen(static_cast<int>(bytes.size()))));
  int n = Base64Encode(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<int>(bytes.size()));
  EXPECT_EQ(n, static_cast<int>(std::strlen(out.data())) + 1);
  return out.data();
}

std::string Decode(const char* text) {
  std::vector<unsigned char> out(static_cast<size_t>(Base64DecodeLen(text)));
  int n = Base64Decode(out.data(), text);
  return std::string(reinterpret_cast<char*>(out.data()), static_cast<size_t>(n));
}

TEST(Base64, EncodesWithPadding) {
  EXPECT_EQ(Encode("Man"), "TWFu");
  EXPECT_EQ(Encode("Ma"), "TWE=");
  EXPECT_EQ(Encode("M"), "TQ==");
  EXPECT_EQ(Encode(""), "");
  EXPECT_EQ(Encode(std::string("\xFF\xFE\x00", 3)), "//4A");
}

TEST(Base64, DecodesUpToTheFirstCharacterOutsideTheAlphabet) {
  EXPECT_EQ(Decode("TWE="), "Ma");
  EXPECT_EQ(Decode("TW\nFu"), "M");
  EXPECT_EQ(Decode("TWFu"), "Man");
  EXPECT_EQ(Decode("T"), "");
  EXPECT_EQ(Base64DecodeLen("TWFu"), 4);
  EXPECT_EQ(Base64DecodeLen(""), 1);
  for (const std::string s : {"", "a", "ab", "abc", "\x01\x80\xFF\x10"}) EXPECT_EQ(Decode(Encode(s).c_str()), s);
}

TEST(Base64, JsonValues) {
  Json::Value v;
  const unsigned char data[] = {1, 2, 3, 250};
  EXPECT_FALSE(SetJsonBase64(v, nullptr, 4));
  EXPECT_FALSE(SetJsonBase64(v, data, 0));
  ASSERT_TRUE(SetJsonBase64(v, data, 4));
  unsigned char out[4] = {};
  int real = 0;
  ASSERT_TRUE(GetJsonBase64(v, out, sizeof out, &real));
  EXPECT_EQ(real, 4);
  EXPECT_EQ(std::memcmp(out, data, 4), 0);
  EXPECT_FALSE(GetJsonBase64(v, out, 3, &real));  // does not fit
  EXPECT_FALSE(GetJsonBase64(Json::Value(5), out, sizeof out, &real));
}

TEST(Md5, DigestsOfTextsAndFiles) {
  char out[33] = {};
  Md5Hex("", 0, out);
  EXPECT_STREQ(out, "d41d8cd98f00b204e9800998ecf8427e");
  Md5Hex("abc", 3, out);
  EXPECT_STREQ(out, "900150983cd24fb0d6963f7d28e17f72");
  std::string longText(1000, 'a');
  Md5Hex(longText.c_str(), 1000, out);
  EXPECT_STREQ(out, "cabe45dcc9ae5b66ba86600cca6b8ba8");
  Md5HexUpper("abc", 3, out);
  EXPECT_STREQ(out, "900150983CD24FB0D6963F7D28E17F72");

  std::string path = (std::filesystem::temp_directory_path() / "tamblix_md5_test.bin").string();
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::string big(10000, 'a');
  std::fwrite(big.data(), 1, big.size(), f);
  std::fclose(f);
  char fileHex[33] = {};
  ASSERT_TRUE(Md5FileHexUpper(path.c_str(), fileHex));
  char textHex[33] = {};
  Md5HexUpper(big.c_str(), static_cast<int>(big.size()), textHex);
  EXPECT_STREQ(fileHex, textHex);
  std::remove(path.c_str());
  EXPECT_FALSE(Md5FileHexUpper(path.c_str(), fileHex));

  char code[9];
  Md5ShortCode(code, "abc");
  EXPECT_EQ(std::strlen(code), 8u);
  for (char c : std::string(code)) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
}

}  // namespace
