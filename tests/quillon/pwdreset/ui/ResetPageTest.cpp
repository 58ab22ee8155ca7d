// The reset page with a small virtual fleet: its rows, filter and sort, and
// both reset ways from the row button and "Batch Reset" to the device.
#include "ResetTestSupport.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaReset.h"
#include "devicelist/SearchDevLogic.h"
#include "devicerecord/DeviceInfo.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/SilentDeviceListHost.h"
#include "helper/DevTypeHelper.h"
#include "pwdreset/PwdResetUILogic.h"
#include "pwdreset/ui/PwdResetEventImp.h"
#include "pwdreset/ui/PwdResetQRDlg.h"
#include "pwdreset/ui/PwdResetXmlDlg.h"
#include "support/FileTestSupport.h"
#include "support/LoopTestSupport.h"
#include "support/SlicedPagesTestSupport.h"
#include "widgets/SFQTPictureCtrl.h"
#include "widgets/SFQTRadioBox.h"
#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHeaderView>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include "widgets/SFQTListCtrl.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

using resettest::Type;
using resettest::WhenModal;

namespace {
const char* kLost = "Lost#Pass0";
const char* kFresh = "Reset#Pass2024";

std::string Mac(int i)
{
    char mac[32];
    std::snprintf(mac, sizeof(mac), "02:51:4c:00:05:%02x", i);
    return mac;
}
std::string Ip(int i) { return "10.0.5." + std::to_string(10 + i); }
std::string Serial(int i) { return "SN5" + std::to_string(i) + "ABCDEFGH"; }

// Device i: 0 every way, 1 and 2 the request file only, 3 an NVR of reset
// version 0 (no reset at all), 4 no reset way.
struct Kind { const char* type; int way; int flag; };
const Kind kKinds[] = {{"IPC", 0x16, 1}, {"IPC", 0x04, 1}, {"IPC", 0x04, 1}, {"NVR", 0x12, 0}, {"IPC", 0x00, 1}};

std::string Fleet()
{
    std::string json = "{\"devices\":[";
    for (int i = 0; i < 5; ++i)
        json += std::string(i ? "," : "") + "{\"mac\":\"" + Mac(i) + "\",\"ip\":\"" + Ip(i) + "\",\"deviceType\":\"" +
                kKinds[i].type + "\",\"serialNumber\":\"" + Serial(i) + "\",\"pwdResetWay\":" +
                std::to_string(kKinds[i].way) + ",\"abilityFlags\":128,\"pwdResetFlag\":" +
                std::to_string(kKinds[i].flag) + ",\"accounts\":[{\"user\":\"vader\",\"password\":\"" + kLost +
                "\"}],\"pwdReset\":{\"email\":\"a***@example.org\",\"description\":\"RST:" + Serial(i) + "\"}}";
    return json + "]}";
}

DeviceInfoPtr Device(int i, const std::string& ip = std::string())
{
    DeviceInfoPtr d = MakeDeviceInfo();
    SearchDeviceRecord& r = d->searchRecord;
    r.ipVersion = 4;
    CopyFixedUtf8(r.ip, ip.empty() ? Ip(i) : ip);
    r.port = 37777;
    CopyFixedUtf8(r.mac, Mac(i));
    CopyFixedUtf8(r.deviceType, kKinds[i % 5].type);
    CopyFixedUtf8(r.detailType, std::string(kKinds[i % 5].type) == "NVR" ? "NVR-2108" : "QN-2040");
    CopyFixedUtf8(r.serialNumber, Serial(i));
    CopyFixedUtf8(r.version, "V2.8.1");
    r.pwdResetWay = static_cast<uint8_t>(kKinds[i % 5].way);
    r.abilityFlags = 0x80;
    r.pwdResetFlag = static_cast<uint8_t>(kKinds[i % 5].flag);
    CopyFixedUtf8(d->userName, "vader");
    return d;
}

std::string Code(int i)
{
    char code[16] = {0};
    CorvaGetSecurityCode(Mac(i).c_str(), code, sizeof(code));
    return code;
}

std::string Now()
{
    std::time_t t = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", std::localtime(&t));
    return text;
}

bool LoginWorks(int i, const char* password)
{
    int32_t error = 0;
    const int32_t handle = NetLogin(Ip(i).c_str(), 37777, "vader", password, nullptr, &error);
    if (handle)
        NetLogout(handle);
    return handle != 0;
}

class ResetPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resettest::UseShippedPictures();
        ASSERT_EQ(1, CorvaLoadFleetText(Fleet().c_str()));
        g_messages.clear();
        g_messageAnswer = 1;
        window.resize(1200, 760);
        PwdResetShell shell;
        shell.notice = [this](const char16_t*, int kind) {
            notices.push_back(kind);
            return 1;
        };
        shell.details = [this](const std::string& ip, const std::u16string& title, const std::u16string& text) {
            details.push_back(ip + " " + QString::fromStdU16String(title).toStdString() + ": " +
                              QString::fromStdU16String(text).toStdString());
        };
        shell.requestCertPath = keys / "Encrypt.cer";
        page = CreatePwdResetEventImp(shell, &window);
        RECT rect{0, 0, 1180, 700};
        page->MovePage(&rect);
        page->ShowPage(1);
    }
    void TearDown() override
    {
        page.reset();
        CorvaResetFleet();
    }
    void List(std::initializer_list<int> devices)
    {
        for (int i : devices) {
            DeviceInfoPtr d = Device(i);
            if (page->FilterDevice(d->searchRecord) && page->AddDevice(d) == 1)
                page->SetDeviceRow(*d, d->addressConflict, 0);
        }
    }
    TestLoops loops;
    QWidget window;
    sectest::TempDir keys;
    std::shared_ptr<CPwdResetEventImp> page;
    std::vector<int> notices;
    std::vector<std::string> details;
};
} // namespace

TEST_F(ResetPageTest, RowsFollowTheResetWaysAndTheFilterBoxes)
{
    struct Case { int qr, xml, other; std::vector<bool> passes; };
    const Case cases[] = {
        {1, 1, 1, {true, true, true, true}},
        {1, 0, 0, {true, false, false, false}},
        {0, 1, 0, {true, true, true, false}},
        {0, 0, 1, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        page->GetBox(998)->SetCheck(c.qr);
        page->GetBox(997)->SetCheck(c.xml);
        page->GetBox(996)->SetCheck(c.other);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.passes[i], page->FilterDevice(Device(i)->searchRecord)) << i << c.qr << c.xml << c.other;
    }
    for (int id : {998, 997, 996})
        page->GetBox(id)->SetCheck(1);
    // Only the search text is upper-cased.
    Type(page->GetSearchBox(), "v2.8");
    EXPECT_TRUE(page->FilterDevice(Device(0)->searchRecord));
    Type(page->GetSearchBox(), "no-such-text");
    EXPECT_FALSE(page->FilterDevice(Device(3)->searchRecord));
    page->ClearSearchText();

    // The device class is the record's detail type: resettable and the search read it.
    struct ClassCase
    {
        const char *type, *model;
        int flag;
        bool resettable;
    } classes[] = {{"IPC", "NVR-2108", 0, false}, {"NVR", "QN-2040", 0, true}, {"IPC", "NVR-2108", 1, true}};
    page->GetBox(998)->SetCheck(0);
    page->GetBox(997)->SetCheck(0);
    for (const ClassCase& c : classes) {
        DeviceInfoPtr d = Device(0);
        CopyFixedUtf8(d->searchRecord.deviceType, c.type);
        CopyFixedUtf8(d->searchRecord.detailType, c.model);
        d->searchRecord.pwdResetFlag = static_cast<uint8_t>(c.flag);
        // With only the Other box checked exactly the devices that cannot be reset pass.
        EXPECT_EQ(!c.resettable, page->FilterDevice(d->searchRecord)) << c.type << " " << c.model << " " << c.flag;
    }
    for (int id : {998, 997, 996})
        page->GetBox(id)->SetCheck(1);
    struct SearchCase
    {
        const char *type, *model, *text;
        bool found;
    } searches[] = {{"IPC", "NVR-2108", "nvr-21", true},
                    {"NVR", "QN-2040", "nvr-21", false},
                    {"nvr", "QN-2040", "NVR", true},
                    {"IPC", "qn-2040", "qn-2040", false},
                    {"IPC", "QN-2040", "qn-20", true}};
    for (const SearchCase& c : searches) {
        DeviceInfoPtr d = Device(0);
        CopyFixedUtf8(d->searchRecord.deviceType, c.type);
        CopyFixedUtf8(d->searchRecord.detailType, c.model);
        Type(page->GetSearchBox(), c.text);
        EXPECT_EQ(c.found, page->FilterDevice(d->searchRecord)) << c.type << " " << c.model << " " << c.text;
    }
    page->ClearSearchText();

    DeviceInfoPtr v6 = Device(0);
    v6->searchRecord.ipVersion = 6;
    EXPECT_EQ(0, page->AddDevice(v6));
    List({0, 1});
    DeviceInfoPtr twin = Device(2, Ip(0));
    EXPECT_EQ(1, page->AddDevice(twin));
    EXPECT_TRUE(page->Devices()[0].addressConflict);
    EXPECT_FALSE(page->Devices()[1].addressConflict);
}

// The two buttons and the filter boxes at their places: each button starts
// where it belongs and is wide enough for its caption, the boxes stand side by
// side along the bottom at 100 pixels apart.
TEST_F(ResetPageTest, ButtonsAndFilterBoxesSitAtTheirPlaces)
{
    auto find = [this](const char* text) -> QAbstractButton* {
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
            if (b->text() == QString::fromUtf8(text) && !b->isHidden())
                return b;
        return nullptr;
    };
    QAbstractButton* batch = find("Batch Reset");
    QAbstractButton* import = find("Import Result.xml");
    ASSERT_TRUE(batch && import);
    EXPECT_EQ(QPoint(15, 15), batch->pos());
    EXPECT_EQ(15, import->y());
    EXPECT_EQ(34, batch->height());
    EXPECT_EQ(34, import->height());
    EXPECT_GE(import->x(), 108);
    EXPECT_GE(import->x(), batch->geometry().right() + 1 + 15);
    // Each keeps its own rectangle's width (78, 108) unless its caption (drawn
    // 2 pixels in from each side) needs more, and then takes no more than that.
    EXPECT_EQ(std::max(78, batch->fontMetrics().horizontalAdvance(batch->text()) + 4), batch->width());
    EXPECT_EQ(std::max(108, import->fontMetrics().horizontalAdvance(import->text()) + 4), import->width());
    // The page of 1180 x 700: h = 700 - 23.
    // "All" and "Other" move their captions 20 pixels, the two way boxes not.
    int x = 275;
    for (auto box : {std::make_pair(1018, -20), std::make_pair(998, 0), std::make_pair(997, 0),
                     std::make_pair(996, -20)}) {
        auto* radio = dynamic_cast<CSFQTRadioBox*>(page->GetBox(box.first));
        ASSERT_NE(nullptr, radio) << box.first;
        EXPECT_EQ(QRect(x, 677 - 38, 100, 24), radio->geometry()) << box.first;
        EXPECT_EQ(box.second, radio->TextOffset()) << box.first;
        x += 100;
    }
}

// Each row's icons at their places in their cells: the QR icon at 10 and the
// XML icon at 34 (also when it is the row's only way), the reset button at 3,
// all three and the result icon 5 from the row's top.
TEST_F(ResetPageTest, RowIconsSitAtTheirPlacesInTheirCells)
{
    List({0, 1});
    auto* list = dynamic_cast<CSFQTListCtrl*>(page->GetList());
    ASSERT_TRUE(list);
    window.show();
    QApplication::processEvents();
    auto at = [&](int row, int column, int id) {
        const CSFQTListCtrl::PaintedButtonState b = list->PaintedButton(row, id);
        EXPECT_TRUE(b.found) << row << " " << id;
        return b.rect.topLeft() - list->visualItemRect(list->item(row, column)).topLeft();
    };
    EXPECT_EQ(QPoint(10, 5), at(0, 7, 1269));
    EXPECT_EQ(QPoint(34, 5), at(0, 7, 1270));
    EXPECT_FALSE(list->PaintedButton(1, 1269).found);
    EXPECT_EQ(QPoint(34, 5), at(1, 7, 1270));
    for (int row : {0, 1})
        EXPECT_EQ(QPoint(3, 5), at(row, 8, 1271)) << row;
    page->ShowResetResult(1, 0);
    QApplication::processEvents();
    EXPECT_EQ(5, at(1, 4, 1156).y());
}

// A device that comes under the exact address text of one already shown
// marks that one as a clash; texts that name the same address in another
// form do not, and the page forgets every text once it is emptied.
TEST_F(ResetPageTest, DevicesUnderTheSameAddressTextMarkTheEarlierOnes)
{
    const char* addresses[] = {"10.0.5.1", "010.0.5.1", "10.0.5.1", "10.0.5.01", "10.0.5.2", "fe80::1",
                               "10.0.5.2", "10.0.5.1 ", "fe80::1",  "0.0.0.0",   "0.0.0.0"};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        page->ClearDevices();
        std::vector<std::string> added;
        for (size_t i = 0; i < sizeof addresses / sizeof *addresses; ++i) {
            ASSERT_EQ(1, page->AddDevice(Device(static_cast<int>(i), addresses[i])));
            added.push_back(addresses[i]);
        }
        const std::vector<DEVICE_INFO>& shown = page->Devices();
        ASSERT_EQ(shown.size(), added.size());
        for (size_t i = 0; i < added.size(); ++i) {
            const bool later = std::count(added.begin() + static_cast<long>(i) + 1, added.end(), added[i]) > 0;
            EXPECT_EQ(shown[i].addressConflict, later) << i << " '" << added[i] << "'";
        }
    }
}

TEST_F(ResetPageTest, SortingByAddressAlternatesAndClearsTheSelection)
{
    const char* addresses[] = {"10.0.0.9", "10.0.0.10", "10.0.0.2"};
    for (int i = 0; i < 3; ++i) {
        DeviceInfoPtr d = Device(i, addresses[i]);
        page->AddDevice(d);
        page->SetDeviceRow(*d, false, 0);
    }
    page->GetList()->SetCheck(1, 1);
    page->OnCheckChanged();
    EXPECT_EQ(u"You have select 1 device(s).", page->GetCountText());
    auto order = [&]() {
        std::vector<std::string> ips;
        for (const DEVICE_INFO& d : page->Devices())
            ips.push_back(FixedText(d.searchRecord.ip));
        return ips;
    };
    int column = 4;
    page->OnSortChanged(reinterpret_cast<uintptr_t>(&column), 0);
    EXPECT_EQ((std::vector<std::string>{"10.0.0.10", "10.0.0.9", "10.0.0.2"}), order());
    EXPECT_EQ(u"You have select 0 device(s).", page->GetCountText());
    EXPECT_EQ(0, page->GetList()->IsCheck(0) + page->GetList()->IsCheck(1) + page->GetList()->IsCheck(2));
    page->OnSortChanged(reinterpret_cast<uintptr_t>(&column), 0);
    EXPECT_EQ((std::vector<std::string>{"10.0.0.2", "10.0.0.9", "10.0.0.10"}), order());
}

// A click on the address header, as the mouse sends it: the rows and the
// devices by address, and rows whose addresses are the same number by their
// texts in the click's direction; a click on another column by its texts.
TEST_F(ResetPageTest, AddressHeaderClickOrdersRowsByAddressThenText)
{
    const char* addresses[] = {"10.0.0.9", "10.0.0.10", "10.0.0.2", "10.0.0.02", "9.0.0.1"};
    page->ClearDevices(); // a new search: the headers sort
    for (int i = 0; i < 5; ++i) {
        DeviceInfoPtr d = Device(i, addresses[i]);
        page->AddDevice(d);
        page->SetDeviceRow(*d, false, 0);
    }
    auto* table = dynamic_cast<QTableWidget*>(page->GetList());
    ASSERT_NE(nullptr, table);
    auto shown = [&]() {
        std::vector<std::string> rows, devices;
        for (int row = 0; row < table->rowCount(); ++row)
            rows.push_back(table->item(row, 4)->text().toStdString());
        for (const DEVICE_INFO& d : page->Devices())
            devices.push_back(FixedText(d.searchRecord.ip));
        EXPECT_EQ(rows, devices);
        return rows;
    };
    const std::vector<std::string> down{"10.0.0.10", "10.0.0.9", "10.0.0.2", "10.0.0.02", "9.0.0.1"};
    const std::vector<std::string> up{"9.0.0.1", "10.0.0.02", "10.0.0.2", "10.0.0.9", "10.0.0.10"};
    emit table->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ(down, shown());
    emit table->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ(up, shown());
    emit table->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ(down, shown());
    emit table->horizontalHeader()->sectionClicked(3); // by the model's text, stable: the NVR first
    EXPECT_EQ((std::vector<std::string>{"10.0.0.02", "10.0.0.10", "10.0.0.9", "10.0.0.2", "9.0.0.1"}), shown());
    // With IPv6 ticked as well the address column sorts by its text, as every other does.
    page->GetBox(1011)->SetCheck(1);
    ASSERT_EQ(1, page->GetBox(1010)->GetCheck());
    emit table->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ((std::vector<std::string>{"9.0.0.1", "10.0.0.9", "10.0.0.2", "10.0.0.10", "10.0.0.02"}), shown());
}

// After a header click each row takes the first stored device with its MAC
// (letter case ignored) and exactly its address; a row without one goes.
TEST_F(ResetPageTest, SortFindsEachRowsDeviceByMacAndAddress)
{
    const char* macs[] = {"02:AB:CD:00:00:31", "02:AB:CD:00:00:32", "02:AB:CD:00:00:33", "02:AB:CD:00:00:31"};
    const char* addresses[] = {"10.0.3.1", "10.0.3.2", "10.0.3.3", "10.0.3.1"};
    for (int i = 0; i < 4; ++i) {
        DeviceInfoPtr d = Device(i + 10, addresses[i]);
        CopyFixedUtf8(d->searchRecord.mac, macs[i]);
        CopyFixedUtf8(d->searchRecord.serialNumber, "SN-SORT-" + std::to_string(i));
        page->AddDevice(d);
        page->SetDeviceRow(*d, false, 0);
    }
    CSFListCtrl* list = page->GetList();
    list->SetItemText(0, 5, u"02:ab:cd:00:00:31"); // the MAC in other letter case
    list->SetItemText(1, 4, u"10.0.3.20");         // an address no device has
    int column = 2;
    page->OnSortChanged(reinterpret_cast<uintptr_t>(&column), 0);
    std::vector<std::string> serials;
    for (const DEVICE_INFO& d : page->Devices())
        serials.push_back(FixedText(d.searchRecord.serialNumber));
    // Rows 0 and 3 both take the first device of their pair.
    EXPECT_EQ((std::vector<std::string>{"SN-SORT-0", "SN-SORT-2", "SN-SORT-0"}), serials);
    EXPECT_EQ(3, list->GetItemCount());
}

TEST_F(ResetPageTest, QrWayResetsTheDeviceOfTheRow)
{
    List({0, 1, 2, 3, 4});
    ASSERT_EQ(5u, page->Devices().size());
    resettest::Screenshot(page->GetView() ? static_cast<QWidget*>(page->ISFViewEvent::GetUIWnd()) : nullptr,
                          "reset-page.png");
    sectest::TraceCapture trace;
    ::testing::internal::CaptureStdout();
    std::string decoded = "(zbarimg missing)";
    const bool zbar = resettest::HaveZbar();
    WhenModal([&]() {
        loops.RunAll();
        auto dlg = page->QRDlg();
        ASSERT_TRUE(dlg->IsQrShown());
        EXPECT_EQ(u"SN:SN****CDEFGH", dlg->GetSerialText());
        auto* picture = dynamic_cast<CSFQTPictureCtrl*>(dlg->GetQrPicture());
        ASSERT_TRUE(picture);
        const std::string png = QDir::current().filePath("qr.png").toStdString();
        picture->Image().save(QString::fromStdString(png));
        if (zbar)
            decoded = resettest::DecodeQr(png);
        Type(dlg->GetEdit(609), Code(0));
        Type(dlg->GetEdit(1151), kFresh);
        Type(dlg->GetEdit(1152), kFresh);
        resettest::Screenshot(dlg->GetSFDialog() ? dlg->ISFDialogEvent::GetUIWnd() : nullptr, "reset-qr.png");
        dlg->OnBtnOK();
        loops.RunAll();
    });
    page->OnButton(1271, 0);
    loops.RunAll();
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Failures inside the modal steps were printed while captured.
    if (HasFailure())
        std::fputs(out.c_str(), stderr);
    if (zbar) {
        EXPECT_EQ("RST:" + Serial(0), decoded);
    }
    EXPECT_EQ((std::vector<int>{0}), notices);
    EXPECT_TRUE(page->IsResultShown(0));
    EXPECT_EQ(0, page->RowResult(0));
    EXPECT_FALSE(page->IsResultShown(1));
    EXPECT_TRUE(LoginWorks(0, kFresh));
    EXPECT_FALSE(LoginWorks(0, kLost));
    page->OnButton(1156, 0);
    EXPECT_EQ(std::vector<std::string>{Ip(0) + " Password Reset: PwdReset Success"}, details);
    resettest::Screenshot(static_cast<QWidget*>(page->ISFViewEvent::GetUIWnd()), "reset-page-result.png");
    EXPECT_EQ(std::string::npos, trace.Text().find(kFresh));
    EXPECT_EQ(std::string::npos, out.find(kFresh));

    // A device with the request file only: the notice, then nothing more;
    // one without any way is refused.
    g_messages.clear();
    page->OnButton(1271, 1);
    EXPECT_TRUE(g_messages.empty());
    page->OnButton(1271, 4);
    EXPECT_EQ(std::vector<std::string>{"Attention: No reset method is supported!"}, g_messages);
}

TEST_F(ResetPageTest, RequestFileWayExportsImportsAndResets)
{
    ASSERT_TRUE(sectest::MakeRsaKey(keys / "key.pem", keys / "Encrypt.cer"));
    List({0, 1, 2, 3});
    g_messages.clear();
    page->BTN_OnClicked(1268);
    EXPECT_EQ(std::vector<std::string>{"Attention: Please select one device to reset password at least."},
              g_messages);
    for (int row : {0, 1, 2})
        page->GetList()->SetCheck(row, 1);

    sectest::TempDir work;
    const std::string request = work / "ExportFile.xml";
    const std::string answer = work / "result.xml";
    sectest::TraceCapture trace;
    ::testing::internal::CaptureStdout();
    std::string plain;
    WhenModal([&]() {
        auto dlg = page->XmlDlg();
        dlg->SetPathText(QString::fromStdString(request).toStdU16String());
        resettest::Screenshot(dlg->ISFDialogEvent::GetUIWnd(), "reset-xml-1.png");
        g_messages.clear();
        dlg->OnBtnNext();
        loops.RunAll();
        EXPECT_EQ(std::vector<std::string>{"Attention: All of 3 devices, 3 devices get description succeed."},
                  g_messages);
        ASSERT_EQ(2, dlg->GetStep());
        plain = sectest::OpenResetRequest(request, keys / "key.pem", work.path());

        // The support service's answer: each device's current code.
        std::string xml = "<?xml version=\"1.0\"?><rstinfo><version>2</version><create>" + Now() +
                          "</create><devicelist>";
        for (int i = 0; i < 3; ++i)
            xml += "<device SN=\"" + Serial(i) + "\"><code>" + Code(i) + "</code></device>";
        sectest::WriteFile(answer, xml + "<device SN=\"SN-UNLISTED\"><code>1</code></device></devicelist></rstinfo>");
        dlg->SetPathText(QString::fromStdString(answer).toStdU16String());
        resettest::Screenshot(dlg->ISFDialogEvent::GetUIWnd(), "reset-xml-2.png");
        dlg->OnBtnNext();
        loops.RunAll();
        ASSERT_EQ(3, dlg->GetStep());
        EXPECT_EQ(u"You have choose 3 devices", dlg->GetInstructionText());
        Type(dlg->GetEdit(1151), kFresh);
        Type(dlg->GetEdit(1152), kFresh);
        resettest::Screenshot(dlg->ISFDialogEvent::GetUIWnd(), "reset-xml-3.png");
        dlg->OnBtnNext();
    });
    page->BTN_OnClicked(1268);
    loops.RunAll();
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Failures inside the modal steps were printed while captured.
    if (HasFailure())
        std::fputs(out.c_str(), stderr);
    EXPECT_EQ((std::vector<int>{0, 2}), notices);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(std::string::npos, plain.find("<device>RST:" + Serial(i) + "</device>")) << plain;
        EXPECT_EQ(0, page->RowResult(i)) << i;
        EXPECT_TRUE(LoginWorks(i, kFresh)) << i;
    }
    EXPECT_FALSE(page->IsResultShown(3));
    resettest::Screenshot(static_cast<QWidget*>(page->ISFViewEvent::GetUIWnd()), "reset-page-batch.png");
    for (const std::string& text : {trace.Text(), out, sectest::ReadFile(request), plain})
        EXPECT_EQ(std::string::npos, text.find(kFresh));
}

// The shipped fleet's reset-capable devices, the codes read where the virtual
// devices deliver them (the mailbox folder), as a user of scripts/run does.
class ShippedFleetResetTest : public ResetPageTest
{
protected:
    void SetUp() override
    {
        ResetPageTest::SetUp();
        ASSERT_EQ(1, CorvaLoadFleet(SHIPPED_FLEET));
        setenv("CORVALINK_MAILBOX", mailbox.path().c_str(), 1);
        std::ifstream in(SHIPPED_FLEET);
        std::stringstream text;
        text << in.rdbuf();
        const QJsonArray devices = QJsonDocument::fromJson(QByteArray::fromStdString(text.str()))["devices"].toArray();
        for (const QJsonValue& v : devices)
            fleet[v["ip"].toString().toStdString()] = v.toObject();
    }
    void TearDown() override
    {
        unsetenv("CORVALINK_MAILBOX");
        ResetPageTest::TearDown();
    }
    // The device as a search of the shipped fleet lists it.
    void ListShipped(const std::string& ip)
    {
        const QJsonObject d = fleet.at(ip);
        DeviceInfoPtr info = MakeDeviceInfo();
        SearchDeviceRecord& r = info->searchRecord;
        r.ipVersion = 4;
        CopyFixedUtf8(r.ip, ip);
        r.port = 37777;
        CopyFixedUtf8(r.mac, d["mac"].toString().toStdString());
        CopyFixedUtf8(r.deviceType, d["deviceType"].toString().toStdString());
        CopyFixedUtf8(r.detailType, d["model"].toString().toStdString());
        CopyFixedUtf8(r.serialNumber, d["serialNumber"].toString().toStdString());
        CopyFixedUtf8(r.version, d["version"].toString().toStdString());
        r.pwdResetWay = static_cast<uint8_t>(d["pwdResetWay"].toInt());
        r.abilityFlags = static_cast<uint8_t>(d["abilityFlags"].toInt());
        r.pwdResetFlag = static_cast<uint8_t>(d["pwdResetFlag"].toInt());
        CopyFixedUtf8(info->userName, "vader");
        ASSERT_TRUE(page->FilterDevice(r));
        ASSERT_EQ(1, page->AddDevice(info));
        page->SetDeviceRow(*info, false, 0);
    }
    // The last code the device sent, as its reserved contact reads it.
    std::string MailedCode(const std::string& ip)
    {
        std::ifstream in(mailbox / "security-codes.txt");
        std::string line, code;
        const std::string mac = fleet.at(ip)["mac"].toString().toStdString();
        while (std::getline(in, line))
            if (line.find(mac) != std::string::npos)
                code = line.substr(line.rfind(' ') + 1);
        return code;
    }
    // The checked rows reset by a request file: export it, answer it with the
    // authorization file the devices mailed, and type the new password.
    void ResetCheckedByRequestFile(const char* password)
    {
        sectest::TempDir work;
        WhenModal([&]() {
            auto dlg = page->XmlDlg();
            dlg->SetPathText(QString::fromStdString(work / "ExportFile.xml").toStdU16String());
            dlg->OnBtnNext();
            loops.RunAll();
            ASSERT_EQ(2, dlg->GetStep());
            dlg->SetPathText(QString::fromStdString(mailbox / "result.xml").toStdU16String());
            dlg->OnBtnNext();
            loops.RunAll();
            ASSERT_EQ(3, dlg->GetStep());
            Type(dlg->GetEdit(1151), password);
            Type(dlg->GetEdit(1152), password);
            dlg->OnBtnNext();
        });
        page->BTN_OnClicked(1268);
        loops.RunAll();
    }
    static bool Logs(const std::string& ip, const char* password)
    {
        int32_t error = 0;
        const int32_t handle = NetLogin(ip.c_str(), 37777, "vader", password, nullptr, &error);
        if (handle)
            NetLogout(handle);
        return handle != 0;
    }

    sectest::TempDir mailbox;
    std::map<std::string, QJsonObject> fleet;
};

TEST_F(ShippedFleetResetTest, ResetsByQrCodeAndByRequestFileWithTheCodesTheDevicesSend)
{
    for (const char* ip : {"192.168.1.101", "192.168.1.102", "192.168.2.105"})
        ListShipped(ip);
    ASSERT_EQ(3u, page->Devices().size());

    // By QR code: the code arrives at the camera's reserved phone.
    std::string code;
    WhenModal([&]() {
        loops.RunAll();
        auto dlg = page->QRDlg();
        ASSERT_TRUE(dlg->IsQrShown());
        code = MailedCode("192.168.1.101");
        ASSERT_EQ(6u, code.size());
        Type(dlg->GetEdit(609), code);
        Type(dlg->GetEdit(1151), kFresh);
        Type(dlg->GetEdit(1152), kFresh);
        dlg->OnBtnOK();
        loops.RunAll();
    });
    page->OnButton(1271, 0);
    loops.RunAll();
    EXPECT_EQ(0, page->RowResult(0));
    EXPECT_TRUE(Logs("192.168.1.101", kFresh));
    EXPECT_FALSE(Logs("192.168.1.101", "Vader123456"));
    // A used code leaves the answer file.
    EXPECT_EQ(std::string::npos, sectest::ReadFile(mailbox / "result.xml").find("QV01IPC1001"));
    // The mailbox is the user's own.
    EXPECT_EQ(0600u, static_cast<unsigned>(std::filesystem::status(mailbox / "security-codes.txt").permissions() &
                                           std::filesystem::perms::all));

    // By request file: exported, answered by the mailbox's "result.xml", reset.
    ASSERT_TRUE(sectest::MakeRsaKey(keys / "key.pem", keys / "Encrypt.cer"));
    for (int row : {1, 2})
        page->GetList()->SetCheck(row, 1);
    g_messages.clear();
    ResetCheckedByRequestFile(kFresh);
    for (int row : {1, 2})
        EXPECT_EQ(0, page->RowResult(row)) << row;
    EXPECT_TRUE(Logs("192.168.1.102", kFresh));
    EXPECT_TRUE(Logs("192.168.2.105", kFresh));
}

// Every device the page offers a QR reset for answers it: its code reaches the
// reserved contact, and the speed dome (192.168.1.110) takes its new password.
TEST_F(ShippedFleetResetTest, EveryDeviceOfferedForAResetAnswersIt)
{
    std::vector<std::string> offered;
    for (const auto& d : fleet) {
        const QJsonObject& o = d.second;
        const auto way = static_cast<unsigned char>(o["pwdResetWay"].toInt());
        if (o["initialized"].toBool(true) &&
            IsPwdResetSupportBit7Set(static_cast<unsigned char>(o["abilityFlags"].toInt()), o["pwdResetFlag"].toInt(),
                                     o["deviceType"].toString().toStdString()) &&
            (IsPwdResetWayBit1Set(way) || IsPwdResetWayBit4Set(way)))
            offered.push_back(d.first);
    }
    EXPECT_EQ(13u, offered.size()); // all but the recorders and the management station
    for (const std::string& ip : offered)
        ListShipped(ip);
    ASSERT_EQ(offered.size(), page->Devices().size());
    g_messages.clear();
    for (size_t row = 0; row < offered.size(); ++row) {
        const std::string& ip = offered[row];
        SCOPED_TRACE(ip);
        bool shown = false;
        std::string code;
        WhenModal([&]() {
            loops.RunAll();
            auto dlg = page->QRDlg();
            shown = dlg->IsQrShown();
            code = MailedCode(ip);
            if (ip == "192.168.1.110") {
                Type(dlg->GetEdit(609), code);
                Type(dlg->GetEdit(1151), kFresh);
                Type(dlg->GetEdit(1152), kFresh);
                dlg->OnBtnOK();
            } else {
                dlg->OnBtnClose();
            }
            loops.RunAll();
        });
        page->OnButton(1271, static_cast<int>(row));
        loops.RunAll();
        EXPECT_TRUE(shown);
        EXPECT_EQ(6u, code.size());
    }
    EXPECT_TRUE(g_messages.empty()) << g_messages.front();
    EXPECT_TRUE(Logs("192.168.1.110", kFresh));

    // By request file, all at once: those that take a password with letters
    // (not the door phones and the access controller, which take digits).
    ASSERT_TRUE(sectest::MakeRsaKey(keys / "key.pem", keys / "Encrypt.cer"));
    std::vector<int> lettered;
    for (size_t row = 0; row < offered.size(); ++row) {
        const std::string type = fleet.at(offered[row])["deviceType"].toString().toStdString();
        if (type != "ZDO" && type != "ZDH" && type != "ACS") {
            lettered.push_back(static_cast<int>(row));
            page->GetList()->SetCheck(static_cast<int>(row), 1);
        }
    }
    EXPECT_EQ(9u, lettered.size());
    const char* again = "Again#Pass2025";
    ResetCheckedByRequestFile(again);
    for (int row : lettered) {
        EXPECT_EQ(0, page->RowResult(row)) << offered[row];
        EXPECT_TRUE(Logs(offered[row], again)) << offered[row];
    }
    EXPECT_EQ(std::vector<std::string>{"Attention: All of 9 devices, 9 devices get description succeed."}, g_messages);
}

TEST_F(ResetPageTest, RequestFileFailuresKeepTheDialogAtItsStep)
{
    // No certificate: the export fails and leaves no file, the dialog still
    // goes on to the import; an answer without listed devices stays there.
    List({0, 1});
    page->GetList()->SetCheck(1, 1);
    sectest::TempDir work;
    const std::string request = work / "ExportFile.xml";
    std::vector<std::string> seen;
    WhenModal([&]() {
        auto dlg = page->XmlDlg();
        dlg->SetPathText(QString::fromStdString(request).toStdU16String());
        g_messages.clear();
        dlg->OnBtnNext();
        loops.RunAll();
        seen = g_messages;
        EXPECT_EQ(2, dlg->GetStep());
        sectest::WriteFile(work / "result.xml", "<rstinfo><version>2</version><create>" + Now() +
                                                    "</create><devicelist><device SN=\"OTHER\"><code>1</code>"
                                                    "</device></devicelist></rstinfo>");
        dlg->SetPathText(QString::fromStdString(work / "result.xml").toStdU16String());
        g_messages.clear();
        dlg->OnBtnNext();
        seen.insert(seen.end(), g_messages.begin(), g_messages.end());
        EXPECT_EQ(2, dlg->GetStep());
    });
    page->BTN_OnClicked(1268);
    EXPECT_EQ((std::vector<std::string>{"Attention: Export File Failed.",
                                        "Attention: All of 1 devices, 1 devices get description succeed.",
                                        "Attention: Can't find devices of the same serial number."}),
              seen);
    EXPECT_FALSE(std::ifstream(request).good());
    EXPECT_FALSE(page->IsResultShown(1));
}

TEST_F(ResetPageTest, MoreCheckedRowsThanOneRequestHoldsAreRefused)
{
    for (int i = 0; i <= CPwdResetEventImp::kMaxBatch; ++i) {
        DeviceInfoPtr d = Device(1, "10.1." + std::to_string(i / 200) + "." + std::to_string(i % 200));
        page->AddDevice(d);
        page->SetDeviceRow(*d, false, 1);
    }
    g_messages.clear();
    page->BTN_OnClicked(1268);
    EXPECT_EQ(std::vector<std::string>{"Attention: At most 256 devices can be reset with one request file."},
              g_messages);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(page->Logic()->RunList().empty());
}

// Opened late on a long list, the page fills over turns of the loop and ends
// as a page that took the list in one step: the same rows in the same order,
// with the same texts, checks and colours.
TEST_F(ResetPageTest, PageOpenedLateFillsInPartsAndEndsAsInOneStep)
{
    using NoPages = SilentDeviceListHost;
    auto listHost = std::make_shared<NoPages>();
    std::shared_ptr<CDeviceListUILogic> list = CreateDeviceListUILogic(listHost);
    PwdResetShell shell;
    shell.notice = [](const char16_t*, int) { return 1; };
    shell.deviceList = [list]() { return list; };
    std::shared_ptr<CPwdResetEventImp> pages[2] = {CreatePwdResetEventImp(shell, &window, true),
                                                   CreatePwdResetEventImp(shell, &window, true)};
    RECT rect{0, 0, 1180, 700};
    for (auto& p : pages)
        p->MovePage(&rect);
    slicedpages::PagePair pair;
    pair.keepsLeftDevices = true;
    pair.rewritesChanges = false; // a row keeps the texts it came with
    pair.show = [&](int p, bool shown) { pages[p]->ShowPage(shown ? 1 : 0); };
    pair.rows = [&](int p) { return slicedpages::Rows(dynamic_cast<QWidget*>(pages[p]->GetList())); };
    pair.userStep = [&](int p) { pages[p]->GetList()->SetCheck(1, 1); };
    slicedpages::ExpectPartsEndAsOneStep(*list, pair);
    for (auto& p : pages)
        p->ShowPage(0);
}

// Built ahead up to its list, the page is moved and devices come: nothing
// lays it out or takes the devices before it is whole, and shown it ends as
// a page built in one step.
TEST_F(ResetPageTest, PagePartlyBuiltAheadTakesMovesAndDevicesOnceWhole)
{
    auto listHost = std::make_shared<SilentDeviceListHost>();
    std::shared_ptr<CDeviceListUILogic> list = CreateDeviceListUILogic(listHost);
    slicedpages::Turns turns(1);
    turns.OneStep();
    PwdResetShell shell;
    shell.notice = [](const char16_t*, int) { return 1; };
    shell.deviceList = [list]() { return list; };
    std::shared_ptr<CPwdResetEventImp> ahead = CreatePwdResetEventImp(shell, &window, true);
    std::shared_ptr<CPwdResetEventImp> whole = CreatePwdResetEventImp(shell, &window, true);
    ASSERT_TRUE(ahead->BuildAhead());
    ASSERT_TRUE(ahead->BuildAhead());
    ASSERT_NE(nullptr, ahead->GetList());
    ASSERT_FALSE(ahead->IsContentsBuilt());
    RECT rect{0, 0, 1180, 700};
    for (const auto& p : {ahead, whole})
        p->MovePage(&rect);
    for (int i = 0; i < 6; ++i)
        slicedpages::Answer(*list, i, 2, "1.0");
    turns.Run(10);
    EXPECT_EQ(0, ahead->GetList()->GetItemCount());
    for (const auto& p : {ahead, whole})
        p->ShowPage(1);
    turns.Run(10);
    ASSERT_TRUE(ahead->IsContentsBuilt());
    const auto rows = slicedpages::Rows(dynamic_cast<QWidget*>(whole->GetList()));
    EXPECT_EQ(6u, rows.size());
    EXPECT_EQ(rows, slicedpages::Rows(dynamic_cast<QWidget*>(ahead->GetList())));
    auto* aheadList = dynamic_cast<QWidget*>(ahead->GetList());
    auto* wholeList = dynamic_cast<QWidget*>(whole->GetList());
    EXPECT_EQ(wholeList->geometry(), aheadList->geometry());
    EXPECT_EQ(QRect(0, 68, 1165, 678 - 125), aheadList->geometry()); // the view is 1165 x 678
    EXPECT_EQ(dynamic_cast<QWidget*>(whole->GetSearchBox())->geometry(),
              dynamic_cast<QWidget*>(ahead->GetSearchBox())->geometry());
    for (const auto& p : {ahead, whole})
        p->ShowPage(0);
}
