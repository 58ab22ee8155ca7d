// The alarm controller tab's controls.
#include "devconfig/ui/DevConfigZalControls.h"
#include "devconfig/ui/DevConfigIds.h"

#include "devconfig/DevConfigWindowLogic.h"

#include <string>
#include <utility>

bool CDevConfigZalControls::Shown() const { return m_logic.Frame().zalTab; }

void CDevConfigZalControls::Add()
{
    m_ui.AddRadio(u"DevInfo", DC_ZAL_TAB_INFO);
    m_ui.AddRadio(u"NetSetting", DC_ZAL_TAB_NET);
    MakePart(kInfo);
}

// "NetSetting" is made when it first shows (or a control of it is reached):
// most loads show "DevInfo" only.
void CDevConfigZalControls::MakePart(Part part)
{
    if (m_made[part])
        return;
    m_made[part] = true;
    if (part == kInfo) {
        m_zalCapsSection = m_ui.AddSection(u"DevCap Info");
        m_zalVersionSection = m_ui.AddSection(u"Ver Info");
        for (const auto& row :
             {std::make_pair(u"AlarmInputNum", DC_ZAL_INPUTS), std::make_pair(u"AlarmOutputNum", DC_ZAL_OUTPUTS),
              std::make_pair(u"HardwareVer", DC_ZAL_HARDWARE), std::make_pair(u"MCUVer", DC_ZAL_MCU),
              std::make_pair(u"WebVer", DC_ZAL_WEB), std::make_pair(u"SecyrityBaseLineVer", DC_ZAL_SECURITY)}) {
            m_zalInfoLabels.push_back(m_ui.AddLabel(row.first, 10000 + row.second));
            m_zalInfoLabels.push_back(m_ui.AddLabel(u"", row.second));
        }
    } else {
        m_zalNetSection = m_ui.AddSection(u"2G/4G Info");
        for (const auto& row :
             {std::make_pair(u"Check Enable", DC_ZAL_ENABLE), std::make_pair(u"Check Dail", DC_ZAL_DIAL),
              std::make_pair(u"Net Type", DC_ZAL_NET_TYPE), std::make_pair(u"APN", DC_ZAL_APN),
              std::make_pair(u"Auth Mode", DC_ZAL_AUTH), std::make_pair(u"DailNumber", DC_ZAL_DIAL_NUMBER),
              std::make_pair(u"UserName", DC_ZAL_USER), std::make_pair(u"Password", DC_ZAL_PASSWORD)})
            m_zalNetLabels.push_back(m_ui.AddLabel(row.first, 10000 + row.second));
        m_ui.AddCheck(u"", DC_ZAL_ENABLE);
        m_ui.AddCheck(u"", DC_ZAL_DIAL);
        m_ui.AddCombo(DC_ZAL_NET_TYPE);
        m_ui.AddCombo(DC_ZAL_AUTH);
        for (int id : {DC_ZAL_APN, DC_ZAL_DIAL_NUMBER, DC_ZAL_USER})
            m_ui.AddEdit(id);
        m_ui.AddPasswordEdit(DC_ZAL_PASSWORD);
        m_ui.AddButton(u"Apply", DC_ZAL_APPLY);
        m_ui.AddButton(u"Refresh", DC_ZAL_REFRESH);
    }
    LayoutPart(part);
}

bool CDevConfigZalControls::Complete() const { return m_made[kInfo] && m_made[kNet]; }

void CDevConfigZalControls::AddRest()
{
    MakePart(kNet);
    Refresh();
}

void CDevConfigZalControls::Layout()
{
    const int x = kDevConfigPageLeft;
    // Alarm-controller tab.
    m_ui.radios[DC_ZAL_TAB_INFO]->MoveWindow(x, 0, 135, 46);
    m_ui.radios[DC_ZAL_TAB_NET]->MoveWindow(x + 135, 0, 135, 46);
    LayoutPart(kInfo);
    LayoutPart(kNet);
}

void CDevConfigZalControls::LayoutPart(Part part)
{
    if (!m_made[part])
        return;
    const int x = kDevConfigPageLeft;
    if (part == kInfo) {
        const int infoRows[] = {DC_ZAL_INPUTS, DC_ZAL_OUTPUTS, DC_ZAL_HARDWARE, DC_ZAL_MCU, DC_ZAL_WEB, DC_ZAL_SECURITY};
        m_zalCapsSection.Move(x, DevConfigRowTop(0));
        m_zalVersionSection.Move(x, DevConfigRowTop(3));
        for (int i = 0; i < 6; ++i) {
            m_ui.labels[10000 + infoRows[i]]->MoveWindow(x + 10, DevConfigRowTop(i + (i >= 2 ? 2 : 1)), 170, 24);
            m_ui.labels[infoRows[i]]->MoveWindow(x + 185, DevConfigRowTop(i + (i >= 2 ? 2 : 1)), 300, 24);
        }
        return;
    }
    m_zalNetSection.Move(x, DevConfigRowTop(0));
    const int netRows[] = {DC_ZAL_ENABLE, DC_ZAL_DIAL, DC_ZAL_NET_TYPE, DC_ZAL_APN,
                           DC_ZAL_AUTH,   DC_ZAL_DIAL_NUMBER, DC_ZAL_USER, DC_ZAL_PASSWORD};
    for (int i = 0; i < 8; ++i) {
        const int id = netRows[i];
        m_ui.labels[10000 + id]->MoveWindow(x + 10, DevConfigRowTop(i + 1), 170, 24);
        if (m_ui.checks.count(id))
            m_ui.checks[id]->MoveWindow(x + 185, DevConfigRowTop(i + 1), 60, 26);
        if (m_ui.combos.count(id))
            m_ui.combos[id]->MoveWindow(x + 185, DevConfigRowTop(i + 1), 180, 22);
        if (m_ui.edits.count(id))
            m_ui.edits[id]->MoveWindow(x + 185, DevConfigRowTop(i + 1), 180, 24);
    }
    m_ui.buttons[DC_ZAL_APPLY]->MoveWindow(x + 185, DevConfigRowTop(9) + 6, 90, 24);
    m_ui.buttons[DC_ZAL_REFRESH]->MoveWindow(x + 285, DevConfigRowTop(9) + 6, 90, 24);
}

void CDevConfigZalControls::Refresh()
{
    const FrameModel& f = m_logic.Frame();
    const ZalModel& z = m_logic.ZalTab().Model();
    const bool info = f.zalTab && z.subPage == ZalSubPage::DevInfo;
    const bool net = f.zalTab && z.subPage == ZalSubPage::NetSetting;
    if (net)
        MakePart(kNet);
    m_ui.refreshing = true;
    m_ui.radios[DC_ZAL_TAB_INFO]->ShowWindow(f.zalTab);
    m_ui.radios[DC_ZAL_TAB_NET]->ShowWindow(f.zalTab);
    m_ui.radios[DC_ZAL_TAB_INFO]->SetCheck(z.subPage == ZalSubPage::DevInfo);
    m_ui.radios[DC_ZAL_TAB_NET]->SetCheck(z.subPage == ZalSubPage::NetSetting);
    if (m_made[kInfo]) {
        for (CSFStatic* l : m_zalInfoLabels)
            l->ShowWindow(info);
        m_zalCapsSection.Show(info);
        m_zalVersionSection.Show(info);
        const std::pair<int, const std::u16string*> values[] = {
            {DC_ZAL_INPUTS, &z.inputs}, {DC_ZAL_OUTPUTS, &z.outputs}, {DC_ZAL_HARDWARE, &z.hardware},
            {DC_ZAL_MCU, &z.mcu},       {DC_ZAL_WEB, &z.web},         {DC_ZAL_SECURITY, &z.security}};
        for (const auto& v : values)
            m_ui.labels[v.first]->SetStaticText(v.second->c_str());
    }
    if (m_made[kNet]) {
        m_zalNetSection.Show(net);
        for (CSFStatic* l : m_zalNetLabels)
            l->ShowWindow(net);
        m_ui.checks[DC_ZAL_ENABLE]->SetCheck(z.enable);
        m_ui.checks[DC_ZAL_DIAL]->SetCheck(z.dial);
        m_ui.FillCombo(DC_ZAL_NET_TYPE, z.netType, true);
        m_ui.FillCombo(DC_ZAL_AUTH, z.authMode, true);
        m_ui.edits[DC_ZAL_APN]->SetWindowTextW(z.apn.c_str());
        m_ui.edits[DC_ZAL_DIAL_NUMBER]->SetWindowTextW(z.dialNumber.c_str());
        m_ui.edits[DC_ZAL_USER]->SetWindowTextW(z.user.c_str());
        m_ui.edits[DC_ZAL_PASSWORD]->SetWindowTextW(z.password.c_str());
        for (int id : {DC_ZAL_ENABLE, DC_ZAL_DIAL})
            m_ui.checks[id]->ShowWindow(net);
        for (int id : {DC_ZAL_NET_TYPE, DC_ZAL_AUTH})
            m_ui.combos[id]->ShowWindow(net);
        for (int id : {DC_ZAL_APN, DC_ZAL_DIAL_NUMBER, DC_ZAL_USER, DC_ZAL_PASSWORD})
            m_ui.edits[id]->ShowWindow(net);
        m_ui.buttons[DC_ZAL_APPLY]->ShowWindow(net);
        m_ui.buttons[DC_ZAL_APPLY]->EnableWindow(z.applyEnabled);
        m_ui.buttons[DC_ZAL_REFRESH]->ShowWindow(net);
    }
    m_ui.refreshing = false;
}

bool CDevConfigZalControls::OnSelect(int id, int index)
{
    switch (id) {
    case DC_ZAL_NET_TYPE: m_logic.ZalTab().Model().netType.selected = index; return true;
    case DC_ZAL_AUTH: m_logic.ZalTab().Model().authMode.selected = index; return true;
    default: return false;
    }
}

bool CDevConfigZalControls::OnRadio(int id, int checked)
{
    switch (id) {
    case DC_ZAL_TAB_INFO:
    case DC_ZAL_TAB_NET:
        m_logic.ZalTab().OnZalSubPage(id == DC_ZAL_TAB_NET ? 1 : 0);
        return true;
    case DC_ZAL_ENABLE: m_logic.ZalTab().Model().enable = checked != 0; return true;
    case DC_ZAL_DIAL: m_logic.ZalTab().Model().dial = checked != 0; return true;
    default: return false;
    }
}

bool CDevConfigZalControls::OnButton(int id)
{
    switch (id) {
    case DC_ZAL_REFRESH: m_logic.ZalTab().RefreshNetSetting(); return true;
    case DC_ZAL_APPLY: {
        ZalModel& z = m_logic.ZalTab().Model();
        const std::pair<int, std::u16string*> fields[] = {{DC_ZAL_APN, &z.apn},
                                                          {DC_ZAL_DIAL_NUMBER, &z.dialNumber},
                                                          {DC_ZAL_USER, &z.user},
                                                          {DC_ZAL_PASSWORD, &z.password}};
        for (const auto& field : fields) {
            char16_t text[65] = {};
            m_ui.edits[field.first]->GetWindowTextW(text, 65);
            *field.second = text;
        }
        m_logic.ZalTab().ApplyNetSetting();
        return true;
    }
    default: return false;
    }
}

bool CDevConfigZalControls::OnTextChange(int id, const char16_t* text)
{
    if (id != DC_ZAL_APN && id != DC_ZAL_DIAL_NUMBER && id != DC_ZAL_USER && id != DC_ZAL_PASSWORD)
        return false;
    // No spaces and no CJK ideographs; the longest field takes 64 characters.
    std::u16string kept;
    for (const char16_t* c = text; *c; ++c)
        if (*c != u' ' && !(*c >= 0x4E00 && *c <= 0x9FA5))
            kept.push_back(*c);
    kept = kept.substr(0, id == DC_ZAL_APN ? 32 : 64);
    if (kept != text) {
        m_ui.refreshing = true;
        m_ui.edits[id]->SetWindowTextW(kept.c_str());
        m_ui.refreshing = false;
    }
    return true;
}
