// Translation table loading and the rotating result buffers.
#include "helper/ErrorText.h"
#include "helper/LangText.h"
#include "helper/LangTextTable.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

namespace {
// Checks three things: loading XML files into a translation table, the GetLangText functions that
// look a key up, and the functions that turn error codes into text. The table tests load a file
// into a table of their own, mostly one that WriteTemp has just put in the current directory. The
// GetLangText tests share one ring of result buffers, so they check only how calls follow one
// another and not which buffer comes first.
std::string WriteTemp(const std::string& name, const std::string& text)
{
    std::string path = (std::filesystem::current_path() / name).string();
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the caller loads it. Binary mode keeps the bytes exactly as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
} // namespace

TEST(LangTextTable, LoadsEntriesLaterOneWins)
{
    std::string path = WriteTemp("lang_ok.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Lang>\n<!-- comment -->\n"
        "<Text name=\"OK\" value=\"\xE7\xA1\xAE\xE5\xAE\x9A\"/>\n"
        "<Text name=\"Dup\" value=\"first\"/>\n<Other name=\"Dup\" value=\"second\"/>\n"
        "<Text name=\"Empty\" value=\"\"/>\n<Text name=\"NoValue\"/>\n<Text value=\"no name\"/>\n</Lang>\n");
    CLangTextTable table;
    std::string error;
    ASSERT_TRUE(table.Load(path, &error)) << error;
    EXPECT_EQ(u"\u786e\u5b9a", *table.Find(u"OK"));
    // The second Dup comes from an element called Other, so entries are taken by their name
    // attribute, whatever the element is called.
    EXPECT_EQ(u"second", *table.Find(u"Dup"));
    // An empty value is a real entry and is found, while a missing value attribute leaves no entry
    // at all.
    EXPECT_EQ(u"", *table.Find(u"Empty"));
    EXPECT_EQ(nullptr, table.Find(u"NoValue"));
    EXPECT_EQ(nullptr, table.Find(u"ok"));
    // OK, Dup and Empty: the repeated key counts once, and the rows lacking a value or a name add
    // nothing.
    EXPECT_EQ(3u, table.Size());
}

TEST(LangTextTable, BadFileReportsRowAndKeepsTable)
{
    // The Text element opened on row 2 is never closed, so parsing fails and the message has to
    // name that row.
    std::string path = WriteTemp("lang_bad.xml", "<Lang>\n<Text name=\"a\" value=\"b\">\n</Lang>");
    CLangTextTable table;
    std::string error;
    EXPECT_FALSE(table.Load(path, &error));
    EXPECT_NE(std::string::npos, error.find("LoadLangConfig Fail path")) << error;
    EXPECT_NE(std::string::npos, error.find("errorRow 2")) << error;
    EXPECT_EQ(0u, table.Size());
}

// The test program has no "Language.xml" beside it: keys come back unchanged.
TEST(LangText, RotatesFiveBuffers)
{
    const char16_t* first = GetLangText(u"one");
    const char16_t* second = GetLangText(u"two");
    GetLangText(u"three");
    GetLangText(u"four");
    const char16_t* fifth = GetLangText(u"five");
    // Three more calls were made since this pointer was returned, and its text still stands.
    EXPECT_EQ(u"two", std::u16string(second));
    EXPECT_EQ(u"five", std::u16string(fifth));
    // The sixth call takes the first buffer again, so the old pointer now reads "six". A result
    // lasts for four further calls; keep a copy for longer use.
    const char16_t* sixth = GetLangText(u"six");
    EXPECT_EQ(first, sixth);
    EXPECT_EQ(u"six", std::u16string(first));
    EXPECT_EQ(u"", std::u16string(GetLangText(nullptr)));
    // A shorter text in a buffer that held a longer one ends at its own end,
    // also when the key is itself an earlier result.
    for (int i = 0; i < 5; ++i)
        GetLangText(u"a much longer text");
    // Five long texts fill the whole ring, so whichever buffer comes next held a longer text
    // before.
    EXPECT_EQ(u"ab", std::u16string(GetLangText(u"ab")));
    const char16_t* kept = GetLangText(u"cd");
    for (int i = 0; i < 4; ++i)
        GetLangText(u"x");
    // The four calls above used up the other buffers, so this one writes into the very buffer that
    // its key points to.
    EXPECT_EQ(u"cd", std::u16string(GetLangText(kept))) << "written into the buffer it is read from";
}

TEST(LangText, LongTextIsCutAndTerminated)
{
    std::u16string longKey(3000, u'k');
    const char16_t* out = GetLangText(longKey.c_str());
    // A result buffer takes 1023 characters and the terminator. GetLangTextString returns a string
    // of its own and keeps all 3000.
    EXPECT_EQ(1023u, std::u16string(out).size());
    EXPECT_EQ(longKey, GetLangTextString(longKey.c_str()));
}

TEST(LangText, ManyThreadsGetTheirOwnText)
{
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &wrong] {
            // Each thread has its own length and letter, from ten 'a' to thirteen 'd', so text
            // from another thread cannot pass for its own.
            std::u16string key(10 + t, static_cast<char16_t>(u'a' + t));
            for (int i = 0; i < 2000; ++i)
                if (GetLangTextString(key.c_str()) != key)
                    ++wrong;
        });
    // All threads must be joined before the counter is read, and destroying a joinable std::thread
    // would end the program.
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(0, wrong.load());
}

TEST(ErrorText, Tables)
{
    // A code without a text is shown as eight upper-case hex digits, padded with zeros: 7 becomes
    // 0x00000007.
    EXPECT_EQ(u"unknow error, code: 0x8000000A", GetDeviceErrorText(0x8000000A));
    EXPECT_EQ(u"unknow error, code: 0x00000007", GetDeviceErrorText(7));
    EXPECT_EQ(u"password error", GetDeviceErrorText(0x80000096));
    EXPECT_EQ(u"password error", GetDeviceErrorText(0x80000097));
    EXPECT_EQ(u"Device not support this operation", GetDeviceErrorText(0x8000004F));
    EXPECT_EQ(u"Device not support this operation", GetDeviceErrorText(0x80000400));
    EXPECT_EQ(u"Connect Host error", GetDeviceErrorText(0x90002002));
    // These lie next to or beyond codes that have a text: 7 before 8, 26 after 25, 33 after 32.
    for (uint32_t code : {7u, 26u, 33u, 1000u})
        EXPECT_EQ(u"Other errors", GetHttpErrorText(code)) << code;
    EXPECT_EQ(u"Login failed.", GetHttpErrorText(19));
    EXPECT_EQ(u"Login failed.", GetHttpErrorText(25));
    EXPECT_EQ(u"RootCertNotMatch", GetHttpErrorText(32));
    EXPECT_EQ(u"Operate With High Level Security Error", GetHttpErrorText(8));
}

TEST(ErrorText, SdkTextHonoursBuffer)
{
    char16_t buf[1024];
    GetSdkErrorText(buf, 1024, 0x80000097);
    EXPECT_EQ(u"Password not match.", std::u16string(buf));
    GetSdkErrorText(buf, 1024, 0x12345);
    EXPECT_EQ(u"Unknown Error.", std::u16string(buf));
    char16_t small[6];
    for (char16_t& c : small)
        c = u'x';
    // Size 5 is one less than the array: four letters and the terminator fit, and the last element
    // must keep its 'x'.
    GetSdkErrorText(small, 5, 0);
    EXPECT_EQ(u"Oper", std::u16string(small));
    EXPECT_EQ(u'x', small[5]);
}

TEST(LangTextTable, ShippedFileLoads)
{
    CLangTextTable table;
    std::string error;
    ASSERT_TRUE(table.Load(std::string(QUILLON_RUNTIME_SOURCE) + "/Language.xml", &error)) << error;
    EXPECT_GT(table.Size(), 500u);
    // ASSERT rather than EXPECT, because the next line dereferences the result.
    ASSERT_NE(nullptr, table.Find(u"Attention"));
    EXPECT_EQ(u"Attention", *table.Find(u"Attention"));
    ASSERT_NE(nullptr, table.Find(u"unknow error, code:"));
    EXPECT_EQ(u"Unknown error, code:", *table.Find(u"unknow error, code:"));
    ASSERT_NE(nullptr, table.Find(u"VDPParameterNotReady"));
}
