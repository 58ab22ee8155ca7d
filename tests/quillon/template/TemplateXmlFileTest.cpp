/*
 * Saves and loads template files on disk and checks the values, the refusals and the bytes that
 * result. Sample builds a full record for the round trips, while kFull is a small hand-written
 * document that Replace turns into broken variants. The encode tests run through Convert, which
 * wraps one channel's attributes in a file, merges them into a device's JSON reply in a buffer of
 * chosen size and keeps the text from before and after. Many files have fixed names in the working
 * directory, so two runs must not share that directory at the same time.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <json/json.h>

#include "base/SFJsonText.h"
#include "template/TemplateXmlFile.h"
#include "support/WriterFaultTestSupport.h"

namespace {
void WriteFile(const std::string& path, const std::string& text)
{
    // The stream is a temporary, so the text is flushed and the file closed by the end of this
    // statement, before a reader opens it. Text from an earlier case is truncated away.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, so two missing files would compare
    // equal; the callers assert the save first.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Has no bounds check: the text and its terminator must fit the field. What an earlier, longer
// text left behind the terminator stays there.
void SetWide(char16_t* field, const std::u16string& text)
{
    std::copy(text.begin(), text.end(), field);
    field[text.size()] = u'\0';
}

// Every number its own; the nine switch-like members are coded in binary over
// the reads (`pass` 0 to 3), so any two of them differ in one read and each is
// set in one.
tagTEMPLATEINFO Sample(const std::u16string& kind, const std::u16string& name, int pass = 0)
{
    // Zeroing the whole record first gives every text field its terminator and leaves no random
    // bytes for the comparisons to trip over.
    tagTEMPLATEINFO t {};
    SetWide(t.TemplateName, name);
    SetWide(t.DeviceType, kind);
    t.VideoColor = {1, TEMPLATE_COLOR_BRIGHT, 55, 48, 50, 60, 0};
    t.BLCMode = {1, 2, 77, 33, 0};
    t.DayNightMode = {1, 2, 0};
    // A by-time window from 07:30:12 to 19:15:59. Its six numbers all differ, so a reader that
    // swaps two of them fails the round trip.
    t.FileManageMode = {1, TEMPLATE_FILEMANAGE_BYTIME, 7, 30, 12, 19, 15, 59};
    TEMPLATE_ENCODE_INFO& e = t.Encode;
    e.MStreamNHeight = 1080;
    e.MStreamNWidth = 1920;
    e.MStreamNFrameRate = 25;
    e.MStreamNImageQuality = 4;
    e.MStreamNBitRate = 4096;
    e.EStreamNHeight = 288;
    e.EStreamNWidth = 352;
    e.EStreamNFrameRate = 15;
    e.EStreamNImageQuality = 3;
    e.EStreamNBitRate = 512;
    // Pointers to members let one loop set them all; the loop's bound of 9 has to follow the
    // length of this list.
    int32_t TEMPLATE_ENCODE_INFO::*const switches[] = {
        &TEMPLATE_ENCODE_INFO::MStreamNType,  &TEMPLATE_ENCODE_INFO::MStreamNBitRateControl,
        &TEMPLATE_ENCODE_INFO::MVideoStandard, &TEMPLATE_ENCODE_INFO::MAudioEnable,
        &TEMPLATE_ENCODE_INFO::EStreamNType,  &TEMPLATE_ENCODE_INFO::EStreamNBitRateControl,
        &TEMPLATE_ENCODE_INFO::EVideoStandard, &TEMPLATE_ENCODE_INFO::EStreamMEnable,
        &TEMPLATE_ENCODE_INFO::EAudioEnable};
    // Member i takes bit `pass` of i + 1. MVideoStandard, at i = 2, has 3 = 0011 and is 1, 1, 0, 0
    // over the passes 0 to 3; EAudioEnable, at i = 8, has 9 = 1001 and is 1, 0, 0, 1. Counting
    // from 1 avoids a member that stays 0 throughout.
    for (int i = 0; i < 9; ++i)
        e.*switches[i] = ((i + 1) >> pass) & 1;
    std::strcpy(e.MStreamNCodeMode, "H.264H");
    std::strcpy(e.EStreamNCodeMode, "MJPG");
    std::strcpy(e.MAudioEncode, "G.711A");
    std::strcpy(e.EAudioEncode, "G.726");
    return t;
}

// A valid document with little in it. A section counts as present even with enable="0", as
// DayNightMode has here, and ColorMode="2" is the one value that a later test reads back.
const char* kFull = R"(<SD><VideoColor enable="1"><Channel id="1" ColorMode="2"/></VideoColor>)"
                    R"(<BLCMode enable="1"><Channel id="1"/></BLCMode><DayNightMode enable="0"><Channel id="1"/></DayNightMode>)"
                    R"(<FileManageMode enable="1"><Channel id="1"/></FileManageMode><Encode enable="1"><Channel id="1"/></Encode>)"
                    R"(<PcSyn/></SD>)";

// Changes the first match and returns the text as it was when there is none, so a mistyped `from`
// would quietly test the unedited document.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}
}  // namespace

TEST(TemplateFile, EveryKindSavesAndLoadsBackUnchanged)
{
    int pass = 0;
    for (const std::u16string kind : {u"IPC", u"DVR", u"NVR", u"SD"}) {
        // Each kind takes the next pass, so the four kinds together cover all four bits of the
        // switch coding.
        const tagTEMPLATEINFO written = Sample(kind, u"Front door", pass++);
        ASSERT_EQ(WriteTemplateFile("Front door.xml", written), TEMPLATE_SAVE_OK);
        const std::string text = ReadFile("Front door.xml");
        // With a start position of 0, rfind can match at the very beginning or not at all, which
        // makes this a prefix test.
        EXPECT_EQ(text.rfind("<" + std::string(kind.begin(), kind.end()) + ">", 0), 0u) << text;  // no declaration

        CTemplateXmlFile file("Front door.xml");
        EXPECT_EQ(file.IsValidTemplate(), 1);
        EXPECT_EQ(file.IsSectionEnabled(u"Encode"), 1);
        tagTEMPLATEINFO read {};
        ASSERT_EQ(file.ReadTemplateInfo(read), 1);
        EXPECT_TRUE(IsSameTemplateInfo(written, read));
        // A byte comparison also covers anything that IsSameTemplateInfo may leave out, as it does
        // with VideoColor's ProfileIndex.
        EXPECT_EQ(0, std::memcmp(&written.FileManageMode, &read.FileManageMode, sizeof(read.FileManageMode)));
    }
}

TEST(TemplateFile, SaveRefusesBadWindowAndKindAndKeepsTheOldFile)
{
    tagTEMPLATEINFO t = Sample(u"IPC", u"t");
    ASSERT_EQ(WriteTemplateFile("t.xml", t), TEMPLATE_SAVE_OK);
    const std::string before = ReadFile("t.xml");

    tagTEMPLATEINFO bad = t;
    // The end, 07:59:59, is one second before the start at 08:00:00: the narrowest window that
    // runs backwards.
    bad.FileManageMode = {1, TEMPLATE_FILEMANAGE_BYTIME, 8, 0, 0, 7, 59, 59};
    EXPECT_EQ(WriteTemplateFile("t.xml", bad), TEMPLATE_SAVE_BAD_WINDOW);
    // This end is later than the start, so it is the hour 24 itself that is refused, not the
    // order.
    bad.FileManageMode = {1, TEMPLATE_FILEMANAGE_BYTIME, 8, 0, 0, 24, 0, 0};
    EXPECT_EQ(WriteTemplateFile("t.xml", bad), TEMPLATE_SAVE_BAD_WINDOW);
    bad = t;
    SetWide(bad.DeviceType, u"ACS");
    EXPECT_EQ(WriteTemplateFile("t.xml", bad), TEMPLATE_SAVE_BAD_KIND);
    // None of the three refusals may have touched the file that was already there.
    EXPECT_EQ(ReadFile("t.xml"), before);

    // An equal start and end is a valid window; a window outside by-time mode is not checked.
    t.FileManageMode = {1, TEMPLATE_FILEMANAGE_BYTIME, 8, 0, 0, 8, 0, 0};
    EXPECT_EQ(WriteTemplateFile("t.xml", t), TEMPLATE_SAVE_OK);
    t.FileManageMode = {1, TEMPLATE_FILEMANAGE_NORMAL, 9, 0, 0, 1, 0, 0};
    EXPECT_EQ(WriteTemplateFile("t.xml", t), TEMPLATE_SAVE_OK);
    // Outside by-time mode the times are not written at all, though the record holds the hours 9
    // and 1.
    EXPECT_EQ(ReadFile("t.xml").find("StartTimeHour"), std::string::npos);

    // The directory must not exist yet, or the assert stops the test. Mode 0500 denies creating
    // files in it, but root is not bound by that, hence the check of the user id.
    ASSERT_EQ(mkdir("locked", 0500), 0);
    if (geteuid() != 0) {
        EXPECT_EQ(WriteTemplateFile("locked/t.xml", t), TEMPLATE_SAVE_FAILED);
    }
}

TEST(TemplateFile, ValidityNeedsAKnownRootAndTheAppliedSections)
{
    struct Case {
        std::string text;
        int valid;
    } cases[] = {
        {kFull, 1},
        {Replace(kFull, "<PcSyn/>", ""), 0},
        {Replace(Replace(kFull, "<SD>", "<ACS>"), "</SD>", "</ACS>"), 0},
        {Replace(Replace(kFull, "<SD>", "<sd>"), "</SD>", "</sd>"), 0},
        {Replace(kFull, R"(<FileManageMode enable="1"><Channel id="1"/></FileManageMode>)", ""), 1},
        {std::string("<?xml version=\"1.0\"?>") + kFull, 0},
        {std::string("<!-- c -->") + kFull, 0},
        {std::string(kFull).substr(0, 120), 0},  // cut off: reads as empty
        {"", 0},
    };
    // Root names are matched with their case, and FileManageMode may be absent. A declaration or
    // comment ahead of the root is fine as XML but not as a template, in line with the writer,
    // which puts the root tag at byte 0. The cut at 120 characters falls right after the "<D" of
    // DayNightMode.
    for (const Case& c : cases) {
        WriteFile("v.xml", c.text);
        CTemplateXmlFile file("v.xml");
        EXPECT_EQ(file.IsValidTemplate(), c.valid) << c.text;
    }
    CTemplateXmlFile missing("no-such-file.xml");
    tagTEMPLATEINFO t {};
    EXPECT_EQ(missing.ReadTemplateInfo(t), 0);
    EXPECT_EQ(missing.IsSectionEnabled(u"VideoColor"), 0);
    // The name is taken from the path rather than the contents, so it could be filled in with no
    // file to read; a failed read must leave it empty.
    EXPECT_EQ(t.TemplateName[0], u'\0');
}

TEST(TemplateFile, FilesBeyondAnyTemplateAreRefusedUnread)
{
    char dir[] = "/tmp/templateXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string folder = dir;
    // Sparse: past the bound in size, but no disk and no time.
    const std::string big = folder + "/big.xml";
    WriteFile(big, "<IPC>");
    // Truncating to a greater length extends the file. One byte past the bound is the smallest
    // size that has to be refused.
    ASSERT_EQ(0, truncate(big.c_str(), kMaxTemplateBytes + 1));
    std::string tags = "<IPC>";
    // The children alone reach kMaxTemplateTags and the root takes the count past it. The document
    // is well formed, so a parse error cannot be what refuses it.
    for (size_t i = 0; i < kMaxTemplateTags; ++i) tags += "<a/>";
    WriteFile(folder + "/tags.xml", tags + "</IPC>");
    const std::pair<std::string, SF_SOFT_BASE::ReadFault> cases[] = {
        {big, SF_SOFT_BASE::ReadFault::TooLarge},
        {folder + "/tags.xml", SF_SOFT_BASE::ReadFault::TooLarge},
        {"/dev/zero", SF_SOFT_BASE::ReadFault::NotRegular},
        {folder, SF_SOFT_BASE::ReadFault::NotRegular},
    };
    // /dev/zero has no end, so the kind of file has to be looked at before reading; a reader that
    // waited for the end would hang here. The apply loader has to refuse the same paths with a
    // null result.
    for (const auto& c : cases) {
        CTemplateXmlFile file(c.first);
        EXPECT_EQ(file.LoadFault(), c.second) << c.first;
        EXPECT_EQ(file.IsValidTemplate(), 0) << c.first;
        EXPECT_EQ(LoadTemplateApplyData(c.first), nullptr) << c.first;
    }
    // The counter-check: an ordinary template in the same folder loads without a fault, so the
    // refusals above are not down to the folder.
    tagTEMPLATEINFO info = Sample(u"IPC", u"ok");
    ASSERT_EQ(WriteTemplateFile(folder + "/ok.xml", info), TEMPLATE_SAVE_OK);
    EXPECT_EQ(CTemplateXmlFile(folder + "/ok.xml").LoadFault(), SF_SOFT_BASE::ReadFault::None);
    // rmdir removes empty directories only, so the files go first.
    for (const char* name : {"/big.xml", "/tags.xml", "/ok.xml"}) unlink((folder + name).c_str());
    rmdir(dir);
}

TEST(TemplateFile, SaveKeepsTheOldFileOrWritesAWholeNewOne)
{
    char dir[] = "/tmp/templateXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/t.xml";
    const tagTEMPLATEINFO info = Sample(u"NVR", u"t");
    ASSERT_EQ(WriteTemplateFile(path, info), TEMPLATE_SAVE_OK);
    // An undisturbed save of the same record is the yardstick for a whole file. That relies on
    // equal records giving equal bytes: a time stamp in the output, say, would break the check
    // below.
    const std::string saved = ReadFile(path);
    writerfault::ExpectOldOrNew(path, "<IPC/>", saved.size(),
                                [&]() { return WriteTemplateFile(path, info) == TEMPLATE_SAVE_OK; },
                                [&](const std::string& text) { return text == saved; });
    unlink(path.c_str());
    rmdir(dir);
}

TEST(TemplateFile, NameComesFromTheFileNameAndKindIsCut)
{
    // The result is ignored on purpose of the setup: a directory left by an earlier run serves as
    // well.
    mkdir("site", 0700);
    struct Case {
        std::string path;
        std::u16string name;
    } cases[] = {
        {"site/Front door.xml", u"Front door"},
        {"Front door.xml", u"Front door"},
        {"a.xml.bak", u"a"},
        {"site/plain", u"plain"},
        {"site/Tür.xml", u"Tür"},
    };
    // The folder part is dropped, and a.xml.bak gives "a", so stripping just the last extension
    // would not be enough. The last case has a letter that takes two bytes in UTF-8 but one
    // char16_t in the name.
    for (const Case& c : cases) {
        WriteFile(c.path, kFull);
        CTemplateXmlFile file(c.path);
        char16_t name[TEMPLATE_NAME_LEN] = {};
        // Success is 0 here and for ReadDeviceType, whereas ReadTemplateInfo answers 1.
        EXPECT_EQ(file.ReadTemplateName(name, TEMPLATE_NAME_LEN), 0);
        EXPECT_EQ(std::u16string(name), c.name) << c.path;
    }
    WriteFile("long.xml", "<ABCDEFGHIJKLMNOPQRST/>");
    CTemplateXmlFile file("long.xml");
    char16_t kind[16];
    // The root name has 20 letters and the buffer 16 units, so 15 letters, A to O, and a
    // terminator fit. Filling it with x first proves that the terminator comes from the call.
    std::fill(kind, kind + 16, u'x');
    EXPECT_EQ(file.ReadDeviceType(kind, 16), 0);
    EXPECT_EQ(std::u16string(kind), u"ABCDEFGHIJKLMNO");
}

TEST(TemplateFile, AttributesReadAsScannedNumbers)
{
    WriteFile("a.xml", R"(<IPC><VideoColor enable=" 3x"><Channel id="1" Brightness="bright" Contrast="  42abc" Hue="-7"/></VideoColor>)"
                       R"(<BLCMode enable="1"><Channel Backlight="2" GlareInhibition="300" /></BLCMode>)"
                       R"(<DayNightMode><Channel DayNight="1"/></DayNightMode>)"
                       R"(<FileManageMode><Channel FileManage="3" StartTimeHour="5" EndTimeHour="6"/></FileManageMode>)"
                       R"(<Encode><Channel MStreamNBitRate="99999999999" MStreamNCodeMode="0123456789012345678901234567890123456789012345678901234"/></Encode>)"
                       R"(<PcSyn/></IPC>)");
    CTemplateXmlFile file("a.xml");
    // The answer is the scanned number itself, not a plain 0 or 1: leading blanks are skipped and
    // the digits end at the x. A section without the attribute and a section that does not exist
    // both give 0.
    EXPECT_EQ(file.IsSectionEnabled(u"VideoColor"), 3);
    EXPECT_EQ(file.IsSectionEnabled(u"DayNightMode"), 0);
    EXPECT_EQ(file.IsSectionEnabled(u"Nothing"), 0);
    tagTEMPLATEINFO t {};
    ASSERT_EQ(file.ReadTemplateInfo(t), 1);
    // Text without leading digits reads as 0, while "  42abc" below gives 42.
    EXPECT_EQ(t.VideoColor.Brightness, 0);
    EXPECT_EQ(t.VideoColor.Contrast, 42);
    EXPECT_EQ(t.VideoColor.Hue, -7);
    EXPECT_EQ(t.BLCMode.WideDynamicRange, 0);
    // The low eight bits are kept: 300 - 256 = 44.
    EXPECT_EQ(t.BLCMode.GlareInhibition, 300 & 0xff);
    EXPECT_EQ(t.FileManageMode.FileManage, 3);
    EXPECT_EQ(t.FileManageMode.StartTimeHour, 0);  // times only for by-time mode
    // A number too large for 32 bits stops at the maximum instead of wrapping round.
    EXPECT_EQ(t.Encode.MStreamNBitRate, INT32_MAX);
    EXPECT_EQ(std::strlen(t.Encode.MStreamNCodeMode), 49u);

    // A missing "Channel" stops the read; parts read before stay.
    WriteFile("b.xml", Replace(kFull, R"(<Encode enable="1"><Channel id="1"/></Encode>)", "<Encode/>"));
    CTemplateXmlFile b("b.xml");
    tagTEMPLATEINFO u {};
    // A result of 0 therefore does not mean an untouched record, and a caller must not use what it
    // finds there.
    EXPECT_EQ(b.ReadTemplateInfo(u), 0);
    EXPECT_EQ(u.VideoColor.ColorMode, 2);
}

TEST(TemplateRecord, SameTemplateCountsTheByTimeWindowOnly)
{
    const tagTEMPLATEINFO a = Sample(u"NVR", u"n");
    // b starts equal to a and collects its changes, so the profile index still differs when the
    // window is checked; one second, 58 against 59, then makes the templates different.
    tagTEMPLATEINFO b = a;
    b.VideoColor.ProfileIndex = 2;
    EXPECT_TRUE(IsSameTemplateInfo(a, b));
    b.FileManageMode.EndTimeSecond = 58;
    EXPECT_FALSE(IsSameTemplateInfo(a, b));
    tagTEMPLATEINFO c = a, d = a;
    // With both records out of by-time mode, the start hour set next is their one difference and
    // must not count.
    c.FileManageMode.FileManage = d.FileManageMode.FileManage = TEMPLATE_FILEMANAGE_NORMAL;
    d.FileManageMode.StartTimeHour = 3;
    EXPECT_TRUE(IsSameTemplateInfo(c, d));
    d = a;
    d.Encode.EAudioEnable = !a.Encode.EAudioEnable;
    EXPECT_FALSE(IsSameTemplateInfo(a, d));
    d = a;
    std::strcpy(d.Encode.EAudioEncode, "AAC");
    EXPECT_FALSE(IsSameTemplateInfo(a, d));
    d = a;
    SetWide(d.TemplateName, u"other");
    EXPECT_FALSE(IsSameTemplateInfo(a, d));
}

namespace {
// Three main entries and one extra entry make main index 3 and sub index 1 the first ones past the
// end. "Extra" stands for a key that the conversion does not know and has to keep.
const char* kReply =
    R"({"id":3,"result":true,"params":{"table":{"MainFormat":[)"
    R"({"AudioEnable":false,"Video":{"Compression":"H.265","FPS":25,"Width":1920,"Height":1080,"Extra":7}},)"
    R"({"Video":{"Compression":"H.265"}},{"Video":{"Compression":"H.265"}}],)"
    R"("ExtraFormat":[{"VideoEnable":true,"Video":{"Compression":"H.264","FPS":15}}]}}})";

// `before` is the reply as it fitted the buffer, so comparing it with `after` shows whether a
// refused conversion changed anything.
struct EncodeRun {
    int ok;
    std::string before;
    std::string after;
    Json::Value json;
};

EncodeRun Convert(const std::string& channel, const std::string& reply = kReply, int skip = 1,
                  size_t capacity = TEMPLATE_ENCODE_JSON_LEN)
{
    WriteFile("enc.xml", "<IPC><Encode enable=\"1\"><Channel " + channel + "/></Encode><PcSyn/></IPC>");
    CTemplateXmlFile file("enc.xml");
    // The buffer starts as zeros and at most capacity - 1 bytes are copied, which keeps it
    // terminated. A capacity of 0 would wrap that subtraction and is not allowed.
    std::vector<char> buffer(capacity, '\0');
    std::memcpy(buffer.data(), reply.data(), std::min(reply.size(), capacity - 1));
    EncodeRun run;
    run.before = buffer.data();
    run.ok = file.BuildEncodeConfigJson(u"Encode", u"Channel", buffer.data(), capacity, skip);
    run.after = buffer.data();
    // The parse result is not checked, because some refusal cases hold text that is not JSON; they
    // look at the other members.
    SF_SOFT_BASE::ParseJsonText(run.after, run.json);
    return run;
}
}  // namespace

TEST(TemplateEncodeJson, WritesTheNamedFormatEntry)
{
    EncodeRun r = Convert(R"(MStreamNType="1" MStreamNCodeMode="H.264B" MStreamNBitRateControl="1" MAudioEncode="")");
    ASSERT_EQ(r.ok, 1);
    // The stream type 1 picks entry 1, and the code H.264B is split into a compression and a
    // profile.
    const Json::Value& main = r.json["params"]["table"]["MainFormat"];
    EXPECT_EQ(main[1]["Video"]["Compression"], "H.264");
    EXPECT_EQ(main[1]["Video"]["Profile"], "Baseline");
    EXPECT_EQ(main[1]["Video"]["BitRateControl"], "VBR");
    EXPECT_FALSE(main[1].isMember("Audio"));  // an empty audio code changes nothing
    // A separate parse of the same reply shows that the neighbouring entries and the other list
    // came through unchanged.
    Json::Value orig;
    Json::Reader().parse(kReply, orig);
    EXPECT_EQ(main[0], orig["params"]["table"]["MainFormat"][0]);
    EXPECT_EQ(main[2], orig["params"]["table"]["MainFormat"][2]);
    EXPECT_EQ(r.json["params"]["table"]["ExtraFormat"], orig["params"]["table"]["ExtraFormat"]);
    EXPECT_EQ(r.json["id"], 3);

    // Without the stream type the code is not applied and the numbers go to entry 0.
    r = Convert(R"(MStreamNCodeMode="H.264H" MStreamNFrameRate="12" MStreamNBitRateControl="0" MStreamNImageQuality="5" )"
                R"(MStreamNBitRate="2048" MStreamNHeight="720" MStreamNWidth="1280" MAudioEnable="1" MAudioEncode="AAC")");
    ASSERT_EQ(r.ok, 1);
    // `r` has been assigned anew, so the reference `main` belongs to the replaced tree and must
    // not be read from here on.
    const Json::Value& m0 = r.json["params"]["table"]["MainFormat"][0];
    EXPECT_EQ(m0["Video"]["Compression"], "H.265");
    EXPECT_FALSE(m0["Video"].isMember("Profile"));
    EXPECT_EQ(m0["Video"]["FPS"], 12);
    EXPECT_EQ(m0["Video"]["BitRateControl"], "CBR");
    EXPECT_EQ(m0["Video"]["Quality"], 5);
    EXPECT_EQ(m0["Video"]["BitRate"], 2048);
    EXPECT_EQ(m0["Video"]["Width"], 1280);
    EXPECT_EQ(m0["Video"]["Extra"], 7);
    EXPECT_EQ(m0["AudioEnable"], true);
    // Entry 0 came without an "Audio" object, so the conversion has to create one.
    EXPECT_EQ(m0["Audio"]["Compression"], "AAC");

    r = Convert(R"(MStreamNType="0" MStreamNCodeMode="")");
    // Unlike an empty audio code, an empty video code is written when the stream type is given.
    EXPECT_EQ(r.json["params"]["table"]["MainFormat"][0]["Video"]["Compression"], "");
}

TEST(TemplateEncodeJson, SubStreamFollowsItsEnableAndTheSkipFlag)
{
    const std::string sub = R"(EStreamNType="0" EStreamMEnable="0" EStreamNFrameRate="5" EAudioEnable="1" EAudioEncode="G.711Mu")";
    EncodeRun skipped = Convert(sub, kReply, 1);
    ASSERT_EQ(skipped.ok, 1);
    const Json::Value& s = skipped.json["params"]["table"]["ExtraFormat"][0];
    EXPECT_EQ(s["VideoEnable"], false);
    // With the skip flag set, a disabled sub stream keeps the device's 15 frames instead of the
    // template's 5, yet its audio values are still written.
    EXPECT_EQ(s["Video"]["FPS"], 15);
    EXPECT_EQ(s["AudioEnable"], true);
    EXPECT_EQ(s["Audio"]["Compression"], "G.711Mu");

    EncodeRun all = Convert(sub, kReply, 0);
    EXPECT_EQ(all.json["params"]["table"]["ExtraFormat"][0]["Video"]["FPS"], 5);
}

TEST(TemplateEncodeJson, RefusesRepliesItCannotWriteSafely)
{
    struct Case {
        const char* what;
        std::string channel;
        std::string reply;
        size_t capacity;
    } cases[] = {
        {"not json", R"(MStreamNType="0")", "not json {", TEMPLATE_ENCODE_JSON_LEN},
        {"nested 1,500 deep", R"(MStreamNType="0")",
         R"({"result":true,"params":{"table":{"MainFormat":)" + std::string(1500, '[') + std::string(1500, ']') + "}}}",
         TEMPLATE_ENCODE_JSON_LEN},
        {"failed reply", R"(MStreamNType="0")", Replace(kReply, "\"result\":true", "\"result\":false"), TEMPLATE_ENCODE_JSON_LEN},
        {"no result", R"(MStreamNType="0")", Replace(kReply, "\"result\":true,", ""), TEMPLATE_ENCODE_JSON_LEN},
        {"main index past list", R"(MStreamNType="3")", kReply, TEMPLATE_ENCODE_JSON_LEN},
        {"negative index", R"(MStreamNType="-1")", kReply, TEMPLATE_ENCODE_JSON_LEN},
        {"sub index past list", R"(EStreamNType="1")", kReply, TEMPLATE_ENCODE_JSON_LEN},
        {"table is text", R"(MStreamNType="0")", R"({"result":true,"params":{"table":"x"}})", TEMPLATE_ENCODE_JSON_LEN},
        {"format is text", R"(MStreamNType="0")", R"({"result":true,"params":{"table":{"MainFormat":["x"]}}})", TEMPLATE_ENCODE_JSON_LEN},
        {"video is text", R"(MStreamNType="0" MStreamNFrameRate="1")", R"({"result":true,"params":{"table":{"MainFormat":[{"Video":3}]}}})", TEMPLATE_ENCODE_JSON_LEN},
        {"result does not fit", R"(MStreamNType="0" MStreamNBitRate="123456789" MAudioEncode="AAC")", kReply, std::strlen(kReply) + 2},
    };
    // Reply and result share one buffer, so a refusal must leave the reply whole. In the last case
    // the buffer has room for the reply, its terminator and one more character, far less than the
    // added values need.
    for (const Case& c : cases) {
        EncodeRun r = Convert(c.channel, c.reply, 1, c.capacity);
        EXPECT_EQ(r.ok, 0) << c.what;
        EXPECT_EQ(r.after, r.before) << c.what;
    }
    WriteFile("noenc.xml", kFull);
    CTemplateXmlFile none("noenc.xml");
    std::vector<char> buffer(TEMPLATE_ENCODE_JSON_LEN, '\0');
    std::strcpy(buffer.data(), kReply);
    // Section and reply are both good here; the channel name that does not exist is enough for a
    // refusal.
    EXPECT_EQ(none.BuildEncodeConfigJson(u"Encode", u"Nothing", buffer.data(), buffer.size(), 1), 0);
}
