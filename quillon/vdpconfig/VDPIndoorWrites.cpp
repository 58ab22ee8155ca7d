// Indoor-monitor writes: numbers, SSH and SIP server, door stations, reserved
// contact and remote cameras (loop 3).
#include "vdpconfig/VDPOperations.h"

#include "security/WipeSecret.h"
#include "tamblix/tamblix.h"
#include "vdpconfig/VDPRecordIO.h"

#include <cstring>

void CVDPOperations::SetPointInfo(const PROJECT_POINT_INFO_EX& point)
{
    auto copy = std::make_shared<PROJECT_POINT_INFO_EX>(point);
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    if (m_point)
        WipeSecret(m_point.get(), sizeof(*m_point));
    m_point = copy;
}

std::shared_ptr<PROJECT_POINT_INFO_EX> CVDPOperations::PointCopy()
{
    auto copy = std::make_shared<PROJECT_POINT_INFO_EX>();
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    if (m_point)
        *copy = *m_point;
    else
        std::memset(copy.get(), 0, sizeof(*copy));
    return copy;
}

void CVDPOperations::SetRemoteIPCs(const tagCFG_ZDH_REMOTE_IPC_INFO& ipcs)
{
    auto copy = std::make_shared<tagCFG_ZDH_REMOTE_IPC_INFO>(ipcs);
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    m_ipcs = copy;
}

bool CVDPOperations::WriteZDHPointInfo(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code,
                                       bool skipNumbers)
{
    typedef SipServerOffsets O;
    std::shared_ptr<PROJECT_POINT_INFO_EX> point = PointCopy();
    std::string room = FixedText(point->roomNo);
    bool numberChanged = false;
    if (!skipNumbers) {
        tagCFG_ZDH_NUMBER_INFO numbers;
        std::memset(&numbers, 0, sizeof(numbers));
        std::vector<char> text(vdp::kTextBuffer);
        if (!vdp::GetNamedText(loginHandle, "ZDHNumberInfo", -1, text, 3000)) {
            code = NetGetLastError();
        } else {
            if (!vdp::ParseUtf8Config("ZDHNumberInfo", text.data(), &numbers, sizeof(numbers))) {
                check = COMM_ERR_PARSE;
                return false;
            }
            numberChanged = FixedText(numbers.szShortNumber) != room;
            CopyFixedUtf8(numbers.szShortNumber, room);
            size_t dash = room.find('-');
            if (dash != std::string::npos && dash + 1 < room.size()) {
                CopyFixedUtf8(numbers.szMainNumber, room.substr(0, dash));
                CopyFixedUtf8(numbers.szSubNumber, room.substr(dash + 1, 1));
            } else {
                CopyFixedUtf8(numbers.szSubNumber, "0");
            }
            CopyFixedUtf8(numbers.szMainDeviceIP, FixedText(point->mainIp));
            CopyFixedUtf8(numbers.szUsername, FixedText(point->mainUser));
            CopyFixedUtf8(numbers.szPassword, FixedText(point->mainPassword));
            numbers.emType = point->mainSubKind;
            WipeSecret(text.data(), text.size());
            bool packed = vdp::PackUtf8Config("ZDHNumberInfo", &numbers, sizeof(numbers), text);
            WipeSecret(numbers.szPassword, sizeof(numbers.szPassword));
            if (!packed) {
                check = COMM_ERR_PARSE;
                return false;
            }
            int32_t restart = 0, err = 0;
            bool set = NetSetNamedConfig(loginHandle, "ZDHNumberInfo", -1, text.data(), vdp::kTextBuffer, &err,
                                         &restart, 3000) != 0;
            WipeSecret(text.data(), text.size());
            if (!set) {
                code = NetGetLastError();
                return false;
            }
        }
        struct {
            uint32_t size;
            int32_t enable;
        } ssh = {8, 0};
        if (NetGetConfigByCommand(loginHandle, kCommandSSHSwitch, -1, &ssh, sizeof(ssh), WaitMs(), nullptr) == 1) {
            ssh.enable = point->sshEnable;
            if (!NetSetConfigByCommand(loginHandle, kCommandSSHSwitch, -1, &ssh, sizeof(ssh), WaitMs(), nullptr,
                                       nullptr))
                code = NetGetLastError();
        } else {
            code = NetGetLastError();
        }
    }

    std::vector<uint8_t> sip = vdp::SizedRecord(kSipServerRecordSize);
    if (NetGetConfigByCommand(loginHandle, kCommandSipServer, -1, sip.data(), kSipServerRecordSize, 5000,
                              nullptr) != 1) {
        code = NetGetLastError();
        return false;
    }
    std::string server = FixedText(point->sipServerIp);
    vdp::PutText(sip, O::kAddress, O::kAddressSize, server);
    vdp::PutText(sip, O::kSecondAddress, O::kAddressSize, server);
    vdp::PutInt(sip, O::kPort, point->sipServerPort);
    vdp::PutInt(sip, O::kSecondPort, point->sipServerPort);
    vdp::PutText(sip, O::kRegisterPassword, O::kTextSize, FixedText(point->sipRegisterPassword));
    vdp::PutText(sip, O::kDomain, O::kTextSize, FixedText(point->sipRealm));
    vdp::PutText(sip, O::kUserName, O::kTextSize, FixedText(point->loginUser));
    vdp::PutText(sip, O::kPassword, O::kTextSize, FixedText(point->loginPassword));
    vdp::PutInt(sip, O::kEnable, point->initMode);
    std::string slotIp = FixedText(point->terminals[0].ip);
    if (point->terminals[0].initMode && vdp::GetText(sip, O::kLocalAddress, O::kTextSize) != slotIp)
        vdp::PutText(sip, O::kLocalAddress, O::kTextSize, slotIp);
    if (numberChanged) {
        vdp::PutText(sip, O::kNumber, O::kNumberSize, room);
        vdp::PutText(sip, O::kSecondNumber, O::kNumberSize, room);
    }
    bool ok = NetSetConfigByCommand(loginHandle, kCommandSipServer, -1, sip.data(), kSipServerRecordSize, 3000,
                                    nullptr, nullptr) != 0;
    if (!ok)
        code = NetGetLastError();
    WipeSecret(sip.data(), sip.size());
    WipeSecret(point.get(), sizeof(*point));
    return ok;
}

bool CVDPOperations::WriteZDHDoorStations(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code)
{
    std::vector<char> text(vdp::kTextBuffer);
    if (!vdp::GetNamedText(loginHandle, "ZDOInfo", -1, text, 3000)) {
        code = NetGetLastError();
        return false;
    }
    auto list = std::make_unique<tagCFG_ZDO_LIST>();
    std::memset(list.get(), 0, sizeof(*list));
    if (!vdp::ParseUtf8Config("ZDOInfo", text.data(), list.get(), sizeof(*list))) {
        check = COMM_ERR_PARSE;
        return false;
    }
    // Only the slots the device holds go out; slots past its count are refused,
    // so the tab never shows them as written.
    std::shared_ptr<PROJECT_POINT_INFO_EX> point = PointCopy();
    int held = std::max(0, std::min(list->nCount, 128));
    bool unwritten = false;
    for (int i = 0; i < kZDHTabSlots; ++i) {
        const PointTerminalSlot& slot = point->terminals[i];
        if (i >= held) {
            unwritten = unwritten || slot.ip[0] != '\0' || slot.name[0] != '\0';
            continue;
        }
        tagCFG_ZDO_INFO& entry = list->stuZDOInfo[i];
        CopyFixedUtf8(entry.szMachineAddress, FixedText(slot.name), 63);
        CopyFixedUtf8(entry.szAddress, FixedText(slot.ip));
        CopyFixedUtf8(entry.szUserNameEx, FixedText(slot.user));
        CopyFixedUtf8(entry.szPasswordEx, FixedText(slot.password));
        entry.bEnable = slot.initMode;
        entry.bLongCredentials = 1;
    }
    WipeSecret(point.get(), sizeof(*point));
    WipeSecret(text.data(), text.size());
    bool packed = vdp::PackUtf8Config("ZDOInfo", list.get(), sizeof(*list), text);
    WipeSecret(list.get(), sizeof(*list));
    if (!packed) {
        check = COMM_ERR_PARSE;
        return false;
    }
    int32_t restart = 0, err = 0;
    bool ok = NetSetNamedConfig(loginHandle, "ZDOInfo", -1, text.data(), vdp::kTextBuffer, &err, &restart, 3000) != 0;
    WipeSecret(text.data(), text.size());
    if (!ok) {
        code = NetGetLastError();
        return false;
    }
    if (unwritten) {
        check = COMM_ERR_FAILED;
        return false;
    }
    return true;
}

bool CVDPOperations::WriteZDHReservedInfo(int32_t loginHandle, unsigned long& code)
{
    std::shared_ptr<PROJECT_POINT_INFO_EX> point = PointCopy();
    tagNET_IN_SET_RESERVED_CONTACT in;
    std::memset(&in, 0, sizeof(in));
    in.dwSize = sizeof(in);
    in.nType = m_nLanguage.load() != 0 ? 1 : 2;
    CopyFixedUtf8(in.szContact, FixedText(point->reservedContact), 31);
    tagNET_OUT_SET_RESERVED_CONTACT out;
    std::memset(&out, 0, sizeof(out));
    out.dwSize = sizeof(out);
    if (!NetSetReservedContact(loginHandle, &in, &out, WaitMs())) {
        code = NetGetLastError();
        return false;
    }
    return true;
}

bool CVDPOperations::WriteZDHRemoteIPCs(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code)
{
    std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> tab;
    {
        std::lock_guard<std::mutex> lock(m_valuesMutex);
        tab = m_ipcs;
    }
    std::vector<char> text(vdp::kTextBuffer);
    if (!vdp::GetNamedText(loginHandle, "ZDHRemoteIPCInfo", -1, text, WaitMs())) {
        code = NetGetLastError();
        return false;
    }
    auto device = std::make_unique<tagCFG_ZDH_REMOTE_IPC_INFO>();
    std::memset(device.get(), 0, sizeof(*device));
    bool parsed = vdp::ParseUtf8Config("ZDHRemoteIPCInfo", text.data(), device.get(), sizeof(*device));
    WipeSecret(text.data(), text.size());
    if (!parsed) {
        check = COMM_ERR_PARSE;
        return false;
    }
    // The conversion writes only the entries the device holds: a tab entry
    // beyond them would be dropped without a word, so it fails the step.
    const int held = std::max(0, std::min(device->nRemoteIPCNum, 64));
    bool unwritten = false;
    if (tab) {
        for (int i = kZDHFirstTabIPC; i < 64; ++i) {
            const tagCFG_ZDH_REMOTE_IPC& from = tab->stuRemoteIPC[i];
            if (i >= held) {
                unwritten = unwritten || from.szAddress[0] != '\0' || from.szMachineAddress[0] != '\0';
                continue;
            }
            tagCFG_ZDH_REMOTE_IPC& to = device->stuRemoteIPC[i];
            CopyFixedUtf8(to.szAddress, FixedText(from.szAddress));
            CopyFixedUtf8(to.szMachineAddress, FixedText(from.szMachineAddress));
            CopyFixedUtf8(to.szUserName, FixedText(from.szUserName));
            CopyFixedUtf8(to.szPassword, FixedText(from.szPassword));
            to.nPort = from.nPort > 0 ? from.nPort : 554;
            to.emProtocolType = 2;
            to.emStreamType = from.emStreamType != 0 ? from.emStreamType : 1;
            to.nChannel = 0;
            to.emIpcRely = 1;
        }
    }
    std::vector<char> out;
    bool packed = vdp::PackUtf8Config("ZDHRemoteIPCInfo", device.get(), sizeof(*device), out);
    WipeSecret(device.get(), sizeof(*device));
    if (!packed) {
        check = COMM_ERR_PARSE;
        return false;
    }
    int32_t restart = 0, err = 0;
    bool ok =
        NetSetNamedConfig(loginHandle, "ZDHRemoteIPCInfo", -1, out.data(), vdp::kTextBuffer, &err, &restart, WaitMs()) !=
        0;
    WipeSecret(out.data(), out.size());
    if (!ok) {
        code = NetGetLastError();
        return false;
    }
    if (unwritten) {
        check = COMM_ERR_FAILED;
        return false;
    }
    return true;
}
