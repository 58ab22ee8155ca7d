// The relation writers: an indoor monitor's door-station list, and a door
// station's contacts and call address list.
#include "vdpproject/ProjectConfigLogic.h"
#include "base/SFFixedText.h"
#include "base/SFLocalText.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include "corvalink/corvalink.h"
#include "security/WipeSecret.h"
#include "tamblix/DoorPhoneRecords.h"
#include "tamblix/tamblix.h"
#include "vdpconfig/VDPRecordIO.h"
#include "vdpproject/VDPProjectTypes.h"

#include <json/json.h>

#include <QDebug>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void StoreError(uint32_t* err, uint32_t code)
{
    if (err)
        *err = code;
}
bool NoExtension(const std::string& ext) { return ext.empty() || ext == "/"; }

constexpr int32_t kJsonWaitMs = 5000;
constexpr uint32_t kJsonReplySize = 32768;

// The monitor's door stations in list order with their place in the device's
// list: a main door station goes first, the others fill the list from its end.
std::vector<std::pair<size_t, const PROJECT_ROOMZDO_INFO*>> StationSlots(const PROJECT_DEVICE_INFO_EX& d, size_t n)
{
    std::vector<std::pair<size_t, const PROJECT_ROOMZDO_INFO*>> places;
    size_t next = n;
    size_t taken = 0;
    for (const PROJECT_ROOMZDO_INFO& z : d.lstRoomZDO) {
        if (taken++ == n)
            break;
        places.emplace_back(z.bMain == 1 ? 0 : --next, &z);
    }
    return places;
}

std::string MachineAddress(size_t index, const PROJECT_ROOMZDO_INFO& z)
{
    const std::string name = FixedText(z.szMachineAddr);
    if (index == 0 || !name.empty())
        return name;
    char text[32];
    std::snprintf(text, sizeof text, "Sub ZDO %zu", index);
    return text;
}

// One JSON request through the record form of the request call; false when
// it was not answered or the answer is no JSON object.
bool SendJsonRecord(int32_t login, const Json::Value& request, Json::Value& reply, uint32_t* err)
{
    const std::string text = request.toStyledString();
    std::vector<char> buffer(kJsonReplySize, '\0');
    NetJsonRequestIn in{};
    in.dwSize = sizeof in;
    in.request = text.c_str();
    in.length = static_cast<uint32_t>(text.size());
    NetJsonRequestOut out{};
    out.dwSize = sizeof out;
    out.reply = buffer.data();
    out.replySize = kJsonReplySize;
    if (!NetSendJsonRequestRecord(login, &in, &out, kJsonWaitMs)) {
        StoreError(err, NetGetLastError());
        return false;
    }
    buffer.back() = '\0';
    if (!SF_SOFT_BASE::ParseJsonObject(buffer.data(), buffer.size(), reply)) {
        StoreError(err, CORVA_ERR_RETURN_DATA);
        return false;
    }
    return true;
}

bool ResultTrue(const Json::Value& reply) { return SF_SOFT_BASE::JsonBool(SF_SOFT_BASE::JsonMember(reply, "result"), false); }

void SetIfPresent(Json::Value& entry, const char* member, const Json::Value& value)
{
    if (entry.isObject() && entry.isMember(member))
        entry[member] = value;
}

} // namespace

int CProjectConfigLogic::WriteRelations(int32_t login, const PROJECT_DEVICE_INFO_EX* device, uint32_t* err)
{
    if (!device || device->nDevType == PROJECT_DEVICE_NONE)
        return 0;
    const PROJECT_DEVICE_INFO_EX& d = *device;
    if (d.nDevType != PROJECT_DEVICE_MONITOR)
        return WriteContacts(login, d, false, err);

    const std::string ext = FixedText(d.szSecondNumber);
    if ((Language() == 0 && !NoExtension(ext) && ext != "0") || d.lstRoomZDO.empty())
        return 1;
    const size_t n = std::min(d.lstRoomZDO.size(), kMaxZdoStations);
    const bool capped = d.lstRoomZDO.size() > kMaxZdoStations;
    std::vector<char> text(vdp::kTextBuffer, '\0');
    if (!vdp::GetNamedText(login, "ZDOInfo", -1, text, WaitMs())) {
        StoreError(err, NetGetLastError());
        return 0;
    }
    auto list = std::make_unique<tagCFG_ZDO_LIST>();
    std::memset(list.get(), 0, sizeof *list);
    int32_t length = 0;
    if (!CORVA_ParseData("ZDOInfo", text.data(), list.get(), sizeof *list, &length)) {
        StoreError(err, CORVA_ERR_RETURN_DATA);
        return 0;
    }
    const size_t count = static_cast<size_t>(std::max(0, std::min<int32_t>(list->nCount, kMaxZdoStations)));
    for (const auto& slot : StationSlots(d, n)) {
        tagCFG_ZDO_INFO& e = list->stuZDOInfo[slot.first];
        const PROJECT_ROOMZDO_INFO& z = *slot.second;
        // A place beyond the device's own list gets a name, or it would not be sent.
        if (e.szName[0] == 0) {
            char name[16];
            std::snprintf(name, sizeof name, "Zdo%03zu", slot.first);
            CopyFixedUtf8(e.szName, name);
        }
        e.bEnable = 1;
        CopyFixedUtf8(e.szAddress, FixedText(z.szIP), 63);
        e.emType = z.nKind;
        // The record keeps these texts in the local code page; the project's are UTF-8.
        CopyFixedLocalFromUtf8(e.szMachineAddress, MachineAddress(slot.first, z), 127);
        e.bLongCredentials = 1;
        CopyFixedLocalFromUtf8(e.szUserNameEx, FixedText(z.szUserName), 127);
        std::string secret = FixedText(z.szPassword);
        CopyFixedLocalFromUtf8(e.szPasswordEx, secret, 127);
        WipeSecret(secret);
    }
    for (size_t i = n; i < count; ++i) {
        list->stuZDOInfo[i].bEnable = 0;
        CopyFixedUtf8(list->stuZDOInfo[i].szAddress, "0.0.0.0");
    }
    list->nCount = static_cast<int32_t>(std::max(count, n));
    uint32_t code = 0;
    const int ok = vdp::SetNamedConfig(login, "ZDOInfo", list.get(), sizeof *list, WaitMs(), &code);
    WipeSecret(list.get(), sizeof *list);
    if (!ok) {
        StoreError(err, code);
        return 0;
    }
    if (capped) {
        StoreError(err, CORVA_ERR_ILLEGAL_PARAM);
        return 0;
    }
    return 1;
}

int CProjectConfigLogic::WriteRelationsJson(int32_t login, const PROJECT_DEVICE_INFO_EX* device, uint32_t* err)
{
    if (!device || device->nDevType == PROJECT_DEVICE_NONE)
        return 0;
    const PROJECT_DEVICE_INFO_EX& d = *device;
    if (d.nDevType != PROJECT_DEVICE_MONITOR)
        return WriteContacts(login, d, true, err);
    if (d.lstRoomZDO.empty())
        return 1;

    Json::Value get;
    get["method"] = "configManager.getConfig";
    get["params"]["name"] = "ZDOInfo";
    Json::Value reply;
    if (!SendJsonRecord(login, get, reply, err))
        return 0;
    // Only a table the device sent back can be changed and written.
    const Json::Value& params = reply["params"];
    if (!ResultTrue(reply) || !params.isObject() || !params["table"].isObject()) {
        StoreError(err, CORVA_ERR_RETURN_DATA);
        return 0;
    }
    Json::Value table = params["table"];
    const Json::Value::Members names = table.getMemberNames();
    const size_t n = std::min(d.lstRoomZDO.size(), kMaxZdoStations);
    const bool capped = d.lstRoomZDO.size() > kMaxZdoStations;
    // Each door station needs a place of the device's own list.
    if (n > names.size()) {
        StoreError(err, CORVA_ERR_ILLEGAL_PARAM);
        return 0;
    }
    for (const auto& slot : StationSlots(d, n)) {
        Json::Value& e = table[names[slot.first]];
        const PROJECT_ROOMZDO_INFO& z = *slot.second;
        SetIfPresent(e, "Address", FixedText(z.szIP));
        SetIfPresent(e, "Type", ZdoTypeText(z.nKind));
        SetIfPresent(e, "Enable", true);
        if (e.isObject() && e.isMember("MiddleNumber")) {
            e["MiddleNumber"] = FixedText(z.szMiddleNumber);
            qDebug() << "MiddleNumber: " << FixedText(z.szMiddleNumber).c_str() << " "
                     << "szID: " << FixedText(z.szNumber).c_str();
        }
        const bool longForm = z.bEnable != 0;
        SetIfPresent(e, "Username", longForm ? FixedText(z.szUserName) : FixedText(z.szShortUserName));
        SetIfPresent(e, "Password", longForm ? FixedText(z.szPassword) : FixedText(z.szShortPassword));
        SetIfPresent(e, "MachineAddress", MachineAddress(slot.first, z));
    }
    for (size_t i = n; i < names.size(); ++i) {
        SetIfPresent(table[names[i]], "Enable", false);
        SetIfPresent(table[names[i]], "Address", "0.0.0.0");
    }
    Json::Value set;
    set["method"] = "configManager.setConfig";
    set["params"]["name"] = "ZDOInfo";
    set["params"]["table"] = table;
    Json::Value answer;
    if (!SendJsonRecord(login, set, answer, err))
        return 0;
    if (!ResultTrue(answer)) {
        StoreError(err, CORVA_ERR_RETURN_DATA);
        return 0;
    }
    if (capped) {
        StoreError(err, CORVA_ERR_ILLEGAL_PARAM);
        return 0;
    }
    return 1;
}

int CProjectConfigLogic::WriteContacts(int32_t login, const PROJECT_DEVICE_INFO_EX& d, bool json, uint32_t* err)
{
    if (d.lstUnitPeer.empty())
        return 1;
    const std::string sep(1, Separator());
    const std::string building = FixedText(d.szBuildingNum), unit = FixedText(d.szUnitNum);
    const std::string code = BuildingUnitCode(building, unit);
    const int32_t wait = WaitMs();
    auto addresses = std::make_unique<ZDO_ADDRESS_LIST>();
    std::memset(addresses.get(), 0, sizeof *addresses);
    addresses->dwSize = sizeof *addresses;
    bool tooManyAddresses = false;
    std::vector<ZDO_CONTACT_RECORD> batch;
    batch.reserve(kContactBatch);
    auto flush = [&]() {
        if (batch.empty())
            return true;
        NET_RECORDSET_INSERT_IN in{};
        in.dwSize = sizeof in;
        in.emType = CORVA_RECORD_CONTACT;
        in.pRecords = batch.data();
        in.nBufLen = static_cast<int32_t>(batch.size() * sizeof(ZDO_CONTACT_RECORD));
        const bool ok = NetInsertRecordsBatch(login, CORVA_CTRL_RECORDSET_INSERT_BATCH, &in, nullptr, wait) != 0;
        if (!ok)
            StoreError(err, NetGetLastError());
        WipeSecret(batch.data(), batch.size() * sizeof(ZDO_CONTACT_RECORD));
        batch.clear();
        return ok;
    };

    for (const PROJECT_UNITPEER_INFO& p : d.lstUnitPeer) {
        ZDO_CONTACT_RECORD c;
        std::memset(&c, 0, sizeof c);
        c.dwSize = sizeof c;
        const std::string room = FixedText(p.szNumber), ext = FixedText(p.szSecondNumber);
        if (p.nKind == UNIT_PEER_MONITOR) {
            std::string shortNumber = room;
            if (d.bExtNumPresent && !NoExtension(ext))
                shortNumber = room + sep + ext;
            else if (d.bExtNumPresent && !json && Language() != 0)
                shortNumber = room + "-0";
            shortNumber = shortNumber.substr(0, 15);
            CopyFixedUtf8(c.szShortNumber, shortNumber);
            CopyFixedUtf8(c.szMiddleNumber, unit + sep + shortNumber);
            CopyFixedUtf8(c.szBuilding, building);
            CopyFixedUtf8(c.szUnit, unit);
            CopyFixedUtf8(c.szBuildingUnit, code);
            CopyFixedUtf8(c.szLongNumber, code.empty() ? shortNumber : code + sep + shortNumber);
            CopyFixedUtf8(c.szExtension, d.bExtNumPresent ? room : "-1");
            c.nKind = 1;
        } else {
            CopyFixedUtf8(c.szShortNumber, room);
            CopyFixedUtf8(c.szMiddleNumber, room);
            CopyFixedUtf8(c.szLongNumber, room);
            c.nKind = 2;
            if (addresses->nCount < static_cast<int32_t>(kMaxCallAddresses)) {
                ZDO_ADDRESS_ENTRY& a = addresses->entries[addresses->nCount++];
                CopyFixedUtf8(a.szAddress, json ? FixedText(p.szIP) : std::string("127.0.0.1"));
                CopyFixedUtf8(a.szNumber, room, 15);
                CopyFixedUtf8(a.szUserName, FixedText(p.szUserName), 15);
                CopyFixedUtf8(a.szPassword, FixedText(p.szPassword), 15);
            } else {
                tooManyAddresses = true;
            }
        }
        c.bValid = 1;
        CopyFixedUtf8(c.szFirstText, FixedText(p.szRelationA), 31);
        CopyFixedUtf8(c.szSecondText, FixedText(p.szRelationB), 31);
        CopyFixedUtf8(c.szNetAddress, FixedText(p.szIP), 39);
        CopyFixedUtf8(c.szRegisterPassword, FixedText(p.szSipTextA), 63);
        batch.push_back(c);
        if (batch.size() == kContactBatch && !flush())
            return 0;
    }
    if (!flush())
        return 0;
    int ok = 1;
    if (addresses->nCount > 0) {
        ok = NetSetConfigByCommand(login, CORVA_COMMAND_CALL_ADDRESS_LIST, json ? 0 : -1, addresses.get(),
                                   sizeof *addresses, wait, nullptr, nullptr) != 0;
        if (!ok)
            StoreError(err, NetGetLastError());
    }
    WipeSecret(addresses.get(), sizeof *addresses);
    if (ok && tooManyAddresses) {
        StoreError(err, CORVA_ERR_ILLEGAL_PARAM);
        return 0;
    }
    return ok;
}
