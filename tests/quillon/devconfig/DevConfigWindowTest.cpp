// The configuration window's logic without widgets, against the session and
// the virtual fleet: trees and filter, loading a device, the Encode tab's
// answers and save, the IMAGE tab's saves and the apply-to run.
#include "../configsession/SessionFixture.h"

#include "config/UIConfigStore.h"

#include "devconfig/DevConfigDoorPhoneView.h"
#include "devconfig/DevConfigView.h"
#include "devconfig/DevConfigWindowLogic.h"
#include "helper/DevTypeHelper.h"
#include "support/DebugOutputTestSupport.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>

namespace {

// Runs the configuration window's logic without widgets: recording views stand in for the dialogs,
// named JSON answers play the encode settings, and the session talks to the virtual fleet. A test
// usually loads a device, calls a handler, drains the queue with RunAll or RunUntil and then reads
// the tab models, the recorded messages or the device's own state. Values in a model are often
// spoiled between request and drain, so that a match can only come from the device. The access
// controller tests extend the same fixture and begin with the controller selected.
std::string N(const std::u16string& t)
{
    return QString::fromStdU16String(t).toStdString();
}

struct RecordingView : IDevConfigView {
    std::vector<std::string> messages; // "title: text"
    // Questions are answered with no unless a test changes this.
    bool answer = false;
    std::function<void()> whileShown; // runs while a message box is up
    void ShowMessage(const std::u16string& text, const std::u16string& title) override
    {
        // The line is stored before the hook runs, so a hook already finds the box it belongs to
        // as the last message.
        messages.push_back(N(title) + ": " + N(text));
        if (whileShown)
            whileShown();
    }
    bool Ask(const std::u16string& text, const std::u16string& title) override
    {
        // The question mark after the title sets a question apart from a message, so both can
        // share one list and keep their order.
        messages.push_back(N(title) + "? " + N(text));
        return answer;
    }
    std::vector<std::string> details; // "address kind code", then the note when there is one
    void ShowResultDetails(const std::string& address, int kind, int code, const std::u16string& note) override
    {
        details.push_back(address + " " + std::to_string(kind) + " " + std::to_string(code) +
                          (note.empty() ? "" : " " + N(note)));
    }
    bool exportFolderOk = true;
    std::vector<std::string> checkedFolders;
    bool CheckExportFolder(const std::string& folder) override
    {
        checkedFolders.push_back(folder);
        return exportFolderOk;
    }
    std::vector<std::pair<std::string, std::string>> accounts; // answers of the account dialog, in turn
    std::vector<std::string> askedFor; // the device each account dialog named
    std::vector<std::string> askedWhy; // and why it asked
    std::vector<std::string> proposed; // the user name it came with
    bool AskAccount(const std::u16string& device, const std::u16string& why, std::string* user,
                    std::string* password) override
    {
        askedFor.push_back(N(device));
        askedWhy.push_back(N(why));
        // The incoming name is recorded before an answer overwrites it. What the dialog proposed
        // and what was typed can then be checked separately.
        proposed.push_back(*user);
        // With no answer left the dialog counts as cancelled: the caller gets false and both
        // strings stay as they were.
        if (accounts.empty())
            return false;
        *user = accounts.front().first;
        *password = accounts.front().second;
        accounts.erase(accounts.begin());
        return true;
    }
};

// Counting the checks lets a test show that a page did not ask the indoor monitor, which the
// returned flag alone could not.
struct RecordingDoorPhoneView : IDevConfigDoorPhoneView
{
    bool vdpInputOk = true;
    int vdpChecks = 0;
    bool CheckVDPInput() override
    {
        ++vdpChecks;
        return vdpInputOk;
    }
};

// Encode answers by name, as the encoding object gives them.
struct NamedEncodeConfig : IEncodeConfig {
    std::map<std::string, Json::Value> answers;
    // Keeps each submission in order, repeated names included, while setStreams and setFlags below
    // hold the last one of a name.
    std::vector<std::pair<std::string, Json::Value>> sets;
    std::vector<std::string> queries;
    int commits = 0;
    bool commitResult = true;
    std::vector<std::string> byStreamType; // name#stream type index
    std::vector<std::string> withValues;   // name(first value,second value,third value)
    // Answers at once from the table. A name without an entry still succeeds, with a null value,
    // because operator[] adds one. The three logs grow together, so an index means the same query
    // in all of them as long as a test clears them together.
    bool QueryConfig(int channel, const QUERYCONFIG& q, const std::string& name, Json::Value& out) override
    {
        queries.push_back(name + "@" + std::to_string(channel));
        byStreamType.push_back(name + "#" + std::to_string(q.nMainFormat));
        withValues.push_back(name + "(" + std::to_string(q.nMainReserved) + "," + std::to_string(q.nExtraFormat) + "," +
                             std::to_string(q.nExtraReserved) + ")");
        out = answers[name];
        return true;
    }
    std::map<std::string, std::string> setStreams; // name -> "main stream kind/sub stream kind"
    std::map<std::string, int> setFlags;            // name -> format flag
    // Takes any value and records it; whether a save succeeds is decided by commitResult, not
    // here.
    bool SetConfig(int, int mainKind, int, int subKind, int formatFlag, std::string& name, Json::Value value) override
    {
        sets.emplace_back(name, value);
        setStreams[name] = std::to_string(mainKind) + "/" + std::to_string(subKind);
        setFlags[name] = formatFlag;
        return true;
    }
    bool CommitConfig() override
    {
        ++commits;
        return commitResult;
    }
    // Follows the same result but is not counted in commits.
    bool CommitConfigByLoginID(long) override { return commitResult; }
};

// Builds the form in which the encode answers carry a list: entries under "0", "1" and so on, then
// Size, Select and Enable. List({{0, "D1"}, {7, "1080P"}}, 7) gives Size 2 and a selection with
// key 7 and value "1080P". A selectKey that no entry has leaves the selection without a value.
Json::Value List(std::initializer_list<std::pair<int, const char*>> entries, int selectKey)
{
    Json::Value v;
    int i = 0;
    for (const auto& e : entries) {
        v[std::to_string(i)]["key"] = e.first;
        v[std::to_string(i)]["value"] = e.second;
        if (e.first == selectKey)
            v["Select"]["value"] = e.second;
        ++i;
    }
    v["Size"] = i;
    v["Select"]["key"] = selectKey;
    v["Enable"] = true;
    return v;
}

// Makes a found device with an account that the fleet accepts, so a test for a refused login
// overwrites the password before it loads. Pass 6 as ipVersion for a device that the trees are to
// leave out.
DeviceInfoPtr Device(const char* ip, const char* type, const char* mac, int ipVersion = 4)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    d->searchRecord.ipVersion = ipVersion;
    CopyFixedUtf8(d->searchRecord.ip, ip);
    CopyFixedUtf8(d->searchRecord.deviceType, type);
    CopyFixedUtf8(d->searchRecord.mac, mac);
    d->searchRecord.port = 37777;
    CopyFixedUtf8(d->userName, "admin");
    CopyFixedUtf8(d->password, "Admin123456");
    return d;
}

class DevConfigWindowTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        named = std::make_shared<NamedEncodeConfig>();
        auto n = named;
        // Each login is handed the same object, so a test can read afterwards what the window
        // asked and wrote. The lambda holds its own reference and does not depend on the fixture's
        // member.
        SetEncodeConfigFactory([n](long) { return n; });
        Json::Value a;
        a["EncodeMode"] = List({{1, "MPEG4"}, {2, "H.264"}, {5, "MJPG"}}, 2);
        named->answers["EncodeMode"] = a;
        // Emptied before each answer, or the keys of the previous one would travel along in the
        // next.
        a = Json::Value();
        a["Resolution"] = List({{0, "D1"}, {7, "1080P"}}, 7);
        named->answers["Resolution"] = a;
        a = Json::Value();
        a["Frame"]["Max"] = 25;
        a["Frame"]["nFrameRate"] = 20;
        a["Frame"]["abFrameRate"] = true;
        named->answers["Frame"] = a;
        a = Json::Value();
        // A range of 64 to 4096 with 1024 in force; the custom bit rate tests are limited by this
        // range.
        a["BitRate"]["nMinBitRate"] = 64;
        a["BitRate"]["nMaxBitRate"] = 4096;
        a["BitRate"]["nBitRate"] = 1024;
        a["BitRate"]["abBitRate"] = true;
        named->answers["BitRate"] = a;
        a = Json::Value();
        a["BitRateControl"]["emBitRateControl"] = 1;
        named->answers["BitRateControl"] = a;
        a = Json::Value();
        a["ImageQuality"]["emImageQuality"] = 4;
        named->answers["ImageQuality"] = a;
        a = Json::Value();
        a["Sub1EncodeMode"] = List({{2, "H.264"}}, 2);
        named->answers["Sub1EncodeMode"] = a;
        a = Json::Value();
        a["Sub1Resolution"] = List({{3, "CIF"}}, 3);
        named->answers["Sub1Resolution"] = a;

        view = std::make_shared<RecordingView>();
        doorPhone = std::make_shared<RecordingDoorPhoneView>();
        window = std::make_shared<CDevConfigWindowLogic>();
        window->SetView(view);
        window->SetDoorPhoneView(doorPhone);
        window->SetSession(session);
        // The window becomes the session's host last, so a callback from the session meets a
        // window that already has its views.
        session->SetHost(window);
        int n2 = 0;
        // The number passed along ties a device's entry in one tree to its entry in the other. The
        // fourth device is an IPv6 camera, which the trees do not list, so the selectable
        // positions are 0 for the camera, 1 for the access controller and 2 for the recorder.
        for (auto d : {Device("192.168.1.10", "IPC", "02:51:4c:10:00:01"), Device("192.168.1.20", "ACS", "02:51:4c:10:00:02"),
                       Device("192.168.1.60", "NVR", "02:51:4c:10:00:06"), Device("fe80::1", "IPC", "02:51:4c:10:00:07", 6)}) {
            devices.push_back(d);
            window->AddDeviceToDevTree(d, n2);
            window->AddDeviceToMultiTree(d->searchRecord, n2);
            ++n2;
        }
    }
    void TearDown() override
    {
        // A running preview calls the session's worker from its own thread: stop it first.
        window->ImageTab().StopPreview();
        // What is still queued is delivered while the window and its views exist, before the base
        // class takes the session down.
        RunAll();
        SessionTest::TearDown();
    }
    // Loads the device at position p of the device tree and waits for the end of loading.
    void Load(int position)
    {
        window->SetSelectedDevice(position);
        window->SelectDevice();
        // Two conditions, because reads may still be outstanding when the loading mark has gone. A
        // load that fails ends the wait as well, so a test has to check for itself whether the
        // tabs came up.
        ASSERT_TRUE(RunUntil([&] { return !window->IsLoading() && window->PendingReads() == 0; }));
        RunAll();
    }
    std::shared_ptr<NamedEncodeConfig> named;
    std::shared_ptr<RecordingView> view;
    std::shared_ptr<RecordingDoorPhoneView> doorPhone;
    std::shared_ptr<CDevConfigWindowLogic> window;
    std::vector<DeviceInfoPtr> devices;
};

TEST(EncodeValueTablesTest, BitRateListsFollowTheLadderAndTheDevicesRange)
{
    // entries counts "Customized" as well, which is the last row. custom is 1 when that row is
    // selected, and field is then the text of its input.
    struct Case {
        int minimum, maximum, current;
        size_t entries;
        int selected, custom;
        const char* field;
    };
    // With 1000 between 0 and 8192 there are 26 rows and the last, 25, is selected. Without a
    // range the list is "Customized" alone, at row 0. For 100 to 2000 the value 5000 lies outside,
    // so the midpoint 1050 decides and the ladder entry after it is taken.
    const Case cases[] = {
        {64, 4096, 1024, 22, 15, 0, ""},   // a ladder value
        {0, 8192, 1000, 26, 25, 1, "1000"}, // between ladder values: customised
        {0, 0, 0, 1, 0, 1, "0"},            // no range at all
        {100, 2000, 5000, 17, 13, 0, ""},   // outside: the midpoint's next ladder entry
        {21000, 30000, 50000, 2, 1, 1, "22528"},
    };
    for (const Case& c : cases) {
        // A new state for each case, as the list building keeps the customised mark in it.
        BitRateListState state;
        BitRateList list = BuildBitRateList(c.minimum, c.maximum, c.current, state, u"Customized");
        EXPECT_EQ(c.entries, list.entries.size()) << c.current;
        EXPECT_EQ(c.selected, list.selected) << c.current;
        EXPECT_EQ(c.custom, state.custom) << c.current;
        EXPECT_EQ(c.field, N(list.customText)) << c.current;
        EXPECT_EQ(u"Customized", list.entries.back());
    }
    SamplingRateTable table;
    // Pairs of encoding code and frequency. "G.711A" picks the pairs of code 2 in their order, so
    // asking for 16000 selects row 1.
    table.Fill({{2, 8000}, {2, 16000}, {6, 44100}, {21, 22050}, {1, 48000}});
    std::vector<std::u16string> entries;
    int selected = -1;
    ASSERT_TRUE(table.Entries("G.711A", 16000, 1, &entries, &selected));
    EXPECT_EQ((std::vector<std::u16string>{u"8000", u"16000"}), entries);
    EXPECT_EQ(1, selected);
    ASSERT_TRUE(table.Entries("ADPCM", 0, 1, &entries, &selected)); // code 21 lands here, 6 does not
    EXPECT_EQ(std::vector<std::u16string>{u"22050"}, entries);
    EXPECT_FALSE(table.Entries("PCM", 48000, 1, &entries, &selected)); // PCM only for recorders
    // The same query with 0 in place of 1 as the recorder argument finds the 48000 of code 1, so
    // the refusal above comes from the device class and not from a missing entry.
    EXPECT_TRUE(table.Entries("PCM", 48000, 0, &entries, &selected));
}

TEST(DevConfigTablesTest, LoginErrorsAndApplyKinds)
{
    EXPECT_STREQ("Operate With High Level Security Error", LoginErrorText(-1));
    // 0 and 12 have no text of their own here and fall back to the general one, while 11, right
    // beside 12, has its own.
    EXPECT_STREQ("Connection failed.", LoginErrorText(0));
    EXPECT_STREQ("Connection failed.", LoginErrorText(12));
    EXPECT_STREQ("Modify password failed.", LoginErrorText(11));
    EXPECT_STREQ("Incorrect username or password.", LoginErrorText(1));
    // Page code and apply kind are different numbers: pages 0 to 2 go up by one, 7 becomes 8, and
    // 4, 5, 9 and 11 stay the same. Page 6 gives 0. One must not be passed where the other is
    // meant.
    const std::pair<int, int> kinds[] = {{0, 1}, {1, 2}, {2, 3}, {4, 4}, {5, 5}, {6, 0}, {7, 8}, {9, 9}, {11, 11}};
    for (const auto& k : kinds)
        EXPECT_EQ(k.second, ApplyKindOfPageCode(k.first)) << k.first;
}

TEST_F(DevConfigWindowTest, TreesGroupTheIPv4DevicesAndTheFilterNarrowsTheMultiTree)
{
    // Four devices were added, two of them cameras, yet there are three groups and the camera
    // group has one entry.
    ASSERT_EQ(3u, window->DevTree().size());
    EXPECT_EQ("IPC", window->DevTree()[0].label);
    EXPECT_EQ("NVR", window->DevTree()[1].label);
    EXPECT_EQ(1u, window->DevTree()[0].devices.size()); // the IPv6 camera is left out
    // The filter looks for a part of the address, so this text fits the controller and neither of
    // the others.
    window->SetSearchText("192.168.1.2");
    ASSERT_EQ(1u, window->MultiTree().size());
    EXPECT_EQ("192.168.1.20", window->MultiTree()[0].devices[0].address);
    window->SetSearchText("nvr"); // a group name matches by group, never by address
    ASSERT_EQ(1u, window->MultiTree().size());
    EXPECT_EQ("NVR", window->MultiTree()[0].label);
    window->SetSearchText("");
    EXPECT_EQ(3u, window->MultiTree().size());
    // The filter is empty again and would let any IPv4 device through; the IPv6 address is refused
    // regardless.
    EXPECT_FALSE(window->MatchSearchFilter("IPC", 6, "fe80::1"));
}

TEST_F(DevConfigWindowTest, TheChosenCountFollowsTicksJoinsAndClears)
{
    // The arguments are the group, the device within it and the tick.
    window->SetChecked(0, 0, true);
    EXPECT_EQ(u"You have choose 1 devices", window->Frame().chosenText);
    // Devices join unticked, one by one and in a batch: the count stays.
    window->AddDeviceToMultiTree(Device("192.168.1.61", "IPC", "02:51:4c:10:00:61")->searchRecord, 61);
    window->BeginDeviceBatch();
    window->AddDeviceToMultiTree(Device("192.168.1.62", "NVR", "02:51:4c:10:00:62")->searchRecord, 62);
    window->EndDeviceBatch();
    EXPECT_EQ(1, window->CheckedCount());
    EXPECT_EQ(u"You have choose 1 devices", window->Frame().chosenText);
    // A device index of -1 stands for the whole group. The tick set at the beginning is still
    // there, so more than one is counted.
    window->SetChecked(1, -1, true); // a whole group
    const int ticked = window->CheckedCount();
    EXPECT_GT(ticked, 1);
    EXPECT_EQ(u"You have choose " + QString::number(ticked).toStdU16String() + u" devices", window->Frame().chosenText);
    // Emptied, the tree counts again with the next device to join (in a batch at its end).
    window->ClearMultiTree();
    window->BeginDeviceBatch();
    window->AddDeviceToMultiTree(Device("192.168.1.63", "IPC", "02:51:4c:10:00:63")->searchRecord, 63);
    // Clearing the tree does not touch the text, and inside a batch the joining device does not
    // either. The old number stays until the batch ends and the ticks are counted again, giving 0.
    EXPECT_EQ(u"You have choose " + QString::number(ticked).toStdU16String() + u" devices", window->Frame().chosenText);
    window->EndDeviceBatch();
    EXPECT_EQ(u"You have choose 0 devices", window->Frame().chosenText);
}

TEST_F(DevConfigWindowTest, LoadingACameraFillsTheEncodeTab)
{
    Load(0);
    // A reference, so the checks see the model as it stands and not a copy taken here.
    const FrameModel& f = window->Frame();
    EXPECT_TRUE(f.tabButtons);
    EXPECT_TRUE(f.encodePage);
    EXPECT_FALSE(f.loading);
    EXPECT_FALSE(f.noDeviceHint);
    EncodeModel& e = window->EncodeTab().Model();
    // Channel 2 of the camera carries no encode settings (state 4).
    EXPECT_EQ(std::vector<std::u16string>{u"1"}, e.channel.items);
    EXPECT_TRUE(e.channel.enabled) << "all 18 answers arrived";
    // The rows keep the order of the answer. Its selected key 2 is "H.264", which is row 1; row
    // and key are not the same thing.
    EXPECT_EQ((std::vector<std::u16string>{u"MPEG4", u"H.264", u"MJPG"}), e.main.compression.items);
    EXPECT_EQ(1, e.main.compression.selected);
    EXPECT_EQ(1, e.main.resolution.selected);
    EXPECT_EQ(20, e.main.frame.position);
    EXPECT_EQ(25, e.main.frame.maximum);
    EXPECT_EQ(15, e.main.bitRate.selected); // 1024 among 64..4096
    EXPECT_EQ(1, e.main.bitRateControl);
    EXPECT_EQ(4, e.main.quality.position);
    EXPECT_TRUE(e.main.quality.enabled);
    EXPECT_EQ(u"CIF", e.sub.resolution.SelectedText());
    // The dependent queries went out in the order their answers asked for them.
    auto pos = [&](const std::string& q) {
        return std::find(named->queries.begin(), named->queries.end(), q) - named->queries.begin();
    };
    EXPECT_LT(pos("EncodeMode@0"), pos("Resolution@0"));
    EXPECT_LT(pos("Resolution@0"), pos("Frame@0"));
    EXPECT_LT(pos("Sub1EncodeMode@0"), pos("Sub1Resolution@0"));

    // While a device loads another one is refused.
    window->SetSelectedDevice(0);
    // The answers come through the queue, which is not drained here, so the device is still
    // loading when the second selection arrives.
    window->SelectDevice();
    EXPECT_TRUE(window->IsLoading());
    window->SelectDevice();
    EXPECT_EQ("Error: another device is loading,please wait.", view->messages.back());
    // The load begun above is brought to its end before the fixture is taken down.
    RunUntil([&] { return !window->IsLoading(); });
}

TEST_F(DevConfigWindowTest, SavingTheEncodeTabWritesTheEditedValuesAndReportsTheCommit)
{
    Load(0);
    EncodeModel& e = window->EncodeTab().Model();
    // Pick "Customized" with an empty field: refused before anything is sent.
    window->EncodeTab().OnBitRateChanged(false, static_cast<int>(e.main.bitRate.items.size()) - 1, u"");
    // Forgets what the load and the edits wrote, so the list shows what the saves that follow
    // submit.
    named->sets.clear();
    window->EncodeTab().SaveEncodeSettings();
    EXPECT_EQ("Attention: Main Defined Bitrate", view->messages.back());
    RunAll();
    EXPECT_EQ(0, named->commits);
    window->EncodeTab().OnBitRateChanged(false, static_cast<int>(e.main.bitRate.items.size()) - 1, u"3000kb");
    window->EncodeTab().OnFrameRateChanged(false, 12);
    // Cleared once more, since the map built below from this list is to hold the values of this
    // save.
    named->sets.clear();
    window->EncodeTab().SaveEncodeSettings();
    window->EncodeTab().SaveEncodeSettings(); // a second "OK" while the first runs
    EXPECT_EQ("Attention: Setting,please wait...", view->messages.back());
    std::vector<bool> runningWhileShown;
    // Runs inside ShowMessage. It is set after the "please wait" box, so the single entry it
    // collects belongs to the box that reports the result.
    view->whileShown = [&] { runningWhileShown.push_back(e.saveRunning); };
    RunAll();
    EXPECT_EQ(1, named->commits);
    EXPECT_EQ("Success: Save successfully.", view->messages.back());
    EXPECT_EQ(std::vector<bool>{true}, runningWhileShown); // the save ends once its box is closed
    EXPECT_FALSE(e.saveRunning);
    view->whileShown = nullptr;
    std::map<std::string, Json::Value> sent(named->sets.begin(), named->sets.end());
    // "3000kb" was entered: the leading digits count, and 3000 lies within the device's range of
    // 64 to 4096.
    EXPECT_EQ(3000, sent["BitRate"]["BitRate"]["nBitRate"].asInt());
    EXPECT_EQ(12, sent["Frame"]["Frame"]["nFrameRate"].asInt());
    EXPECT_EQ(2, sent["EncodeMode"]["EncodeMode"]["Select"]["key"].asInt());
    EXPECT_EQ("1080P", sent["Resolution"]["Resolution"]["Select"]["value"].asString());

    // The commit decides the outcome: the single values are still accepted, and the save is
    // reported as failed all the same.
    named->commitResult = false;
    window->EncodeTab().SaveEncodeSettings();
    RunAll();
    EXPECT_EQ("Error: Failed to save.", view->messages.back());
}

TEST_F(DevConfigWindowTest, NoQueryOrSubmissionForAChannelTheDeviceDoesNotList)
{
    Load(0);
    named->queries.clear();
    named->sets.clear();
    window->EncodeTab().OnEncodeChannelChanged(1); // only one channel is listed
    // The selection is set past the end of the list directly, without the handler, so the query
    // and the submission each have to check it for themselves.
    window->EncodeTab().Model().channel.selected = 5;
    window->EncodeTab().QueryChannel();
    EXPECT_FALSE(window->EncodeTab().SubmitEncodeSettings(false));
    RunAll();
    EXPECT_TRUE(named->queries.empty());
    EXPECT_TRUE(named->sets.empty());
}

TEST_F(DevConfigWindowTest, PictureChangesReachTheDeviceAndFailuresAreShown)
{
    Load(0);
    // Tab 1 is the IMAGE tab. Opening it starts the read of the picture settings, which is
    // complete once the queue is drained.
    window->OnTabClicked(1);
    RunAll();
    ImageModel& im = window->ImageTab().Model();
    ASSERT_TRUE(im.loaded);
    // Slider 0 is the brightness and slider 1 the contrast. The save stays pending until the queue
    // runs, which is what the next move meets.
    window->ImageTab().OnImageSlider(0, 81);
    const int contrast = im.contrast;
    window->ImageTab().OnImageSlider(1, contrast + 7); // refused while the first save runs
    EXPECT_EQ("Attention: Setting,please wait...", view->messages.back());
    EXPECT_EQ(contrast, im.contrast);
    RunAll();
    EXPECT_FALSE(window->IsSavePending());
    // Read back through the device library.
    window->ImageTab().RequestVideoChannelParams(0, im.profile.selected);
    // Set to 0 after the request and before its answer, so the 81 below must have come from the
    // device.
    im.brightness = 0;
    RunAll();
    EXPECT_EQ(81, im.brightness);

    window->ImageTab().OnChannelNameEntered(u"North gate");
    RunAll();
    window->ImageTab().RequestVideoChannelParams(0, im.profile.selected);
    RunAll();
    EXPECT_EQ(u"North gate", im.channelName);

    // The device goes away mid-save: a clear message, and the marker is free again.
    view->messages.clear();
    CorvaSetDeviceOnline("02:51:4c:10:00:01", 0);
    window->ImageTab().OnDayNightChanged(2);
    RunAll();
    EXPECT_FALSE(window->IsSavePending());
    ASSERT_FALSE(view->messages.empty());
    EXPECT_EQ("Error: Failed to save.", view->messages.back());
}

// Picture records of channel 0 as the device holds them, by profile.
std::vector<int32_t> PictureRecord(int32_t login, int command, int profile, size_t words)
{
    // The first word is the record's size in bytes, 64 for 16 words, and the second the profile
    // asked for. Both are filled in before the call because they tell the library what to read.
    std::vector<int32_t> record(words, 0);
    record[0] = static_cast<int32_t>(words * 4);
    record[1] = profile;
    EXPECT_EQ(1,
              NetGetConfigByCommand(login, command, 0, record.data(), static_cast<int32_t>(words * 4), 1000, nullptr));
    return record;
}

// Takes its own copy and fills in the size word, so callers can pass 0 there.
void PutPictureRecord(int32_t login, int command, std::vector<int32_t> record)
{
    record[0] = static_cast<int32_t>(record.size() * 4);
    ASSERT_EQ(1, NetSetConfigByCommand(login, command, 0, record.data(), static_cast<int32_t>(record.size() * 4), 1000,
                                       nullptr, nullptr));
}

TEST_F(DevConfigWindowTest, TheProfileListFollowsTheDeviceAndEverySaveWritesTheProfileShown)
{
    // The camera has to be loaded first: the direct record calls below need its login handle.
    Load(0);
    const int32_t login = session->GetDevLoginHandle();
    ImageModel& im = window->ImageTab().Model();
    // A camera always on its night profile (switch mode 3) and one always on
    // its normal profile (4): the profile in force has its own values, the
    // others their own backlight (BLC) and day/night mode (auto).
    const struct
    {
        int switchMode;
        int profile;
        std::vector<std::u16string> items;
        bool listEnabled;
    } cameras[] = {{3, 1, {u"Day", u"Night"}, true}, {4, 2, {u"Day", u"Night", u"Normal"}, false}};
    for (const auto& c : cameras) {
        SCOPED_TRACE(c.switchMode);
        // Each profile gets its own numbers, 20 + p for the brightness and 30 + p for the
        // contrast, so the value shown tells which profile was read: 21 is the night profile.
        for (int p = 0; p < 3; ++p) {
            PutPictureRecord(login, 1301, {0, p, 20 + p, 30 + p, 40 + p, 10 + p, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            PutPictureRecord(login, 1309, {0, p, 2, 1, 0, 0, 0, 0, 0, 0});
            PutPictureRecord(login, 1316, {0, p, 1, 0, 0});
        }
        PutPictureRecord(login, 1300, {0, c.switchMode, 6, 0, 0, 18, 0, 0});
        // Kept after the records are written and before the tab opens, so that a write to a wrong
        // profile, by the load or by a later save, shows as a difference.
        std::vector<std::vector<int32_t>> before;
        for (int p = 0; p < 3; ++p)
            before.push_back({PictureRecord(login, 1301, p, 16)[2], PictureRecord(login, 1309, p, 10)[2],
                              PictureRecord(login, 1316, p, 5)[2]});
        // The tab is left and opened again, which makes it read the records written above; staying
        // on it would not.
        window->OnTabClicked(0);
        window->OnTabClicked(1);
        RunAll();
        ASSERT_TRUE(im.loaded);
        EXPECT_EQ(c.items, im.profile.items);
        EXPECT_EQ(c.profile, im.profile.selected);
        EXPECT_EQ(c.listEnabled, im.profile.enabled);
        EXPECT_EQ(20 + c.profile, im.brightness);
        EXPECT_EQ(30 + c.profile, im.contrast);
        // The write-back of the load, a slider, the backlight and the day/night mode go to the profile in force ...
        window->ImageTab().OnImageSlider(0, 77);
        RunAll();
        window->ImageTab().OnBacklightChanged(2);
        RunAll();
        window->ImageTab().OnDayNightChanged(2);
        RunAll();
        // Word 2 is the brightness, just changed, and word 3 the contrast. The second check shows
        // that a slider's save writes the record with the other values intact.
        const std::vector<int32_t> color = PictureRecord(login, 1301, c.profile, 16);
        EXPECT_EQ(77, color[2]);
        EXPECT_EQ(30 + c.profile, color[3]);
        // The record holds the backlight row plus one, so row 2 is stored as 3. The day/night mode
        // is stored as it is.
        EXPECT_EQ(3, PictureRecord(login, 1309, c.profile, 10)[2]);
        EXPECT_EQ(2, PictureRecord(login, 1316, c.profile, 5)[2]);
        // ... and the other profiles keep what the device held.
        for (int p = 0; p < 3; ++p)
            if (p != c.profile) {
                EXPECT_EQ(before[p], (std::vector<int32_t>{PictureRecord(login, 1301, p, 16)[2],
                                                           PictureRecord(login, 1309, p, 10)[2],
                                                           PictureRecord(login, 1316, p, 5)[2]}))
                    << "profile " << p;
            }
        // Opened again, the tab shows the change.
        im.brightness = 0;
        // A profile of -1 leaves the choice to the device's switch mode.
        window->ImageTab().RequestVideoChannelParams(0, -1);
        RunAll();
        EXPECT_EQ(77, im.brightness);
        EXPECT_EQ(2, im.dayNight);
    }

    // The list on later loads: the normal profile's entry only while the records carry it.
    const struct
    {
        int switchMode;
        int listed;
        size_t entries;
    } loads[] = {{0, 0, 2}, {4, 2, 3}, {3, 1, 2}, {4, 2, 3}, {1, 0, 2}};
    for (const auto& l : loads) {
        PutPictureRecord(login, 1300, {0, l.switchMode, 6, 0, 0, 18, 0, 0});
        window->ImageTab().RequestVideoChannelParams(0, -1);
        RunAll();
        EXPECT_EQ(l.listed, im.profile.selected) << "switch mode " << l.switchMode;
        EXPECT_EQ(l.entries, im.profile.items.size()) << "switch mode " << l.switchMode;
        EXPECT_EQ(l.entries == 2, im.profile.enabled) << "switch mode " << l.switchMode;
    }
    EXPECT_TRUE(view->messages.empty()) << view->messages.front();
}

TEST_F(DevConfigWindowTest, AFailedPictureReadFillsFromItsRecordsAndKeepsTheSliders)
{
    Load(0);
    window->OnTabClicked(1);
    RunAll();
    ImageModel& im = window->ImageTab().Model();
    ASSERT_TRUE(im.loaded);
    ASSERT_EQ(0, im.profile.selected);
    window->ImageTab().OnImageSlider(0, 64);
    RunAll();
    ASSERT_FALSE(im.slidersHeld);
    // The night profile is picked while the camera is away.
    CorvaSetDeviceOnline("02:51:4c:10:00:01", 0);
    // The row is chosen first and the read requested after it, as when a user picks the profile in
    // the list.
    im.profile.selected = 1;
    window->ImageTab().RequestVideoChannelParams(0, 1);
    RunAll();
    EXPECT_EQ("Error: Failed to get video effect.", view->messages.back());
    EXPECT_FALSE(im.loaded);
    EXPECT_TRUE(im.slidersHeld);  // the sliders stay at 64 ...
    EXPECT_EQ(50, im.brightness); // ... while the values in force are the defaults
    ASSERT_TRUE(im.color);
    EXPECT_EQ(1, im.color->emCfgType); // the records of the failed read are the ones held now
    EXPECT_EQ(1, im.profile.selected);
    EXPECT_EQ(0, im.dayNight);               // an empty record's mode
    window->ImageTab().OnImageSlider(1, 90); // refused: nothing read
    RunAll();
    // The refused slider must not leave the save marker set, or later saves would be turned away.
    EXPECT_FALSE(window->IsSavePending());

    // Back on line: a day/night mode outside 0..2 leaves the radios as they stand.
    CorvaSetDeviceOnline("02:51:4c:10:00:01", 1);
    // The session logs in again by itself once the camera is back. A handle of 0 means no login,
    // and the record calls below need a valid one.
    ASSERT_TRUE(RunUntil([&] { return session->GetDevLoginHandle() != 0; }));
    const int32_t login = session->GetDevLoginHandle();
    // The order matters, as a mode out of range keeps what the case before left. Starting from
    // black and white, 2, the modes 7 and -1 keep 2, then 1 shows 1, 3 keeps that 1, and 0 shows
    // 0.
    const struct
    {
        int recorded;
        int shown;
    } modes[] = {{7, 2}, {-1, 2}, {1, 1}, {3, 1}, {0, 0}};
    im.dayNight = IMAGE_DAYNIGHT_BLACKWHITE;
    for (const auto& m : modes) {
        PutPictureRecord(login, 1316, {0, 0, m.recorded, 0, 0});
        window->ImageTab().RequestVideoChannelParams(0, 0);
        RunAll();
        ASSERT_TRUE(im.loaded);
        EXPECT_FALSE(im.slidersHeld);
        EXPECT_EQ(m.shown, im.dayNight) << "recorded " << m.recorded;
    }
}

TEST_F(DevConfigWindowTest, ChannelNamesCrossTheLocalCodePageAndWhatItLacksIsRefused)
{
    Load(0);
    window->OnTabClicked(1);
    RunAll();
    ImageModel& im = window->ImageTab().Model();
    ASSERT_TRUE(im.loaded);
    // Reads the device's state at each call, so the name can be compared before and after a save.
    auto name = [&] { return DeviceState("02:51:4c:10:00:01")["configs"]["ChannelTitle"][0]["Name"].asString(); };
    window->ImageTab().OnChannelNameEntered(u"Süd 大门");
    RunAll();
    EXPECT_EQ("Süd 大门", name());
    // The record holds the text in the local code page. The literal is split before the d, which
    // would otherwise be taken as part of the hex escape before it.
    EXPECT_STREQ("S\xA8\xB9"
                 "d \xB4\xF3\xC3\xC5",
                 im.title->szName);
    window->ImageTab().RequestVideoChannelParams(0, 0);
    // Emptied before the answer is delivered, so the name checked next was converted back from the
    // device's bytes.
    im.channelName.clear();
    RunAll();
    EXPECT_EQ(u"Süd 大门", im.channelName);
    EXPECT_TRUE(view->messages.empty()) << view->messages.front();

    // A name the device cannot keep is refused where it was typed, and nothing is written.
    window->ImageTab().OnChannelNameEntered(u"Őr 😀 gate");
    EXPECT_EQ(std::vector<std::string>{"Attention: Channel Name holds characters that the device cannot store: Ő😀"},
              view->messages);
    EXPECT_FALSE(window->IsSavePending());
    EXPECT_EQ(u"Őr 😀 gate", im.channelName); // the field keeps what was typed
    RunAll();
    // Draining the queue makes sure that no late write was on its way; the device still has the
    // earlier name.
    EXPECT_EQ("Süd 大门", name());

    // "Apply to...": the run writes the field's name, converted; a refused one starts no run.
    window->ImageTab().OnChannelNameTyped(u"Nord 东门");
    window->OnBtnApplyTo();
    window->SetChecked(0, 0, true);
    window->OnBtnConfig();
    auto& groups = window->MultiTree();
    // A result state of -1 means no result yet, so the wait ends with the first one, good or bad.
    ASSERT_TRUE(RunUntil([&] { return groups[0].devices[0].resultState >= 0; }));
    EXPECT_EQ(1, groups[0].devices[0].resultState);
    EXPECT_EQ("Nord 东门", name());
    window->ImageTab().OnChannelNameTyped(u"Ő");
    view->messages.clear();
    // Kind 2 is the apply kind of the IMAGE page. The preparation checks the field itself, so it
    // refuses although Enter was not pressed.
    EXPECT_FALSE(window->PrepareApplyTo(2));
    EXPECT_EQ(std::vector<std::string>{"Attention: Channel Name holds characters that the device cannot store: Ő"},
              view->messages);
}

TEST(DefaultVideoColorTest, TheReplyEntryOfTheProfileGivesTheDefaults)
{
    // The four values are brightness, contrast, gamma and saturation. A setting that the reply
    // does not give keeps its value from here.
    const std::array<int, 4> inForce{{50, 50, 50, 50}};
    // A table with one entry per profile. Entry 0 gives the first two settings and entry 1 the
    // last two, so profile 1 yields 50, 50, 9, 8.
    const std::string table = R"({"params":{"table":[{"Brightness":40,"Contrast":45},{"Gamma":9,"Saturation":8}]}})";
    struct Case {
        std::string reply;
        int profile;
        std::array<int, 4> expected;
    } cases[] = {
        {table, 0, {{40, 45, 50, 50}}},
        {table, 1, {{50, 50, 9, 8}}},
        {table, 2, inForce},  // no entry for the profile
        {table, -1, inForce},
        {R"({"params":{"table":{"Brightness":7,"Contrast":"x","Gamma":12.9}}})", 1, {{7, 50, 12, 50}}},
        {R"({"result":false,"params":{}})", 0, inForce},
        {R"({"params":{"table":[5]}})", 0, inForce},
        {"not json", 0, inForce},
    };
    // A table that is a single object serves profile 1 as well: its text "x" is passed over and
    // 12.9 becomes 12. A reply without a table, with a number as entry, or that is no JSON changes
    // nothing.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CDevConfigImageTab::ReadDefaultVideoColor(c.reply, c.profile, inForce)) << c.reply;
}

TEST_F(DevConfigWindowTest, DefaultButtonWritesTheDevicesDefaultPicture)
{
    Load(0);
    window->OnTabClicked(1);
    RunAll();
    ImageModel& im = window->ImageTab().Model();
    ASSERT_TRUE(im.loaded);
    im.profile.selected = 0;
    // Backlight, day/night mode and brightness are first moved away from the defaults, each with
    // its own drain because a pending save would refuse the next.
    window->ImageTab().OnBacklightChanged(2);
    RunAll();
    window->ImageTab().OnDayNightChanged(2);
    RunAll();
    window->ImageTab().OnImageSlider(0, 90);
    RunAll();

    window->ImageTab().OnBtnDefault();
    RunAll();
    // These come from the device's reply, in the order brightness, contrast, gamma, saturation.
    EXPECT_EQ((std::array<int, 4>{{40, 45, 55, 60}}), im.defaults);
    EXPECT_EQ(40, im.brightness);
    EXPECT_EQ(0, im.backlight.selected);
    EXPECT_EQ(1, im.dayNight);
    EXPECT_FALSE(window->IsSavePending());
    // All three records reached the device.
    im.brightness = im.gamma = 0;
    // The model is spoiled once more, so the values read next prove that the backlight and the
    // mode were written along with the colours.
    im.dayNight = IMAGE_DAYNIGHT_COLOR;
    im.backlight.selected = 3;
    window->ImageTab().RequestVideoChannelParams(0, 0);
    RunAll();
    EXPECT_EQ(40, im.brightness);
    EXPECT_EQ(55, im.gamma);
    EXPECT_EQ(1, im.dayNight);
    EXPECT_EQ(0, im.backlight.selected);

    // Already at the defaults: nothing is written.
    window->ImageTab().SetVideoDefault(im.defaults);
    EXPECT_FALSE(window->IsSavePending());
    // While a save runs: the controls are reset and the write is refused.
    view->messages.clear();
    window->ImageTab().OnImageSlider(1, 99);
    ASSERT_TRUE(window->IsSavePending());
    // The write is refused, but the four values are still taken as the new defaults: the failed
    // read further down shows 41 and 44.
    window->ImageTab().SetVideoDefault({{41, 42, 43, 44}});
    EXPECT_EQ(41, im.brightness);
    EXPECT_EQ("Attention: Setting,please wait...", view->messages.back());
    RunAll();

    // A failed read shows the defaults in force.
    CorvaSetDeviceOnline("02:51:4c:10:00:01", 0);
    window->ImageTab().RequestVideoChannelParams(0, 0);
    RunAll();
    EXPECT_FALSE(im.loaded);
    EXPECT_EQ(41, im.brightness);
    EXPECT_EQ(44, im.saturation);
    // And a "Default" whose request fails applies them as well.
    im.brightness = 3;
    // With the camera off line the request cannot bring values, so the button falls back to the
    // defaults held.
    window->ImageTab().OnBtnDefault();
    RunAll();
    EXPECT_EQ(41, im.brightness);
}

TEST_F(DevConfigWindowTest, MotionAndAlarmStreamTypesAskTheirOwnSettings)
{
    // The first camera has a motion stream only.
    Load(0);
    StreamModel& m = window->EncodeTab().Model().main;
    ASSERT_EQ((std::vector<std::u16string>{u"NormalType", u"Motion"}), m.streamType.items);
    // Drops the queries of the load, so the list starts with what the change of the stream type
    // asks.
    named->byStreamType.clear();
    window->EncodeTab().OnStreamTypeChanged(1);
    RunAll();
    // The answers lead to further queries, so the first six are compared and the rest is left
    // open.
    ASSERT_GE(named->byStreamType.size(), 6u);
    EXPECT_EQ((std::vector<std::string>{"EncodeMode#1", "BitRateControl#1", "ImageQuality#1", "BitRate#1",
                                        "AudioEnable#1", "AudioEncode#1"}),
              std::vector<std::string>(named->byStreamType.begin(), named->byStreamType.begin() + 6));
    EXPECT_TRUE(m.compression.enabled);
    EXPECT_TRUE(m.resolution.enabled);
    // Saved, the main stream's values go to its motion stream, the sub stream's to its own.
    named->setStreams.clear();
    window->EncodeTab().SaveEncodeSettings();
    RunAll();
    for (const char* name : {"EncodeMode", "Frame", "Resolution", "BitRate", "AudioEnable"})
        EXPECT_EQ("1/0", named->setStreams[name]) << name;
    for (const char* name : {"Sub1EncodeMode", "Sub1Frame", "Sub1Resolution", "Sub1BitRate", "Sub1VideoEnable"})
        EXPECT_EQ("0/0", named->setStreams[name]) << name;

    // A device that keeps one stream format: both streams, and the normal stream's compression and resolution.
    DeviceInfoPtr single = Device("192.168.1.80", "IPC", "02:51:4c:10:00:08");
    window->AddDeviceToDevTree(single, 4);
    // The position a device gets is looked up by its address, since the groups decide where it
    // appears in the tree.
    int position = -1;
    for (const TreeGroup& g : window->DevTree())
        for (const TreeDeviceItem& item : g.devices)
            if (item.address == "192.168.1.80")
                position = item.data;
    ASSERT_GE(position, 0);
    Load(position);
    ASSERT_EQ((std::vector<std::u16string>{u"NormalType", u"Motion", u"Alarm"}), m.streamType.items);
    EXPECT_TRUE(m.compression.enabled);
    EXPECT_TRUE(m.resolution.enabled);
    named->byStreamType.clear();
    window->EncodeTab().OnStreamTypeChanged(2);
    RunAll();
    ASSERT_GE(named->byStreamType.size(), 2u);
    EXPECT_EQ("EncodeMode#2", named->byStreamType[0]);
    // The second query asks for the normal stream again, type 0: on this device the compression
    // and the resolution come from there, which is why both controls are locked while another type
    // is shown.
    EXPECT_EQ("EncodeMode#0", named->byStreamType[1]);
    EXPECT_NE(std::find(named->byStreamType.begin(), named->byStreamType.end(), "Resolution#0"),
              named->byStreamType.end());
    EXPECT_FALSE(m.compression.enabled);
    EXPECT_FALSE(m.resolution.enabled);
    // Back to the normal stream: its own lists again.
    window->EncodeTab().OnStreamTypeChanged(0);
    RunAll();
    EXPECT_TRUE(m.compression.enabled);
    EXPECT_TRUE(m.resolution.enabled);
}

TEST_F(DevConfigWindowTest, TreeSearchesNarrowTheTreesAndWaitForRunningWork)
{
    bool searching = false;
    int stops = 0;
    DevConfigDeviceList list;
    // The lambda refers to the local flag, so setting searching later changes what the window is
    // told without handing the list over again.
    list.isSearching = [&] { return searching; };
    list.stopSearch = [&] { ++stops; };
    window->SetDeviceList(list);
    // Flattens the tree into addresses in the order shown, which is also the order that selection
    // positions count in.
    auto shown = [&] {
        std::vector<std::string> addresses;
        for (const TreeGroup& g : window->DevTree())
            for (const TreeDeviceItem& item : g.devices)
                addresses.push_back(item.address);
        return addresses;
    };
    const auto all = shown();
    ASSERT_EQ(3u, all.size()); // the IPv6 device is never listed
    struct Case {
        std::u16string text;
        std::vector<std::string> expected;
    } cases[] = {
        {u"nvr", {"192.168.1.60"}}, // a group name, upper-cased
        {u"1.2", {"192.168.1.20"}}, // part of an address
        {u"IPC", {"192.168.1.10"}}, // part of a type
        {u"nothing", {}},
        {u"", all},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(window->SearchDevTree(c.text));
        EXPECT_EQ(c.expected, shown()) << N(c.text);
    }
    // One stop for each of the five searches in the loop, the one with an empty text included.
    EXPECT_EQ(5, stops);
    // Positions follow the new tree: the first shown device loads.
    window->SearchDevTree(u"nvr");
    window->SetSelectedDevice(0);
    EXPECT_EQ("192.168.1.60", shown()[0]);

    // A device search runs: the edit is emptied and the tree stays.
    searching = true;
    EXPECT_FALSE(window->SearchDevTree(u"ipc"));
    // The tree still shows the recorder found by the previous search; the refused one changed
    // nothing.
    EXPECT_EQ(1u, shown().size());
    window->SearchMultiTree(u"ipc");
    EXPECT_EQ("Attention: Searching,please wait...", view->messages.back());
    searching = false;
    // The same call works once the device search has ended, so the refusal leaves nothing behind.
    window->SearchMultiTree(u"1.2");
    ASSERT_EQ(1u, window->MultiTree().size());
    EXPECT_EQ("192.168.1.20", window->MultiTree()[0].devices[0].address);
}

TEST_F(DevConfigWindowTest, TheHiddenWatermarkRowIsReadButNeverBlocksTheSave)
{
    Load(0);
    EncodeModel& e = window->EncodeTab().Model();
    EXPECT_FALSE(e.watermarkOn); // the camera's record reads zero
    // Built by hand and passed to the handler directly, which allows states that the camera of the
    // fleet does not have.
    auto record = std::make_shared<__NETDEV_WATERMAKE_CFG>();
    std::memset(record.get(), 0, sizeof(*record));
    record->dwSize = sizeof(*record);
    record->nEnable = 1;
    // The key decides which of the two texts is shown: 1 takes szLetterData, 0 takes szData. Both
    // are filled differently here so that a mix-up would show.
    record->nKey = 1;
    std::strcpy(record->szLetterData, "CAM-01");
    std::strcpy(record->szData, "other");
    window->OnGetWaterMark(record, 1);
    EXPECT_TRUE(e.watermarkOn);
    EXPECT_EQ(u"CAM-01", e.watermarkText);
    record->nKey = 0;
    record->szData[0] = '\0';
    window->OnGetWaterMark(record, 1);
    EXPECT_TRUE(e.watermarkOn);
    EXPECT_TRUE(e.watermarkText.empty());
    // On, without a text: "OK" still saves.
    const int commits = named->commits;
    // Only messages of this save may be searched for the word below.
    view->messages.clear();
    window->EncodeTab().SaveEncodeSettings();
    RunAll();
    EXPECT_EQ(commits + 1, named->commits);
    for (const std::string& m : view->messages)
        EXPECT_EQ(std::string::npos, m.find("Watermark")) << m;
    // The hidden I-frame row follows the frame rate.
    EXPECT_EQ(u" (20~150)", e.iFrameRange);
}

TEST_F(DevConfigWindowTest, ApplyToRunsOnTheCheckedDevicesOnly)
{
    Load(0);
    window->OnBtnApplyTo();
    EXPECT_TRUE(window->Frame().applyTo);
    // The tabs are locked during apply-to, so the page whose settings are handed out cannot change
    // on the way.
    EXPECT_FALSE(window->Frame().tabsEnabled);
    // Nothing checked: the recorder groups are disabled.
    window->OnBtnConfig();
    EXPECT_EQ("Attention: Please select one device.", view->messages.back());
    // A reference into the window's own tree, so the results of the run appear here without asking
    // again.
    auto& groups = window->MultiTree();
    ASSERT_EQ(1u, groups.size()); // filtered to the loaded camera's group
    window->SetChecked(0, 0, true);
    EXPECT_EQ(1, window->CheckedCount());
    window->OnBtnConfig();
    ASSERT_TRUE(RunUntil([&] { return groups[0].devices[0].resultState >= 0; }));
    EXPECT_EQ(1, groups[0].devices[0].resultState);
    // A double click shows the device's result of the run (encode settings, kind 1).
    window->ShowDeviceResultDetails(0, 0);
    window->ShowDeviceResultDetails(0, 5); // no such device
    window->ShowDeviceResultDetails(3, 0);
    // The two calls outside the tree added nothing. The line holds the address, then the kind and
    // the code of the result.
    EXPECT_EQ(std::vector<std::string>{"192.168.1.10 1 1"}, view->details);
    window->OnBtnReturn();
    EXPECT_FALSE(window->Frame().applyTo);
    EXPECT_TRUE(window->Frame().tabsEnabled);
}

TEST_F(DevConfigWindowTest, TheNextApplyToClearsTheIconsOfTheDevicesOfTheLastRun)
{
    Load(0);
    auto other = Device("192.168.1.80", "IPC", "02:51:4c:10:00:08");
    // The number 7 identifies the camera when a result is reported, and it is not its row: the
    // same camera is row 1 of the group.
    window->AddDeviceToDevTree(other, 7);
    window->AddDeviceToMultiTree(other->searchRecord, 7);
    window->OnBtnApplyTo();
    auto& devices = window->MultiTree()[0].devices;
    ASSERT_EQ(2u, devices.size());
    ASSERT_EQ(7, devices[1].data);
    window->SetChecked(0, 0, true);
    window->OnBtnConfig();
    // Waits for the end of the batch as well, since a press while it still runs would not be the
    // fresh start that this checks.
    ASSERT_TRUE(RunUntil([&] { return !session->IsBatchConfiguring() && devices[0].resultState >= 0; }));
    RunAll();
    EXPECT_EQ(1, devices[0].resultState);
    window->SetItemResultIcon(7, 2); // a result the session reported for the other camera
    window->SetChecked(0, 0, false);
    window->OnBtnConfig(); // nothing checked: no run
    EXPECT_EQ("Attention: Please select one device.", view->messages.back());
    // The icons are cleared by the press itself, before it is noticed that nothing is checked, and
    // only for devices that took part in the run.
    EXPECT_EQ(-1, devices[0].resultState); // of the last run
    EXPECT_EQ(2, devices[1].resultState);  // not of the last run: kept
}

TEST_F(DevConfigWindowTest, ARefusedPreparationStartsNoRun)
{
    Load(0);
    window->OnTabClicked(1);
    window->OnBtnApplyTo();
    // The tick is set in the model directly, as the point is the preparation and not the choice.
    window->MultiTree()[0].devices[0].checked = true;
    // The picture records never arrived: nothing to hand over, so no batch.
    window->ImageTab().Model().color.reset();
    window->OnBtnConfig();
    EXPECT_FALSE(session->IsBatchConfiguring());
    RunAll();
    EXPECT_EQ(-1, window->MultiTree()[0].devices[0].resultState);
}

TEST_F(DevConfigWindowTest, FailedLoginShowsItsTextAndUnsupportedDevicesAreRefused)
{
    // The password is changed in the device's own record, which the load takes its account from.
    // The view has no account to answer with, so its dialog counts as cancelled.
    CopyFixedUtf8(devices[0]->password, "wrong");
    Load(0); // the account dialog is cancelled: the hint replaces the error, over the failure picture
    EXPECT_EQ(u"Incorrect username or password.", window->Frame().errorText);
    EXPECT_TRUE(window->Frame().loginError);
    EXPECT_TRUE(window->Frame().doubleClickHint);
    EXPECT_FALSE(window->Frame().noDeviceHint);
    EXPECT_FALSE(window->Frame().tabButtons);

    // A door-phone kind outside the three the page serves.
    std::string table = SHIPPED_FLEET;
    // Everything from the file name on is replaced, which leads from the fleet's folder to the
    // device type table.
    table.replace(table.find("DeviceFleet.json"), std::string::npos, "Config/DevType.xml");
    ASSERT_TRUE(LoadDevTypeConfigFrom(table.c_str()));
    auto odd = Device("192.168.1.77", "ZDT", "02:51:4c:10:00:77");
    // The case needs a type that counts as a door phone without being one of the kinds with a
    // page, so the group is checked first.
    ASSERT_EQ(2, GetDevTypeGroup("ZDT"));
    window->AddDeviceToDevTree(odd, 9);
    // The number passed when adding, 9, plays no part here. The IPv6 camera was not taken, so this
    // device is the fourth and has position 3.
    window->SetSelectedDevice(3); // the fourth device the tree took
    window->SelectDevice();
    ASSERT_FALSE(view->messages.empty());
    EXPECT_EQ("Error: Not Support Yet.", view->messages.back());
    EXPECT_TRUE(window->Frame().noDeviceHint);
}

// A camera without a channel to configure ends its load with the reason in
// place of the tabs, and the next device loads.
TEST_F(DevConfigWindowTest, ACameraWithoutAChannelToConfigureSaysWhatFailed)
{
    // The two counts at the end are optional: 0 means that the device reports what it has, another
    // value replaces the count it sends.
    const struct
    {
        const char* what;
        int videoInputs;
        const char* states; // the fleet's channel states, JSON
        const char16_t* text;
        long long reportedChannels = 0; // the login's channel count as a broken device sends it
        long long reportedStates = 0;   // the state query's entry count as a broken device sends it
    } cases[] = {
        {"no video input", 0, "null", u"The device reports no video channel."},
        {"a login of -1 channels", 2, "[2, 2]", u"The device reports no video channel.", -1},
        {"a login of INT32_MAX channels", 2, "[2, 2]",
         u"The device reports more video channels than a device can have.", 2147483647},
        // More states than the login's channels: the read of the states fails.
        {"states beyond its channels", 2, "[2, 2, 2]", u"Failed to get the channel states of the device."},
        // The failed query's count names entries it never wrote: no state was read.
        {"a failed read with a state count of INT32_MAX", 2, "[2, 2, 2]",
         u"Failed to get the channel states of the device.", 0, 2147483647},
        {"none connected", 2, "[4, 1]", u"No channel of the device is connected."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json::Value fleet;
        // The fixture's fleet is parsed anew for each case, so the changes of one case do not
        // reach the next.
        ASSERT_TRUE(Json::Reader().parse(ReadFile(SESSION_FIXTURE_DIR "/SessionFleet.json"), fleet));
        Json::Value states;
        ASSERT_TRUE(Json::Reader().parse(c.states, states));
        for (Json::Value& device : fleet["devices"])
            if (device["mac"].asString() == "02:51:4c:10:00:01") {
                device["videoInputs"] = c.videoInputs;
                // The encoding capability it answers whatever its channels.
                device["stateRecords"]["17"] = std::string(2 * 280, '0');
                // A fault entry is added only for a count other than 0, so the remaining cases
                // send true numbers.
                if (c.reportedChannels)
                    device["faults"]["reportedCounts"]["DevLoginOutput.channelCount"] =
                        Json::Int64(c.reportedChannels);
                if (c.reportedStates)
                    device["faults"]["reportedCounts"]["tagNET_OUT_GET_CAMERA_STATEINFO.nValidNum"] =
                        Json::Int64(c.reportedStates);
                // Null in the table stands for no states at all, so the entry is removed instead
                // of being set to null.
                if (states.isNull())
                    device.removeMember("channelStates");
                else
                    device["channelStates"] = states;
            }
        ASSERT_EQ(1, CorvaLoadFleetText(Json::FastWriter().write(fleet).c_str()));
        view->messages.clear();
        // The load ends without success here; Load waits for the end and passes either way.
        Load(0);
        const FrameModel& f = window->Frame();
        EXPECT_FALSE(f.loading);
        EXPECT_TRUE(f.loginError);
        EXPECT_EQ(c.text, f.errorText);
        EXPECT_FALSE(f.tabButtons);
        EXPECT_FALSE(f.encodePage);
        EXPECT_TRUE(window->EncodeTab().Model().channel.items.empty());
        // Not loading any more: the camera with its channel loads.
        ASSERT_EQ(1, CorvaLoadFleet(SESSION_FIXTURE_DIR "/SessionFleet.json"));
        Load(0);
        EXPECT_TRUE(window->Frame().encodePage);
        EXPECT_FALSE(window->Frame().loginError);
        EXPECT_EQ(std::vector<std::u16string>{u"1"}, window->EncodeTab().Model().channel.items);
        EXPECT_TRUE(view->messages.empty()) << view->messages.front();
    }

    // The reads after a login that reported -1 channels.
    session->GetDevInformation(-1, true);
    // The count is handed to the read directly, without a login before it, so the read has to
    // check it as well.
    ASSERT_TRUE(RunUntil([&] { return window->Frame().loginError; }));
    EXPECT_EQ(u"The device reports no video channel.", window->Frame().errorText);
    EXPECT_FALSE(window->IsLoading());
    EXPECT_FALSE(window->Frame().encodePage);
}

TEST_F(DevConfigWindowTest, LoadingAGeneralDeviceWritesItsTypeToTheDebugOutput)
{
    // The device type table decides which devices count as general ones, so it has to be in place
    // before the recorder loads.
    std::string table = SHIPPED_FLEET;
    table.replace(table.find("DeviceFleet.json"), std::string::npos, "Config/DevType.xml");
    ASSERT_TRUE(LoadDevTypeConfigFrom(table.c_str()));
    DebugOutputCapture debug;
    Load(2); // the recorder: a general device
    EXPECT_EQ(QStringList{"DevType: \"NVR\""}, debug.Starting("DevType:"));
    // An access controller is no general device: no line.
    window->SetSelectedDevice(1);
    window->SelectDevice();
    // Waits for the controller's own tab in addition to the reads, as an absent line means
    // something only after the load has got that far.
    ASSERT_TRUE(RunUntil([&] { return window->PendingReads() == 0 && window->Frame().acsTab; }));
    EXPECT_EQ(QStringList{}, debug.Starting("DevType:"));
}

TEST(AcsPortTextTest, PortFieldsAreNormalised)
{
    // A number above 65535 is held at 65535 and a negative one at 0. Leading zeros go, reading
    // stops at the first character that is no digit, and an empty field stays empty rather than
    // turning into 0.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"100000", u"65535"}, {u"70000", u"65535"}, {u"-5", u"0"}, {u"0080", u"80"}, {u"12ab", u"12"}, {u"", u""}};
    for (const auto& c : cases)
        EXPECT_EQ(std::u16string(c.second), CDevConfigAcsTab::NormalizePortText(c.first));
}

class AcsTabTest : public DevConfigWindowTest {
protected:
    // The base fixture adds the devices first. The type table follows, because without it the
    // controller would not be known as one, and only then is the controller selected. When the
    // wait fails, its message names the state it got stuck in.
    void SetUp() override
    {
        DevConfigWindowTest::SetUp();
        std::string table = SHIPPED_FLEET;
        table.replace(table.find("DeviceFleet.json"), std::string::npos, "Config/DevType.xml");
        ASSERT_TRUE(LoadDevTypeConfigFrom(table.c_str()));
        ASSERT_EQ(3, GetDevTypeGroup("ACS"));
        window->SetSelectedDevice(1);
        window->SelectDevice();
        ASSERT_TRUE(RunUntil([&] { return window->PendingReads() == 0 && window->Frame().acsTab; }))
            << window->PendingReads() << " " << window->Frame().acsTab << " " << window->PageCode() << " "
            << (view->messages.empty() ? "" : view->messages.back());
        RunAll();
    }
};

TEST_F(AcsTabTest, LoadShowsTheControllersValuesAndTheTcpPortSaveReachesIt)
{
    AcsModel& a = window->AcsTab().Model();
    // Page 4 is the access page, the one the sub-page handler falls back to.
    EXPECT_EQ(4, window->PageCode());
    EXPECT_EQ(2u, a.channel.items.size()); // two doors
    EXPECT_EQ(u"37777", a.tcpPort);
    a.tcpPort = u"80";
    window->AcsTab().OnAcsSaveTcpPort();
    EXPECT_EQ(u"1025", a.tcpPort); // below 1025 is raised before it is sent
    RunAll();
    EXPECT_EQ("Attention: Save TcpPort succeed.", view->messages.back());
    // Read from the device itself, so the raised port is known to have been written and not just
    // shown.
    EXPECT_EQ(1025, DeviceState("02:51:4c:10:00:02")["configs"]["DVRIP"]["TCPPort"].asInt());
    EXPECT_EQ(1025, a.lastTcpPort);

    // The controller goes away: the field shows the last confirmed port again.
    CorvaSetDeviceOnline("02:51:4c:10:00:02", 0);
    a.tcpPort = u"4000";
    window->AcsTab().OnAcsSaveTcpPort();
    // The failure comes back through the queue; until then the field shows the port that was
    // typed.
    RunAll();
    EXPECT_EQ("Error: Save TcpPort failed.", view->messages.back());
    EXPECT_EQ(u"1025", a.tcpPort);
}

TEST_F(AcsTabTest, TheApplyToRunTakesTheTcpPortTheFieldShows)
{
    AcsModel& a = window->AcsTab().Model();
    // The access page hands over the auto-register record too, so its port and address must be
    // valid or the preparation would be refused for them.
    a.hostPort = u"7000";
    a.hostIP = u"10.0.0.30";
    // Unlike the save button, the preparation does not raise a low port: 80 stays 80. Digits at
    // the start count, so "8081x" gives 8081, and a text without digits gives 0.
    const std::pair<const char16_t*, int> ports[] = {{u"80", 80},      {u"1024", 1024},   {u"1025", 1025},
                                                     {u"8081x", 8081}, {u"65535", 65535}, {u"port", 0}};
    for (const auto& p : ports) {
        a.tcpPort = p.first;
        ASSERT_TRUE(window->PrepareApplyTo(4));
        ASSERT_TRUE(session->GetDVRIPInfo());
        EXPECT_EQ(p.second, session->GetDVRIPInfo()->nTcpPort) << N(p.first);
        EXPECT_EQ(p.first, a.tcpPort); // the field is left as it is
    }
}

TEST_F(AcsTabTest, DoorAndConversionOutsideTheirListsKeepTheSelectionAndGoToTheDebugOutput)
{
    AcsModel& a = window->AcsTab().Model();
    // This is the record that the handler reads, so changing it in place plays the controller's
    // answer.
    auto info = session->GetAccessEventInfo();
    ASSERT_TRUE(info);
    const struct
    {
        int door, conversion;
        int doorShown, conversionShown;
        QStringList lines;
    } cases[] = {
        {1, 2, 1, 2, {}},
        {2, 3, 1, 2, {"Covert_Option_Error1 2", "Covert_Option_Error 3"}},
        {-1, -1, 1, 2, {"Covert_Option_Error1 -1", "Covert_Option_Error -1"}},
        {0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.door);
        DebugOutputCapture debug;
        info->nCardNoConvert = c.conversion;
        window->AcsTab().OnQueryAccessInfo(0, 2, c.door);
        EXPECT_EQ(c.doorShown, a.channel.selected);
        EXPECT_EQ(c.conversionShown, a.conversion.selected);
        EXPECT_EQ(c.lines, debug.Starting("Covert_Option_Error"));
    }
    EXPECT_TRUE(view->messages.empty()) << view->messages.front(); // never shown to the user
}

TEST_F(AcsTabTest, SystemLogIsExportedIntoTheChosenFolderOnly)
{
    QDir().mkpath("acs-out");
    window->AcsTab().OnAcsExport("acs-out");
    // The tab is busy as soon as the export starts, which is what makes the second press have no
    // effect.
    EXPECT_TRUE(window->AcsTab().Model().busy);
    window->AcsTab().OnAcsExport("acs-out"); // a second press while it runs does nothing
    ASSERT_TRUE(RunUntil([&] { return !window->AcsTab().Model().busy; }));
    EXPECT_EQ("Attention: Export SysLog succeed.", view->messages.back());
    // The file is named after the controller's address, inside the chosen folder.
    const std::string xml = ReadFile("acs-out/SysLog_192.168.1.20.xml");
    EXPECT_NE(std::string::npos, xml.find("<systemLog>")) << xml;
    EXPECT_NE(std::string::npos, xml.find("<LogType>Reboot</LogType>")) << xml;

    window->AcsTab().OnAcsExport("no-such-folder");
    EXPECT_EQ("Error: The path is invalid.", view->messages.back());
    // A refused folder must not leave the tab busy, or no later export could start.
    EXPECT_FALSE(window->AcsTab().Model().busy);

    // A folder the export check refuses (too long, disk full, read only) keeps the previous one.
    const std::string kept = window->AcsTab().Model().exportFolder;
    QDir().mkpath("acs-full");
    view->exportFolderOk = false;
    // The folder exists, so it gets past the path check and is refused by the view's check alone.
    window->AcsTab().OnAcsExport("acs-full");
    ASSERT_FALSE(view->checkedFolders.empty());
    EXPECT_EQ("acs-full", view->checkedFolders.back());
    EXPECT_FALSE(window->AcsTab().Model().busy);
    EXPECT_EQ(kept, window->AcsTab().Model().exportFolder);
}

TEST_F(AcsTabTest, AutoRegisterInputIsCheckedBeforeAnythingIsSent)
{
    AcsModel& a = window->AcsTab().Model();
    // The port is checked before the address: with the port missing, that is what is reported.
    a.hostPort.clear();
    window->AcsTab().OnAcsSaveAutoRegister();
    EXPECT_EQ("Attention: Port is null.", view->messages.back());
    a.hostPort = u"7000";
    a.hostIP = u"10.0.0.300";
    window->AcsTab().OnAcsSaveAutoRegister();
    EXPECT_EQ("Error: Invalid IP address.", view->messages.back());
    // The apply-to preparation refuses the same input, so no run starts.
    EXPECT_FALSE(window->PrepareApplyTo(11));
    EXPECT_FALSE(window->PrepareApplyTo(4)); // the access page carries the record as well
    a.hostIP = u"10.0.0.30";
    EXPECT_TRUE(window->PrepareApplyTo(4));
    // The record is now filled by the same tab that refused the wrong address, with the text and
    // the number taken from the fields.
    AUTO_REGISTER_INFO info;
    ASSERT_TRUE(window->AcsTab().FillAutoRegisterInfo(&info));
    EXPECT_STREQ("10.0.0.30", info.szServerAddr);
    EXPECT_EQ(7000, info.nServerPort);
}

TEST_F(AcsTabTest, TheAutoRegisterDeviceIdCrossesTheLocalCodePage)
{
    AcsModel& a = window->AcsTab().Model();
    // Comes from the controller with the load and is replaced below by a text that needs two bytes
    // for some characters.
    EXPECT_EQ(u"acs-1", a.deviceId);
    a.hostPort = u"7000";
    a.hostIP = u"10.0.0.30";
    a.deviceId = u"门禁-Süd";
    window->AcsTab().OnAcsSaveAutoRegister();
    RunAll();
    EXPECT_EQ("门禁-Süd",
              DeviceState("02:51:4c:10:00:02")["configs"]["DVRIP"]["RegisterServer"]["DeviceID"].asString());
    // Read again with the controller.
    a.deviceId.clear();
    // The controller is loaded again to read the text back. The wait includes the field that was
    // just emptied, as that shows the answer has arrived.
    window->SetSelectedDevice(1);
    window->SelectDevice();
    ASSERT_TRUE(RunUntil([&] { return window->PendingReads() == 0 && !a.deviceId.empty(); }));
    EXPECT_EQ(u"门禁-Süd", a.deviceId);

    // What the local code page lacks is refused before anything is sent.
    a.deviceId = u"gate-Ő";
    view->messages.clear();
    window->AcsTab().OnAcsSaveAutoRegister();
    EXPECT_FALSE(window->PrepareApplyTo(11));
    RunAll();
    // One message from the save button and one from the preparation, both with the same text: the
    // two ways share the check.
    EXPECT_EQ(std::vector<std::string>(2, "Attention: DeviceID holds characters that the device cannot store: Ő"),
              view->messages);
    EXPECT_EQ("门禁-Süd",
              DeviceState("02:51:4c:10:00:02")["configs"]["DVRIP"]["RegisterServer"]["DeviceID"].asString());
}

TEST_F(DevConfigWindowTest, AndroidAppAddressIsOneDottedAddressAndNotTheBroadcast)
{
    // One reason each: a part above 255, a leading zero, the broadcast address, nothing typed, a
    // blank in front, three parts instead of four, and an IPv6 address.
    for (const char* text : {"10.0.0.300", "010.0.0.31", "255.255.255.255", "", " 10.0.0.31", "10.0.31", "::1"}) {
        view->messages.clear();
        window->AndroidTab().OnAndroidModify(text);
        ASSERT_FALSE(view->messages.empty()) << text;
        EXPECT_EQ("Error: Invalid IP address.", view->messages.back()) << text;
        // The address is stored only after the check, so it stays empty here, and the preparation
        // below has nothing to apply.
        EXPECT_EQ("", window->AndroidTab().Model().appAddress) << text;
    }
    // Apply to several devices in the address mode takes only a modified address.
    window->AndroidTab().OnAndroidTab(0);
    EXPECT_FALSE(window->PrepareApplyTo(5));
    EXPECT_EQ("Error: Invalid IP address.", view->messages.back());

    view->messages.clear();
    window->AndroidTab().OnAndroidModify("10.0.0.31");
    EXPECT_EQ("10.0.0.31", window->AndroidTab().Model().appAddress);
    ASSERT_TRUE(RunUntil([&] { return !window->AndroidTab().Model().busy; }));
    // Counted after the modification has finished, since its own result may have been shown; the
    // preparation must not add a message.
    const size_t shown = view->messages.size();
    EXPECT_TRUE(window->PrepareApplyTo(5));
    EXPECT_EQ(shown, view->messages.size());
}

TEST_F(DevConfigWindowTest, AlarmControllerTabShowsCountsAndWritesTheMobileSettings)
{
    std::string table = SHIPPED_FLEET;
    table.replace(table.find("DeviceFleet.json"), std::string::npos, "Config/DevType.xml");
    ASSERT_TRUE(LoadDevTypeConfigFrom(table.c_str()));
    // With the trees emptied, the alarm controller is the only device and has position 0.
    window->ClearDeviceTrees();
    window->AddDeviceToDevTree(Device("192.168.1.30", "ZAL", "02:51:4c:10:00:03"), 0);
    window->SetSelectedDevice(0);
    window->SelectDevice();
    // The tab appears before its values do, so the wait also covers the hardware version.
    ASSERT_TRUE(RunUntil([&] { return window->Frame().zalTab && !window->ZalTab().Model().hardware.empty(); }));
    RunAll();
    ZalModel& z = window->ZalTab().Model();
    EXPECT_EQ(6, window->PageCode());
    EXPECT_EQ(u"3/8", z.inputs);
    EXPECT_EQ(u"1/4", z.outputs);
    EXPECT_EQ(u"HW-2", z.hardware);
    EXPECT_EQ(u"W3.1", z.web);

    // The first switch to the settings reads them; the second does not.
    CorvaClearCallLog();
    window->ZalTab().OnZalSubPage(1);
    RunAll();
    // The log was cleared just before the first switch, so this counts its calls. An unchanged
    // number after the second switch shows that the settings were not read again.
    const int calls = CorvaGetCallLogCount();
    EXPECT_GT(calls, 0);
    window->ZalTab().OnZalSubPage(0);
    window->ZalTab().OnZalSubPage(1);
    RunAll();
    EXPECT_EQ(calls, CorvaGetCallLogCount());
    EXPECT_EQ(u"FDD-LTE", z.netType.SelectedText());
    EXPECT_EQ(u"internet", z.apn);
    EXPECT_EQ(0, z.authMode.selected); // mode 1: "NO_AUTH"
    EXPECT_TRUE(z.applyEnabled);

    z.apn = u"apn.example";
    // 40 digits are typed and 31 come back. The field in the model is read again below, so the
    // shorter text is what the device kept.
    z.dialNumber = std::u16string(40, u'9'); // written with its first 31 characters
    z.authMode.selected = 2;
    window->ZalTab().ApplyNetSetting();
    RunAll();
    // The refresh replaces the whole form with the device's values, so the checks after it compare
    // what was written.
    window->ZalTab().RefreshNetSetting();
    RunAll();
    EXPECT_EQ(u"apn.example", z.apn);
    EXPECT_EQ(std::u16string(31, u'9'), z.dialNumber);
    EXPECT_EQ(2, z.authMode.selected);
}

TEST_F(DevConfigWindowTest, DayPeriodIsShownAndSavedOnTheFourMinuteAxis)
{
    tagNET_VIDEOIN_SWITCH_MODE_INFO r;
    // A position is a number of four-minute steps: 90 * 4 = 360 minutes is 6:00 and 270 * 4 = 1080
    // minutes is 18:00. The 2 in front is the switch mode that the record gets.
    ASSERT_TRUE(CDevConfigPeriodTab::PeriodRecord(90, 270, &r)); // 06:00 to 18:00
    EXPECT_EQ((std::vector<int>{2, 6, 0, 18, 0}),
              (std::vector<int>{r.emSwitchMode, r.nDayStartHour, r.nDayStartMinute, r.nDayEndHour, r.nDayEndMinute}));
    EXPECT_TRUE(CDevConfigPeriodTab::PeriodRecord(100, 100, &r)); // equal ends are accepted
    EXPECT_FALSE(CDevConfigPeriodTab::PeriodRecord(200, 100, &r));
    // The end of the day is a position of its own: 24 * 60 / 4 = 360. Minutes between two steps
    // are rounded down, so 7 minutes give 1.
    EXPECT_EQ(360, CDevConfigPeriodTab::PeriodPosition(24, 0));
    EXPECT_EQ(1, CDevConfigPeriodTab::PeriodPosition(0, 7));

    Load(0);
    window->OnTabClicked(2);
    EXPECT_FALSE(window->Frame().tabsEnabled); // until the period arrives
    RunAll();
    EXPECT_TRUE(window->Frame().tabsEnabled);
    EXPECT_TRUE(window->PeriodTab().Model().enabled);
    // Set in the model, past the slider handler; the save has to check the order itself.
    window->PeriodTab().Model().lower = 200;
    window->PeriodTab().Model().upper = 100;
    window->PeriodTab().SavePeriod();
    EXPECT_EQ("Error: The time is invalid.", view->messages.back());
    window->PeriodTab().Model().lower = 75;  // 05:00
    window->PeriodTab().Model().upper = 300; // 20:00
    window->PeriodTab().SavePeriod();
    RunAll();
    EXPECT_EQ("Attention: Save config file succeed.", view->messages.back());
    // The model is put back to its initial values before the tab is left and opened again, so 75
    // and 300 must be read from the device.
    window->PeriodTab().Model() = PeriodModel();
    window->OnTabClicked(0);
    window->OnTabClicked(2);
    RunAll();
    EXPECT_EQ(75, window->PeriodTab().Model().lower);
    EXPECT_EQ(300, window->PeriodTab().Model().upper);
}

TEST_F(DevConfigWindowTest, RefusedAccountIsRetriedWithTheOneTheUserTypes)
{
    CopyFixedUtf8(devices[0]->password, "wrong");
    // The dialog's answers in turn: no name, a name with a blank, and the right account. The first
    // two are turned down before a login is tried, each with its own message.
    view->accounts = {{"", "x"}, {"ad min", "x"}, {"admin", "Admin123456"}};
    Load(0);
    ASSERT_TRUE(RunUntil([&] { return window->Frame().tabButtons; }));
    EXPECT_EQ("Attention: Please input default username.", view->messages[0]);
    EXPECT_EQ("Attention: Your input shall only contain numbers, letters and '_'.", view->messages[1]);
    EXPECT_EQ("Admin123456", FixedText(devices[0]->password)); // kept with the device for the next load
    // Three dialogs were shown, one for the refused login and one after each unusable entry.
    EXPECT_EQ(3u, view->askedFor.size());
    EXPECT_EQ(FixedText(devices[0]->searchRecord.ip), view->askedFor.front()); // the dialog names it
    // and says which account was refused and why, never with the password
    EXPECT_EQ("Incorrect username or password. Account tried: \"admin\".", view->askedWhy.front());
    // The dialog proposes the user name tried, then the one last typed.
    EXPECT_EQ((std::vector<std::string>{"admin", "", "ad min"}), view->proposed);

    // Cancelled: the hint comes back in place of the error.
    CopyFixedUtf8(devices[0]->password, "wrong");
    // The three answers are used up, so this time the dialog counts as cancelled.
    Load(0);
    RunAll();
    EXPECT_TRUE(window->Frame().doubleClickHint);
    EXPECT_FALSE(window->Frame().noDeviceHint);
    // Loading again starts without the hint or the error.
    window->SelectDevice();
    // Checked before the queue runs: the marks go when the load starts, not when it ends.
    EXPECT_FALSE(window->Frame().doubleClickHint);
    EXPECT_FALSE(window->Frame().loginError);
}

// The search settings' account refused: the note points to the dialog's own
// fields, not to the search settings.
TEST_F(DevConfigWindowTest, RefusedSearchAccountIsTypedInTheDialogsOwnFields)
{
    // The store is shared by the whole process. The destructor puts the old values back even when
    // an assertion leaves the test early, so other tests do not inherit this account.
    struct StoreScope {
        UIConfigValues saved = CUIConfigStore::Instance().GetValues();
        ~StoreScope() { CUIConfigStore::Instance().SetValues(saved); }
    } restore;
    CUIConfigStore::Instance().Update([](UIConfigValues& v) {
        v.User = u"admin";
        v.Password = u"wrong";
    });
    // The device's account is now the same as the one in the search settings, which is what adds
    // the longer note to the question.
    CopyFixedUtf8(devices[0]->password, "wrong");
    Load(0);
    RunAll();
    ASSERT_EQ(1u, view->askedWhy.size());
    EXPECT_EQ("Incorrect username or password. Account tried: \"admin\". This is the login account of Search "
              "Setup: type this device's user name and password below and press OK.",
              view->askedWhy[0]);
    EXPECT_EQ(std::vector<std::string>{"admin"}, view->proposed);
}

TEST_F(DevConfigWindowTest, AnAudioEncodingTheListLeavesOutIsNeitherReplacedNorWrittenBack)
{
    Json::Value a;
    // The device reports "PCM" as its choice, an encoding that is not offered for a camera.
    a["AudioEncode"] = List({{1, "PCM"}, {2, "G.711A"}, {3, "G.711Mu"}}, 1);
    a["AudioFrequency"]["Select"]["value"] = 8000;
    named->answers["AudioEncode"] = a;
    Load(0);
    const ListModel& list = window->EncodeTab().Model().main.audioEncode;
    EXPECT_EQ((std::vector<std::u16string>{u"G.711A", u"G.711Mu"}), list.items); // no PCM for a camera
    // No row is selected. Picking the first one instead would show, and later write, an encoding
    // that the device does not use.
    EXPECT_EQ(-1, list.selected);
    named->sets.clear();
    // Submitted without a choice: the encoding is left out of the submission, so the device keeps
    // its own.
    ASSERT_TRUE(window->EncodeTab().SubmitEncodeSettings(false));
    RunAll();
    for (const auto& set : named->sets)
        EXPECT_NE("AudioEncode", set.first);
}

std::shared_ptr<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>
AudioFormats(std::initializer_list<std::pair<int, int>> formats)
{
    // Cleared before use, which also sets nValidNum to 0; the loop below relies on that.
    auto r = std::make_shared<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>();
    std::memset(r.get(), 0, sizeof(*r));
    r->dwSize = sizeof(*r);
    for (const auto& f : formats) {
        // nValidNum is both the next free entry and the count. The list passed in must not be
        // longer than the record's array.
        r->stuEncode[r->nValidNum].emCompression = f.first;
        r->stuEncode[r->nValidNum].nFrequency = f.second;
        ++r->nValidNum;
    }
    return r;
}

TEST_F(DevConfigWindowTest, SamplingFrequenciesFollowTheAudioEncodingAndAreWritten)
{
    Json::Value a;
    a["AudioEncode"] = List({{2, "G.711A"}, {8, "AAC"}}, 8);
    a["AudioFrequency"]["Select"]["value"] = 48000;
    named->answers["AudioEncode"] = a;
    a = Json::Value();
    a["Sub1AudioEncode"] = List({{2, "G.711A"}}, 2);
    a["Sub1AudioFrequency"]["Select"]["value"] = 8000;
    named->answers["Sub1AudioEncode"] = a;
    Load(0);
    StreamModel& m = window->EncodeTab().Model().main;
    StreamModel& s = window->EncodeTab().Model().sub;
    // Frequencies are sorted out by encoding and keep the order of the answer. The main stream
    // uses "AAC", code 8, and gets 16000 and 48000; the 48000 in force is row 1. The sub stream
    // uses "G.711A", code 2, and gets the other three.
    window->OnQueryAudioEncodeEx2(AudioFormats({{2, 8000}, {8, 16000}, {2, 16000}, {8, 48000}, {2, 32000}}));
    EXPECT_EQ((std::vector<std::u16string>{u"16000", u"48000"}), m.samplingRate.items);
    EXPECT_EQ(1, m.samplingRate.selected);
    EXPECT_EQ((std::vector<std::u16string>{u"8000", u"16000", u"32000"}), s.samplingRate.items);
    EXPECT_EQ(0, s.samplingRate.selected);
    EXPECT_TRUE(m.samplingRate.enabled);

    // Another encoding: its frequencies, none chosen, nothing asked of the device.
    window->EncodeTab().OnAudioEncodeChanged(false, 0);
    EXPECT_EQ((std::vector<std::u16string>{u"8000", u"16000", u"32000"}), m.samplingRate.items);
    EXPECT_EQ(-1, m.samplingRate.selected);
    // The frequencies come from the answer already held, so no read is started.
    EXPECT_EQ(0, window->PendingReads());
    window->EncodeTab().OnSamplingRateChanged(false, 2);
    window->EncodeTab().OnSamplingRateChanged(true, 1);
    named->sets.clear();
    ASSERT_TRUE(window->EncodeTab().SubmitEncodeSettings(false));
    RunAll();
    // The frequencies of both streams go out in one submission, the last of the 18. Row 2 of the
    // main list is 32000 and row 1 of the sub list 16000.
    ASSERT_EQ(18u, named->sets.size());
    EXPECT_EQ("AudioSF", named->sets.back().first);
    EXPECT_EQ(32000, named->sets.back().second["AudioFrequency"]["Select"]["value"].asInt());
    EXPECT_EQ(16000, named->sets.back().second["Sub1AudioFrequency"]["Select"]["value"].asInt());
    // No frequency chosen: the one the device named is kept, never 0 Hz.
    window->EncodeTab().OnAudioEncodeChanged(false, 1);
    named->sets.clear();
    ASSERT_TRUE(window->EncodeTab().SubmitEncodeSettings(false));
    RunAll();
    // The encoding was changed back without a frequency being picked, so the device's 48000 is
    // sent; the 32000 chosen for the other encoding is not carried over.
    EXPECT_EQ(48000, named->sets.back().second["AudioFrequency"]["Select"]["value"].asInt());

    // One entry of code 0: the device has no frequencies to offer, not even
    // for an encoding picked afterwards.
    window->OnQueryAudioEncodeEx2(AudioFormats({{0, 8000}}));
    EXPECT_TRUE(m.samplingRate.items.empty());
    EXPECT_FALSE(m.samplingRate.enabled);
    EXPECT_FALSE(s.samplingRate.enabled);
    window->EncodeTab().OnAudioEncodeChanged(false, 0);
    window->EncodeTab().OnAudioEncodeChanged(true, 0);
    EXPECT_TRUE(m.samplingRate.items.empty());
    EXPECT_TRUE(s.samplingRate.items.empty());

    // Unsupported: the lists are left as they are and nothing is written.
    window->OnQueryAudioEncodeEx2(AudioFormats({{2, 8000}, {8, 16000}}));
    // The lists are filled first and the mark is set after that, so "left as they are" can be seen
    // on a list that is not empty.
    window->SetSamplingUnsupported(true);
    const std::vector<std::u16string> before = m.samplingRate.items;
    window->OnQueryAudioEncodeEx2(AudioFormats({{8, 44100}}));
    window->EncodeTab().OnAudioEncodeChanged(false, 0);
    EXPECT_EQ(before, m.samplingRate.items);
    named->sets.clear();
    ASSERT_TRUE(window->EncodeTab().SubmitEncodeSettings(false));
    RunAll();
    // The 18 submissions from before less the one for the frequencies.
    EXPECT_EQ(17u, named->sets.size());
    for (const auto& set : named->sets)
        EXPECT_NE("AudioSF", set.first);
}

TEST_F(DevConfigWindowTest, TheFormatFlagGoesWithTheRowsThatCarryIt)
{
    Json::Value a;
    a["AudioEncode"] = List({{2, "G.711A"}, {8, "AAC"}}, 8);
    named->answers["AudioEncode"] = a;
    a = Json::Value();
    a["Sub1AudioEncode"] = List({{2, "G.711A"}}, 2);
    named->answers["Sub1AudioEncode"] = a;
    // 192.168.1.80 keeps the normal stream's format only, the first camera each stream type's own.
    window->AddDeviceToDevTree(Device("192.168.1.80", "IPC", "02:51:4c:10:00:08"), 4);
    // Found by address, since the position follows from the tree and not from the number given
    // when adding.
    int single = -1;
    for (const TreeGroup& g : window->DevTree())
        for (const TreeDeviceItem& item : g.devices)
            if (item.address == "192.168.1.80")
                single = item.data;
    ASSERT_GE(single, 0);
    // These eight names and the nine below are the 17 submissions of a save without sampling
    // frequencies.
    const char* const carrying[] = {"EncodeMode",     "Frame",          "Resolution",
                                    "Sub1EncodeMode", "Sub1Frame",      "Sub1Resolution",
                                    "AudioEncode",    "Sub1AudioEncode"};
    const char* const plain[] = {"BitRateControl",     "ImageQuality",     "BitRate",
                                 "Sub1BitRateControl", "Sub1ImageQuality", "Sub1BitRate",
                                 "AudioEnable",        "Sub1VideoEnable",  "Sub1AudioEnable"};
    // Each pair is a position and the flag expected there: 0 for the first camera, 1 for the one
    // that keeps a single format.
    for (const auto& device : {std::make_pair(0, 0), std::make_pair(single, 1)}) {
        SCOPED_TRACE(device.first);
        Load(device.first);
        named->setFlags.clear();
        ASSERT_TRUE(window->EncodeTab().SubmitEncodeSettings(false));
        RunAll();
        for (const char* name : carrying) {
            // Checked before the value is read: operator[] would add a missing name with a flag of
            // 0, which could pass for a real one.
            ASSERT_TRUE(named->setFlags.count(name)) << name;
            EXPECT_EQ(device.second, named->setFlags[name]) << name;
        }
        for (const char* name : plain) {
            ASSERT_TRUE(named->setFlags.count(name)) << name;
            EXPECT_EQ(0, named->setFlags[name]) << name;
        }
    }
}

TEST_F(DevConfigWindowTest, AResolutionChangeAsksForTheShownStreamTypes)
{
    Load(0);
    StreamModel& m = window->EncodeTab().Model().main;
    StreamModel& s = window->EncodeTab().Model().sub;
    window->EncodeTab().OnStreamTypeChanged(1); // "Motion"
    RunAll();
    // The resolution list has to be filled, as the change below picks a row in it.
    ASSERT_EQ(2u, m.resolution.keys.size());
    named->byStreamType.clear();
    named->withValues.clear();
    window->EncodeTab().OnResolutionChanged(false, 0); // D1, key 0
    RunAll();
    ASSERT_GE(named->byStreamType.size(), 2u);
    EXPECT_EQ("Frame#1", named->byStreamType[0]);
    EXPECT_EQ("BitRate#1", named->byStreamType[1]);
    // The main stream sends no dependent values in this place. Row 0 has key 0, so the numbers
    // would look the same by row or by key.
    EXPECT_EQ("Frame(0,0,0)", named->withValues[0]);

    // The sub stream: its own type index as the second value, the resolution key as the third.
    s.streamType.items.push_back(u"Motion");
    s.streamType.keys.push_back(1);
    // The camera offers no second type for its sub stream here, so one is added to the model and
    // selected before the change.
    s.streamType.selected = 1;
    named->byStreamType.clear();
    named->withValues.clear();
    window->EncodeTab().OnResolutionChanged(true, 0); // CIF, key 3
    RunAll();
    ASSERT_GE(named->withValues.size(), 2u);
    // Only the frame rate query carries the resolution key, 3 for "CIF"; the bit rate query after
    // it has 0 in that place.
    EXPECT_EQ("Sub1Frame(0,1,3)", named->withValues[0]);
    EXPECT_EQ("Sub1BitRate(0,1,0)", named->withValues[1]);
}

TEST_F(DevConfigWindowTest, ChangesAskAgainForWhatDependsOnThem)
{
    Json::Value a;
    a["Resolution"] = List({{0, "D1"}, {7, "1_3M"}}, 7);
    named->answers["Resolution"] = a;
    a = Json::Value();
    a["Sub1EncodeMode"] = List({{2, "H.264"}, {5, "MJPG"}}, 2);
    named->answers["Sub1EncodeMode"] = a;
    Load(0);
    StreamModel& m = window->EncodeTab().Model().main;
    StreamModel& s = window->EncodeTab().Model().sub;
    EXPECT_EQ(u"1.3M", m.resolution.SelectedText()); // shown as people write it
    // Gives the names asked since a point in the list, without the channel after the "@". Taking
    // the list's size before a change thus limits the check to what that change asked.
    auto asked = [&](size_t from) {
        std::vector<std::string> out;
        for (size_t i = from; i < named->queries.size(); ++i)
            out.push_back(named->queries[i].substr(0, named->queries[i].find('@')));
        return out;
    };

    // MJPG: CBR without quality, held there; only the resolutions and the bit rate are asked.
    size_t from = named->queries.size();
    window->EncodeTab().OnCompressionChanged(false, 2);
    RunAll();
    // The frame rate comes last because it depends on the resolution and is asked once that answer
    // is in.
    EXPECT_EQ((std::vector<std::string>{"Resolution", "BitRate", "Frame"}), asked(from));
    EXPECT_EQ(0, m.bitRateControl);
    EXPECT_FALSE(m.quality.enabled);
    EXPECT_TRUE(m.controlEnabled);
    window->EncodeTab().OnBitRateControlChanged(false, 1);
    // The control is still enabled for the main stream, so the change reaches the handler and is
    // put back to 0 there.
    EXPECT_EQ(0, m.bitRateControl);
    from = named->queries.size();
    window->EncodeTab().OnCompressionChanged(false, 1);
    RunAll();
    EXPECT_EQ((std::vector<std::string>{"Resolution", "BitRateControl", "ImageQuality", "BitRate", "Frame"}),
              asked(from));
    window->EncodeTab().OnBitRateControlChanged(false, 0); // the lock is gone
    EXPECT_EQ(0, m.bitRateControl);

    from = named->queries.size();
    window->EncodeTab().OnCompressionChanged(true, 1);
    RunAll();
    EXPECT_EQ((std::vector<std::string>{"Sub1Resolution", "Sub1BitRate", "Sub1Frame"}), asked(from));
    // The sub stream differs here: its control is disabled as well, and the handler still puts a
    // change back.
    EXPECT_FALSE(s.controlEnabled);
    window->EncodeTab().OnBitRateControlChanged(true, 1);
    EXPECT_EQ(0, s.bitRateControl);
    from = named->queries.size();
    window->EncodeTab().OnCompressionChanged(true, 0);
    RunAll();
    EXPECT_EQ((std::vector<std::string>{"Sub1Resolution", "Sub1BitRateControl", "Sub1ImageQuality", "Sub1BitRate",
                                        "Sub1Frame"}),
              asked(from));

    // The frame rate: the bit rate and the sub frame rate, by list positions.
    window->EncodeTab().OnResolutionChanged(false, 0);
    RunAll();
    // Set to the value that the next call passes, so that call is no change and must ask nothing.
    m.frame.position = 20;
    named->withValues.clear();
    window->EncodeTab().OnFrameRateChanged(false, 20); // unchanged: nothing
    EXPECT_TRUE(named->withValues.empty());
    window->EncodeTab().OnFrameRateChanged(false, 12);
    RunAll();
    ASSERT_GE(named->withValues.size(), 2u);
    EXPECT_EQ("BitRate(0,0,0)", named->withValues[0]);
    EXPECT_EQ("Sub1Frame(0,0,0)", named->withValues[1]);
    window->EncodeTab().OnResolutionChanged(false, 1);
    RunAll();
    named->withValues.clear();
    window->EncodeTab().OnFrameRateChanged(false, 14);
    RunAll();
    ASSERT_GE(named->withValues.size(), 2u);
    // The first value is the row of the resolution, not its key: row 1 has key 7 and is sent as 1.
    EXPECT_EQ("BitRate(1,0,0)", named->withValues[0]);
    EXPECT_EQ("Sub1Frame(1,0,0)", named->withValues[1]);
}

TEST_F(DevConfigWindowTest, CustomBitRateAndSubVideoEditingRules)
{
    Load(0);
    StreamModel& m = window->EncodeTab().Model().main; // range 64..4096
    struct Case {
        const char16_t* typed;
        const char16_t* kept;
        const char* message;
    };
    // Numbers outside the range are moved to its nearer end, and one too long for an integer
    // counts as too large. Anything with a character that is no digit, a minus sign included,
    // empties the field and is reported.
    const Case cases[] = {
        {u"2000", u"2000", ""},
        {u"5000", u"4096", ""},
        {u"99999999999999999999", u"4096", ""},
        {u"63", u"64", ""},
        {u"64", u"64", ""},
        {u"4096", u"4096", ""},
        {u"12a", u"", "Error: Your input shall only contain numbers."},
        {u"-5", u"", "Error: Your input shall only contain numbers."},
    };
    for (const Case& c : cases) {
        view->messages.clear();
        // A value that none of the cases expects, so the text found afterwards was put there by
        // the handler.
        m.customBitRate = u"7";
        window->EncodeTab().OnCustomBitRateEntered(false, c.typed);
        EXPECT_EQ(std::u16string(c.kept), m.customBitRate) << N(c.typed);
        EXPECT_EQ(c.message, view->messages.empty() ? std::string() : view->messages.back()) << N(c.typed);
    }
    m.customBitRate = u"7";
    window->EncodeTab().OnCustomBitRateEntered(false, u"");
    // Entering nothing is no error: the field keeps the old text and no value is made up.
    EXPECT_EQ(u"7", m.customBitRate);

    StreamModel& s = window->EncodeTab().Model().sub;
    // Switching the sub video off clears and locks the audio tick. Switching it on again unlocks
    // the tick but does not set it, so audio has to be chosen anew.
    s.audioEnable = true;
    window->EncodeTab().OnSubVideoChanged(false);
    EXPECT_FALSE(s.audioEnable);
    EXPECT_FALSE(s.audioEnableEnabled);
    window->EncodeTab().OnSubVideoChanged(true);
    EXPECT_TRUE(s.videoEnable);
    EXPECT_FALSE(s.audioEnable);
    EXPECT_TRUE(s.audioEnableEnabled);
}

TEST_F(DevConfigWindowTest, BacklightLevelsAreTheModesOwnAndRefusedChangesGoBack)
{
    Load(0);
    // The log is cleared after the device has loaded, so the write calls found below were made by
    // opening the tab.
    CorvaClearCallLog();
    window->OnTabClicked(1);
    RunAll();
    ImageModel& im = window->ImageTab().Model();
    ASSERT_TRUE(im.loaded);
    // A successful load writes the three records straight back.
    EXPECT_EQ((std::vector<std::string>{"NetSetConfigByCommand::1301:0", "NetSetConfigByCommand::1309:0",
                                        "NetSetConfigByCommand::1316:0"}),
              Calls("NetSetConfigByCommand"));
    window->ImageTab().OnBacklightChanged(2); // WDR, never set: 50
    EXPECT_EQ(50, im.level);
    RunAll();
    // Slider 4 is the level of the backlight mode selected at the time; here it sets the one for
    // WDR.
    window->ImageTab().OnImageSlider(4, 70);
    RunAll();
    window->ImageTab().OnBacklightChanged(3); // HLC, never set: 50
    EXPECT_EQ(50, im.level);
    RunAll();
    window->ImageTab().OnImageSlider(4, 30);
    RunAll();
    window->ImageTab().OnBacklightChanged(2);
    // Shown right after the change and before the queue runs, so each mode's level is kept on this
    // side as well.
    EXPECT_EQ(70, im.level);
    RunAll();
    // Ten words make 40 bytes, the size that goes into the first word; the second asks for profile
    // 0.
    int32_t record[10] = {40, 0};
    ASSERT_EQ(1, NetGetConfigByCommand(session->GetDevLoginHandle(), 1309, 0, record, 40, 1000, nullptr));
    EXPECT_EQ(3, record[2]);
    EXPECT_EQ(70, record[8]); // WDR level
    EXPECT_EQ(30, record[9]); // HLC level
    // Level and mode are set to other values first, so the pair found after the read belongs to
    // the device.
    im.level = 1;
    im.backlight.selected = 0;
    window->ImageTab().RequestVideoChannelParams(0, 0);
    RunAll();
    EXPECT_EQ(2, im.backlight.selected);
    EXPECT_EQ(70, im.level);
    // Reloaded in HLC mode: the HLC level is shown, and the write-back after
    // the load keeps each level where it was.
    window->ImageTab().OnBacklightChanged(3);
    EXPECT_EQ(30, im.level);
    RunAll();
    im.level = 1;
    im.backlight.selected = 0;
    window->ImageTab().RequestVideoChannelParams(0, 0);
    RunAll();
    EXPECT_EQ(3, im.backlight.selected);
    EXPECT_EQ(30, im.level);
    // Read again after the load: the write-back must put 70 and 30 into their own words and not
    // the level shown into both.
    ASSERT_EQ(1, NetGetConfigByCommand(session->GetDevLoginHandle(), 1309, 0, record, 40, 1000, nullptr));
    EXPECT_EQ(4, record[2]);
    EXPECT_EQ(70, record[8]);
    EXPECT_EQ(30, record[9]);
    window->ImageTab().OnBacklightChanged(2);
    RunAll();

    // With a save pending the backlight list, the day/night radios and the sliders go back.
    window->ImageTab().OnImageSlider(0, 33);
    ASSERT_TRUE(window->IsSavePending());
    view->messages.clear();
    window->ImageTab().OnBacklightChanged(0);
    EXPECT_EQ(2, im.backlight.selected);
    const int dayNight = im.dayNight;
    // The new mode is picked to differ from the current one, as setting the same one again would
    // not be a change. The slider and frame rate calls below are built the same way.
    window->ImageTab().OnDayNightChanged(dayNight == 2 ? 0 : 2);
    EXPECT_EQ(dayNight, im.dayNight);
    window->ImageTab().OnImageSlider(1, im.contrast == 5 ? 6 : 5);
    const int frame = window->EncodeTab().Model().main.frame.position;
    window->EncodeTab().OnFrameRateChanged(false, frame == 12 ? 13 : 12);
    EXPECT_EQ(frame, window->EncodeTab().Model().main.frame.position);
    // Four refused changes, four messages: the backlight, the day/night mode, the slider and the
    // frame rate.
    EXPECT_EQ(std::vector<std::string>(4, "Attention: Setting,please wait..."), view->messages);
    RunAll();

    // Enter in an empty name: said, and the device's name is back.
    im.channelName = u"Typed";
    window->ImageTab().OnChannelNameEntered(u"");
    EXPECT_EQ("Attention: Channel name can't be empty.", view->messages.back());
    // The name comes back from the record read at loading, not from a new query, as no drain lies
    // between.
    EXPECT_EQ(u"Gate", im.channelName);
    EXPECT_FALSE(window->IsSavePending());

    // Not read: the IMAGE tab's sliders are refused as unsupported.
    CorvaSetDeviceOnline("02:51:4c:10:00:01", 0);
    window->ImageTab().RequestVideoChannelParams(0, 0);
    RunAll();
    ASSERT_FALSE(im.loaded);
    view->messages.clear();
    window->ImageTab().OnImageSlider(0, 12);
    // A slider on settings that were not read is reported as unsupported, which is a different
    // answer from the one for a pending save.
    EXPECT_EQ(std::vector<std::string>{"Attention: Video effect setting is not supported."}, view->messages);
}

TEST(DevConfigTreeOrderTest, ANewGroupFollowsItsNearestPredecessor)
{
    std::vector<TreeGroup> groups;
    auto labels = [&] {
        std::vector<std::string> out;
        for (const TreeGroup& g : groups)
            out.push_back(g.label);
        return out;
    };
    // "IPC" goes after "NVR", its predecessor in the fixed order. "DVR" joins with none of its own
    // predecessors needed in front and ends up last.
    InsertTreeDevice(groups, "NVR", TreeDeviceItem());
    InsertTreeDevice(groups, "IPC", TreeDeviceItem());
    EXPECT_EQ((std::vector<std::string>{"NVR", "IPC"}), labels());
    InsertTreeDevice(groups, "DVR", TreeDeviceItem());
    EXPECT_EQ((std::vector<std::string>{"NVR", "IPC", "DVR"}), labels());
    InsertTreeDevice(groups, "ZAL", TreeDeviceItem()); // after NVR, its nearest predecessor there
    EXPECT_EQ((std::vector<std::string>{"NVR", "ZAL", "IPC", "DVR"}), labels());
    // The group is there already, so the device joins it and no second group appears. After "ZAL"
    // moved in, it has index 2.
    InsertTreeDevice(groups, "IPC", TreeDeviceItem());
    EXPECT_EQ(2u, groups[2].devices.size());
}

TEST_F(DevConfigWindowTest, AndroidApplyToIsCheckedAtTheButton)
{
    std::string table = SHIPPED_FLEET;
    table.replace(table.find("DeviceFleet.json"), std::string::npos, "Config/DevType.xml");
    ASSERT_TRUE(LoadDevTypeConfigFrom(table.c_str()));
    window->ClearDeviceTrees();
    window->AddDeviceToDevTree(Device("192.168.1.40", "PLIM", "02:51:4c:10:00:04"), 0);
    window->SetSelectedDevice(0);
    window->SelectDevice();
    ASSERT_TRUE(RunUntil([&] { return window->Frame().androidTab; }));
    RunAll();
    ASSERT_EQ(5, window->PageCode());
    struct Case {
        int tab;
        const char* address;
        bool busy;
        const char* message;
    };
    // The checks come in this order: a running change is reported even when the address is good,
    // then the tab must support apply-to, and then the address is judged. Tab 1 needs no address.
    const Case cases[] = {
        {0, "10.0.0.31", true, "Attention: Setting,please wait..."},
        {2, "10.0.0.31", false, "Attention: Not Support Yet."},
        {0, "255.255.255.255", false, "Error: Invalid IP address."},
        {0, "10.0.0.300", false, "Error: Invalid IP address."},
        {0, "10.0.0.31", false, ""},
        {1, "", false, ""},
    };
    for (const Case& c : cases) {
        view->messages.clear();
        window->AndroidTab().OnAndroidTab(c.tab);
        window->AndroidTab().Model().appAddress = c.address;
        window->AndroidTab().Model().busy = c.busy;
        window->OnBtnApplyTo();
        EXPECT_EQ(c.message, view->messages.empty() ? std::string() : view->messages.back()) << c.address;
        // A case without a message is the one kind that may enter apply-to; a refused one must
        // leave the window as it was.
        EXPECT_EQ(*c.message == 0, window->Frame().applyTo) << c.address;
        // Cleared before returning, so that a case with the mark set does not affect the next one.
        window->AndroidTab().Model().busy = false;
        window->OnBtnReturn();
    }
    window->OnBtnApplyTo();
    EXPECT_EQ(u"You have choose 0 devices", window->Frame().chosenText);

    // "Select Path": a folder the export check refuses keeps the previous one.
    window->OnBtnReturn();
    QDir().mkpath("panel-logs");
    QDir().mkpath("panel-full");
    // A first folder is accepted, so there is a previous one that the refusal below could lose.
    ASSERT_TRUE(window->AndroidTab().OnAndroidSelectFolder("panel-logs"));
    const std::string kept = window->AndroidTab().Model().exportFolder;
    view->exportFolderOk = false;
    EXPECT_FALSE(window->AndroidTab().OnAndroidSelectFolder("panel-full"));
    ASSERT_FALSE(view->checkedFolders.empty());
    EXPECT_EQ("panel-full", view->checkedFolders.back());
    EXPECT_EQ(kept, window->AndroidTab().Model().exportFolder);
}

TEST_F(DevConfigWindowTest, IndoorMonitorInputIsCheckedWhenApplyToIsPressed)
{
    std::string table = SHIPPED_FLEET;
    table.replace(table.find("DeviceFleet.json"), std::string::npos, "Config/DevType.xml");
    ASSERT_TRUE(LoadDevTypeConfigFrom(table.c_str()));
    window->ClearDeviceTrees();
    // This device belongs to the door phones and opens page 9, whose input lies with the
    // door-phone view and not with a tab model.
    window->AddDeviceToDevTree(Device("192.168.1.81", "ZDH", "02:51:4c:10:00:81"), 0);
    window->SetSelectedDevice(0);
    window->SelectDevice();
    RunAll();
    ASSERT_EQ(9, window->PageCode());
    doorPhone->vdpInputOk = false;
    window->OnBtnApplyTo();
    EXPECT_EQ(1, doorPhone->vdpChecks);
    // The refused check stops the button before the frame changes; the second press, with valid
    // input, asks again and goes on.
    EXPECT_FALSE(window->Frame().applyTo);
    doorPhone->vdpInputOk = true;
    window->OnBtnApplyTo();
    EXPECT_EQ(2, doorPhone->vdpChecks);
    EXPECT_TRUE(window->Frame().applyTo);
    // Another page does not ask the indoor monitor.
    window->OnBtnReturn();
    window->AddDeviceToDevTree(devices[0], 1);
    Load(1);
    // The camera's page is confirmed first, so the unchanged count of 2 shows that the question
    // depends on the page.
    ASSERT_EQ(0, window->PageCode());
    window->OnBtnApplyTo();
    EXPECT_EQ(2, doorPhone->vdpChecks);
}

} // namespace
