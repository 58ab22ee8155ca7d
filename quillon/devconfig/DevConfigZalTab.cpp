// The alarm controller's tab.
#include "devconfig/DevConfigWindowParts.h"

#include "base/SFJsonText.h"

#include "configsession/LoginUILogic.h"
#include "configsession/SessionTasks.h"
#include "base/SFStreamConvert.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <vector>

using namespace devconfigwindow;

// Alarm-controller tab


const char* CDevConfigWindowLogic::NetTypeName(int number)
{
    static const char* const kNames[17] = {"UNKNOWN", "CDMA1x", "EVDO",      "TD-SCDMA", "WCDMA",    "EDGE",
                                           "TDD-LTE", "FDD-LTE", "GPRS",     "NR",       "NOService", "AMPS",
                                           "CDMA2000", "GSM",    "LTE",      "TD-LTE",   "Auto"};
    return number >= 0 && number < 17 ? kNames[number] : nullptr;
}

void CDevConfigWindowLogic::StartLoadingZALTab()
{
    m_zal.netInfoRequested = false;
    OnZalSubPage(0);
}

void CDevConfigWindowLogic::OnZalSubPage(int subPage)
{
    m_zal.subPage = subPage == 1 ? 1 : 0;
    if (m_zal.subPage == 1 && !m_zal.netInfoRequested) {
        m_zal.netInfoRequested = true;
        RefreshNetSetting();
    }
    RefreshZal();
}

void CDevConfigWindowLogic::RefreshNetSetting()
{
    if (WarnIfBusy(m_savePending != 0))
        return;
    if (auto session = Session())
        session->NetWorkInforRefresh();
}

void CDevConfigWindowLogic::ApplyNetSetting()
{
    if (WarnIfBusy(m_savePending != 0))
        return;
    auto session = Session();
    if (!session)
        return;
    ZalModel& z = m_zal;
    // A fresh record per write: the worker reads it later on loop 3.
    auto info = std::make_shared<ZAL_NETWORK_INFO>();
    std::memset(info.get(), 0, sizeof(*info));
    NET_CELLULAR_CFG& c = info->stuCellular;
    c.dwSize = sizeof(c);
    c.bDial = z.dial ? 1 : 0;
    c.bEnable = z.enable ? 1 : 0;
    const std::string selected = Utf8(z.netType.SelectedText());
    for (int n = 0; n < 17; ++n)
        if (selected == NetTypeName(n)) {
            z.lastNetType = n;
            break;
        }
    c.emNetType = z.lastNetType;
    PutField(c.szAPN, z.apn, 31);
    c.emAuthMode = z.authMode.selected < 0 ? 0 : z.authMode.selected + 1;
    PutField(c.szDialNumber, z.dialNumber, 31);
    PutField(c.szUserName, z.user, 63);
    PutField(c.szPassword, z.password, 63);
    session->NetWorkInfoConfig(info);
}

void CDevConfigWindowLogic::OnQueryDevCapsInfo(const std::shared_ptr<tagNET_OUT_GET_ALARMCAPS>& caps,
                                               const std::shared_ptr<ZAL_ACTUALCAPS_INFO>& actual)
{
    const int capsIn = caps ? caps->nMaxAlarmIn : 0, capsOut = caps ? caps->nMaxAlarmOut : 0;
    const int in = actual ? actual->values[1] : 0, out = actual ? actual->values[2] : 0;
    m_zal.inputs = Decimal(in) + u"/" + Decimal(capsIn);
    m_zal.outputs = Decimal(out) + u"/" + Decimal(capsOut);
    RefreshZal();
}

void CDevConfigWindowLogic::OnQueryDevVerInfo(const std::shared_ptr<ZAL_VERSION_INFO>& v)
{
    if (!v)
        return;
    m_zal.hardware = FieldU16(v->szHardwareVer);
    m_zal.mcu = FieldU16(v->szMCUVer);
    m_zal.web = FieldU16(v->szWebVer);
    m_zal.security = FieldU16(v->szSecurityBaseLineVer);
    RefreshZal();
}

void CDevConfigWindowLogic::OnQueryDevNetInfo(const std::shared_ptr<ZAL_NETWORK_INFO>& info, int flag)
{
    if (!info)
        return;
    ZalModel& z = m_zal;
    const NET_CELLULAR_CFG& c = info->stuCellular;
    z.netType.Clear();
    const char* current = NetTypeName(c.emNetType);
    const int count = std::max(0, std::min<int>(info->nNetTypeCount, ZAL_MAX_NET_TYPES));
    std::vector<std::u16string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(FieldU16(info->szNetTypes[i]));
    if (current && std::find(names.begin(), names.end(), U16(current)) == names.end())
        z.netType.items.push_back(U16(current));
    z.netType.items.insert(z.netType.items.end(), names.begin(), names.end());
    z.netType.selected = z.netType.items.empty() ? -1 : 0;
    if (current) {
        auto it = std::find(z.netType.items.begin(), z.netType.items.end(), U16(current));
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
    z.apn = FieldU16(c.szAPN);
    z.dialNumber = FieldU16(c.szDialNumber);
    z.user = FieldU16(c.szUserName);
    z.password = FieldU16(c.szPassword);
    RefreshZal();
}
