// The Android panel tab's controls.
#include "devconfig/ui/DevConfigAndroidControls.h"
#include "devconfig/ui/DevConfigIds.h"

#include "devconfig/DevConfigView.h"
#include "devconfig/DevConfigWindowLogic.h"
#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"

#include <QString>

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
    MakePart(kApp);
}

// Each tab's section is made when it first shows (or a control of it is
// reached): most loads show the first one only.
void CDevConfigAndroidControls::MakePart(Part part)
{
    if (m_made[part])
        return;
    m_made[part] = true;
    switch (part) {
    case kApp:
        m_appSection = m_ui.AddSection(u"Modify App Config");
        m_labels.push_back(m_ui.AddLabel(u"APP IP Config", 10000 + DC_AND_IP));
        m_ui.AddEdit(DC_AND_IP);
        m_ui.AddButton(u"Modify", DC_AND_MODIFY);
        break;
    case kDebug:
        m_debugSection = m_ui.AddSection(u"App Commission");
        m_labels.push_back(m_ui.AddLabel(u"ADB enable", 10000 + DC_AND_ON));
        m_labels.push_back(m_ui.AddLabel(u"Receive Timeout(s)", 10000 + DC_AND_TIMEOUT));
        m_ui.AddEdit(DC_AND_TIMEOUT)->SetWindowTextW(u"30");
        m_ui.AddRadio(u"On", DC_AND_ON);
        m_ui.AddRadio(u"Off", DC_AND_OFF);
        m_ui.AddButton(u"Commission", DC_AND_COMMISSION);
        m_ui.AddLabel(u"", DC_AND_STATE);
        break;
    case kExport:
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
        break;
    }
    LayoutPart(part);
}

bool CDevConfigAndroidControls::Complete() const
{
    return m_made[kApp] && m_made[kDebug] && m_made[kExport];
}

void CDevConfigAndroidControls::AddRest()
{
    MakePart(kDebug);
    MakePart(kExport);
    Refresh();
}

void CDevConfigAndroidControls::Layout()
{
    const int x = kDevConfigPageLeft;
    // Android panel tab: each tab shows its own section below the tab row.
    m_ui.radios[DC_AND_TAB_APP]->MoveWindow(x, 0, 135, 46);
    m_ui.radios[DC_AND_TAB_DEBUG]->MoveWindow(x + 135, 0, 180, 46);
    m_ui.radios[DC_AND_TAB_EXPORT]->MoveWindow(x + 315, 0, 135, 46);
    for (Part part : {kApp, kDebug, kExport})
        LayoutPart(part);
}

void CDevConfigAndroidControls::LayoutPart(Part part)
{
    if (!m_made[part])
        return;
    const int x = kDevConfigPageLeft;
    auto androidRow = [&](int id, int row) { m_ui.labels[10000 + id]->MoveWindow(x + 10, DevConfigRowTop(row), 140, 24); };
    switch (part) {
    case kApp:
        m_appSection.Move(x, DevConfigRowTop(0));
        androidRow(DC_AND_IP, 1);
        m_ui.edits[DC_AND_IP]->MoveWindow(x + 155, DevConfigRowTop(1), 150, 24);
        m_ui.buttons[DC_AND_MODIFY]->MoveWindow(x + 320, DevConfigRowTop(1), 120, 24);
        break;
    case kDebug:
        m_debugSection.Move(x, DevConfigRowTop(0));
        androidRow(DC_AND_ON, 1);
        m_ui.radios[DC_AND_ON]->MoveWindow(x + 155, DevConfigRowTop(1), 70, 26);
        m_ui.radios[DC_AND_OFF]->MoveWindow(x + 230, DevConfigRowTop(1), 70, 26);
        m_ui.buttons[DC_AND_COMMISSION]->MoveWindow(x + 320, DevConfigRowTop(1), 120, 24);
        m_ui.labels[DC_AND_STATE]->MoveWindow(x + 450, DevConfigRowTop(1), 220, 24);
        androidRow(DC_AND_TIMEOUT, 2);
        m_ui.edits[DC_AND_TIMEOUT]->MoveWindow(x + 155, DevConfigRowTop(2), 60, 24);
        break;
    case kExport:
        m_exportSection.Move(x, DevConfigRowTop(0));
        androidRow(DC_AND_PATH, 1);
        m_ui.edits[DC_AND_PATH]->MoveWindow(x + 155, DevConfigRowTop(1), 300, 24);
        m_ui.buttons[DC_AND_SELECT_PATH]->MoveWindow(x + 465, DevConfigRowTop(1), 120, 24);
        androidRow(DC_AND_STATUS, 2);
        // The export's progress bar, its state ("Packing", "Success", "Fail") beside it.
        m_exportProgress->MoveWindow(x + 155, DevConfigRowTop(2) + 9, 130, 6);
        m_ui.labels[DC_AND_STATUS]->MoveWindow(x + 292, DevConfigRowTop(2), 68, 24);
        m_ui.buttons[DC_AND_EXPORT]->MoveWindow(x + 365, DevConfigRowTop(2), 120, 24);
        m_ui.buttons[DC_AND_CANCEL]->MoveWindow(x + 495, DevConfigRowTop(2), 90, 24);
        androidRow(DC_AND_MAC, 3);
        m_ui.labels[DC_AND_MAC]->MoveWindow(x + 155, DevConfigRowTop(3), 200, 24);
        break;
    }
}

void CDevConfigAndroidControls::Refresh()
{
    const FrameModel& f = m_logic.Frame();
    const bool show = f.androidTab;
    const AndroidModel& a = m_logic.AndroidTab().Model();
    const bool on = !f.applyTo;
    // The tab row picks the section shown: app address, debug bridge, log export.
    const bool app = show && a.applyMode == ANDROID_APPLY_ADDRESS;
    const bool debug = show && a.applyMode == ANDROID_APPLY_DEBUG;
    const bool logs = show && a.applyMode == ANDROID_APPLY_LOG_EXPORT;
    if (debug)
        MakePart(kDebug);
    if (logs)
        MakePart(kExport);
    m_ui.refreshing = true;
    const int tabs[] = {DC_AND_TAB_APP, DC_AND_TAB_DEBUG, DC_AND_TAB_EXPORT};
    for (int i = 0; i < 3; ++i) {
        m_ui.radios[tabs[i]]->ShowWindow(show);
        m_ui.radios[tabs[i]]->SetCheck(a.applyMode == i);
        m_ui.radios[tabs[i]]->EnableWindow(on);
    }
    if (m_made[kApp]) {
        m_appSection.Show(app);
        m_ui.labels[10000 + DC_AND_IP]->ShowWindow(app);
        m_ui.edits[DC_AND_IP]->ShowWindow(app);
        m_ui.edits[DC_AND_IP]->EnableWindow(on);
        m_ui.buttons[DC_AND_MODIFY]->ShowWindow(app);
        m_ui.buttons[DC_AND_MODIFY]->EnableWindow(on);
    }
    if (m_made[kDebug]) {
        m_debugSection.Show(debug);
        for (int id : {DC_AND_ON, DC_AND_TIMEOUT})
            m_ui.labels[10000 + id]->ShowWindow(debug);
        m_ui.radios[DC_AND_ON]->SetCheck(a.adbChoice == AdbChoice::On);
        m_ui.radios[DC_AND_OFF]->SetCheck(a.adbChoice == AdbChoice::Off);
        for (int id : {DC_AND_ON, DC_AND_OFF}) {
            m_ui.radios[id]->ShowWindow(debug);
            m_ui.radios[id]->EnableWindow(on);
        }
        m_ui.edits[DC_AND_TIMEOUT]->ShowWindow(debug);
        m_ui.buttons[DC_AND_COMMISSION]->ShowWindow(debug);
        m_ui.buttons[DC_AND_COMMISSION]->EnableWindow(on);
        const char16_t* state = a.switchState == ADB_SWITCH_ON    ? u"Debug bridge: On"
                                : a.switchState == ADB_SWITCH_OFF ? u"Debug bridge: Off"
                                                                  : u"Debug bridge: unknown";
        m_ui.labels[DC_AND_STATE]->SetStaticText(GetLangText(state));
        m_ui.labels[DC_AND_STATE]->ShowWindow(debug);
    }
    if (m_made[kExport]) {
        m_exportSection.Show(logs);
        for (int id : {DC_AND_PATH, DC_AND_STATUS, DC_AND_MAC})
            m_ui.labels[10000 + id]->ShowWindow(logs);
        m_ui.edits[DC_AND_PATH]->ShowWindow(logs);
        m_ui.edits[DC_AND_PATH]->SetWindowTextW(QString::fromStdString(a.exportFolder).toStdU16String().c_str());
        for (int id : {DC_AND_SELECT_PATH, DC_AND_EXPORT}) {
            m_ui.buttons[id]->ShowWindow(logs);
            m_ui.buttons[id]->EnableWindow(on || id == DC_AND_SELECT_PATH);
        }
        m_ui.buttons[DC_AND_CANCEL]->ShowWindow(logs && a.cancelShown);
        m_ui.labels[DC_AND_STATUS]->SetStaticText(a.status.c_str());
        m_exportProgress->SetPos(std::max(0, std::min(a.percent, 100)));
        m_exportProgress->ShowWindow(logs);
        m_ui.labels[DC_AND_MAC]->SetStaticText(QString::fromStdString(a.mac).toStdU16String().c_str());
        m_ui.labels[DC_AND_STATUS]->ShowWindow(logs);
        m_ui.labels[DC_AND_MAC]->ShowWindow(logs);
    }
    m_ui.refreshing = false;
}

bool CDevConfigAndroidControls::OnRadio(int id, int)
{
    switch (id) {
    case DC_AND_TAB_APP:
    case DC_AND_TAB_DEBUG:
    case DC_AND_TAB_EXPORT:
        m_logic.AndroidTab().OnAndroidTab(id - DC_AND_TAB_APP);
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
    if (m_logic.PageCode() != 5 || !m_ui.edits.count(DC_AND_IP))
        return;
    // The panel's address is checked as "Modify" checks it.
    char16_t text[64] = {};
    m_ui.edits[DC_AND_IP]->GetWindowTextW(text, 64);
    m_logic.AndroidTab().Model().appAddress = QString::fromStdU16String(text).trimmed().toStdString();
}

bool CDevConfigAndroidControls::OnButton(int id)
{
    CDevConfigAndroidTab& tab = m_logic.AndroidTab();
    switch (id) {
    case DC_AND_MODIFY: {
        char16_t text[64] = {};
        m_ui.edits[DC_AND_IP]->GetWindowTextW(text, 64);
        tab.OnAndroidModify(QString::fromStdU16String(text).trimmed().toStdString());
        return true;
    }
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
