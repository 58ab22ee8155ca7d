// Encrypted parameter files, request templates, JSON value substitution and CGI row loaders.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/FileSizeLimit.h"
#include "support/FileTestSupport.h"
#include "support/WriterFaultTestSupport.h"
#include "bastrelmd/Bastrelmd.h"
#include "security/CgiRowLoader.h"
#include "security/JsonRequestTemplate.h"
#include "security/ParamFileCipher.h"

using sectest::ReadFile;
using sectest::WriteFile;

namespace {

const char kParamJson[] =
    R"({"method_get":"configManager.getConfig","method_set":"configManager.setConfig",)"
    R"("params":{"name":"Encode","applymode":true,"keyArray":[)"
    R"({"key":"Video#Encode[0]#Width","type":"int"},{"type":"bool"},{"key":"Enable","type":"bool","disable":"empty"}],)"
    R"("keyRule":["diff_each_other","length8"]}})";

class ParamFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteFile(dir_ / "nullvalue.png", std::string("\x89PNG key material \x01\x02", 21));
        SetParamKeyMaterialPath(dir_ / "nullvalue.png");
    }
    void TearDown() override { SetParamKeyMaterialPath(""); }
    sectest::TempDir dir_;
};

TEST_F(ParamFileTest, EncryptAndDecryptKeepTheOldFileOrWriteAWholeNewOne)
{
    const std::string name = dir_ / "Transform.json";
    WriteFile(dir_ / "Transform_0.json", kParamJson);
    ASSERT_TRUE(EncryptF6ConfigFile(name));
    const std::string encrypted = ReadFile(dir_ / "Transform_1.json");
    writerfault::ExpectOldOrNew(dir_ / "Transform_1.json", "old", encrypted.size(),
                                [&]() { return EncryptF6ConfigFile(name); },
                                [&](const std::string& bytes) { return bytes == encrypted; });
    WriteFile(dir_ / "Transform_1.json", encrypted); // the checks above leave the old text
    writerfault::ExpectOldOrNew(dir_ / "Transform_0.json", "old", sizeof(kParamJson),
                                [&]() { return DecryptF6ConfigFile(name); },
                                [](const std::string& bytes) { return bytes == kParamJson; });
}

TEST_F(ParamFileTest, FileNames)
{
    EXPECT_EQ(EncryptedParamFileName("Config/Transform.json"), "Config/Transform_1.json");
    EXPECT_EQ(PlainParamFileName("Config/Transform.json"), "Config/Transform_0.json");
    EXPECT_EQ(EncryptedParamFileName("Config/Transform"), "Config/Transform");
}

TEST_F(ParamFileTest, TextRoundTripKeepsTheLength)
{
    const std::string key = dir_ / "nullvalue.png";
    for (const std::string& plain : {std::string("x"), std::string(kParamJson), std::string(20000, 'j')}) {
        std::string b64 = EncryptConfigText(plain, key);
        ASSERT_FALSE(b64.empty());
        std::string raw;
        ASSERT_TRUE(General::Utils::base64Decode(b64, raw));
        EXPECT_EQ(raw.size(), plain.size());
        EXPECT_NE(raw, plain);
        EXPECT_EQ(DecryptConfigText(b64, key), plain);
    }
    // Another key material gives another text.
    WriteFile(dir_ / "other.png", "other");
    EXPECT_NE(DecryptConfigText(EncryptConfigText("hello", key), dir_ / "other.png"), "hello");
}

TEST_F(ParamFileTest, MissingKeyMaterialFailsClearly)
{
    sectest::TraceCapture trace;
    EXPECT_EQ(EncryptConfigText("hello", dir_ / "absent.png"), "");
    EXPECT_EQ(DecryptConfigText("aGVsbG8=", dir_ / "absent.png"), "");
    EXPECT_NE(trace.Text().find("key material not found"), std::string::npos);
}

TEST_F(ParamFileTest, ReadsTheEncryptedParameterFile)
{
    const std::string name = dir_ / "Transform.json";
    WriteFile(dir_ / "Transform_0.json", kParamJson);
    ASSERT_TRUE(EncryptF6ConfigFile(name));
    EXPECT_EQ(ReadFile(dir_ / "Transform_1.json").find("method_get"), std::string::npos);

    std::vector<std::string> rules{"existing"};
    std::vector<char> text(F6_PARAM_FILE_MAX, '\0');
    bool parsed = false;
    EXPECT_EQ(ReturnF6ConfigParamsNum(name, rules, text.data(), &parsed), 2);
    EXPECT_TRUE(parsed);
    EXPECT_STREQ(text.data(), kParamJson);
    EXPECT_EQ(rules, (std::vector<std::string>{"existing", "diff_each_other", "length8"}));

    // The decrypting tool gives the plain form back.
    std::filesystem::remove(dir_ / "Transform_0.json");
    ASSERT_TRUE(DecryptF6ConfigFile(name));
    EXPECT_EQ(ReadFile(dir_ / "Transform_0.json"), kParamJson);

    // A full disk keeps both files whole.
    const std::string encrypted = ReadFile(dir_ / "Transform_1.json");
    {
        FileSizeLimit full(16);
        EXPECT_FALSE(EncryptF6ConfigFile(name));
        EXPECT_FALSE(DecryptF6ConfigFile(name));
    }
    EXPECT_EQ(ReadFile(dir_ / "Transform_1.json"), encrypted);
    EXPECT_EQ(ReadFile(dir_ / "Transform_0.json"), kParamJson);

    // Wrong key material: no JSON, nothing parsed.
    SetParamKeyMaterialPath(dir_ / "absent.png");
    rules.clear();
    EXPECT_EQ(ReturnF6ConfigParamsNum(name, rules, text.data(), &parsed), 0);
    EXPECT_FALSE(parsed);
    EXPECT_TRUE(rules.empty());
}

TEST_F(ParamFileTest, MissingOrOversizedFileGivesZero)
{
    std::vector<std::string> rules;
    std::vector<char> text(F6_PARAM_FILE_MAX, '\0');
    bool parsed = true;
    EXPECT_EQ(ReturnF6ConfigParamsNum(dir_ / "absent.json", rules, text.data(), &parsed), 0);
    EXPECT_FALSE(parsed);
    WriteFile(dir_ / "Big_1.json", std::string(F6_PARAM_FILE_MAX, 'A'));
    EXPECT_EQ(ReturnF6ConfigParamsNum(dir_ / "Big.json", rules, text.data(), &parsed), 0);
    // A text nested deeper than the JSON reader allows counts as not parsed.
    WriteFile(dir_ / "Deep_1.json", EncryptConfigText(std::string(2000, '['), dir_ / "nullvalue.png"));
    EXPECT_EQ(ReturnF6ConfigParamsNum(dir_ / "Deep.json", rules, text.data(), &parsed), 0);
    EXPECT_FALSE(parsed);
}

// A pipe at the description's place is refused without waiting for a writer:
// nothing is read, nothing parsed.
TEST_F(ParamFileTest, APipeAtTheDescriptionsPlaceIsRefusedAtOnce)
{
    std::vector<std::string> rules;
    std::vector<char> text(F6_PARAM_FILE_MAX, '\0');
    bool parsed = true;
    int count = -1;
    EXPECT_TRUE(sectest::ReadsAPipeWithoutWaiting(dir_ / "Pipe_1.json", [&]() {
        count = ReturnF6ConfigParamsNum(dir_ / "Pipe.json", rules, text.data(), &parsed);
    }));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(parsed);
}

// The count and the parser take the same elements as parameters, so that
// value i of a sheet row meets key i: a key that is no text is neither.
TEST_F(ParamFileTest, TheCountAndTheParserTakeTheSameKeys)
{
    const std::string description =
        R"({"method_get":"g","params":{"name":"NTP","keyArray":[{"key":"params#table#Enable","type":"bool"},)"
        R"({"key":5,"type":"int"},{"key":null},{"key":["x"]},{"key":{"a":1}},{"key":true},"plain",7,)"
        R"({"type":"int"},{"key":"params#table#Port","type":"int"}]}})";
    WriteFile(dir_ / "Keys_1.json", EncryptConfigText(description, dir_ / "nullvalue.png"));
    std::vector<std::string> rules;
    std::vector<char> text(F6_PARAM_FILE_MAX, '\0');
    bool parsed = false;
    const int count = ReturnF6ConfigParamsNum(dir_ / "Keys.json", rules, text.data(), &parsed);
    ASSERT_TRUE(parsed);
    std::string get, set, name;
    bool apply = false;
    std::vector<std::string> keys;
    std::vector<int> types, empties;
    char* copy = new char[std::strlen(text.data()) + 1];
    std::strcpy(copy, text.data());
    ASSERT_TRUE(ParseF6RequestTemplate(copy, get, set, name, apply, keys, types, empties));
    EXPECT_EQ(keys, (std::vector<std::string>{"params#table#Enable", "params#table#Port"}));
    EXPECT_EQ(count, static_cast<int>(keys.size()));
}

// Looked for in the program's own folder, where the build and an install put it.
TEST(SkinFile, FirstSubfolderInTheProgramsFolder)
{
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    std::filesystem::path base = exe.parent_path();
    const std::string folder = "SkinTest" + std::to_string(getpid());
    std::filesystem::create_directories(base / folder / "b_skin");
    std::filesystem::create_directories(base / folder / "a_skin");
    std::filesystem::create_directories(base / folder / ".hidden");
    WriteFile((base / folder / "0file").string(), "not a folder");
    EXPECT_EQ(FindSkinFile(folder, "nullvalue.png"), (base / folder / "a_skin" / "nullvalue.png").string());
    EXPECT_EQ(FindSkinFile(folder + "-absent", "nullvalue.png"), "");
    std::filesystem::remove_all(base / folder);
}

char* Dup(const std::string& s)
{
    char* p = new char[s.size() + 1];
    std::memcpy(p, s.c_str(), s.size() + 1);
    return p;
}

TEST(RequestTemplate, ParsesMethodsNameAndKeys)
{
    std::string get, set, name;
    bool apply = false;
    std::vector<std::string> keys{"stale"};
    std::vector<int> types, empties;
    ASSERT_TRUE(ParseF6RequestTemplate(Dup(kParamJson), get, set, name, apply, keys, types, empties));
    EXPECT_EQ(get, "configManager.getConfig");
    EXPECT_EQ(set, "configManager.setConfig");
    EXPECT_EQ(name, "Encode");
    EXPECT_TRUE(apply);
    EXPECT_EQ(keys, (std::vector<std::string>{"Video#Encode[0]#Width", "Enable"}));
    EXPECT_EQ(types, (std::vector<int>{F6_TYPE_INT, F6_TYPE_BOOL}));
    EXPECT_EQ(empties, (std::vector<int>{0, 1}));

    ASSERT_TRUE(ParseF6RequestTemplate(Dup(R"({"params":{"keyArray":[{"key":"a","type":"INT"},{"key":"b"}]}})"), get,
                                       set, name, apply, keys, types, empties));
    EXPECT_EQ(types, (std::vector<int>{F6_TYPE_TEXT, F6_TYPE_TEXT}));

    EXPECT_FALSE(ParseF6RequestTemplate(Dup(R"({"params":{"applymode":true}})"), get, set, name, apply, keys, types,
                                        empties));
    EXPECT_FALSE(ParseF6RequestTemplate(Dup("{not json"), get, set, name, apply, keys, types, empties));
    EXPECT_FALSE(ParseF6RequestTemplate(Dup(R"({"method_get":5})"), get, set, name, apply, keys, types, empties));
    EXPECT_FALSE(ParseF6RequestTemplate(nullptr, get, set, name, apply, keys, types, empties));
    // Nesting deeper than the JSON reader allows is refused, not thrown.
    EXPECT_FALSE(ParseF6RequestTemplate(Dup(std::string(2000, '[').c_str()), get, set, name, apply, keys, types,
                                        empties));
}

Json::Value Parse(const std::string& text)
{
    Json::Value v;
    Json::CharReaderBuilder b;
    std::unique_ptr<Json::CharReader> r(b.newCharReader());
    std::string errs;
    r->parse(text.data(), text.data() + text.size(), &v, &errs);
    return v;
}

TEST(ReplaceValue, WalksPathsAndConvertsByType)
{
    Json::Value tree = Parse(R"({"Video":{"Encode":[{"Width":1920},{"Width":1280}]},"On":false,"Name":"cam","a":{}})");
    std::string old;
    EXPECT_TRUE(ReplaceValeErr(tree, "Video#Encode[1]#Width", "704px", F6_TYPE_INT, false, old));
    EXPECT_EQ(old, "1280");
    EXPECT_EQ(tree["Video"]["Encode"][1]["Width"].asInt(), 704);
    EXPECT_TRUE(ReplaceValeErr(tree, "Video#Encode[0]#Width", "x", F6_TYPE_INT, false, old));
    EXPECT_EQ(tree["Video"]["Encode"][0]["Width"].asInt(), 0);

    EXPECT_TRUE(ReplaceValeErr(tree, "On", "true", F6_TYPE_BOOL, false, old));
    EXPECT_EQ(old, "FALSE");
    EXPECT_TRUE(tree["On"].asBool());
    EXPECT_TRUE(ReplaceValeErr(tree, "On", "no", F6_TYPE_BOOL, true, old));
    EXPECT_EQ(old, "TRUE");
    EXPECT_TRUE(tree["On"].asBool());  // kept

    EXPECT_TRUE(ReplaceValeErr(tree, "Name", "door", F6_TYPE_TEXT, false, old));
    EXPECT_EQ(old, "cam");
    EXPECT_EQ(tree["Name"].asString(), "door");

    sectest::TraceCapture trace;
    EXPECT_FALSE(ReplaceValeErr(tree, "a#b", "1", F6_TYPE_TEXT, false, old));
    std::string log = trace.Text();
    EXPECT_NE(log.find("GetErrInfo::ReplaceValeErr strRequest :[1][a#b]"), std::string::npos) << log;
    EXPECT_EQ(log.find("door"), std::string::npos);  // no configuration values in the log
    EXPECT_FALSE(ReplaceValeErr(tree, "Video#Encode[0]", "1", F6_TYPE_TEXT, false, old));
    EXPECT_FALSE(ReplaceValeErr(tree, "", "1", F6_TYPE_TEXT, false, old));
    // A type mismatch never throws.
    EXPECT_TRUE(ReplaceValeErr(tree, "Video", "1", F6_TYPE_INT, true, old));
}

// An indexed step that cannot be taken fails the row; the walk never goes on
// at the parent, whose member of the next name would be changed instead.
TEST(ReplaceValue, IndexedStepThatCannotBeTakenFails)
{
    const char* const paths[] = {"table[5]#Enable", "none[0]#Enable", "Name[0]#Enable", "table[-1]#Enable"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        Json::Value tree = Parse(R"({"Enable":false,"Name":"cam","table":[{"Enable":true}]})");
        const Json::Value before = tree;
        std::string old = "untouched";
        sectest::TraceCapture trace;
        EXPECT_FALSE(ReplaceValeErr(tree, path, "TRUE", F6_TYPE_BOOL, false, old));
        EXPECT_EQ(before, tree);
        EXPECT_EQ("untouched", old);
        EXPECT_NE(trace.Text().find(std::string("GetErrInfo::ReplaceValeErr strRequest :[0][") + path + "]"),
                  std::string::npos)
            << trace.Text();
    }
    Json::Value tree = Parse(R"({"Enable":false,"table":[{"Enable":true}]})");
    std::string old;
    EXPECT_TRUE(ReplaceValeErr(tree, "table[0]#Enable", "FALSE", F6_TYPE_BOOL, false, old));
    EXPECT_EQ("TRUE", old);
    EXPECT_FALSE(tree["table"][0]["Enable"].asBool());
}

TEST(ReplaceValue, GetJsonChildStaysOnMissingSteps)
{
    Json::Value tree = Parse(R"({"arr":[1,2,3],"n":5})");
    EXPECT_EQ(&GetJsonChild(tree, "arr", 5), &tree);
    EXPECT_EQ(&GetJsonChild(tree, "none", -1), &tree);
    EXPECT_EQ(GetJsonChild(tree, "arr", 2).asInt(), 3);
    EXPECT_EQ(&GetJsonChild(tree, "n", 0), &tree);
    EXPECT_TRUE(GetJsonChild(tree, "arr", -1).isArray());
}

class CgiRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_ = std::filesystem::current_path();
        std::filesystem::create_directories(dir_ / "Config");
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override { std::filesystem::current_path(old_); }
    sectest::TempDir dir_;
    std::filesystem::path old_;
};

TEST_F(CgiRowsTest, InterfaceJsonRows)
{
    std::vector<CGI_GUI_SETTING> rows(3);
    EXPECT_EQ(LoadGuiSettingsJson(rows), 0);
    EXPECT_TRUE(rows.empty());
    WriteFile("Config/Interface.json", R"({"gui_settings":[
        {"name":"Two","url":"/cgi-bin/a.cgi?x=###&y=###","tips":"x;y;"},
        {"name":"Short","url":"/cgi-bin/b.cgi?x=###&y=###","tips":"x;"},
        {"name":"Six","url":"/cgi-bin/c.cgi?v=######","tips":"v;"},
        {"name":"NoTips","url":"/cgi-bin/d.cgi"},
        {"name":7,"url":"/cgi-bin/e.cgi","tips":""}]})");
    WriteFile("Config/json_gui_1.json", R"({"gui_settings":[{"name":"Zh","url":"/cgi-bin/z.cgi","tips":""}]})");
    ASSERT_EQ(LoadGuiSettingsJson(rows), 3);
    EXPECT_STREQ(rows[0].szName, "Two");
    EXPECT_EQ(rows[0].nParamNum, 2);
    EXPECT_TRUE(rows[0].bParamMatch);
    EXPECT_EQ(rows[1].nParamNum, 2);
    EXPECT_FALSE(rows[1].bParamMatch);
    EXPECT_EQ(rows[2].nParamNum, 1);
    EXPECT_TRUE(rows[2].bParamMatch);
    EXPECT_STREQ(rows[0].szParam, "");
    ASSERT_EQ(LoadGuiSettingsJson(rows, 1), 1);
    EXPECT_STREQ(rows[0].szName, "Zh");
    WriteFile("Config/Interface.json", "{broken");
    EXPECT_EQ(LoadGuiSettingsJson(rows), 0);
    WriteFile("Config/Interface.json", "{\"gui_settings\":" + std::string(2000, '['));
    EXPECT_EQ(LoadGuiSettingsJson(rows), 0);
}

// A file at its size bound lists tens of thousands of tiny commands: the rows
// stop at what the page takes, a command too long for its field is left out
// rather than cut into another command, and a hint too long is kept cut (its
// parameters counted as kept).
TEST_F(CgiRowsTest, RowsAndFieldsStayWithinWhatThePageTakes)
{
    std::string json = "{\"gui_settings\":[";
    json += "{\"name\":\"Long\",\"url\":\"/cgi-bin/" + std::string(4100, 'u') + "\",\"tips\":\"\"},";
    json += "{\"name\":\"LongTips\",\"url\":\"/cgi-bin/t?a=###\",\"tips\":\"a;" + std::string(4093, 't') + ";\"},";
    json += "{\"name\":\"Fits\",\"url\":\"/cgi-bin/" + std::string(4086, 'f') + "\",\"tips\":\"\"}";
    const std::string tiny = ",{\"name\":\"\",\"url\":\"\",\"tips\":\"\"}";
    int listed = 3;
    for (; json.size() + tiny.size() + 2 < 1048575; ++listed)
        json += tiny;
    json += "]}";
    WriteFile("Config/Interface.json", json);
    std::vector<CGI_GUI_SETTING> rows;
    int leftOut = -1;
    ASSERT_EQ(LoadGuiSettingsJson(rows, 0, &leftOut), static_cast<int>(kMaxGuiRows));
    EXPECT_EQ(rows.size(), kMaxGuiRows);
    EXPECT_STREQ(rows[0].szName, "LongTips");
    EXPECT_EQ(std::string(rows[0].szTips), "a;" + std::string(4093, 't'));
    EXPECT_TRUE(rows[0].bParamMatch);
    EXPECT_STREQ(rows[1].szName, "Fits");
    EXPECT_EQ(std::strlen(rows[1].szUrl), 4095u);
    EXPECT_GT(listed, 30000);
    EXPECT_EQ(leftOut, listed - static_cast<int>(kMaxGuiRows));

    std::string xml = "<CONFIG><SETTING><ITEM Name=\"Long\" URL=\"/cgi-bin/" + std::string(4100, 'u') + "\"/>";
    for (size_t i = 0; i < kMaxGuiRows + 10; ++i)
        xml += "<ITEM Name=\"n\" URL=\"/cgi-bin/x\"/>";
    xml += "</SETTING></CONFIG>";
    WriteFile("Config/gui_config.xml", xml);
    ASSERT_EQ(LoadGuiConfigXml(rows, &leftOut), static_cast<int>(kMaxGuiRows));
    EXPECT_EQ(leftOut, 11);
}

// Both files are read up to 1048575 bytes: a document of that size gives its
// row, one byte longer (its end past the bound) gives none.
TEST_F(CgiRowsTest, FilesAreReadUpToTheirBoundAndNotOneBytePast)
{
    const size_t bound = 1048575;
    struct Loader {
        const char* file;
        std::string head, tail;
        int (*load)(std::vector<CGI_GUI_SETTING>&);
    };
    const Loader loaders[] = {
        {"Config/Interface.json", R"({"gui_settings":[{"name":"Edge","url":"/cgi-bin/e.cgi","tips":""}])", "}",
         [](std::vector<CGI_GUI_SETTING>& rows) { return LoadGuiSettingsJson(rows); }},
        {"Config/gui_config.xml", R"(<CONFIG><SETTING><ITEM Name="Edge" URL="/cgi-bin/e.cgi"/></SETTING>)",
         "</CONFIG>", [](std::vector<CGI_GUI_SETTING>& rows) { return LoadGuiConfigXml(rows); }},
    };
    for (const Loader& l : loaders) {
        for (size_t size : {bound, bound + 1}) {
            WriteFile(l.file, l.head + std::string(size - l.head.size() - l.tail.size(), ' ') + l.tail);
            ASSERT_EQ(std::filesystem::file_size(l.file), size);
            std::vector<CGI_GUI_SETTING> rows;
            EXPECT_EQ(l.load(rows), size == bound ? 1 : 0) << l.file << " of " << size << " bytes";
            EXPECT_EQ(rows.size(), size == bound ? 1u : 0u) << l.file;
        }
    }
}

TEST_F(CgiRowsTest, GuiConfigXmlRows)
{
    std::vector<CGI_GUI_SETTING> rows;
    EXPECT_EQ(LoadGuiConfigXml(rows), 0);
    const std::string longName(100, 'n');
    WriteFile("Config/gui_config.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIG><SETTING>"
                                       "<ITEM Name=\"Reboot\" URL=\"/cgi-bin/magicBox.cgi?action=reboot\"/>"
                                       "<ITEM Name=\"NoUrl\"/>"
                                       "<ITEM Name=\"" + longName + "\" URL=\"/cgi-bin/x.cgi\"/>"
                                       "</SETTING></CONFIG>");
    ASSERT_EQ(LoadGuiConfigXml(rows), 2);
    EXPECT_STREQ(rows[0].szName, "Reboot");
    EXPECT_STREQ(rows[0].szUrl, "/cgi-bin/magicBox.cgi?action=reboot");
    EXPECT_EQ(std::strlen(rows[1].szName), 63u);
    EXPECT_EQ(rows[1].nParamNum, 0);
}

}  // namespace
