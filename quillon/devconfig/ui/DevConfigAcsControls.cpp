// The access controller tab's controls.
#include "devconfig/ui/DevConfigAcsControls.h"
#include "devconfig/ui/DevConfigIds.h"

#include "configsession/LoginUILogic.h"
#include "devconfig/DevConfigWindowLogic.h"
#include "base/SFStreamConvert.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/PwdDialogParts.h"
#include "widgets/SFDialog.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <utility>

bool CDevConfigAcsControls::Shown() const { return m_logic.Frame().acsTab; }

CDevConfigAcsControls::~CDevConfigAcsControls()
{
    if (m_busyWindow)
        DestroySFDialog(m_busyDialog);
}

void CDevConfigAcsControls::ShowBusy(bool busy)
{
    if (busy == m_busyShown)
        return;
    // Made when first needed: most loads of the tab never export the log.
    if (busy && !m_busyDialog && m_ui.Window()) {
        CMsgDlgEventImp* box = nullptr;
        m_busyDialog = CreateWaitBox(u"Operating...", m_ui.Window(), box);
        m_busyBox.reset(box);
        m_busyWindow = dynamic_cast<QObject*>(m_busyDialog);
    }
    if (!BusyBox())
        return;
    m_busyShown = busy;
    if (busy)
        m_busyDialog->CenterWindow(nullptr);
    m_busyDialog->ShowModalWindow(busy ? 1 : 0);
}

void CDevConfigAcsControls::Add()
{
    m_ui.AddRadio(u"ACS Config", DC_ACS_TAB_CONFIG);
    m_ui.AddRadio(u"Network", DC_ACS_TAB_NETWORK);
    m_acsChannelSection = m_ui.AddSection(u"ChannelConfig");
    m_acsReaderSection = m_ui.AddSection(u"ReaderConfig");
    m_acsPortSection = m_ui.AddSection(u"NetWorkPortConfig");
    m_acsAutoSection = m_ui.AddSection(u"AutoRegister");
    for (const auto& row : {std::make_pair(u"Channel", DC_ACS_CHANNEL),
                            std::make_pair(u"Card Number Convert", DC_ACS_CONVERSION),
                            std::make_pair(u"Query System Log", DC_ACS_EXPORT_PATH)})
        m_acsAccessLabels.push_back(m_ui.AddLabel(row.first, 10000 + row.second));
    for (const auto& row : {std::make_pair(u"CommPort", DC_ACS_PORT), std::make_pair(u"Bitrate", DC_ACS_BITRATE),
                            std::make_pair(u"OSDPEnable", DC_ACS_OSDP)})
        m_acsReaderLabels.push_back(m_ui.AddLabel(row.first, 10000 + row.second));
    for (const auto& row : {std::make_pair(u"Tcp Port", DC_ACS_TCP_PORT), std::make_pair(u"HostIP", DC_ACS_HOST_IP),
                            std::make_pair(u"HostPort", DC_ACS_HOST_PORT),
                            std::make_pair(u"DeviceID", DC_ACS_DEVICE_ID),
                            std::make_pair(u"AutoRegisterCheck", DC_ACS_AUTO)})
        m_acsNetworkLabels.push_back(m_ui.AddLabel(row.first, 10000 + row.second));
    for (int id : {DC_ACS_CHANNEL, DC_ACS_CONVERSION, DC_ACS_PORT, DC_ACS_BITRATE})
        m_ui.AddCombo(id);
    m_ui.AddEdit(DC_ACS_EXPORT_PATH)->SetReadOnly(1);
    for (int id : {DC_ACS_TCP_PORT, DC_ACS_HOST_PORT, DC_ACS_DEVICE_ID})
        m_ui.AddEdit(id);
    m_ui.AddAddress(DC_ACS_HOST_IP);
    // The two on/off switches: open when checked, closed when not.
    ImageRadioBox toggle;
    toggle.checkedNormalImage = u"list_open_nor.png";
    toggle.checkedHoverImage = u"list_open_hover.png";
    toggle.checkedPressedImage = u"list_open_nor.png";
    toggle.uncheckedNormalImage = u"list_close_nor.png";
    toggle.uncheckedHoverImage = u"list_close_dis.png";
    toggle.uncheckedPressedImage = u"list_close_nor.png";
    toggle.checkedDisabledImage = u"list_open_nor.png";
    toggle.uncheckedDisabledImage = u"list_close_nor.png";
    for (int id : {DC_ACS_OSDP, DC_ACS_AUTO})
        m_ui.AddCheck(u"", id)->SetSkin(&toggle);
    m_ui.checks[DC_ACS_OSDP]->SetToolTipText(GetLangText(u"OSDPEnable"));
    m_ui.AddButton(u"Get", DC_ACS_GET);
    m_ui.AddButton(u"Save", DC_ACS_SAVE_TCP);
    m_ui.AddButton(u"Save", DC_ACS_SAVE_AUTO);
}

void CDevConfigAcsControls::Layout()
{
    const int x = kDevConfigPageLeft;
    // Access-control tab: labels, inputs, buttons in three columns.
    m_ui.radios[DC_ACS_TAB_CONFIG]->MoveWindow(x, 0, 135, 46);
    m_ui.radios[DC_ACS_TAB_NETWORK]->MoveWindow(x + 135, 0, 135, 46);
    auto acsRow = [&](int id, int row, bool edit) {
        m_ui.labels[10000 + id]->MoveWindow(x + 10, DevConfigRowTop(row), 160, 24);
        if (edit && m_ui.edits.count(id))
            m_ui.edits[id]->MoveWindow(x + 175, DevConfigRowTop(row), id == DC_ACS_EXPORT_PATH ? 300 : 180, 24);
        if (m_ui.combos.count(id))
            m_ui.combos[id]->MoveWindow(x + 175, DevConfigRowTop(row), 180, 22);
        if (m_ui.checks.count(id))
            m_ui.checks[id]->MoveWindow(x + 175, DevConfigRowTop(row), 60, 26);
        if (m_ui.addresses.count(id))
            m_ui.addresses[id]->MoveWindow(x + 175, DevConfigRowTop(row), 180, 24);
    };
    m_acsChannelSection.Move(x, DevConfigRowTop(0));
    acsRow(DC_ACS_CHANNEL, 1, false);
    acsRow(DC_ACS_CONVERSION, 2, false);
    acsRow(DC_ACS_EXPORT_PATH, 3, true);
    m_ui.buttons[DC_ACS_GET]->MoveWindow(x + 485, DevConfigRowTop(3), 90, 24);
    m_acsReaderSection.Move(x, DevConfigRowTop(4));
    acsRow(DC_ACS_PORT, 5, false);
    acsRow(DC_ACS_BITRATE, 6, false);
    acsRow(DC_ACS_OSDP, 7, false);
    m_acsPortSection.Move(x, DevConfigRowTop(0));
    acsRow(DC_ACS_TCP_PORT, 1, true);
    m_ui.buttons[DC_ACS_SAVE_TCP]->MoveWindow(x + 365, DevConfigRowTop(1), 90, 24);
    m_acsAutoSection.Move(x, DevConfigRowTop(2));
    acsRow(DC_ACS_HOST_IP, 3, false);
    acsRow(DC_ACS_HOST_PORT, 4, true);
    acsRow(DC_ACS_DEVICE_ID, 5, true);
    acsRow(DC_ACS_AUTO, 6, false);
    m_ui.buttons[DC_ACS_SAVE_AUTO]->MoveWindow(x + 175, DevConfigRowTop(7) + 6, 90, 24);
}

void CDevConfigAcsControls::Refresh()
{
    const FrameModel& f = m_logic.Frame();
    const AcsModel& a = m_logic.AcsTab().Model();
    const bool show = f.acsTab;
    const bool access = show && a.subPage == AcsSubPage::Config;
    const bool network = show && a.subPage == AcsSubPage::Network;
    const bool reader = access && a.osdpSupported && !f.applyTo;
    const bool on = !f.applyTo;
    auto session = m_logic.Session();
    const bool autoRegister = network && session && session->IsAutoRegisterSupported();
    m_ui.refreshing = true;
    // "Apply to..." applies the sub-page shown: its tabs and every input of both wait.
    for (int id : {DC_ACS_TAB_CONFIG, DC_ACS_TAB_NETWORK}) {
        m_ui.radios[id]->ShowWindow(show);
        m_ui.radios[id]->EnableWindow(on);
    }
    m_ui.radios[DC_ACS_TAB_CONFIG]->SetCheck(a.subPage == AcsSubPage::Config);
    m_ui.radios[DC_ACS_TAB_NETWORK]->SetCheck(a.subPage == AcsSubPage::Network);
    for (const auto* labels : {&m_acsAccessLabels, &m_acsReaderLabels, &m_acsNetworkLabels})
        for (CSFStatic* l : *labels)
            l->EnableWindow(on);
    for (CSFStatic* l : m_acsAccessLabels)
        l->ShowWindow(access);
    m_acsChannelSection.Show(access);
    m_acsReaderSection.Show(reader);
    m_acsPortSection.Show(network);
    m_acsAutoSection.Show(autoRegister);
    m_ui.labels[10000 + DC_ACS_EXPORT_PATH]->ShowWindow(access && on);
    for (CSFStatic* l : m_acsReaderLabels)
        l->ShowWindow(reader);
    for (CSFStatic* l : m_acsNetworkLabels)
        l->ShowWindow(network);
    for (int id : {DC_ACS_HOST_IP, DC_ACS_HOST_PORT, DC_ACS_DEVICE_ID, DC_ACS_AUTO})
        m_ui.labels[10000 + id]->ShowWindow(autoRegister);
    m_ui.FillCombo(DC_ACS_CHANNEL, a.channel, on);
    m_ui.FillCombo(DC_ACS_CONVERSION, a.conversion, on);
    m_ui.FillCombo(DC_ACS_PORT, a.port, on);
    m_ui.FillCombo(DC_ACS_BITRATE, a.bitRate, on);
    m_ui.combos[DC_ACS_CHANNEL]->ShowWindow(access);
    m_ui.combos[DC_ACS_CONVERSION]->ShowWindow(access);
    m_ui.combos[DC_ACS_PORT]->ShowWindow(reader);
    m_ui.combos[DC_ACS_BITRATE]->ShowWindow(reader);
    m_ui.checks[DC_ACS_OSDP]->SetCheck(a.osdp);
    m_ui.checks[DC_ACS_OSDP]->ShowWindow(reader);
    m_ui.checks[DC_ACS_OSDP]->EnableWindow(on);
    m_ui.edits[DC_ACS_EXPORT_PATH]->SetWindowTextW(QString::fromStdString(a.exportFolder).toStdU16String().c_str());
    m_ui.edits[DC_ACS_EXPORT_PATH]->ShowWindow(access && on);
    m_ui.buttons[DC_ACS_GET]->ShowWindow(access && on);
    m_ui.buttons[DC_ACS_GET]->EnableWindow(!a.busy);
    m_ui.edits[DC_ACS_TCP_PORT]->SetWindowTextW(a.tcpPort.c_str());
    m_ui.edits[DC_ACS_TCP_PORT]->ShowWindow(network);
    m_ui.edits[DC_ACS_TCP_PORT]->EnableWindow(on);
    m_ui.buttons[DC_ACS_SAVE_TCP]->ShowWindow(network);
    m_ui.buttons[DC_ACS_SAVE_TCP]->EnableWindow(on);
    CSFIPAddressCtrl* host = m_ui.addresses[DC_ACS_HOST_IP];
    // What the device reported; the fields keep what the user typed until it reports again.
    if (a.hostIP != m_hostShown) {
        m_hostShown = a.hostIP;
        if (m_hostShown.empty())
            host->ClearAddress();
        else
            host->SetAddress(IpStringToUInt(SF_SOFT_BASE::WideToUtf8(m_hostShown)));
    }
    host->ShowWindow(autoRegister);
    host->EnableWindow(on);
    m_ui.edits[DC_ACS_HOST_PORT]->SetWindowTextW(a.hostPort.c_str());
    m_ui.edits[DC_ACS_DEVICE_ID]->SetWindowTextW(a.deviceId.c_str());
    m_ui.checks[DC_ACS_AUTO]->SetCheck(a.autoEnable);
    for (int id : {DC_ACS_HOST_PORT, DC_ACS_DEVICE_ID}) {
        m_ui.edits[id]->ShowWindow(autoRegister);
        m_ui.edits[id]->EnableWindow(on);
    }
    m_ui.checks[DC_ACS_AUTO]->ShowWindow(autoRegister);
    m_ui.checks[DC_ACS_AUTO]->EnableWindow(on);
    m_ui.buttons[DC_ACS_SAVE_AUTO]->ShowWindow(autoRegister);
    m_ui.buttons[DC_ACS_SAVE_AUTO]->EnableWindow(on);
    m_ui.refreshing = false;
    ShowBusy(a.busy);
}

bool CDevConfigAcsControls::OnSelect(int id, int index)
{
    CDevConfigAcsTab& tab = m_logic.AcsTab();
    switch (id) {
    case DC_ACS_CHANNEL: tab.OnAcsChannelChanged(index); return true;
    case DC_ACS_CONVERSION: tab.OnAcsConversionChanged(index); return true;
    case DC_ACS_PORT: tab.OnAcsPortChanged(index); return true;
    case DC_ACS_BITRATE: tab.OnAcsBitRateChanged(index); return true;
    default: return false;
    }
}

bool CDevConfigAcsControls::OnRadio(int id, int checked)
{
    CDevConfigAcsTab& tab = m_logic.AcsTab();
    switch (id) {
    case DC_ACS_TAB_CONFIG:
    case DC_ACS_TAB_NETWORK:
        tab.OnAcsSubPage(id == DC_ACS_TAB_NETWORK ? 1 : 0);
        return true;
    case DC_ACS_OSDP: tab.OnAcsOsdpClicked(checked != 0); return true;
    case DC_ACS_AUTO: tab.Model().autoEnable = checked != 0; return true;
    default: return false;
    }
}

bool CDevConfigAcsControls::OnButton(int id)
{
    CDevConfigAcsTab& tab = m_logic.AcsTab();
    switch (id) {
    case DC_ACS_SAVE_TCP: tab.OnAcsSaveTcpPort(); return true;
    case DC_ACS_GET: {
        std::string folder;
        if (!tab.Model().busy && m_chooseFolder && m_chooseFolder(&folder))
            tab.OnAcsExport(folder);
        return true;
    }
    case DC_ACS_SAVE_AUTO: {
        AcsModel& a = tab.Model();
        // A blank octet leaves no address, which the save refuses.
        BYTE octets[4] = {};
        a.hostIP.clear();
        if (m_ui.addresses[DC_ACS_HOST_IP]->GetAddress(octets[0], octets[1], octets[2], octets[3]) == 0)
            a.hostIP = QStringLiteral("%1.%2.%3.%4")
                           .arg(octets[0])
                           .arg(octets[1])
                           .arg(octets[2])
                           .arg(octets[3])
                           .toStdU16String();
        m_hostShown = a.hostIP;
        char16_t text[256] = {};
        m_ui.edits[DC_ACS_HOST_PORT]->GetWindowTextW(text, 20);
        a.hostPort = CDevConfigAcsTab::NormalizePortText(text);
        std::fill(std::begin(text), std::end(text), 0);
        m_ui.edits[DC_ACS_DEVICE_ID]->GetWindowTextW(text, 256);
        a.deviceId = text;
        tab.OnAcsSaveAutoRegister();
        return true;
    }
    default: return false;
    }
}

bool CDevConfigAcsControls::OnTextChange(int id, const char16_t* text)
{
    if (id != DC_ACS_TCP_PORT && id != DC_ACS_HOST_PORT)
        return false;
    const std::u16string normal = CDevConfigAcsTab::NormalizePortText(text);
    if (id == DC_ACS_TCP_PORT)
        m_logic.AcsTab().OnAcsTcpPortText(normal);
    else
        m_logic.AcsTab().Model().hostPort = normal;
    if (normal != text) {
        m_ui.refreshing = true;
        m_ui.edits[id]->SetWindowTextW(normal.c_str());
        m_ui.refreshing = false;
    }
    return true;
}

bool CDevConfigAcsControls::OnEnter(int id, const char16_t*)
{
    if (id != DC_ACS_TCP_PORT)
        return false;
    m_logic.AcsTab().OnAcsTcpPortEntered();
    return true;
}
