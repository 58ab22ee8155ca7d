#include "support/DeviceListPageTestSupport.h"
#include "config/UIConfigStore.h"
#include "devicelist/SearchDevLogic.h"
#include "widgets/SFListItemNotice.h"
#include <QDialog>
#include <chrono>
#include <thread>

std::string Narrow(const std::u16string& text) { return QString::fromStdU16String(text).toStdString(); }

namespace {
class QtAppEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance())
            app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
    }

private:
    int argc_ = 1;
    char arg0_[24] = "devicelist_test";
    char* argv_[2] = {arg0_, nullptr};
    QApplication* app_ = nullptr;
};
::testing::Environment* const g_qtEnv = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);
} // namespace

void WhenModalShown(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

std::string MakeFleet(int n, int first, const std::string& extra)
{
    std::string json = "{\"devices\":[";
    for (int i = 0; i < n; ++i) {
        char mac[32];
        std::snprintf(mac, sizeof(mac), "02:51:4c:00:%02x:%02x", (first + i) / 256, (first + i) % 256);
        if (i)
            json += ",";
        const std::string ip =
            "192.168." + std::to_string(1 + (first + i) / 256) + "." + std::to_string((first + i) % 256);
        json += std::string("{\"mac\":\"") + mac + "\",\"ip\":\"" + ip +
                "\",\"deviceType\":\"IPC\",\"model\":\"IPC-A120\",\"serialNumber\":\"SN" +
                std::to_string(first + i) +
                "\",\"version\":\"2.800.0.1\",\"buildDate\":\"2020-12-31\",\"accounts\":[{\"user\":\"admin\","
                "\"password\":\"Admin123456\"}]}";
    }
    json += extra + "]}";
    return json;
}

void PageTest::SetUp()
{
    g_messages.clear();
    g_messageAnswer = 1;
    mainLoop = TrivaneBase::CSFMessageLoop::Create(9);
    sdkLoop = TrivaneBase::CSFMessageLoop::Create(9);
    TrivaneBase::CSFMessageLoopManager::Instance()->RegisterLoop(mainLoop, TrivaneBase::ML_MAIN);
    TrivaneBase::CSFMessageLoopManager::Instance()->RegisterLoop(sdkLoop, TrivaneBase::ML_SDK);
    CUIConfigStore::Instance().Update([](UIConfigValues& v) {
        v.User = u"admin";
        v.Password = u"Admin123456";
    });
    SetLocalAddressSource([]() { return std::vector<std::string>{"192.168.1.2"}; });
    ASSERT_EQ(1, CorvaLoadFleetText("{\"devices\":[]}"));
    host = std::make_shared<TestHost>();
    host->window.resize(1280, 972);
    host->list = CreateDeviceListUILogic(std::weak_ptr<IDeviceListHost>(host));
    host->page = CreateSearchDevEventImp(std::weak_ptr<ISearchDevHost>(host));
    host->page->GetView()->MoveWindow(0, 0, 1280, 800);
}

void PageTest::TearDown()
{
    if (host && host->list)
        host->list->StopSearch(false);
    Pump();
    CorvaFlushCallbacks();
    host.reset();
    SetLocalAddressSource(nullptr);
}

void PageTest::Pump()
{
    for (int round = 0; round < 50; ++round) {
        CorvaFlushCallbacks();
        int ran = 0;
        while (sdkLoop->RunOneTask())
            ++ran;
        CorvaFlushCallbacks();
        while (mainLoop->RunOneTask())
            ++ran;
        if (ran == 0 && round > 2)
            break;
    }
}

bool PageTest::PumpUntilListed(size_t count)
{
    // The library reports found devices on its own threads.
    for (int i = 0; i < 2000; ++i) {
        Pump();
        if (host->list->GetDeviceList().size() >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void PageTest::SearchFleet(const std::string& fleetJson, size_t expected)
{
    ASSERT_EQ(1, CorvaLoadFleetText(fleetJson.c_str()));
    host->page->SetSearchSetting(1, 0, "");
    host->page->StartSearch();
    ASSERT_TRUE(PumpUntilListed(expected));
    Pump();
}

std::string PageTest::Cell(int row, int column)
{
    char16_t buffer[128] = {0};
    host->page->GetListCtrl()->GetItemText(row, column, buffer, 127);
    return Narrow(buffer);
}

std::vector<std::string> PageTest::Rows()
{
    std::vector<std::string> rows;
    for (int row = 0; row < host->page->GetRowCount(); ++row)
        rows.push_back(Cell(row, 5) + " " + Cell(row, 6));
    return rows;
}

void PageTest::ClickRow(int row)
{
    ListItemNotice notice;
    notice.iItem = row;
    notice.iSubItem = 8;
    host->page->OnListItemClicked(reinterpret_cast<uintptr_t>(&notice), 0);
}

DeviceInfoPtr PageTest::Insert(const std::string& mac, const std::string& ip, uint8_t initStatus,
                               const std::string& serial, int ipVersion)
{
    DeviceInfoPtr device = MakeDeviceInfo();
    SearchDeviceRecord& r = device->searchRecord;
    r.ipVersion = ipVersion;
    CopyFixedUtf8(r.ip, ip);
    r.port = 37777;
    CopyFixedUtf8(r.subnetMask, "255.255.255.0");
    CopyFixedUtf8(r.gateway, "192.168.1.1");
    CopyFixedUtf8(r.mac, mac);
    CopyFixedUtf8(r.deviceType, "IPC");
    CopyFixedUtf8(r.detailType, "IPC-A120");
    CopyFixedUtf8(r.detailTypeLong, "IPC-A120");
    CopyFixedUtf8(r.serialNumber, serial.empty() ? "SN" + mac : serial);
    CopyFixedUtf8(r.version, "2.800.0.1");
    r.initStatus = initStatus;
    device->foundBy = 1;
    device->searchSequence = host->list->GetSearchSequence();
    host->list->Task_InsertDevice(device);
    return device;
}
