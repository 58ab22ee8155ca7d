// Named configurations and JSON requests of the door-phone worker.
#include "vdpconfig/VDPRecordIO.h"

#include "base/SFJsonText.h"
#include "config/UIConfigStore.h"
#include "security/WipeSecret.h"
#include "tamblix/DoorPhoneRecords.h"
#include "tamblix/tamblix.h"

#include <json/json.h>

#include <cstddef>
#include <memory>

namespace vdp {

namespace {

// A text member of a configuration and the field that holds it.
struct TextField
{
    const char* member;
    size_t offset;
    size_t size;
};
#define VDP_TEXT(record, member, field)                                                                                \
    {                                                                                                                  \
        member, offsetof(record, field), sizeof(record::field)                                                         \
    }

const TextField kBasicTexts[] = {VDP_TEXT(tagCFG_ZDO_BASIC_INFO, "Number", szNumber),
                                 VDP_TEXT(tagCFG_ZDO_BASIC_INFO, "AnalogVersion", szAnalogVersion)};
const TextField kBuildingTexts[] = {VDP_TEXT(tagCFG_BUILDING_INFO, "IssueNumber", szIssueNumber),
                                    VDP_TEXT(tagCFG_BUILDING_INFO, "SectionNumber", szSectionNumber),
                                    VDP_TEXT(tagCFG_BUILDING_INFO, "BuildingNumber", szBuildingNumber),
                                    VDP_TEXT(tagCFG_BUILDING_INFO, "BuildingUnitNumber", szBuildingUnitNumber),
                                    VDP_TEXT(tagCFG_BUILDING_INFO, "SectionUnitNumber", szSectionUnitNumber),
                                    VDP_TEXT(tagCFG_BUILDING_INFO, "BuildingName", szBuildingName)};
const TextField kCallTexts[] = {VDP_TEXT(tagCFG_ZDOCALL_INFO, "AreaNumber", szAreaNumber),
                                VDP_TEXT(tagCFG_ZDOCALL_INFO, "ZDHMiddleNumberPrefix", szZDHMiddleNumberPrefix),
                                VDP_TEXT(tagCFG_ZDOCALL_INFO, "ZDHLongNumberPrefix", szZDHLongNumberPrefix),
                                VDP_TEXT(tagCFG_ZDOCALL_INFO, "ZDOShortNumber", szZDOShortNumber),
                                VDP_TEXT(tagCFG_ZDOCALL_INFO, "ZDOMiddleNumberPrefix", szZDOMiddleNumberPrefix),
                                VDP_TEXT(tagCFG_ZDOCALL_INFO, "ZDOLongNumbrPrefix", szZDOLongNumbrPrefix),
                                VDP_TEXT(tagCFG_ZDOCALL_INFO, "ZDSLongNumber", szZDSLongNumber),
                                VDP_TEXT(tagCFG_ZDOCALL_INFO, "VillaCallZDHNum", szVillaCallZDHNum)};
const TextField kCallInfoTexts[] = {VDP_TEXT(tagCFG_ZDO_CALL_INFO, "MainZdoIP", szMainZdoIP),
                                    VDP_TEXT(tagCFG_ZDO_CALL_INFO, "ManagerNumber", szManagerNumber),
                                    VDP_TEXT(tagCFG_ZDO_CALL_INFO, "UrgentNumber", szUrgentNumber)};
const TextField kNumberTexts[] = {VDP_TEXT(tagCFG_ZDH_NUMBER_INFO, "ShortNumber", szShortNumber),
                                  VDP_TEXT(tagCFG_ZDH_NUMBER_INFO, "MiddleNumber", szMiddleNumber),
                                  VDP_TEXT(tagCFG_ZDH_NUMBER_INFO, "VirtualNumber", szVirtualNumber),
                                  VDP_TEXT(tagCFG_ZDH_NUMBER_INFO, "MainNumber", szMainNumber),
                                  VDP_TEXT(tagCFG_ZDH_NUMBER_INFO, "SubNumber", szSubNumber),
                                  VDP_TEXT(tagCFG_ZDH_NUMBER_INFO, "MainDeviceIP", szMainDeviceIP),
                                  VDP_TEXT(tagCFG_ZDH_NUMBER_INFO, "Username", szUsername),
                                  VDP_TEXT(tagCFG_ZDH_NUMBER_INFO, "Password", szPassword)};
// Entries of the two lists; the short credentials of a station follow its long ones.
const TextField kStationTexts[] = {VDP_TEXT(tagCFG_ZDO_INFO, "Address", szAddress),
                                   VDP_TEXT(tagCFG_ZDO_INFO, "MiddleNumber", szMiddleNumber),
                                   VDP_TEXT(tagCFG_ZDO_INFO, "MachineAddress", szMachineAddress),
                                   VDP_TEXT(tagCFG_ZDO_INFO, "RingFile", szRingFile),
                                   VDP_TEXT(tagCFG_ZDO_INFO, "Username", szUserNameEx),
                                   VDP_TEXT(tagCFG_ZDO_INFO, "Password", szPasswordEx)};
const TextField kStationShortTexts[] = {VDP_TEXT(tagCFG_ZDO_INFO, "Username", szUserName),
                                        VDP_TEXT(tagCFG_ZDO_INFO, "Password", szPassword)};
const TextField kCameraTexts[] = {VDP_TEXT(tagCFG_ZDH_REMOTE_IPC, "Address", szAddress),
                                  VDP_TEXT(tagCFG_ZDH_REMOTE_IPC, "MachineAddress", szMachineAddress),
                                  VDP_TEXT(tagCFG_ZDH_REMOTE_IPC, "UserName", szUserName),
                                  VDP_TEXT(tagCFG_ZDH_REMOTE_IPC, "Password", szPassword)};
#undef VDP_TEXT

struct Flat
{
    const char* name;
    size_t recordSize;
    const TextField* fields;
    size_t count;
};
#define VDP_FLAT(name, record, table)                                                                                  \
    {                                                                                                                  \
        name, sizeof(record), table, sizeof(table) / sizeof(table[0])                                                  \
    }
const Flat kFlats[] = {VDP_FLAT("ZDOBasicInfo", tagCFG_ZDO_BASIC_INFO, kBasicTexts),
                       VDP_FLAT("Building", tagCFG_BUILDING_INFO, kBuildingTexts),
                       VDP_FLAT("ZDOCall", tagCFG_ZDOCALL_INFO, kCallTexts),
                       VDP_FLAT("ZDOCallInfo", tagCFG_ZDO_CALL_INFO, kCallInfoTexts),
                       VDP_FLAT("ZDHNumberInfo", tagCFG_ZDH_NUMBER_INFO, kNumberTexts)};
#undef VDP_FLAT

bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// A string member up to its first zero, cut on a character boundary to the field.
void ReadField(const Json::Value& object, const TextField& f, char* base)
{
    if (!object.isObject())
        return;
    const Json::Value* v = object.find(f.member, f.member + std::strlen(f.member));
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!v || !v->isString() || !v->getString(&begin, &end) || !begin)
        return;
    const std::string text(begin, strnlen(begin, static_cast<size_t>(end - begin)));
    CopyBoundedText(base + f.offset, f.size, text.c_str(), FieldCode::Utf8);
}
// Replaces a member the converter wrote with the field's UTF-8 text.
void WriteField(Json::Value& object, const TextField& f, const char* base)
{
    if (object.isObject() && object.isMember(f.member))
        object[f.member] = BoundedText(base + f.offset, f.size);
}

// Every text value of the tree is wiped before the tree goes: passwords are among them.
void WipeTexts(Json::Value& v)
{
    if (v.isString()) {
        const char* begin = nullptr;
        const char* end = nullptr;
        if (v.getString(&begin, &end) && begin)
            WipeSecret(const_cast<char*>(begin), static_cast<size_t>(end - begin));
    } else if (v.isObject() || v.isArray()) {
        for (Json::Value& child : v)
            WipeTexts(child);
    }
}
struct WipedTree
{
    Json::Value root;
    ~WipedTree() { WipeTexts(root); }
};

std::string CameraKey(int i)
{
    char key[8];
    std::snprintf(key, sizeof(key), "Ipc%02d", i);
    return key;
}

// Reads (toRecord) or writes the texts of the known configurations between a
// table and a record.
void Exchange(const char* name, Json::Value& table, void* record, uint32_t size, bool toRecord)
{
    char* base = static_cast<char*>(record);
    Json::Value& object = table.isArray() && !table.empty() ? table[0u] : table;
    for (const Flat& flat : kFlats) {
        if (!Is(name, flat.name) || size < flat.recordSize)
            continue;
        for (size_t i = 0; i < flat.count; ++i)
            toRecord ? ReadField(object, flat.fields[i], base) : WriteField(object, flat.fields[i], base);
        return;
    }
    if (Is(name, "ZDOInfo") && size >= sizeof(tagCFG_ZDO_LIST) && table.isObject()) {
        auto* list = static_cast<tagCFG_ZDO_LIST*>(record);
        const int count = std::max(0, std::min(list->nCount, 128));
        for (int i = 0; i < count; ++i) {
            tagCFG_ZDO_INFO& entry = list->stuZDOInfo[i];
            // The entry's key is the member's name (ASCII on every device).
            const std::string key = FixedText(entry.szName);
            if (key.empty() || !table.isMember(key))
                continue;
            Json::Value& member = table[key];
            char* at = reinterpret_cast<char*>(&entry);
            for (const TextField& f : kStationTexts)
                toRecord ? ReadField(member, f, at) : WriteField(member, f, at);
            if (toRecord) {
                for (const TextField& f : kStationShortTexts)
                    ReadField(member, f, at);
            } else if (!entry.bLongCredentials) {
                for (const TextField& f : kStationShortTexts)
                    WriteField(member, f, at);
            }
        }
    } else if (Is(name, "ZDHRemoteIPCInfo") && size >= sizeof(tagCFG_ZDH_REMOTE_IPC_INFO) && table.isObject()) {
        auto* cameras = static_cast<tagCFG_ZDH_REMOTE_IPC_INFO*>(record);
        for (int i = 0; i < 64; ++i) {
            const std::string key = CameraKey(i);
            if (!table.isMember(key))
                continue;
            char* at = reinterpret_cast<char*>(&cameras->stuRemoteIPC[i]);
            for (const TextField& f : kCameraTexts)
                toRecord ? ReadField(table[key], f, at) : WriteField(table[key], f, at);
        }
    }
}

} // namespace

bool ParseUtf8Config(const char* name, const char* text, void* record, uint32_t size)
{
    int32_t returned = 0;
    if (!text || CORVA_ParseData(name, text, record, size, &returned) != 1)
        return false;
    WipedTree reply;
    if (SF_SOFT_BASE::ParseJsonText(text, std::strlen(text), reply.root) != SF_SOFT_BASE::JsonFault::None)
        return true;
    if (reply.root.isObject() && reply.root["params"].isObject() && reply.root["params"].isMember("table"))
        Exchange(name, reply.root["params"]["table"], record, size, true);
    return true;
}

bool ReadUtf8Config(int32_t loginHandle, const char* name, void* record, uint32_t size, int32_t waitMs)
{
    std::vector<char> text(kTextBuffer);
    bool ok = GetNamedText(loginHandle, name, -1, text, waitMs) && ParseUtf8Config(name, text.data(), record, size);
    WipeSecret(text.data(), text.size());
    return ok;
}

bool QueryUtf8Config(int32_t loginHandle, const char* name, void* record, uint32_t size)
{
    return ReadUtf8Config(loginHandle, name, record, size, CUIConfigStore::Instance().GetUpdateWaittimeSec() * 1000);
}

bool PackUtf8Config(const char* name, const void* record, uint32_t size, std::vector<char>& text)
{
    text.assign(kTextBuffer, '\0');
    if (CORVA_PacketData(name, record, size, text.data(), kTextBuffer - 1) != 1)
        return false;
    WipedTree packed;
    if (SF_SOFT_BASE::ParseJsonText(text.data(), strnlen(text.data(), text.size()), packed.root) !=
        SF_SOFT_BASE::JsonFault::None)
        return false;
    Exchange(name, packed.root, const_cast<void*>(record), size, false);
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    std::string out = Json::writeString(writer, packed.root);
    WipeSecret(text.data(), text.size());
    const bool fits = out.size() < kTextBuffer;
    if (fits)
        std::memcpy(text.data(), out.data(), out.size());
    WipeSecret(out);
    return fits;
}

int32_t SetUtf8Config(int32_t loginHandle, const char* name, const void* record, uint32_t size, int32_t waitMs,
                      uint32_t* error)
{
    std::vector<char> text;
    int32_t ok = 0;
    if (PackUtf8Config(name, record, size, text)) {
        int32_t restart = 0, err = 0;
        ok = NetSetNamedConfig(loginHandle, name, -1, text.data(), kTextBuffer, &err, &restart, waitMs);
        if (!ok && error)
            *error = NetGetLastError();
    } else if (error) {
        *error = CORVA_ERR_SERIALIZE;
    }
    WipeSecret(text.data(), text.size());
    return ok;
}

bool GetNamedText(int32_t loginHandle, const char* name, int channel, std::vector<char>& text, int32_t waitMs)
{
    if (text.size() < 2)
        return false;
    std::fill(text.begin(), text.end(), '\0');
    int32_t error = 0;
    return NetGetNamedConfig(loginHandle, name, channel, text.data(), static_cast<uint32_t>(text.size() - 1), &error,
                             waitMs) == 1;
}

int32_t SetNamedConfig(int32_t loginHandle, const char* name, const void* record, uint32_t size, int32_t waitMs,
                       uint32_t* error)
{
    std::vector<char> text(kTextBuffer, '\0');
    int32_t ok = 0;
    if (CORVA_PacketData(name, record, size, text.data(), kTextBuffer - 1)) {
        int32_t restart = 0, err = 0;
        ok = NetSetNamedConfig(loginHandle, name, -1, text.data(), kTextBuffer, &err, &restart, waitMs);
        if (!ok && error)
            *error = NetGetLastError();
    } else if (error) {
        *error = CORVA_ERR_SERIALIZE;
    }
    return ok;
}

bool SendJson(int32_t loginHandle, const std::string& request, std::vector<char>& reply, int32_t waitMs)
{
    if (reply.size() < 2)
        return false;
    std::fill(reply.begin(), reply.end(), '\0');
    return NetSendJsonRequest(loginHandle, request.c_str(), static_cast<uint32_t>(request.size()), reply.data(),
                              static_cast<uint32_t>(reply.size() - 1), 0, waitMs) != 0;
}

} // namespace vdp
