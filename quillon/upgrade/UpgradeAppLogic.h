#pragma once
// The upgrade worker of Android panels: logs in and hands an application or
// all-in-one package to the library's upload, which reports through its
// callback. No retries: every failure is final.
#include "upgrade/IUpgradeHost.h"
#include "upgrade/IUpgradeWorker.h"

#include <atomic>
#include <memory>
#include <string>

class CUpgradeAppLogic : public IUpgradeWorker
{
public:
    explicit CUpgradeAppLogic(std::weak_ptr<IUpgradeHost> host);

    // Loop 1: the chosen package is an all-in-one ".zip" (else an ".apk").
    void SetZipPackage(bool zip) { m_zip = zip; }
    bool IsZipPackage() const { return m_zip; }

    void Task_StartUpgrade(const UpgradeTaskPtr& task, bool bReLogin) override;
    void Task_StopUpgrade(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t uploadHandle,
                          bool flag) override;

    static void fUploadAIOFileCallBackEx(int32_t uploadHandle, int32_t total, int32_t sent, void* user,
                                         int32_t state);

private:

    std::weak_ptr<IUpgradeHost> m_host;
    std::atomic<bool> m_zip{false};
};
