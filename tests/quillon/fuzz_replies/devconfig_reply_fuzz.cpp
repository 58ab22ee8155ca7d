// Replies of cameras, access and alarm controllers, Android panels and door
// phones as the configuration session reads them at login and on its reads.
#include "ReplyFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using replyfuzz::Session;
    static const std::vector<replyfuzz::Scenario> scenarios = {
        {"192.168.1.101", DEVSGROUP_CONFIG, 1, true,
         [](Session& s) {
             s.session->GetVedioChannelParams(0, 0);
             s.session->GetFileConfigPara(0);
             s.session->GetWaterMark(0, 0);
         }},
        {"192.168.1.120", DEVSGROUP_CONFIG, 1, true, nullptr},
        {"192.168.2.150", DEVSGROUP_ACS, 0x20, false,
         [](Session& s) {
             for (int kind = ACS_CARDNO_CONVERT; kind <= ACS_DOOR; ++kind)
                 s.session->GetACSIntParam(static_cast<ENUM_ACS_EVENTS>(kind));
             s.session->GetACSAutoRegCaps();
             // The save reads the serial ports again before it writes them.
             s.session->SetACSIntParam(ACS_COMM_PORT, 1, 0);
             s.session->SetACSIntParam(ACS_OSDP, 1, 0);
             s.session->SaveACSIntParam(ACS_OSDP);
         }},
        {"192.168.2.160", DEVSGROUP_ZAL, 0x40, false,
         [](Session& s) {
             for (int type = ZAL_MOUDLE_MBUS; type <= ZAL_MOUDLE_KEYBOARD; ++type)
                 s.session->GetZALMoudleInfo(static_cast<ENUM_ZAL_MOUDLE_TYPE>(type));
         }},
        {"192.168.2.170", DEVSGROUP_ANDROID, 0x100, false, nullptr},
        {"192.168.2.130", DEVSGROUP_VDP, 0x82, false, nullptr},
    };
    replyfuzz::Run(scenarios, data, size);
    return 0;
}
