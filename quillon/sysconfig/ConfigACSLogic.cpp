// In this file: CACSConfigLogic, the worker of the system configuration for
// access controllers (loop 3).
#include "base/SFFixedText.h"
#include "sysconfig/SysConfigWorker.h"

#include "corvalink/corvalink.h"
#include "security/WipeSecret.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/SysConfigTypes.h"

#include <algorithm>
#include <cstring>

namespace {

class CACSConfigLogic final : public CSysConfigWorker
{
public:
    using CSysConfigWorker::CSysConfigWorker;
    void Task_StartConfig(ConfigInfoPtr device, int32_t p2p, int32_t runValue) override;
};

int32_t RebootByControl(int32_t login) { return NetControlDevice(login, CORVA_CONTROL_REBOOT, nullptr, 3000); }

// The new password for the account named in the old record.
void ModifyPassword(CConfigLogic& general, int32_t login, const std::string& ip, const std::string& mac,
                    const std::string& user)
{
    NET_USER_INFO_EX newRecord, oldRecord;
    std::memset(&newRecord, 0, sizeof newRecord);
    std::memset(&oldRecord, 0, sizeof oldRecord);
    newRecord.dwSize = oldRecord.dwSize = sizeof newRecord;
    CopyFixedLocal(newRecord.passWord, general.GetNewPassword(), 63);
    CopyFixedLocal(oldRecord.passWord, general.GetOldPassword(), 63);
    CopyBoundedText(oldRecord.name, sizeof oldRecord.name, user.c_str(), FieldCode::Utf8, 32);
    const int32_t result = NetOperateUserInfoEx(login, 6, &newRecord, &oldRecord, 0, 3000);
    WipeSecret(&newRecord, sizeof newRecord);
    WipeSecret(&oldRecord, sizeof oldRecord);
    if (!result)
        NetGetLastError();
    general.PostConfigRet("CACSConfigLogic::ModifyPassword", ip, mac, result, 1, 0);
}

} // namespace

void CACSConfigLogic::Task_StartConfig(ConfigInfoPtr device, int32_t p2p, int32_t runValue)
{
    auto general = m_pConfigLogic.lock();
    if (!device || !general)
        return;
    const std::string password =
        m_nConfigType == SYSCONFIG_MODIFY_PASSWORD ? std::string(general->GetOldPassword()) : device->strPassword;
    // A restored access controller is rebooted.
    auto restore = [&](int32_t h, const std::string& ip, const std::string& mac) {
        RestoreByMode("CACSConfigLogic::Restore", h, ip, mac, [h](int32_t result) {
            if (!result)
                NetGetLastError();
            else if (!RebootByControl(h))
                NetGetLastError();
            return result;
        });
    };
    general->RunDevice(*this, m_nConfigType, "CACSConfigLogic::Task_StartConfig", *device, password, p2p, runValue,
                       [&](int32_t h, const std::string& ip, const std::string& mac) {
                           switch (m_nConfigType) {
                           case SYSCONFIG_DEFAULT_DEVICE:
                               general->SetRestoreMode(1);
                               restore(h, ip, mac);
                               break;
                           case SYSCONFIG_DEFAULT_EXCEPT:
                               general->SetRestoreMode(2);
                               restore(h, ip, mac);
                               break;
                           case SYSCONFIG_NTP_SAVE:
                               general->Config_NTP(h, ip, mac);
                               break;
                           case SYSCONFIG_MODIFY_PASSWORD:
                               ModifyPassword(*general, h, ip, mac, device->strUserName);
                               break;
                           case SYSCONFIG_CGI_COMMAND:
                               // Over HTTP with the device's account; the login only frames it.
                               general->Task_StartCGIConfig(*device, 1);
                               break;
                           default:
                               // The identification certificate is not one of an access controller's.
                               if (m_nConfigType != SYSCONFIG_IMPORT_IDENTIFICATION)
                                   general->RunCertificateOperation(h, *device);
                               break;
                           }
                       });
}

std::shared_ptr<CSysConfigWorker> CreateACSConfigWorker(const std::shared_ptr<CConfigUILogic>& uiLogic,
                                                        const std::shared_ptr<CConfigLogic>& general)
{
    return std::make_shared<CACSConfigLogic>(uiLogic, general,
                                             SysConfigWorkerKind{"CACSConfigLogic", true, &RebootByControl});
}
