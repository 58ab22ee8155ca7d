#pragma once
// A door-phone session against the virtual door phones, with the door-phone
// operations attached and a tab that records what reaches it.
#include "../devconfig/SessionFixture.h"
#include "vdpconfig/VDPOperations.h"

struct RecordingVDPTab : IVDPConfigTab {
    std::vector<std::string> events;
    std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> caps;
    void SetZDHDevConfigExRet(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code) override
    {
        events.push_back("ZDHRet " + std::to_string(title) + " " + std::to_string(check) + " " + Hex(code));
    }
    void SetPwdSpecification(std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> c) override
    {
        caps = c;
        events.push_back("PwdSpec");
    }
    void SetPwdSpecification_False() override { events.push_back("PwdSpecFalse"); }
    void SetConfig_RetEx(ENUM_VDP_OPR op, bool ok, unsigned long code, bool indoor) override
    {
        events.push_back("RetEx " + std::to_string(op) + (ok ? " 1 " : " 0 ") + Hex(code) + (indoor ? " 1" : " 0"));
    }
    static std::string Hex(unsigned long code)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "%lx", code);
        return text;
    }
};

class VDPTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        ASSERT_EQ(1, CorvaLoadFleet(VDP_FIXTURE_DIR "/VDPFleet.json"));
        tab = std::make_shared<RecordingVDPTab>();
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
