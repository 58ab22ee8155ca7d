#pragma once
// What the upgrade workers see of their coordinator. The workers call it on
// their own loops and on the device library's callback threads; the results
// (On…) are the coordinator's to carry to loop 1.
#include "upgrade/UpgradeTaskInfo.h"

#include <cstdint>
#include <string>

class IUpgradeHost
{
public:
    virtual ~IUpgradeHost() = default;

    // Sorts a login outcome into the record's fail mode (and shows its text).
    virtual void LoginChangeFailMode(int32_t loginHandle, int32_t error, int32_t step, const UpgradeTaskPtr& task) = 0;
    virtual bool IsStopping() const = 0;
    // The wait of the device calls, in milliseconds.
    virtual int32_t NetworkWaitMs() const = 0;
    // Online sightings that make a waiting device retry.
    virtual uint32_t OnlineConfirmCount() const { return 2; }
    // Progress checks on the library's threads: true when a report is due;
    // task receives the record the login handle belongs to. wide: the 64-bit
    // callback's report.
    virtual bool CheckUpgradeProgress(int32_t loginHandle, int64_t total, int64_t sent, bool wide,
                                      UpgradeTaskPtr& task) = 0;

    // The upload callback's check (Android panels): true when the report is
    // due; loginHandle receives the login the upload belongs to.
    virtual bool CheckUploadProgress(int32_t uploadHandle, int32_t total, int32_t sent, int32_t& loginHandle)
    {
        (void)uploadHandle; (void)total; (void)sent; (void)loginHandle;
        return false;
    }
    virtual void OnAndroidProgress(int32_t loginHandle, int32_t uploadHandle, int32_t total, int32_t sent)
    {
        (void)loginHandle; (void)uploadHandle; (void)total; (void)sent;
    }

    // Results; the record is carried, so a list change cannot misdirect them.
    virtual void OnLoginRet(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t error) = 0;
    virtual void OnStartUpgradeRet(const UpgradeTaskPtr& task, int32_t upgradeHandle) = 0;
    virtual void OnSendFileRet(const UpgradeTaskPtr& task, bool sent) = 0;
    virtual void OnProgress(const UpgradeTaskPtr& task, int64_t total, int64_t sent, bool wide) = 0;
    virtual void OnStopUpgradeRet(const UpgradeTaskPtr& task, int32_t upgradeHandle, int32_t result, bool flag) = 0;
    virtual void OnRetryUpgrade(const UpgradeTaskPtr& task) = 0;
    // A waiting device answered the probe but refused the account (login error).
    virtual void OnProbeRefused(const UpgradeTaskPtr& task, int32_t error) { (void)task; (void)error; }
};
