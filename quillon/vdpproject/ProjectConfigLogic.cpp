// The numbering, call, building and SIP writers of a door station or indoor
// monitor (relations are in ProjectRelations.cpp).
#include "vdpproject/ProjectConfigLogic.h"

#include "base/SFFixedText.h"
#include "config/UIConfigStore.h"
#include "devicerecord/DeviceInfo.h"
#include "security/WipeSecret.h"
#include "tamblix/DoorPhoneRecords.h"
#include "tamblix/tamblix.h"
#include "vdpconfig/VDPRecordIO.h"
#include "vdpconfig/VDPTypes.h"
#include "vdpproject/VDPNumbering.h"
#include "vdpproject/VDPProjectTypes.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using vdp::GetText;
using vdp::PutInt;
using vdp::PutText;

namespace {


bool NoExtension(const std::string& ext) { return ext.empty() || ext == "/"; }

void StoreError(uint32_t* err, uint32_t code)
{
    if (err)
        *err = code;
}

} // namespace

int32_t CProjectConfigLogic::WaitMs() const
{
    return m_waitMs >= 0 ? m_waitMs : CUIConfigStore::Instance().GetUpdateWaittimeSec() * 1000;
}

int32_t CProjectConfigLogic::Language() const
{
    return m_language >= 0 ? m_language : CUIConfigStore::Instance().GetValues().nLanguage;
}

namespace vdpwrite {

// Read-modify-write of a named configuration: read, convert into the record,
// let change() alter it (false: nothing to write, success), convert back and
// write. The library's last error goes to err on every failure.
template <class Record, class Change>
int ModifyNamed(int32_t login, const char* name, int32_t waitMs, uint32_t* err, Change&& change)
{
    std::vector<char> text(vdp::kTextBuffer, '\0');
    if (!vdp::GetNamedText(login, name, -1, text, waitMs)) {
        StoreError(err, NetGetLastError());
        return 0;
    }
    auto record = std::make_unique<Record>();
    std::memset(record.get(), 0, sizeof(Record));
    int32_t length = 0;
    if (!CORVA_ParseData(name, text.data(), record.get(), sizeof(Record), &length)) {
        StoreError(err, CORVA_ERR_RETURN_DATA);
        return 0;
    }
    if (!change(*record))
        return 1;
    uint32_t code = 0;
    const int ok = vdp::SetNamedConfig(login, name, record.get(), sizeof(Record), waitMs, &code);
    // Some of these records carry passwords.
    WipeSecret(record.get(), sizeof(Record));
    if (!ok)
        StoreError(err, code);
    return ok;
}

} // namespace vdpwrite

using vdpwrite::ModifyNamed;

int CProjectConfigLogic::WriteBuildingAndDialRule(int32_t login, int32_t sectionFlag, std::string sectionNo,
                                                  int32_t buildingFlag, std::string buildingNo, int32_t unitFlag,
                                                  std::string unitNo, uint32_t* err)
{
    const int32_t wait = WaitMs();
    if (!ModifyNamed<tagCFG_DIALRULE_INFO>(login, "DialRule", wait, err, [&](tagCFG_DIALRULE_INFO& r) {
            r.bBuildingModeEnable = buildingFlag;
            r.bUnitModeEnable = unitFlag;
            return true;
        }))
        return 0;
    PrepareLevels(false, Language(), sectionFlag, sectionNo, buildingFlag, buildingNo, unitFlag, unitNo);
    return ModifyNamed<tagCFG_BUILDING_INFO>(login, "Building", wait, err, [&](tagCFG_BUILDING_INFO& r) {
        CopyFixedUtf8(r.szSectionNumber, sectionNo, 15);
        CopyFixedUtf8(r.szBuildingNumber, buildingNo, 15);
        CopyFixedUtf8(r.szBuildingUnitNumber, unitNo, 15);
        if (Language() == 1)
            r.bEnableSection = sectionFlag;
        return true;
    });
}

int CProjectConfigLogic::WriteZdoCallInfo(int32_t login, int32_t groupCall, int32_t extensionIndex,
                                          const std::string& managerNumber, uint32_t* err)
{
    return ModifyNamed<tagCFG_ZDO_CALL_INFO>(login, "ZDOCallInfo", WaitMs(), err, [&](tagCFG_ZDO_CALL_INFO& r) {
        r.bGroupCallEnable = groupCall;
        if (groupCall && extensionIndex >= 0)
            r.nMaxExtensionIndex = extensionIndex;
        CopyFixedUtf8(r.szManagerNumber, managerNumber, 31);
        return true;
    });
}

int CProjectConfigLogic::ResetDialRuleModes(int32_t login)
{
    return ModifyNamed<tagCFG_DIALRULE_INFO>(login, "DialRule", WaitMs(), nullptr, [](tagCFG_DIALRULE_INFO& r) {
        r.bBuildingModeEnable = 0;
        r.bUnitModeEnable = 0;
        return true;
    });
}

int CProjectConfigLogic::WriteSipServerType(int32_t login, int32_t serverType, uint32_t* err)
{
    std::vector<uint8_t> record = vdp::SizedRecord(kRegistrarRecordSize);
    const int32_t wait = WaitMs();
    if (!NetGetConfigByCommand(login, kCommandRegistrar, 0, record.data(), kRegistrarRecordSize, wait, nullptr)) {
        StoreError(err, NetGetLastError());
        return 0;
    }
    if (serverType != 0)
        PutInt(record, kRegistrarTypeOffset, serverType);
    PutInt(record, 0, static_cast<int32_t>(kRegistrarRecordSize));
    if (!NetSetConfigByCommand(login, kCommandRegistrar, 0, record.data(), kRegistrarRecordSize, wait, nullptr,
                               nullptr)) {
        StoreError(err, NetGetLastError());
        return 0;
    }
    return 1;
}

int CProjectConfigLogic::GetSipLocalNumber(int32_t login, std::string& number)
{
    number.clear();
    std::vector<uint8_t> record = vdp::SizedRecord(kSipServerRecordSize);
    if (!NetGetConfigByCommand(login, kCommandSipServer, -1, record.data(), kSipServerRecordSize, WaitMs(), nullptr))
        return 0;
    // The field holds at most 63 characters; so does the caller's text.
    number = GetText(record, SipServerOffsets::kNumber, SipServerOffsets::kNumberSize - 1);
    WipeSecret(record.data(), record.size());
    return 1;
}

namespace {

// Command 2302 with the local number in both of its fields; the record
// carries passwords and is wiped.
int PutLocalNumber(int32_t login, int32_t wait, const std::function<std::string(const std::vector<uint8_t>&)>& number)
{
    typedef SipServerOffsets O;
    std::vector<uint8_t> record = vdp::SizedRecord(kSipServerRecordSize);
    if (!NetGetConfigByCommand(login, kCommandSipServer, -1, record.data(), kSipServerRecordSize, wait, nullptr))
        return 0;
    const std::string n = number(record).substr(0, 63);
    PutText(record, O::kNumber, O::kNumberSize, n);
    PutText(record, O::kSecondNumber, 128, n);
    PutInt(record, 0, static_cast<int32_t>(kSipServerRecordSize));
    const int ok = NetSetConfigByCommand(login, kCommandSipServer, -1, record.data(), kSipServerRecordSize, wait,
                                         nullptr, nullptr) != 0;
    WipeSecret(record.data(), record.size());
    return ok;
}

} // namespace

int CProjectConfigLogic::CopySipLocalNumber(int32_t login)
{
    return PutLocalNumber(login, WaitMs(), [](const std::vector<uint8_t>& record) {
        return GetText(record, SipServerOffsets::kNumber, SipServerOffsets::kNumberSize - 1);
    });
}

int CProjectConfigLogic::WriteLocalNumberText(int32_t login, const std::string& number)
{
    return PutLocalNumber(login, WaitMs(), [&](const std::vector<uint8_t>&) { return number; });
}

int CProjectConfigLogic::WriteSipLocalNumber(int32_t login, const std::string& room, const std::string& building,
                                             const std::string& unit)
{
    return WriteLocalNumberText(login, JoinLocalNumber(Language(), room, building, unit));
}

int CProjectConfigLogic::WriteSipLocalNumberWithSection(int32_t login, const std::string& room,
                                                        const std::string& section, const std::string& building,
                                                        const std::string& unit)
{
    return WriteLocalNumberText(login, section + building + unit + room);
}

int CProjectConfigLogic::WriteLocalNumber(int32_t login, const PROJECT_DEVICE_INFO_EX& d, const std::string& room)
{
    std::string section = FixedText(d.szAreaNum), building = FixedText(d.szBuildingNum), unit = FixedText(d.szUnitNum);
    PrepareLevels(true, Language(), d.bAreaEnable, section, d.bBuildingEnable, building, d.bUnitEnable, unit);
    return d.bAreaEnable ? WriteSipLocalNumberWithSection(login, room, section, building, unit)
                         : WriteSipLocalNumber(login, room, building, unit);
}

int CProjectConfigLogic::WriteRoomNumbers(int32_t login, const PROJECT_DEVICE_INFO_EX* device, uint32_t* err)
{
    if (!device)
        return 0;
    const PROJECT_DEVICE_INFO_EX& d = *device;
    const std::string room = FixedText(d.szNumber), ext = FixedText(d.szSecondNumber);
    const std::string sep(1, Separator());
    const int32_t wait = WaitMs();
    const int32_t type = d.nDevType;
    if (IsProjectDoorStation(type)) {
        const std::string own = type == PROJECT_DEVICE_CONFIRM && !NoExtension(ext) ? room + sep + ext : room;
        if (!ModifyNamed<tagCFG_ZDO_BASIC_INFO>(login, "ZDOBasicInfo", wait, err, [&](tagCFG_ZDO_BASIC_INFO& r) {
                CopyFixedUtf8(r.szNumber, own, 31);
                return true;
            }))
            return 0;
        if (!ModifyNamed<tagCFG_ZDOCALL_INFO>(login, "ZDOCall", wait, err, [&](tagCFG_ZDOCALL_INFO& r) {
                switch (type) {
                case PROJECT_DEVICE_CONFIRM:
                    CopyFixedUtf8(r.szVillaCallZDHNum, room, 31);
                    CopyFixedUtf8(r.szZDOShortNumber, room + sep + ext, 15);
                    break;
                case PROJECT_DEVICE_VILLA:
                    CopyFixedUtf8(r.szVillaCallZDHNum, ext, 31);
                    CopyFixedUtf8(r.szZDOShortNumber, room, 15);
                    break;
                case PROJECT_DEVICE_UNIT:
                    CopyFixedUtf8(r.szZDOShortNumber, room, 15);
                    break;
                default:
                    CopyFixedUtf8(r.szZDOShortNumber, room, 15);
                    CopyFixedUtf8(r.szVillaCallZDHNum, ext, 31);
                    break;
                }
                return true;
            }))
            return 0;
        // A failed local number is a failure, not the success the device
        // list would otherwise show.
        if (!WriteLocalNumber(login, d, own)) {
            StoreError(err, NetGetLastError());
            return 0;
        }
        return 1;
    }
    if (type != PROJECT_DEVICE_MONITOR)
        return 1;

    std::string local = room;
    if (d.bExtNumPresent)
        local = NoExtension(ext) ? room + sep + "0" : room + sep + ext;
    if (!WriteLocalNumber(login, d, local.substr(0, 15))) {
        StoreError(err, NetGetLastError());
        return 0;
    }
    return ModifyNamed<tagCFG_ZDH_NUMBER_INFO>(login, "ZDHNumberInfo", wait, err, [&](tagCFG_ZDH_NUMBER_INFO& r) {
        const PROJECT_MASTZDHINFO* master = d.pMasterZDH.get();
        if (master && master->bFound) {
            CopyFixedUtf8(r.szMainDeviceIP, FixedText(master->szIP), 63);
            CopyFixedUtf8(r.szUsername, FixedText(master->szUserName), 63);
            CopyFixedUtf8(r.szPassword, FixedText(master->szPassword), 63);
        }
        std::memset(r.szShortNumber, 0, sizeof r.szShortNumber);
        if (ext == "0") {
            r.emType = 1;
            CopyFixedUtf8(r.szShortNumber, room + sep + "0", 31);
        } else if (NoExtension(ext)) {
            r.emType = 1;
            CopyFixedUtf8(r.szShortNumber, room, 31);
        } else {
            r.emType = 2;
            CopyFixedUtf8(r.szShortNumber, d.bExtNumPresent ? room + sep + ext : room, 15);
            CopyFixedUtf8(r.szMainNumber, room, 31);
            CopyFixedUtf8(r.szSubNumber, ext, 31);
        }
        return true;
    });
}

int CProjectConfigLogic::WriteSipServer(int32_t login, int32_t isServer, const std::string& serverAddress,
                                        int32_t port, const std::string& textA, const std::string& textB,
                                        uint32_t* err, const std::string& textC, const std::string& textD)
{
    typedef SipServerOffsets O;
    std::vector<uint8_t> record = vdp::SizedRecord(kSipServerRecordSize);
    const int32_t wait = WaitMs();
    if (!NetGetConfigByCommand(login, kCommandSipServer, -1, record.data(), kSipServerRecordSize, wait, nullptr)) {
        StoreError(err, NetGetLastError());
        return 0;
    }
    PutText(record, O::kAddress, O::kAddressSize, serverAddress);
    PutText(record, O::kSecondAddress, O::kAddressSize, serverAddress);
    PutInt(record, O::kPort, port);
    PutInt(record, O::kSecondPort, port);
    if (isServer) {
        PutInt(record, O::kServerKind, 2);
        PutText(record, O::kLocalAddress, O::kTextSize, "0.0.0.0");
    } else {
        PutInt(record, O::kServerKind, 0);
    }
    PutText(record, O::kRegisterPassword, O::kTextSize, textA);
    PutText(record, O::kDomain, O::kTextSize, textB);
    PutText(record, O::kUserName, O::kTextSize, textC);
    PutText(record, O::kPassword, O::kTextSize, textD);
    PutInt(record, 0, static_cast<int32_t>(kSipServerRecordSize));
    const int ok = NetSetConfigByCommand(login, kCommandSipServer, -1, record.data(), kSipServerRecordSize, wait,
                                         nullptr, nullptr) != 0;
    if (!ok)
        StoreError(err, NetGetLastError());
    WipeSecret(record.data(), record.size());
    return ok;
}

int CProjectConfigLogic::WriteZdoType(int32_t login, int32_t projectType, uint32_t* err)
{
    return ModifyNamed<tagCFG_ZDO_BASIC_INFO>(login, "ZDOBasicInfo", WaitMs(), err, [&](tagCFG_ZDO_BASIC_INFO& r) {
        const bool unitFamily = projectType == PROJECT_DEVICE_FENCE || projectType == PROJECT_DEVICE_UNIT;
        const bool villaFamily = projectType == PROJECT_DEVICE_CONFIRM || projectType == PROJECT_DEVICE_VILLA;
        // A device of the other family of door stations keeps its kind.
        if ((r.emDeviceType == 2 && villaFamily) || (r.emDeviceType != 2 && unitFamily))
            return false;
        switch (projectType) {
        case PROJECT_DEVICE_FENCE:
            r.emDeviceType = 2;
            r.emType = 2;
            break;
        case PROJECT_DEVICE_UNIT:
            r.emDeviceType = 2;
            r.emType = 1;
            break;
        case PROJECT_DEVICE_CONFIRM:
            r.emDeviceType = 5;
            r.emType = 1;
            break;
        case PROJECT_DEVICE_VILLA:
            r.emDeviceType = 1;
            r.emType = 1;
            break;
        default:
            break;
        }
        return true;
    });
}

std::string CProjectConfigLogic::MakeZdhRoomNumber(const PROJECT_DEVICE_INFO_EX& d) const
{
    std::string section = FixedText(d.szAreaNum), building = FixedText(d.szBuildingNum), unit = FixedText(d.szUnitNum);
    PrepareLevels(true, Language(), d.bAreaEnable, section, d.bBuildingEnable, building, d.bUnitEnable, unit);
    const std::string room = FixedText(d.szNumber).substr(0, 15);
    if (d.bAreaEnable)
        return section + building + unit + room;
    return JoinLocalNumber(Language(), room, building, unit);
}

std::string CProjectConfigLogic::ZdoTypeText(int32_t type)
{
    return type == ROOM_ZDO_UNIT_STATION ? "Zdo" : type == ROOM_ZDO_FENCE_STATION ? "Wall" : "";
}

std::string CProjectConfigLogic::BuildingUnitCode(const std::string& building, const std::string& unit) const
{
    if (building.empty() || unit.empty())
        return building + unit;
    if (Language() == 0)
        return building + "#" + unit;
    const bool b = std::atoi(building.c_str()) < 10, u = std::atoi(unit.c_str()) < 10;
    return (b ? "0" : "") + building + (u ? "0" : "") + unit;
}
