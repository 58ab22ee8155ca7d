#include "batchmode/BatchModeLogic.h"
#include "base/SFFixedText.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include "base/SFTraceLog.h"
#include "batchmode/BatchLogin.h"
#include "batchmode/BatchModeUILogic.h"
#include "batchmode/BatchPassword.h"
#include "config/UpgradeWaitSettings.h"
#include "corvalink/CorvaBatch.h"
#include "devicerecord/DeviceInfo.h"
#include "helper/BatchBusyFlag.h"
#include "helper/DottedIPv4.h"
#include "helper/InputCheck.h"
#include "ipconfig/ModifyIPLogic.h"
#include "ipconfig/ModifyIPUILogic.h"
#include "security/JsonRequestTemplate.h"
#include "security/WipeSecret.h"
#include "session/DeviceLogin.h"
#include "session/DeviceText.h"
#include "session/UserRecord.h"
#include "tamblix/tamblix.h"

#include <json/json.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

namespace {

// The user's device wait (seconds) for the filter reads and writes; slow devices need more than a fixed wait.
int32_t ConfigWaitMs()
{
    return CurrentUpgradeSettings<UpgradeWaitSettings>({}).networkWaitSec * 1000;
}
const int kPasswordWaitMs = 5000;
const int kUserQueryWaitMs = 1000;

// The reader refused the row: an account too long, or a cell the device's code page cannot hold.
bool RefusedByReader(uint32_t code)
{
    return code == kBatchUserNameTooLong || code == kBatchPasswordTooLong || BatchTextNotLocalColumn(code) != 0;
}

// Logs in with the row's account; 0 with code set when it failed.
int32_t LoginRow(int32_t port, const char* ip, const char* user, const char* password, uint32_t& code,
                 int* channels = nullptr)
{
    const DeviceAccount account{BoundedText(ip, 63), port, BoundedText(user, 63), BoundedText(password, 63)};
    const DeviceLoginReply reply = LoginAccount(account, false);
    if (!reply.handle)
        code = static_cast<uint32_t>(LoginErrorToResultCode(reply.error));
    if (channels)
        *channels = reply.channels;
    return reply.handle;
}

// UTF-16 length of a text in the local code page, as the device counts password characters.
size_t Utf16Length(const char* text) { return LocalToWide(text ? std::string(text) : std::string()).size(); }

// The most password bytes a login can send: a longer new password would lock the account out.
const size_t kLoginPasswordBytes = sizeof(DevLoginParam::password) - 1;

} // namespace

int32_t LoginBatchRow(int32_t port, const char* ip, const char* user, const char* password, uint32_t& code)
{
    return LoginRow(port, ip, user, password, code);
}

bool CBatchModeLogic::CheckAddressText(const char* text, int maxLast)
{
    DottedIPv4Rules rules = dottedipv4::kPlain;
    rules.lastMax = maxLast;
    return text && ParseDottedIPv4(text, std::strlen(text), rules);
}

uint32_t CBatchModeLogic::CheckAllowRanges(const DEVICE_IPFILTERTEMPLATE& row)
{
    for (uint32_t k = 0; k < 6; ++k) {
        const char* start = row.szSectionIP[2 * k];
        const char* end = row.szSectionIP[2 * k + 1];
        if (!start[0] && !end[0])
            continue;
        if (!CheckAddressText(start))
            return kBatchBadRangeStart + 2 * k;
        if (!CheckAddressText(end, 254))
            return kBatchBadRangeEnd + 2 * k;
        uint8_t a[4] = {}, b[4] = {};
        ParseDottedIPv4(start, std::strlen(start), dottedipv4::kPlain, a);
        ParseDottedIPv4(end, std::strlen(end), dottedipv4::kPlain, b);
        for (int i = 0; i < 4; ++i) {
            if (b[i] > a[i])
                break;
            if (b[i] < a[i])
                return kBatchRangeReversed + k;
        }
    }
    return 0;
}

bool HasRowWithoutRanges(const IpFilterRows& rows)
{
    for (const auto& row : rows) {
        bool any = false;
        for (const auto& text : row.szSectionIP)
            any = any || text[0] != 0;
        if (!any)
            return true;
    }
    return false;
}

void CBatchModeLogic::SetIpFilter(IpFilterRows& rows, bool allow)
{
    for (DEVICE_IPFILTERTEMPLATE& row : rows) {
        if (RowLeftByExit(row.bResultOk, row.nResultCode))
            continue;
        if (RefusedByReader(row.nResultCode)) {
            row.bResultOk = 0;
            continue;
        }
        row.bResultOk = 0;
        if ((row.nResultCode = CheckAllowRanges(row)) != 0)
            continue;
        if (row.nPort == 0) {
            row.nResultCode = kBatchNoPort;
            continue;
        }
        const RowCutByExit cut(row.bResultOk, row.nResultCode);
        const int32_t handle = LoginRow(row.nPort, row.szIP, row.szUserName, row.szPassword, row.nResultCode);
        if (!handle)
            continue;
        auto record = std::shared_ptr<tagNET_CFG_IP_TABLE_FILTER_INFO>(new (std::nothrow)
                                                                          tagNET_CFG_IP_TABLE_FILTER_INFO());
        if (!record) {
            row.nResultCode = kBatchNoMemory;
            LogoutDevice(handle);
            continue;
        }
        record->dwSize = sizeof(*record);
        if (!NetGetConfigByCommand(handle, CORVA_COMMAND_IP_FILTER, -1, record.get(), sizeof(*record), ConfigWaitMs(),
                                   nullptr)) {
            row.nResultCode = NetGetLastError();
            LogoutDevice(handle);
            continue;
        }
        NET_IP_FILTER_ENTRY* list = allow ? record->allow : record->block;
        int n = 0;
        for (int k = 0; k < 6; ++k) {
            const char* start = row.szSectionIP[2 * k];
            const char* end = row.szSectionIP[2 * k + 1];
            if (!start[0] && !end[0])
                continue;
            CopyFixedUtf8(list[n].szStart, start, 63);
            CopyFixedUtf8(list[n].szEnd, end, 63);
            CopyFixedUtf8(list[n].szMac, "0:0:0:0:0:0", 19);
            ++n;
        }
        (allow ? record->nAllowCount : record->nBlockCount) = n;
        record->nMode = n > 0 ? (allow ? 1 : 2) : 0;
        if (NetSetConfigByCommand(handle, CORVA_COMMAND_IP_FILTER, -1, record.get(), sizeof(*record), ConfigWaitMs(),
                                  nullptr, nullptr)) {
            row.bResultOk = 1;
            row.nResultCode = 0;
        } else {
            row.nResultCode = NetGetLastError();
        }
        LogoutDevice(handle);
    }
    if (auto controller = m_wpController.lock()) {
        if (allow)
            controller->Task_SetAddWhiteList_Ret(rows);
        else
            controller->Task_SetAddBlackList_Ret(rows);
    }
}

void CBatchModeLogic::Task_StartModifyIP(ModifyIpRows& rows)
{
    for (DEVICE_MODIFYIPTEMPLATE& row : rows) {
        if (RowLeftByExit(row.bResultOk, row.nResultCode))
            continue;
        row.bResultOk = 0;
        if (RefusedByReader(row.nResultCode))
            continue;
        if (!CheckAddressText(row.szNewIP) || !CheckAddressText(row.szNewMask) ||
            !CheckAddressText(row.szNewGateway)) {
            row.nResultCode = kBatchBadAddress;
            continue;
        }
        if (!IsSameNetSegment(row.szNewIP, row.szNewMask, row.szNewGateway)) {
            row.nResultCode = kBatchGatewayOutsideNet;
            continue;
        }
        if (row.nPort == 0) {
            row.nResultCode = kBatchNoPort;
            continue;
        }
        const RowCutByExit cut(row.bResultOk, row.nResultCode);
        const int32_t handle = LoginRow(row.nPort, row.szIP, row.szUserName, row.szPassword, row.nResultCode);
        if (!handle)
            continue;
        uint32_t error = SetInterfaceAddress(handle, row.szIP, row.szNewIP, row.szNewMask, row.szNewGateway, 0, false);
        if (error == kModifyIPNoMemory)
            error = kBatchNoMemory;
        else if (error == kModifyIPNoMatchingCard)
            error = kBatchNoMatchingInterface;
        row.bResultOk = error == 0 ? 1 : 0;
        row.nResultCode = error;
        LogoutDevice(handle);
    }
    if (auto controller = m_wpController.lock())
        controller->Task_StartModifyIP_Ret(rows);
}

void CBatchModeLogic::Task_StartModifyPwd(PasswordRows& rows)
{
    for (DEVICE_MODIFYPWDTEMPLATE& row : rows) {
        auto failBoth = [&row](uint32_t code) {
            row.bResultOk = row.bSecondResultOk = 0;
            row.nResultCode = row.nSecondResultCode = code;
        };
        // A row that is not run: each change it asked for gets why, a change
        // it did not ask for what a row that ran gets.
        auto notRun = [&row](uint32_t code) {
            row.bResultOk = row.bModifyPassword ? 0 : 1;
            row.nResultCode = row.bModifyPassword ? code : kBatchChangeNotRequested;
            row.bSecondResultOk = row.bModifySecond ? 0 : 1;
            row.nSecondResultCode = row.bModifySecond ? code : kBatchChangeNotRequested;
        };
        // A switch that is neither 0 nor 1: whether a change was asked is not known.
        if (row.nResultCode == kBatchBadPasswordSwitch || row.nResultCode == kBatchBadSecondSwitch ||
            row.nResultCode == kBatchBadBothSwitches) {
            failBoth(row.nResultCode);
            continue;
        }
        if (BatchStoppedForExit()) {
            notRun(kBatchRowStopped);
            continue;
        }
        // A cell the device's code page cannot hold refuses the row's changes.
        if (BatchTextNotLocalColumn(row.nResultCode)) {
            notRun(row.nResultCode);
            continue;
        }
        // An account too long for the device.
        if (RefusedByReader(row.nResultCode)) {
            failBoth(row.nResultCode);
            continue;
        }
        if (Utf16Length(row.szPassword) > 32) {
            failBoth(kBatchPasswordTooLong);
            continue;
        }
        if (row.nPort == 0) {
            failBoth(kBatchNoPort);
            continue;
        }
        // A change not asked for counts as done; one with a bad new password is dropped.
        auto wanted = [](int32_t on, const char* password, size_t minLength, int32_t& ok, uint32_t& code) {
            if (!on) {
                ok = 1;
                code = kBatchChangeNotRequested;
                return false;
            }
            const size_t n = Utf16Length(password);
            if (n >= minLength && n <= 32 && std::strlen(password) <= kLoginPasswordBytes)
                return true;
            ok = 0;
            code = kBatchBadNewPassword;
            return false;
        };
        const bool first = wanted(row.bModifyPassword, row.szNewPassword, 1, row.bResultOk, row.nResultCode);
        const bool second =
            wanted(row.bModifySecond, row.szSecondNewPassword, 8, row.bSecondResultOk, row.nSecondResultCode);
        if (!row.bModifyPassword && !row.bModifySecond)
            continue;
        std::optional<RowCutByExit> firstCut, secondCut;
        if (first)
            firstCut.emplace(row.bResultOk, row.nResultCode);
        if (second)
            secondCut.emplace(row.bSecondResultOk, row.nSecondResultCode);
        uint32_t loginCode = 0;
        const int32_t handle = LoginRow(row.nPort, row.szIP, row.szUserName, row.szPassword, loginCode);
        if (!handle) {
            if (first) {
                row.bResultOk = 0;
                row.nResultCode = loginCode;
            }
            if (second) {
                row.bSecondResultOk = 0;
                row.nSecondResultCode = loginCode;
            }
            continue;
        }
        if (second) {
            NET_IN_MODIFY_PASSWORD_BY_NAME in{};
            in.dwSize = sizeof(in);
            CopyFixedLocal(in.szUserName, row.szSecondParam1, 127);
            CopyFixedLocal(in.szNewPassword, row.szSecondNewPassword, 127);
            CopyFixedLocal(in.szOldPassword, row.szSecondParam2, 127);
            NET_OUT_MODIFY_PASSWORD_BY_NAME out{};
            out.dwSize = sizeof(out);
            const bool ok = NetModifyUserPasswordByName(handle, &in, &out, kPasswordWaitMs) != 0;
            row.bSecondResultOk = ok ? 1 : 0;
            row.nSecondResultCode = ok ? 0 : NetGetLastError();
            WipeSecret(&in, sizeof(in));
        }
        if (first) {
            auto users = std::unique_ptr<NET_USER_MANAGE_INFO_EX>(new (std::nothrow) NET_USER_MANAGE_INFO_EX());
            if (!users) {
                row.bResultOk = 0;
                row.nResultCode = kBatchNoMemory;
            } else {
                PrepareUserRecord(*users);
                if (!NetQueryUserInfoEx(handle, users.get(), 0, kUserQueryWaitMs)) {
                    row.bResultOk = 0;
                    row.nResultCode = NetGetLastError();
                } else {
                    // No entry of that name: not changed, and said so.
                    row.bResultOk = 0;
                    row.nResultCode = CORVA_ERR_USER_NOT_EXIST;
                    bool matched = false;
                    const uint32_t count = std::min<uint32_t>(users->dwUserNum, CORVA_MAX_USERS_EX);
                    for (uint32_t i = 0; i < count; ++i) {
                        const NET_USER_INFO_EX& entry = users->userList[i];
                        if (BoundedText(entry.name, sizeof(entry.name)) != BoundedText(row.szUserName, 64))
                            continue;
                        NET_USER_INFO_EX changed = entry, current = entry;
                        CopyFixedLocal(changed.passWord, row.szNewPassword, 63);
                        CopyFixedLocal(current.passWord, row.szPassword, 63);
                        const bool ok = NetOperateUserInfoEx(handle, CORVA_USER_OP_MODIFY_PASSWORD, &changed,
                                                             &current, 0, kPasswordWaitMs) != 0;
                        // Every account of the name changes; the first refusal stays the row's result.
                        if (!matched || row.bResultOk) {
                            row.bResultOk = ok ? 1 : 0;
                            row.nResultCode = ok ? 0 : NetGetLastError();
                        }
                        matched = true;
                        WipeSecret(changed.passWord, sizeof(changed.passWord));
                        WipeSecret(current.passWord, sizeof(current.passWord));
                    }
                }
            }
        }
        LogoutDevice(handle);
    }
    if (auto controller = m_wpController.lock())
        controller->Task_StartModifyPwd_Ret(rows);
}

void CBatchModeLogic::Task_StartCreatPwd(PasswordRows& rows, int length, int capital, int small, int special,
                                         int digits)
{
    BatchPasswordClasses classes;
    classes.capital = capital != 0;
    classes.small = small != 0;
    classes.special = special != 0;
    classes.digits = digits != 0;
    for (DEVICE_MODIFYPWDTEMPLATE& row : rows) {
        std::string password;
        std::memset(row.szNewPassword, 0, sizeof(row.szNewPassword));
        if (!GenerateBatchPassword(length, classes, password)) {
            row.bResultOk = 0;
            row.nResultCode = kBatchBadNewPassword;
            continue;
        }
        CopyFixedLocal(row.szNewPassword, password.c_str(), 63);
        WipeSecret(&password[0], password.size());
        row.bResultOk = 1;
        row.nResultCode = 0;
    }
    if (auto controller = m_wpController.lock())
        controller->Task_StartCreatPwd_Ret(rows);
}

void CBatchModeLogic::Task_Stop()
{
    if (auto controller = m_wpController.lock())
        controller->PostToMain([controller]() { controller->Task_Stop_Ret(); }, "&CBatchModeUILogic::Task_Stop_Ret",
                               "CBatchModeLogic::Task_Stop");
}

namespace {

const uint32_t kReplySize = 10240;
const uint32_t kWorkSize = 32768;
const int kEncodeWaitMs = 7000;

// The "SmartEncode" record of the converter library.
struct SmartEncodeRecord
{
    int32_t bSmartEncode;
    uint8_t reserved[256];
};
static_assert(sizeof(SmartEncodeRecord) == 260, "smart-encode record");

std::string JsonText(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    return Json::writeString(writer, value);
}

bool ParseJson(const char* text, Json::Value& value)
{
    return SF_SOFT_BASE::ParseJsonReply(text, kReplySize, value) == SF_SOFT_BASE::JsonFault::None;
}

bool SendJson(int32_t handle, const Json::Value& request, std::vector<char>& reply)
{
    std::fill(reply.begin(), reply.end(), 0);
    const std::string text = JsonText(request);
    return NetSendJsonRequest(handle, text.c_str(), static_cast<uint32_t>(text.size()), reply.data(),
                              static_cast<uint32_t>(reply.size()) - 1, 0, kEncodeWaitMs) != 0;
}

// The main stream of one channel; true when the write was accepted.
bool SetChannelEncode(int32_t handle, int channel, const DEVICE_ENCODETEMPLATE& row, std::vector<char>& reply)
{
    Json::Value read;
    read["method"] = "configManager.getConfig";
    read["params"]["channel"] = channel;
    read["params"]["name"] = "Encode";
    read["params"]["onlyLocal"] = true;
    Json::Value answer;
    if (!SendJson(handle, read, reply) || !ParseJson(reply.data(), answer) || !answer.isObject())
        return false;
    Json::Value table = answer.isMember("params") && answer["params"].isObject() ? answer["params"]["table"]
                                                                                 : Json::Value();
    if (table.isObject() && table["MainFormat"].isArray() && table["MainFormat"].size() > 0 &&
        table["MainFormat"][0].isObject() && table["MainFormat"][0]["Video"].isObject()) {
        Json::Value& video = table["MainFormat"][0]["Video"];
        video["Compression"] = FixedText(row.szCompression);
        if (video.isMember("BitRate"))
            video["BitRate"] = row.nBitRate;
    }
    Json::Value write;
    write["method"] = "configManager.setConfig";
    write["params"]["channel"] = channel;
    write["params"]["name"] = "Encode";
    write["params"]["table"] = table;
    Json::Value done;
    return SendJson(handle, write, reply) && ParseJson(reply.data(), done) &&
           SF_SOFT_BASE::JsonBool(SF_SOFT_BASE::JsonMember(done, "result"), false);
}

// 1 when the channel's switch is as wanted, 2 when it was changed to it, 0 on failure.
int SetChannelSmartEncode(int32_t handle, int channel, int wanted, std::vector<char>& work)
{
    std::fill(work.begin(), work.end(), 0);
    int32_t errorOut = 0;
    SmartEncodeRecord record{};
    if (NetGetNamedConfig(handle, "SmartEncode", channel, work.data(), kWorkSize, &errorOut, 5000) &&
        ParseDeviceText("SmartEncode", work.data(), kWorkSize, &record, sizeof(record), nullptr) &&
        record.bSmartEncode == wanted)
        return 1;
    record.bSmartEncode = wanted;
    std::fill(work.begin(), work.end(), 0);
    if (!CORVA_PacketData("SmartEncode", &record, sizeof(record), work.data(), kWorkSize))
        return 0;
    int32_t restart = 0;
    return NetSetNamedConfig(handle, "SmartEncode", channel, work.data(), kWorkSize, &errorOut, &restart, 8000) ? 2
                                                                                                               : 0;
}

} // namespace

void CBatchModeLogic::Task_ConfigEncode(EncodeRows& rows)
{
    int rebootResult = 0;
    std::vector<char> reply, work;
    try {
        reply.assign(kReplySize, 0);
        work.assign(kWorkSize, 0);
    } catch (const std::bad_alloc&) {
        reply.clear();
    }
    for (DEVICE_ENCODETEMPLATE& row : rows) {
        if (RowLeftByExit(row.bResultOk, row.nResultCode))
            continue;
        row.bResultOk = 0;
        if (RefusedByReader(row.nResultCode))
            continue;
        if (reply.empty()) {
            row.nResultCode = kBatchNoMemory;
            continue;
        }
        if (row.nPort == 0) {
            row.nResultCode = kBatchNoPort;
            continue;
        }
        const std::string compression = FixedText(row.szCompression);
        if (compression != "H.264" && compression != "H.265") {
            row.nResultCode = kBatchBadCompression;
            continue;
        }
        if (row.nSmartEncode != SMART_ENCODE_OFF && row.nSmartEncode != SMART_ENCODE_ON) {
            row.nResultCode = kBatchBadSmartEncode;
            continue;
        }
        if (row.nBitRate <= 0) {
            row.nResultCode = kBatchBadBitRate;
            continue;
        }
        int channelCount = 0;
        const RowCutByExit cut(row.bResultOk, row.nResultCode);
        const int32_t handle =
            LoginRow(row.nPort, row.szIP, row.szUserName, row.szPassword, row.nResultCode, &channelCount);
        if (!handle)
            continue;
        const int n = channelCount > 0 ? channelCount : 1;
        // No state array, and no channel write, for more channels than a device has.
        std::unique_ptr<tagNET_CAMERA_STATE_INFO[]> states(
            LoginChannelsValid(n) ? new (std::nothrow) tagNET_CAMERA_STATE_INFO[static_cast<size_t>(n)]() : nullptr);
        if (!states) {
            row.nResultCode = kBatchNoMemory;
            LogoutDevice(handle);
            continue;
        }
        std::vector<int> channels;
        tagNET_IN_GET_CAMERA_STATEINFO in{};
        in.dwSize = sizeof(in);
        in.bGetAllFlag = 1;
        tagNET_OUT_GET_CAMERA_STATEINFO out{};
        out.dwSize = sizeof(out);
        out.nMaxNum = n;
        out.pCameraStateInfo = states.get();
        if (NetQueryRecordByType(handle, CORVA_RECORD_CAMERA_STATE, &in, &out, nullptr, 1000)) {
            for (int i = 0; i < std::min(n, out.nValidNum); ++i)
                if (states[i].emConnectionState == 2)
                    channels.push_back(i);
        } else {
            for (int i = 0; i < n; ++i)
                channels.push_back(i);
        }
        // Counted against the channels configured; the device restarts once,
        // after all of them, when a switch changed.
        int encodeOk = 0, smartOk = 0;
        bool switched = false;
        for (int channel : channels) {
            if (SetChannelEncode(handle, channel, row, reply))
                ++encodeOk;
            const int smart = SetChannelSmartEncode(handle, channel, row.nSmartEncode, work);
            if (smart)
                ++smartOk;
            switched = switched || smart == 2;
        }
        if (switched)
            rebootResult = NetReboot(handle);
        const int count = static_cast<int>(channels.size());
        if (count > 0 && encodeOk == count && smartOk == count) {
            row.bResultOk = 1;
            row.nResultCode = 0;
        } else {
            row.nResultCode = kBatchChannelsFailed |
                              static_cast<uint32_t>((count - encodeOk) * 1000 + (count - smartOk));
            if (count == 0)
                row.nResultCode = CORVA_ERR_RESULT_EMPTY; // no connected channel to configure
        }
        LogoutDevice(handle);
    }
    if (auto controller = m_wpController.lock())
        controller->Task_ConfigEncode_Ret(rows, rebootResult);
}

namespace {

const uint32_t kF6ReadSize = 32768;
const int kF6WaitMs = 5000;

} // namespace

bool SendJsonRecord(int32_t handle, const std::string& text, int type, std::vector<char>& reply)
{
    std::fill(reply.begin(), reply.end(), 0);
    NetJsonRequestIn in{};
    in.dwSize = sizeof(in);
    in.type = type;
    in.request = text.c_str();
    in.length = static_cast<uint32_t>(text.size());
    NetJsonRequestOut out{};
    out.dwSize = sizeof(out);
    out.reply = reply.data();
    out.replySize = static_cast<uint32_t>(reply.size()) - 1;
    return NetSendJsonRequestRecord(handle, &in, &out, kF6WaitMs) != 0;
}

void CBatchModeLogic::Task_F6CommonConfig(F6ConfigRows& rows, std::vector<std::string> rules, std::string description)
{
    std::string methodGet, methodSet, name;
    bool applyMode = false;
    std::vector<std::string> keys;
    std::vector<int> types, emptyRules;
    char* text = new char[description.size() + 1];
    std::memcpy(text, description.c_str(), description.size() + 1);
    if (!ParseF6RequestTemplate(text, methodGet, methodSet, name, applyMode, keys, types, emptyRules)) {
        SF_TRACE_LOG(2, "GetErrInfo::LoadF6ConfigKeyVector Failed!");
        EndBatch();
        return;
    }
    Json::Value read;
    read["method"] = methodGet;
    read["params"]["name"] = name;
    const std::string readText = JsonText(read);
    std::vector<char> reply(kF6ReadSize), writeReply(kReplySize);
    // Apply mode: the first row's configuration is the template for all rows.
    bool firstRow = true, heldOk = false;
    uint32_t heldCode = 0;
    std::vector<char> held;
    for (auto& pointer : rows) {
        const bool isFirst = firstRow;
        firstRow = false;
        if (!pointer)
            continue;
        DEVICE_COMMON_F6_TEMPLATE& row = *pointer;
        if (row.nResultCode != 0)
            continue;
        if (RowLeftByExit(row.bResultOk, row.nResultCode))
            continue;
        row.bResultOk = 0;
        if (row.nPort <= 0) {
            row.nResultCode = kBatchNoPort;
            if (applyMode && isFirst)
                heldCode = kBatchNoPort;
            continue;
        }
        const RowCutByExit cut(row.bResultOk, row.nResultCode);
        const int32_t handle = LoginRow(row.nPort, row.szIP, row.szUserName, row.szPassword, row.nResultCode);
        if (!handle) {
            if (applyMode && isFirst)
                heldCode = row.nResultCode;
            continue;
        }
        bool readOk = false;
        if (!applyMode || isFirst) {
            readOk = SendJsonRecord(handle, readText, 0, reply);
            if (!readOk)
                row.nResultCode = NetGetLastError();
            if (applyMode) {
                heldOk = readOk;
                heldCode = row.nResultCode;
                held = reply;
            }
        } else {
            // A first row that never read leaves every later row with its code.
            readOk = heldOk;
            row.nResultCode = heldOk ? 0 : (heldCode ? heldCode : CORVA_ERR_RESULT_EMPTY);
        }
        const std::vector<char>& source = applyMode ? held : reply;
        Json::Value answer;
        // The whole read buffer: a configuration larger than a write reply is still a valid one.
        if (readOk && (SF_SOFT_BASE::ParseJsonReply(source.data(), source.size(), answer) !=
                           SF_SOFT_BASE::JsonFault::None ||
                       !answer.isObject())) {
            row.nResultCode = CORVA_ERR_RETURN_DATA;
            readOk = false;
        }
        if (!readOk) {
            LogoutDevice(handle);
            continue;
        }
        bool allReplaced = true;
        const size_t count = std::min<size_t>({keys.size(), types.size(), 8});
        for (size_t j = 0; j < count; ++j) {
            const bool keep = j < emptyRules.size() && emptyRules[j] == 1 && row.szParamValue[j][0] == 0;
            std::string current;
            if (ReplaceValeErr(answer, keys[j], BoundedText(row.szParamValue[j], 64), types[j], keep, current)) {
                if (keep)
                    CopyFixedUtf8(row.szParamValue[j], current.c_str(), 63);
            } else {
                allReplaced = false;
            }
        }
        if (allReplaced) {
            CheckParamRule(row, rules);
            if (row.nResultCode != 0) {
                LogoutDevice(handle);
                continue;
            }
        }
        Json::Value write;
        write["method"] = methodSet;
        write["params"]["name"] = name;
        if (answer["params"].isObject() && answer["params"].isMember("table"))
            write["params"]["table"] = answer["params"]["table"];
        Json::Value done;
        if (!SendJsonRecord(handle, JsonText(write), 1, writeReply)) {
            row.nResultCode = NetGetLastError();
        } else if (ParseJson(writeReply.data(), done) && done.isObject() && done.isMember("result") &&
                   !SF_SOFT_BASE::JsonBool(done["result"], false)) {
            // The device refused the table, or answered with no true or false: not a success.
            row.nResultCode = CORVA_ERR_RETURN_DATA;
        } else if (!allReplaced) {
            // The other keys went out, but a key the configuration does not
            // hold was not set: the row is no success.
            row.nResultCode = CORVA_ERR_RETURN_DATA;
        } else {
            row.bResultOk = 1;
            row.nResultCode = 0;
        }
        LogoutDevice(handle);
    }
    if (auto controller = m_wpController.lock())
        controller->Task_F6CommonConfig_Ret(rows);
}
