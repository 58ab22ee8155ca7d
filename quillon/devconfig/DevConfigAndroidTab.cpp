// The Android panel's tab.
#include "devconfig/DevConfigAndroidTab.h"
#include "base/SFStreamConvert.h"
#include "devconfig/DevConfigTabCore.h"
#include "devconfig/DevConfigView.h"
#include "devconfig/DevConfigWindowParts.h"

#include "configsession/LoginUILogic.h"
#include "helper/DottedIPv4.h"
#include "helper/LangText.h"

#include <QFileInfo>
#include <QString>

using namespace devconfigwindow;

void CDevConfigAndroidTab::Refresh()
{
    if (auto v = m_core.View())
        v->RefreshTab(DevConfigTab::Android);
}

bool CDevConfigAndroidTab::IsValidAppAddress(const std::string& address)
{
    // The broadcast address reads as "no address" to the panel.
    return ParseDottedIPv4(address, dottedipv4::kCanonical) && address != "255.255.255.255";
}

bool CDevConfigAndroidTab::CheckApply()
{
    if (AndroidBusy())
        return false;
    if (m_model.applyMode == ANDROID_APPLY_LOG_EXPORT) {
        m_core.Message(u"Not Support Yet.", u"Attention");
        return false;
    }
    if (m_model.applyMode == ANDROID_APPLY_ADDRESS && !IsValidAppAddress(m_model.appAddress)) {
        m_core.Message(u"Invalid IP address.", u"Error");
        return false;
    }
    return true;
}

bool CDevConfigAndroidTab::PrepareRun(CLoginUILogic& session)
{
    AndroidModel& a = m_model;
    if (a.applyMode == ANDROID_APPLY_LOG_EXPORT) {
        m_core.Message(u"Not Support Yet.", u"Attention");
        return false;
    }
    if (a.applyMode == ANDROID_APPLY_ADDRESS && !IsValidAppAddress(a.appAddress)) {
        m_core.Message(u"Invalid IP address.", u"Error");
        return false;
    }
    session.SetAndroidConfig(a.applyMode, a.appAddress, a.adbChoice == AdbChoice::On ? 1 : 0, a.exportFolder);
    return true;
}

std::shared_ptr<CAndroidConfigLogic> CDevConfigAndroidTab::AndroidLogic()
{
    if (!m_androidLogic) {
        // The results reach this tab while the window lives.
        std::shared_ptr<IAndroidConfigResultSink> sink(m_core.SharedCore(), this);
        m_androidLogic = std::make_shared<CAndroidConfigLogic>(std::weak_ptr<IAndroidConfigResultSink>(sink));
    }
    m_androidLogic->SetLoginUILogic(m_core.Session());
    return m_androidLogic;
}

const char* CDevConfigAndroidTab::AndroidDebugText(int result)
{
    switch (result) {
    case -5: return "android debug enable Success";
    case -4: return "android debug disable Success";
    case -3: return "turn off screen Success";
    case -2: return "turn on screen Success";
    case -1: return "install apk Success";
    case 0: return "Success";
    case 1: return "unable to connect to Android";
    case 2: return "Android off-line";
    case 4: return "Close android debug failed";
    case 5: return "Open android debug failed";
    case 6: return "Login Failed";
    case 7: return "CMD error";
    case 30: return "CMD failed";
    case 31: return "install apk failed";
    case 32: return "turn on screen failed";
    case 33: return "turn off screen failed";
    default: return "";
    }
}

bool CDevConfigAndroidTab::AndroidBusy() { return m_core.WarnIfBusy(m_model.busy); }

void CDevConfigAndroidTab::OnAndroidTab(int mode)
{
    if (mode >= ANDROID_APPLY_ADDRESS && mode <= ANDROID_APPLY_LOG_EXPORT)
        m_model.applyMode = static_cast<ANDROID_APPLY_MODE>(mode);
    Refresh();
}

void CDevConfigAndroidTab::OnAndroidModify(const std::string& address)
{
    if (AndroidBusy())
        return;
    if (!IsValidAppAddress(address)) {
        m_core.Message(u"Invalid IP address.", u"Error");
        return;
    }
    m_model.appAddress = address;
    auto logic = AndroidLogic();
    logic->SetAppAddress(address.c_str());
    m_model.busy = logic->AndroidConfig(ANDROID_MODIFY_CONFIG);
    Refresh();
}

void CDevConfigAndroidTab::OnAndroidCommission(AdbChoice adbChoice, const std::u16string& timeoutText)
{
    if (AndroidBusy())
        return;
    m_model.adbChoice = adbChoice;
    if (!timeoutText.empty() && timeoutText[0] >= u'0' && timeoutText[0] <= u'9')
        m_model.timeoutSeconds = LeadingNumber(timeoutText, 9);
    if (m_model.timeoutSeconds == 0) {
        m_core.Message(u"Timeout can't be 0.", u"Error");
        return;
    }
    const int on = adbChoice == AdbChoice::On ? 1 : 0;
    // Opening the panel's debug bridge opens it to the whole network: ask first.
    if (on) {
        auto view = m_core.View();
        if (!view || !view->Ask(Tr(u"Switching the debug bridge on lets any computer on the network install and run "
                                   u"software on this panel. Switch it on?"),
                                Tr(u"Attention")))
            return;
    }
    auto logic = AndroidLogic();
    logic->SetDebugParam("", m_model.timeoutSeconds, on, 0, 1);
    m_model.busy = logic->AndroidConfig(ANDROID_APP_DEBUG);
    Refresh();
}

bool CDevConfigAndroidTab::OnAndroidSelectFolder(const std::string& folder)
{
    if (AndroidBusy())
        return false;
    QFileInfo info(QString::fromStdString(folder));
    if (folder.empty() || !info.isDir()) {
        m_core.Message(u"The path is invalid.", u"Error");
        return false;
    }
    // Length, free space and write permission; the view says what is wrong.
    auto view = m_core.View();
    if (view && !view->CheckExportFolder(folder))
        return false;
    // What is shown and what is used are the same folder.
    m_model.exportFolder = info.canonicalFilePath().toStdString();
    Refresh();
    return true;
}

void CDevConfigAndroidTab::OnAndroidExport()
{
    if (AndroidBusy())
        return;
    if (m_model.exportFolder.empty()) {
        m_core.Message(u"Please select the file path.", u"Attention");
        return;
    }
    auto logic = AndroidLogic();
    logic->SetExportPath(m_model.exportFolder);
    m_model.busy = logic->AndroidConfig(ANDROID_EXPORT_LOG);
    m_model.status.clear();
    Refresh();
}

void CDevConfigAndroidTab::OnAndroidCancel()
{
    if (m_androidLogic)
        m_androidLogic->StopExport();
}

void CDevConfigAndroidTab::LeavePanel()
{
    OnAndroidCancel();
    if (m_model.busy && m_androidLogic)
        m_exportLeft = true; // it still holds the worker until it stops
    if (m_exportLeft) {
        m_model.exportFolder.clear();
        m_model.mac.clear();
    }
    m_model.status.clear();
    m_model.percent = 0;
    m_model.cancelShown = false;
}

void CDevConfigAndroidTab::Task_ModifyConfig_Ret(int ok)
{
    m_model.busy = false;
    Refresh();
    if (ok)
        m_core.Message(u"Save successfully.", u"Success");
    else
        m_core.Message(u"Failed to save.", u"Error");
}

void CDevConfigAndroidTab::Task_AppDebug_Ret(int result, int switchState)
{
    m_model.busy = false;
    if (switchState != ADB_SWITCH_UNKNOWN)
        m_model.switchState = static_cast<ADB_SWITCH_STATE>(switchState);
    Refresh();
    if (auto view = m_core.View())
        view->ShowMessage(GetLangTextString(SF_SOFT_BASE::Utf8ToWide(AndroidDebugText(result)).c_str()),
                          Tr(u"Attention"));
}

void CDevConfigAndroidTab::Task_SetMac(std::string mac)
{
    if (m_exportLeft)
        return;
    m_model.mac = mac;
    Refresh();
}

void CDevConfigAndroidTab::Task_ExportLog_Ret(int ok, int percent, bool finished)
{
    AndroidModel& a = m_model;
    if (m_exportLeft) {
        // Its end frees the worker; its outcome was another panel's.
        if (finished || ok == 0) {
            m_exportLeft = false;
            a.busy = false;
            Refresh();
        }
        return;
    }
    a.percent = percent;
    if (finished && ok == 1) {
        a.busy = false;
        a.status = Tr(u"Success");
        a.cancelShown = false;
    } else if (ok == 0) {
        a.busy = false;
        a.status = Tr(u"Fail");
        a.cancelShown = false;
    } else if (percent == 100) {
        a.status = Tr(u"Success");
        a.cancelShown = false;
    } else if (percent == 0) {
        a.status = Tr(u"Packing");
        a.cancelShown = false;
    } else {
        a.status.clear();
        a.cancelShown = true;
    }
    Refresh();
}
