#include "pwdreset/PwdResetLogic.h"
#include "base/SFFixedText.h"
#include "corvalink/corvalink.h"
#include "security/WipeSecret.h"
#include "session/DeviceLogin.h"
#include "helper/TaskTrace.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include "session/DeviceText.h"
#include "tamblix/tamblix.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {
const uint32_t kConfigBufferSize = 32768;

const char* LocalOrNull(const std::string& local) { return local.empty() ? nullptr : local.c_str(); }

} // namespace

int32_t LoginForPwdReset(const std::string& ip, int port, const std::string& user, const std::string& password)
{
    const DeviceAccount account{ip, port, user, password};
    return LoginAccount(account, false).handle;
}

namespace {
int32_t Login(const std::string& ip, int port, const std::string& user, const std::string& password)
{
    return LoginForPwdReset(ip, port, user, password);
}
} // namespace

PwdResetInput::~PwdResetInput()
{
    WipeSecret(newPassword);
    WipeSecret(reservedPhone);
}

PWDRESET_ERROR PwdResetErrorOf(uint32_t code, bool hasBothWays)
{
    switch (code) {
    case 0x800003F7: return 2;
    case 0x800003F8: return 3;
    case 0x800003FA: return hasBothWays ? 19 : 4;
    case 0x80000002: return 5;
    case 0x80000401: return 6;
    default: break;
    }
    if (code >= 0x80000450 && code <= 0x8000045A && code != 0x80000453)
        return code <= 0x80000452 ? static_cast<PWDRESET_ERROR>(code - 0x80000450 + 9)
                                  : static_cast<PWDRESET_ERROR>(code - 0x80000454 + 12);
    return -1;
}

bool IsPwdResetClosed(int32_t loginHandle)
{
    if (loginHandle == 0)
        return false;
    std::vector<char> buffer(kConfigBufferSize, 0);
    int32_t error = 0;
    if (!NetGetNamedConfig(loginHandle, "PwdReset", -1, buffer.data(), kConfigBufferSize, &error, 5000))
        return false;
    int32_t enable = 1;
    int32_t length = 0;
    if (!ParseDeviceText("PwdReset", buffer.data(), kConfigBufferSize, &enable, sizeof(enable), &length))
        return false;
    return enable == 0;
}

CPwdResetLogic::CPwdResetLogic(const std::weak_ptr<IPwdResetResultSink>& owner) : m_owner(owner) {}

void CPwdResetLogic::Post(const char* origin, const char* target, std::function<void(IPwdResetResultSink&)> call)
{
    std::shared_ptr<IPwdResetResultSink> owner = m_owner.lock();
    if (!owner)
        return;
    auto task = std::make_shared<CSFConcreteTask<IPwdResetResultSink>>([owner, call]() { call(*owner); }, owner);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, "pwdresetlogic", __LINE__, target, origin, 1);
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (loop)
        loop->PostTask(task);
}

void CPwdResetLogic::Task_CheckSecurityCode(std::string ip, std::string mac, std::string localIp,
                                            std::string securityCode, std::string phone)
{
    tagNET_IN_CHECK_SECURITY_CODE in;
    std::memset(&in, 0, sizeof(in));
    in.dwSize = sizeof(in);
    CopyFixedUtf8(in.szMac, mac, 39);
    CopyFixedUtf8(in.szSecurity, securityCode, 15);
    CopyFixedUtf8(in.szPhone, phone, 15);
    tagNET_OUT_CHECK_SECURITY_CODE out{sizeof(tagNET_OUT_CHECK_SECURITY_CODE)};
    const int ok = NetCheckSecurityCode(&in, &out, kWaitMs, LocalOrNull(localIp)) ? 1 : 0;
    const unsigned long error = ok ? 0 : NetGetLastError();
    Post("CPwdResetLogic::Task_CheckSecurityCode", "&CPwdResetUILogic::Task_CheckSecurityCode_Ret",
         [=](IPwdResetResultSink& s) { s.Task_CheckSecurityCode_Ret(ip, mac, ok, error); });
}

int ReadPwdResetDescription(const std::string& mac, const std::string& localIp, tagNET_OUT_DESCRIPTION_FOR_RESET_PWD& out,
                    std::string& description)
{
    tagNET_IN_DESCRIPTION_FOR_RESET_PWD in;
    std::memset(&in, 0, sizeof(in));
    in.dwSize = sizeof(in);
    CopyFixedUtf8(in.szMac, mac, 39);
    std::vector<char> text(CPwdResetLogic::kDescriptionSize, 0);
    out.pQrCode = text.data();
    out.nQrCodeLen = static_cast<uint32_t>(text.size());
    const int result = NetGetPwdResetDescription(&in, &out, CPwdResetLogic::kWaitMs, LocalOrNull(localIp));
    // Within the buffer whatever length the library claims.
    if (result)
        description.assign(text.data(), strnlen(text.data(), std::min<size_t>(out.nQrCodeLenRet, text.size())));
    out.pQrCode = nullptr;
    return result;
}

namespace {
int ReadDescription(const std::string& mac, const std::string& localIp, tagNET_OUT_DESCRIPTION_FOR_RESET_PWD& out,
                    std::string& description)
{
    return ReadPwdResetDescription(mac, localIp, out, description);
}

tagNET_OUT_DESCRIPTION_FOR_RESET_PWD EmptyDescription()
{
    tagNET_OUT_DESCRIPTION_FOR_RESET_PWD out;
    std::memset(&out, 0, sizeof(out));
    out.dwSize = sizeof(out);
    return out;
}
} // namespace

void CPwdResetLogic::Task_GetPwdDescription(std::string mac, std::string localIp, std::string ip, std::string user,
                                            std::string password, int port)
{
    tagNET_OUT_DESCRIPTION_FOR_RESET_PWD out = EmptyDescription();
    const int32_t handle = Login(ip, port, user, password);
    WipeSecret(password);
    int ok = 0;
    unsigned long error = 0;
    std::string description;
    if (IsPwdResetClosed(handle)) {
        error = 0x80000401;
    } else {
        const int read = ReadDescription(mac, localIp, out, description);
        error = read ? 0 : NetGetLastError();
        // An empty text is nothing to show as a code: a failure.
        ok = read && !description.empty() ? 1 : 0;
    }
    LogoutDevice(handle);
    Post("CPwdResetLogic::Task_GetPwdDescription", "&CPwdResetUILogic::Task_GetPwdDescription_Ret",
         [=](IPwdResetResultSink& s) { s.Task_GetPwdDescription_Ret(out, description, ok, error); });
}

void CPwdResetLogic::Task_GetPwdDescriptionXML(std::string ip, std::string mac, std::string localIp, std::string user,
                                               std::string password, int port)
{
    tagNET_OUT_DESCRIPTION_FOR_RESET_PWD out = EmptyDescription();
    const int32_t handle = Login(ip, port, user, password);
    WipeSecret(password);
    bool closed = false;
    if (handle) {
        closed = IsPwdResetClosed(handle);
        LogoutDevice(handle);
    }
    int ok = 0;
    unsigned long error = 0;
    std::string description;
    if (closed) {
        error = 0x80000401;
    } else {
        const int result = ReadDescription(mac, localIp, out, description);
        // An empty text (none at all, or one that ends at once) is no description.
        if (!result)
            error = NetGetLastError();
        else if (!description.empty())
            ok = result;
    }
    Post("CPwdResetLogic::Task_GetPwdDescriptionXML", "&CPwdResetUILogic::Task_GetPwdDescriptionXML_Ret",
         [=](IPwdResetResultSink& s) { s.Task_GetPwdDescriptionXML_Ret(ip, mac, out, description, ok, error); });
}

void CPwdResetLogic::Task_GetPwdSpecification(std::string mac, int dialog, std::string localIp)
{
    tagNET_IN_PWD_SPECI in;
    std::memset(&in, 0, sizeof(in));
    in.dwSize = sizeof(in);
    CopyFixedUtf8(in.szMac, mac, 39);
    auto out = std::make_shared<tagNET_OUT_PWD_SPECI>();
    std::memset(out.get(), 0, sizeof(*out));
    out->dwSize = sizeof(*out);
    char local[20] = {0};
    CopyFixedUtf8(local, localIp, 19);
    if (NetGetPasswordSpecification(&in, out.get(), kWaitMs, local[0] ? local : nullptr)) {
        Post("CPwdResetLogic::Task_GetPwdSpecification", "&CPwdResetUILogic::Task_GetPwdSpecification_Ret",
             [=](IPwdResetResultSink& s) { s.Task_GetPwdSpecification_Ret(out, dialog); });
    } else {
        Post("CPwdResetLogic::Task_GetPwdSpecification", "&CPwdResetUILogic::Task_GetPwdSpecification_False",
             [=](IPwdResetResultSink& s) { s.Task_GetPwdSpecification_False(dialog); });
    }
}

void CPwdResetLogic::Task_StartPwdReset(ResetDevInfoPtr device, PwdResetInputPtr input, std::string code1,
                                        std::string code2, std::string code3)
{
    const std::string ip = device->ip;
    const std::string mac = device->mac;
    bool ok = false;
    PWDRESET_ERROR error = -1;
    int32_t handle = 0;
    if (code1.empty()) {
        error = 7;
    } else if (code1 == "invalid") {
        error = 8;
    } else {
        handle = Login(device->ip, device->port, device->userName, device->password);
        if (IsPwdResetClosed(handle)) {
            error = 6;
        } else {
            tagNET_IN_RESET_PWD in;
            std::memset(&in, 0, sizeof(in));
            in.dwSize = sizeof(in);
            CopyFixedUtf8(in.szMac, device->mac, 39);
            CopyFixedUtf8(in.szUserName, device->userName, 127);
            CopyFixedLocal(in.szPwd, input->newPassword, 63);
            CopyFixedUtf8(in.szContact, input->reservedPhone, 15);
            in.bSetContact = input->setAsReservedPhone;
            const bool bothWays = device->resetWay4 == 1 && device->resetWay2 == 1;
            const std::string codes[] = {code1, code2, code3};
            uint32_t lastFailure = 0;
            ok = ResetPasswordWithCodes(in, codes, 3, device->localIp, &lastFailure);
            error = lastFailure ? PwdResetErrorOf(lastFailure, bothWays) : -1;
            WipeSecret(in.szPwd, sizeof(in.szPwd));
        }
    }
    LogoutDevice(handle);
    Post("CPwdResetLogic::Task_StartPwdReset", "&CPwdResetUILogic::Task_StartPwdReset_Ret",
         [=](IPwdResetResultSink& s) { s.Task_StartPwdReset_Ret(ip, mac, ok, error); });
}

bool ResetPasswordWithCodes(tagNET_IN_RESET_PWD& in, const std::string* codes, size_t count,
                            const std::string& localIp, uint32_t* lastError)
{
    *lastError = 0;
    tagNET_OUT_RESET_PWD out{sizeof(tagNET_OUT_RESET_PWD)};
    bool ok = false;
    for (size_t i = 0; i < count && !ok; ++i) {
        // A missing code ends the list: nothing is sent for it or after it.
        if (codes[i].empty())
            break;
        CopyFixedUtf8(in.szSecurity, codes[i], 15);
        ok = NetResetPassword(&in, &out, CPwdResetLogic::kWaitMs, LocalOrNull(localIp)) != 0;
        if (!ok)
            *lastError = NetGetLastError();
    }
    std::memset(in.szSecurity, 0, sizeof(in.szSecurity));
    return ok;
}
