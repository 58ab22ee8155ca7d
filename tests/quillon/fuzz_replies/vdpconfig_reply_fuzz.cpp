// Replies of door stations, indoor monitors and management stations as the
// door-phone operations read them (reads, and the reads before each write).
#include "ReplyFuzzHarness.h"

#include "../vdpconfig/VDPFixture.h"

// Each scenario logs in to one device and runs a list of operations on it. Run calls the attach
// callback before the login, so ops and its tab are in place, with passwords and zone count set,
// when the scenario's operations start.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using replyfuzz::Session;
    // Static because the scenarios are built once, while each run attaches a new ops and tab.
    static std::shared_ptr<CVDPOperations> ops;
    static std::shared_ptr<RecordingVDPTab> tab;
    auto operations = [](std::vector<int> list) {
        // The list is copied into the returned lambda, which outlives this call.
        return [list](Session& s) {
            const int32_t handle = s.session->GetVDPLogic()->GetLoginHandle();
            for (int op : list) {
                ops->RunOperation(op, handle);
                // Runs the loops so that work queued by one operation is handled before the next
                // begins.
                s.RunAll();
            }
        };
    };
    static const std::vector<replyfuzz::Scenario> scenarios = {
        {"192.168.2.130", DEVSGROUP_VDP, 0x82, false, operations({VDP_OPR_GET_ZDO_CONFIG, VDP_OPR_SET_ZDO_CONFIG})},
        {"192.168.2.140", DEVSGROUP_VDP, 0x81, false,
         operations({VDP_OPR_GET_ZDH_CONFIG, VDP_OPR_GET_ALARM_INFO, VDP_OPR_GET_PWD_SPECIFICATION})},
        {"192.168.2.140", DEVSGROUP_VDP, 0x81, false,
         operations({VDP_OPR_SET_ZDH_CONFIG, VDP_OPR_SET_ZDH_ZDO_INFO, VDP_OPR_SET_ALARM_MODE, VDP_OPR_SET_ALARM_INFO,
                     VDP_OPR_SET_ZDH_RESERVED_INFO, VDP_OPR_SET_ZDH_IPC_INFO})},
        {"192.168.2.140", DEVSGROUP_VDP, 0x81, false,
         operations({VDP_OPR_ARM, VDP_OPR_DISARM, VDP_OPR_MODIFY_ZDH_PASSWORD})},
        {"192.168.2.135", DEVSGROUP_VDP, 0x83, false, operations({VDP_OPR_GET_ZDS_CONFIG, VDP_OPR_SET_ZDS_CONFIG})},
    };
    replyfuzz::Run(scenarios, data, size, [](Session& s) {
        tab = std::make_shared<RecordingVDPTab>();
        ops = std::make_shared<CVDPOperations>();
        ops->Attach(s.session->GetVDPLogic());
        ops->SetConfigTab(tab);
        ops->SetArmInfo("123456", 0);
        ops->SetDisarmPassword("123456");
        ops->SetUserPassword("123456");
        ops->SetZoneCount(8);
    });
    // Run has already dropped its session by now; the next input starts without these two.
    ops.reset();
    tab.reset();
    return 0;
}
