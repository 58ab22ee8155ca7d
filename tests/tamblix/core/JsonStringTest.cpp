// JSON text helpers and code-page conversion: buffer rules, truncation at
// character boundaries, and values of the wrong type.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"

namespace {

// "中文" in UTF-8 and in the ANSI code page (GBK).
const char kUtf8[] = "\xE4\xB8\xAD\xE6\x96\x87";
// Two bytes a character here against three in UTF-8, so the same text takes 4 bytes or 6. The
// truncation tests below rest on these lengths.
const char kAnsi[] = "\xD6\xD0\xCE\xC4";

// Looks at all n bytes and does not stop at the first zero, so old text left behind a terminator
// is found too.
bool AllZero(const char* p, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (p[i] != 0) return false;
  return true;
}

TEST(GetJsonString, NonStringValuesGiveFalseAndACleanBuffer) {
  Json::Value object(Json::objectValue);
  object["a"] = 1;
  for (const Json::Value& v : {Json::Value(5), Json::Value(true), object, Json::Value()}) {
    char buf[8];
    // Filled with a visible byte first; otherwise a call that wrote nothing could pass the check
    // for zeros.
    std::memset(buf, 'x', sizeof buf);
    EXPECT_FALSE(GetJsonString(v, buf, sizeof buf, true));
    EXPECT_TRUE(AllZero(buf, sizeof buf));
  }
}

TEST(GetJsonString, CopiesAtMostSizeMinusOneBytes) {
  // Five bytes hold four characters and the terminator, with or without conversion. Cutting the
  // text is not a failure: the result stays true.
  char buf[5];
  EXPECT_TRUE(GetJsonString(Json::Value("abcdefgh"), buf, sizeof buf, false));
  EXPECT_STREQ(buf, "abcd");
  EXPECT_TRUE(GetJsonString(Json::Value("abcdefgh"), buf, sizeof buf, true));
  EXPECT_STREQ(buf, "abcd");
}

TEST(GetJsonString, ConvertsToAnsiAndCutsAtACharacterBoundary) {
  char buf[8];
  EXPECT_TRUE(GetJsonString(Json::Value(kUtf8), buf, sizeof buf, true));
  EXPECT_STREQ(buf, kAnsi);
  // Three bytes are left beside the terminator. The second character would need bytes three and
  // four, so it is dropped whole and not split.
  char small[4];  // room for one two-byte character, not two
  EXPECT_TRUE(GetJsonString(Json::Value(kUtf8), small, sizeof small, true));
  EXPECT_STREQ(small, "\xD6\xD0");
}

TEST(GetJsonStringAnsi, AbsentKeepsContentsWrongTypeClears) {
  Json::Value obj(Json::objectValue);
  obj["n"] = 3;
  char buf[8] = "keep";
  // A missing member leaves a default in the buffer alone, whereas GetJsonString above clears the
  // buffer for a null value. Callers can therefore set a default before this call.
  GetJsonStringAnsi(tamblix::JsonMember(obj, "missing"), buf, sizeof buf);
  EXPECT_STREQ(buf, "keep");
  GetJsonStringAnsi(obj["n"], buf, sizeof buf);
  EXPECT_TRUE(AllZero(buf, sizeof buf));
}

TEST(SetJsonString, NullTextLeavesTargetAndConversionRoundTrips) {
  Json::Value v("old");
  // Null means no text and changes nothing; the empty string in the next call is a text and
  // replaces the old value.
  EXPECT_FALSE(SetJsonString(v, nullptr, true));
  EXPECT_EQ(v.asString(), "old");
  EXPECT_TRUE(SetJsonString(v, "", true));
  EXPECT_EQ(v.asString(), "");
  EXPECT_TRUE(SetJsonString(v, "", false));
  EXPECT_EQ(v.asString(), "");
  EXPECT_TRUE(SetJsonString(v, kAnsi, true));
  EXPECT_EQ(v.asString(), kUtf8);
  EXPECT_TRUE(SetJsonStringUtf8(v, "plain"));
  EXPECT_EQ(v.asString(), "plain");
}

// Known length, converted; the work buffer comes from the record allocator.
TEST(SetJsonStringFromAnsi, ConvertsTheGivenLengthAndKeepsTargetOnFailure) {
  Json::Value v("old");
  // Length 0 is valid and sets an empty string, so "old" is gone; it is not treated like the null
  // and negative cases below.
  SetJsonStringFromAnsi(v, kAnsi, 0);
  EXPECT_TRUE(v.isString());
  EXPECT_EQ(v.asString(), "");
  SetJsonStringFromAnsi(v, kAnsi, 4);
  EXPECT_EQ(v.asString(), kUtf8);
  // The length decides, not a terminator: three of the six characters are taken.
  SetJsonStringFromAnsi(v, "abcdef", 3);
  EXPECT_EQ(v.asString(), "abc");

  v = "old";
  SetJsonStringFromAnsi(v, nullptr, 3);
  SetJsonStringFromAnsi(v, "abc", -1);
  EXPECT_EQ(v.asString(), "old");
  tamblix::HeapBlockHook hook;
  // The next allocation is the work buffer of the conversion. When it fails the target must keep
  // its text, and the failure count of 1 shows that the buffer was really asked for.
  hook.FailNth(1);
  SetJsonStringFromAnsi(v, "abc", 3);
  EXPECT_EQ(v.asString(), "old");
  EXPECT_EQ(hook.Failures(), 1);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(CodePage, EmptyOrOverflowingSourcesFollowTheTruncationRules) {
  char out[16];
  std::memset(out, 'x', sizeof out);
  // The length 1 takes in the terminating zero of the literal, yet the result is 0, because the
  // count leaves the terminator out.
  EXPECT_EQ(Utf8ToAnsiN("", 1, out, sizeof out), 0);
  EXPECT_EQ(out[0], '\0');
  std::memset(out, 'x', sizeof out);
  // A size of 1 has room for the terminator alone; the byte after it must stay 'x'.
  EXPECT_EQ(Utf8ToAnsiN("abc", 3, out, 1), 0);  // nothing fits
  EXPECT_EQ(out[0], '\0');
  EXPECT_EQ(out[1], 'x');
  EXPECT_EQ(Utf8ToAnsiN(nullptr, 3, out, 4), 0);
  EXPECT_EQ(Utf8ToAnsiN("abc", 0, out, 4), 0);
  // A three-byte buffer holds one GBK character and the terminator.
  std::memset(out, 'x', sizeof out);
  // Size 4 leaves three bytes for text. The first character takes two and the second would need
  // four, so the result is 2.
  EXPECT_EQ(Utf8ToAnsiN(kUtf8, 6, out, 4), 2);
  EXPECT_STREQ(out, "\xD6\xD0");
  EXPECT_EQ(AnsiToUtf8N(kAnsi, 4, out, 6), 3);  // the second character does not fit in 5 bytes
  EXPECT_STREQ(out, "\xE4\xB8\xAD");
  // Two source bytes are one character, which becomes three bytes of UTF-8.
  EXPECT_EQ(AnsiToUtf8N(kAnsi, 2, out, sizeof out), 3);  // only len bytes are read
  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(AnsiToUtf8N("abc", 0, out, sizeof out), 0);
  EXPECT_EQ(out[0], '\0');
}

// A device's text read into a record field and written back untouched: bytes
// the code page cannot read come back as sent where the record can hold them
// so; where they would join a neighbour into another character they become
// "?", as a character the other page lacks does.
TEST(CodePage, AReadAndAWriteGiveTheDevicesBytesBackWhereTheRecordCanHoldThem) {
  // Kept apart from the "A" that follows it in the table: a hex escape takes every hex digit after
  // it, so "\xFEA" would be read as one number.
  const std::string fe = "\xFE";
  const struct {
    const char* name;
    std::string json;  // the member's bytes as the device sent them
    // The terminator is included: size 5 holds four bytes of text, so "abc" and one stray byte
    // fill it, and a second stray byte is cut.
    int field;         // the record field's size
    // Used in both directions, for reading into the record and for writing back; when false the
    // bytes are taken as UTF-8 and not converted.
    bool toAnsi;       // the field is in the local code page
    std::string record;
    std::string back;  // the member's bytes as written again
  } rows[] = {
      {"stray 0xFF", "a\xFF-z", 8, true, "a\xFF-z", "a\xFF-z"},
      {"stray 0xFF before a character", "\xFF" + std::string(kUtf8), 8, true, "\xFF" + std::string(kAnsi),
       "\xFF" + std::string(kUtf8)},
      {"stray 0xFE before a trail byte of no character", "a\xFE_z", 8, true, "a\xFE_z", "a\xFE_z"},
      {"stray 0xFE joining A into a character", fe + "A", 8, true, "?A", "?A"},
      {"lone lead byte before a blank", "\xC3 x", 8, true, "\xC3 x", "\xC3 x"},
      {"lone lead byte joining ASCII into a character", "\xC3Go", 8, true, "?Go", "?Go"},
      {"lone lead byte at the end", "ab\xC3", 8, true, "ab\xC3", "ab\xC3"},
      {"unfinished character reading as a GBK one", "ab\xE4\xB8", 8, true, "ab??", "ab??"},
      {"a pair the local page lacks", "\xAA\xA1", 8, true, "\xAA\xA1", "\xAA\xA1"},
      {"936 name as raw bytes, local field", "\xB4\xF3\xC3\xC5", 8, true, "????", "????"},
      {"936 name as raw bytes, UTF-8 field", "\xB4\xF3\xC3\xC5", 8, false, "\xB4\xF3\xC3\xC5", "\xB4\xF3\xC3\xC5"},
      {"stray byte, UTF-8 field", "x\xFFy", 8, false, "x\xFFy", "x\xFFy"},
      {"valid UTF-8", kUtf8, 8, true, kAnsi, kUtf8},
      {"valid UTF-8 and a stray byte", std::string(kUtf8) + "\xFF", 8, true, std::string(kAnsi) + "\xFF",
       std::string(kUtf8) + "\xFF"},
      {"no GBK form", "x\xF0\x9F\x98\x80y", 8, true, "x?y", "x?y"},
      {"no GBK form and a stray byte", "\xF0\x9F\x98\x80\xFF", 8, true, "??", "??"},
      {"a stray byte filling the field", "abc\xFF", 5, true, "abc\xFF", "abc\xFF"},
      {"a stray byte one over the field", "abcd\xFF", 5, true, "abcd", "abcd"},
      {"two stray bytes one over the field", "abc\xFF\xFF", 5, true, "abc\xFF", "abc\xFF"},
      {"a character one over the field", std::string("ab\xFF") + kUtf8, 5, true, "ab\xFF", "ab\xFF"},
      {"characters filling the field", kUtf8, 5, true, kAnsi, kUtf8},
      // Past the stack's work buffer both ways.
      {"a long text and a stray byte", std::string(600, 'l') + "\xFF" + kUtf8, 700, true,
       std::string(600, 'l') + "\xFF" + kAnsi, std::string(600, 'l') + "\xFF" + kUtf8},
  };
  // Each row goes from JSON into the record and back. In "\xC3Go" the lead byte would join the G
  // into another character in the record, so it is stored as "?Go", and the sent byte cannot come
  // back.
  for (const auto& row : rows) {
    // Adds the row's name to each failure message, since the bytes alone are hard to read.
    SCOPED_TRACE(row.name);
    // Four bytes more than the field, all 'x': a write past the field changes them, and a missing
    // terminator lets them show up in the text.
    std::string record(static_cast<size_t>(row.field) + 4, 'x');
    ASSERT_TRUE(GetJsonString(Json::Value(row.json), &record[0], row.field, row.toAnsi));
    EXPECT_EQ(row.record, record.c_str());
    EXPECT_EQ(std::string(4, 'x'), record.substr(static_cast<size_t>(row.field)));  // nothing past the field
    Json::Value back;
    // The text is written back from the record and not from the row's expected text, so both
    // conversions are tested as a chain.
    ASSERT_TRUE(SetJsonString(back, record.c_str(), row.toAnsi));
    EXPECT_EQ(row.back, back.asString());
  }
}

TEST(CodePage, StringAndBufferForms) {
  EXPECT_EQ(Utf8ToAnsiString(""), "");
  EXPECT_EQ(Utf8ToAnsiString(kUtf8), kAnsi);
  EXPECT_EQ(AnsiToUtf8String(kAnsi), kUtf8);
  char buf[8];
  std::memset(buf, 'x', sizeof buf);
  // Size 3 is one character and the terminator; the second character is dropped.
  Utf8ToAnsi(kUtf8, buf, 3);
  EXPECT_STREQ(buf, "\xD6\xD0");
  char raw[16] = {};
  // The character fills all three bytes of the target, so the zeros already in the array end the
  // text for the comparison.
  AnsiToUtf8Raw(kAnsi, 2, raw, 3);
  EXPECT_STREQ(raw, "\xE4\xB8\xAD");
}

TEST(TextTails, TrimUtf8TailAndNormalize) {
  // A writable array, because the text is cut in place.
  char cut[] = "ab\xE4\xB8";
  // In these three cases the result is the number of continuation bytes at the end: 1 for the
  // unfinished character, 0 for the lone lead byte, 2 for the whole one. It does not tell whether
  // something was cut.
  EXPECT_EQ(TrimUtf8Tail(cut, 0), 1);
  EXPECT_STREQ(cut, "ab");
  char lead[] = "ab\xC3";
  EXPECT_EQ(TrimUtf8Tail(lead, 0), 0);
  EXPECT_STREQ(lead, "ab");
  char whole[] = "a\xE4\xB8\xAD";
  EXPECT_EQ(TrimUtf8Tail(whole, 0), 2);
  EXPECT_STREQ(whole, "a\xE4\xB8\xAD");
  EXPECT_EQ(TrimUtf8Tail(nullptr, 0), -1);
  // Of an array only the first element is written, with its keys sorted, on one line ending in a
  // line feed. Text that does not parse gives an empty string.
  EXPECT_EQ(NormalizeJsonText(R"([{"b":1,"a":2},{"c":3}])"), "{\"a\":2,\"b\":1}\n");
  EXPECT_EQ(NormalizeJsonText("not json"), "");
}

TEST(JsonValue, WrongTypesReadAsAbsent) {
  Json::Value arr(Json::arrayValue);
  arr.append(1);
  EXPECT_TRUE(tamblix::JsonMember(arr, "x").isNull());
  EXPECT_TRUE(tamblix::JsonItem(Json::Value("s"), 0).isNull());
  // A number inside a text is not converted; it reads as 0 like any other wrong type.
  EXPECT_EQ(tamblix::JsonInt(Json::Value("12")), 0);
  // Integers keep their low 32 bits, so 4294967295 becomes -1 and, unsigned, -1 becomes
  // 4294967295. The real 1e20 below is held at the int32 maximum instead.
  EXPECT_EQ(tamblix::JsonInt(Json::Value(4294967295u)), -1);
  EXPECT_EQ(tamblix::JsonUInt(Json::Value(-1)), 4294967295u);
  EXPECT_EQ(tamblix::JsonInt(Json::Value(1e20)), 2147483647);
  EXPECT_FALSE(tamblix::JsonBool(Json::Value("true")));
  Json::Value root;
  ASSERT_TRUE(tamblix::JsonParseText(R"({"result":1})", root));
  // The number 1 counts as true here, though the text "true" does not for JsonBool above.
  EXPECT_TRUE(tamblix::JsonResultTrue(root));
  // The same `root` is parsed into again, so the earlier object must be replaced: an array has no
  // "result" and gives false.
  ASSERT_TRUE(tamblix::JsonParseText(R"([true])", root));
  EXPECT_FALSE(tamblix::JsonResultTrue(root));
}

}  // namespace
