// The Android panel's tab.
#include "devconfig/DevConfigWindowParts.h"

#include "base/SFJsonText.h"

#include "configsession/LoginUILogic.h"
#include "configsession/SessionTasks.h"
#include "base/SFStreamConvert.h"
#include "helper/DevTypeHelper.h"
#include "helper/DottedIPv4.h"
#include "helper/LangText.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <vector>

using namespace devconfigwindow;

// Android tab

std::shared_ptr<CAndroidConfigLogic> CDevConfigWindowLogic::AndroidLogic()
{
    if (!m_androidLogic) {
        m_androidLogic = std::make_shared<CAndroidConfigLogic>(std::weak_ptr<IAndroidConfigResultSink>(shared_from_this()));
    }
    m_androidLogic->SetLoginUILogic(Session());
    return m_androidLogic;
}

const char* CDevConfigWindowLogic::AndroidDebugText(int result)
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
    case 31: return "install apk failed";
    case 32: return "turn on screen failed";
    case 33: return "turn off screen failed";
    default: return "CMD failed";
    }
}

bool CDevConfigWindowLogic::WarnIfBusy(bool busy)
{
    if (busy)
        Message(u"Setting,please wait...", u"Attention");
    return busy;
}

bool CDevConfigWindowLogic::AndroidBusy() { return WarnIfBusy(m_android.busy); }

void CDevConfigWindowLogic::OnAndroidTab(int mode)
{
    if (mode >= 0 && mode <= 2)
        m_android.applyMode = mode;
    RefreshAndroid();
}

void CDevConfigWindowLogic::OnAndroidModify(const std::string& address)
{
    if (AndroidBusy())
        return;
    if (!IsValidAppAddress(address)) {
        Message(u"Invalid IP address.", u"Error");
        return;
    }
    m_android.appAddress = address;
    auto logic = AndroidLogic();
    logic->SetAppAddress(address.c_str());
    m_android.busy = logic->AndroidConfig(ANDROID_MODIFY_CONFIG);
    RefreshAndroid();
}

void CDevConfigWindowLogic::OnAndroidCommission(int adbChoice, const std::u16string& timeoutText)
{
    if (AndroidBusy())
        return;
    m_android.adbChoice = adbChoice;
    if (!timeoutText.empty() && timeoutText[0] >= u'0' && timeoutText[0] <= u'9')
        m_android.timeoutSeconds = LeadingNumber(timeoutText, 9);
    if (m_android.timeoutSeconds == 0) {
        Message(u"Timeout can't be 0.", u"Error");
        return;
    }
    const int on = adbChoice == 1 ? 1 : 0;
    // Opening the panel's debug bridge opens it to the whole network: ask first.
    if (on) {
        auto view = View();
        if (!view || !view->Ask(Tr(u"Switching the debug bridge on lets any computer on the network install and run "
                                   u"software on this panel. Switch it on?"),
                                Tr(u"Attention")))
            return;
    }
    auto logic = AndroidLogic();
    logic->SetDebugParam("", m_android.timeoutSeconds, on, 0, 1);
    m_android.busy = logic->AndroidConfig(ANDROID_APP_DEBUG);
    RefreshAndroid();
}

bool CDevConfigWindowLogic::OnAndroidSelectFolder(const std::string& folder)
{
    if (AndroidBusy())
        return false;
    QFileInfo info(QString::fromStdString(folder));
    if (folder.empty() || !info.isDir()) {
        Message(u"The path is invalid.", u"Error");
        return false;
    }
    // Length, free space and write permission; the view says what is wrong.
    auto view = View();
    if (view && !view->CheckExportFolder(folder))
        return false;
    // What is shown and what is used are the same folder.
    m_android.exportFolder = info.canonicalFilePath().toStdString();
    RefreshAndroid();
    return true;
}

void CDevConfigWindowLogic::OnAndroidExport()
{
    if (AndroidBusy())
        return;
    if (m_android.exportFolder.empty()) {
        Message(u"Please select the file path.", u"Attention");
        return;
    }
    auto logic = AndroidLogic();
    logic->SetExportPath(m_android.exportFolder);
    m_android.busy = logic->AndroidConfig(ANDROID_EXPORT_LOG);
    m_android.status.clear();
    RefreshAndroid();
}

void CDevConfigWindowLogic::OnAndroidCancel()
{
    if (m_androidLogic)
        m_androidLogic->StopExport();
}

void CDevConfigWindowLogic::Task_ModifyConfig_Ret(int ok)
{
    m_android.busy = false;
    RefreshAndroid();
    if (ok)
        Message(u"Save successfully.", u"Success");
    else
        Message(u"Failed to save.", u"Error");
}

void CDevConfigWindowLogic::Task_AppDebug_Ret(int result, int switchState)
{
    m_android.busy = false;
    if (switchState)
        m_android.switchState = switchState;
    RefreshAndroid();
    ShowMessage(GetLangTextString(U16(AndroidDebugText(result)).c_str()), Tr(u"Attention"));
}

void CDevConfigWindowLogic::Task_SetMac(std::string mac)
{
    m_android.mac = mac;
    RefreshAndroid();
}

void CDevConfigWindowLogic::Task_ExportLog_Ret(int ok, int percent, bool finished)
{
    AndroidModel& a = m_android;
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
    RefreshAndroid();
}
