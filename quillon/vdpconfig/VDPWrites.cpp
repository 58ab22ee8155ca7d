// Writes of door stations and management stations (loop 3).
#include "vdpconfig/VDPOperations.h"

#include "security/WipeSecret.h"
#include "configsession/LoginUILogic.h"
#include "configsession/SessionTasks.h"
#include "session/DeviceLogin.h"
#include "tamblix/tamblix.h"
#include "vdpconfig/VDPRecordIO.h"

#include <cstring>

namespace {
// Writes door-phone settings to a device through a login handle and reports the outcome to the
// user interface. SetZDODevConfig runs the door-station steps in a fixed order, stops at the first
// failure and posts the result to the tab. SetVDPConfigData leaves a SIP record and a station list
// under m_valuesMutex, and SetZDSDevConfig later copies them out, writes both and restarts the
// device. Most of the record writers read the device's current record first and change a few
// fields, so the rest goes back as it was.
const char kSource[] = "vdpconfig/vdpwrites";

// An empty text or "/" is "0"; with the Chinese rules an enabled number is
// padded to two digits.
std::string NormalizedNumber(const std::string& text, int32_t enable, bool chinese)
{
    // With the Chinese rules an enabled "5" becomes "05" and an enabled empty text "00". A
    // disabled empty text stays "0".
    std::string number = text.empty() || text == "/" ? "0" : text;
    if (chinese && enable)
        number = PadLeftWithZeros(number, 2);
    return number;
}
} // namespace

void CVDPOperations::PostOperateRetFinish(const char* origin, bool ok, bool isSet)
{
    // Worker and session may both be gone by the time a write ends. The result is then dropped, as
    // nobody is left to show it.
    std::shared_ptr<CLoginVDPLogic> worker = m_worker.lock();
    std::shared_ptr<CLoginUILogic> session = worker ? worker->GetSession() : nullptr;
    if (!session)
        return;
    CLoginUILogic* raw = session.get();
    PostSessionTask<CLoginUILogic>(TrivaneBase::ML_MAIN, session, [raw, ok, isSet]() { raw->OperateRetFinish(ok, isSet); },
                                   kSource, std::string("CLoginVDPLogic::") + origin,
                                   "&CLoginUILogic::OperateRetFinish");
}

void CVDPOperations::SetVDPConfigData(const std::vector<uint8_t>& sipServer, const tagCFG_ZDO_LIST& list)
{
    auto copy = std::make_shared<tagCFG_ZDO_LIST>(list);
    // The kept record has the full 3832 bytes whatever comes in: a shorter input is followed by
    // zeros, a longer one is cut. SetZDSDevConfig relies on that size.
    std::vector<uint8_t> sip(kSipServerRecordSize, 0);
    std::memcpy(sip.data(), sipServer.data(), std::min(sipServer.size(), sip.size()));
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    // The record about to be replaced holds passwords, so its bytes are overwritten before the
    // swap lets the buffer go. The list is replaced by a new object, not changed in place, so a
    // write that already took the old pointer keeps a steady copy.
    if (!m_zdsSipServer.empty())
        WipeSecret(m_zdsSipServer.data(), m_zdsSipServer.size());
    m_zdsSipServer.swap(sip);
    m_zdsList = copy;
}

int32_t CVDPOperations::WriteZDOBasicInfo(const VDPSipSettings& s, int32_t loginHandle)
{
    tagCFG_ZDO_BASIC_INFO basic;
    std::memset(&basic, 0, sizeof(basic));
    if (!vdp::QueryUtf8Config(loginHandle, "ZDOBasicInfo", &basic, sizeof(basic)))
        return 0;
    CopyFixedUtf8(basic.szNumber, s.roomNo);
    DoorStationCodes(s.devType, basic.emType, basic.emDeviceType);
    return vdp::SetUtf8Config(loginHandle, "ZDOBasicInfo", &basic, sizeof(basic), WaitMs());
}

int32_t CVDPOperations::WriteZDOCall(const VDPSipSettings& s, int32_t loginHandle)
{
    // Other kinds have no such record to write. The 1 counts as success, so the chain in
    // SetZDODevConfig goes on to the next step.
    if (s.devType != VT_CONFIRM_STATION && s.devType != VT_VILLA_STATION)
        return 1;
    tagCFG_ZDOCALL_INFO call;
    std::memset(&call, 0, sizeof(call));
    if (!vdp::QueryUtf8Config(loginHandle, "ZDOCall", &call, sizeof(call)))
        return 0;
    CopyFixedUtf8(call.szZDOShortNumber, s.roomNo);
    CopyFixedUtf8(call.szVillaCallZDHNum, s.extNumber);
    return vdp::SetUtf8Config(loginHandle, "ZDOCall", &call, sizeof(call), WaitMs());
}

int32_t CVDPOperations::WriteDialRuleAndBuilding(const VDPSipSettings& s, int32_t loginHandle)
{
    tagCFG_DIALRULE_INFO dial;
    std::memset(&dial, 0, sizeof(dial));
    if (!QueryDevConfig(loginHandle, "DialRule", &dial, sizeof(dial)))
        return 0;
    // DialRule goes out before Building is even read. If the second half fails, the method returns
    // 0 with the new dial rule already on the device.
    dial.bBuildingModeEnable = s.buildingEnable;
    dial.bUnitModeEnable = s.unitEnable;
    if (!vdp::SetNamedConfig(loginHandle, "DialRule", &dial, sizeof(dial), WaitMs()))
        return 0;
    tagCFG_BUILDING_INFO building;
    std::memset(&building, 0, sizeof(building));
    if (!vdp::QueryUtf8Config(loginHandle, "Building", &building, sizeof(building)))
        return 0;
    bool chinese = m_nLanguage.load() == 1;
    // In other languages the section switch keeps the value just read from the device.
    if (chinese)
        building.bEnableSection = s.issueEnable;
    CopyFixedUtf8(building.szSectionNumber, NormalizedNumber(s.issueNo, s.issueEnable, chinese));
    CopyFixedUtf8(building.szBuildingNumber, NormalizedNumber(s.buildingNo, s.buildingEnable, chinese));
    CopyFixedUtf8(building.szBuildingUnitNumber, NormalizedNumber(s.unitNo, s.unitEnable, chinese));
    return vdp::SetUtf8Config(loginHandle, "Building", &building, sizeof(building), WaitMs());
}

uint32_t CVDPOperations::WriteZDOCallInfo(const VDPSipSettings& s, int32_t loginHandle)
{
    tagCFG_ZDO_CALL_INFO info;
    std::memset(&info, 0, sizeof(info));
    if (!vdp::QueryUtf8Config(loginHandle, "ZDOCallInfo", &info, sizeof(info)))
        return NetGetLastError();
    // With initMode 0 the group-call switch stays as the device has it; the manager number is
    // written in both cases.
    if (s.initMode != 0)
        info.bGroupCallEnable = s.groupCall ? 1 : 0;
    CopyFixedUtf8(info.szManagerNumber, s.centerNumber);
    uint32_t error = 0;
    // Here 0 means success, unlike the writers above, where it means failure. A failed write that
    // gives no error number must therefore become CORVA_ERR_SYSTEM, or the caller would take it
    // for a success.
    if (!vdp::SetUtf8Config(loginHandle, "ZDOCallInfo", &info, sizeof(info), WaitMs(), &error))
        return error ? error : CORVA_ERR_SYSTEM;
    return 0;
}

void CVDPOperations::SetZDODevConfig(int32_t loginHandle)
{
    bool ok = false;
    unsigned long code = 0;
    if (m_bRingUpload.load()) {
        ENUM_COMM_ERR check = COMM_ERR_NONE;
        ok = UploadRingTone(loginHandle, check, code);
        // A refused file has no library error; the tab shows a failure either way.
        if (!ok && code == 0)
            code = CORVA_ERR_ILLEGAL_PARAM;
    } else {
        VDPSipSettings s = SipCopy();
        if (s.devType == VT_INDOOR_MONITOR || s.devType == VT_OTHER) {
            // Nothing of such a kind is written; the tab still hears back.
            code = CORVA_ERR_NOT_SUPPORTED;
        } else if (!WriteZDOBasicInfo(s, loginHandle) || !WriteZDOCall(s, loginHandle) ||
                   !WriteDialRuleAndBuilding(s, loginHandle)) {
            // The steps are joined by ||, so the first that fails ends the chain and its error is
            // fetched before another device call is made.
            code = NetGetLastError();
            if (code == 0)
                code = CORVA_ERR_SYSTEM;
        } else if ((code = Set_Point_SIPInfo(s.devType, loginHandle)) == 0) {
            code = WriteZDOCallInfo(s, loginHandle);
            ok = code == 0;
        }
        // A device is restarted only to take a write that went through.
        if (ok && m_bRestart.load() && !NetReboot(loginHandle)) {
            code = NetGetLastError();
            ok = false;
        }
    }
    PostToTab("SetZDODevConfig", "&CVDPConfigTabEventImp::SetConfig_RetEx",
              [ok, code](IVDPConfigTab& t) { t.SetConfig_RetEx(VDP_OPR_SET_ZDO_CONFIG, ok, code, false); });
}

void CVDPOperations::SetZDSDevConfig(int32_t loginHandle)
{
    if (loginHandle == 0)
        return;
    std::vector<uint8_t> sip;
    std::shared_ptr<tagCFG_ZDO_LIST> list;
    {
        // The lock covers the copying only. The device calls below can take long, and
        // SetVDPConfigData must not wait for them.
        std::lock_guard<std::mutex> lock(m_valuesMutex);
        sip = m_zdsSipServer;
        list = m_zdsList;
    }
    bool ok = false;
    // Before SetVDPConfigData has run, the record is empty and the list null. Nothing is sent
    // then, and the failure is still reported below.
    if (sip.size() == kSipServerRecordSize && list) {
        vdp::PutInt(sip, 0, static_cast<int32_t>(kSipServerRecordSize));
        // The station's calls go through its SIP server: a refused record fails the save.
        ok = NetSetConfigByCommand(loginHandle, kCommandSipServer, -1, sip.data(), kSipServerRecordSize, WaitMs(),
                                   nullptr, nullptr) != 0;
        if (!ok)
            NetGetLastError();
        // This local copy carries passwords and is wiped whether or not the write succeeded. It
        // must come after the write, which reads from it. The station list and the restart follow
        // only when the step before them went through.
        WipeSecret(sip.data(), sip.size());
        if (ok) {
            ok = vdp::SetUtf8Config(loginHandle, "ZDOInfo", list.get(), sizeof(*list), WaitMs()) != 0;
            if (!ok)
                NetGetLastError();
        }
        if (ok && !NetReboot(loginHandle)) {
            NetGetLastError();
            ok = false;
        }
    }
    PostOperateRetFinish("SetZDSDevConfig", ok, true);
}
