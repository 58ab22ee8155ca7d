// Counts that devices report, at 2147483647 and at -1, through the program's
// own code over the device library stand-in: each device of the broken-counts
// fleet reports one such count, and whatever the program sizes by it stays
// within its bound and ends as the program's failure path ends.
#include "AllocationCap.h"
#include "DeviceRepliesFixture.h"

#include "batchmode/BatchModeLogic.h"
#include "devconfig/DevConfigView.h"
#include "devconfig/DevConfigWindowLogic.h"
#include "devinit/DevInitUILogic.h"
#include "configsession/LoginLogic.h"
#include "session/DeviceLogin.h"
#include "sysconfig/SysConfigTypes.h"

#include <QFileInfo>

#include <functional>

namespace {

using devicereplies::kPassword;
using devicereplies::kUser;

// No allocation may ask for more than this, nor the memory held grow by more.
const size_t kLargestRequest = 64u << 20;
const size_t kGrowth = 512u << 20;

int Occurrences(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class DeviceCountsTest : public devicereplies::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        std::ifstream(DEVICEREPLIES_FLEET) >> fleet;
        ASSERT_TRUE(fleet["devices"].isArray());
    }
    // The fleet with the device at ip reporting value in field, and no other count of its own.
    void Load(const std::string& ip, const char* field, int32_t value)
    {
        Json::Value changed = fleet;
        bool found = false;
        for (Json::Value& device : changed["devices"])
            if (device["ip"].asString() == ip) {
                device["faults"]["reportedCounts"] = Json::Value(Json::objectValue);
                device["faults"]["reportedCounts"][field] = value;
                found = true;
            }
        ASSERT_TRUE(found) << ip;
        LoadFleet(changed);
    }
    static std::string MacOf(const std::string& ip) { return "02:51:4c:00:07:" + Hex2(std::stoi(ip.substr(10))); }
    static std::string Hex2(int n)
    {
        char text[3];
        std::snprintf(text, sizeof text, "%02x", n);
        return text;
    }
    int SysConfig(const std::string& ip, int operation, const std::function<void(CConfigUILogic&)>& prepare)
    {
        return Fixture::SysConfig(ip, MacOf(ip), operation, prepare);
    }
    int32_t LoginDirect(const std::string& ip)
    {
        return LoginAccount(DeviceAccount{ip, 37777, kUser, kPassword}, false).handle;
    }
    // The apply-to run's log export of an Android panel.
    bool ExportLog(int32_t handle, const std::string& folder)
    {
        BATCH_TEMPLATE job;
        job.nAndroidOperation = 2;
        job.strLogFolder = folder;
        return session->GetLoginLogic()->Batch().ConfigAndroidTemplate(handle, "192.168.7.61", job);
    }
    std::vector<std::string> NamedReads(const char* name)
    {
        std::vector<std::string> out;
        for (const std::string& call : Calls("NetGetNamedConfig"))
            if (call.find(std::string(":") + name + ":") != std::string::npos)
                out.push_back(call);
        return out;
    }

    Json::Value fleet;
};

// Every count the program sizes an array, a map, a table or a loop by.
TEST_F(DeviceCountsTest, EveryDeviceCountStaysWithinItsBound)
{
    const int32_t kHuge = INT32_MAX;
    const struct
    {
        const char* what;
        const char* ip;
        const char* field;
        std::function<void(int32_t)> run;
    } rows[] = {
        {"Configure page: a camera's channels", "192.168.7.11", "DevLoginOutput.channelCount",
         [this](int32_t) {
             Login("192.168.7.11", DEVSGROUP_CONFIG, 1, kPassword, true, kUser);
             EXPECT_NE(0, session->GetLoginResultHandle());
             EXPECT_EQ(0, session->GetChannelCount());
             EXPECT_TRUE(session->GetChannelStates().empty());
             EXPECT_EQ(ChannelReadFailure::CountRefused, session->GetChannelReadFailure());
             EXPECT_TRUE(host->Has("ChannelReadFailed 1"));
             EXPECT_TRUE(host->Has("FillEncodePage")) << "the load ends";
             EXPECT_TRUE(Calls("NetQueryRecordByType").empty()) << "no state query for a count no device has";
         }},
        {"Configure page: a type-20 recorder's channels", "192.168.7.12", "DevLoginOutput.channelCount",
         [this](int32_t) {
             Login("192.168.7.12", DEVSGROUP_CONFIG, 1, kPassword, true, kUser);
             EXPECT_EQ(0, session->GetChannelCount());
             EXPECT_TRUE(session->GetChannelStates().empty());
             EXPECT_EQ(ChannelReadFailure::CountRefused, session->GetChannelReadFailure());
         }},
        {"Configure page: the entries of a failed channel-state query", "192.168.7.13",
         "tagNET_OUT_GET_CAMERA_STATEINFO.nValidNum",
         [this](int32_t value) {
             Login("192.168.7.13", DEVSGROUP_CONFIG, 1, kPassword, true, kUser);
             // One channel at the login: at most its one entry is taken.
             const size_t taken = value > 0 ? 1 : 0;
             EXPECT_EQ(taken, session->GetChannelStates().size());
             EXPECT_EQ(static_cast<int>(taken), session->GetChannelCount());
             EXPECT_EQ(ChannelReadFailure::StatesUnread, session->GetChannelReadFailure());
             EXPECT_TRUE(host->Has("ChannelReadFailed 2"));
         }},
        {"Access controller: the log count of Export SysLog", "192.168.7.21", "NET_OUT_GETCOUNT_LOG_PARAM.nLogCount",
         [this](int32_t value) {
             Login("192.168.7.21", DEVSGROUP_ACS, 0x20, kPassword, false, kUser);
             const std::string path = "count" + std::to_string(value);
             session->SetACSStrParam(ACS_EXPORT_SYSLOG, path);
             session->SaveACSStrParam(ACS_EXPORT_SYSLOG);
             RunAll();
             if (value == kHuge) {
                 // The entry array cannot be made: the query is closed, no file.
                 EXPECT_TRUE(host->Has("SaveACS 2 0"));
                 EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path + ".xml")));
                 EXPECT_TRUE(Calls("NetGetNextLogs").empty());
             } else {
                 // No count: the export reads in batches of 50, as when the count fails.
                 EXPECT_TRUE(host->Has("SaveACS 2 1"));
                 EXPECT_EQ(2, Occurrences(ReadFile(path + ".xml"), "<LogItem>"));
             }
             EXPECT_EQ(1, Count("NetStopLogQuery"));
         }},
        {"Access controller: the entries a log fetch returns", "192.168.7.22", "NET_OUT_QUERYNEXTLOG.nRetCount",
         [this](int32_t value) {
             Login("192.168.7.22", DEVSGROUP_ACS, 0x20, kPassword, false, kUser);
             const std::string path = "fetch" + std::to_string(value);
             session->SetACSStrParam(ACS_EXPORT_SYSLOG, path);
             session->SaveACSStrParam(ACS_EXPORT_SYSLOG);
             RunAll();
             EXPECT_TRUE(host->Has("SaveACS 2 0"));
             if (value == kHuge) {
                 // It never runs out: past what the device counted the export stops, without a file.
                 EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path + ".xml")));
                 EXPECT_EQ(2u, Calls("NetGetNextLogs").size());
             } else {
                 // A negative count is no answer: the log holds nothing from it.
                 EXPECT_EQ(0, Occurrences(ReadFile(path + ".xml"), "<LogItem>"));
                 EXPECT_EQ(1u, Calls("NetGetNextLogs").size());
             }
             EXPECT_EQ(1, Count("NetStopLogQuery"));
         }},
        {"Access controller: its doors", "192.168.7.23", "tagNET_OUT_AC_CAPS.nChannels",
         [this](int32_t) {
             Login("192.168.7.23", DEVSGROUP_ACS, 0x20, kPassword, false, kUser);
             // No door list is sized by it: the page hears of no door.
             EXPECT_TRUE(host->Has("AccessInfo 0 0 0")) << ::testing::PrintToString(host->events);
         }},
        {"Indoor monitor: its alarm zones", "192.168.7.31", "DevLoginOutput.deviceTypeCode",
         [this](int32_t) {
             Login("192.168.7.31", DEVSGROUP_VDP, 0x81, kPassword, false, kUser);
             // Read as the eight zones an indoor monitor has.
             ASSERT_EQ(8u, tab->zones.size());
             EXPECT_EQ(7, tab->zones.back().first);
             EXPECT_EQ(8u, NamedReads("Alarm").size());
         }},
        {"Encode tab: the audio encodings of a channel", "192.168.7.52",
         "tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO.nValidNum",
         [this](int32_t value) {
             auto view = std::make_shared<IDevConfigView>();
             auto window = std::make_shared<CDevConfigWindowLogic>();
             window->SetView(view);
             window->SetSession(session);
             session->SetHost(window);
             Login("192.168.7.52", DEVSGROUP_CONFIG, 1, kPassword, false, kUser);
             // The main stream's audio encoding is G.711A; then its sampling frequencies.
             encode->answer["AudioEncode"]["0"]["key"] = 2;
             encode->answer["AudioEncode"]["0"]["value"] = "G.711A";
             encode->answer["AudioEncode"]["Select"] = encode->answer["AudioEncode"]["0"];
             encode->answer["AudioEncode"]["Size"] = 1;
             encode->answer["AudioEncode"]["Enable"] = true;
             ASSERT_TRUE(session->QueryConfig(0, EncodeQuery("AudioEncode")));
             ASSERT_TRUE(session->QueryConfig(0, EncodeQuery("AudioSF")));
             RunAll();
             // The record holds 64 encodings: the lists take no more.
             const StreamModel& main = window->EncodeTab().Model().main;
             EXPECT_EQ(u"G.711A", main.audioEncode.SelectedText());
             EXPECT_EQ(value < 0 ? 0u : 2u, main.samplingRate.items.size())
                 << ::testing::PrintToString(main.samplingRate.items.size());
             session->SetHost(host);
         }},
        {"Initialisation: a device's languages", "192.168.7.31", "tagNET_OUT_DEV_LANGUAGES.nCount",
         [](int32_t value) {
             std::vector<std::string> names;
             EXPECT_TRUE(CDevInitUILogic::GetLanguageInfo("192.168.7.31", 37777, kUser, kPassword, names));
             // The record holds 50 names: the door phone's own five, nothing more.
             EXPECT_EQ(value < 0 ? 0u : 5u, names.size());
         }},
        {"Alarm controller: its MCU versions", "192.168.7.41", "tagNET_OUT_SYSTEM_INFO.nCount",
         [this](int32_t value) {
             Login("192.168.7.41", DEVSGROUP_ZAL, 1, kPassword, false, kUser);
             std::string shown;
             for (const std::string& e : host->events)
                 if (e.rfind("ZALVer ", 0) == 0)
                     shown = e;
             // The record holds ten versions; the device's own come first.
             const std::string mcu =
                 shown.substr(shown.find('|') + 1, shown.find('|', shown.find('|') + 1) - shown.find('|') - 1);
             EXPECT_EQ(value == kHuge ? 10 : 0, Occurrences(mcu, " ")) << shown;
             if (value == kHuge) {
                 EXPECT_EQ(0u, mcu.find("MCU-1.0.2 ")) << shown;
             }
         }},
        {"Configure page: the users of a password change", "192.168.7.51", "NET_USER_MANAGE_INFO.dwUserNum",
         [this](int32_t) {
             Login("192.168.7.51", DEVSGROUP_CONFIG, 1, kPassword, true, kUser);
             session->ModifyPwd(kPassword, "Changed12345", 1);
             RunAll();
             EXPECT_EQ("Changed12345", host->storedPassword);
             EXPECT_EQ(1, Count("NetOperateUserInfo")) << "the one account of that name";
         }},
        {"Batch Modify Password: the users of a device", "192.168.7.51", "NET_USER_MANAGE_INFO_EX.dwUserNum",
         [this](int32_t) {
             PasswordRows rows{BatchRow<DEVICE_MODIFYPWDTEMPLATE>("192.168.7.51")};
             DEVICE_MODIFYPWDTEMPLATE& row = rows[0];
             std::strcpy(row.szNewPassword, "Changed12345");
             row.bModifyPassword = 1;
             CBatchModeLogic(nullptr).Task_StartModifyPwd(rows);
             EXPECT_EQ(1, row.bResultOk) << std::hex << row.nResultCode;
             EXPECT_EQ(1, Count("NetOperateUserInfoEx"));
         }},
        {"Batch Encode: a camera's channels", "192.168.7.11", "DevLoginOutput.channelCount",
         [this](int32_t value) {
             EncodeRows rows{BatchRow<DEVICE_ENCODETEMPLATE>("192.168.7.11")};
             DEVICE_ENCODETEMPLATE& row = rows[0];
             std::strcpy(row.szCompression, "H.264");
             row.nSmartEncode = 1;
             row.nBitRate = 2048;
             CBatchModeLogic(nullptr).Task_ConfigEncode(rows);
             if (value == kHuge) {
                 EXPECT_EQ(kBatchNoMemory, row.nResultCode);
                 EXPECT_TRUE(NamedReads("SmartEncode").empty()) << "no channel is written";
             } else {
                 // 0 or less counts as one channel.
                 EXPECT_EQ((std::vector<std::string>{"NetGetNamedConfig:SmartEncode:0:0"}), NamedReads("SmartEncode"));
             }
             EXPECT_EQ(1, Count("NetLogout"));
         }},
        {"System configuration: a level-3 certificate request", "192.168.7.11", "DevLoginOutput.channelCount",
         [this](int32_t value) {
             const std::string folder = Folder("requests" + std::to_string(value));
             const int result = SysConfig("192.168.7.11", SYSCONFIG_EXPORT_REQUEST, [&](CConfigUILogic& ui) {
                 ui.GetConfigLogic()->SetExportCertRequestParam(1, 0, folder, false);
             });
             const bool written = QDir(QString::fromStdString(folder)).entryList(QDir::Files).size() == 1;
             if (value == kHuge) {
                 // The record's channel arrays cannot be made: the device's ID is not read.
                 EXPECT_EQ(SYSCONFIG_ERR_EXPORT_REQUEST, result);
                 EXPECT_FALSE(written);
             } else {
                 // No channel: the record is read without channel entries.
                 EXPECT_EQ(1, result);
                 EXPECT_TRUE(written);
             }
         }},
        {"System configuration: the GB28181 settings of a level-3 device", "192.168.7.11",
         "DevLoginOutput.channelCount",
         [this](int32_t) {
             const Json::Value before = DeviceState("02:51:4c:00:07:0b")["gb28181Ex"];
             const int result = SysConfig("192.168.7.11", SYSCONFIG_GB28181, [](CConfigUILogic& ui) {
                 Gb28181TemplateMap rows;
                 GB28181_TEMPLATE_INFO row{};
                 std::strcpy(row.Server[0].DeviceId, "NEW-ID");
                 rows["192.168.7.11"] = row;
                 ui.SetGB28181Settings(rows);
             });
             EXPECT_EQ(SYSCONFIG_ERR_GB28181, result);
             EXPECT_EQ(before, DeviceState("02:51:4c:00:07:0b")["gb28181Ex"]);
         }},
        {"Android panel: the size of its log", "192.168.7.61", "NET_OUT_READ_DEVICE_FILE.nFileSize",
         [this](int32_t value) {
             const std::string folder = Folder("size" + std::to_string(value));
             const int32_t handle = LoginDirect("192.168.7.61");
             ASSERT_NE(0, handle);
             EXPECT_FALSE(ExportLog(handle, folder));
             EXPECT_TRUE(QDir(QString::fromStdString(folder)).entryList(QDir::Files).empty());
             LogoutDevice(handle);
         }},
        {"Android panel: the bytes a log read returns", "192.168.7.61", "NET_OUT_READ_DEVICE_FILE.nRetLength",
         [this](int32_t value) {
             const std::string folder = Folder("piece" + std::to_string(value));
             const int32_t handle = LoginDirect("192.168.7.61");
             ASSERT_NE(0, handle);
             const bool ok = ExportLog(handle, folder);
             if (value == kHuge) {
                 // Each piece is taken as long as it was asked for: the file is the device's.
                 EXPECT_TRUE(ok);
                 EXPECT_EQ("virtual panel log", ReadFile(folder + "/log192.168.7.61.tar.gz"));
             } else {
                 EXPECT_FALSE(ok);
                 EXPECT_TRUE(QDir(QString::fromStdString(folder)).entryList(QDir::Files).empty());
             }
             LogoutDevice(handle);
         }},
    };
    for (const auto& row : rows)
        for (const int32_t value : {kHuge, -1}) {
            SCOPED_TRACE(std::string(row.what) + " at " + std::to_string(value));
            Load(row.ip, row.field, value);
            alloccap::Cap cap(kLargestRequest, kGrowth);
            row.run(value);
            RunAll();
            EXPECT_EQ(0u, cap.Refused()) << "largest request " << cap.LargestRequest() << " bytes";
        }
}

// The log bound from both sides: a controller counting 262,144 entries is
// read (its two), one counting 262,145 gets no export.
TEST_F(DeviceCountsTest, AnExportTakesALogOfUpTo262144Entries)
{
    for (const int32_t count : {262144, 262145}) {
        SCOPED_TRACE(count);
        Load("192.168.7.21", "NET_OUT_GETCOUNT_LOG_PARAM.nLogCount", count);
        Login("192.168.7.21", DEVSGROUP_ACS, 0x20, kPassword, false, kUser);
        const std::string path = "bound" + std::to_string(count);
        session->SetACSStrParam(ACS_EXPORT_SYSLOG, path);
        session->SaveACSStrParam(ACS_EXPORT_SYSLOG);
        RunAll();
        const bool taken = count == 262144;
        EXPECT_EQ(taken, host->Has("SaveACS 2 1"));
        EXPECT_EQ(taken, QFileInfo::exists(QString::fromStdString(path + ".xml")));
        if (taken) {
            EXPECT_EQ(2, Occurrences(ReadFile(path + ".xml"), "<LogItem>"));
        }
        EXPECT_EQ(1, Count("NetStopLogQuery"));
    }
}

// The zone bound from both sides: 64 zones are the monitor's count, 65 read
// as the eight an indoor monitor has.
TEST_F(DeviceCountsTest, AMonitorHasUpTo64Zones)
{
    for (const int32_t count : {64, 65}) {
        SCOPED_TRACE(count);
        Load("192.168.7.31", "DevLoginOutput.deviceTypeCode", count);
        Login("192.168.7.31", DEVSGROUP_VDP, 0x81, kPassword, false, kUser);
        // Every zone of the count is read; the tab lists its eight rows.
        EXPECT_EQ(count == 64 ? 64u : 8u, NamedReads("Alarm").size());
        EXPECT_EQ(8u, tab->zones.size());
    }
}

// The channel bound from both sides, on a type-20 recorder whose states are
// not asked: 0 and 4096 channels are counts (the encode page takes 1024 of
// them), 4097 are none.
TEST_F(DeviceCountsTest, ALoginsChannelCountIsACountUpTo4096)
{
    const struct
    {
        int32_t count;
        size_t states;
        int32_t pageChannels;
        ChannelReadFailure failure;
    } rows[] = {
        {0, 0, 0, ChannelReadFailure::None},
        {kMaxLoginChannels, static_cast<size_t>(kMaxLoginChannels), 1024, ChannelReadFailure::None},
        {kMaxLoginChannels + 1, 0, 0, ChannelReadFailure::CountRefused},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        host->events.clear();
        Load("192.168.7.12", "DevLoginOutput.channelCount", row.count);
        Login("192.168.7.12", DEVSGROUP_CONFIG, 1, kPassword, true, kUser);
        EXPECT_EQ(row.states, session->GetChannelStates().size());
        EXPECT_EQ(row.pageChannels, session->GetChannelCount());
        EXPECT_EQ(row.failure, session->GetChannelReadFailure());
        EXPECT_EQ(row.failure == ChannelReadFailure::CountRefused, host->Has("ChannelReadFailed 1"));
    }
}

// An access controller's door count is the session's channel count, in place
// of the channels its login reports, and no door is a count as well.
TEST_F(DeviceCountsTest, AControllersDoorsAreItsChannelsNoneIncluded)
{
    for (Json::Value& device : fleet["devices"])
        if (device["ip"] == "192.168.7.23")
            device["videoInputs"] = 4; // the login's channel count
    for (const int32_t doors : {0, 2}) {
        SCOPED_TRACE(doors);
        Load("192.168.7.23", "tagNET_OUT_AC_CAPS.nChannels", doors);
        Login("192.168.7.23", DEVSGROUP_ACS, 0x20, kPassword, false, kUser);
        EXPECT_EQ(doors, session->GetLoginChannelCount());
    }
}

} // namespace
