#include "upgrade/UpgradeTaskInfo.h"

#include "base/SFFixedText.h"
#include "base/SFTraceLog.h"
#include "helper/TextConvert.h"
#include "security/WipeSecret.h"

#include <cstring>

namespace {
std::atomic<uint32_t> g_nextTaskId{1};

} // namespace

CUpgradeTaskInfo::CUpgradeTaskInfo() : id(g_nextTaskId.fetch_add(1)) {}

void CUpgradeTaskInfo::ClearSecret()
{
    WipeSecret(password, sizeof(password));
}

UpgradeTaskPtr MakeUpgradeTask(const SearchDeviceRecord& device, int32_t aolPort, const std::string& userName,
                               const std::string& password, int32_t row, const std::string& filePath, int32_t isP2P,
                               int32_t largeFile, int32_t index, uint32_t now)
{
    auto task = std::make_shared<CUpgradeTaskInfo>();
    // The search record's texts need not be terminated within their fields.
    CopyFixedUtf8(task->ip, FixedText(device.ip));
    CopyFixedUtf8(task->mac, FixedText(device.mac));
    CopyFixedUtf8(task->deviceType, FixedText(device.deviceType));
    CopyFixedUtf8(task->userName, userName);
    CopyFixedUtf8(task->password, password);
    task->port = device.port;
    task->aolPort = aolPort;
    task->row = row;
    task->filePath = filePath;
    task->isP2P = isP2P;
    task->largeFile = largeFile;
    task->index = index;
    task->startTime = now;
    return task;
}

bool IsUpgradeTimedOut(const CUpgradeTaskInfo& task, uint32_t now, int timeoutMinutes)
{
    if (task.state == UPGRADE_STATE_ENDED)
        return false;
    return uint64_t(now - task.startTime.load()) >= uint64_t(timeoutMinutes) * 60000u;
}

UpgradeProgressText ChangeFailMode(CUpgradeTaskInfo& task, int32_t loginHandle, int32_t error, int32_t step,
                                   uint32_t now)
{
    const bool failed = loginHandle == 0 || step != FAIL_STEP_NONE;
    const int32_t tries = ++task.loginTries;
    SF_TRACE_LOG(2, "ChangeFailMode! %d, %d,%d,%d", tries, loginHandle, error, step);
    if (tries == 1) {
        // The time-out clock of a started device runs from its first attempt.
        task.startTime = now;
        if (failed) {
            task.failMode = FAIL_MODE_GIVE_UP;
            task.loginTries = 0;
            task.onlineCount = 0;
        }
    } else if (failed) {
        const int32_t before = task.failMode;
        task.state = UPGRADE_STATE_WAITING;
        if (loginHandle == 0 && error != 3 && error != 9) {
            task.failMode = FAIL_MODE_GIVE_UP;
            task.onlineCount = 0;
            task.loginTries = 0;
        } else {
            task.onlineCount = 0;
            const bool twoPorts = task.port != 0 && task.aolPort != 0 && task.port != task.aolPort;
            if (tries >= kUpgradeAttempts) {
                task.failMode = FAIL_MODE_GIVE_UP;
            } else if (twoPorts) {
                if (task.failMode == FAIL_MODE_NONE) {
                    if (task.portSwitch == 1) {
                        task.failMode = FAIL_MODE_OTHER_PORT;
                        task.portSwitch = 0;
                        task.level = task.level == 0 ? 1 : 0;
                    } else {
                        task.failMode = FAIL_MODE_WAIT;
                    }
                }
            } else {
                task.failMode = FAIL_MODE_WAIT;
            }
        }
        SF_TRACE_LOG(2, "login  State! %d:%d, level:%d", before, task.failMode.load(), task.level.load());
    }

    if (loginHandle != 0) {
        if (step != FAIL_STEP_NONE && task.failMode != FAIL_MODE_GIVE_UP) {
            task.state = UPGRADE_STATE_WAITING;
            task.onlineCount = 0;
            task.transferState = 0;
        }
        return UpgradeProgressText::DeviceUpgrading;
    }
    if (task.failMode != FAIL_MODE_GIVE_UP) {
        task.portSwitch = 0;
        task.state = UPGRADE_STATE_WAITING;
        task.onlineCount = 0;
        task.transferState = 0;
        return UpgradeProgressText::WaitForRetry;
    }
    return UpgradeProgressText::Empty;
}
