// The library reads and writes numbers and JSON texts without stdio and
// jsoncpp's stream writer; what it produces must stay what they produce.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Utils/JsonReader.h"
#include "Utils/JsonValue.h"
#include "Utils/ScanText.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"  // Json::Reader is the reference

namespace {

// The length runs from 0 to maxLength inclusive, because the modulus is maxLength + 1. The
// alphabet must not be empty, or the second modulus would be zero.
std::string RandomText(std::mt19937& rng, const std::string& alphabet, size_t maxLength) {
  std::string s(rng() % (maxLength + 1), ' ');
  for (char& c : s) c = alphabet[rng() % alphabet.size()];
  return s;
}

// Texts near the shapes devices send, and damaged ones.
std::string SectionLike(std::mt19937& rng) {
  // Padded, unpadded, signed and blank-filled sections stand beside plain dates and times.
  // 4294967296 and the run of twenty nines do not fit 32 bits, so the result of an overflowing
  // field is compared as well.
  static const char* const kShapes[] = {"1 08:00:00-18:30:00", "0 00:00:00-24:00:00", "2024-01-02 03:04:05",
                                        "12:34:56-01:02:03", "1 8:0:0-18:30:00", "-1 -8:+0:00-99999999999999999999:1:1",
                                        "4294967296 08:00:00-18:00:00", "  1\t 08 :00:00-18:00:00"};
  std::string s = kShapes[rng() % (sizeof kShapes / sizeof kShapes[0])];
  // Zero to three edits: about one text in four keeps its shape untouched. The loop also ends when
  // erasing has emptied the string, since the position is taken modulo its size.
  const int edits = static_cast<int>(rng() % 4);
  for (int i = 0; i < edits && !s.empty(); ++i) {
    const size_t at = rng() % s.size();
    switch (rng() % 3) {
      case 0: s.erase(at, 1); break;
      // The literal holds 17 characters and the one below 14, so each modulus must follow its
      // literal's length. The insertion goes before an existing character, so nothing is appended
      // at the end.
      case 1: s.insert(at, 1, "0123456789 :-+\t\vx"[rng() % 17]); break;
      default: s[at] = "0123456789 :-+"[rng() % 14];
    }
  }
  return s;
}

// A format with the C library's reading of it, where the format is a literal
// that the compiler checks against the fields.
struct LibraryForm {
  // Handed to ScanText at run time, while `read` has the same literal compiled in; the macro fills
  // both from one argument so that they cannot differ.
  const char* format;
  // A lambda without captures converts to this plain pointer. `v` must have room for every field
  // the format names, seven at most here.
  int (*read)(const char* text, int32_t* v);
};
// The arguments after the format are pasted into the lambda's body, so the `v` in `&v[0]` is the
// lambda's own parameter and means nothing at the place where the macro is used.
#define LIBRARY_FORM(format, ...) \
  LibraryForm { format, [](const char* text, int32_t* v) { return std::sscanf(text, format, __VA_ARGS__); } }

// Each text goes through both readers, and both the returned count and all seven fields must
// agree, including the fields that a failed or short reading never reached.
TEST(ScanText, ReadsAsTheCLibraryReads) {
  static const LibraryForm kForms[] = {
      LIBRARY_FORM("%d %02d:%02d:%02d-%02d:%02d:%02d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]),
      LIBRARY_FORM("%d %d:%d:%d-%d:%d:%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]),
      LIBRARY_FORM("%04d-%02d-%02d %02d:%02d:%02d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]),
      LIBRARY_FORM("%d:%d:%d-%d:%d:%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]),
      LIBRARY_FORM("%d:%d", &v[0], &v[1])};
#undef LIBRARY_FORM
  // A fixed seed repeats the same texts on every run, so a failure can be reproduced.
  std::mt19937 rng(7);
  for (const LibraryForm& form : kForms) {
    const char* format = form.format;
    for (int round = 0; round < 20000; ++round) {
      // Odd rounds stay close to valid sections and so reach the later fields; even rounds draw
      // loose characters, which mostly stop early.
      const std::string text = round % 2 ? SectionLike(rng) : RandomText(rng, "0123456789 :-+\t", 24);
      int32_t ours[7], theirs[7];
      // The fill makes an unwritten field visible: if reading stops after two fields, the other
      // five must still hold 0x5a5a5a5a on both sides.
      for (int i = 0; i < 7; ++i) ours[i] = theirs[i] = 0x5a5a5a5a;
      // One call serves every form. The last form names two fields only, so the loop below also
      // shows that the five spare pointers were not written through.
      const int a = tamblix::ScanText(text.c_str(), format, &ours[0], &ours[1], &ours[2], &ours[3], &ours[4],
                                      &ours[5], &ours[6]);
      const int b = form.read(text.c_str(), theirs);
      ASSERT_EQ(a, b) << format << " [" << text << "]";
      for (int i = 0; i < 7; ++i) ASSERT_EQ(ours[i], theirs[i]) << format << " [" << text << "] field " << i;
      // The time-section forms have a reader of their own.
      if (&form == &kForms[0] || &form == &kForms[1]) {
        TimeSectionRecord section;
        // The same byte pattern as in `theirs`, so that fields neither reader reached compare
        // equal.
        std::memset(&section, 0x5a, sizeof section);
        ASSERT_EQ(tamblix::ScanSection(text.c_str(), &form == &kForms[0], &section), b) << text;
        // This reads sizeof section bytes out of `theirs`. The record must therefore be laid out
        // as the int32 fields in the order of the format, without padding, and be no larger than
        // seven of them.
        ASSERT_EQ(std::memcmp(&section, theirs, sizeof section), 0) << format << " [" << text << "]";
      }
    }
  }
  // Neither array is reset between texts, so fields left unread keep the previous text's values,
  // and both sides must keep the same ones.
  uint32_t day[3] = {7, 7, 7}, expected[3] = {7, 7, 7};
  for (const char* text : {"2024-01-02", "-1-2-3", "99999999999-1-1", "+7-08-09x"}) {
    // The width cuts the number: "99999999999-1-1" gives 9999, then meets a 9 where '-' is due and
    // returns 1. Fields two and three keep the 2 and 3 read from "-1-2-3".
    EXPECT_EQ(tamblix::ScanText(text, "%04u-%02u-%02u", &day[0], &day[1], &day[2]),
              std::sscanf(text, "%04u-%02u-%02u", &expected[0], &expected[1], &expected[2]))
        << text;
    EXPECT_EQ(std::memcmp(day, expected, sizeof day), 0) << text;
  }
}

// The form devices send and texts one step away from it: a digit more or
// less, a sign, a blank, another separator, an early end.
TEST(ScanText, SectionsNearTheDeviceFormReadAsTheCLibraryReads) {
  // Some texts part the two forms. In "1 108:00:00-18:30:00" the strict form takes 10, meets 8
  // instead of ':' and returns 2, while the loose form takes 108 and returns 7. The ending ":005"
  // gives 0 in the strict form and 5 in the loose one.
  const char* const texts[] = {
      "1 08:00:00-18:30:00", "0 00:00:00-24:00:00", "9 99:99:99-99:99:99", "1 08:00:00-18:30:005",
      "1 08:00:00-18:30:00x", "1 08:00:00-18:30:00 7", "1 08:00:00-18:30:0", "1 08:00:00-18:30:",
      "12 08:00:00-18:30:00", "1 108:00:00-18:30:00", "1  08:00:00-18:30:00", "1\t08:00:00-18:30:00",
      "-1 08:00:00-18:30:00", "1 -8:00:00-18:30:00", "1 08:00:00+18:30:00", "1 08-00:00-18:30:00",
      "1 08:00:00-18:3a:00", " 1 08:00:00-18:30:00", "1 08:00:00", "1", "", "108:00:00-18:30:00"};
  for (const char* text : texts) {
    for (const bool strict : {true, false}) {
      int32_t theirs[7];
      for (int32_t& f : theirs) f = 0x5a5a5a5a;
      // A format chosen at run time goes to sscanf here, so the argument list has to suit both
      // forms; each of them names seven int fields.
      const int expected =
          std::sscanf(text, strict ? "%d %02d:%02d:%02d-%02d:%02d:%02d" : "%d %d:%d:%d-%d:%d:%d", &theirs[0],
                      &theirs[1], &theirs[2], &theirs[3], &theirs[4], &theirs[5], &theirs[6]);
      TimeSectionRecord section;
      std::memset(&section, 0x5a, sizeof section);
      EXPECT_EQ(tamblix::ScanSection(text, strict, &section), expected) << text << (strict ? " strict" : " loose");
      EXPECT_EQ(std::memcmp(&section, theirs, sizeof section), 0) << text << (strict ? " strict" : " loose");
    }
  }
}

// The sign counts towards the width: -5 at width 4 is "-005" and at width 2 is "-5". A number
// longer than the width is written whole. The int32 minimum is included because its negation does
// not fit the type.
TEST(ScanText, FormatsAsPrintf) {
  const int32_t values[] = {0, 5, -5, 9, 10, -10, 99, 100, -100, 12345, std::numeric_limits<int32_t>::max(),
                            std::numeric_limits<int32_t>::min()};
  for (int32_t v : values)
    for (int width : {0, 2, 4}) {
      char expected[32];
      if (width)
        std::snprintf(expected, sizeof expected, "%0*d", width, v);
      else
        std::snprintf(expected, sizeof expected, "%d", v);
      // AppendInt adds to the end of its target, so a fresh string for each value leaves only that
      // number's text to compare.
      std::string ours;
      tamblix::AppendInt(ours, v, width);
      EXPECT_EQ(ours, expected) << v << " width " << width;
    }
}

// Arrays and objects are drawn only up to depth 3. Deeper calls take the modulus 7, which leaves
// out cases 7 and 8, so the recursion ends at depth 4 at the latest.
Json::Value RandomValue(std::mt19937& rng, int depth) {
  switch (rng() % (depth > 3 ? 7 : 9)) {
    case 0: return Json::Value();
    // The results lie between about -2^44 and 2^32, beyond the 32-bit ranges yet without overflow
    // in Int64.
    case 1: return Json::Value(static_cast<Json::Int64>(rng()) - static_cast<Json::Int64>(rng()) * 4096);
    case 2:
      // The ends of the integer range: the Int64 minimum, or one of the three largest UInt64
      // values, which no signed type here can hold.
      return rng() % 2 ? Json::Value(std::numeric_limits<Json::Int64>::min())
                       : Json::Value(std::numeric_limits<Json::UInt64>::max() - rng() % 3);
    case 3: {
      static const double kReals[] = {0.1, -0.0, 1e300, 3.0, 1.5, 123456789012345678.0, 1e-7, 2.5e21};
      // One real in eight is NaN or an infinity, which JSON has no number for; the writers must
      // still agree on them.
      const double specials[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()};
      if (rng() % 8 == 0) return Json::Value(specials[rng() % 3]);
      // Dividing by 7 yields many digits that do not end, which tests the choice of digits. A
      // factor of 0 gives zero, and -0.0 keeps its sign.
      return Json::Value(kReals[rng() % 8] * static_cast<double>(rng() % 1000) / 7.0);
    }
    case 4: return Json::Value(rng() % 2 == 0);
    case 5:
    case 6: {
      std::string s(rng() % 12, ' ');
      // Two bytes in three are lower-case letters; the rest can be anything, including zero bytes
      // and broken UTF-8. The constructor taking a begin and an end keeps text after a zero byte.
      for (char& c : s) c = static_cast<char>(rng() % 3 ? 'a' + rng() % 26 : rng() % 256);
      return Json::Value(s.data(), s.data() + s.size());
    }
    case 7: {
      Json::Value a(Json::arrayValue);
      // Half of the indexes are pushed up by 0 to 2, so an element may overwrite an earlier one or
      // leave a gap: index 2 as the only write makes an array of size 3.
      const unsigned n = rng() % 5;
      for (unsigned i = 0; i < n; ++i)
        a[static_cast<Json::ArrayIndex>(rng() % 2 ? i : i + rng() % 3)] = RandomValue(rng, depth + 1);
      return a;
    }
    default: {
      Json::Value o(Json::objectValue);
      const unsigned n = rng() % 5;
      for (unsigned i = 0; i < n; ++i) {
        std::string key(1 + rng() % 4, 'k');
        // 'A' plus 0 to 57 ends at 'z' and takes in the backslash between the letter ranges, so
        // keys need escaping too. A key drawn twice replaces its earlier value.
        for (char& c : key) c = static_cast<char>(rng() % 4 ? 'A' + rng() % 58 : rng() % 256);
        o[key] = RandomValue(rng, depth + 1);
      }
      return o;
    }
  }
}

TEST(JsonWriteCompact, WritesWhatJsoncppsCompactWriterWrites) {
  Json::StreamWriterBuilder builder;
  // An empty indentation makes the writer put everything on one line.
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
  std::mt19937 rng(11);
  for (int round = 0; round < 5000; ++round) {
    const Json::Value v = RandomValue(rng, 0);
    std::ostringstream expected;
    writer->write(v, &expected);
    // JsonWriteCompact ends its text with a line feed, which the stream writer does not add.
    ASSERT_EQ(tamblix::JsonWriteCompact(v), expected.str() + "\n") << round;
  }
}

TEST(JsonMembers, FindsWhatJsonMemberFinds) {
  // Unsorted on purpose of the look-up: a result must follow the position in this list, not an
  // alphabetical one. "Enable" is a prefix of two other names, "A" and "a" differ in case only,
  // and one name is empty.
  static const char* const kNames[] = {"Enable", "EnableDelay", "A", "", "Z", "a", "Enable2", "TimeSection", "B"};
  const tamblix::JsonKeySet keys(kNames, sizeof kNames / sizeof kNames[0]);
  std::mt19937 rng(9);
  for (int round = 0; round < 2000; ++round) {
    // Every tenth round takes any kind of value, so the look-up also meets numbers, texts and
    // null, where nothing can be found.
    Json::Value object = round % 10 == 0 ? RandomValue(rng, 0) : Json::Value(Json::objectValue);
    if (object.isObject())
      for (int i = 0; i < 6; ++i) {
        // The 9 is the number of names above; a name added there is drawn only if this grows too.
        // The other keys repeat one character, as in "CC", and by chance may equal a wanted name
        // such as "A".
        std::string key = rng() % 2 ? kNames[rng() % 9] : std::string(1 + rng() % 3, static_cast<char>('A' + rng() % 60));
        object[key] = static_cast<Json::Int>(rng() % 100);
      }
    const tamblix::JsonMembers members(object, keys);
    for (size_t i = 0; i < sizeof kNames / sizeof kNames[0]; ++i)
      ASSERT_EQ(&members[i], &tamblix::JsonMember(object, kNames[i])) << kNames[i];
  }
}

// One walk over an array gives what index look-ups give: gaps of an array
// built by index read as null, the limit and an early stop are kept.
TEST(ForEachItem, VisitsWhatIndexLookUpsRead) {
  std::mt19937 rng(11);
  for (int round = 0; round < 2000; ++round) {
    Json::Value v = round % 8 == 0 ? RandomValue(rng, 0) : Json::Value(Json::arrayValue);
    if (v.isArray() && round % 8 != 0)
      for (int i = 0, n = static_cast<int>(rng() % 6); i < n; ++i)
        v[static_cast<Json::ArrayIndex>(rng() % 9)] = static_cast<Json::Int>(rng() % 100);
    const unsigned limit = rng() % 10;
    // Stops from 0 to 11 can lie past the last item; the walk must then report that it was
    // completed.
    const unsigned stopAt = rng() % 12;
    std::vector<std::pair<unsigned, const Json::Value*>> walked;
    // The walk has to run before the look-ups below: v[i] on a non-const value stores a null in a
    // gap, and the walk would then meet no gaps at all.
    const bool whole = tamblix::ForEachItem(v, limit, [&](unsigned i, const Json::Value& item) {
      walked.emplace_back(i, &item);
      // The refused item has already been noted, so it counts as visited. With limit 4 and stopAt
      // 3 all four items are seen, and the result is still false.
      return i != stopAt;
    });
    std::vector<std::pair<unsigned, Json::Value>> expected;
    bool expectWhole = true;
    const unsigned n = v.isArray() ? std::min(limit, v.size()) : 0;
    for (unsigned i = 0; i < n; ++i) {
      expected.emplace_back(i, v[i]);
      if (i == stopAt) {
        expectWhole = false;
        break;
      }
    }
    ASSERT_EQ(whole, expectWhole) << round;
    ASSERT_EQ(walked.size(), expected.size()) << round;
    for (size_t k = 0; k < walked.size(); ++k) {
      ASSERT_EQ(walked[k].first, expected[k].first) << round;
      ASSERT_TRUE(*walked[k].second == expected[k].second) << round;
    }
  }
}

// Replies as devices send them, then damaged: what Json::Reader accepts and
// the tree it builds must come out of the library's reader alike.
std::string Damaged(std::mt19937& rng, std::string s) {
  // The draws below use sizeof minus one, which leaves out the literal's closing zero.
  static const char kPieces[] = "{}[]\",:/*\\ntfu0123456789-+.eE \t\r\n\x01\xc3\xa9";
  // Whole tokens that single characters would rarely form. The long integers lie one past the
  // Int64, UInt64 and Int32 maximum, where a reader has to change the type of the number.
  static const char* const kWords[] = {"true", "false", "null", "\\u00e9", "\\ud800\\udc00", "\\ud800",
                                       "/*c*/", "//x\n", "1e5", "-0", "9223372036854775808", "1.5",
                                       "\"\":1,", "18446744073709551616", "2147483648"};
  const int edits = static_cast<int>(rng() % 5);
  for (int i = 0; i < edits; ++i) {
    // An empty text gets position 0, which avoids a modulus of zero and still lets the insertions
    // work; erasing and replacing are skipped for it.
    const size_t at = s.empty() ? 0 : rng() % s.size();
    switch (rng() % 4) {
      case 0:
        if (!s.empty()) s.erase(at, 1 + rng() % 3);
        break;
      case 1: s.insert(at, 1, kPieces[rng() % (sizeof kPieces - 1)]); break;
      case 2: s.insert(at, kWords[rng() % (sizeof kWords / sizeof kWords[0])]); break;
      default:
        if (!s.empty()) s[at] = kPieces[rng() % (sizeof kPieces - 1)];
    }
  }
  return s;
}

// An ASSERT leaves only this function, so the caller goes on with its next text after a failure.
void ExpectSameReading(const std::string& text) {
  Json::Value expected, ours;
  Json::Reader reader;
  bool theirs = false;
  try {
    // The last argument turns off the collecting of comments, so the tree holds values alone.
    theirs = reader.parse(text.data(), text.data() + text.size(), expected, false);
  } catch (...) {
    theirs = false;  // nested too deep
  }
  const bool mine = tamblix::ReadJsonText(text.data(), text.data() + text.size(), ours);
  ASSERT_EQ(mine, theirs) << text;
  // After a refusal only the verdict counts; what either reader left in its tree is not compared.
  if (!theirs) return;
  ASSERT_TRUE(ours == expected) << text;
  // Equality alone would miss a lost sign, since -0.0 == 0.0; the written texts differ there.
  ASSERT_EQ(tamblix::JsonWriteCompact(ours), tamblix::JsonWriteCompact(expected)) << text;
}

TEST(ReadJsonText, AcceptsAndBuildsWhatJsonReaderDoes) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  std::mt19937 rng(5);
  for (int round = 0; round < 20000; ++round) {
    std::ostringstream text;
    std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter())->write(RandomValue(rng, 0), &text);
    // Every fourth text stays as written; the others get zero to four edits.
    ExpectSameReading(round % 4 ? Damaged(rng, text.str()) : text.str());
  }
  // Fixed cases that random damage seldom hits: lone signs, comments between tokens, trailing
  // commas, half surrogate pairs, a repeated key, text after the end of the value.
  for (const char* text : {"", " ", "-", "[-]", "0x10", "01", "1.", "1e", ".5", "+1", "{\"\":1,}", "{\"a\":1,}",
                           "{\"a\":1/*c*/]\"b\":2}", "{} xyz", "[/*c*/1]", "[1 2]", "\"\\ud800\"",
                           "\"\\udc00x\"", "{\"a\":1,\"a\":{\"b\":2}}", "/*x*/ {}", "// c\r\n[1]", "tru",
                           "[1,]", "\"abc", "\"a\\", "{\"a\" : 1}", "-9223372036854775809", "1e400"})
    ExpectSameReading(text);
  // Reals at the edges of the conversion: partial exponents, overflow and
  // underflow, the nearest neighbours of the largest, a text longer than the
  // reader's own buffer for it.
  for (const char* text : {"-1e400", "1e-400", "-1e-400", "4.9e-324", "2.4e-324", "1.7976931348623157e308",
                           "1.7976931348623159e308", "-.5", "-e5", "-.e5", "1.e5", "1e+", "1E-", "-0.0", "0.1e1",
                           "[1.5e3,-2.25E-2,0.30000000000000004]", "00.5", "-00e0",
                           "0.1000000000000000055511151231257827021181583404541015625000000000001",
                           "123456789012345678901234567890123456789012345678901234567890123.5"})
    ExpectSameReading(text);
  // Nesting: 1000 levels are read, more are refused.
  for (int depth : {999, 1000, 1001, 1500})
    ExpectSameReading(std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'));
}

}  // namespace
