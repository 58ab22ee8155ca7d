// What the firmware upgrade and the cloud upgrade take from the user's
// settings file: its "UIConfig" keys, read back from the file each page's
// logic goes by, with the defaults of each.
#include "cloudupgrade/CloudUpgradeUILogic.h"
#include "config/ConfigXMLPersistImp.h"
#include "config/UIConfigStore.h"
#include "upgrade/UpgradeUILogic.h"

#include "CloudLogicTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class UpgradeSettingsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = CUIConfigStore::Instance().GetValues();
        dir = fs::current_path() / "upgrade_settings";
        fs::create_directories(dir);
        path = (dir / "Configuration.xml").string();
    }
    void TearDown() override
    {
        CUIConfigStore::Instance().SetConfigStore(nullptr);
        CUIConfigStore::Instance().SetValues(saved);
        fs::remove_all(dir);
    }
    // The program's settings, read from a file holding uiConfig as its "UIConfig" section.
    void LoadFile(const std::string& uiConfig)
    {
        std::ofstream(path, std::ios::binary) << "<Setting><UIConfig>" << uiConfig << "</UIConfig></Setting>\n";
        CUIConfigStore& store = CUIConfigStore::Instance();
        store.SetConfigStore(new CConfigXMLPersistImp(path.c_str()));
        store.SetFilePath(path);
        store.Load();
    }

    UIConfigValues saved;
    fs::path dir;
    std::string path;
};

std::string Item(const char* key, int value)
{
    return std::string("<") + key + " value=\"" + std::to_string(value) + "\"/>";
}

TEST_F(UpgradeSettingsFile, EachUpgradePageReadsTheStoredTimeoutAndNetworkWait)
{
    auto upgrade = CUpgradeUILogic::Create(std::weak_ptr<IUpgradeUIPage>(), std::make_shared<cloudtest::FakeTimer>());
    auto cloud =
        CCloudUpgradeUILogic::Create(std::weak_ptr<ICloudUpgradeUIPage>(), std::make_shared<cloudtest::FakeTimer>());
    struct Case
    {
        const char* name;
        std::string file;
        int upgradeTimeout, upgradeWait;
        int cloudTimeout, cloudWait;
    };
    const Case cases[] = {
        {"stored", Item("nUpdateTimeout_Minute", 7) + Item("nUpdateWaittime_Sec", 12), 7, 12, 7, 12},
        {"missing keys take the defaults", "", 20, 30, 20, 30},
        // A stored 0: the firmware upgrade keeps its own default time-out; the
        // cloud upgrade's time-out stops every running device at the first tick.
        {"zero", Item("nUpdateTimeout_Minute", 0) + Item("nUpdateWaittime_Sec", 0), 20, 30, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadFile(c.file);
        const CUpgradeUILogic::Settings u = upgrade->CurrentSettings();
        EXPECT_EQ(u.timeoutMinutes, c.upgradeTimeout);
        EXPECT_EQ(u.networkWaitSec, c.upgradeWait);
        EXPECT_EQ(upgrade->NetworkWaitMs(), c.upgradeWait * 1000);
        const CCloudUpgradeUILogic::Settings k = cloud->CurrentSettings();
        EXPECT_EQ(k.timeoutMinutes, c.cloudTimeout);
        EXPECT_EQ(k.networkWaitSec, c.cloudWait);
        EXPECT_EQ(k.checkWaitMs, 10000);
    }

    // What the settings dialog stores reaches both pages after the next start.
    CUIConfigStore::Instance().Update([](UIConfigValues& v) {
        v.nUpdateTimeout_Minute = 25;
        v.nUpdateWaittime_Sec = 9;
    });
    ASSERT_TRUE(CUIConfigStore::Instance().Save());
    CUIConfigStore::Instance().SetValues(UIConfigValues());
    CUIConfigStore::Instance().SetConfigStore(new CConfigXMLPersistImp(path.c_str()));
    CUIConfigStore::Instance().Load();
    EXPECT_EQ(upgrade->CurrentSettings().timeoutMinutes, 25);
    EXPECT_EQ(upgrade->CurrentSettings().networkWaitSec, 9);
    EXPECT_EQ(cloud->CurrentSettings().timeoutMinutes, 25);
    EXPECT_EQ(cloud->CurrentSettings().networkWaitSec, 9);
}

} // namespace

namespace {

// The waits are multiplied into milliseconds in an int: a stored value the
// program could not count that way (negative, past a day, wrapped past 32
// bits) reads as the default; the bounds themselves are kept.
TEST_F(UpgradeSettingsFile, WaitsOutsideTheirBoundsReadAsTheDefaults)
{
    struct Case
    {
        const char* timeout;
        const char* wait;
        int timeoutRead, waitRead;
    };
    const Case cases[] = {
        {"1440", "86400", 1440, 86400}, {"1441", "86401", 20, 30}, {"0", "0", 0, 0},
        {"-1", "-1", 20, 30},           {"7", "45", 7, 45},        {"2147484", "2147484", 20, 30},
        {"4294967295", "4294967295", 20, 30}, {"4294967300", "4294967301", 20, 30}, {"12 ", "x1", 12, 30},
        // The Setting dialog's range is its own: the file reads within it and past it as stored.
        {"5", "5", 5, 5}, {"30", "30", 30, 30}, {"4", "31", 4, 31}, {"31", "4", 31, 4}, {"25", "45", 25, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.timeout) + " / " + c.wait);
        LoadFile(std::string("<nUpdateTimeout_Minute value=\"") + c.timeout + "\"/><nUpdateWaittime_Sec value=\"" +
                 c.wait + "\"/>");
        const UIConfigValues v = CUIConfigStore::Instance().GetValues();
        EXPECT_EQ(v.nUpdateTimeout_Minute, c.timeoutRead);
        EXPECT_EQ(v.nUpdateWaittime_Sec, c.waitRead);
        EXPECT_EQ(CUIConfigStore::Instance().GetUpdateWaittimeSec(), c.waitRead);
    }
}

} // namespace
