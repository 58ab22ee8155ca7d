// The Android panel tab's controls.
#include "devconfig/ui/DevConfigAndroidControls.h"
#include "devconfig/ui/DevConfigIds.h"

#include "devconfig/DevConfigView.h"
#include "devconfig/DevConfigWindowLogic.h"
#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"

#include <QString>
#include <QWidget>

#include <algorithm>
#include <utility>

bool CDevConfigAndroidControls::Shown() const { return m_logic.Frame().androidTab; }

void CDevConfigAndroidControls::Add()
{
    m_ui.AddRadio(u"App Config", DC_AND_TAB_APP);
    // Its caption is longer than the other tabs': a picture of its own width,
    // with the caption where the others have theirs.
    CSFRadioBox* debug = m_ui.AddRadio(u"Android Commission", DC_AND_TAB_DEBUG);
    ImageRadioBox wide =
        TwoStateSkin<ImageRadioBox>(u"opearate_sec_eng_wide_click.png", u"opearate_sec_eng_wide_normal.png",
                                    u"opearate_sec_eng_wide_click.png", u"opearate_sec_eng_wide_normal.png");
    debug->SetSkin(&wide);
    debug->SetTextOffset(-160);
    m_ui.AddRadio(u"Export Log", DC_AND_TAB_EXPORT);
    m_tabLine = CDevConfigControls::AddLine(m_ui.Window());
    // The three sections follow one another in one white scroll area; a tab
    // scrolls to its own.
    m_scroll = CreateWhiteBackground(m_ui.Window(), false);
    void* page = m_ui.Window();
    m_ui.SetWindow(m_scroll->GetUIWnd());
    MakeSections();
    m_ui.SetWindow(page);
}

void CDevConfigAndroidControls::MakeSections()
{
    m_appSection = m_ui.AddSection(u"Modify App Config");
    m_labels.push_back(m_ui.AddLabel(u"APP IP Config", 10000 + DC_AND_IP));
    m_ui.AddAddress(DC_AND_IP);
    m_ui.AddButton(u"Modify", DC_AND_MODIFY);

    m_debugSection = m_ui.AddSection(u"App Commission");
    m_labels.push_back(m_ui.AddLabel(u"ADB enable", 10000 + DC_AND_ON));
    m_labels.push_back(m_ui.AddLabel(u"Receive Timeout(s)", 10000 + DC_AND_TIMEOUT));
    m_ui.AddEdit(DC_AND_TIMEOUT)->SetWindowTextW(u"30");
    m_ui.AddRadio(u"On", DC_AND_ON);
    m_ui.AddRadio(u"Off", DC_AND_OFF);
    m_ui.AddButton(u"Commission", DC_AND_COMMISSION);
    m_ui.AddLabel(u"", DC_AND_STATE);

    m_exportSection = m_ui.AddSection(u"Export Log");
    for (const auto& row : {std::make_pair(u"ExportPath", DC_AND_PATH),
                            std::make_pair(u"Process Warning", DC_AND_STATUS),
                            std::make_pair(u"Device Mac", DC_AND_MAC)})
        m_labels.push_back(m_ui.AddLabel(row.first, 10000 + row.second));
    m_ui.AddEdit(DC_AND_PATH)->SetReadOnly(1);
    m_ui.AddButton(u"Select Path", DC_AND_SELECT_PATH);
    m_ui.AddButton(u"Export Log", DC_AND_EXPORT);
    m_ui.AddButton(u"Cancel", DC_AND_CANCEL);
    m_ui.AddLabel(u"", DC_AND_STATUS);
    m_ui.AddLabel(u"", DC_AND_MAC);
    m_exportProgress = CreateProgressCtrl(m_ui.Window());
    m_exportProgress->SetRange(0, 100);
    m_exportProgress->SetTextVisible(0); // the bar alone: no figure over it
    m_exportProgress->ShowWindow(0);
}

void CDevConfigAndroidControls::Layout()
{
    const int x = kDevConfigPageLeft;
    auto* page = static_cast<QWidget*>(m_ui.Window());
    const int width = std::max(0, page->width() - x);
    const int height = page->height();
    m_ui.radios[DC_AND_TAB_APP]->MoveWindow(x, 0, 135, 46);
    m_ui.radios[DC_AND_TAB_DEBUG]->MoveWindow(x + 135, 0, 180, 46);
    m_ui.radios[DC_AND_TAB_EXPORT]->MoveWindow(x + 315, 0, 135, 46);
    m_tabLine->setGeometry(x, 46, width, 1);
    // Below the tab row down to the bottom strip, which holds the apply-to bar.
    const int viewHeight = std::max(0, height - 47 - kDevConfigAndroidStrip);
    m_scroll->MoveWindow(x, 47, width, viewHeight);

    // Inside the area: each section's title and line, its rows under it.
    const int row = kDevConfigRow;
    auto label = [&](int id, int top) { m_ui.labels[10000 + id]->MoveWindow(10, top, 140, 24); };
    int top = 10;
    m_sectionTops[0] = top;
    m_appSection.Move(0, top);
    label(DC_AND_IP, top + row);
    m_ui.addresses[DC_AND_IP]->MoveWindow(155, top + row, 150, 24);
    m_ui.buttons[DC_AND_MODIFY]->MoveWindow(320, top + row, 120, 24);

    top += 3 * row;
    m_sectionTops[1] = top;
    m_debugSection.Move(0, top);
    label(DC_AND_ON, top + row);
    m_ui.radios[DC_AND_ON]->MoveWindow(155, top + row, 70, 26);
    m_ui.radios[DC_AND_OFF]->MoveWindow(230, top + row, 70, 26);
    m_ui.buttons[DC_AND_COMMISSION]->MoveWindow(320, top + row, 120, 24);
    m_ui.labels[DC_AND_STATE]->MoveWindow(450, top + row, 220, 24);
    label(DC_AND_TIMEOUT, top + 2 * row);
    m_ui.edits[DC_AND_TIMEOUT]->MoveWindow(155, top + 2 * row, 60, 24);

    top += 4 * row;
    m_sectionTops[2] = top;
    m_exportSection.Move(0, top);
    label(DC_AND_PATH, top + row);
    m_ui.edits[DC_AND_PATH]->MoveWindow(155, top + row, 300, 24);
    m_ui.buttons[DC_AND_SELECT_PATH]->MoveWindow(465, top + row, 120, 24);
    label(DC_AND_STATUS, top + 2 * row);
    // The export's progress bar, its state ("Packing", "Success", "Fail") beside it.
    m_exportProgress->MoveWindow(155, top + 2 * row + 9, 130, 6);
    m_ui.labels[DC_AND_STATUS]->MoveWindow(292, top + 2 * row, 68, 24);
    m_ui.buttons[DC_AND_EXPORT]->MoveWindow(365, top + 2 * row, 120, 24);
    m_ui.buttons[DC_AND_CANCEL]->MoveWindow(495, top + 2 * row, 90, 24);
    label(DC_AND_MAC, top + 3 * row);
    m_ui.labels[DC_AND_MAC]->MoveWindow(155, top + 3 * row, 200, 24);
    // The last section can scroll to the top.
    m_scroll->ResizeScrollArea(static_cast<unsigned>(width), static_cast<unsigned>(m_sectionTops[2] + height));
}

int CDevConfigAndroidControls::SectionTop(int section) const
{
    return section >= 0 && section < 3 ? m_sectionTops[section] : -1;
}

void CDevConfigAndroidControls::Refresh()
{
    const FrameModel& f = m_logic.Frame();
    const bool show = f.androidTab;
    const AndroidModel& a = m_logic.AndroidTab().Model();
    const bool on = !f.applyTo;
    m_ui.refreshing = true;
    const int tabs[] = {DC_AND_TAB_APP, DC_AND_TAB_DEBUG, DC_AND_TAB_EXPORT};
    for (int i = 0; i < 3; ++i) {
        m_ui.radios[tabs[i]]->ShowWindow(show);
        m_ui.radios[tabs[i]]->SetCheck(a.applyMode == i);
        m_ui.radios[tabs[i]]->EnableWindow(on);
    }
    m_tabLine->setVisible(show);
    m_scroll->ShowWindow(show);
    for (CDevConfigControls::Section* section : {&m_appSection, &m_debugSection, &m_exportSection})
        section->Show(true);
    for (CSFStatic* label : m_labels)
        label->ShowWindow(1);
    CSFIPAddressCtrl* address = m_ui.addresses[DC_AND_IP];
    address->ShowWindow(1);
    address->EnableWindow(on);
    m_ui.buttons[DC_AND_MODIFY]->ShowWindow(1);
    m_ui.buttons[DC_AND_MODIFY]->EnableWindow(on);

    m_ui.radios[DC_AND_ON]->SetCheck(a.adbChoice == AdbChoice::On);
    m_ui.radios[DC_AND_OFF]->SetCheck(a.adbChoice == AdbChoice::Off);
    for (int id : {DC_AND_ON, DC_AND_OFF}) {
        m_ui.radios[id]->ShowWindow(1);
        m_ui.radios[id]->EnableWindow(on);
    }
    m_ui.edits[DC_AND_TIMEOUT]->ShowWindow(1);
    m_ui.edits[DC_AND_TIMEOUT]->EnableWindow(on);
    m_ui.buttons[DC_AND_COMMISSION]->ShowWindow(1);
    m_ui.buttons[DC_AND_COMMISSION]->EnableWindow(on);
    const char16_t* state = a.switchState == ADB_SWITCH_ON    ? u"Debug bridge: On"
                            : a.switchState == ADB_SWITCH_OFF ? u"Debug bridge: Off"
                                                              : u"Debug bridge: unknown";
    m_ui.labels[DC_AND_STATE]->SetStaticText(GetLangText(state));
    m_ui.labels[DC_AND_STATE]->ShowWindow(1);

    m_ui.edits[DC_AND_PATH]->ShowWindow(1);
    m_ui.edits[DC_AND_PATH]->SetWindowTextW(QString::fromStdString(a.exportFolder).toStdU16String().c_str());
    for (int id : {DC_AND_SELECT_PATH, DC_AND_EXPORT}) {
        m_ui.buttons[id]->ShowWindow(1);
        m_ui.buttons[id]->EnableWindow(on || id == DC_AND_SELECT_PATH);
    }
    m_ui.buttons[DC_AND_CANCEL]->ShowWindow(a.cancelShown);
    m_ui.buttons[DC_AND_CANCEL]->EnableWindow(on);
    m_ui.labels[DC_AND_STATUS]->SetStaticText(a.status.c_str());
    m_exportProgress->SetPos(std::max(0, std::min(a.percent, 100)));
    m_exportProgress->ShowWindow(1);
    m_ui.labels[DC_AND_MAC]->SetStaticText(QString::fromStdString(a.mac).toStdU16String().c_str());
    m_ui.labels[DC_AND_STATUS]->ShowWindow(1);
    m_ui.labels[DC_AND_MAC]->ShowWindow(1);
    m_ui.refreshing = false;
}

bool CDevConfigAndroidControls::OnRadio(int id, int)
{
    switch (id) {
    case DC_AND_TAB_APP:
    case DC_AND_TAB_DEBUG:
    case DC_AND_TAB_EXPORT:
        m_logic.AndroidTab().OnAndroidTab(id - DC_AND_TAB_APP);
        // Also when it was chosen already: its section's top, less 5 pixels, shows at the top.
        m_scroll->SetValue(m_sectionTops[id - DC_AND_TAB_APP] - 5, false);
        return true;
    case DC_AND_ON:
    case DC_AND_OFF:
        m_logic.AndroidTab().Model().adbChoice = id == DC_AND_ON ? AdbChoice::On : AdbChoice::Off;
        m_page.RefreshTab(DevConfigTab::Android);
        return true;
    default: return false;
    }
}

void CDevConfigAndroidControls::BeforeApplyTo()
{
    if (m_logic.PageCode() != 5)
        return;
    // The panel's address is checked as "Modify" checks it.
    m_logic.AndroidTab().Model().appAddress = AppAddress();
}

std::string CDevConfigAndroidControls::AppAddress() const
{
    // A blank field leaves no address, which is refused as invalid.
    BYTE octets[4] = {};
    auto it = m_ui.addresses.find(DC_AND_IP);
    if (it == m_ui.addresses.end() || it->second->GetAddress(octets[0], octets[1], octets[2], octets[3]) != 0)
        return std::string();
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]).toStdString();
}

bool CDevConfigAndroidControls::OnButton(int id)
{
    CDevConfigAndroidTab& tab = m_logic.AndroidTab();
    switch (id) {
    case DC_AND_MODIFY: tab.OnAndroidModify(AppAddress()); return true;
    case DC_AND_COMMISSION: {
        char16_t text[64] = {};
        m_ui.edits[DC_AND_TIMEOUT]->GetWindowTextW(text, 64);
        tab.OnAndroidCommission(tab.Model().adbChoice, text);
        return true;
    }
    case DC_AND_SELECT_PATH: {
        // A running operation is said before the folder dialog opens.
        if (tab.AndroidBusy())
            return true;
        std::string folder;
        if (m_chooseFolder && m_chooseFolder(&folder))
            tab.OnAndroidSelectFolder(folder);
        return true;
    }
    case DC_AND_EXPORT: tab.OnAndroidExport(); return true;
    case DC_AND_CANCEL: tab.OnAndroidCancel(); return true;
    default: return false;
    }
}
