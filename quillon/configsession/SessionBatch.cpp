// Worker side of the session: copying the template device's settings to one
// device of a batch run.
#include "safefile/SFSafeFile.h"
#include "configsession/SessionBatch.h"

#include "base/SFTraceLog.h"
#include "configsession/DeviceLogRead.h"
#include "configsession/LoginUILogic.h"
#include "configsession/LoginVDPLogic.h"
#include "tamblix/tamblix.h"

#include <QDebug>
#include <QHostAddress>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

constexpr uint32_t kTitleBuffer = 32768;

template <class R>
bool WriteCommand(int32_t handle, uint32_t command, int channel, const std::shared_ptr<R>& record)
{
    if (!record)
        return false;
    bool ok = NetSetConfigByCommand(handle, command, channel, record.get(), sizeof(R), 5000, nullptr, nullptr) != 0;
    if (!ok)
        NetGetLastError();
    return ok;
}

bool RewriteOverlay(int32_t handle, uint32_t command, uint32_t size, int channel)
{
    std::vector<uint8_t> record(size, 0);
    std::memcpy(record.data(), &size, 4);
    int32_t one = 1;
    std::memcpy(record.data() + 4, &one, 4);
    if (!NetGetConfigByCommand(handle, command, channel, record.data(), size, 5000, nullptr))
        return false;
    std::memcpy(record.data() + 4, &one, 4);
    return NetSetConfigByCommand(handle, command, channel, record.data(), size, 5000, nullptr, nullptr) != 0;
}

} // namespace

void CSessionBatch::Task_StartConfig(ConfigInfoPtr info, int32_t bySerialNo, int32_t reserved,
                                   std::shared_ptr<const BATCH_TEMPLATE> batch)
{
    const BATCH_TEMPLATE empty;
    const BATCH_TEMPLATE& t = batch ? *batch : empty;
    auto step = [&](int32_t handle, ENUM_COMM_ERR& commErr, unsigned long& error) -> bool {
        // Reported alike on success: the session reads the flag first.
        commErr = COMM_ERR_NONE;
        error = BATCH_DEVCONF_FAILED;
        switch (m_nBatchKind) {
        case 1: {
            const std::shared_ptr<IEncodeConfig> encode = m_core.EncodeConfig();
            return encode && encode->CommitConfigByLoginID(handle);
        }
        case 2: return ConfigPictureTemplate(handle, t);
        case 3: {
            auto mode = std::make_shared<tagNET_VIDEOIN_SWITCH_MODE_INFO>(t.stuSwitchMode);
            return WriteCommand(handle, CORVA_COMMAND_VIDEOIN_SWITCH_MODE, t.nChannel, mode);
        }
        case 4: return ConfigAccessTemplate(handle, t.nChannel, t) == 2;
        case 5: return ConfigAndroidTemplate(handle, info->strIP, t);
        case 11: return ConfigPortTemplate(handle, t) == 3;
        default: return false;
        }
    };
    int32_t channelCount = m_core.ChannelCount();
    const bool success = ConfigBatchDevice(info, bySerialNo != 0, channelCount, m_core.ResultPost(), step);
    m_core.SetChannelCount(channelCount);
    m_core.PostResult("Task_StartConfig_Ret", [=](CLoginUILogic& s) { s.Task_StartConfig_Ret(info, reserved, 1); });
    qDebug() << "Operate : " << success;
}

bool CSessionBatch::ConfigPictureTemplate(int32_t handle, const BATCH_TEMPLATE& t)
{
    int c = t.nChannel;
    // Every write counts: a device whose picture was only partly copied has failed.
    bool ok = WriteCommand(handle, CORVA_COMMAND_VIDEOIN_COLOR, c, t.color);
    ok = WriteCommand(handle, CORVA_COMMAND_VIDEOIN_DAYNIGHT, c, t.dayNight) && ok;
    ok = WriteCommand(handle, CORVA_COMMAND_VIDEOIN_BACKLIGHT, c, t.backlight) && ok;
    ok = RewriteOverlay(handle, CORVA_COMMAND_OSD_CHANNEL_TITLE, sizeof(tagNET_OSD_CHANNEL_TITLE), c) && ok;
    ok = RewriteOverlay(handle, CORVA_COMMAND_OSD_TIME_TITLE, sizeof(tagNET_OSD_TIME_TITLE), c) && ok;
    bool titled = false;
    if (t.channelName) {
        std::vector<char> buffer(kTitleBuffer, '\0');
        if (CORVA_PacketData("ChannelTitle", t.channelName.get(), sizeof(AV_CFG_ChannelName), buffer.data(),
                             kTitleBuffer)) {
            int error = 0;
            int restart = 0;
            titled = NetSetNamedConfig(handle, "ChannelTitle", c, buffer.data(), kTitleBuffer, &error, &restart,
                                       10000) != 0;
        }
    }
    return ok && titled;
}

int32_t CSessionBatch::ConfigAccessTemplate(int32_t handle, int door, const BATCH_TEMPLATE& t)
{
    if (!t.acs.bHaveAccessEvent)
        return 0;
    return m_access.WriteCardNoConvert(handle, door, t.acs.nCardNoConvert) ? 2 : 0;
}

int32_t CSessionBatch::ConfigPortTemplate(int32_t handle, const BATCH_TEMPLATE& t)
{
    if (!t.acs.bHaveDVRIP)
        return 0;
    if (t.nAutoRegisterMode == 0)
        return m_access.WriteDVRIPTcpPort(handle, t.acs.nTcpPort) ? 3 : 0;
    bool part1 = true;
    if (m_access.CheckAutoRegisterSupport(handle)) {
        int error = 0;
        part1 = m_access.WriteAutoRegisterConfig(handle, t.stuAutoRegister, error);
    }
    bool part2 = m_access.WriteDVRIPTcpPort(handle, t.acs.nTcpPort);
    return (part1 ? 2 : 0) + (part2 ? 1 : 0);
}

bool CSessionBatch::ConfigAndroidTemplate(int32_t handle, const std::string& address, const BATCH_TEMPLATE& t)
{
    switch (t.nAndroidOperation) {
    case 0: {
        tagCFG_AIO_APP_CONFIG record;
        CopyFixedUtf8(record.szAppAddress, t.strAndroidConfig, 15);
        std::vector<char> buffer(kTitleBuffer, '\0');
        if (!CORVA_PacketData("AIOAppConfig", &record, sizeof(record), buffer.data(), kTitleBuffer))
            return false;
        int error = 0;
        int restart = 0;
        return NetSetNamedConfig(handle, "AIOAppConfig", -1, buffer.data(), kTitleBuffer, &error, &restart, 3000) ==
               1;
    }
    case 1: {
        NET_IN_APP_DEBUG_MODE in{sizeof(NET_IN_APP_DEBUG_MODE), t.nAndroidDebug};
        NET_OUT_APP_DEBUG_MODE out{sizeof(NET_OUT_APP_DEBUG_MODE)};
        return NetSetAppDebugMode(handle, &in, &out, 3000) == 1;
    }
    case 2: return ExportAndroidLog(handle, address, t.strLogFolder);
    default: return false;
    }
}

bool CSessionBatch::ExportAndroidLog(int32_t handle, const std::string& address, const std::string& folder)
{
    // The file is named after the device's address: only an address that
    // parses as one, and only a file inside the chosen folder.
    QHostAddress parsed;
    if (!parsed.setAddress(QString::fromStdString(address)) || address.find('/') != std::string::npos ||
        address.find('\\') != std::string::npos)
        return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::path(folder), ec);
    if (ec || folder.empty())
        return false;
    fs::path target = base / ("log" + parsed.toString().toStdString() + ".tar.gz");
    if (target.parent_path() != base)
        return false;

    DeviceLogRead log;
    bool ok = log.Read(handle, 30000);
    // A device that reports no size yet is asked again, a bounded number of times.
    for (int retry = 0; ok && log.out.nFileSize == 0 && retry < kMaxLogSizeRetries; ++retry)
        ok = log.ReadSizeAgain(handle);
    if (!ok || log.out.nFileSize <= 0 || log.out.nFileSize > kMaxLogFileBytes)
        return false;
    // Written beside the target and put in place only when whole and on the disk.
    SF_SOFT_BASE::CSFReplaceFile file(target.string());
    if (!file.Open())
        return false;
    int64_t total = log.out.nFileSize;
    // Never more than was asked for or the file holds, whatever the device says it sent.
    int64_t written = std::max<int64_t>(0, std::min<int64_t>({log.out.nRetLength, log.in.nLength, total}));
    ok = file.Write(log.buffer.data(), static_cast<size_t>(written));
    while (ok && written < total) {
        ok = log.ReadNext(handle, written, total);
        if (!ok)
            break;
        int32_t got = std::max(0, std::min(log.out.nRetLength, log.in.nLength));
        if (got == 0) {
            ok = false; // a device that sends nothing more would keep the loop going
            break;
        }
        ok = file.Write(log.buffer.data(), static_cast<size_t>(got));
        written += got;
    }
    return ok && file.Commit();
}
