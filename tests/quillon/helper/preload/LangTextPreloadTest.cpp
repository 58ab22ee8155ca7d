// The language table read ahead on a thread of its own at start: the texts
// are those of the file as it was then, and a table that could not be read
// yet is still read by the first text asked for.
#include "helper/LangText.h"
#include "helper/ProgramDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const char* const kNone = nullptr;
const char kGood[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Lang>\n<Text name=\"OK\" value=\"Fine\"/>\n</Lang>\n";
const char kOther[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Lang>\n<Text name=\"OK\" value=\"Changed\"/>\n</Lang>\n";
const char kBroken[] = "<Lang>\n<Text name=\"OK\" value=\"Broken\">\n</Lang>";

std::string TableFile()
{
    return GetProgramDirUtf8() + "/Language.xml";
}

void PutTable(const char* text)
{
    std::remove(TableFile().c_str());
    if (text)
        std::ofstream(TableFile(), std::ios::binary) << text;
}

struct PreloadCase {
    const char* name;
    const char* atStart;     // the file when the preload is made (null: none)
    bool waitForPreload;     // the preload ends before the file changes and texts are asked
    const char* afterwards;  // the file when the first text is asked
    const char16_t* want;
};

// Runs in a child process of its own: the table is loaded once per process.
[[noreturn]] void RunCase(const PreloadCase& c)
{
    PutTable(c.atStart);
    std::u16string got;
    {
        CLangTextPreload preload;
        if (!c.waitForPreload)
            got = GetLangText(u"OK");
    }
    if (c.waitForPreload) {
        PutTable(c.afterwards);
        got = GetLangText(u"OK");
    }
    PutTable(kNone);
    if (got == c.want)
        _exit(0);
    std::fprintf(stderr, "got \"%s\"\n", std::string(got.begin(), got.end()).c_str());
    _exit(1);
}

} // namespace

TEST(LangTextPreload, TextsComeFromTheTableAsReadAtStart)
{
    const PreloadCase cases[] = {
        {"read at start, the file changed afterwards", kGood, true, kOther, u"Fine"},
        {"asked while the table is being read", kGood, false, kNone, u"Fine"},
        {"no file at start, one afterwards", kNone, true, kGood, u"Fine"},
        {"a broken file at start, mended afterwards", kBroken, true, kGood, u"Fine"},
        {"no file at all", kNone, true, kNone, u"OK"},
    };
    for (const PreloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(RunCase(c), ::testing::ExitedWithCode(0), "");
    }
}

namespace {

// Asks for keys of one length by turns, more of them than are kept as asked
// lately, some in the table and some not; each gives its own text every time.
[[noreturn]] void AskByTurns()
{
    PutTable("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Lang>\n<Text name=\"K0\" value=\"Zero\"/>\n"
             "<Text name=\"K3\" value=\"Three\"/>\n<Text name=\"K9\" value=\"Nine\"/>\n</Lang>\n");
    const std::u16string want[10] = {u"Zero", u"K1", u"K2", u"Three", u"K4", u"K5", u"K6", u"K7", u"K8", u"Nine"};
    int wrong = 0;
    for (int round = 0; round < 3; ++round)
        for (int i : {0, 3, 1, 9, 0, 2, 4, 5, 6, 7, 8, 3, 9, 1}) {
            const std::u16string key = u"K" + std::u16string(1, static_cast<char16_t>(u'0' + i));
            wrong += GetLangText(key.c_str()) != want[i];
            wrong += GetLangTextString(key.c_str()) != want[i];
        }
    PutTable(kNone);
    _exit(wrong == 0 ? 0 : 1);
}

} // namespace

TEST(LangTextPreload, KeysAskedByTurnsEachGiveTheirOwnText)
{
    EXPECT_EXIT(AskByTurns(), ::testing::ExitedWithCode(0), "");
}
