// The system configuration page's operations that carry files or
// credentials, offscreen against a small virtual fleet: password reset by
// security code and by request file (recorders refused), and the face-picture
// import with its result file.
#include "../../pwdreset/ui/ResetTestSupport.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaFace.h"
#include "corvalink/CorvaReset.h"
#include "corvalink/corvalink.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/DeviceListUILogic.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/SilentDeviceListHost.h"
#include "helper/DevTypeHelper.h"
#include "helper/UserFolders.h"
#include "pwdreset/ui/PwdResetQRDlg.h"
#include "pwdreset/ui/PwdResetXmlDlg.h"
#include "support/FileTestSupport.h"
#include "support/LoopTestSupport.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/ConfigUILogic.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "sysconfig/ui/SysTabEventImp.h"
#include "sysconfig/ui/SysTreeEventImp.h"
#include "widgets/SFTreeCtrl.h"

#include <QFile>
#include <QWidget>

#include <json/json.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <regex>

using resettest::Type;
using resettest::WhenModal;

namespace {

const char* kLost = "Lost#Pass0";
const char* kFresh = "Reset#Pass2024";

std::string Ip(int n) { return "127.0.11." + std::to_string(n); }
std::string Mac(int n)
{
    char mac[32];
    std::snprintf(mac, sizeof mac, "02:00:00:00:11:%02x", n);
    return mac;
}
std::string Serial(int n) { return "SNR" + std::to_string(n) + "XYZ0001"; }

// Device 2 refuses two persons of the face list.
const std::string kRefusals = ",\"faceRefusals\":{\"P002\":\"0x80000407\",\"=HYPERLINK(1)\":\"0x80000405\"}";

// 1 to 3 cameras with every reset way, 4 a recorder.
const char* TypeOf(int n) { return n == 4 ? "NVR" : "IPC"; }

std::string Fleet()
{
    std::string json = "{\"devices\":[";
    for (int n = 1; n <= 4; ++n)
        json += std::string(n > 1 ? "," : "") + "{\"mac\":\"" + Mac(n) + "\",\"ip\":\"" + Ip(n) +
                "\",\"deviceType\":\"" + TypeOf(n) + "\",\"serialNumber\":\"" + Serial(n) +
                "\",\"pwdResetWay\":22,\"abilityFlags\":128,\"pwdResetFlag\":1,\"accounts\":[{\"user\":\"admin\","
                "\"password\":\"" + kLost + "\"}],\"pwdReset\":{\"email\":\"a***@example.org\",\"description\":\"RST:" +
                Serial(n) + "\"}" + (n == 2 ? kRefusals : "") + "}";
    return json + "]}";
}

std::string Code(int n)
{
    char code[16] = {0};
    CorvaGetSecurityCode(Mac(n).c_str(), code, sizeof code);
    return code;
}

bool LoginWorks(int n, const char* password)
{
    int32_t error = 0;
    const int32_t handle = NetLogin(Ip(n).c_str(), 37777, "admin", password, nullptr, &error);
    if (handle)
        NetLogout(handle);
    return handle != 0;
}

int Calls(const char* entry)
{
    int count = 0;
    for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry e;
        if (CorvaGetCallLogEntry(i, &e) && std::strcmp(e.entry, entry) == 0)
            ++count;
    }
    return count;
}

// A code as a number of its own (trace lines carry other digits).
bool HasNumber(const std::string& text, const std::string& code)
{
    return std::regex_search(text, std::regex("(^|[^0-9])" + code + "([^0-9]|$)"));
}

std::string TimeText(std::time_t t)
{
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", std::localtime(&t));
    return text;
}

std::string Answer(const std::string& created, const std::string& devices)
{
    return "<?xml version=\"1.0\"?><rstinfo><version>2</version><create>" + created + "</create><devicelist>" +
           devices + "</devicelist></rstinfo>";
}

using ListHost = SilentDeviceListHost;

} // namespace

class SysConfigReset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resettest::UseShippedPictures();
        ASSERT_EQ(1, CorvaLoadFleetText(Fleet().c_str()));
        ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML));
        g_messages.clear();
        g_messageAnswer = 1;
        window.resize(1100, 700);
        listHost = std::make_shared<ListHost>();
        list = CreateDeviceListUILogic(listHost);
        SysConfigHost host;
        host.parentWindow = &window;
        host.deviceList = [this]() { return list; };
        host.messageBox = [this](const std::u16string& text, const std::u16string&, int) {
            messages.push_back(QString::fromStdU16String(text).toStdString());
            return 1;
        };
        host.notice = [this](const char16_t*, int kind) {
            notices.push_back(kind);
            return 1;
        };
        host.chooseFile = [this](bool, std::u16string* path) {
            *path = QString::fromStdString(chosenFile).toStdU16String();
            return !chosenFile.empty();
        };
        page = CreateSysConfigPage(host);
        page->SetPublicKeyPath(QUILLON_RUNTIME "/public.pem");
        RECT rc{0, 0, 1100, 700};
        page->MovePage(&rc);
        page->ShowPage(1);
        for (int n = 1; n <= 4; ++n) {
            DeviceInfoPtr device = MakeDeviceInfo();
            SearchDeviceRecord& r = device->searchRecord;
            r.ipVersion = 4;
            CopyFixedUtf8(r.ip, Ip(n));
            r.port = 37777;
            CopyFixedUtf8(r.mac, Mac(n));
            CopyFixedUtf8(r.deviceType, TypeOf(n));
            CopyFixedUtf8(r.detailType, std::string(TypeOf(n)) + "-M1");
            CopyFixedUtf8(r.serialNumber, Serial(n));
            CopyFixedUtf8(r.version, "2.800.0.1");
            r.pwdResetWay = 22;
            r.abilityFlags = 0x80;
            r.pwdResetFlag = 1;
            r.initStatus = 2;
            device->foundBy = 1;
            device->searchSequence = list->GetSearchSequence();
            list->Task_InsertDevice(device);
        }
        for (const auto& device : list->GetDeviceList()) {
            CopyFixedUtf8(device->userName, "admin");
            CopyFixedUtf8(device->password, kLost);
        }
        loops.RunAll();
    }
    void TearDown() override
    {
        page->ShowPage(0);
        page.reset();
        list.reset();
        CorvaResetFleet();
    }
    CSFTreeCtrl* Tree() { return page->GetSysTree()->GetTreeCtrl(); }
    void* Item(int n)
    {
        for (void* g = Tree()->GetChildItem(SFTREE_ROOT); g; g = Tree()->GetNextSiblingItem(g))
            for (void* i = Tree()->GetChildItem(g); i; i = Tree()->GetNextSiblingItem(i))
                if (page->GetSysTree()->ItemText(i) == QString::fromStdString(Ip(n)).toStdU16String())
                    return i;
        return nullptr;
    }
    void Check(std::initializer_list<int> devices)
    {
        for (int n : devices)
            Tree()->SetCheck(Item(n), 1);
        page->GetSysTree()->OnItemCheckStateChanged(nullptr, 1);
    }
    std::string chosenFile;
    int Result(int n) { return page->GetConfigUILogic()->GetDeviceResult(page->GetSysTree()->IdOf(Item(n))); }
    // The request-file dialog from its import step: the answer, then the new password.
    void ImportAndFinish(const std::string& answer, int expectedStep)
    {
        auto dlg = page->GetFindPasswordXmlDlg();
        dlg->SetPathText(QString::fromStdString(answer).toStdU16String());
        dlg->OnBtnNext();
        loops.RunAll();
        ASSERT_EQ(expectedStep, dlg->GetStep());
        if (expectedStep != 3)
            return;
        Type(dlg->GetEdit(1151), kFresh);
        Type(dlg->GetEdit(1152), kFresh);
        resettest::Screenshot(dlg->ISFDialogEvent::GetUIWnd(), "sysconfig-reset-xml-3.png");
        dlg->OnBtnNext();
    }

    TestLoops loops;
    QWidget window;
    std::shared_ptr<ListHost> listHost;
    std::shared_ptr<CDeviceListUILogic> list;
    std::shared_ptr<CSysConfigEventImp> page;
    std::vector<std::string> messages;
    std::vector<int> notices;
    sectest::TempDir work;
};

TEST_F(SysConfigReset, SecurityCodeRefusedThenTheDeviceTakesTheNewPassword)
{
    Check({1});
    sectest::TraceCapture trace;
    ::testing::internal::CaptureStdout();
    std::string wrong, code;
    WhenModal([&]() {
        loops.RunAll();
        auto dlg = page->GetFindPasswordDlg();
        ASSERT_TRUE(dlg->IsQrShown());
        code = Code(1);
        wrong = code == "111111" ? "222222" : "111111";
        Type(dlg->GetEdit(609), wrong);
        Type(dlg->GetEdit(1151), kFresh);
        Type(dlg->GetEdit(1152), kFresh);
        resettest::Screenshot(dlg->ISFDialogEvent::GetUIWnd(), "sysconfig-reset-qr.png");
        dlg->OnBtnOK();
        loops.RunAll();
        EXPECT_EQ(std::vector<std::string>{"Error: SecurityCode error or invalid."}, g_messages);
        ASSERT_TRUE(dlg->ISFDialogEvent::GetUIWnd());
        Type(dlg->GetEdit(609), code);
        dlg->OnBtnOK();
        loops.RunAll();
    });
    page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_RESET_PASSWORD);
    loops.RunAll();
    const std::string out = ::testing::internal::GetCapturedStdout();
    if (HasFailure())
        std::fputs(out.c_str(), stderr);
    EXPECT_EQ(std::vector<int>{0}, notices);
    EXPECT_EQ(1, Result(1));
    EXPECT_TRUE(LoginWorks(1, kFresh));
    EXPECT_FALSE(LoginWorks(2, kFresh));
    EXPECT_EQ(0, page->GetConfigStatus());
    EXPECT_FALSE(page->GetConfigUILogic()->GetConfigLogic()->HasResetParams());
    for (const std::string& text : {trace.Text(), out}) {
        EXPECT_EQ(std::string::npos, text.find(kFresh));
        EXPECT_FALSE(HasNumber(text, code));
    }
}

TEST_F(SysConfigReset, OwnProtocolFollowsTheVendorAndThePrivateMark)
{
    EXPECT_EQ(DefaultExportFolder() + "/ExportFile.xml", page->GetExportPath());
    page->SetOwnProtocolFlag(true);
    EXPECT_TRUE(page->GetOwnProtocolFlag());
    page->SetOwnProtocolFlag(false);
    EXPECT_FALSE(page->GetOwnProtocolFlag());
    struct Case
    {
        const char* vendor;
        uint8_t mark;
        bool own;
    } cases[] = {{"Private", 0, true}, {"Private", 7, true}, {"", 0, true}, {"", 1, false}, {"General", 0, false}};
    Check({1});
    for (const Case& c : cases) {
        for (const auto& device : list->GetDeviceList())
            if (FixedText(device->searchRecord.ip) == Ip(1)) {
                CopyFixedUtf8(device->searchRecord.vendor, c.vendor);
                device->searchRecord.privateMark = c.mark;
            }
        page->SetOwnProtocolFlag(!c.own);
        bool seen = !c.own;
        WhenModal([&]() { seen = page->GetOwnProtocolFlag(); });
        page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_RESET_PASSWORD);
        loops.RunAll();
        EXPECT_EQ(c.own, seen) << "vendor '" << c.vendor << "' mark " << int(c.mark);
    }
}

TEST_F(SysConfigReset, RequestFileRoundTripSkipsRecordersAndTriesEachCode)
{
    Check({1, 2, 3, 4});
    const std::string request = work / "ExportFile.xml";
    const std::string answer = work / "answer.xml";
    sectest::TraceCapture trace;
    std::string plain;
    std::string codes[4];
    WhenModal([&]() {
        auto dlg = page->GetFindPasswordXmlDlg();
        dlg->SetPathText(QString::fromStdString(request).toStdU16String());
        resettest::Screenshot(dlg->ISFDialogEvent::GetUIWnd(), "sysconfig-reset-xml-1.png");
        dlg->OnBtnNext();
        loops.RunAll();
        EXPECT_EQ(std::vector<std::string>({"NVR or DVR can't be reset password.",
                                            "All of 3 devices, 3 devices get description succeed."}),
                  messages);
        ASSERT_EQ(2, dlg->GetStep());
        plain = sectest::OpenResetRequest(request, SYSCONFIG_REQUEST_KEY, work.path());
        for (int n = 1; n <= 4; ++n)
            codes[n - 1] = Code(n);
        // Device 1 answers to its second code, device 2 has one code only, the
        // recorder is named but never reset, device 3 is not named.
        const std::string wrong = codes[0] == "111111" ? "222222" : "111111";
        sectest::WriteFile(answer, Answer(TimeText(std::time(nullptr)),
                                          "<device SN=\"" + Serial(1) + "\"><code>" + wrong + "</code><code>" +
                                              codes[0] + "</code></device><device SN=\"" + Serial(2) + "\"><code>" +
                                              codes[1] + "</code></device><device SN=\"" + Serial(4) + "\"><code>" +
                                              codes[3] + "</code></device>"));
        resettest::Screenshot(dlg->ISFDialogEvent::GetUIWnd(), "sysconfig-reset-xml-2.png");
        ImportAndFinish(answer, 3);
        EXPECT_EQ(u"You have choose 2 devices", dlg->GetInstructionText());
    });
    page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_RESET_PASSWORD);
    loops.RunAll();
    for (int n = 1; n <= 3; ++n)
        EXPECT_NE(std::string::npos, plain.find("<device>RST:" + Serial(n) + "</device>")) << plain;
    EXPECT_EQ(std::string::npos, plain.find("RST:" + Serial(4)));
    EXPECT_EQ(page->GetExportPath(), request);
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(2));
    EXPECT_EQ(0, Result(3));
    EXPECT_EQ(0, Result(4));
    for (int n : {1, 2})
        EXPECT_TRUE(LoginWorks(n, kFresh)) << n;
    for (int n : {3, 4})
        EXPECT_TRUE(LoginWorks(n, kLost)) << n;
    EXPECT_FALSE(page->GetConfigUILogic()->GetConfigLogic()->HasResetParams());
    EXPECT_EQ(std::string::npos, trace.Text().find(kFresh));
    for (int n : {1, 2})
        EXPECT_FALSE(HasNumber(trace.Text(), codes[n - 1])) << n;
    EXPECT_EQ(std::string::npos, sectest::ReadFile(request).find("RST:"));
}

TEST_F(SysConfigReset, AnEmptyDescriptionIsNoDescription)
{
    // Device 3 answers its description with an empty text.
    std::string fleet = Fleet();
    const std::string text = "RST:" + Serial(3);
    fleet.replace(fleet.find(text), text.size(), "\\u0000");
    ASSERT_EQ(1, CorvaLoadFleetText(fleet.c_str()));
    Check({1, 3});
    const std::string request = work / "ExportFile.xml";
    WhenModal([&]() {
        auto dlg = page->GetFindPasswordXmlDlg();
        dlg->SetPathText(QString::fromStdString(request).toStdU16String());
        dlg->OnBtnNext();
        loops.RunAll();
        EXPECT_EQ(std::vector<std::string>{"All of 2 devices, 1 devices get description succeed."}, messages);
    });
    page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_RESET_PASSWORD);
    loops.RunAll();
}

TEST_F(SysConfigReset, ImportEntryChecksTheAnswersAgeAndCodes)
{
    // Old or future answers send "invalid" and reach no device; a device
    // without codes in its entry is sent nothing either.
    struct Case
    {
        std::time_t created;
        const char* codes;
        int result;
    };
    const std::time_t now = std::time(nullptr);
    const Case cases[] = {
        {now - 259300, "<code>123456</code>", 12},
        {now + 3600, "<code>123456</code>", 12},
        {now, "", 13},
    };
    for (const Case& c : cases) {
        const std::string answer = work / "old.xml";
        sectest::WriteFile(answer, Answer(TimeText(c.created), "<device SN=\"" + Serial(3) + "\"><code/>" +
                                                                   std::string(c.codes) + "</device>"));
        CorvaClearCallLog();
        WhenModal([&]() { ImportAndFinish(answer, 3); });
        page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_RESET_IMPORT);
        loops.RunAll();
        EXPECT_EQ(c.result, Result(3)) << c.created - now;
        EXPECT_EQ(0, Calls("NetResetPassword"));
        EXPECT_TRUE(LoginWorks(3, kLost));
    }

    // Answers that name no listed device, or are no answer at all, stay at the import step.
    const std::pair<std::string, const char*> refused[] = {
        {Answer(TimeText(now), "<device SN=\"" + Serial(4) + "\"><code>1</code></device>"),
         "Can't find devices of the same serial number."},
        {"<rstinfo><version>2</version></rstinfo>", "XML file's format is error."},
    };
    for (const auto& r : refused) {
        const std::string answer = work / "refused.xml";
        sectest::WriteFile(answer, r.first);
        messages.clear();
        WhenModal([&]() { ImportAndFinish(answer, 2); });
        page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_RESET_IMPORT);
        EXPECT_EQ(std::vector<std::string>{r.second}, messages);
    }
}

TEST_F(SysConfigReset, MoreDescriptionsThanOneRequestHoldsAreRefused)
{
    const std::string request = work / "big.xml";
    page->GetFindPasswordXmlDlg()->SetPathText(QString::fromStdString(request).toStdU16String());
    EXPECT_EQ(-1, page->ExportPwdResetRequest(std::vector<std::string>(257, "RST:x")));
    EXPECT_EQ(std::vector<std::string>{"At most 256 devices can be reset with one request file."}, messages);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(request)));
    EXPECT_EQ(0, page->ExportPwdResetRequest(std::vector<std::string>(256, "RST:x")));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(request)));
}

namespace {

Json::Value Faces(int n)
{
    std::vector<char> buffer(1 << 20);
    CorvaGetDeviceState(Mac(n).c_str(), buffer.data(), static_cast<uint32_t>(buffer.size()));
    Json::Value state;
    Json::Reader().parse(buffer.data(), state);
    return state["faces"];
}

} // namespace

class SysConfigFace : public SysConfigReset
{
protected:
    void SetUp() override
    {
        SysConfigReset::SetUp();
        log = TrivaneBase::CSFMessageLoop::Create(9);
        TrivaneBase::CSFMessageLoopManager::Instance()->RegisterLoop(log, TrivaneBase::ML_LOG);
    }
    void Run()
    {
        do
            loops.RunAll();
        while (log->RunOneTask());
        while (log->RunOneTask()) {
        }
    }
    void Edit(CSFEditCtrl* edit, const std::string& text) { Type(edit, text); }
    std::shared_ptr<TrivaneBase::CSFMessageLoop> log;
};

TEST_F(SysConfigFace, ResultFileListsExactlyTheRefusedPersons)
{
    const std::string picture = work / "face.jpg";
    sectest::WriteFile(picture, std::string("\xFF\xD8\xFF\xE0JFIF", 8) + std::string(4096, 'x'));
    const std::string list = work / "persons.csv";
    sectest::WriteFile(list, "UserID,UserName,RoomNum,PicPath\n"
                             "P001,Ann,101;102," + picture + "\n"
                             "P002,\"Bob, Jr\",201," + picture + "\n"
                             "=HYPERLINK(1),Eve,301," + picture + "\n"
                             "P004,Dan,401," + work / "missing.jpg" + "\n");
    const std::string result = work / "result.csv";
    sectest::WriteFile(result, "left from an earlier run\n");
    page->GetSysTab()->SelectTab(3);
    Edit(page->GetSysTab()->GetFaceListEdit(), list);
    Edit(page->GetSysTab()->GetFaceResultEdit(), result);
    Check({1, 2});
    page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_FACE_IMPORT);
    Run();
    resettest::Screenshot(static_cast<QWidget*>(page->ISFViewEvent::GetUIWnd()), "sysconfig-face.png");

    // Only the picture that never opened is refused by device 1; device 2
    // refuses two more. Fields are quoted, the formula-like ID defused.
    EXPECT_EQ("\"IP Address\",\"UserID\",\"ErrorInfo\"\r\n"
              "\"" + Ip(1) + "\",\"P004\",\"" + work / "missing.jpg" + " Failed to open file.\"\r\n"
              "\"" + Ip(2) + "\",\"P002\",\"" + picture + " Photo Exist!\"\r\n"
              "\"" + Ip(2) + "\",\"'=HYPERLINK(1)\",\"User Not Exist!\"\r\n"
              "\"" + Ip(2) + "\",\"P004\",\"" + work / "missing.jpg" + " Failed to open file.\"\r\n",
              sectest::ReadFile(result));
    // A device that refused anyone is no success.
    EXPECT_EQ(114, Result(1));
    EXPECT_EQ(114, Result(2));
    EXPECT_EQ(u"Failed to import face image!", page->GetSysTab()->GetFaceImportTip());
    const Json::Value faces = Faces(1);
    EXPECT_EQ((std::vector<std::string>{"=HYPERLINK(1)", "P001", "P002"}), faces.getMemberNames());
    EXPECT_EQ(4104u, faces["P001"]["pictureBytes"].asUInt());
    ASSERT_EQ(2u, faces["P001"]["rooms"].size());
    EXPECT_EQ("101", faces["P001"]["rooms"][0].asString());
    EXPECT_EQ("102", faces["P001"]["rooms"][1].asString());
    EXPECT_EQ("Bob, Jr", faces["P002"]["userName"].asString());
    EXPECT_EQ((std::vector<std::string>{"P001"}), Faces(2).getMemberNames());

    // Every person taken: the header alone, and "Success".
    sectest::WriteFile(list, "UserID,UserName,RoomNum,PicPath\nP001,Ann,101," + picture + "\n");
    page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_FACE_IMPORT);
    Run();
    EXPECT_EQ("\"IP Address\",\"UserID\",\"ErrorInfo\"\r\n", sectest::ReadFile(result));
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(2));
    EXPECT_EQ(u"Finish Importing!", page->GetSysTab()->GetFaceImportTip());
}

TEST_F(SysConfigFace, BadParametersStartNoRun)
{
    const std::string list = work / "persons.csv";
    sectest::WriteFile(list, "UserID,UserName,RoomNum,PicPath\nP001,Ann,101,x.jpg\n");
    std::string rooms;
    for (int i = 0; i < 33; ++i)
        rooms += std::to_string(100 + i) + ";";
    const std::string tooManyRooms = work / "rooms.csv";
    sectest::WriteFile(tooManyRooms, "UserID,UserName,RoomNum,PicPath\nP001,Ann," + rooms + ",x.jpg\n");
    const std::string longResult = work / std::string(260 - work.path().size(), 'r');
    struct Case
    {
        std::string list, result, message;
    };
    const Case cases[] = {
        {list, "", "Path is null."},
        {list, longResult, "The result file path is too long."},
        {work / "none.csv", work / "result.csv", "Read file data failed."},
        {tooManyRooms, work / "result.csv", "Read file data failed."},
    };
    Check({1});
    for (const Case& c : cases) {
        Edit(page->GetSysTab()->GetFaceListEdit(), c.list);
        Edit(page->GetSysTab()->GetFaceResultEdit(), c.result);
        messages.clear();
        CorvaClearCallLog();
        page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_FACE_IMPORT);
        Run();
        EXPECT_EQ(std::vector<std::string>{c.message}, messages) << c.result.size();
        EXPECT_EQ(0, Calls("NetOperateFaceService"));
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(longResult)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(longResult.substr(0, 259))));
}

// "Export Template": the name is checked first and gets ".csv"; a written
// template says so after its name, a refused one says why.
TEST_F(SysConfigFace, ThePersonListTemplateIsCheckedWrittenAndTold)
{
    struct Case
    {
        std::string chosen;
        std::string written;      // the file that must then exist ("" none)
        std::string pageMessage;  // the page's own box ("" none)
        std::string checkMessage; // the path check's box ("" none)
    } cases[] = {
        {work / "persons", work / "persons.csv", work / "persons.csvExport Success.", ""},
        {work / "list.csv", work / "list.csv", work / "list.csvExport Success.", ""},
        {work / "a*b?.csv", "", "", "Attention: File Name contains illegal symbols."},
        {work / std::string(224, 'n'), "", "", "Attention: Path Length too Long."},
        {work / "missing/p.csv", "", "", "Attention: File Name contains illegal symbols."},
    };
    for (const Case& c : cases) {
        chosenFile = c.chosen;
        messages.clear();
        g_messages.clear();
        page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_FACE_TEMPLATE);
        EXPECT_EQ(c.pageMessage.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.pageMessage},
                  messages)
            << c.chosen.size();
        EXPECT_EQ(c.checkMessage.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.checkMessage},
                  g_messages)
            << c.chosen.size();
        if (!c.written.empty()) {
            EXPECT_NE(std::string::npos, sectest::ReadFile(c.written).find("PicPath")) << sectest::ReadFile(c.written);
        }
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(work / "a*b?.csv")));
    // A file that cannot be replaced (a folder of that name) says its own reason.
    QDir().mkpath(QString::fromStdString(work / "taken.csv"));
    chosenFile = work / "taken.csv";
    messages.clear();
    g_messages.clear();
    page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_FACE_TEMPLATE);
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(0u, messages[0].find("Export File Failed.\n" + work / "taken.csv: ")) << messages[0];
    EXPECT_EQ(std::string::npos, messages[0].find("Dir no write permission"));
    // Cancelled: nothing.
    chosenFile.clear();
    messages.clear();
    page->GetSysTab()->BTN_OnClicked(CSysTabEventImp::ID_FACE_TEMPLATE);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SysConfigFace, RoomCountBeyondTheRecordIsClamped)
{
    auto person = std::make_shared<PERSON_FACE_INFO>();
    std::memset(person.get(), 0, sizeof(PERSON_FACE_INFO));
    std::strcpy(person->szUserID, "P040");
    person->nRoomNum = 40;
    for (int i = 0; i < 32; ++i)
        std::snprintf(person->szRoomNo[i], sizeof person->szRoomNo[i], "R%d", i);
    std::snprintf(person->szPicPath, sizeof person->szPicPath, "%s", (work / "face.jpg").c_str());
    sectest::WriteFile(work / "face.jpg", "JPEGDATA");
    auto logic = page->GetConfigUILogic()->GetConfigLogic();
    logic->SetFacePics({person});
    int32_t error = 0;
    const int32_t login = NetLogin(Ip(3).c_str(), 37777, "admin", kLost, nullptr, &error);
    ASSERT_NE(0, login);
    logic->ConfigFacePics(login, Ip(3), Mac(3));
    NetLogout(login);
    EXPECT_EQ(32u, Faces(3)["P040"]["rooms"].size());
    EXPECT_EQ("JPEGDATA", Faces(3)["P040"]["pictureStart"].asString());
}

TEST(SysConfigFaceText, RefusalTextsFollowTheCodeAndThePictureState)
{
    struct Case
    {
        uint32_t code;
        int state;
        std::string text;
    };
    const Case cases[] = {
        {0, 0, "Operate Success!"},
        {CORVA_ERR_FACE_RETURN_DATA, -1, "p.jpg Allocate memory failed"},
        {CORVA_ERR_FACE_RETURN_DATA, -2, "p.jpg Failed to open file."},
        {CORVA_ERR_FACE_RETURN_DATA, 0, "p.jpg return data error"},
        {CORVA_ERR_FACE_PHOTO_SIZE, 0, "p.jpg Photo Size Exceeds Limit!"},
        {CORVA_ERR_FACE_OVERFLOW, 0, "Photo Over Flow!"},
        {CORVA_ERR_FACE_PHOTO_FORMAT, 0, "p.jpg Photo Format Error!"},
        {0x80000001, 0, "Unkown Error!"},
    };
    char out[520];
    for (const Case& c : cases) {
        CConfigLogic::GetFaceErrInfo(c.code, "p.jpg", out, c.state);
        EXPECT_EQ(c.text, out) << std::hex << c.code;
    }
    // A path of two-byte characters longer than the field ends on a whole character.
    std::string path;
    for (int i = 0; i < 300; ++i)
        path += "\xC3\xA9";
    CConfigLogic::GetFaceErrInfo(CORVA_ERR_FACE_PHOTO_EXIST, path.c_str(), out, 0);
    EXPECT_EQ(518u, std::strlen(out));
    EXPECT_EQ(path.substr(0, 518), out);
}
