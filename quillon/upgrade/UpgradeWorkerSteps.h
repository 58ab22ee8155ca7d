#pragma once
// The steps the upgrade workers share: the library's network parameters, the
// login of a task's device, and what follows a started upgrade (the send and
// the reports of both).
#include "upgrade/IUpgradeHost.h"

#include <cstdint>

// The device library waits as the user settings say, and 7 s to connect.
void SetUpgradeNetworkParams(const IUpgradeHost& host);
// Logs in to the task's device on the port; error receives the login error
// (0 after a login). The password copy is wiped at once.
int32_t LoginUpgradeDevice(const CUpgradeTaskInfo& task, int32_t port, bool p2p, int32_t& error);
// Answers after which another port or another probe cannot help: a wrong
// password, and a locked account (further tries would keep it locked).
bool IsAccountRefusal(int32_t error);
// The task's two ports in the order its level gives (a first port 0 is 80).
struct UpgradePorts
{
    int32_t first;
    int32_t second;
};
UpgradePorts UpgradePortsOf(const CUpgradeTaskInfo& task);
// The login of a start: the first port, then the second when bReLogin is set
// and another port can help. retried: the second port was tried.
int32_t LoginOnUpgradePorts(const CUpgradeTaskInfo& task, const UpgradePorts& ports, bool bReLogin, bool p2p,
                            int32_t& error, bool& retried);
// Reports a login: a failed one is sorted into the fail mode first and
// reported only when it is final; the library's last error is read (and
// dropped) before that sorting, after it, or not at all, as each worker does.
// Returns whether the worker goes on. The trace line of a final failure names
// the worker's own source (file and line).
enum class LastErrorRead
{
    Before,
    After,
    None
};
bool ReportUpgradeLogin(IUpgradeHost& host, const UpgradeTaskPtr& task, int32_t login, int32_t error,
                        LastErrorRead lastError, const char* traceFile, int traceLine);
// After the start call: reports its outcome, sends the package and reports
// that. A device whose failure is final is logged out; a device that will be
// retried keeps its login for the coordinator to close.
void SendStartedUpgrade(IUpgradeHost& host, const UpgradeTaskPtr& task, int32_t login, int32_t error,
                        int32_t upgrade);
