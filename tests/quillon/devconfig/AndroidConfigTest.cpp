// The Android panel worker against the virtual panel, with adb replaced by a
// recording script the test writes: what may be started, the debug switch,
// the app address and the log export.
#include "../configsession/SessionFixture.h"

#include "support/DebugOutputTestSupport.h"
#include "support/WriterFaultTestSupport.h"

#include "devconfig/AndroidConfigLogic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <sstream>

namespace {

// Drives the Android panel worker over a logged-in session on the virtual fleet and judges it by
// two traces: the lines a recording sink collects and the argument lines a shell script named adb
// appends to adb-calls.txt. The fixture logs in, hands the worker its sink, session and tool
// settings, writes the script and empties the out folder. The tests read the sink after RunAll has
// delivered the results, while the script's call log can be read as soon as the worker call
// returns. The script, its log and the two power files share the working directory, so the fixture
// or the test resets them before use.
void PutFile(const char* path, const char* text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // QFile flushes and closes when it leaves scope, so the script's cat finds the whole text as
    // soon as this helper has returned.
    file.write(text);
}

// Stream extraction skips runs of white space, so no empty word appears and blank text gives an
// empty list. The result is compared with the argument list of the command step in AdbSequence.
std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Turns each callback into one line of text, so a test can compare a whole run, order included,
// with a vector. Task_ExportLog_Ret(1, 100, true) becomes "export 1 100 end"; with finished false
// the line stops after the percentage.
struct RecordingSink : IAndroidConfigResultSink {
    std::vector<std::string> events;
    void Task_ModifyConfig_Ret(int ok) override { events.push_back("modify " + std::to_string(ok)); }
    void Task_AppDebug_Ret(int result, int state) override
    {
        events.push_back("debug " + std::to_string(result) + " " + std::to_string(state));
    }
    void Task_SetMac(std::string mac) override { events.push_back("mac " + mac); }
    void Task_ExportLog_Ret(int ok, int percent, bool finished) override
    {
        events.push_back("export " + std::to_string(ok) + " " + std::to_string(percent) + (finished ? " end" : ""));
    }
};

class AndroidConfigTest : public SessionTest {
protected:
    void SetUp() override
    {
        // The base class comes first because the login below and the worker both use its session.
        SessionTest::SetUp();
        Login("192.168.1.40", DEVSGROUP_ANDROID, 0x100);
        // A fatal failure in SetUp keeps the test body from running, so no test works with a login
        // ID of 0.
        ASSERT_NE(0, session->GetLoginID());
        sink = std::make_shared<RecordingSink>();
        logic = std::make_shared<CAndroidConfigLogic>(sink);
        logic->SetLoginUILogic(session);
        AndroidToolSettings settings;
        // The path is absolute and points into the working directory, where WriteAdb puts its
        // script, so the worker starts that script and not an adb installed on the machine.
        settings.adbPath = QDir::current().absoluteFilePath("adb").toStdString();
        settings.packPollPauseMs = 1;
        settings.packDeadlineMs = 20000; // only a panel that never finishes meets it
        logic->SetSettings(settings);
        WriteAdb(true);
        // Each test's own empty folder: what an earlier test left there (a folder
        // in place of the log) is not this test's.
        QDir("out").removeRecursively();
        QDir().mkpath("out");
        // canonicalFilePath returns an empty string for a path that does not exist, so the folder
        // has to be made before its name is taken.
        folder = QFileInfo("out").canonicalFilePath().toStdString();
    }
    // A stand-in that records its arguments and answers as adb would.
    void WriteAdb(bool panelAnswers)
    {
        QFile script("adb");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The first command appends the arguments, joined by blanks, as one line before anything
        // is answered. The lines of adb-calls.txt therefore give the number and the order of the
        // starts.
        script.write("#!/bin/sh\n"
                     "echo \"$*\" >> adb-calls.txt\n"
                     "case \"$1\" in\n");
        // With panelAnswers the script confirms the connection and lists the panel as attached.
        // Without it connect reports a failure, and devices would match no branch and print
        // nothing.
        if (panelAnswers)
            script.write("  connect) echo \"connected to $2:5555\" ;;\n"
                         "  devices) printf 'List of devices attached\\n%s:5555\\tdevice\\n' 192.168.1.40 ;;\n");
        else
            script.write("  connect) echo \"failed to connect to $2:5555\" ;;\n");
        // The shell branch replays power-out.txt on standard output and power-err.txt on standard
        // error, so a test sets what the panel says by writing these two files. A missing file
        // just adds nothing.
        script.write("  install) echo Success ;;\n"
                     "  shell) cat power-out.txt 2>/dev/null; cat power-err.txt >&2 2>/dev/null ;;\n"
                     "esac\n");
        // The script is closed before it gets its executable bits: a file still open for writing
        // cannot be started on Linux, and its text might not be on disk yet.
        script.close();
        chmod("adb", 0755);
        // A new script starts with an empty record, so the calls read later were made after this
        // point.
        QFile::remove("adb-calls.txt");
    }
    // Reads the log anew each time. After the log has been removed an empty list means that adb
    // was not started.
    static std::vector<std::string> AdbCalls()
    {
        std::vector<std::string> calls;
        std::istringstream in(ReadFile("adb-calls.txt"));
        for (std::string line; std::getline(in, line);)
            calls.push_back(line);
        return calls;
    }
    std::shared_ptr<RecordingSink> sink;
    std::shared_ptr<CAndroidConfigLogic> logic;
    std::string folder;
};

// AdbSequence builds the argument lists without running them, so this needs neither panel nor
// script. A refusal is an empty sequence, never a shortened one: accepted pairs give six steps.
TEST(AndroidAdbRulesTest, OnlyAnIPv4PanelAndTheAllowedCommandReachAdb)
{
    for (const char* allowed : {"install -r /opt/apps/panel.apk", kAdbScreenOnCommand, kAdbScreenOffCommand})
        EXPECT_EQ(6u, CAndroidConfigLogic::AdbSequence("192.168.1.40", allowed).size()) << allowed;
    const std::string on = kAdbScreenOnCommand;
    // Index 3 is the command itself, after disconnect, connect and devices. Its words have to
    // arrive as separate arguments, as no shell splits them later.
    EXPECT_EQ(SplitWords(on), CAndroidConfigLogic::AdbSequence("192.168.1.40", on)[3]);
    // Each pair spoils one half and leaves the other acceptable, so a refusal can be pinned to
    // that half. The address must be a plain dotted IPv4 one without padding zeros; the install
    // path must be absolute, without "..", and stand alone; a screen command that differs in a
    // single value is refused too.
    const std::pair<const char*, const char*> refused[] = {{"192.168.1.40;reboot", "install -r /opt/a.apk"},
                                                           {"panel.local", "install -r /opt/a.apk"},
                                                           {"fe80::1", "install -r /opt/a.apk"},
                                                           {"192.168.1.40/../x", "install -r /opt/a.apk"},
                                                           {"192.168.1.40", "install -r ./a.apk"},
                                                           {"192.168.1.40", "install -r /opt/../etc/a.apk"},
                                                           {"192.168.1.40", "shell rm -rf /"},
                                                           {"192.168.1.40", "install -r /opt/a.apk extra"},
                                                           {"192.168.001.040", "install -r /opt/a.apk"},
                                                           {"192.168.1.40", "shell screenpower 0xf 1 0 0 ; reboot"},
                                                           {"192.168.1.40", "shell screenpower 0xf 2 0 0"},
                                                           {"192.168.1.40", "shell reboot 0xf 1 0 0"},
                                                           {"192.168.1.40", "0xf 1 0 0"}};
    for (const auto& r : refused)
        EXPECT_TRUE(CAndroidConfigLogic::AdbSequence(r.first, r.second).empty()) << r.first << " | " << r.second;
    // An empty path is the refusal here as well, both for a name that climbs out of the folder and
    // for a folder that does not exist.
    EXPECT_TRUE(CAndroidConfigLogic::ExportFilePath("/tmp", "../../etc/passwd").empty());
    EXPECT_TRUE(CAndroidConfigLogic::ExportFilePath("/no/such/folder", "192.168.1.40").empty());
}

TEST_F(AndroidConfigTest, DebugSwitchReachesThePanel)
{
    logic->SetDebugParam("", 3, 1, 0, 1);
    logic->Task_APPDebug(session->GetLoginID(), "192.168.1.40");
    // The device is read before RunAll: the switch is written inside Task_APPDebug, and it is the
    // report to the sink that waits for the queue.
    EXPECT_EQ(1, DeviceState("02:51:4c:10:00:04")["appDebugMode"].asInt());
    logic->SetDebugParam("", 3, 0, 0, 1);
    logic->Task_APPDebug(session->GetLoginID(), "192.168.1.40");
    EXPECT_EQ(0, DeviceState("02:51:4c:10:00:04")["appDebugMode"].asInt());
    logic->SetDebugParam("", 3, 1, 0, 0); // neither switch nor sequence
    logic->Task_APPDebug(session->GetLoginID(), "192.168.1.40");
    CorvaSetDeviceOnline("02:51:4c:10:00:04", 0);
    logic->SetDebugParam("", 1, 1, 0, 1);
    logic->Task_APPDebug(session->GetLoginID(), "192.168.1.40");
    RunAll();
    // One line per run, in order: switched on gives state 2, switched off state 1, neither switch
    // nor sequence state 0, and the panel that is off line result 5.
    EXPECT_EQ((std::vector<std::string>{"debug 0 2", "debug 0 1", "debug 0 0", "debug 5 0"}), sink->events);
    EXPECT_TRUE(AdbCalls().empty());
}

TEST_F(AndroidConfigTest, CommandSequenceRunsTheConfiguredAdbWithArgumentLists)
{
    logic->SetDebugParam("install -r /opt/apps/panel.apk", 5, 1, 1, 0);
    logic->Task_APPDebug(session->GetLoginID(), "192.168.1.40");
    EXPECT_EQ((std::vector<std::string>{"disconnect 192.168.1.40", "connect 192.168.1.40", "devices",
                                        "install -r /opt/apps/panel.apk", "disconnect 192.168.1.40", "kill-server"}),
              AdbCalls());
    // A panel that refuses the connection: the server is still stopped, nothing installed.
    WriteAdb(false);
    // The parameters of the first run are still in force, so the script's answer is the one thing
    // that changed. After the failed connect the device list, the install and the closing
    // disconnect are skipped.
    logic->Task_APPDebug(session->GetLoginID(), "192.168.1.40");
    EXPECT_EQ((std::vector<std::string>{"disconnect 192.168.1.40", "connect 192.168.1.40", "kill-server"}), AdbCalls());
    // A command outside the allow-list starts nothing.
    QFile::remove("adb-calls.txt");
    logic->SetDebugParam("shell reboot", 5, 1, 1, 0);
    logic->Task_APPDebug(session->GetLoginID(), "192.168.1.40");
    EXPECT_TRUE(AdbCalls().empty());
    RunAll();
    // The script's "Success" for the install becomes -1, the refused connection 1 and the refused
    // command 30, each with state 0.
    EXPECT_EQ((std::vector<std::string>{"debug -1 0", "debug 1 0", "debug 30 0"}), sink->events);
}

TEST_F(AndroidConfigTest, ScreenCommandsAreJudgedByThePanelsPowerReport)
{
    struct Case
    {
        const char* command;
        const char* out; // what the panel prints
        const char* err;
        int result;
    };
    // The same report counts for or against a command: "On" gives -2 after switching on but 33
    // after switching off. Output without a flag counts as a failure of the command sent, and
    // error text with no output gives 7.
    const Case cases[] = {
        {kAdbScreenOnCommand, "PowerFlag is On\n", "", -2},  {kAdbScreenOffCommand, "PowerFlag is Off\n", "", -3},
        {kAdbScreenOnCommand, "PowerFlag is Off\n", "", 32}, {kAdbScreenOffCommand, "PowerFlag is On\n", "", 33},
        {kAdbScreenOffCommand, "no flag\n", "", 33},         {kAdbScreenOnCommand, "", "error: closed\n", 7},
    };
    for (const Case& c : cases) {
        PutFile("power-out.txt", c.out);
        PutFile("power-err.txt", c.err);
        // The fixture lives through the whole loop, so calls and events of one case would
        // otherwise be counted in the next.
        QFile::remove("adb-calls.txt");
        sink->events.clear();
        logic->SetDebugParam(c.command, 5, 1, 1, 0);
        logic->Task_APPDebug(session->GetLoginID(), "192.168.1.40");
        RunAll();
        // Six starts are expected for the failing answers too: the panel's report sets the result
        // but does not cut the sequence short.
        ASSERT_EQ(6u, AdbCalls().size()) << c.command << " " << c.out;
        EXPECT_EQ(std::string(c.command), AdbCalls()[3]);
        EXPECT_EQ(std::vector<std::string>{"debug " + std::to_string(c.result) + " 0"}, sink->events)
            << c.command << " " << c.out;
    }
}

TEST_F(AndroidConfigTest, EachAdbStepIsWrittenToTheDebugOutput)
{
    PutFile("power-out.txt", "PowerFlag is On\n");
    PutFile("power-err.txt", "warn\n");
    DebugOutputCapture debug;
    logic->SetDebugParam(kAdbScreenOnCommand, 5, 1, 1, 0);
    logic->Task_APPDebug(session->GetLoginID(), "192.168.1.40");
    const QStringList lines = debug.Take();
    const QString separator = "_________________******_________________";
    // One separator closes each step, so a full sequence has six.
    ASSERT_EQ(6, lines.count(separator));
    // Step 2: both arguments, the panel's answer, no error text, then the separator.
    const int second = lines.indexOf(separator) + 1;
    EXPECT_EQ((QStringList{"cmd: \"connect\"", "cmd: \"192.168.1.40\"", "output: \"connected to 192.168.1.40:5555\\n\"",
                           "outErr: \"\"", separator}),
              lines.mid(second, 5));
    // Step 4 shows the panel's standard error too.
    EXPECT_TRUE(lines.contains("cmd: \"0xf\""));
    EXPECT_TRUE(lines.contains("outErr: \"warn\\n\""));
}

TEST_F(AndroidConfigTest, AppAddressIsWrittenToThePanel)
{
    logic->SetAppAddress("10.0.0.7");
    ASSERT_TRUE(logic->AndroidConfig(ANDROID_MODIFY_CONFIG));
    // An unknown code is turned down by the return value and posts nothing, which is why the sink
    // holds a single event afterwards.
    EXPECT_FALSE(logic->AndroidConfig(3));
    RunAll();
    EXPECT_EQ(std::vector<std::string>{"modify 1"}, sink->events);
    EXPECT_EQ("10.0.0.7", DeviceState("02:51:4c:10:00:04")["configs"]["AIOAppConfig"]["Address"].asString());
}

// Each result is traced as coming from the task that posts it.
TEST_F(AndroidConfigTest, ResultsAreTracedUnderTheTaskThatPostsThem)
{
    // The capture has to exist before the tasks start, or their posts would go by unseen.
    auto tasks = std::make_unique<TaskTraceCapture>();
    logic->SetAppAddress("10.0.0.7");
    logic->SetExportPath(folder);
    ASSERT_TRUE(logic->AndroidConfig(ANDROID_MODIFY_CONFIG));
    ASSERT_TRUE(logic->AndroidConfig(ANDROID_EXPORT_LOG));
    logic->SetDebugParam("", 3, 1, 0, 1);
    ASSERT_TRUE(logic->AndroidConfig(ANDROID_APP_DEBUG));
    RunAll();
    const std::pair<const char*, const char*> posts[] = {
        {"&CAndroidConfigEventImp::Task_ModifyConfig_Ret", "CAndroidConfigLogic::Task_ModifyConfig"},
        {"&CAndroidConfigEventImp::Task_SetMac", "CAndroidConfigLogic::Task_ExportLog"},
        {"&CAndroidConfigEventImp::Task_ExportLog_Ret", "CAndroidConfigLogic::Task_ExportLog"},
        {"&CAndroidConfigEventImp::Task_AppDebug_Ret", "CAndroidConfigLogic::Task_APPDebug"},
    };
    for (const auto& post : posts)
        EXPECT_TRUE(tasks->Has(post.first, post.second)) << post.first;
}

TEST_F(AndroidConfigTest, LogExportWritesTheWholeFileOrNothing)
{
    const std::string target = folder + "/log192.168.1.40.tar.gz";
    logic->SetExportPath(folder);
    ASSERT_TRUE(logic->AndroidConfig(ANDROID_EXPORT_LOG));
    RunAll();
    EXPECT_EQ("LOGDATA-0123456789", ReadFile(target));
    // The first answer carries one byte, the rest comes as one more piece.
    EXPECT_EQ("export 1 100 end", sink->events.back());
    EXPECT_EQ("mac", sink->events.front().substr(0, 3));

    // The panel is still packing for a while: the export waits and then succeeds.
    std::string fleet = ReadFile(SESSION_FIXTURE_DIR "/SessionFleet.json");
    // Replacing zero characters inserts the setting in front of the panel's files. The searched
    // text must match the fixture to the blank: if it were not found, replace would throw
    // std::out_of_range.
    fleet.replace(fleet.find("\"files\": { \"log.tar.gz\""), 0, "\"filePackingReads\": 3, ");
    ASSERT_EQ(1, CorvaLoadFleetText(fleet.c_str()));
    // The fleet has been replaced, so the session logs in again and the export below uses the new
    // login ID.
    Login("192.168.1.40", DEVSGROUP_ANDROID, 0x100);
    QFile::remove(QString::fromStdString(target));
    sink->events.clear();
    logic->Task_ExportLog(session->GetLoginID(), folder, "192.168.1.40");
    RunAll();
    EXPECT_EQ("LOGDATA-0123456789", ReadFile(target));
    EXPECT_EQ("export 1 0 end", sink->events.back()); // whole with the answer that ended the packing

    // A panel that never finishes packing: the deadline ends the export, no file.
    fleet = ReadFile(SESSION_FIXTURE_DIR "/SessionFleet.json");
    fleet.replace(fleet.find("\"files\": { \"log.tar.gz\""), 0, "\"filePackingReads\": 1000, ");
    ASSERT_EQ(1, CorvaLoadFleetText(fleet.c_str()));
    Login("192.168.1.40", DEVSGROUP_ANDROID, 0x100);
    QFile::remove(QString::fromStdString(target));
    // The settings are copied, changed in one value and set again, which keeps the script's path
    // and the 1 ms pause. A thousand such pauses take far longer than the 50 ms deadline, so the
    // deadline ends the run.
    AndroidToolSettings quick = logic->Settings();
    quick.packDeadlineMs = 50;
    logic->SetSettings(quick);
    sink->events.clear();
    logic->Task_ExportLog(session->GetLoginID(), folder, "192.168.1.40");
    RunAll();
    EXPECT_EQ("export 0 0 end", sink->events.back());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(target)));
}

TEST_F(AndroidConfigTest, LogExportKeepsTheOldFileOrWritesAWholeNewOne)
{
    auto write = [&]() {
        sink->events.clear();
        logic->Task_ExportLog(session->GetLoginID(), folder, "192.168.1.40");
        RunAll();
        return !sink->events.empty() && sink->events.back() == "export 1 100 end";
    };
    // The size of 18 is the length of the log text: "LOGDATA-" has 8 characters and the digits are
    // 10. The last argument accepts a new file only when its text is complete.
    writerfault::ExpectOldOrNew(folder + "/log192.168.1.40.tar.gz", "old log", 18, write,
                                [](const std::string& log) { return log == "LOGDATA-0123456789"; });
}

TEST_F(AndroidConfigTest, ExportThatCannotWriteReportsFailureAndLeavesNothing)
{
    // The file cannot be made: a folder stands where it would be written.
    const std::string target = folder + "/log192.168.1.40.tar.gz";
    QFile::remove(QString::fromStdString(target));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(target)));
    logic->Task_ExportLog(session->GetLoginID(), folder, "192.168.1.40");
    logic->Task_ExportLog(session->GetLoginID(), folder, "192.168.1.40/../../x");
    RunAll();
    // The first call gets its first answer and then fails at the file, hence two lines. The second
    // is refused for its address part and reports the end at once.
    EXPECT_EQ((std::vector<std::string>{"export 1 0", "export 0 0 end", "export 0 0 end"}), sink->events);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(target)).isDir());
    // One entry is left, the folder standing in place of the log, so no partial or temporary file
    // stayed behind.
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
}

} // namespace
