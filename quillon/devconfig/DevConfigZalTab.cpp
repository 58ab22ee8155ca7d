// The alarm controller's tab.
#include "devconfig/DevConfigZalTab.h"
#include "base/SFStreamConvert.h"
#include "devconfig/DevConfigTabCore.h"
#include "devconfig/DevConfigView.h"
#include "devconfig/DevConfigWindowParts.h"

#include "base/SFFixedText.h"
#include "configsession/LoginUILogic.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace devconfigwindow;

CDevConfigZalTab::CDevConfigZalTab(IDevConfigTabCore& core) : m_core(core)
{
    m_model.authMode.items = {Tr(u"NO_AUTH"), Tr(u"PAP"), Tr(u"CHAP")};
    m_model.authMode.selected = 0;
    m_model.authMode.enabled = true;
    m_model.netType.enabled = true;
}

void CDevConfigZalTab::Refresh()
{
    if (auto v = m_core.View())
        v->RefreshTab(DevConfigTab::Zal);
}

const char* CDevConfigZalTab::NetTypeName(int number)
{
    static const char* const kNames[17] = {"UNKNOWN", "CDMA1x", "EVDO",      "TD-SCDMA", "WCDMA",    "EDGE",
                                           "TDD-LTE", "FDD-LTE", "GPRS",     "NR",       "NOService", "AMPS",
                                           "CDMA2000", "GSM",    "LTE",      "TD-LTE",   "Auto"};
    return number >= 0 && number < 17 ? kNames[number] : nullptr;
}

void CDevConfigZalTab::StartLoading()
{
    m_model.netInfoRequested = false;
    OnZalSubPage(0);
}

void CDevConfigZalTab::OnZalSubPage(int subPage)
{
    m_model.subPage = subPage == 1 ? ZalSubPage::NetSetting : ZalSubPage::DevInfo;
    if (m_model.subPage == ZalSubPage::NetSetting && !m_model.netInfoRequested) {
        m_model.netInfoRequested = true;
        RefreshNetSetting();
    }
    Refresh();
}

void CDevConfigZalTab::RefreshNetSetting()
{
    if (m_core.WarnIfBusy(m_core.IsSavePending()))
        return;
    if (auto session = m_core.Session())
        session->NetWorkInforRefresh();
}

void CDevConfigZalTab::ApplyNetSetting()
{
    if (m_core.WarnIfBusy(m_core.IsSavePending()))
        return;
    // The controller keeps these texts in the local code page.
    const ZalModel& z = m_model;
    if (RefuseTypedNonLocalText(m_core, u"APN", z.sentApn, z.apn.substr(0, 31)) ||
        RefuseTypedNonLocalText(m_core, u"DailNumber", z.sentDialNumber, z.dialNumber.substr(0, 31)) ||
        RefuseTypedNonLocalText(m_core, u"UserName", z.sentUser, z.user.substr(0, 63)) ||
        RefuseTypedNonLocalText(m_core, u"Password", z.sentPassword, z.password.substr(0, 63), true))
        return;
    auto session = m_core.Session();
    if (!session)
        return;
    session->NetWorkInfoConfig(NetSettingRecord());
}

std::shared_ptr<ZAL_NETWORK_INFO> CDevConfigZalTab::NetSettingRecord()
{
    ZalModel& z = m_model;
    // A fresh record per write: the worker reads it later on loop 3.
    auto info = std::make_shared<ZAL_NETWORK_INFO>();
    std::memset(info.get(), 0, sizeof(*info));
    NET_CELLULAR_CFG& c = info->stuCellular;
    c.dwSize = sizeof(c);
    c.bDial = z.dial ? 1 : 0;
    c.bEnable = z.enable ? 1 : 0;
    const std::string selected = SF_SOFT_BASE::WideToUtf8(z.netType.SelectedText());
    for (int n = 0; n < 17; ++n)
        if (selected == NetTypeName(n)) {
            z.lastNetType = n;
            break;
        }
    c.emNetType = z.lastNetType;
    PutLocalText(c.szAPN, z.sentApn, z.apn.substr(0, 31));
    c.emAuthMode = z.authMode.selected < 0 ? 0 : z.authMode.selected + 1;
    PutLocalText(c.szDialNumber, z.sentDialNumber, z.dialNumber.substr(0, 31));
    PutLocalText(c.szUserName, z.sentUser, z.user.substr(0, 63));
    PutLocalText(c.szPassword, z.sentPassword, z.password.substr(0, 63));
    return info;
}

void CDevConfigZalTab::OnQueryDevCapsInfo(const std::shared_ptr<tagNET_OUT_GET_ALARMCAPS>& caps,
                                          const std::shared_ptr<ZAL_ACTUALCAPS_INFO>& actual)
{
    const int capsIn = caps ? caps->nMaxAlarmIn : 0, capsOut = caps ? caps->nMaxAlarmOut : 0;
    const int in = actual ? actual->values[1] : 0, out = actual ? actual->values[2] : 0;
    m_model.inputs = Decimal(in) + u"/" + Decimal(capsIn);
    m_model.outputs = Decimal(out) + u"/" + Decimal(capsOut);
    Refresh();
}

void CDevConfigZalTab::OnQueryDevVerInfo(const std::shared_ptr<ZAL_VERSION_INFO>& v)
{
    if (!v)
        return;
    m_model.hardware = FixedTextWide(v->szHardwareVer);
    m_model.mcu = FixedTextWide(v->szMCUVer);
    m_model.web = FixedTextWide(v->szWebVer);
    m_model.security = FixedTextWide(v->szSecurityBaseLineVer);
    Refresh();
}

void CDevConfigZalTab::OnQueryDevNetInfo(const std::shared_ptr<ZAL_NETWORK_INFO>& info, int flag)
{
    if (!info)
        return;
    ZalModel& z = m_model;
    const NET_CELLULAR_CFG& c = info->stuCellular;
    z.netType.Clear();
    const char* current = NetTypeName(c.emNetType);
    const int count = std::max(0, std::min<int>(info->nNetTypeCount, ZAL_MAX_NET_TYPES));
    std::vector<std::u16string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(FixedTextWide(info->szNetTypes[i]));
    if (current && std::find(names.begin(), names.end(), SF_SOFT_BASE::Utf8ToWide(current)) == names.end())
        z.netType.items.push_back(SF_SOFT_BASE::Utf8ToWide(current));
    z.netType.items.insert(z.netType.items.end(), names.begin(), names.end());
    z.netType.selected = z.netType.items.empty() ? -1 : 0;
    if (current) {
        auto it = std::find(z.netType.items.begin(), z.netType.items.end(), SF_SOFT_BASE::Utf8ToWide(current));
        if (it != z.netType.items.end())
            z.netType.selected = static_cast<int>(it - z.netType.items.begin());
    }
    z.enable = c.bEnable == 1;
    z.dial = c.bDial == 1;
    if (!flag) {
        z.netType.Clear();
        z.applyEnabled = false;
    } else {
        z.applyEnabled = true;
    }
    if (c.emAuthMode >= 1 && c.emAuthMode <= 3)
        z.authMode.selected = c.emAuthMode - 1;
    else if (c.emAuthMode == 0)
        z.authMode.selected = -1;
    z.apn = TakeLocalText(z.sentApn, c.szAPN);
    z.dialNumber = TakeLocalText(z.sentDialNumber, c.szDialNumber);
    z.user = TakeLocalText(z.sentUser, c.szUserName);
    z.password = TakeLocalText(z.sentPassword, c.szPassword);
    Refresh();
}
