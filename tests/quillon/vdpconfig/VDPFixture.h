#pragma once
// A door-phone session against the virtual door phones, with the door-phone
// operations attached and a tab that records what reaches it.
#include "../configsession/SessionFixture.h"
#include "tamblix/AlarmInputRecords.h"
#include "vdpconfig/VDPOperations.h"
#include "vdpconfig/VDPRecordIO.h"

#include <fstream>

struct RecordingVDPTab : IVDPConfigTab {
    std::vector<std::string> events;
    std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> caps;
    std::shared_ptr<tagCFG_ZDO_LIST> netInfo;
    std::shared_ptr<tagCFG_ZDH_NUMBER_INFO> numbers;
    std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> ipcs;
    std::shared_ptr<std::vector<uint8_t>> zdsSip;
    std::shared_ptr<tagCFG_COMMGLOBAL_INFO> arming;
    std::vector<std::pair<int, std::shared_ptr<tagCFG_ALARMIN_INFO>>> zones;

    static std::string S(int v) { return std::to_string(v); }
    void SetZDHDevConfigExRet(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code) override
    {
        events.push_back("ZDHRet " + S(title) + " " + S(check) + " " + Hex(code));
    }
    void SetPwdSpecification(std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> c) override
    {
        caps = c;
        events.push_back("PwdSpec");
    }
    void SetPwdSpecification_False() override { events.push_back("PwdSpecFalse"); }
    void SetConfig_RetEx(ENUM_VDP_OPR op, bool ok, unsigned long code, bool indoor) override
    {
        events.push_back("RetEx " + S(op) + (ok ? " 1 " : " 0 ") + Hex(code) + (indoor ? " 1" : " 0"));
    }
    void SetVideoTalkInfo(VideoTalkDeviceType kind, std::string number, std::string type) override
    {
        events.push_back("VideoTalk " + S(kind) + " " + number + " " + type);
    }
    void SetRegistarInfo(VideoTalkDeviceType kind, int32_t type) override
    {
        events.push_back("Registar " + S(kind) + " " + S(type));
    }
    void SetBuildingInfo(int be, std::string b, int ue, std::string u) override
    {
        events.push_back("Building " + S(be) + " " + b + " " + S(ue) + " " + u);
    }
    void SetBuildingInfoChn(int se, std::string sec, int be, std::string b, int ue, std::string u) override
    {
        events.push_back("BuildingChn " + S(se) + " " + sec + " " + S(be) + " " + b + " " + S(ue) + " " + u);
    }
    void SetZDOCallInfoEx(int32_t rule, std::string manager, int group, int maxExt) override
    {
        events.push_back("CallInfoEx " + S(rule) + " " + manager + " " + S(group) + " " + S(maxExt));
    }
    void SetZDOCallInfo(std::string villa) override { events.push_back("CallInfo " + villa); }
    void SetNetInfo(std::shared_ptr<tagCFG_ZDO_LIST> list) override
    {
        netInfo = list;
        events.push_back("NetInfo " + S(list->nCount));
    }
    void SetSipServerInfo(int kind, std::string address, int port, std::string domain, std::string reg) override
    {
        events.push_back("SipServer " + S(kind) + " " + address + " " + S(port) + " " + domain + " " + reg);
    }
    void SetSipSvrInfo(std::string address, int port, std::string reg, std::string domain, std::string user,
                       std::string password, int enable) override
    {
        events.push_back("SipSvr " + address + " " + S(port) + " " + reg + " " + domain + " " + user + " " + password +
                         " " + S(enable));
    }
    void ResetZDHSection(bool limited) override { events.push_back(std::string("ResetZDH ") + (limited ? "1" : "0")); }
    void SetZDHNumberInfo(std::string shortNumber, std::string mainNumber, int32_t type,
                          std::shared_ptr<tagCFG_ZDH_NUMBER_INFO> record) override
    {
        numbers = record;
        events.push_back("ZDHNumber " + shortNumber + " " + mainNumber + " " + S(type));
    }
    void SetSSHInfo(int enable) override { events.push_back("SSH " + S(enable)); }
    void SetZDHIpcInfo(std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> record) override
    {
        ipcs = record;
        events.push_back("Ipc " + S(record->nRemoteIPCNum));
    }
    void SetZdsInfo(std::shared_ptr<std::vector<uint8_t>> sip, std::shared_ptr<tagCFG_ZDO_LIST> list) override
    {
        zdsSip = sip;
        netInfo = list;
        events.push_back("ZdsInfo " + S(list->nCount));
    }
    // The alarm read's records, which reach the tab through the session.
    void SetCommGlobal(const std::shared_ptr<tagCFG_COMMGLOBAL_INFO>& record)
    {
        arming = record;
        events.push_back("CommGlobal " + S(record->bAlarmEnable) + " " + S(record->emCurrentProfile));
    }
    void SetAlarmZone(const std::shared_ptr<tagCFG_ALARMIN_INFO>& record, int zone, int last)
    {
        zones.emplace_back(zone, record);
        events.push_back("Zone " + S(zone) + " " + S(last));
    }
    static std::string Hex(unsigned long code)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "%lx", code);
        return text;
    }
};

// The window of a door-phone session: the alarm read's records go on to the tab.
struct RecordingVDPHost : RecordingHost {
    std::shared_ptr<RecordingVDPTab> tab;
    void SetCommGlobal(const std::shared_ptr<tagCFG_COMMGLOBAL_INFO>& record) override { tab->SetCommGlobal(record); }
    void SetAlarmZone(const std::shared_ptr<tagCFG_ALARMIN_INFO>& record, int zone, int last) override
    {
        tab->SetAlarmZone(record, zone, last);
    }
};

class VDPTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        ASSERT_EQ(1, CorvaLoadFleet(VDP_FIXTURE_DIR "/VDPFleet.json"));
        tab = std::make_shared<RecordingVDPTab>();
        auto vdpHost = std::make_shared<RecordingVDPHost>();
        vdpHost->tab = tab;
        host = vdpHost;
        session->SetHost(host);
        ops = std::make_shared<CVDPOperations>();
        ops->Attach(session->GetVDPLogic());
        ops->SetConfigTab(tab);
    }
    // Logs in to a door phone of the given group and drops the reads it starts.
    int32_t LoginVDP(const std::string& ip, int group)
    {
        Login(ip, DEVSGROUP_VDP, group);
        tab->events.clear();
        CorvaClearCallLog();
        return session->GetVDPLogic()->GetLoginHandle();
    }
    // The test fleet, to change before loading it.
    static Json::Value Fleet()
    {
        Json::Value fleet;
        std::ifstream(VDP_FIXTURE_DIR "/VDPFleet.json") >> fleet;
        return fleet;
    }
    static void LoadFleet(const Json::Value& fleet) { ASSERT_EQ(1, CorvaLoadFleetText(fleet.toStyledString().c_str())); }
    // A command record as the device holds it.
    static std::vector<uint8_t> CommandRecord(const char* mac, const char* command)
    {
        std::string hex = DeviceState(mac)["commandRecords"][command].asString();
        std::vector<uint8_t> bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        return bytes;
    }
    bool Shown(const std::string& message) const
    {
        return std::find(host->messages.begin(), host->messages.end(), message) != host->messages.end();
    }
    std::string UserPasswordOnDevice(int32_t handle)
    {
        tagNET_CFG_USER_PASSWORD record{};
        record.dwSize = sizeof(record);
        if (!NetGetConfigByCommand(handle, kCommandUserPassword, -1, &record, sizeof(record), 1000, nullptr))
            return "<failed>";
        return std::string(record.szPassword, sizeof(record.szPassword));
    }

    std::shared_ptr<RecordingVDPTab> tab;
    std::shared_ptr<CVDPOperations> ops;
};
