// The password reset of the system configuration on the worker (loop 3): the
// reset description, the security-code check and the reset itself, by a
// typed code or by the codes of an authorisation file.
#include "corvalink/CorvaReset.h"
#include "base/SFFixedText.h"
#include "security/WipeSecret.h"
#include "configsession/SessionTasks.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include "pwdreset/PwdResetLogic.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/ConfigReset.h"
#include "sysconfig/ConfigUILogic.h"
#include "session/DeviceLogin.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

const char* const kFile = "sysconfig/configlogicreset";
const uint32_t kResetClosed = 0x80000401u;

tagNET_OUT_DESCRIPTION_FOR_RESET_PWD EmptyDescription()
{
    tagNET_OUT_DESCRIPTION_FOR_RESET_PWD out;
    std::memset(&out, 0, sizeof out);
    out.dwSize = sizeof out;
    return out;
}

// The description read after the device's own switch; a buffer that cannot be
// had is a failure (ok 0, error 0), never a missing answer.
void ReadDescriptionChecked(int32_t handle, const std::string& mac, const std::string& localIp,
                            tagNET_OUT_DESCRIPTION_FOR_RESET_PWD& out, std::string& text, int& ok,
                            unsigned long& error)
{
    ok = 0;
    error = 0;
    try {
        if (IsPwdResetClosed(handle)) {
            error = kResetClosed;
            return;
        }
        ok = ReadPwdResetDescription(mac, localIp, out, text) ? 1 : 0;
        if (!ok)
            error = NetGetLastError();
    } catch (const std::bad_alloc&) {
        ok = 0;
        text.clear();
    }
}

} // namespace

void CConfigLogic::SetResetCodeParam(const char* newPassword, const char* securityCode)
{
    CopyFixedLocal(m_szResetPassword, newPassword, 32);
    CopyFixedUtf8(m_szSecurityCode, securityCode, 8);
}

void CConfigLogic::SetResetPassword(const char* newPassword) { CopyFixedLocal(m_szResetPassword, newPassword, 32); }

void CConfigLogic::ClearResetParams()
{
    WipeSecret(m_szResetPassword, sizeof m_szResetPassword);
    WipeSecret(m_szSecurityCode, sizeof m_szSecurityCode);
}

int32_t CConfigLogic::ResetResultCode(uint32_t libraryError)
{
    switch (libraryError) {
    case 0x800003F7: return SYSCONFIG_ERR_ENCRYPT;
    case 0x800003F8: return SYSCONFIG_ERR_NEW_PASSWORD;
    case 0x800003FA: return SYSCONFIG_ERR_SECURITY_CODE;
    case 0x80000401: return SYSCONFIG_ERR_RESET_DISABLED;
    case 0x80000002: return SYSCONFIG_ERR_TIMEOUT;
    default: return SYSCONFIG_ERR_FAILED;
    }
}

void CConfigLogic::Task_GetPwdDescription(std::string mac, std::string localIp, std::string ip, std::string user,
                                          std::string password, int port)
{
    tagNET_OUT_DESCRIPTION_FOR_RESET_PWD out = EmptyDescription();
    const int32_t handle = LoginForPwdReset(ip, port, user, password);
    WipeSecret(password);
    std::string text;
    int ok = 0;
    unsigned long error = 0;
    ReadDescriptionChecked(handle, mac, localIp, out, text, ok, error);
    LogoutDevice(handle);
    auto ui = GetUILogic();
    if (!ui)
        return;
    PostSessionTask(
        TrivaneBase::ML_MAIN, ui, [ui, out, text, ok, error]() { ui->Task_GetPwdDescription_Ret(out, text, ok, error); },
        kFile, "CConfigLogic::Task_GetPwdDescription", "&CConfigUILogic::Task_GetPwdDescription_Ret");
}

void CConfigLogic::Task_CheckSecurityCode(std::string ip, std::string mac, std::string localIp,
                                          std::string securityCode)
{
    tagNET_IN_CHECK_SECURITY_CODE in;
    std::memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    CopyFixedUtf8(in.szMac, mac.c_str(), 39);
    CopyFixedUtf8(in.szSecurity, securityCode.c_str(), 15);
    WipeSecret(securityCode);
    tagNET_OUT_CHECK_SECURITY_CODE out{sizeof(tagNET_OUT_CHECK_SECURITY_CODE)};
    const int ok = NetCheckSecurityCode(&in, &out, 3000, localIp.empty() ? nullptr : localIp.c_str()) ? 1 : 0;
    const unsigned long error = ok ? 0 : NetGetLastError();
    WipeSecret(in.szSecurity, sizeof in.szSecurity);
    auto ui = GetUILogic();
    if (!ui)
        return;
    PostSessionTask(
        TrivaneBase::ML_MAIN, ui, [ui, ip, mac, ok, error]() { ui->Task_CheckSecurityCode_Ret(ip, mac, ok, error); },
        kFile, "CConfigLogic::Task_CheckSecurityCode", "&CConfigUILogic::Task_CheckSecurityCode_Ret");
}

void CConfigLogic::Task_StartConfigReset(std::string ip, std::string user, std::string mac, std::string localIp)
{
    tagNET_IN_RESET_PWD in;
    std::memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    CopyFixedUtf8(in.szMac, mac.c_str(), 39);
    CopyFixedUtf8(in.szUserName, user.c_str(), 127);
    CopyFixedLocal(in.szPwd, m_szResetPassword, 63);
    const std::string code = FixedText(m_szSecurityCode);
    uint32_t lastError = 0;
    const bool ok = ResetPasswordWithCodes(in, &code, 1, localIp, &lastError);
    WipeSecret(in.szPwd, sizeof in.szPwd);
    const int32_t result = ok ? SYSCONFIG_ERR_SUCCESS : ResetResultCode(lastError);
    auto ui = GetUILogic();
    if (!ui)
        return;
    PostSessionTask(
        TrivaneBase::ML_MAIN, ui, [ui, ip, mac, ok, result]() { ui->Task_StartConfigReset_Ret(ip, mac, ok, result); },
        kFile, "CConfigLogic::Task_StartConfigReset", "&CConfigUILogic::Task_StartConfigReset_Ret");
}

void CConfigLogic::Task_GetPwdDescriptionXML(std::string ip, std::string mac, std::string localIp, std::string user,
                                             std::string password, int port)
{
    tagNET_OUT_DESCRIPTION_FOR_RESET_PWD out = EmptyDescription();
    const DeviceAccount account{ip, port, user, password, mac};
    const int32_t handle = LoginAccount(account, false, LoginCall::Plain).handle;
    WipeSecret(password);
    std::string text;
    int ok = 0;
    unsigned long failure = 0;
    ReadDescriptionChecked(handle, mac, localIp, out, text, ok, failure);
    if (handle)
        LogoutDevice(handle);
    // A description without text is no description.
    if (ok && text.empty())
        ok = 0;
    auto ui = GetUILogic();
    if (!ui)
        return;
    PostSessionTask(
        TrivaneBase::ML_MAIN, ui,
        [ui, ip, mac, out, text, ok, failure]() { ui->Task_GetPwdDescriptionXML_Ret(ip, mac, out, text, ok, failure); },
        kFile, "CConfigLogic::Task_GetPwdDescriptionXML", "&CConfigUILogic::Task_GetPwdDescriptionXML_Ret");
}

void CConfigLogic::Task_StartConfigResetXml(ConfigInfoPtr device, std::string code1, std::string code2,
                                            std::string code3)
{
    if (!device)
        return;
    const std::string ip = device->strIP;
    const std::string mac = device->strMac;
    bool ok = false;
    int32_t result = SYSCONFIG_ERR_FAILED;
    if (code1.empty()) {
        result = SYSCONFIG_ERR_NO_SN;
    } else if (code1 == "invalid") {
        result = SYSCONFIG_ERR_CODE_INVALID;
    } else {
        const DeviceAccount account{ip, static_cast<uint16_t>(device->nPort), device->strUserName,
                                    device->strPassword, mac, device->strDevType};
        const int32_t handle = LoginAccount(account, false, LoginCall::Plain).handle;
        bool closed = false;
        bool noMemory = false;
        try {
            closed = IsPwdResetClosed(handle);
        } catch (const std::bad_alloc&) {
            noMemory = true;
        }
        if (noMemory) {
            // No buffer for the device's switch: a failure is still reported.
            result = SYSCONFIG_ERR_NO_MEMORY;
        } else if (closed) {
            result = SYSCONFIG_ERR_RESET_DISABLED;
        } else {
            tagNET_IN_RESET_PWD in;
            std::memset(&in, 0, sizeof in);
            in.dwSize = sizeof in;
            CopyFixedUtf8(in.szMac, mac.c_str(), 39);
            CopyFixedUtf8(in.szUserName, device->strUserName.c_str(), 127);
            CopyFixedLocal(in.szPwd, m_szResetPassword, 63);
            const std::string codes[] = {code1, code2, code3};
            uint32_t lastError = 0;
            ok = ResetPasswordWithCodes(in, codes, 3, device->strLocalIP, &lastError);
            WipeSecret(in.szPwd, sizeof in.szPwd);
            result = ok ? SYSCONFIG_ERR_SUCCESS : ResetResultCode(lastError);
        }
        LogoutDevice(handle);
    }
    WipeSecret(code1);
    WipeSecret(code2);
    WipeSecret(code3);
    auto ui = GetUILogic();
    if (!ui)
        return;
    PostSessionTask(
        TrivaneBase::ML_MAIN, ui, [ui, ip, mac, ok, result]() { ui->Task_StartConfigResetXml_Ret(ip, mac, ok, result); },
        kFile, "CConfigLogic::Task_StartConfigResetXml", "&CConfigUILogic::Task_StartConfigResetXml_Ret");
}
