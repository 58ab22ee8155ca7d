// The window's core over the device session: loading a device, the page
// frame and the apply-to run. Each tab is a class of its own.
#include "devconfig/DevConfigWindowLogic.h"
#include "base/SFStreamConvert.h"
#include "devconfig/DevConfigWindowParts.h"

#include "base/SFFixedText.h"
#include "configsession/LoginUILogic.h"
#include "configsession/SessionTasks.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "session/LoginAccount.h"

#include <QDebug>
#include <QString>

#include <algorithm>
#include <cctype>
#include <unordered_set>

using namespace devconfigwindow;

const char* LoginErrorText(int error)
{
    static const char* const kTexts[12] = {"Operate With High Level Security Error",
                                           "Incorrect username or password.",
                                           "Account doesn't exist.",
                                           "Login over time.",
                                           "Account has been registered.",
                                           "Account has been locked.",
                                           "Account is in the blocklist.",
                                           "System is busy.",
                                           "Connection failed.",
                                           "Connection failed.",
                                           "* Failed to get the device Information, Please check The NetWork or Device.",
                                           "Modify password failed."};
    int row = 9;
    if (error == -1)
        row = 0;
    else if (error >= 1 && error <= 11)
        row = error;
    return kTexts[row];
}

// The tab a device of this page kind (not a door phone) shows once loaded.
DevConfigTab TabOfPageKind(int pageKind)
{
    switch (pageKind) {
    case 3: return DevConfigTab::Acs;
    case 4: return DevConfigTab::Zal;
    case 5: return DevConfigTab::Android;
    default: return DevConfigTab::Encode;
    }
}

int ApplyKindOfPageCode(int pageCode)
{
    switch (pageCode) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 4: return 4;
    case 5: return 5;
    case 7: return 8;
    case 9: return 9;
    case 11: return 11;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------
// Loading a device

void CDevConfigWindowLogic::SelectDevice()
{
    if (m_loading) {
        Message(u"another device is loading,please wait.", u"Error");
        return;
    }
    if (m_pending > 0) {
        Message(u"another device is getting config,please wait.", u"Error");
        return;
    }
    if (m_list.isSearching && m_list.isSearching() && m_list.stopSearch)
        m_list.stopSearch();
    ClearMultiTreeItems();
    m_image.StopPreview();
    // Another device: the panel's log export, if one runs, ends.
    m_android.LeavePanel();
    if (m_selected < 0 || m_selected >= static_cast<int>(m_shown.size())) {
        Message(u"Please select one device.", u"Error");
        return;
    }
    DeviceInfoPtr device = m_shown[m_selected];
    const SearchDeviceRecord& r = device->searchRecord;
    const std::string type = FixedText(r.deviceType);
    const int pageKind = GetDevTypeGroup(type);
    const int group = GetDeviceGroupType(type);

    auto session = Session();
    if (session)
        session->SetDevType(group, static_cast<ENUM_DEVSGROUP_TYPE>(pageKind));
    const bool supported =
        pageKind >= 1 && pageKind <= 5 && (pageKind != 2 || group == 0x81 || group == 0x82 || group == 0x83);
    m_frame.loading = supported;
    m_frame.loginError = false;
    m_frame.doubleClickHint = false;
    m_frame.tabButtons = false;
    m_frame.encodePage = m_frame.imagePage = m_frame.periodPage = false;
    m_frame.acsTab = m_frame.zalTab = m_frame.androidTab = m_frame.vdpTab = false;
    m_frame.vdpApply = false;
    m_frame.androidReady = false;
    m_frame.noDeviceHint = !supported;
    if (!supported) {
        m_frame.applyTo = false;
        RefreshFrame();
        Message(u"Not Support Yet.", u"Error");
        return;
    }
    switch (pageKind) {
    case 2: m_pageCode = group == 0x81 ? 9 : 7; break;
    case 3: m_pageCode = 4; break;
    case 4: m_pageCode = 6; break;
    case 5: m_pageCode = 5; break;
    default:
        m_pageCode = 0;
        m_loading = 1;
        m_legacyRecorder = IsLegacyRecorderType(type);
        break;
    }
    m_recorderClass = IsRecorderClassDevice(type, FixedText(r.detailType));
    m_typeFilter = group;
    if (pageKind == 1)
        qDebug() << "DevType:" << QString::fromStdString(type);
    m_loadedDevice = device;
    // A panel's page names the device it works on.
    m_android.Model().mac = FixedText(r.mac);
    m_encode.Model() = EncodeModel();
    RefreshFrame();
    if (auto v = View(); v && pageKind != 2)
        v->PrepareTab(TabOfPageKind(pageKind));
    RefilterMultiTree();
    if (!session)
        return;
    const std::string user = BoundedText(device->userName, 33);
    const std::string password = BoundedText(device->password, 64);
    if (pageKind == 2)
        session->LoginDeviceEx(&r, user, password, 1, false, device->p2pLogin);
    else
        session->LoginDevice(FixedText(r.ip), r.port, user, password, 1, FixedText(r.mac),
                             pageKind == 1 && m_recorderClass, device->p2pLogin);
}

void CDevConfigWindowLogic::LogoutDevice()
{
    m_image.StopPreview();
    // The panel's page goes (logout, a new search): so does its log export.
    m_android.LeavePanel();
    if (auto session = Session())
        session->LogoutDev();
    const bool applyTo = m_frame.applyTo;
    m_frame = FrameModel();
    if (applyTo)
        EnableDoorPhoneInputs();
    m_loadedDevice.reset();
    RefreshFrame();
}

bool CDevConfigWindowLogic::OnLoginDevice(bool isConfigDevice)
{
    (void)isConfigDevice;
    auto view = View();
    const std::u16string warning = Tr(u"The initial password is used for the first-time starting device only.Please "
                                      u"change password immediately to avoid any unauthorized user's operation of "
                                      u"the device.");
    if (view && view->Ask(warning, Tr(u"Attention"))) {
        std::string oldPassword, newPassword;
        if (view->AskNewPassword(&oldPassword, &newPassword)) {
            if (auto session = Session())
                session->ModifyPwd(CutUtf8(oldPassword, 63), CutUtf8(newPassword, 32), isConfigDevice ? 1 : 0);
            return true;
        }
    }
    // Cancelled: the warning once more, closing itself after five seconds.
    if (view)
        view->ShowTimedWarning(warning, Tr(u"Attention"), 5000);
    return false;
}

void CDevConfigWindowLogic::StoreDeviceLogin(const std::string& user, const std::string& password)
{
    if (!m_loadedDevice)
        return;
    CopyFixedUtf8(m_loadedDevice->userName, user);
    CopyFixedUtf8(m_loadedDevice->password, password);
}

void CDevConfigWindowLogic::FillEncodePage()
{
    // The picture tab works on the channels the encode tab lists.
    m_encode.RebuildChannels(0);
    if (m_encode.Model().channel.items.empty()) {
        EndLoadWithoutChannels();
        return;
    }
    m_image.TakeChannels(0, m_encode.Model().channel);
    m_encode.QueryChannel();
    if (auto session = Session())
        session->GetWaterMark(0, m_encode.Channel());
}

void CDevConfigWindowLogic::EndLoadWithoutChannels()
{
    // No channel carries encode settings, so no answer will end the load: the
    // page says why in place of the tabs.
    auto session = Session();
    const char16_t* why = u"No channel of the device is connected.";
    if (!session || session->GetLoginChannelCount() <= 0)
        why = u"The device reports no video channel.";
    else if (session->GetChannelReadFailure() == ChannelReadFailure::CountRefused)
        why = u"The device reports more video channels than a device can have.";
    // A failed query's entries are what its count named, not states the device read.
    else if (session->GetChannelReadFailure() == ChannelReadFailure::StatesUnread ||
             session->GetChannelStates().empty())
        why = u"Failed to get the channel states of the device.";
    m_loading = 0;
    m_frame.loading = false;
    m_frame.noDeviceHint = false;
    m_frame.tabButtons = false;
    m_frame.encodePage = m_frame.imagePage = m_frame.periodPage = false;
    m_frame.loginError = true;
    m_frame.doubleClickHint = false;
    m_frame.errorText = Tr(why);
    m_frame.errorTopLeft = false;
    RefreshFrame();
}

// ---------------------------------------------------------------------------
// Frame

void CDevConfigWindowLogic::ShowMessage(const std::u16string& text, const std::u16string& title)
{
    if (auto v = View())
        v->ShowMessage(text, title);
}

void CDevConfigWindowLogic::Message(const char16_t* text, const char16_t* title)
{
    ShowMessage(Tr(text), Tr(title));
}

void CDevConfigWindowLogic::RefreshFrame()
{
    if (auto v = View())
        v->RefreshFrame();
}

bool CDevConfigWindowLogic::WarnIfBusy(bool busy)
{
    if (busy)
        Message(u"Setting,please wait...", u"Attention");
    return busy;
}

bool CDevConfigWindowLogic::SliderRefused()
{
    if (m_pageCode == 1 && !m_image.Model().loaded) {
        Message(u"Video effect setting is not supported.", u"Attention");
        return true;
    }
    return WarnIfBusy(m_savePending != 0);
}

void CDevConfigWindowLogic::ShowNoDeviceHint(bool show)
{
    m_frame.noDeviceHint = show;
    if (show && m_frame.applyTo) {
        m_frame.applyTo = false;
        EnableDoorPhoneInputs();
    }
    RefreshFrame();
}

void CDevConfigWindowLogic::ShowLoading(bool show)
{
    m_frame.loading = show;
    RefreshFrame();
}

void CDevConfigWindowLogic::ShowLoginError(bool show, int code)
{
    m_frame.loginError = show;
    m_frame.doubleClickHint = false;
    if (show) {
        m_frame.errorText = GetLangTextString(SF_SOFT_BASE::Utf8ToWide(LoginErrorText(code)).c_str());
        m_frame.errorTopLeft = code == -1;
    }
    RefreshFrame();
    if (show && (code == 5))
        Message(u"Account has been locked.", u"Attention");
    if (show && (code == 1 || code == 2) && m_loadedDevice) {
        // Asked once the session has finished with this load.
        std::weak_ptr<CDevConfigWindowLogic> self = weak_from_this();
        // The dialog says why the device refused and which account it tried
        // (never the password), and proposes that user name in its own field.
        const std::string tried = BoundedText(m_loadedDevice->userName, 33);
        std::u16string why = m_frame.errorText + u" " + TriedAccountNote(tried);
        if (IsSearchLoginAccount(tried, BoundedText(m_loadedDevice->password, 64)))
            why += u" " + Tr(u"This is the login account of Search Setup: type this device's user name and password "
                             u"below and press OK.");
        PostSessionTask<CDevConfigWindowLogic>(
            TrivaneBase::ML_MAIN, shared_from_this(),
            [self, why, tried]() {
                auto me = self.lock();
                auto view = me ? me->View() : nullptr;
                if (!view)
                    return;
                std::string user = tried, password;
                const std::u16string device = me->LoadedDeviceText();
                while (view->AskAccount(device, why, &user, &password)) {
                    if (me->ConfirmAccount(user, password))
                        return;
                }
                me->m_frame.doubleClickHint = true;
                me->RefreshFrame();
            },
            "devconfig/window", "CDevConfigWindowLogic::ShowLoginError", "&CAcountDlg::DoModalDlg");
    }
}

std::u16string CDevConfigWindowLogic::LoadedDeviceText() const
{
    if (!m_loadedDevice)
        return std::u16string();
    const SearchDeviceRecord& r = m_loadedDevice->searchRecord;
    std::string text = FixedText(r.ip);
    const std::string model = FixedText(r.detailType);
    if (!model.empty())
        text += " (" + model + ")";
    return SF_SOFT_BASE::Utf8ToWide(text);
}

bool CDevConfigWindowLogic::IsValidUserName(const std::string& user)
{
    for (unsigned char c : user)
        if (!std::isalnum(c) && c != '@' && c != '.' && c != '_')
            return false;
    return !user.empty();
}

bool CDevConfigWindowLogic::ConfirmAccount(const std::string& userText, const std::string& passwordText)
{
    const std::string user = CutUtf8(userText, 32);
    if (user.empty()) {
        Message(u"Please input default username.", u"Attention");
        return false;
    }
    if (!IsValidUserName(user)) {
        Message(u"Your input shall only contain numbers, letters and '_'.", u"Attention");
        return false;
    }
    if (!m_loadedDevice)
        return false;
    StoreDeviceLogin(CutUtf8(user, 31), CutUtf8(passwordText, 63));
    for (size_t i = 0; i < m_shown.size(); ++i)
        if (m_shown[i] == m_loadedDevice)
            m_selected = static_cast<int>(i);
    SelectDevice();
    return true;
}

void CDevConfigWindowLogic::EnableTabButtons(bool enable)
{
    // The video pages' tab row appears when the session has the device ready.
    if (enable && m_pageCode >= 0 && m_pageCode <= 2) {
        m_frame.tabButtons = true;
        m_frame.encodePage = m_pageCode == 0;
        m_frame.imagePage = m_pageCode == 1;
        m_frame.periodPage = m_pageCode == 2;
    }
    if (enable && m_pageCode == 5) {
        m_frame.androidReady = true;
        m_frame.androidTab = true;
    }
    m_frame.tabsEnabled = enable;
    RefreshFrame();
}

void CDevConfigWindowLogic::EnableImageControls(bool enable)
{
    m_image.Model().inputsEnabled = enable;
    m_image.Refresh();
}

void CDevConfigWindowLogic::EnableEncodeControls(bool enable)
{
    m_encode.Model().inputsEnabled = enable;
    m_encode.Refresh();
}

void CDevConfigWindowLogic::ShowKindTab(bool& tab, bool show)
{
    tab = show;
    if (show)
        m_frame.loading = false;
    RefreshFrame();
}

void CDevConfigWindowLogic::ShowACSTab(bool show) { ShowKindTab(m_frame.acsTab, show); }

void CDevConfigWindowLogic::ShowAndroidTab(bool show, bool refresh)
{
    // The logout's hide (refresh) ends a log export still running.
    if (refresh)
        m_android.LeavePanel();
    // The session's page update hides every kind tab; a ready panel keeps its own.
    if (show && m_pageCode == 5)
        m_frame.androidReady = true;
    m_frame.androidTab = show || (m_pageCode == 5 && m_frame.androidReady);
    if (m_frame.androidTab)
        m_frame.loading = false; // a shown kind tab ends the loading picture
    if (refresh) {
        if (auto v = View())
            v->RefreshTab(DevConfigTab::Android);
    }
    RefreshFrame();
}

void CDevConfigWindowLogic::ShowZALTab(bool show) { ShowKindTab(m_frame.zalTab, show); }

void CDevConfigWindowLogic::ShowVDPTab(int deviceGroup, bool show)
{
    m_frame.vdpTab = show;
    // Door stations and indoor monitors apply their settings to others; the
    // management station's tab fills the whole page.
    m_frame.vdpApply = show && (deviceGroup == 0x81 || deviceGroup == 0x82);
    if (show)
        m_frame.loading = false;
    if (auto v = DoorPhoneView())
        v->ShowVDPTab(deviceGroup, show);
    RefreshFrame();
}

void CDevConfigWindowLogic::SetVDPBusy(bool busy)
{
    m_frame.vdpBusy = busy;
    EnableDoorPhoneInputs();
    // The tab hides "Config" while it is busy; the frame brings it back in apply-to mode.
    if (!busy)
        RefreshFrame();
}

void CDevConfigWindowLogic::UpdateBusyState()
{
    // The session calls this as an operation ends.
    if (m_frame.vdpBusy)
        SetVDPBusy(false);
}

void CDevConfigWindowLogic::OnBatchConfigEnd()
{
    UpdateBusyState();
}

void CDevConfigWindowLogic::SetVDPApplyOffered(bool offered)
{
    if (!m_frame.vdpTab || m_frame.vdpApply == offered)
        return;
    m_frame.vdpApply = offered;
    RefreshFrame();
}

void CDevConfigWindowLogic::OnTabClicked(int page)
{
    if (page == m_pageCode || page < 0 || page > 2)
        return;
    auto session = Session();
    if (page != 1)
        m_image.StopPreview();
    if (page == 0) {
        m_encode.SubmitEncodeSettings(false);
        m_pageCode = 0;
        m_encode.QueryChannel();
        if (session)
            session->GetWaterMark(0, m_encode.Channel());
    } else if (page == 1) {
        m_pageCode = 1;
        m_image.RequestVideoChannelParams(m_image.GetSelectedChannel(), -1);
    } else {
        m_pageCode = 2;
        if (session) {
            m_frame.tabsEnabled = false; // until the period arrives
            session->GetFileConfigPara(m_image.Channel());
        }
    }
    m_frame.encodePage = page == 0;
    m_frame.imagePage = page == 1;
    m_frame.periodPage = page == 2;
    // The session enabled only the page shown when the device was ready.
    if (page != 2)
        m_frame.tabsEnabled = !m_frame.applyTo;
    m_encode.Model().inputsEnabled = page == 0 && !m_frame.applyTo;
    m_image.Model().inputsEnabled = page == 1 && !m_frame.applyTo;
    RefreshFrame();
}

void CDevConfigWindowLogic::UpdateApplyToMode()
{
    const bool m = m_frame.applyTo;
    m_frame.tabsEnabled = !m;
    if (m_pageCode == 0)
        m_encode.Model().inputsEnabled = !m;
    else if (m_pageCode == 1)
        m_image.Model().inputsEnabled = !m;
    // What is typed while the devices are chosen would reach them all.
    if (m_pageCode == 7 || m_pageCode == 9)
        EnableDoorPhoneInputs();
    RefreshFrame(); // after the door-phone tab, which hides the config button
}

void CDevConfigWindowLogic::EnableDoorPhoneInputs()
{
    if (auto v = DoorPhoneView())
        v->EnableVDPControls(!m_frame.applyTo && !m_frame.vdpBusy);
    m_encode.Refresh();
    m_image.Refresh();
}

void CDevConfigWindowLogic::SetChosenDeviceCount(int count)
{
    m_chosenStale = false;
    m_frame.chosenText = Tr(u"You have choose ") + Decimal(count) + Tr(u" devices");
}

void CDevConfigWindowLogic::OnBtnApplyTo()
{
    // What the page would apply is checked before the devices are chosen.
    if (m_pageCode == 5 && !m_android.CheckApply())
        return;
    if (m_pageCode == 9) {
        auto view = DoorPhoneView();
        if (view && !view->CheckVDPInput())
            return;
    }
    m_frame.applyTo = true;
    SetChosenDeviceCount(CheckedCount());
    UpdateApplyToMode();
}

void CDevConfigWindowLogic::OnBtnConfig()
{
    auto session = Session();
    if (session && session->IsBatchConfiguring()) {
        Message(u"Operating...", u"Attention");
        return;
    }
    const int kind = ApplyKindOfPageCode(m_pageCode);
    if (kind)
        ApplyToCheckedDevices(kind);
}

void CDevConfigWindowLogic::OnBtnReturn()
{
    auto session = Session();
    if (session && session->IsBatchConfiguring()) {
        Message(u"Operating...", u"Attention");
        return;
    }
    m_frame.applyTo = false;
    UpdateApplyToMode();
}

// ---------------------------------------------------------------------------
// Apply-to

void CDevConfigWindowLogic::ApplyToCheckedDevices(int kind)
{
    auto session = Session();
    if (!session)
        return;
    session->CommitConfigList();
    // The icons of the devices of the last run go.
    std::unordered_set<int32_t> lastRun;
    for (const ConfigInfoPtr& entry : session->GetConfigList())
        if (entry)
            lastRun.insert(entry->hTreeItem);
    int checked = 0;
    for (auto& g : m_multiTree) {
        for (auto& d : g.devices) {
            if (lastRun.count(d.data))
                d.resultState = TREE_RESULT_NONE;
            if (!d.checked)
                continue;
            const size_t* found = m_byIndexPosition.Find(IndexKey(d.data));
            if (found == nullptr || !m_byIndex[*found].second)
                continue;
            const DEVICE_INFO& info = *m_byIndex[*found].second;
            const SearchDeviceRecord& r = info.searchRecord;
            ++checked;
            session->AddConfigDevice(r.port, FixedText(r.ip).c_str(), BoundedText(info.userName, 33),
                                     BoundedText(info.password, 64), FixedText(r.mac).c_str(), info.p2pLogin,
                                     FixedText(r.deviceType), d.data, FixedText(r.localAddress),
                                     FixedText(r.serialNumber));
        }
    }
    if (!checked) {
        Message(u"Please select one device.", u"Attention");
        for (auto& g : m_multiTree)
            if (g.label == "DVR" || g.label == "NVR") {
                g.enabled = false;
                for (auto& d : g.devices) {
                    d.enabled = false;
                    d.checked = false;
                }
            }
        m_chosenStale = true;
        TreesChanged(false, true);
        return;
    }
    m_applyKind = kind;
    // A refused preparation hands nothing over, so no run may carry the previous one's values.
    if (!PrepareApplyTo(kind))
        return;
    session->StartBatchConfig(kind);
    TreesChanged(false, true);
}

void CDevConfigWindowLogic::ShowDeviceResultDetails(int group, int device)
{
    if (group < 0 || group >= static_cast<int>(m_multiTree.size()))
        return;
    const auto& devices = m_multiTree[group].devices;
    if (device < 0 || device >= static_cast<int>(devices.size()))
        return;
    auto session = Session();
    if (!session)
        return;
    // 1 for a device without a finished entry in the current run; 0 shows nothing.
    const int code = session->GetConfigResult(devices[device].data);
    if (code == 0)
        return;
    auto view = View();
    if (!view)
        return;
    const std::string address = CutUtf8(devices[device].address, 512);
    const int item = devices[device].data;
    const std::u16string note = session->GetConfigAccountNote(item);
    if (m_applyKind == 8 || m_applyKind == 9) {
        if (auto doorPhone = DoorPhoneView())
            doorPhone->ShowVDPResultDetails(address, m_applyKind, doorPhone->VDPRunSection(m_applyKind),
                                            session->GetConfigCommError(item),
                                            static_cast<uint32_t>(session->GetConfigLibError(item)), code, note);
        return;
    }
    view->ShowResultDetails(address, m_applyKind, code, note);
}

bool CDevConfigWindowLogic::PrepareApplyTo(int kind)
{
    auto session = Session();
    if (!session)
        return false;
    switch (kind) {
    case 1: return m_encode.PrepareRun(*session);
    case 2: return m_image.PrepareRun(*session);
    case 3: return m_period.PrepareRun(*session);
    case 4:
    case 11: return m_acs.PrepareRun(*session);
    case 5: return m_android.PrepareRun(*session);
    default: break;
    }
    if (kind == 8 || kind == 9) {
        auto view = DoorPhoneView();
        if (!view || !view->PrepareVDPRun(kind))
            return false;
        // The tab stays disabled (a monitor's local block hidden) until the run ends.
        SetVDPBusy(true);
        return true;
    }
    // The other kinds belong to tabs this window does not carry yet.
    return false;
}

void CDevConfigWindowLogic::SetItemResultIcon(int treeItem, int state)
{
    // Each outcome redraws its own item; one taken back (no outcome) rebuilds the tree.
    bool changed = false, cleared = false;
    for (size_t g = 0; g < m_multiTree.size(); ++g) {
        auto& devices = m_multiTree[g].devices;
        for (size_t d = 0; d < devices.size(); ++d) {
            if (devices[d].data != treeItem || devices[d].resultState == state)
                continue;
            cleared = cleared || state <= TREE_RESULT_NONE;
            devices[d].resultState = state;
            m_changedMultiItems.emplace_back(static_cast<int>(g), static_cast<int>(d));
            changed = true;
        }
    }
    if (cleared)
        TreesChanged(false, true);
    else if (changed)
        if (auto v = View())
            v->RefreshTrees();
}
