// The settings store and the interface settings registry over a real file.
#include "config/ConfigXMLPersistImp.h"
#include "config/UIConfigStore.h"
#include "support/FileSizeLimit.h"
#include "support/WriterFaultTestSupport.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

class ConfigStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("quillon_config_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "Config");
        path = (dir / "Config" / "Configuration.xml").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    void Write(const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const std::string& p) const
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // A registry loaded from the test file.
    std::unique_ptr<CUIConfigStore> LoadStore()
    {
        auto store = std::make_unique<CUIConfigStore>();
        store->SetConfigStore(new CConfigXMLPersistImp(path.c_str()));
        store->SetFilePath(path);
        store->Load();
        return store;
    }

    fs::path dir;
    std::string path;
};

const char kUserFile[] =
    "<Setting>\n"
    "  <APPConfig><Tool value=\"x\" extra=\"kept\"/></APPConfig>\n"
    "  <UIConfig>\n"
    "    <User value=\"admin\xE7\x94\xA8\" Default=\"\"/>\n"
    "    <Port value=\"8080\" Default=\"80\" Min=\"0\" Max=\"0\" Scale=\"0\"/>\n"
    "    <Boadcast value=\"1\" Default=\"0\" Min=\"0\" Max=\"1\"/>\n"
    "    <nUpdateWaittime_Sec value=\"15\" Default=\"99\" Min=\"7\" Max=\"8\" Scale=\"3\"/>\n"
    "  </UIConfig>\n"
    "</Setting>\n";

} // namespace

TEST_F(ConfigStoreTest, TypedReadsAnswerValuesOrDefaults)
{
    Write("<Setting><S><I value=\"-7\"/><U value=\"4000000000\"/><D value=\"2.5\"/>"
          "<B value=\"3\"/><T value=\"h\xC3\xA9\"/><Bad value=\"12x\"/><NoValue/></S></Setting>");
    CConfigXMLPersistImp store(path.c_str());
    EXPECT_TRUE(store.IsLoaded());
    EXPECT_EQ(-7, store.GetIntValue(u"S", u"I", 1));
    EXPECT_EQ(4000000000u, store.GetUIntValue(u"S", u"U", 1));
    EXPECT_DOUBLE_EQ(2.5, store.GetDoubleValue(u"S", u"D", 1.0));
    EXPECT_TRUE(store.GetBoolValue(u"S", u"B", false));
    EXPECT_EQ(u"h\u00e9", store.GetStringValue(u"S", u"T", u"d"));
    // Missing section, key or attribute, or a value that is not a number: the default.
    EXPECT_EQ(5, store.GetIntValue(u"Other", u"I", 5));
    EXPECT_EQ(5, store.GetIntValue(u"S", u"Missing", 5));
    EXPECT_EQ(5, store.GetIntValue(u"S", u"Bad", 5));
    EXPECT_EQ(u"d", store.GetStringValue(u"S", u"NoValue", u"d"));
}

TEST_F(ConfigStoreTest, NoFileGivesDefaultsAndFirstSaveCreatesIt)
{
    fs::remove_all(dir / "Config");
    auto store = LoadStore();
    UIConfigValues v = store->GetValues();
    EXPECT_EQ(80, v.Port);
    EXPECT_EQ(20, v.nUpdateTimeout_Minute);
    EXPECT_EQ(30, v.nUpdateWaittime_Sec);
    EXPECT_TRUE(v.User.empty());
    EXPECT_EQ(u"vader", v.Password);
    EXPECT_FALSE(v.Boadcast);
    EXPECT_FALSE(v.Unicast);
    // Memory-only fields keep their start values.
    EXPECT_EQ(5, v.nUpgradeWindow);
    EXPECT_TRUE(v.bUpgradeMode);
    EXPECT_FALSE(v.bPrintLog);

    ASSERT_TRUE(store->Save());
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(tinyxml2::XML_SUCCESS, doc.LoadFile(path.c_str()));
    ASSERT_STREQ("Setting", doc.RootElement()->Name());
    const tinyxml2::XMLElement* ui = doc.RootElement()->FirstChildElement("UIConfig");
    ASSERT_NE(nullptr, ui);
    EXPECT_EQ(nullptr, ui->NextSiblingElement());
    int count = 0;
    for (const tinyxml2::XMLElement* e = ui->FirstChildElement(); e; e = e->NextSiblingElement())
        ++count;
    EXPECT_EQ(9, count);
}

TEST_F(ConfigStoreTest, SaveWritesAttributesByKind)
{
    fs::remove(path);
    auto store = LoadStore();
    ASSERT_TRUE(store->Save());
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(tinyxml2::XML_SUCCESS, doc.LoadFile(path.c_str()));
    const tinyxml2::XMLElement* ui = doc.RootElement()->FirstChildElement("UIConfig");

    auto names = [](const tinyxml2::XMLElement* e) {
        std::string s;
        for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next())
            s += std::string(a->Name()) + "=" + a->Value() + " ";
        return s;
    };
    EXPECT_EQ("value=0 Default=0 Min=0 Max=1 ", names(ui->FirstChildElement("Boadcast")));
    EXPECT_EQ("value=80 Default=80 Min=0 Max=0 Scale=0 ", names(ui->FirstChildElement("Port")));
    EXPECT_EQ("value= Default= ", names(ui->FirstChildElement("User")));
}

// The user's values survive a load and a save, with or without a declaration,
// and the other sections of the file stay as they were.
TEST_F(ConfigStoreTest, RoundTripKeepsValuesAndOtherSections)
{
    for (const char* prolog : {"", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- settings -->\n"}) {
        SCOPED_TRACE(prolog);
        Write(std::string(prolog) + kUserFile);
        {
            auto store = LoadStore();
            UIConfigValues v = store->GetValues();
            EXPECT_EQ(u"admin\u7528", v.User);
            EXPECT_EQ(8080, v.Port);
            EXPECT_TRUE(v.Boadcast);
            // Only "value" is read; the limits in the file document the item.
            EXPECT_EQ(15, v.nUpdateWaittime_Sec);
            EXPECT_EQ(20, v.nUpdateTimeout_Minute);
            store->Update([](UIConfigValues& r) { r.nUpdateTimeout_Minute = 25; });
            ASSERT_TRUE(store->Save());
        }
        std::string saved = Read(path);
        EXPECT_EQ(0u, saved.find(prolog)) << saved;
        auto again = LoadStore();
        UIConfigValues v = again->GetValues();
        EXPECT_EQ(u"admin\u7528", v.User);
        EXPECT_EQ(8080, v.Port);
        EXPECT_EQ(15, v.nUpdateWaittime_Sec);
        EXPECT_EQ(25, v.nUpdateTimeout_Minute);

        tinyxml2::XMLDocument doc;
        ASSERT_EQ(tinyxml2::XML_SUCCESS, doc.LoadFile(path.c_str()));
        const tinyxml2::XMLElement* app = doc.RootElement()->FirstChildElement("APPConfig");
        ASSERT_NE(nullptr, app);
        EXPECT_STREQ("kept", app->FirstChildElement("Tool")->Attribute("extra"));
        EXPECT_STREQ("UIConfig", doc.RootElement()->LastChildElement()->Name());
        EXPECT_EQ(doc.RootElement()->FirstChildElement("UIConfig"), doc.RootElement()->LastChildElement());
    }
}

TEST_F(ConfigStoreTest, SaveKeepsMembersNoItemOwnsAndNeverWritesTypedPassword)
{
    Write("<Setting><UIConfig><nLanguage value=\"1\"/><User value=\"admin\"/><Password value=\"s3cret\"/>"
          "</UIConfig></Setting>");
    {
        auto store = LoadStore();
        EXPECT_EQ(u"s3cret", store->GetValues().Password);
        store->Update([](UIConfigValues& r) {
            r.Password = u"typed-in";
            r.User = u"operator";
        });
        ASSERT_TRUE(store->Save());
        ASSERT_TRUE(store->Save()); // a second save neither loses nor doubles them
    }
    const std::string saved = Read(path);
    EXPECT_EQ(std::string::npos, saved.find("typed-in")) << saved;
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(tinyxml2::XML_SUCCESS, doc.LoadFile(path.c_str()));
    const tinyxml2::XMLElement* ui = doc.RootElement()->FirstChildElement("UIConfig");
    ASSERT_NE(nullptr, ui);
    EXPECT_STREQ("operator", ui->FirstChildElement("User")->Attribute("value"));
    EXPECT_STREQ("1", ui->FirstChildElement("nLanguage")->Attribute("value"));
    EXPECT_EQ(nullptr, ui->FirstChildElement("nLanguage")->NextSiblingElement("nLanguage"));
    EXPECT_STREQ("s3cret", ui->FirstChildElement("Password")->Attribute("value"));
    EXPECT_EQ(u"s3cret", LoadStore()->GetValues().Password);

    // Without the key the devices' initial password is the default.
    Write("<Setting><UIConfig/></Setting>");
    EXPECT_EQ(u"vader", LoadStore()->GetValues().Password);
}

TEST_F(ConfigStoreTest, BadFileIsReportedAndKeptOnSave)
{
    const std::string broken = "<Setting><UIConfig><Port value=\"8080\"></UIConfig>";
    Write(broken);
    auto persist = new CConfigXMLPersistImp(path.c_str());
    EXPECT_FALSE(persist->IsLoaded());
    EXPECT_NE(std::string::npos, persist->GetLoadError().find("errorRow")) << persist->GetLoadError();

    CUIConfigStore store;
    store.SetConfigStore(persist);
    store.SetFilePath(path);
    store.Load();
    EXPECT_EQ(80, store.GetValues().Port);
    ASSERT_TRUE(store.Save());
    // The unreadable file is kept beside the new one for the user.
    EXPECT_EQ(broken, Read(path + ".bad"));
    CConfigXMLPersistImp reread(path.c_str());
    EXPECT_TRUE(reread.IsLoaded());
}

TEST_F(ConfigStoreTest, FileThatWouldNotReadBackIsKeptOnSave)
{
    // The parser takes text after the root when a stray end tag follows it, but
    // drops the tag on writing, and the written file no longer parses.
    const std::string text = "<Setting><UIConfig><Port value=\"8080\"/></UIConfig></Setting>x</Setting>";
    Write(text);
    auto store = LoadStore();
    EXPECT_EQ(8080, store->GetValues().Port);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(text, Read(path));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(ConfigStoreTest, MissingFileIsReported)
{
    CConfigXMLPersistImp store((dir / "none.xml").string().c_str());
    EXPECT_FALSE(store.IsLoaded());
    EXPECT_NE(std::string::npos, store.GetLoadError().find("open fail errno")) << store.GetLoadError();
    EXPECT_EQ(3, store.GetIntValue(u"UIConfig", u"Port", 3));
}

TEST_F(ConfigStoreTest, DocumentWithoutRootGetsOne)
{
    Write("<?xml version=\"1.0\"?>\n");
    auto store = LoadStore();
    ASSERT_TRUE(store->Save());
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(tinyxml2::XML_SUCCESS, doc.LoadFile(path.c_str()));
    ASSERT_NE(nullptr, doc.RootElement());
    EXPECT_NE(nullptr, doc.RootElement()->FirstChildElement("UIConfig"));
}

TEST_F(ConfigStoreTest, UnwritableFileLeavesOldOneAndReportsFailure)
{
    Write(kUserFile);
    auto store = LoadStore();
    // A folder in place of the file cannot be replaced.
    store->SetFilePath((dir / "Config").string());
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(kUserFile, Read(path));

    // A full disk mid-write leaves the old file and no temporary beside it.
    store->SetFilePath(path);
    {
        FileSizeLimit full(sizeof(kUserFile) / 2);
        EXPECT_FALSE(store->Save());
    }
    EXPECT_EQ(kUserFile, Read(path));
    EXPECT_EQ(1, std::distance(fs::directory_iterator(dir / "Config"), fs::directory_iterator()));
}

TEST_F(ConfigStoreTest, SaveKeepsTheOldFileOrWritesAWholeNewOne)
{
    Write(kUserFile);
    auto store = LoadStore();
    int port = 0;
    store->AddIntItem(u"UIConfig", u"Port", &port, 80, 0, 0, 0);
    store->Load();
    port = 8443;
    writerfault::ExpectOldOrNew(path, kUserFile, sizeof(kUserFile), [&]() { return store->Save(); },
                                [](const std::string& text) {
                                    return text.find("<Port value=\"8443\"") != std::string::npos &&
                                           text.find("</Setting>") != std::string::npos;
                                });
}

TEST_F(ConfigStoreTest, ScaledIntegerItemIsClamped)
{
    Write("<Setting><UIConfig><A value=\"50\"/><B value=\"1\"/><C value=\"7\"/></UIConfig></Setting>");
    CUIConfigStore store;
    store.SetConfigStore(new CConfigXMLPersistImp(path.c_str()));
    int a = 0, b = 0, c = 0;
    store.AddIntItem(u"UIConfig", u"A", &a, 0, 2, 1, 10);
    store.AddIntItem(u"UIConfig", u"B", &b, 0, 2, 1, 10);
    store.AddIntItem(u"UIConfig", u"C", &c, 0, 2, 1, 10);
    store.Load();
    EXPECT_EQ(20, a);
    EXPECT_EQ(2, b);
    EXPECT_EQ(7, c);
}

TEST_F(ConfigStoreTest, WorkersReadConsistentValuesWhileInterfaceWrites)
{
    fs::remove(path);
    auto store = LoadStore();
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        while (!stop) {
            UIConfigValues v = store->GetValues();
            if (v.nUpdateWaittime_Sec != v.nUpdateTimeout_Minute + 10)
                ++bad;
        }
    });
    for (int i = 0; i < 2000; ++i)
        store->Update([i](UIConfigValues& v) {
            v.nUpdateTimeout_Minute = i;
            v.nUpdateWaittime_Sec = i + 10;
            v.User = std::u16string(i % 50, u'x');
        });
    stop = true;
    reader.join();
    EXPECT_EQ(0, bad.load());
}

// A settings file past a bound, or not XML, is set aside beside itself whole and
// the run starts on the defaults; one just within the bounds is read.
TEST_F(ConfigStoreTest, FileBeyondTheBoundsOrBrokenIsSetAsideAndDefaultsUsed)
{
    const std::string port = "<UIConfig><Port value=\"8080\"/></UIConfig>";
    auto padded = [&](size_t size) {
        std::string text = "<Setting>" + port;
        text += std::string(size - text.size() - std::strlen("</Setting>"), ' ');
        return text + "</Setting>";
    };
    auto tagged = [&](size_t tags) {
        std::string text = "<Setting>" + port; // 4 tags, and the end tag
        for (size_t n = 4; n + 1 < tags; ++n)
            text += "<x/>";
        return text + "</Setting>";
    };
    struct Case
    {
        const char* name;
        std::string text;
        bool read;
    } cases[] = {
        {"largest file", padded(kMaxSettingsBytes), true},
        {"one byte more", padded(kMaxSettingsBytes + 1), false},
        {"most tags", tagged(kMaxSettingsTags), true},
        {"one tag more", tagged(kMaxSettingsTags + 1), false},
        {"broken XML", "<Setting><UIConfig><Port value=\"8080\"></UIConfig>", false},
        {"no XML", "\x01\x02 not a settings file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path + ".bad");
        Write(c.text);
        auto* persist = new CConfigXMLPersistImp(path.c_str(), BrokenSettingsFile::SetAside);
        CUIConfigStore store;
        store.SetConfigStore(persist);
        store.Load();
        EXPECT_EQ(persist->IsLoaded(), c.read);
        EXPECT_EQ(store.GetValues().Port, c.read ? 8080 : 80);
        if (c.read) {
            EXPECT_EQ(persist->GetSetAsidePath(), "");
            EXPECT_FALSE(fs::exists(path + ".bad"));
            EXPECT_EQ(Read(path).size(), c.text.size());
        } else {
            EXPECT_EQ(persist->GetSetAsidePath(), path + ".bad");
            EXPECT_FALSE(fs::exists(path));
            EXPECT_TRUE(Read(path + ".bad") == c.text);
        }
    }
    // Kept where it is unless asked: the program's own shipped file stays.
    Write("<Setting>");
    CConfigXMLPersistImp kept(path.c_str());
    EXPECT_FALSE(kept.IsLoaded());
    EXPECT_EQ(kept.GetSetAsidePath(), "");
    EXPECT_EQ(Read(path), "<Setting>");
}

// A save reads the old file within the same bounds: one grown past them since
// the start is kept beside the new one, not read whole.
TEST_F(ConfigStoreTest, SaveSetsAsideAFileBeyondTheBounds)
{
    fs::remove(path);
    auto store = LoadStore();
    std::string big = "<Setting>" + std::string(kMaxSettingsBytes, ' ') + "</Setting>";
    Write(big);
    ASSERT_TRUE(store->Save());
    EXPECT_TRUE(Read(path + ".bad") == big);
    EXPECT_EQ(LoadStore()->GetValues().Port, 80);
}
