// The access controller's tab.
#include "devconfig/DevConfigAcsTab.h"
#include "base/SFStreamConvert.h"
#include "devconfig/DevConfigTabCore.h"
#include "devconfig/DevConfigView.h"
#include "devconfig/DevConfigWindowParts.h"

#include "base/SFFixedText.h"
#include "configsession/LoginUILogic.h"
#include "helper/DottedIPv4.h"

#include <QDebug>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cstring>

using namespace devconfigwindow;

CDevConfigAcsTab::CDevConfigAcsTab(IDevConfigTabCore& core) : m_core(core)
{
    m_model.channel.items = {u"0"};
    m_model.channel.keys = {0};
    m_model.channel.selected = 0;
    m_model.channel.enabled = true;
    m_model.conversion.items = {Tr(u"No Convert"), Tr(u"Byte Revert Convert"), Tr(u"HIDpro Convert")};
    m_model.conversion.selected = 0;
    m_model.conversion.enabled = true;
}

void CDevConfigAcsTab::Refresh()
{
    if (auto v = m_core.View())
        v->RefreshTab(DevConfigTab::Acs);
}

bool CDevConfigAcsTab::PrepareRun(CLoginUILogic& session)
{
    const AcsModel& a = m_model;
    // The port as the field shows it: only a save of the tab's own raises it.
    const int port = a.tcpPort.empty() || a.tcpPort[0] < u'0' || a.tcpPort[0] > u'9' ? 0 : LeadingNumber(a.tcpPort, 9);
    // Both sub-pages carry the auto-register record with the ports, when the
    // device has one: without it the run writes the ports alone, and its
    // hidden, empty fields must not refuse the run.
    if (session.GetAutoRegisterMode() != 0) {
        AUTO_REGISTER_INFO info;
        std::memset(&info, 0, sizeof(info));
        if (!FillAutoRegisterInfo(&info))
            return false;
        session.SetAutoRegisterTemplate(info);
    }
    session.SetAccessPortTemplate(a.conversion.selected < 0 ? 0 : a.conversion.selected, port,
                                  a.channel.selected < 0 ? 0 : a.channel.selected);
    return true;
}

std::u16string CDevConfigAcsTab::NormalizePortText(const std::u16string& text)
{
    if (text.empty())
        return text;
    if (text.size() > 5)
        return u"65535";
    if (text[0] < u'0' || text[0] > u'9')
        return u"0";
    const int value = LeadingNumber(text, 9);
    return value > 65535 ? u"65535" : Decimal(value);
}

void CDevConfigAcsTab::OnAcsSubPage(int subPage)
{
    m_model.subPage = subPage == 1 ? AcsSubPage::Network : AcsSubPage::Config;
    m_core.SetPageCode(m_model.subPage == AcsSubPage::Network ? 11 : 4);
    Refresh();
}

void CDevConfigAcsTab::OperateACSParam(int kind, bool save)
{
    auto session = m_core.Session();
    if (!session)
        return;
    AcsModel& a = m_model;
    switch (kind) {
    case ACS_CARDNO_CONVERT:
        session->SetACSIntParam(ACS_DOOR, a.channel.selected < 0 ? 0 : a.channel.selected, 0);
        session->SetACSIntParam(ACS_CARDNO_CONVERT, a.conversion.selected < 0 ? 0 : a.conversion.selected, 0);
        break;
    case ACS_TCP_PORT: {
        int port = a.tcpPort.empty() || a.tcpPort[0] < u'0' || a.tcpPort[0] > u'9' ? 0 : LeadingNumber(a.tcpPort, 9);
        if (port < 1025) {
            port = 1025;
            a.tcpPort = u"1025";
            Refresh();
        }
        session->SetACSIntParam(ACS_TCP_PORT, port, 0);
        break;
    }
    case ACS_EXPORT_SYSLOG: {
        // The file is named after the device's address: only an IPv4 address, only inside the folder.
        const std::string address = session->GetDeviceIP();
        const bool ipv4 = ParseDottedIPv4(address, dottedipv4::kCanonical);
        QFileInfo folder(QString::fromStdString(a.exportFolder));
        const QString path = folder.canonicalFilePath() + "/SysLog_" + QString::fromStdString(address) + ".xml";
        if (!ipv4 || !folder.isDir() || QFileInfo(path).absolutePath() != folder.canonicalFilePath()) {
            a.busy = false;
            m_core.Message(u"Export SysLog failed.", u"Error");
            Refresh();
            return;
        }
        if (path.toLocal8Bit().size() > 259) {
            a.busy = false;
            m_core.Message(u"Export failed, Path Length too Long.", u"Attention");
            Refresh();
            return;
        }
        if (!folder.isWritable()) {
            a.busy = false;
            m_core.Message(u"Export failed, Dir no write permission", u"Attention");
            Refresh();
            return;
        }
        session->SetACSStrParam(ACS_EXPORT_SYSLOG, path.toLocal8Bit().toStdString());
        break;
    }
    case ACS_OSDP:
        session->SetACSIntParam(ACS_COMM_PORT, a.port.selected < 0 ? 0 : a.port.selected, 0);
        session->SetACSIntParam(ACS_OSDP, a.osdp ? 1 : 0, 0);
        break;
    case ACS_COMM_BITRATE:
        session->SetACSIntParam(ACS_COMM_PORT, a.port.selected < 0 ? 0 : a.port.selected, 0);
        session->SetACSIntParam(ACS_COMM_BITRATE, a.bitRate.selected < 0 ? 0 : a.bitRate.selected, 0);
        break;
    default:
        return;
    }
    const ENUM_ACS_EVENTS k = static_cast<ENUM_ACS_EVENTS>(kind);
    if (kind == ACS_EXPORT_SYSLOG) {
        if (save)
            session->SaveACSStrParam(k);
    } else if (save) {
        session->SaveACSIntParam(k);
    } else {
        session->GetACSIntParam(k);
    }
}

void CDevConfigAcsTab::ChooseAcsItem(ListModel& list, int index, int count, int kind, bool save)
{
    if (index < 0 || index >= count)
        return;
    list.selected = index;
    OperateACSParam(kind, save);
}

void CDevConfigAcsTab::OnAcsConversionChanged(int index)
{
    ChooseAcsItem(m_model.conversion, index, 3, ACS_CARDNO_CONVERT, true);
}

void CDevConfigAcsTab::OnAcsChannelChanged(int index)
{
    ChooseAcsItem(m_model.channel, index, static_cast<int>(m_model.channel.items.size()), ACS_CARDNO_CONVERT, false);
}

void CDevConfigAcsTab::OnAcsPortChanged(int index)
{
    AcsModel& a = m_model;
    if (index < 0 || index >= static_cast<int>(a.ports.size()))
        return;
    a.port.selected = index;
    const int baud = a.ports[index].nBaudIndex;
    a.bitRate.selected = baud >= 0 && baud < static_cast<int>(a.bitRate.items.size()) ? baud : -1;
    a.osdp = a.ports[index].bOSDP;
    Refresh();
}

void CDevConfigAcsTab::OnAcsBitRateChanged(int index)
{
    ChooseAcsItem(m_model.bitRate, index, 10, ACS_COMM_BITRATE, true);
}

void CDevConfigAcsTab::OnAcsOsdpClicked(bool on)
{
    m_model.osdp = on;
    OperateACSParam(ACS_OSDP, true);
}

void CDevConfigAcsTab::OnAcsTcpPortText(const std::u16string& text)
{
    m_model.tcpPort = NormalizePortText(text);
}

void CDevConfigAcsTab::OnAcsTcpPortEntered()
{
    const std::u16string& t = m_model.tcpPort;
    if (!t.empty() && t[0] >= u'0' && t[0] <= u'9' && LeadingNumber(t, 9) < 1025)
        m_model.tcpPort = u"1025";
    Refresh();
}

void CDevConfigAcsTab::OnAcsSaveTcpPort()
{
    OperateACSParam(ACS_TCP_PORT, true);
}

void CDevConfigAcsTab::OnAcsExport(const std::string& folder)
{
    if (m_model.busy)
        return;
    QFileInfo info(QString::fromStdString(folder));
    if (folder.empty() || !info.isDir()) {
        m_core.Message(u"The path is invalid.", u"Error");
        return;
    }
    // Length, free space and write permission; a refused folder leaves the previous one.
    auto view = m_core.View();
    if (view && !view->CheckExportFolder(folder))
        return;
    m_model.exportFolder = info.canonicalFilePath().toStdString();
    m_model.busy = true;
    Refresh();
    OperateACSParam(ACS_EXPORT_SYSLOG, true);
}

bool CDevConfigAcsTab::FillAutoRegisterInfo(AUTO_REGISTER_INFO* record)
{
    AcsModel& a = m_model;
    if (a.hostPort.substr(0, 19).empty()) {
        m_core.Message(u"Port is null.", u"Attention");
        return false;
    }
    std::memset(record, 0, sizeof(*record));
    record->nServerPort = LeadingNumber(a.hostPort, 9);
    // The device keeps its identifier in the local code page.
    const std::u16string deviceId = a.deviceId.substr(0, 255);
    if (RefuseTypedNonLocalText(m_core, u"DeviceID", a.sentDeviceId, deviceId))
        return false;
    PutLocalText(record->szDeviceID, a.sentDeviceId, deviceId, 255);
    const std::string host = SF_SOFT_BASE::WideToUtf8(a.hostIP);
    if (!ParseDottedIPv4(host, dottedipv4::kCanonical)) {
        m_core.Message(u"Invalid IP address.", u"Error");
        return false;
    }
    CopyFixedUtf8(record->szServerAddr, host);
    record->bEnable = a.autoEnable ? 1 : 0;
    return true;
}

void CDevConfigAcsTab::OnAcsSaveAutoRegister()
{
    auto record = std::make_shared<AUTO_REGISTER_INFO>();
    if (!FillAutoRegisterInfo(record.get()))
        return;
    if (auto session = m_core.Session())
        session->SaveACSAutoRegister(record);
}

void CDevConfigAcsTab::OnQueryAccessInfo(int kind, int channelCount, int channel)
{
    auto session = m_core.Session();
    if (!session)
        return;
    AcsModel& a = m_model;
    if (kind == 0) {
        // Counts from the device are clamped to what a list can sensibly hold.
        const int count = std::min(channelCount, 256);
        if (count > 0 && count != static_cast<int>(a.channel.items.size())) {
            a.channel.Clear();
            for (int i = 0; i < count; ++i) {
                a.channel.items.push_back(Decimal(i));
                a.channel.keys.push_back(i);
            }
            a.channel.selected = 0;
        }
        // Values the lists do not hold keep the selection; the debug output names them.
        if (channel >= 0 && channel < static_cast<int>(a.channel.items.size()))
            a.channel.selected = channel;
        else
            qDebug() << "Covert_Option_Error1" << channel;
        auto info = session->GetAccessEventInfo();
        const int conversion = info ? info->nCardNoConvert : -1;
        if (conversion >= 0 && conversion < 3)
            a.conversion.selected = conversion;
        else
            qDebug() << "Covert_Option_Error" << conversion;
    } else if (kind == 1) {
        auto dvrip = session->GetDVRIPInfo();
        if (dvrip) {
            a.tcpPort = Decimal(dvrip->nTcpPort);
            a.lastTcpPort = dvrip->nTcpPort;
        }
    }
    Refresh();
}

void CDevConfigAcsTab::OnGetCommRelatedInfo(const std::vector<TAG_COM_PARAMS>& ports, bool osdp)
{
    AcsModel& a = m_model;
    a.ports.assign(ports.begin(), ports.begin() + std::min<size_t>(ports.size(), 64));
    a.port.Clear();
    for (size_t i = 0; i < a.ports.size(); ++i) {
        a.port.items.push_back(Decimal(static_cast<int>(i)));
        a.port.keys.push_back(static_cast<int>(i));
    }
    a.port.enabled = a.bitRate.enabled = true;
    a.bitRate.Clear();
    for (int rate : {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        a.bitRate.items.push_back(Decimal(rate));
    a.osdpSupported = osdp && !a.ports.empty();
    if (!a.ports.empty()) {
        a.port.selected = 0;
        OnAcsPortChanged(0);
    }
    Refresh();
}

void CDevConfigAcsTab::OnGetAutoRegisterInfo(const std::shared_ptr<AUTO_REGISTER_INFO>& info)
{
    if (!info)
        return;
    AcsModel& a = m_model;
    a.hostIP = SF_SOFT_BASE::Utf8ToWide(BoundedText(info->szServerAddr, sizeof(info->szServerAddr)));
    a.hostPort = Decimal(info->nServerPort);
    a.deviceId = TakeLocalText(a.sentDeviceId, info->szDeviceID);
    a.autoEnable = info->bEnable != 0;
    Refresh();
}

void CDevConfigAcsTab::AcsParamResult(int kind, bool ok)
{
    AcsModel& a = m_model;
    const int port = a.port.selected;
    const bool havePort = port >= 0 && port < static_cast<int>(a.ports.size());
    if (kind == ACS_TCP_PORT) {
        if (ok)
            a.lastTcpPort = LeadingNumber(a.tcpPort, 9);
        else
            a.tcpPort = Decimal(a.lastTcpPort);
    } else if (kind == ACS_OSDP && havePort) {
        if (ok)
            a.ports[port].bOSDP = a.osdp;
        else
            a.osdp = a.ports[port].bOSDP;
    } else if (kind == ACS_COMM_BITRATE && havePort) {
        if (ok)
            a.ports[port].nBaudIndex = a.bitRate.selected;
        else
            a.bitRate.selected = a.ports[port].nBaudIndex;
    }
    Refresh();
}

void CDevConfigAcsTab::OnSaveACSParam(int kind, bool ok)
{
    static const char16_t* const kTexts[5][2] = {
        {u"Save  Card No. Convert succeed.", u"Save  Card No. Convert failed."},
        {u"Save TcpPort succeed.", u"Save TcpPort failed."},
        {u"Export SysLog succeed.", u"Export SysLog failed."},
        {u"Config OSDP succeed.", u"Config OSDP failed."},
        {u"Config Comm Bitrate succeed.", u"Config Comm Bitrate failed."}};
    if (kind == ACS_EXPORT_SYSLOG) {
        m_model.busy = false;
        Refresh();
    }
    if (kind >= 0 && kind < 5)
        m_core.Message(kTexts[kind][ok ? 0 : 1], ok ? u"Attention" : u"Error");
    AcsParamResult(kind, ok);
}

void CDevConfigAcsTab::OnSaveACSParamError()
{
    m_model.busy = false;
    Refresh();
}
