#pragma once
// What the device-reply tests share: a fleet loaded afresh for each case with
// a session, a door-phone tab and its operations of its own, the system
// configuration run of one device, and the account rows of the batch runs.
#include "../sysconfig/SysConfigFixture.h"
#include "../vdpconfig/VDPFixture.h"

#include "sysconfig/ConfigLogic.h"

#include <QDir>

#include <cstring>
#include <functional>
#include <string>

namespace devicereplies {

// The accounts of the fleets these tests load (those of the default fleet).
constexpr const char* kUser = "vader";
constexpr const char* kPassword = "Vader123456";

class Fixture : public VDPTest
{
protected:
    void SetUp() override
    {
        VDPTest::SetUp();
        ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML));
    }
    void LoadFleet(const Json::Value& fleet)
    {
        ASSERT_EQ(1, CorvaLoadFleetText(fleet.toStyledString().c_str()));
        session.reset();
        RunAll();
        tab = std::make_shared<RecordingVDPTab>();
        auto vdpHost = std::make_shared<RecordingVDPHost>();
        vdpHost->tab = tab;
        host = vdpHost;
        session = CreateLoginUILogic(host);
        ops = std::make_shared<CVDPOperations>();
        ops->Attach(session->GetVDPLogic());
        ops->SetConfigTab(tab);
        CorvaClearCallLog();
    }
    static std::string Folder(const std::string& name)
    {
        QDir::current().mkpath(QString::fromStdString(name));
        return QDir::current().absoluteFilePath(QString::fromStdString(name)).toStdString();
    }
    // One system configuration operation on one device; its result code.
    int SysConfig(const std::string& ip, const std::string& mac, int operation,
                  const std::function<void(CConfigUILogic&)>& prepare)
    {
        auto view = std::make_shared<RecordingSysConfigView>();
        std::shared_ptr<CConfigUILogic> ui = CreateConfigUILogic(view);
        prepare(*ui);
        ui->AddConfigDevice(37777, ip.c_str(), kUser, kPassword, mac.c_str(), 0, "IPC", 1, "", "SN");
        ui->SetConfigType(operation);
        EXPECT_EQ(1, ui->StartConfig(1, operation));
        RunAll();
        return ui->GetConfigList().empty() ? -100 : ui->GetConfigList()[0]->nConfigResult;
    }
    // A batch row, zeroed, with the device's address and account.
    template <class Row>
    static Row BatchRow(const char* ip)
    {
        Row row;
        std::memset(&row, 0, sizeof row);
        row.nPort = 37777;
        std::strcpy(row.szIP, ip);
        std::strcpy(row.szUserName, kUser);
        std::strcpy(row.szPassword, kPassword);
        return row;
    }
};

} // namespace devicereplies
