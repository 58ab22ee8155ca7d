// In this file: CVDPConfigLogic, the worker of the system configuration for
// door-phone devices (loop 3).
#include "sysconfig/SysConfigWorker.h"

#include "corvalink/corvalink.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/SysConfigTypes.h"

namespace {

class CVDPConfigLogic final : public CSysConfigWorker
{
public:
    using CSysConfigWorker::CSysConfigWorker;
    void Task_StartConfig(ConfigInfoPtr device, int32_t p2p, int32_t runValue) override;
};

} // namespace

void CVDPConfigLogic::Task_StartConfig(ConfigInfoPtr device, int32_t p2p, int32_t runValue)
{
    auto general = m_pConfigLogic.lock();
    if (!device || !general)
        return;
    general->RunDevice(*this, m_nConfigType, "CVDPConfigLogic::Task_StartConfig", *device, device->strPassword, p2p,
                       runValue, [&](int32_t h, const std::string& ip, const std::string& mac) {
                           if (m_nConfigType == SYSCONFIG_DEFAULT_DEVICE) {
                               general->SetRestoreMode(1);
                               // A door station that drops its link while it restores has restored.
                               RestoreByMode("CVDPConfigLogic::Restore", h, ip, mac, [](int32_t result) -> int32_t {
                                   if (!result && NetGetLastError() == 0x80000002u)
                                       return 1;
                                   return result;
                               });
                           } else if (m_nConfigType == SYSCONFIG_FACE_OPERATOR) {
                               general->ConfigFacePics(h, ip, mac);
                           } else if (m_nConfigType != SYSCONFIG_IMPORT_IDENTIFICATION) {
                               // Codes 14 to 18, 20 and 22 (the version query first where the
                               // general worker asks it); the page refuses them for door phones.
                               general->RunCertificateOperation(h, *device);
                           }
                       });
}

std::shared_ptr<CSysConfigWorker> CreateVDPConfigWorker(const std::shared_ptr<CConfigUILogic>& uiLogic,
                                                        const std::shared_ptr<CConfigLogic>& general)
{
    return std::make_shared<CVDPConfigLogic>(uiLogic, general,
                                             SysConfigWorkerKind{"CVDPConfigLogic", false, &NetReboot});
}
