#pragma once
// The main window as the device list sees it: its pages (each may be missing,
// then the call is skipped), and its messages.
#include "devicelist/ICGICommandsPage.h"
#include "devicelist/ICloudUpgradePage.h"
#include "devicelist/IDevConfigPage.h"
#include "devicelist/IPwdResetPage.h"
#include "devicelist/ISearchDevPage.h"
#include "devicelist/ISysConfigPage.h"
#include "devicelist/ITemplateLoadPage.h"
#include "devicelist/ITemplatePage.h"
#include "devicelist/IToolBar.h"
#include "devicelist/IUpgradePage.h"
#include "devicelist/IVDPConfigPage.h"
#include <memory>
#include <string>

class IDeviceListHost
{
public:
    virtual ~IDeviceListHost() = default;
    virtual std::shared_ptr<ISearchDevPage> GetSearchDevPage() { return nullptr; }
    virtual std::shared_ptr<IUpgradePage> GetUpgradePage() { return nullptr; }
    virtual std::shared_ptr<ICloudUpgradePage> GetCloudUpgradePage() { return nullptr; }
    virtual std::shared_ptr<ISysConfigPage> GetSysConfigPage() { return nullptr; }
    virtual std::shared_ptr<IDevConfigPage> GetDevConfigPage() { return nullptr; }
    virtual std::shared_ptr<IPwdResetPage> GetPwdResetPage() { return nullptr; }
    virtual std::shared_ptr<IToolBar> GetToolBar() { return nullptr; }
    virtual std::shared_ptr<ICGICommandsPage> GetCGICommandsPage() { return nullptr; }
    virtual std::shared_ptr<IVDPConfigPage> GetVDPConfigPage() { return nullptr; }
    virtual std::shared_ptr<ITemplatePage> GetTemplatePage() { return nullptr; }
    virtual std::shared_ptr<ITemplateLoadPage> GetTemplateLoadPage() { return nullptr; }

    // A module of the orderly exit has stopped (key 0: device search).
    virtual void NotifyModuleStopped(int moduleKey) { (void)moduleKey; }
    // A modal message box over the main window, shown now (texts translated by the caller).
    virtual void ShowMessageBox(const std::u16string& text, const std::u16string& title) { (void)text; (void)title; }
    // A message box shown later by the main window (UI message 1117).
    virtual void PostMessageBox(const std::u16string& text, const std::u16string& title)
    {
        (void)text; (void)title;
    }
};
