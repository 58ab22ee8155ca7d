// The camera and recorder upgrade worker against the device library's
// virtual devices, reporting to a recording coordinator.
#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaUpgrade.h"
#include "log/Log.h"
#include "upgrade/AcsUpgradeLogic.h"
#include "upgrade/UpgradeClock.h"
#include "upgrade/UpgradeLogic.h"
#include "upgrade/VdpUpgradeLogic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

// Has to match the first device of the fleet below, since state, faults and upgrade counts are
// looked up by this address.
const char* const kMac = "02:00:00:00:31:01";

// The camera allows two login attempts, which limits how many wrong passwords one test may send
// it. The door phone's Volume of 5 is the value its configuration returns to when cleared.
const char* const kFleet = R"({"devices":[
  {"mac":"02:00:00:00:31:01","ip":"10.31.0.1","port":37777,"deviceType":"IPC","version":"1.0",
   "accounts":[{"user":"admin","password":"good-pass"}],"maxLoginAttempts":2},
  {"mac":"02:00:00:00:31:02","ip":"10.31.0.2","port":37777,"deviceType":"ZDO","version":"1.0",
   "accounts":[{"user":"admin","password":"good-pass"}],"configs":{"Ring":{"Volume":5}}}]})";
const char* const kDoorMac = "02:00:00:00:31:02";

// Records what the worker reports, as loop 1 would see it.
class RecordingHost : public IUpgradeHost
{
public:
    // A zero handle means that the login itself failed, and the count of last-error reads is noted
    // before the failure is sorted. The sorting is left to the real ChangeFailMode, so tests can
    // check the resulting failMode on the task.
    void LoginChangeFailMode(int32_t loginHandle, int32_t error, int32_t step, const UpgradeTaskPtr& task) override
    {
        if (loginHandle == 0)
            lastErrorReadsAtLoginFailure.push_back(CorvaGetLastErrorReads());
        ChangeFailMode(*task, loginHandle, error, step, UpgradeTimeGetTime());
    }
    bool IsStopping() const override { return stopping; }
    int32_t NetworkWaitMs() const override { return 2000; }
    // Progress arrives with a login handle only, so the task is found by comparing handles. Just
    // the task made last is known here; for another handle the caller's pointer stays as it was.
    bool CheckUpgradeProgress(int32_t loginHandle, int64_t, int64_t, bool, UpgradeTaskPtr& task) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (current && current->loginHandle == loginHandle)
            task = current;
        return task != nullptr;
    }
    // The handle must be on the task before progress arrives, because CheckUpgradeProgress matches
    // on it and the tests pass it to the stop.
    void OnLoginRet(const UpgradeTaskPtr& task, int32_t handle, int32_t error) override
    {
        task->loginHandle = handle; // as the result handler does
        Add("login " + std::string(handle ? "ok" : "failed") + " " + std::to_string(error));
    }
    void OnStartUpgradeRet(const UpgradeTaskPtr& task, int32_t handle) override
    {
        task->upgradeHandle = handle;
        Add(handle ? "start ok" : "start failed");
    }
    void OnSendFileRet(const UpgradeTaskPtr&, bool sent) override { Add(sent ? "send ok" : "send failed"); }
    void OnProgress(const UpgradeTaskPtr&, int64_t total, int64_t sent, bool wide) override
    {
        Add(std::string(wide ? "p64 " : "p32 ") + std::to_string(total) + " " + std::to_string(sent));
    }
    void OnStopUpgradeRet(const UpgradeTaskPtr&, int32_t, int32_t result, bool flag) override
    {
        Add("stop " + std::to_string(result) + " " + std::to_string(flag));
    }
    void OnRetryUpgrade(const UpgradeTaskPtr&) override { Add("retry"); }
    void OnProbeRefused(const UpgradeTaskPtr&, int32_t error) override { Add("refused " + std::to_string(error)); }

    // Moving the list out also empties it, so each check sees only what was reported since the one
    // before.
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::move(events);
    }

    std::vector<int32_t> lastErrorReadsAtLoginFailure;
    bool stopping = false;
    UpgradeTaskPtr current;

private:
    void Add(const std::string& e)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(e);
    }
    std::mutex mutex;
    std::vector<std::string> events;
};

// The buffer starts zeroed, so the result is an empty string if nothing is written to it.
std::string State(const char* mac)
{
    std::vector<char> buf(65536);
    CorvaGetDeviceState(mac, buf.data(), uint32_t(buf.size()));
    return buf.data();
}

// Reads the number of open logins from the device's state text. The searched key is 9 characters
// long, so the number starts 9 after the match; -1 means that the key was not found and cannot be
// confused with zero logins.
int Logins(const char* mac = kMac)
{
    std::vector<char> buf(65536);
    CorvaGetDeviceState(mac, buf.data(), uint32_t(buf.size()));
    std::string s(buf.data());
    auto at = s.find("\"logins\":");
    return at == std::string::npos ? -1 : std::atoi(s.c_str() + at + 9);
}

// Counts the calls of one library entry since the log was last cleared, so a test clears the log
// before the part it measures.
int Calls(const char* entry)
{
    int n = 0;
    CorvaCallLogEntry e{};
    for (int i = 0; i < CorvaGetCallLogCount(); ++i)
        if (CorvaGetCallLogEntry(i, &e) && std::strcmp(e.entry, entry) == 0)
            ++n;
    return n;
}

class UpgradeLogicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Library state is global, so it is reset before the fleet is loaded as well as after each
        // test.
        NetCleanup();
        ASSERT_EQ(CorvaLoadFleetText(kFleet), 1);
        // In manual mode a transfer moves only when it is stepped, so a test can check the start
        // events before any progress comes in.
        CorvaSetUpgradeManual(1);
        // The size of 1000 bytes is what the progress events repeat as their total; a different
        // size would break the sequence that Progress expects.
        std::ofstream("fw.bin") << std::string(1000, 'x');
        host = std::make_shared<RecordingHost>();
        logic = std::make_unique<CUpgradeLogic>(host);
        // Comes last, so that calls made during the setup are not counted.
        CorvaClearCallLog();
    }
    void TearDown() override { NetCleanup(); }

    // Builds a task for the camera or the door phone and makes it the one the host finds for
    // progress. The port and aolPort are the two the login may try; an aolPort of 0 stands for no
    // second port.
    UpgradeTaskPtr Task(const char* password = "good-pass", int32_t port = 37777, int32_t aolPort = 0,
                        bool door = false)
    {
        SearchDeviceRecord d{};
        std::strcpy(d.ip, door ? "10.31.0.2" : "10.31.0.1");
        std::strcpy(d.mac, door ? kDoorMac : kMac);
        std::strcpy(d.deviceType, door ? "ZDO" : "IPC");
        d.port = port;
        auto t = MakeUpgradeTask(d, aolPort, "admin", password, 0, "fw.bin", 0, 0, 0, UpgradeTimeGetTime());
        host->current = t;
        return t;
    }
    static void Drain()
    {
        // Stops as soon as no upgrade moves any more; the limit of 100 rounds keeps a stuck one
        // from hanging the test.
        for (int i = 0; i < 100 && CorvaUpgradeStepAll() > 0; ++i) {
        }
    }

    std::shared_ptr<RecordingHost> host;
    std::unique_ptr<CUpgradeLogic> logic;
};

// The 22 events of a complete upgrade: ten for the file, from 100 to 1000 bytes sent, then eleven
// with a total of -1 whose second value climbs from 0 to 100, and a closing "0 -1". The kind is
// p32 or p64, after the width of the callback that delivered them.
std::vector<std::string> Progress(const char* kind)
{
    std::vector<std::string> r;
    for (int k = 1; k <= 10; ++k)
        r.push_back(std::string(kind) + " 1000 " + std::to_string(100 * k));
    for (int p = 0; p <= 100; p += 10)
        r.push_back(std::string(kind) + " -1 " + std::to_string(p));
    r.push_back(std::string(kind) + " 0 -1");
    return r;
}

TEST_F(UpgradeLogicTest, UpgradesThenTheStopLogsOutAnEndedDevice)
{
    // The same device is upgraded twice, so the second pass also shows that the first stop left
    // nothing behind.
    for (int largeFile : {0, 1}) {
        SCOPED_TRACE(largeFile);
        auto t = Task();
        t->largeFile = largeFile;
        logic->Task_StartUpgrade(t, false);
        EXPECT_EQ(host->Take(), (std::vector<std::string>{"login ok 0", "start ok", "send ok"}));
        // An ordinary file takes two calls and a large one four.
        EXPECT_EQ(Calls("NetSetNetworkParams"), 2 * (largeFile + 1));
        EXPECT_EQ(Logins(), 1);
        Drain();
        EXPECT_EQ(host->Take(), Progress(largeFile ? "p64" : "p32"));
        t->portSwitch = 1; // the handlers saw the final outcome
        logic->Task_StopUpgrade(t, t->loginHandle, t->upgradeHandle, true);
        EXPECT_EQ(host->Take(), (std::vector<std::string>{"stop 1 1"}));
        // Draining finishes the transfer but leaves the login open; it is the stop that closes it.
        EXPECT_EQ(Logins(), 0);
        EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    }
    EXPECT_EQ(CorvaGetUpgradesDone(kMac), 2);
}

TEST_F(UpgradeLogicTest, FinalFailuresAreReportedAndLeaveNoLoginBehind)
{
    struct Case {
        const char* faults;
        std::vector<std::string> events;
    } cases[] = {
        {R"({"refuseStart":true})", {"login ok 0", "start failed"}},
        {R"({"refuseSend":true})", {"login ok 0", "start ok", "send failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faults);
        // The second case gets past the start, so newly set faults replace the former ones.
        ASSERT_EQ(CorvaSetUpgradeFaults(kMac, c.faults), 1);
        CorvaClearCallLog();
        auto t = Task();
        logic->Task_StartUpgrade(t, false);
        EXPECT_EQ(host->Take(), c.events);
        EXPECT_EQ(t->failMode, FAIL_MODE_GIVE_UP); // a first attempt is final
        // The worker has logged out by itself: no stop is called after a failed start or send.
        EXPECT_EQ(Logins(), 0);
        EXPECT_EQ(CorvaGetUpgradeCount(), 0);
        EXPECT_EQ(Calls("NetSetNetworkParams"), 2);
    }
}

TEST_F(UpgradeLogicTest, LoginTriesTheOtherPortUnlessThePasswordIsWrong)
{
    auto t = Task("good-pass", 1234, 37777); // the first port is not the device's
    logic->Task_StartUpgrade(t, true);
    EXPECT_EQ(host->Take().front(), "login ok 0");
    // One refused attempt on 1234 and one that succeeds on 37777.
    EXPECT_EQ(Calls("NetLoginHighSecurity"), 2);
    Drain();
    host->Take();
    logic->Task_StopUpgrade(t, t->loginHandle, t->upgradeHandle, false);
    host->Take();

    CorvaClearCallLog();
    auto wrong = Task("bad-pass", 1234, 37777);
    // Level 1 reverses the order of the ports, so the right port answers first. Its refusal is
    // about the password, so 1234 is not tried and one login call is counted.
    wrong->level = 1; // aolPort first: the device's port, which answers "wrong password"
    logic->Task_StartUpgrade(wrong, true);
    EXPECT_EQ(host->Take(), (std::vector<std::string>{"login failed 1"}));
    EXPECT_EQ(Calls("NetLoginHighSecurity"), 1);
}

// A failed login reads the library's last error: the camera worker before it
// sorts the failure, the access-control worker after, the door-phone worker not at all.
TEST_F(UpgradeLogicTest, AFailedLoginReadsTheLastErrorWhereEachWorkerDoes)
{
    CACSUpgradeLogic acs(host);
    CVDPUpgradeLogic vdp(host);
    struct Case
    {
        IUpgradeWorker* worker;
        bool door;
        int readsBefore; // reads seen when the failure is sorted
        int readsAfter;  // reads when the worker is done
    } cases[] = {{logic.get(), false, 1, 1}, {&acs, false, 0, 1}, {&vdp, true, 0, 0}};
    for (const Case& c : cases) {
        // The read counter keeps running across the cases, so they are compared by their distance
        // from this start value.
        const int32_t start = CorvaGetLastErrorReads();
        host->lastErrorReadsAtLoginFailure.clear();
        // The first two rows each use up one of the camera's two login attempts; a further camera
        // row would go past that limit.
        auto t = Task("bad-pass", 37777, 0, c.door);
        c.worker->Task_StartUpgrade(t, false);
        ASSERT_EQ(1u, host->lastErrorReadsAtLoginFailure.size());
        // The trailing numbers only tell the rows apart when a check fails.
        EXPECT_EQ(start + c.readsBefore, host->lastErrorReadsAtLoginFailure[0]) << c.readsAfter << c.door;
        EXPECT_EQ(start + c.readsAfter, CorvaGetLastErrorReads()) << c.readsBefore << c.door;
        host->Take();
    }
}

// Each worker's trace lines name its own source: a line of the access
// controllers' worker is not read as the camera worker's.
TEST_F(UpgradeLogicTest, EachWorkersTraceLinesNameItsOwnSource)
{
    CACSUpgradeLogic acs(host);
    CVDPUpgradeLogic vdp(host);
    const struct
    {
        // The leading slash in the source names matters: without it "UpgradeLogic.cpp:" would also
        // match the lines of the two other workers, whose file names end the same way.
        IUpgradeWorker* worker;
        bool door;
        const char* source;
    } cases[] = {{logic.get(), false, "/UpgradeLogic.cpp:"},
                 {&acs, false, "/AcsUpgradeLogic.cpp:"},
                 {&vdp, true, "/VdpUpgradeLogic.cpp:"}};
    const char* const file = "worker-trace.log";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Removed for each worker, so that lines of the previous one are not counted again.
        std::remove(file);
        TRACE_LOG_PARAM param{};
        std::strcpy(param.szLogFile, file);
        ASSERT_EQ(TraceLogOpen(&param), 1);
        // A wrong password is the shortest way to both lines looked for: one for the start and one
        // for the failed login.
        c.worker->Task_StartUpgrade(Task("bad-pass", 37777, 0, c.door), false);
        TraceLogClose();
        host->Take();
        std::ifstream in(file);
        int start = 0, failed = 0;
        for (std::string line; std::getline(in, line);) {
            const bool isStart = line.find("StartUpgrade  bReLogin") != std::string::npos;
            const bool isFailed = line.find("Task_Login_Ret Failed:") != std::string::npos;
            // Other entries may come from other sources, so only these two kinds are checked for
            // the worker's file name.
            if (!isStart && !isFailed)
                continue;
            start += isStart;
            failed += isFailed;
            EXPECT_NE(line.find(c.source), std::string::npos) << line;
        }
        EXPECT_EQ(1, start);
        EXPECT_EQ(1, failed);
    }
    std::remove(file);
}

TEST_F(UpgradeLogicTest, StopKeepsTheLoginOfADeviceWaitingForRetry)
{
    auto t = Task();
    logic->Task_StartUpgrade(t, false);
    host->Take();
    // Set by hand to put the task in the state of a device that is to be tried again; the stop
    // then ends the upgrade but keeps the login.
    t->failMode = FAIL_MODE_WAIT;
    logic->Task_StopUpgrade(t, t->loginHandle, t->upgradeHandle, false);
    EXPECT_EQ(host->Take(), (std::vector<std::string>{"stop 1 0"}));
    EXPECT_EQ(Logins(), 1);
    host->stopping = true; // the user's stop of the batch
    // The upgrade has already been stopped, so its handle is passed as 0 and the result is 0. The
    // login is closed all the same, because a stopping host overrides the wait.
    logic->Task_StopUpgrade(t, t->loginHandle, 0, false);
    EXPECT_EQ(host->Take(), (std::vector<std::string>{"stop 0 0"}));
    EXPECT_EQ(Logins(), 0);
}

TEST_F(UpgradeLogicTest, ProbeRetriesAfterTwoSightingsInARow)
{
    auto t = Task();
    logic->DetectOnline(t);
    logic->DetectOnline(t);
    EXPECT_EQ(host->Take(), (std::vector<std::string>{"retry"}));
    // The count starts over once a retry is reported, so the next one again needs two sightings.
    EXPECT_EQ(t->onlineCount, 0u);

    // Seen, missed, seen: the miss sets the count back to 0, so the third probe brings it to 1 and
    // no retry is reported. Without that reset it would reach 2.
    logic->DetectOnline(t);
    CorvaSetDeviceOnline(kMac, 0);
    logic->DetectOnline(t);
    CorvaSetDeviceOnline(kMac, 1);
    logic->DetectOnline(t);
    EXPECT_TRUE(host->Take().empty());
    EXPECT_EQ(t->onlineCount, 1u);
    EXPECT_EQ(Logins(), 0); // probe logins end at once
}

TEST_F(UpgradeLogicTest, ProbeRefusedForItsAccountEndsTheDevice)
{
    // A second port is given on purpose, so that the single login call counted below proves
    // something.
    auto t = Task("bad-pass", 37777, 80);
    t->failMode = FAIL_MODE_WAIT;
    logic->DetectOnline(t);
    EXPECT_EQ(t->failMode, FAIL_MODE_GIVE_UP);
    // A wrong password tries no other port, and no second probe locks the
    // account: the device ends with the refusal.
    EXPECT_EQ(Calls("NetLoginHighSecurity"), 1);
    EXPECT_EQ(host->Take(), std::vector<std::string>{"refused 1"});
}

TEST_F(UpgradeLogicTest, AccessControllersAndDoorPhonesReportIn32Bits)
{
    CACSUpgradeLogic acs(host);
    CVDPUpgradeLogic vdp(host);
    IUpgradeWorker* workers[] = {&acs, &vdp};
    for (IUpgradeWorker* worker : workers) {
        const bool door = worker == &vdp;
        auto t = Task("good-pass", 37777, 0, door);
        // These workers ignore the large-file mark: the events stay p32, where the camera worker
        // would report p64.
        t->largeFile = 1;
        worker->Task_StartUpgrade(t, false);
        EXPECT_EQ(host->Take(), (std::vector<std::string>{"login ok 0", "start ok", "send ok"}));
        Drain();
        EXPECT_EQ(host->Take(), Progress("p32"));
        worker->Task_StopUpgrade(t, t->loginHandle, t->upgradeHandle, true);
        EXPECT_EQ(host->Take(), (std::vector<std::string>{"stop 1 1"}));
        EXPECT_EQ(Logins(door ? kDoorMac : kMac), 0);
    }
}

TEST_F(UpgradeLogicTest, DoorPhoneMainProgramTriesItsOwnPortFirst)
{
    CVDPUpgradeLogic vdp(host);
    struct Case {
        int32_t type;
        const char* mainProgramPort; // the fleet's, "" for the default 3800
        int logins;
    } cases[] = {
        {VDP_UPGRADE_MAIN_PROGRAM, "", 1},  // 3800 answers
        {VDP_UPGRADE_MAIN_PROGRAM, "0", 2}, // 3800 refused, then the device's port
        {VDP_UPGRADE_SCM_PROGRAM, "", 1},   // never 3800
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Works on a copy of the fleet text. The 18 characters replaced are the device type entry,
        // which is put back with the port setting added after it.
        std::string fleet = kFleet;
        if (*c.mainProgramPort)
            fleet.replace(fleet.find(R"("deviceType":"ZDO")"), 18,
                          std::string(R"("deviceType":"ZDO","mainProgramPort":)") + c.mainProgramPort);
        ASSERT_EQ(CorvaLoadFleetText(fleet.c_str()), 1);
        CorvaClearCallLog();
        vdp.SetUpgradeSetting({2, false, c.type});
        auto t = Task("good-pass", 37777, 0, true);
        vdp.Task_StartUpgrade(t, false);
        EXPECT_EQ(host->Take(), (std::vector<std::string>{"login ok 0", "start ok", "send ok"}));
        // When 3800 is refused, the login on 37777 makes the second call. The other program type
        // goes straight to 37777 and needs one.
        EXPECT_EQ(Calls("NetLoginHighSecurity"), c.logins);
        EXPECT_EQ(Calls("NetSetNetworkParams"), 2);
        vdp.Task_StopUpgrade(t, t->loginHandle, t->upgradeHandle, false);
        host->Take();
    }
}

TEST_F(UpgradeLogicTest, DoorPhoneConfigurationIsClearedOnlyWithTheMainProgram)
{
    CVDPUpgradeLogic vdp(host);
    for (int32_t type : {VDP_UPGRADE_SCM_PROGRAM, VDP_UPGRADE_MAIN_PROGRAM}) {
        SCOPED_TRACE(type);
        // Loading the fleet again puts Volume back to 5, so each pass starts from the same state.
        ASSERT_EQ(CorvaLoadFleetText(kFleet), 1);
        // The device's setting as the user changed it.
        int32_t login = 0;
        {
            // Changes Volume to 9 through a login of the test's own, so that a cleared device (5)
            // and an untouched one (9) can be told apart.
            DevLoginParam in{};
            DevLoginOutput out{};
            // Both structures carry their own size, which is filled in before the call.
            in.dwSize = sizeof(in);
            out.dwSize = sizeof(out);
            std::strcpy(in.ip, "10.31.0.2");
            in.port = 37777;
            std::strcpy(in.userName, "admin");
            std::strcpy(in.password, "good-pass");
            login = NetLoginHighSecurity(&in, &out);
            ASSERT_NE(login, 0);
            const std::string set = R"({"method":"configManager.setConfig","params":{"name":"Ring","table":{"Volume":9}}})";
            char reply[1024] = {};
            ASSERT_EQ(NetSendJsonRequest(login, set.c_str(), uint32_t(set.size()), reply, sizeof(reply), 0, 1000), 1);
            // Closed before the worker starts, so that the login count at the end covers the
            // worker's logins only.
            NetLogout(login);
        }
        // The request just sent by the test uses the same entry as the clearing and must not be
        // counted with it.
        CorvaClearCallLog();
        vdp.SetUpgradeSetting({2, true, type});
        auto t = Task("good-pass", 37777, 0, true);
        vdp.Task_StartUpgrade(t, false);
        EXPECT_EQ(host->Take(), (std::vector<std::string>{"login ok 0", "start ok", "send ok"}));
        const bool cleared = type == VDP_UPGRADE_MAIN_PROGRAM;
        EXPECT_EQ(Calls("NetSendJsonRequest"), cleared ? 1 : 0);
        EXPECT_NE(State(kDoorMac).find(cleared ? R"("Volume":5)" : R"("Volume":9)"), std::string::npos);
        EXPECT_EQ(Logins(kDoorMac), 1); // the clearing login is closed again
        vdp.Task_StopUpgrade(t, t->loginHandle, t->upgradeHandle, true);
        host->Take();
    }
}

} // namespace
