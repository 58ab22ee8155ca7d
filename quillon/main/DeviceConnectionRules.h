#pragma once
// What a dropped or returning device connection means for the module that
// owns its login handle: the firmware upgrade (retry, restart or report the
// device offline), the cloud upgrade (go on with the chain of grouped
// upgrades) and the configuration session (the login is gone).
//
// The rules run on the interface thread, inside the owner's connection
// handler (ShellHooks.h); they change the owner's task records and return
// the page updates the owner then makes, in order. They are templates over
// the owners' own records, which carry the fields named below.
#include "base/SFTraceLog.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum CONNECTION_STEP_KIND {
    STEP_WAIT_FOR_RETRY,  // write "Wait for retry." into the task's row
    STEP_OFFLINE,         // message "Device is offline,please check device version."
    STEP_DISCONNECT,      // tell the page that the task's device is lost
    STEP_RESTART,         // disable the row, enable "Stop upgrading", start the task again
    STEP_OFFLINE_ADDRESS, // message "Device is offline:" followed by the address
    STEP_UPGRADE_NEXT,    // go on with the next upgrade of the group
};

struct ConnectionStep {
    int kind;
    int index; // the task's position in its list
    int row;   // the task's row (firmware upgrade)
};

// Firmware upgrade, device dropped; tasks is the whole batch, each record
// traced until the rules stop. isAndroidPanel(task) tells the device kinds
// whose upgrade does not depend on the connection.
template <class Tasks, class IsAndroidPanel>
std::vector<ConnectionStep> DecideUpgradeDisconnect(Tasks& tasks, int32_t loginHandle, IsAndroidPanel isAndroidPanel)
{
    std::vector<ConnectionStep> steps;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const int size = static_cast<int>(tasks.size());
        auto& t = *tasks[i];
        SF_TRACE_LOG(2, "Disconnet1:%d, %d, %d, %d,%d,size:%d", t.nRebootWait, t.nFailMode, t.nLoginHandle, loginHandle,
                     t.bUpgraded, size);
        if (t.nLoginHandle != loginHandle)
            continue;
        if (isAndroidPanel(t))
            break;
        if (t.bUpgraded) {
            SF_TRACE_LOG(2, "DisconnetXX1:%d, %d, %d", t.nLoginHandle, static_cast<int>(i), t.nTryCount);
            continue;
        }
        SF_TRACE_LOG(2, "DisconnetXX:%d, %d,%d", t.nLoginHandle, static_cast<int>(i), t.nTryCount);
        t.nWaitCount = 0;
        if (t.nRebootWait == 0)
            break;
        bool retry = false;
        if (t.nRebootWait == 1) {
            const int prev = t.nFailMode;
            if (t.nTryCount >= 3) {
                t.nFailMode = 1;
            } else if (t.nFirstLevel != 0 && t.nSecondLevel != 0 && t.nFirstLevel != t.nSecondLevel) {
                if (prev == 0) {
                    t.nFailMode = 2;
                    t.nRebootWait = 0;
                    t.nLevel = t.nLevel == 0 ? 1 : 0;
                } else if (prev == 2) {
                    t.nFailMode = 1;
                }
            } else {
                if (prev == 0)
                    t.nFailMode = 2;
                else if (prev == 2)
                    t.nFailMode = 1;
                retry = t.nFailMode == 2 || t.nFailMode == 3;
            }
            SF_TRACE_LOG(2, "disconnect  State! %d:%d, level:%d", prev, t.nFailMode, t.nLevel);
        }
        if (retry) {
            t.nRunState = 0;
            t.nWaitCount = 0;
            t.nRebootWait = 0;
            t.bSending = 0;
            steps.push_back({STEP_WAIT_FOR_RETRY, static_cast<int>(i), t.nRow});
            break;
        }
        if (t.nFailMode == 1) {
            steps.push_back({STEP_OFFLINE, static_cast<int>(i), t.nRow});
            if (t.nRunState != 2)
                steps.push_back({STEP_DISCONNECT, static_cast<int>(i), t.nRow});
            continue;
        }
        steps.push_back({STEP_RESTART, static_cast<int>(i), t.nRow});
    }
    return steps;
}

// Firmware upgrade, device back: a device with two different upgrade levels
// that waits for a retry starts again.
template <class Tasks, class IsAndroidPanel>
std::vector<ConnectionStep> DecideUpgradeReconnect(Tasks& tasks, int32_t loginHandle, IsAndroidPanel isAndroidPanel)
{
    std::vector<ConnectionStep> steps;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto& t = *tasks[i];
        if (t.nLoginHandle != loginHandle)
            continue;
        if (isAndroidPanel(t))
            break;
        SF_TRACE_LOG(2, "Reconnet %d, mode:%d, Transfer:%d, loginID:%d", t.nRunState, t.nFailMode, t.nRebootWait,
                     loginHandle);
        if (t.nRunState == 2)
            continue;
        if (t.nFirstLevel == t.nSecondLevel || t.nFirstLevel == 0 || t.nSecondLevel == 0)
            break;
        if (t.nFailMode != 2 && t.nFailMode != 3)
            continue;
        steps.push_back({STEP_RESTART, static_cast<int>(i), t.nRow});
    }
    return steps;
}

// Cloud upgrade, device dropped: reported unless its upgrade already failed.
template <class Tasks>
std::vector<ConnectionStep> DecideCloudDisconnect(Tasks& tasks, int32_t loginHandle)
{
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto& t = *tasks[i];
        if (t.nCloudLoginHandle != loginHandle)
            continue;
        if (t.bCloudFailed)
            return {};
        std::vector<ConnectionStep> steps{{STEP_OFFLINE_ADDRESS, static_cast<int>(i), 0}};
        if (t.nCloudState != 2)
            steps.push_back({STEP_DISCONNECT, static_cast<int>(i), 0});
        return steps;
    }
    return {};
}

// Cloud upgrade, device back after a finished upgrade: the chain goes on when
// the task has further upgrades or a later waiting task waits for it.
template <class Tasks>
std::vector<ConnectionStep> DecideCloudReconnect(Tasks& tasks, int32_t loginHandle)
{
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto& t = *tasks[i];
        if (t.nCloudLoginHandle != loginHandle || t.nCloudState != 2 || t.bCloudFailed != 0)
            continue;
        t.bReconnected = 1;
        bool goesOn = t.nNextCount < 0;
        if (!goesOn && t.nWaitFor == -1) {
            for (std::size_t j = i + 1; j < tasks.size() && !goesOn; ++j)
                goesOn = tasks[j]->nCloudState == 0 && tasks[j]->nWaitFor == static_cast<int>(i);
        }
        if (goesOn)
            return {{STEP_UPGRADE_NEXT, static_cast<int>(i), 0}};
        return {};
    }
    return {};
}

// Configuration session, its device dropped: the login is gone; the user hears
// of it for the device kinds 1 and 3.
template <class Session>
std::vector<ConnectionStep> DecideSessionDisconnect(Session& session)
{
    session.nSessionLoginHandle = 0;
    if (session.nDevKind == 1 || session.nDevKind == 3)
        return {{STEP_OFFLINE_ADDRESS, 0, 0}};
    return {};
}
