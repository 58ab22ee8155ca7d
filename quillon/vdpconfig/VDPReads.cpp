// Reads of door stations, indoor monitors and management stations (loop 3).
#include "vdpconfig/VDPOperations.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include "base/SFTraceLog.h"
#include "security/WipeSecret.h"
#include "session/DeviceLogin.h"
#include "tamblix/tamblix.h"
#include "vdpconfig/VDPRecordIO.h"

#include <json/json.h>

#include <cstring>

using vdp::GetInt;
using vdp::GetText;

namespace {

// Indoor monitors whose models carry fewer settings (reduced sections).
const char* const kLimitedModels[] = {"ZDH-L10", "ZDH-L11", "ZDH-L20", "ZDH-L21"};

// The trimmed door-station list the tabs get: the entries' addresses and long
// credentials, every long-field flag set.
std::shared_ptr<tagCFG_ZDO_LIST> TrimmedList(const tagCFG_ZDO_LIST& list)
{
    auto out = std::make_shared<tagCFG_ZDO_LIST>();
    // Starts from zero, so fields that are not copied below stay empty for the tabs instead of
    // passing on more of the device's record.
    std::memset(out.get(), 0, sizeof(*out));
    out->nCount = list.nCount;
    // All 128 slots are walked whatever nCount says, so an entry keeps its position in the trimmed
    // list.
    for (int i = 0; i < 128; ++i) {
        const tagCFG_ZDO_INFO& from = list.stuZDOInfo[i];
        tagCFG_ZDO_INFO& to = out->stuZDOInfo[i];
        to.bEnable = from.bEnable;
        CopyFixedUtf8(to.szAddress, FixedText(from.szAddress));
        // A long device text is cut, never copied past the field.
        CopyFixedUtf8(to.szMachineAddress, FixedText(from.szMachineAddress));
        CopyFixedUtf8(to.szUserNameEx, FixedText(from.szUserNameEx));
        CopyFixedUtf8(to.szPasswordEx, FixedText(from.szPasswordEx));
        // Set on each slot even if the device did not set it, because the user name and password
        // are handed on only in the two Ex fields.
        to.bLongCredentials = 1;
    }
    return out;
}

// Reads "ZDOInfo" into list; false with the library error when the text does
// not come, false without one when it does not convert.
bool ReadZDOList(int32_t loginHandle, tagCFG_ZDO_LIST& list, int32_t waitMs, unsigned long& error, bool& textRead)
{
    std::vector<char> text(vdp::kTextBuffer);
    std::memset(&list, 0, sizeof(list));
    textRead = vdp::GetNamedText(loginHandle, "ZDOInfo", -1, text, waitMs);
    if (!textRead) {
        // error changes only here. After a conversion failure it keeps the caller's earlier value,
        // and textRead is what tells the two cases apart.
        error = NetGetLastError();
        return false;
    }
    return vdp::ParseUtf8Config("ZDOInfo", text.data(), &list, sizeof(list));
}

} // namespace

// Reads a door station piece by piece and posts each piece as it arrives, so the tab may already
// be partly filled when a later query fails. Whichever way it ends, one SetConfig_RetEx is posted
// last: fail sends it on the early returns, the final statement on success.
void CVDPOperations::GetZDODevConfig(int32_t loginHandle)
{
    typedef SipServerOffsets O;
    // Also remembers errors that do not stop the read, from the model query, the keep-alive
    // request or the door-station list.
    unsigned long error = 0;
    auto fail = [this](unsigned long code) {
        PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetConfig_RetEx",
                  [code](IVDPConfigTab& t) { t.SetConfig_RetEx(VDP_OPR_GET_ZDO_CONFIG, false, code, false); });
    };
    std::string type = QueryDeviceType(loginHandle, error);
    // A type without ZDO ends the read, possibly with error 0 when the device answered with
    // another model. A failed query whose stored type contains ZDO goes on, with its error kept
    // for the closing result.
    if (type.find("ZDO") == std::string::npos)
        return fail(error);
    tagCFG_ZDO_BASIC_INFO basic;
    std::memset(&basic, 0, sizeof(basic));
    if (!vdp::QueryUtf8Config(loginHandle, "ZDOBasicInfo", &basic, sizeof(basic)))
        return fail(error);

    // The keep-alive values the door-station tab shows and the keep-alive write sends.
    std::vector<char> reply(10240);
    const std::string request = "{\"method\" : \"configManager.getConfig\", \"params\" : { \"name\" :  \"SIPKeepAlive\"}}";
    if (!vdp::SendJson(loginHandle, request, reply, 3000)) {
        // Not fatal: the read continues, and the code is reported with the closing result unless
        // the list read replaces it. The values already held by SipKeepAlive stay.
        error = NetGetLastError();
    } else {
        Json::Value root;
        SF_SOFT_BASE::ParseJsonReply(reply.data(), reply.size(), root);
        const Json::Value& table = SF_SOFT_BASE::JsonMember(SF_SOFT_BASE::JsonMember(root, "params"), "table");
        const Json::Value& time = SF_SOFT_BASE::JsonMember(table, "KeepAliveTime");
        const Json::Value& fails = SF_SOFT_BASE::JsonMember(table, "FailTimes");
        const Json::Value& enable = SF_SOFT_BASE::JsonMember(table, "SipServerEnable");
        // All three fields must have the right type before one is stored; otherwise SendKeepAlive
        // could later write a mix of two devices' values.
        if (time.isInt() && fails.isInt() && enable.isBool()) {
            SipKeepAlive().keepAliveTime = SF_SOFT_BASE::JsonInt(time, 0);
            SipKeepAlive().failTimes = SF_SOFT_BASE::JsonInt(fails, 0);
            SipKeepAlive().serverEnable = SF_SOFT_BASE::JsonBool(enable, false);
        } else {
            SF_TRACE_LOG(2, "SIPKeepAlive's format is not true");
        }
    }

    auto kind = static_cast<VideoTalkDeviceType>(DoorStationKind(basic.emDeviceType, basic.emType));
    std::string number = FixedText(basic.szNumber);
    PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetVideoTalkInfo",
              [kind, number, type](IVDPConfigTab& t) { t.SetVideoTalkInfo(kind, number, type); });

    std::vector<uint8_t> registrar = vdp::SizedRecord(kRegistrarRecordSize);
    if (!NetGetConfigByCommand(loginHandle, kCommandRegistrar, 0, registrar.data(), kRegistrarRecordSize, WaitMs(),
                               nullptr))
        return fail(NetGetLastError());
    int32_t registrarType = GetInt(registrar, kRegistrarTypeOffset);
    PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetRegistarInfo",
              [kind, registrarType](IVDPConfigTab& t) { t.SetRegistarInfo(kind, registrarType); });

    bool chinese = m_nLanguage.load() != 0;
    // With registrar type 1 the DialRule and Building settings are not read; the tab gets disabled
    // switches with the text 0 instead. The Chn form differs in also carrying the section number.
    if (registrarType == 1) {
        if (chinese)
            PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetBuildingInfoChn",
                      [](IVDPConfigTab& t) { t.SetBuildingInfoChn(0, "0", 0, "0", 0, "0"); });
        else
            PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetBuildingInfo",
                      [](IVDPConfigTab& t) { t.SetBuildingInfo(0, "0", 0, "0"); });
    } else {
        tagCFG_DIALRULE_INFO dial;
        tagCFG_BUILDING_INFO building;
        std::memset(&dial, 0, sizeof(dial));
        std::memset(&building, 0, sizeof(building));
        if (!QueryDevConfig(loginHandle, "DialRule", &dial, sizeof(dial)) ||
            !vdp::QueryUtf8Config(loginHandle, "Building", &building, sizeof(building)))
            return fail(NetGetLastError());
        // The building and unit switches come from DialRule but their numbers from Building; the
        // section takes both from Building.
        int be = dial.bBuildingModeEnable, ue = dial.bUnitModeEnable, se = building.bEnableSection ? 1 : 0;
        std::string b = FixedText(building.szBuildingNumber), u = FixedText(building.szBuildingUnitNumber);
        std::string sec = FixedText(building.szSectionNumber);
        if (chinese)
            PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetBuildingInfoChn",
                      [=](IVDPConfigTab& t) { t.SetBuildingInfoChn(se, sec, be, b, ue, u); });
        else
            PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetBuildingInfo",
                      [=](IVDPConfigTab& t) { t.SetBuildingInfo(be, b, ue, u); });
    }

    tagCFG_ZDO_CALL_INFO callInfo;
    std::memset(&callInfo, 0, sizeof(callInfo));
    if (!vdp::QueryUtf8Config(loginHandle, "ZDOCallInfo", &callInfo, sizeof(callInfo)))
        return fail(NetGetLastError());
    {
        int32_t rule = callInfo.emRoomRule;
        std::string manager = FixedText(callInfo.szManagerNumber);
        int group = callInfo.bGroupCallEnable ? 1 : 0;
        int maxExt = callInfo.nMaxExtensionIndex;
        PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetZDOCallInfoEx",
                  [=](IVDPConfigTab& t) { t.SetZDOCallInfoEx(rule, manager, group, maxExt); });
    }
    // ZDOCall is asked only of these two kinds, so a station of another kind is not failed for
    // lacking it.
    if (kind == VT_CONFIRM_STATION || kind == VT_VILLA_STATION) {
        tagCFG_ZDOCALL_INFO call;
        std::memset(&call, 0, sizeof(call));
        if (!vdp::QueryUtf8Config(loginHandle, "ZDOCall", &call, sizeof(call)))
            return fail(NetGetLastError());
        std::string villa = FixedText(call.szVillaCallZDHNum);
        PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetZDOCallInfo",
                  [villa](IVDPConfigTab& t) { t.SetZDOCallInfo(villa); });
    }

    {
        auto list = std::make_unique<tagCFG_ZDO_LIST>();
        bool textRead = false;
        // A list that cannot be read does not end the operation: SetNetInfo is not posted, and a
        // library error stays in error for the closing result.
        if (ReadZDOList(loginHandle, *list, WaitMs(), error, textRead)) {
            std::shared_ptr<tagCFG_ZDO_LIST> trimmed = TrimmedList(*list);
            PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetNetInfo",
                      [trimmed](IVDPConfigTab& t) { t.SetNetInfo(trimmed); });
        }
    }

    std::vector<uint8_t> sip = vdp::SizedRecord(kSipServerRecordSize);
    if (!NetGetConfigByCommand(loginHandle, kCommandSipServer, -1, sip.data(), kSipServerRecordSize, WaitMs(),
                               nullptr))
        return fail(NetGetLastError());
    int serverKind = GetInt(sip, O::kServerKind);
    std::string address = GetText(sip, O::kAddress, O::kAddressSize);
    int port = GetInt(sip, O::kPort);
    std::string domain = GetText(sip, O::kDomain, O::kTextSize);
    std::string registerPassword = GetText(sip, O::kRegisterPassword, O::kTextSize);
    std::string user = GetText(sip, O::kUserName, O::kTextSize);
    std::string password = GetText(sip, O::kPassword, O::kTextSize);
    int enable = GetInt(sip, O::kEnable);
    // Everything needed has been copied into strings by now, so the raw record with its passwords
    // can be wiped before the posts, which carry the copies.
    WipeSecret(sip.data(), sip.size());
    // The two posts overlap, but the order differs: here the domain comes before the register
    // password, below after it. Both are strings, so the compiler would not notice a swap.
    PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetSipServerInfo", [=](IVDPConfigTab& t) {
        t.SetSipServerInfo(serverKind, address, port, domain, registerPassword);
    });
    PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetSipSvrInfo", [=](IVDPConfigTab& t) {
        t.SetSipSvrInfo(address, port, registerPassword, domain, user, password, enable);
    });
    // Success can carry a non-zero error left by a step that did not stop the read.
    PostToTab("GetZDODevConfig", "&CVDPConfigTabEventImp::SetConfig_RetEx",
              [error](IVDPConfigTab& t) { t.SetConfig_RetEx(VDP_OPR_GET_ZDO_CONFIG, true, error, false); });
}

void CVDPOperations::GetZDHDevConfig(int32_t loginHandle)
{
    typedef SipServerOffsets O;
    unsigned long error = 0;
    std::string type = QueryDeviceType(loginHandle, error);
    // An unknown model counts as limited. The list is matched by whole name, so ZDH-L10 is limited
    // and ZDH-L10A would not be.
    bool limited = type.empty();
    for (const char* model : kLimitedModels)
        limited = limited || type == model;
    m_bModelLimited = limited;
    // Posted before the model is checked and ahead of the values, so the tab can settle its
    // sections first; a device that is no ZDH still causes this reset.
    PostToTab("GetZDHDevConfig", "&CVDPConfigTabEventImp::ResetZDHSection",
              [limited](IVDPConfigTab& t) { t.ResetZDHSection(limited); });
    // Sends the one closing result of this read; its last argument is true here and false for door
    // stations.
    auto closing = [this](bool ok, unsigned long code) {
        PostToTab("GetZDHDevConfig", "&CVDPConfigTabEventImp::SetConfig_RetEx",
                  [ok, code](IVDPConfigTab& t) { t.SetConfig_RetEx(VDP_OPR_GET_ZDH_CONFIG, ok, code, true); });
    };
    // A limited model can still pass: ZDH-L10 contains ZDH. An empty type is refused here with
    // whatever error the model query left.
    if (type.find("ZDH") == std::string::npos)
        return closing(false, error);

    auto numbers = std::make_shared<tagCFG_ZDH_NUMBER_INFO>();
    std::memset(numbers.get(), 0, sizeof(*numbers));
    // Optional: when this fails nothing is posted and no error is recorded. The record is shared,
    // so the tab gets it whole beside the extracted texts.
    if (vdp::QueryUtf8Config(loginHandle, "ZDHNumberInfo", numbers.get(), sizeof(*numbers))) {
        std::string shortNumber = FixedText(numbers->szShortNumber), mainNumber = FixedText(numbers->szMainNumber);
        int32_t kind = numbers->emType;
        PostToTab("GetZDHDevConfig", "&CVDPConfigTabEventImp::SetZDHNumberInfo", [=](IVDPConfigTab& t) {
            t.SetZDHNumberInfo(shortNumber, mainNumber, kind, numbers);
        });
    }

    {
        auto list = std::make_unique<tagCFG_ZDO_LIST>();
        unsigned long ignored = 0;
        bool textRead = false;
        if (ReadZDOList(loginHandle, *list, WaitMs(), ignored, textRead)) {
            std::shared_ptr<tagCFG_ZDO_LIST> trimmed = TrimmedList(*list);
            PostToTab("GetZDHDevConfig", "&CVDPConfigTabEventImp::SetNetInfo",
                      [trimmed](IVDPConfigTab& t) { t.SetNetInfo(trimmed); });
        }
    }

    // A leading size field, as in the library's other records. 8 is the size of the two 4-byte
    // members and has to grow with them.
    struct {
        uint32_t size;
        int32_t enable;
    } ssh = {8, 0};
    if (NetGetConfigByCommand(loginHandle, kCommandSSHSwitch, -1, &ssh, sizeof(ssh), WaitMs(), nullptr) == 1) {
        int enable = ssh.enable;
        PostToTab("GetZDHDevConfig", "&CVDPConfigTabEventImp::SetSSHInfo",
                  [enable](IVDPConfigTab& t) { t.SetSSHInfo(enable); });
    }

    std::vector<uint8_t> sip = vdp::SizedRecord(kSipServerRecordSize);
    if (NetGetConfigByCommand(loginHandle, kCommandSipServer, -1, sip.data(), kSipServerRecordSize, WaitMs(),
                              nullptr)) {
        std::string address = GetText(sip, O::kAddress, O::kAddressSize);
        int port = GetInt(sip, O::kPort);
        std::string registerPassword = GetText(sip, O::kRegisterPassword, O::kTextSize);
        std::string domain = GetText(sip, O::kDomain, O::kTextSize);
        std::string user = GetText(sip, O::kUserName, O::kTextSize);
        std::string password = GetText(sip, O::kPassword, O::kTextSize);
        int enable = GetInt(sip, O::kEnable);
        PostToTab("GetZDHDevConfig", "&CVDPConfigTabEventImp::SetSipSvrInfo", [=](IVDPConfigTab& t) {
            t.SetSipSvrInfo(address, port, registerPassword, domain, user, password, enable);
        });
    } else {
        // The read continues. This code is replaced if the camera read fails; if that succeeds,
        // the closing result is a success that carries it.
        error = NetGetLastError();
    }
    WipeSecret(sip.data(), sip.size());

    // Only the camera read decides this. If numbers, list and SIP record all fail but the cameras
    // convert, the closing result is still a success.
    bool ok = false;
    std::vector<char> text(vdp::kTextBuffer);
    if (vdp::GetNamedText(loginHandle, "ZDHRemoteIPCInfo", -1, text, WaitMs())) {
        auto ipcs = std::make_shared<tagCFG_ZDH_REMOTE_IPC_INFO>();
        std::memset(ipcs.get(), 0, sizeof(*ipcs));
        ok = vdp::ParseUtf8Config("ZDHRemoteIPCInfo", text.data(), ipcs.get(), sizeof(*ipcs));
        if (ok)
            PostToTab("GetZDHDevConfig", "&CVDPConfigTabEventImp::SetZDHIpcInfo",
                      [ipcs](IVDPConfigTab& t) { t.SetZDHIpcInfo(ipcs); });
        else
            // The text came but does not convert: a failure with a code of its own.
            error = CORVA_ERR_DESERIALIZE;
    } else {
        error = NetGetLastError();
    }
    closing(ok, error);
}

namespace {

// The default entry that makes a management station create its table. The
// entry carries no account: the device's own defaults stay in force.
std::string DefaultTableRequest()
{
    Json::Value root;
    root["method"] = "configManager.setConfig";
    root["params"]["name"] = "ZDOInfo";
    Json::Value& entry = root["params"]["table"]["Zdo000"];
    entry["Address"] = "192.168.1.110";
    entry["Enable"] = true;
    entry["MachineAddress"] = "test";
    entry["MiddleNumber"] = "00008001";
    entry["Type"] = "Zdo";
    entry["Username"] = "";
    entry["Password"] = "";
    return root.toStyledString();
}

bool SendRecordRequest(int32_t loginHandle, const std::string& request)
{
    std::vector<char> reply(1024, '\0');
    NetJsonRequestIn in;
    std::memset(&in, 0, sizeof(in));
    in.dwSize = sizeof(in);
    in.type = 1;
    // The request and reply fields only point at the caller's string and the local buffer, so both
    // must live until the call returns.
    in.request = request.c_str();
    in.length = static_cast<uint32_t>(request.size());
    NetJsonRequestOut out;
    std::memset(&out, 0, sizeof(out));
    out.dwSize = sizeof(out);
    out.reply = reply.data();
    out.replySize = static_cast<uint32_t>(reply.size());
    return NetSendJsonRequestRecord(loginHandle, &in, &out, 3000) != 0;
}

} // namespace

void CVDPOperations::GetZDSDevConfig()
{
    // The strong reference keeps the worker alive through both logins below. Without a worker or a
    // login the method returns with nothing posted.
    std::shared_ptr<CLoginVDPLogic> worker = m_worker.lock();
    if (!worker || worker->GetLoginHandle() == 0)
        return;
    auto sip = std::make_shared<std::vector<uint8_t>>(vdp::SizedRecord(kSipServerRecordSize));
    bool sipOk = NetGetConfigByCommand(worker->GetLoginHandle(), kCommandSipServer, -1, sip->data(),
                                       kSipServerRecordSize, WaitMs(), nullptr) != 0;
    if (!sipOk)
        NetGetLastError();
    auto list = std::make_shared<tagCFG_ZDO_LIST>();
    std::vector<char> text(vdp::kTextBuffer);
    auto readList = [&]() -> bool {
        if (!vdp::GetNamedText(worker->GetLoginHandle(), "ZDOInfo", -1, text, 5000))
            return false;
        std::memset(list.get(), 0, sizeof(*list));
        return vdp::ParseUtf8Config("ZDOInfo", text.data(), list.get(), sizeof(*list));
    };
    std::memset(list.get(), 0, sizeof(*list));
    bool listOk = false;
    if (vdp::GetNamedText(worker->GetLoginHandle(), "ZDOInfo", -1, text, 5000)) {
        listOk = vdp::ParseUtf8Config("ZDOInfo", text.data(), list.get(), sizeof(*list));
    } else {
        uint32_t code = NetGetLastError();
        // Only these two codes start the creation of a table; after any other error listOk stays
        // false and the read is reported as failed.
        if (code == 0x80000017u || code == 0x80000015u) {
            // A station that never held a table: create it, clear it, read it back.
            SendRecordRequest(worker->GetLoginHandle(), DefaultTableRequest());
            // A new login may bring a new handle, so the handle is asked for again at each call
            // instead of being kept in a variable.
            worker->Relogin();
            if (worker->GetLoginHandle() != 0)
                readList();
            // The empty table takes out the default entry that was just written.
            listOk = SendRecordRequest(worker->GetLoginHandle(),
                                       "{\"method\":\"configManager.setConfig\",\"params\":{\"name\":\"ZDOInfo\","
                                       "\"table\":{}}}");
            worker->Relogin();
            if (worker->GetLoginHandle() != 0) {
                // The read back replaces the result of the clearing request: without the text
                // there is nothing to show.
                listOk = vdp::GetNamedText(worker->GetLoginHandle(), "ZDOInfo", -1, text, 5000);
                if (listOk) {
                    // readList may have left the default entry here, so the list is cleared before
                    // the emptied table is parsed into it.
                    std::memset(list.get(), 0, sizeof(*list));
                    vdp::ParseUtf8Config("ZDOInfo", text.data(), list.get(), sizeof(*list));
                }
            }
        }
    }
    // The tab gets the SIP record and the list together or not at all; one missing half turns the
    // whole read into a failure.
    if (sipOk && listOk) {
        PostToTab("GetZDSDevConfig", "&CVDPConfigTabEventImp::SetZdsInfo",
                  [sip, list](IVDPConfigTab& t) { t.SetZdsInfo(sip, list); });
        return;
    }
    PostOperateRetFinish("GetZDSDevConfig", false, false);
}
