#include "devconfig/DevConfigWindowLogic.h"
#include "base/SFJsonText.h"

#include "session/LoginUILogic.h"
#include "session/SessionTasks.h"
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

namespace {

// A device-list index as a table key: even, so never the tables' free mark.
uint64_t IndexKey(int index) { return static_cast<uint64_t>(static_cast<uint32_t>(index)) << 1; }

std::u16string U16(const std::string& utf8)
{
    return QString::fromUtf8(utf8.c_str()).toStdU16String();
}

std::string Utf8(const std::u16string& text)
{
    return QString::fromStdU16String(text).toUtf8().toStdString();
}

std::u16string Tr(const char16_t* key)
{
    return GetLangTextString(key);
}

std::u16string Decimal(int value)
{
    return U16(std::to_string(value));
}

// The number formed by the leading decimal digits (0 when there are none).
int LeadingNumber(const std::u16string& text, size_t maxChars = std::u16string::npos)
{
    long long value = 0;
    for (size_t i = 0; i < text.size() && i < maxChars; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            break;
        value = value * 10 + (text[i] - u'0');
        if (value > 0x7fffffff)
            return 0x7fffffff;
    }
    return static_cast<int>(value);
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Fixed order of the group labels in the trees.
const char* const kGroupOrder[] = {"IPC", "SD", "DVR", "NVR", "ACS", "Android", "ZAL", "ZDH", "ZDO", "ZDS",
                                   "DB",  "ZDT", "ZDA", "ZDNC", "Pomel", "Others"};

int GroupRank(const std::string& label)
{
    for (size_t i = 0; i < sizeof(kGroupOrder) / sizeof(kGroupOrder[0]); ++i)
        if (label == kGroupOrder[i])
            return static_cast<int>(i);
    return 1000;
}

int PositionIn(const std::vector<int>& keys, int key)
{
    auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

const char* const kQueryFlagNames[18] = {"EncodeMode",      "Resolution",     "Frame",          "BitRate",
                                         "BitRateControl",  "ImageQuality",   "Sub1Ability",    "AudioEnable",
                                         "Sub1AudioEnable", "AudioEncode",    "Sub1AudioEncode", "Sub1VideoEnable",
                                         "Sub1EncodeMode",  "Sub1Resolution", "Sub1Frame",      "Sub1BitRate",
                                         "Sub1BitRateControl", "Sub1ImageQuality"};


// A fixed text field of the record, read no further than the field.
template <size_t N> std::u16string FieldU16(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, N))).toStdU16String();
}

// Copies at most maxChars characters, cut again to the field on a character boundary.
template <size_t N> void PutField(char (&field)[N], const std::u16string& text, size_t maxChars)
{
    QByteArray bytes = QString::fromStdU16String(text.substr(0, maxChars)).toUtf8();
    int length = std::min<int>(bytes.size(), static_cast<int>(N) - 1);
    while (length > 0 && length < bytes.size() && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
        --length;
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), length);
}

} // namespace

std::string DeviceGroupLabel(int code)
{
    switch (code) {
    case 1: return "IPC";
    case 2: return "SD";
    case 4: return "DVR";
    case 8: return "NVR";
    // Access controllers have a group of their own: leaving them out of the
    // trees would leave their tab unreachable.
    case 0x20: return "ACS";
    case 0x40: return "ZAL";
    case 0x81: return "ZDH";
    case 0x82: return "ZDO";
    case 0x83: return "ZDS";
    case 0x84: return "DB";
    case 0x85: return "ZDT";
    case 0x86: return "ZDA";
    case 0x87: return "ZDNC";
    case 0x88: return "Pomel";
    case 0x100: return "Android";
    default: return "Others";
    }
}

TreeDeviceItem& InsertTreeDevice(std::vector<TreeGroup>& groups, const std::string& label, TreeDeviceItem item)
{
    auto it = std::find_if(groups.begin(), groups.end(), [&](const TreeGroup& g) { return g.label == label; });
    if (it == groups.end()) {
        const int rank = GroupRank(label);
        auto at = std::find_if(groups.begin(), groups.end(), [&](const TreeGroup& g) { return GroupRank(g.label) > rank; });
        TreeGroup group;
        group.label = label;
        it = groups.insert(at, group);
    }
    it->devices.push_back(std::move(item));
    return it->devices.back();
}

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

CDevConfigWindowLogic::CDevConfigWindowLogic()
{
    m_zal.authMode.items = {Tr(u"NO_AUTH"), Tr(u"PAP"), Tr(u"CHAP")};
    m_zal.authMode.selected = 0;
    m_zal.authMode.enabled = true;
    m_zal.netType.enabled = true;
    m_acs.channel.items = {u"0"};
    m_acs.channel.keys = {0};
    m_acs.channel.selected = 0;
    m_acs.channel.enabled = true;
    m_acs.conversion.items = {Tr(u"No Convert"), Tr(u"Byte Revert Convert"), Tr(u"HIDpro Convert")};
    m_acs.conversion.selected = 0;
    m_acs.conversion.enabled = true;
    m_image.profile.items = {Tr(u"Day"), Tr(u"Night")};
    m_image.profile.selected = 0;
    m_image.backlight.items = {Tr(u"OFF"), Tr(u"BLC"), Tr(u"WDR"), Tr(u"HLC")};
    m_image.backlight.selected = 0;
}

// ---------------------------------------------------------------------------
// Trees

void CDevConfigWindowLogic::TreesChanged()
{
    ++m_treeRevision;
    if (auto v = View())
        v->RefreshTrees();
}

void CDevConfigWindowLogic::TreesAppended()
{
    if (m_batchDepth > 0) {
        m_batchAppended = true;
        return;
    }
    if (auto v = View())
        v->RefreshTrees();
}

void CDevConfigWindowLogic::EndDeviceBatch()
{
    if (m_batchDepth <= 0 || --m_batchDepth > 0)
        return;
    if (m_batchChosenStale)
        m_frame.chosenText = Tr(u"Choose Device:") + Decimal(CheckedCount());
    m_batchChosenStale = false;
    if (m_batchAppended) {
        m_batchAppended = false;
        TreesAppended();
    }
}

void CDevConfigWindowLogic::ClearMultiTreeItems()
{
    m_multiTree.clear();
    m_multiIndices.clear();
    ++m_treeRevision;
}

void CDevConfigWindowLogic::ClearDeviceTrees()
{
    m_devTree.clear();
    m_shown.clear();
    m_shownSet.clear();
    m_byIndex.clear();
    m_byIndexPosition.clear();
    ClearMultiTreeItems();
    m_selected = -1;
    m_searchText.clear();
    TreesChanged();
}

void CDevConfigWindowLogic::ClearMultiTree()
{
    ClearMultiTreeItems();
    TreesChanged();
}

void CDevConfigWindowLogic::AddDeviceToDevTree(const DeviceInfoPtr& device, int index)
{
    if (!device)
        return;
    const SearchDeviceRecord& r = device->searchRecord;
    if (const size_t* known = m_byIndexPosition.Find(IndexKey(index))) {
        m_byIndex[*known].second = device;
    } else {
        m_byIndexPosition[IndexKey(index)] = m_byIndex.size();
        m_byIndex.emplace_back(index, device);
    }
    if (r.ipVersion != 4)
        return;
    // A device the list hands again replaces its item instead of doubling it.
    if (m_shownSet.Contains(device.get()))
        return;
    ShowInDevTree(device);
    TreesAppended();
}

void CDevConfigWindowLogic::ShowInDevTree(const DeviceInfoPtr& device)
{
    TreeDeviceItem item;
    item.address = FixedText(device->searchRecord.ip);
    item.data = static_cast<int>(m_shown.size());
    item.device = device;
    m_shown.push_back(device);
    m_shownSet.Insert(device.get());
    InsertTreeDevice(m_devTree, DeviceGroupLabel(GetDeviceGroupType(FixedText(device->searchRecord.deviceType))),
                     item);
}

void CDevConfigWindowLogic::AddDeviceToMultiTree(const SearchDeviceRecord& r, int index)
{
    if (r.ipVersion != 4)
        return;
    const int group = GetDeviceGroupType(FixedText(r.deviceType));
    const std::string label = DeviceGroupLabel(group);
    bool insert = true;
    if (label == "Others")
        insert = m_typeFilter == 0 || m_typeFilter == 0x10;
    else if (insert)
        insert = m_typeFilter == 0 || m_typeFilter == group;
    if (insert && index >= 0 && m_multiIndices.Contains(IndexKey(index)))
        insert = false;
    if (insert) {
        TreeDeviceItem item;
        item.address = FixedText(r.ip);
        item.data = index;
        InsertTreeDevice(m_multiTree, label, item);
        if (index >= 0)
            m_multiIndices.Insert(IndexKey(index));
    }
    if (m_batchDepth > 0)
        m_batchChosenStale = true;
    else
        m_frame.chosenText = Tr(u"Choose Device:") + Decimal(CheckedCount());
    TreesAppended();
}

bool CDevConfigWindowLogic::MatchSearchFilter(const std::string& deviceType, int ipVersion, const std::string& address)
{
    m_searchText = Upper(m_searchText);
    if (ipVersion != 4)
        return false;
    if (m_typeFilter != 0 && m_typeFilter != GetDeviceGroupTypeExact(deviceType))
        return false;
    const int g = GetDeviceGroupTypeExact(m_searchText);
    if (g != 0x10) {
        if (GetDeviceGroupType(deviceType) != g)
            return false;
        return IsSameDevTypeGroup(m_searchText, deviceType, g);
    }
    if (Upper(deviceType).find(m_searchText) != std::string::npos)
        return true;
    return address.find(m_searchText) != std::string::npos;
}

void CDevConfigWindowLogic::SetSearchText(const std::string& text)
{
    if (m_list.isSearching && m_list.isSearching()) {
        Message(u"Searching,please wait...", u"Attention");
        return;
    }
    m_searchText = text;
    RefilterMultiTree();
}

bool CDevConfigWindowLogic::SearchDevTree(const std::u16string& text)
{
    if (m_list.isSearching && m_list.isSearching())
        return false;
    if (WarnIfBusy(m_savePending != 0))
        return true;
    const std::string utf8 = Utf8(text.substr(0, 63));
    if (m_list.stopSearch)
        m_list.stopSearch();
    FilterDevices(utf8);
    return true;
}

void CDevConfigWindowLogic::SearchMultiTree(const std::u16string& text)
{
    auto session = Session();
    if (WarnIfBusy(session && session->IsBatchConfiguring()))
        return;
    SetSearchText(Utf8(text.substr(0, 63)));
}

void CDevConfigWindowLogic::FilterDevices(const std::string& text)
{
    const std::string upper = Upper(text);
    m_devTree.clear();
    m_shown.clear();
    m_shownSet.clear();
    m_selected = -1;
    const int g = GetDeviceGroupTypeExact(upper);
    for (const auto& entry : m_byIndex) {
        const DeviceInfoPtr& device = entry.second;
        if (!device || device->searchRecord.ipVersion != 4)
            continue;
        const std::string type = FixedText(device->searchRecord.deviceType);
        const std::string address = FixedText(device->searchRecord.ip);
        // A group name lists that group; any other text is looked for in the address, then the type.
        const bool match = g != 0x10 ? GetDeviceGroupType(type) == g && IsSameDevTypeGroup(upper, type, g)
                                     : address.find(upper) != std::string::npos ||
                                           type.find(upper) != std::string::npos;
        if (match)
            ShowInDevTree(device);
    }
    TreesChanged();
}

void CDevConfigWindowLogic::RefilterMultiTree()
{
    ClearMultiTreeItems();
    auto devices = m_byIndex;
    std::stable_sort(devices.begin(), devices.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& d : devices) {
        const SearchDeviceRecord& r = d.second->searchRecord;
        if (MatchSearchFilter(FixedText(r.deviceType), r.ipVersion, FixedText(r.ip)))
            AddDeviceToMultiTree(r, d.first);
    }
    TreesChanged();
}

int CDevConfigWindowLogic::CheckedCount() const
{
    int n = 0;
    for (const auto& g : m_multiTree)
        for (const auto& d : g.devices)
            n += d.checked ? 1 : 0;
    return n;
}

void CDevConfigWindowLogic::SetChecked(int group, int device, bool checked)
{
    if (group < 0 || group >= static_cast<int>(m_multiTree.size()))
        return;
    auto& devices = m_multiTree[group].devices;
    if (device < 0) {
        for (auto& d : devices)
            d.checked = checked && d.enabled;
    } else if (device < static_cast<int>(devices.size())) {
        devices[device].checked = checked && devices[device].enabled;
    }
    m_frame.chosenText = Tr(u"Choose Device:") + Decimal(CheckedCount());
    RefreshFrame();
}

bool CDevConfigWindowLogic::IsLegacyRecorderType(const std::string& type)
{
    for (const char* t : {"ATM", "DVR", "Morbix", "Vantrel", "HS", "NVS"})
        if (type == t)
            return true;
    return false;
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
    StopPreview();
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
    m_loadedDevice = device;
    // A panel's page names the device it works on.
    m_android.mac = FixedText(r.mac);
    m_encode = EncodeModel();
    RefreshFrame();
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
    StopPreview();
    if (auto session = Session())
        session->LogoutDev();
    m_frame = FrameModel();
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
                session->ModifyPwd(oldPassword.substr(0, 63), newPassword.substr(0, 32), isConfigDevice ? 1 : 0);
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
    CopyFixedText(m_loadedDevice->userName, user);
    CopyFixedText(m_loadedDevice->password, password);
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

void CDevConfigWindowLogic::Redraw(void (IDevConfigView::*part)())
{
    if (auto v = View())
        ((*v).*part)();
}

void CDevConfigWindowLogic::RefreshFrame() { Redraw(&IDevConfigView::RefreshFrame); }

void CDevConfigWindowLogic::RefreshEncode() { Redraw(&IDevConfigView::RefreshEncode); }

void CDevConfigWindowLogic::RefreshImage() { Redraw(&IDevConfigView::RefreshImage); }

void CDevConfigWindowLogic::RefreshZal() { Redraw(&IDevConfigView::RefreshZal); }

void CDevConfigWindowLogic::RefreshAcs() { Redraw(&IDevConfigView::RefreshAcs); }

void CDevConfigWindowLogic::RefreshAndroid() { Redraw(&IDevConfigView::RefreshAndroid); }

void CDevConfigWindowLogic::ShowNoDeviceHint(bool show)
{
    m_frame.noDeviceHint = show;
    if (show)
        m_frame.applyTo = false;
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
    if (show)
        m_frame.errorText = GetLangTextString(U16(LoginErrorText(code)).c_str());
    RefreshFrame();
    if (show && (code == 5))
        Message(u"Account has been locked.", u"Attention");
    if (show && (code == 1 || code == 2) && m_loadedDevice) {
        // Asked once the session has finished with this load.
        std::weak_ptr<CDevConfigWindowLogic> self = weak_from_this();
        PostSessionTask<CDevConfigWindowLogic>(TrivaneBase::ML_MAIN, shared_from_this(), [self]() {
            auto me = self.lock();
            auto view = me ? me->View() : nullptr;
            if (!view)
                return;
            std::string user, password;
            const std::u16string device = me->LoadedDeviceText();
            while (view->AskAccount(device, &user, &password)) {
                if (me->ConfirmAccount(user, password))
                    return;
            }
            me->m_frame.loginError = false;
            me->m_frame.noDeviceHint = true;
            me->RefreshFrame();
        }, "devconfig/window", "CDevConfigWindowLogic::ShowLoginError", "&CAcountDlg::DoModalDlg");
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
    return U16(text);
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
    const std::string user = userText.substr(0, 32);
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
    StoreDeviceLogin(user.substr(0, 31), passwordText.substr(0, 63));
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
    m_image.inputsEnabled = enable;
    RefreshImage();
}

void CDevConfigWindowLogic::EnableEncodeControls(bool enable)
{
    m_encode.inputsEnabled = enable;
    RefreshEncode();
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
    // The session's page update hides every kind tab; a ready panel keeps its own.
    if (show && m_pageCode == 5)
        m_frame.androidReady = true;
    m_frame.androidTab = show || (m_pageCode == 5 && m_frame.androidReady);
    if (m_frame.androidTab)
        m_frame.loading = false; // a shown kind tab ends the loading picture
    if (refresh) {
        m_android.status.clear();
        RefreshAndroid();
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
    if (auto v = View())
        v->ShowVDPTab(deviceGroup, show);
    RefreshFrame();
}

void CDevConfigWindowLogic::SetVDPBusy(bool busy)
{
    m_frame.vdpBusy = busy;
    if (auto v = View())
        v->EnableVDPControls(!busy);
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
        StopPreview();
    if (page == 0) {
        SubmitEncodeSettings(false);
        m_pageCode = 0;
        OnQueryEncodeInfo(m_encodeChannel, false);
        if (session)
            session->GetWaterMark(0, m_encodeChannel);
    } else if (page == 1) {
        m_pageCode = 1;
        RequestVideoChannelParams(GetSelectedChannel(), -1);
    } else {
        m_pageCode = 2;
        if (session) {
            m_frame.tabsEnabled = false; // until the period arrives
            session->GetFileConfigPara(m_imageChannel);
        }
    }
    m_frame.encodePage = page == 0;
    m_frame.imagePage = page == 1;
    m_frame.periodPage = page == 2;
    // The session enabled only the page shown when the device was ready.
    if (page != 2)
        m_frame.tabsEnabled = !m_frame.applyTo;
    m_encode.inputsEnabled = page == 0 && !m_frame.applyTo;
    m_image.inputsEnabled = page == 1 && !m_frame.applyTo;
    RefreshFrame();
}

void CDevConfigWindowLogic::UpdateApplyToMode()
{
    const bool m = m_frame.applyTo;
    m_frame.tabsEnabled = !m;
    if (m_pageCode == 0)
        m_encode.inputsEnabled = !m;
    else if (m_pageCode == 1)
        m_image.inputsEnabled = !m;
    RefreshFrame();
    RefreshEncode();
    RefreshImage();
}

void CDevConfigWindowLogic::OnBtnApplyTo()
{
    m_frame.applyTo = true;
    m_frame.chosenText = Tr(u"Choose Device:") + Decimal(CheckedCount());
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
    int checked = 0;
    for (auto& g : m_multiTree) {
        for (auto& d : g.devices) {
            d.resultState = -1;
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
        TreesChanged();
        return;
    }
    m_applyKind = kind;
    // A refused preparation hands nothing over, so no run may carry the previous one's values.
    if (!PrepareApplyTo(kind))
        return;
    session->StartBatchConfig(kind);
    TreesChanged();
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
    const std::string address = devices[device].address.substr(0, 512);
    const int item = devices[device].data;
    const std::u16string note = session->GetConfigAccountNote(item);
    if (m_applyKind == 8 || m_applyKind == 9) {
        view->ShowVDPResultDetails(address, m_applyKind, view->VDPRunSection(m_applyKind),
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
    if (kind == 1) {
        session->SetBatchChannel(m_encodeChannel);
        return SubmitEncodeSettings(false);
    }
    if (kind == 2) {
        if (!m_image.color || !m_image.backlightRecord || !m_image.dayNightRecord || !m_image.title)
            return false;
        auto color = std::make_shared<tagNET_VIDEOIN_COLOR_INFO>(*m_image.color);
        FillColor(*color);
        session->SetBatchChannel(m_imageChannel);
        session->SetPictureTemplate(color, std::make_shared<tagNET_VIDEOIN_BACKLIGHT_INFO>(*m_image.backlightRecord),
                                    std::make_shared<tagNET_VIDEOIN_DAYNIGHT_INFO>(*m_image.dayNightRecord),
                                    std::make_shared<AV_CFG_ChannelName>(*m_image.title));
        return true;
    }
    if (kind == 3) {
        tagNET_VIDEOIN_SWITCH_MODE_INFO record;
        if (!PeriodRecord(m_period.lower, m_period.upper, &record)) {
            Message(u"The time is invalid.", u"Error");
            return false;
        }
        session->SetSwitchModeTemplate(record, m_imageChannel);
        return true;
    }
    if (kind == 4 || kind == 11) {
        const AcsModel& a = m_acs;
        int port = a.tcpPort.empty() || a.tcpPort[0] < u'0' || a.tcpPort[0] > u'9' ? 0 : LeadingNumber(a.tcpPort, 9);
        port = std::max(port, 1025);
        if (kind == 11) {
            AUTO_REGISTER_INFO info;
            if (!FillAutoRegisterInfo(&info))
                return false;
            session->SetAutoRegisterTemplate(info);
        }
        session->SetAccessPortTemplate(a.conversion.selected < 0 ? 0 : a.conversion.selected, port,
                                       a.channel.selected < 0 ? 0 : a.channel.selected);
        return true;
    }
    if (kind == 5) {
        AndroidModel& a = m_android;
        if (a.applyMode == 2) {
            Message(u"Not Support Yet.", u"Attention");
            return false;
        }
        std::string ip;
        QHostAddress parsed;
        if (a.applyMode == 0 && (!parsed.setAddress(QString::fromStdString(a.appAddress)) ||
                                 parsed.protocol() != QAbstractSocket::IPv4Protocol)) {
            Message(u"Invalid IP address.", u"Error");
            return false;
        }
        session->SetAndroidConfig(a.applyMode, a.appAddress, a.adbChoice == 1 ? 1 : 0, a.exportFolder);
        return true;
    }
    if (kind == 8 || kind == 9) {
        auto view = View();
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
    for (auto& g : m_multiTree)
        for (auto& d : g.devices)
            if (d.data == treeItem)
                d.resultState = state;
    TreesChanged();
}

// ---------------------------------------------------------------------------
// Encode tab

int CDevConfigWindowLogic::VideoStandard() const
{
    auto session = Session();
    return session ? session->GetVideoStandard(m_encodeChannel) : 0;
}

void CDevConfigWindowLogic::ChannelListFromSession(ListModel& list)
{
    list.Clear();
    auto session = Session();
    if (!session)
        return;
    const auto& states = session->GetChannelStates();
    const int count = std::min(session->GetChannelCount(), 1024);
    for (int n = 1; n <= count; ++n) {
        // The session keys channel states from 1.
        auto it = states.find(n);
        const int state = it == states.end() ? 0 : it->second;
        if (state == 2 || state == 3) {
            list.items.push_back(Decimal(n));
            list.keys.push_back(n - 1);
        }
    }
}

void CDevConfigWindowLogic::FillEncodePage()
{
    OnQueryEncodeInfo(0, true);
    if (auto session = Session())
        session->GetWaterMark(0, m_encodeChannel);
}

void CDevConfigWindowLogic::OnGetWaterMark(const std::shared_ptr<__NETDEV_WATERMAKE_CFG>& record, int result)
{
    (void)result; // a failed read leaves the record zero: switch off, no text
    if (!record)
        return;
    m_encode.watermarkOn = record->nEnable != 0;
    const std::string text = record->nKey == 1 ? BoundedText(record->szLetterData, sizeof(record->szLetterData))
                                               : BoundedText(record->szData, sizeof(record->szData));
    m_encode.watermarkText = SF_SOFT_BASE::CSFStreamConvert::ToWide(text, 0).substr(0, 4095);
    RefreshEncode();
}

void CDevConfigWindowLogic::Query(const std::string& name, int streamType, const std::string& firstText, int firstValue,
                                  int secondValue, const std::string& secondText, int thirdValue, bool flag)
{
    if (auto session = Session())
        session->QueryConfig(m_encodeChannel, streamType, firstText, 0, firstValue, secondValue, secondText, thirdValue,
                             name, flag);
}

// The stream's answers come again in this order; the quality range is set
// before its answer arrives.
void CDevConfigWindowLogic::RequeryStream(StreamModel& s, const std::string& prefix, int qualityMaximum)
{
    s.compression.Clear();
    Query(prefix + "EncodeMode", 0, "", 0, 0, "", 0, true);
    s.frame = SliderModel();
    Query(prefix + "BitRate", 0, "", 0, 0, "", 0, true);
    Query(prefix + "BitRateControl", 0, "", 0, 0, "", 0, true);
    s.quality = SliderModel();
    s.quality.maximum = qualityMaximum;
    Query(prefix + "ImageQuality", 0, "", 0, 0, "", 0, true);
    Query(prefix + "AudioEnable", 0, "", 0, 0, "", 0, true);
    Query(prefix + "AudioEncode", 0, "", 0, 0, "", 0, true);
}

void CDevConfigWindowLogic::OnQueryEncodeInfo(int channel, bool rebuild)
{
    if (rebuild) {
        m_imageChannel = channel;
        ChannelListFromSession(m_encode.channel);
        m_image.channel = m_encode.channel;
        m_encode.channel.selected = channel < static_cast<int>(m_encode.channel.items.size()) ? channel : -1;
        m_image.channel.selected = m_encode.channel.selected;
    }
    const int pos = m_encode.channel.selected;
    // Without a channel that carries encode settings nothing is asked of the device.
    if (pos < 0 || pos >= static_cast<int>(m_encode.channel.keys.size())) {
        m_encode.channel.enabled = false;
        RefreshEncode();
        return;
    }
    m_encodeChannel = m_encode.channel.keys[pos];
    std::fill(std::begin(m_encode.received), std::end(m_encode.received), false);
    m_encode.channel.enabled = false;
    StreamModel& s = m_encode.main;
    s.streamType.Clear();
    s.streamType.items.push_back(Tr(u"NormalType"));
    s.streamType.keys.push_back(0);
    // The device function list's word at byte 116: bit value 4 motion stream, 2 alarm stream.
    // The index sent with later queries is the list position.
    auto session = Session();
    const auto functions = session ? session->GetEnableInfo() : nullptr;
    const uint32_t streams = functions ? functions->IsFucEnable[116 / 4] : 0;
    if (streams & 4) {
        s.streamType.items.push_back(Tr(u"Motion"));
        s.streamType.keys.push_back(static_cast<int>(s.streamType.keys.size()));
    }
    if (streams & 2) {
        s.streamType.items.push_back(Tr(u"Alarm"));
        s.streamType.keys.push_back(static_cast<int>(s.streamType.keys.size()));
    }
    s.streamType.selected = 0;
    s.streamType.enabled = true;
    m_streamTypeChanged = false;
    RequeryStream(s, "", SliderModel().maximum);
    Query("Sub1Ability", 0, "", 0, 0, "", 0, true);
    RefreshEncode();
}

void CDevConfigWindowLogic::SetReceived(int flag)
{
    m_encode.received[flag] = true;
    if (std::all_of(std::begin(m_encode.received), std::end(m_encode.received), [](bool b) { return b; }))
        m_encode.channel.enabled = true;
}

void CDevConfigWindowLogic::ApplyListAnswer(ListModel& list, const Json::Value& a, bool resolution)
{
    list.enabled = true;
    list.Clear();
    const int size = std::max(0, std::min(a["Size"].asInt(), 256));
    for (int i = 0; i < size; ++i) {
        const Json::Value& e = a[std::to_string(i)];
        list.items.push_back(U16(e["value"].asString()));
        list.keys.push_back(e["key"].asInt());
    }
    const int key = a["Select"]["key"].asInt();
    const std::string value = a["Select"]["value"].asString();
    if (size == 0) {
        list.items.push_back(U16(value));
        list.keys.push_back(key);
        list.selected = 0;
        list.enabled = false;
        return;
    }
    int pos = PositionIn(list.keys, key);
    if (resolution && key < 0) {
        auto it = std::find(list.items.begin(), list.items.end(), U16(value));
        pos = it == list.items.end() ? -1 : static_cast<int>(it - list.items.begin());
    }
    list.selected = pos < 0 ? 0 : pos;
}

void CDevConfigWindowLogic::ApplyMjpgRule(StreamModel& s)
{
    if (s.compressionKey == 5) {
        s.bitRateControl = 0;
        s.controlEnabled = false;
        s.quality.enabled = false;
    } else {
        s.controlEnabled = true;
    }
}

void CDevConfigWindowLogic::OnFrameAnswer(StreamModel& s, const Json::Value& v)
{
    int maximum = v["Max"].asInt();
    const int rate = v["nFrameRate"].asInt();
    if (maximum <= 0)
        maximum = VideoStandard() == 0 ? 25 : 30;
    s.frame.minimum = 1;
    s.frame.maximum = maximum;
    s.frame.enabled = v["abFrameRate"].asBool();
    if (rate == 0) {
        s.frame = SliderModel();
        return;
    }
    const int declared = v["Max"].asInt();
    s.frame.position = declared > 0 && declared < rate ? declared : rate;
    if (&s == &m_encode.main)
        m_encode.iFrameRange = u" (" + Decimal(s.frame.position) + u"~150)";
}

void CDevConfigWindowLogic::OnBitRateAnswer(StreamModel& s, const Json::Value& v)
{
    BitRateList list = BuildBitRateList(v["nMinBitRate"].asInt(), v["nMaxBitRate"].asInt(), v["nBitRate"].asInt(),
                                        s.bitRateState, Tr(u"Customized"));
    s.bitRate.Clear();
    s.bitRate.items = list.entries;
    s.bitRate.selected = list.selected;
    s.bitRate.enabled = v["abBitRate"].asBool();
    s.customShown = list.customShown;
    s.customBitRate = list.customText;
}

void CDevConfigWindowLogic::OnEncodeQuery(const std::string& name, const Json::Value& answer, int extra, bool flag)
{
    StreamModel& m = m_encode.main;
    StreamModel& s = m_encode.sub;
    const Json::Value& v = answer[name];
    if (name == "EncodeMode" || name == "Sub1EncodeMode") {
        StreamModel& st = name == "EncodeMode" ? m : s;
        ApplyListAnswer(st.compression, v, false);
        if (v["Size"].asInt() > 0 && !v["Enable"].asBool())
            st.compression.enabled = false;
        if (&st == &m && v["Size"].asInt() == 0)
            m.streamType.enabled = false;
        st.compressionKey = st.compression.selected >= 0 && st.compression.selected < (int)st.compression.keys.size()
                                ? st.compression.keys[st.compression.selected]
                                : 0;
        ApplyMjpgRule(st);
        if (&st == &m && v["Size"].asInt() > 0 && NormalStreamFormatOnly() && m.streamType.selected > 0)
            m.compression.enabled = false; // the normal stream's compression holds
        const std::string text = Utf8(st.compression.SelectedText());
        if (&st == &m) {
            m.resolution.Clear();
            Query("Resolution", m.streamType.selected < 0 ? 0 : m.streamType.selected, text, 0, 0, "", 0, false);
            SetReceived(0);
        } else {
            s.resolution.Clear();
            Query("Sub1Resolution", 0, "", VideoStandard(), 0, text, 0, true);
            SetReceived(12);
        }
    } else if (name == "Resolution" || name == "Sub1Resolution") {
        const bool main = name == "Resolution";
        StreamModel& st = main ? m : s;
        ApplyListAnswer(st.resolution, v, true);
        const int key = v["Select"]["key"].asInt();
        if (main && !flag && v["Size"].asInt() > 0 && NormalStreamFormatOnly()) {
            // The other stream types show the normal stream's resolutions.
            if (m_streamTypeChanged && extra != 0) {
                m.resolution.Clear();
                Query("Resolution", 0, Utf8(m.compression.SelectedText()), 0, 0, "", 0, false);
                m_streamTypeChanged = false;
            } else if (!m_streamTypeChanged && m.streamType.selected > 0) {
                m.resolution.enabled = false;
                RefreshEncode();
                return;
            }
        }
        if (main)
            Query("Frame", extra, "", key, 0, "", 0, true);
        else
            Query("Sub1Frame", 0, "", 0, 0, "", key, true);
        SetReceived(main ? 1 : 13);
    } else if (name == "Frame" || name == "Sub1Frame") {
        OnFrameAnswer(name == "Frame" ? m : s, v);
        SetReceived(name == "Frame" ? 2 : 14);
    } else if (name == "BitRate" || name == "Sub1BitRate") {
        OnBitRateAnswer(name == "BitRate" ? m : s, v);
        SetReceived(name == "BitRate" ? 3 : 15);
    } else if (name == "BitRateControl" || name == "Sub1BitRateControl") {
        StreamModel& st = name == "BitRateControl" ? m : s;
        st.bitRateControl = v["emBitRateControl"].asInt() == 0 ? 0 : 1;
        SetReceived(name == "BitRateControl" ? 4 : 16);
    } else if (name == "ImageQuality" || name == "Sub1ImageQuality") {
        const bool main = name == "ImageQuality";
        StreamModel& st = main ? m : s;
        st.quality.enabled = true;
        if (flag || !main) {
            st.quality.minimum = 1;
            st.quality.maximum = 6;
        }
        st.quality.position = v["emImageQuality"].asInt();
        st.quality.enabled = st.bitRateControl != 0;
        ApplyMjpgRule(st);
        SetReceived(main ? 5 : 17);
    } else if (name == "Sub1Ability") {
        Query("Sub1VideoEnable", 0, "", 0, 0, "", 0, true);
        s.streamType.Clear();
        s.streamType.items.push_back(Tr(u"NormalType"));
        s.streamType.keys.push_back(0);
        s.streamType.selected = 0;
        s.streamType.enabled = true;
        RequeryStream(s, "Sub1", 6);
        SetReceived(6);
    } else if (name == "Sub1VideoEnable") {
        s.videoEnable = answer["Sub1Stream"]["bVideoEnable"].asBool();
        s.audioEnableEnabled = s.videoEnable;
        SetReceived(11);
    } else if (name == "AudioEnable") {
        m.audioEnable = answer["MainStream"]["AudioEnable"].asBool();
        m.audioEnableEnabled = true;
        SetReceived(7);
    } else if (name == "Sub1AudioEnable") {
        s.audioEnable = answer["Sub1Stream"]["Sub1AudioEnable"].asBool();
        SetReceived(8);
    } else if (name == "AudioEncode" || name == "Sub1AudioEncode") {
        const bool main = name == "AudioEncode";
        StreamModel& st = main ? m : s;
        ListModel& list = st.audioEncode;
        list.enabled = true;
        st.selectedFrequency = answer[main ? "AudioFrequency" : "Sub1AudioFrequency"]["Select"]["value"].asInt();
        const int selectKey = v["Select"]["key"].asInt();
        const std::string selectValue = v["Select"]["value"].asString();
        const int size = std::max(0, std::min(v["Size"].asInt(), 256));
        list.Clear();
        int selected = -1;
        int left = 0;
        for (int i = 0; i < size; ++i) {
            const Json::Value& e = v[std::to_string(i)];
            const int key = e["key"].asInt();
            const std::string value = e["value"].asString();
            // PCM is offered only for recorders; a device that names it as its
            // current encoding then shows no selection rather than another one.
            const bool skip = !m_recorderClass && value.find("PCM") != std::string::npos;
            if (key == selectKey && !skip)
                selected = i - left;
            if (skip) {
                ++left;
                continue;
            }
            list.items.push_back(U16(value));
            list.keys.push_back(key);
        }
        if (size == 0) {
            list.items.push_back(U16(selectValue));
            list.keys.push_back(selectKey);
            list.selected = 0;
            list.enabled = false;
        } else {
            if (selectKey < 0) {
                auto it = std::find(list.items.begin(), list.items.end(), U16(selectValue));
                selected = it == list.items.end() ? 0 : static_cast<int>(it - list.items.begin());
            }
            list.selected = selected;
        }
        SetReceived(main ? 9 : 10);
        Query("AudioSF", 0, "", 0, 0, "", selectKey, true);
    }
    RefreshEncode();
}

void CDevConfigWindowLogic::OnEncodeChannelChanged(int index)
{
    if (index < 0 || index >= static_cast<int>(m_encode.channel.items.size()))
        return;
    SubmitEncodeSettings(false);
    m_encode.channel.selected = index;
    OnQueryEncodeInfo(index, false);
}

bool CDevConfigWindowLogic::NormalStreamFormatOnly() const
{
    auto session = Session();
    return session && session->NormalStreamFormatOnly();
}

void CDevConfigWindowLogic::OnStreamTypeChanged(int index)
{
    StreamModel& m = m_encode.main;
    if (index < 0 || index >= static_cast<int>(m.streamType.items.size()))
        return;
    m.streamType.selected = index;
    m_streamTypeChanged = true;
    m.compression.Clear();
    m.compression.enabled = false;
    Query("EncodeMode", index, "", 0, 0, "", 0, false);
    if (NormalStreamFormatOnly() && index != 0) {
        m.compression.Clear();
        Query("EncodeMode", 0, "", 0, 0, "", 0, false);
    }
    for (const char* name : {"BitRateControl", "ImageQuality", "BitRate", "AudioEnable", "AudioEncode", "AudioSF"})
        Query(name, index, "", 0, 0, "", 0, false);
    RefreshEncode();
}

StreamModel* CDevConfigWindowLogic::SelectInStream(bool sub, ListModel StreamModel::*list, int index)
{
    StreamModel& st = sub ? m_encode.sub : m_encode.main;
    ListModel& l = st.*list;
    if (index < 0 || index >= static_cast<int>(l.items.size()))
        return nullptr;
    l.selected = index;
    return &st;
}

void CDevConfigWindowLogic::OnCompressionChanged(bool sub, int index)
{
    StreamModel* chosen = SelectInStream(sub, &StreamModel::compression, index);
    if (!chosen)
        return;
    StreamModel& st = *chosen;
    SubmitEncodeSettings(false);
    st.compressionKey = st.compression.keys[index];
    ApplyMjpgRule(st);
    const std::string text = Utf8(st.compression.SelectedText());
    if (sub)
        Query("Sub1Resolution", 0, "", VideoStandard(), 0, text, 0, false);
    else
        Query("Resolution", st.streamType.selected < 0 ? 0 : st.streamType.selected, text, 0, 0, "", 0, false);
    RefreshEncode();
}

void CDevConfigWindowLogic::OnResolutionChanged(bool sub, int index)
{
    StreamModel* chosen = SelectInStream(sub, &StreamModel::resolution, index);
    if (!chosen)
        return;
    StreamModel& st = *chosen;
    SubmitEncodeSettings(false);
    const int key = st.resolution.keys[index];
    if (sub)
        Query("Sub1Frame", 0, "", 0, 0, "", key, false);
    else
        Query("Frame", st.streamType.selected < 0 ? 0 : st.streamType.selected, "", key, 0, "", 0, false);
    Query(sub ? "Sub1BitRate" : "BitRate", 0, "", 0, 0, "", 0, false);
    RefreshEncode();
}

void CDevConfigWindowLogic::OnFrameRateChanged(bool sub, int position)
{
    StreamModel& st = sub ? m_encode.sub : m_encode.main;
    position = std::max(st.frame.minimum, std::min(position, st.frame.maximum));
    if (position == st.frame.position)
        return;
    st.frame.position = position;
    if (!sub) {
        SubmitEncodeSettings(false);
        Query("BitRate", 0, "", 0, 0, "", 0, false);
    }
    RefreshEncode();
}

void CDevConfigWindowLogic::OnBitRateChanged(bool sub, int index, const std::u16string& custom)
{
    StreamModel* chosen = SelectInStream(sub, &StreamModel::bitRate, index);
    if (!chosen)
        return;
    StreamModel& st = *chosen;
    const bool isCustom = index == static_cast<int>(st.bitRate.items.size()) - 1;
    st.bitRateState.custom = isCustom ? 1 : 0;
    st.customShown = isCustom;
    // The field holds a number of at most 15 characters.
    st.customBitRate = custom.substr(0, 15);
    RefreshEncode();
}

void CDevConfigWindowLogic::OnBitRateControlChanged(bool sub, int control)
{
    StreamModel& st = sub ? m_encode.sub : m_encode.main;
    st.bitRateControl = control ? 1 : 0;
    st.quality.enabled = st.bitRateControl != 0 && st.compressionKey != 5;
    RefreshEncode();
}

void CDevConfigWindowLogic::OnQualityChanged(bool sub, int position)
{
    StreamModel& st = sub ? m_encode.sub : m_encode.main;
    st.quality.position = std::max(st.quality.minimum, std::min(position, st.quality.maximum));
    RefreshEncode();
}

void CDevConfigWindowLogic::SubmitStream(bool sub, bool validate, bool* refused)
{
    auto session = Session();
    if (!session)
        return;
    const StreamModel& st = sub ? m_encode.sub : m_encode.main;
    const int channel = m_encodeChannel;
    const int mainKind = m_encode.main.streamType.selected;
    const int subKind = m_encode.sub.streamType.selected;
    const int standard = VideoStandard();
    const std::string p = sub ? "Sub1" : "";
    auto keyAt = [](const ListModel& l) {
        return l.selected >= 0 && l.selected < static_cast<int>(l.keys.size()) ? l.keys[l.selected] : -1;
    };
    auto set = [&](const std::string& name, const Json::Value& value, int kindMain, int ntsc, int kindSub) {
        session->SetConfig(channel, kindMain, ntsc, kindSub, 0, name, value);
    };
    const int mk = sub ? 0 : mainKind;
    const int sk = sub ? subKind : 0;
    Json::Value v;
    v[p + "EncodeMode"]["Select"]["key"] = keyAt(st.compression);
    set(p + "EncodeMode", v, mk, 0, sk);
    v = Json::Value();
    v[p + "Frame"]["nFrameRate"] = st.frame.position;
    set(p + "Frame", v, mk, 0, sk);
    const int control = st.bitRateControl == 0 ? 0 : 1;
    v = Json::Value();
    v[p + "BitRateControl"]["emBitRateControl"] = control;
    set(p + "BitRateControl", v, mk, 0, sk);
    v = Json::Value();
    v[p + "ImageQuality"]["emImageQuality"] = control == 1 ? st.quality.position : -1;
    set(p + "ImageQuality", v, mk, 0, sk);
    v = Json::Value();
    v[p + "Resolution"]["Select"]["key"] = keyAt(st.resolution);
    v[p + "Resolution"]["Select"]["value"] = Utf8(st.resolution.SelectedText());
    set(p + "Resolution", v, mk, standard, sk);
    int bitRate = 0;
    if (st.bitRateState.custom) {
        if (validate && st.customBitRate.empty()) {
            Message(sub ? u"Extra Defined Bitrate" : u"Main Defined Bitrate", u"Attention");
            *refused = true;
            return;
        }
        bitRate = LeadingNumber(st.customBitRate, 15);
    } else {
        bitRate = LeadingNumber(st.bitRate.SelectedText());
    }
    v = Json::Value();
    v[p + "BitRate"]["nBitRate"] = bitRate;
    set(p + "BitRate", v, mk, 0, sk);
}

bool CDevConfigWindowLogic::SubmitEncodeSettings(bool validate)
{
    auto session = Session();
    if (!session)
        return false;
    // Only a channel the device listed is written.
    const int pos = m_encode.channel.selected;
    if (pos < 0 || pos >= static_cast<int>(m_encode.channel.keys.size()) || m_encodeChannel < 0 ||
        m_encodeChannel >= session->GetChannelCount())
        return false;
    // The watermark row is never shown, so a watermark switched on without a
    // text cannot refuse the save: the user could neither see nor mend it.
    bool refused = false;
    SubmitStream(false, validate, &refused);
    if (refused)
        return false;
    SubmitStream(true, validate, &refused);
    if (refused)
        return false;
    const int channel = m_encodeChannel;
    const int mainKind = m_encode.main.streamType.selected;
    const int subKind = m_encode.sub.streamType.selected;
    Json::Value v;
    v["MainStream"]["AudioEnable"] = m_encode.main.audioEnable ? 1 : 0;
    session->SetConfig(channel, mainKind, 0, 0, 0, "AudioEnable", v);
    v = Json::Value();
    v["Sub1Stream"]["bVideoEnable"] = m_encode.sub.videoEnable ? 1 : 0;
    session->SetConfig(channel, 0, 0, subKind, 0, "Sub1VideoEnable", v);
    v = Json::Value();
    v["Sub1Stream"]["Sub1AudioEnable"] = m_encode.sub.audioEnable ? 1 : 0;
    session->SetConfig(channel, 0, 0, subKind, 0, "Sub1AudioEnable", v);
    for (bool sub : {false, true}) {
        const StreamModel& st = sub ? m_encode.sub : m_encode.main;
        // Nothing selected (an encoding the list does not offer): the device keeps its own.
        if (st.audioEncode.selected < 0 || st.audioEncode.selected >= static_cast<int>(st.audioEncode.items.size()))
            continue;
        const std::string name = sub ? "Sub1AudioEncode" : "AudioEncode";
        v = Json::Value();
        v[name]["Select"]["key"] = st.audioEncode.selected >= 0 && st.audioEncode.selected < (int)st.audioEncode.keys.size()
                                       ? st.audioEncode.keys[st.audioEncode.selected]
                                       : -1;
        v[name]["Select"]["value"] = Utf8(st.audioEncode.SelectedText());
        session->SetConfig(channel, sub ? 0 : mainKind, VideoStandard(), sub ? subKind : 0, 0, name, v);
    }
    return true;
}

void CDevConfigWindowLogic::SaveEncodeSettings()
{
    if (WarnIfBusy(m_encode.saveRunning))
        return;
    if (!SubmitEncodeSettings(true))
        return;
    auto session = Session();
    if (!session)
        return;
    m_encode.saveRunning = true;
    session->SaveEnCodeInFor(m_encodeChannel, {});
}

void CDevConfigWindowLogic::OnSaveEncodeInfo(bool ok)
{
    m_encode.saveRunning = false;
    if (ok)
        Message(u"Save successfully.", u"Success");
    else
        Message(u"Failed to save.", u"Error");
}

// ---------------------------------------------------------------------------
// IMAGE tab

int CDevConfigWindowLogic::GetSelectedChannel() const
{
    const ListModel& l = m_image.channel;
    return l.selected >= 0 && l.selected < static_cast<int>(l.keys.size()) ? l.keys[l.selected] : 0;
}

void CDevConfigWindowLogic::RequestVideoChannelParams(int channel, int profile)
{
    auto session = Session();
    if (!session || channel < 0 || channel >= session->GetChannelCount())
        return;
    m_imageChannel = channel;
    session->GetVedioChannelParams(channel, profile);
}

void CDevConfigWindowLogic::OnVideoChnPar(const std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO>& color,
                                          const std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO>& backlight,
                                          const std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO>& dayNight,
                                          const std::shared_ptr<AV_CFG_ChannelName>& name, int ok)
{
    if (!ok || !color || !backlight || !dayNight || !name) {
        m_image.loaded = false;
        m_image.brightness = m_image.defaults[0];
        m_image.contrast = m_image.defaults[1];
        m_image.gamma = m_image.defaults[2];
        m_image.saturation = m_image.defaults[3];
        RefreshImage();
        Message(u"Failed to get video effect.", u"Error");
        return;
    }
    m_image.color = color;
    m_image.backlightRecord = backlight;
    m_image.dayNightRecord = dayNight;
    m_image.title = name;
    m_image.loaded = true;
    m_image.channel.enabled = true;
    m_image.brightness = color->nBrightness;
    m_image.contrast = color->nContrast;
    m_image.gamma = color->nGamma;
    m_image.saturation = color->nSaturation;
    int32_t colorMode = 0;
    std::memcpy(&colorMode, color->reserved, sizeof colorMode); // offset 24
    m_image.colorModeSupported = colorMode != 0;
    m_image.colorMode = colorMode >= 1 && colorMode <= 3 ? colorMode : 2;
    const int mode = backlight->emBlackMode;
    if (mode >= 1 && mode <= 4)
        m_image.backlight.selected = mode - 1;
    m_image.dayNight = dayNight->emDayNightType >= 0 && dayNight->emDayNightType <= 2 ? dayNight->emDayNightType : 1;
    m_image.channelName = U16(BoundedText(name->szName, sizeof(name->szName)));
    RefreshImage();
}

bool CDevConfigWindowLogic::BeginImageSave()
{
    if (WarnIfBusy(m_savePending != 0))
        return false;
    if (!Session() || !m_image.color)
        return false;
    m_savePending = 1;
    return true;
}

bool CDevConfigWindowLogic::BeginImageSave(bool haveRecord)
{
    const bool begun = BeginImageSave();
    if (!haveRecord)
        m_savePending = 0; // nothing to write: no answer will clear it
    return begun && haveRecord;
}

void CDevConfigWindowLogic::FillColor(tagNET_VIDEOIN_COLOR_INFO& c) const
{
    c.emCfgType = m_image.profile.selected < 0 ? 0 : m_image.profile.selected;
    c.nBrightness = m_image.brightness;
    c.nContrast = m_image.contrast;
    c.nGamma = m_image.gamma;
    c.nSaturation = m_image.saturation;
    if (m_image.colorModeSupported) {
        const int32_t mode = m_image.colorMode;
        std::memcpy(c.reserved, &mode, sizeof mode);
    }
}

void CDevConfigWindowLogic::FillBacklight(tagNET_VIDEOIN_BACKLIGHT_INFO& b) const
{
    b.emCfgType = m_image.profile.selected < 0 ? 0 : m_image.profile.selected;
    b.emBlackMode = m_image.backlight.selected + 1;
    b.emBlackLightMode = 1;
    b.nGlareInhibition = m_image.level & 0xff;
}

void CDevConfigWindowLogic::FillDayNight(tagNET_VIDEOIN_DAYNIGHT_INFO& d) const
{
    d.emCfgType = m_image.profile.selected < 0 ? 0 : m_image.profile.selected;
    d.emDayNightType = m_image.dayNight;
}

// Every save hands the worker copies, so later edits here cannot race the write.
void CDevConfigWindowLogic::SaveVideoColor()
{
    if (!BeginImageSave())
        return;
    FillColor(*m_image.color);
    Session()->SaveVideoInColor(m_imageChannel, std::make_shared<tagNET_VIDEOIN_COLOR_INFO>(*m_image.color));
}

void CDevConfigWindowLogic::SaveBacklight()
{
    if (!BeginImageSave(m_image.backlightRecord != nullptr))
        return;
    FillBacklight(*m_image.backlightRecord);
    Session()->SaveBlackLightInfo(m_imageChannel,
                                  std::make_shared<tagNET_VIDEOIN_BACKLIGHT_INFO>(*m_image.backlightRecord));
}

void CDevConfigWindowLogic::SaveDayNight()
{
    if (!BeginImageSave(m_image.dayNightRecord != nullptr))
        return;
    FillDayNight(*m_image.dayNightRecord);
    Session()->SaveDayNightInfo(m_imageChannel,
                                std::make_shared<tagNET_VIDEOIN_DAYNIGHT_INFO>(*m_image.dayNightRecord));
}

void CDevConfigWindowLogic::SaveImageSettings()
{
    if (!m_image.backlightRecord || !m_image.dayNightRecord || !BeginImageSave())
        return;
    FillColor(*m_image.color);
    FillBacklight(*m_image.backlightRecord);
    FillDayNight(*m_image.dayNightRecord);
    Session()->SaveVedioEffect(m_imageChannel, std::make_shared<tagNET_VIDEOIN_COLOR_INFO>(*m_image.color),
                               std::make_shared<tagNET_VIDEOIN_BACKLIGHT_INFO>(*m_image.backlightRecord),
                               std::make_shared<tagNET_VIDEOIN_DAYNIGHT_INFO>(*m_image.dayNightRecord));
}

void CDevConfigWindowLogic::OnBtnDefault()
{
    auto session = Session();
    if (!session)
        return;
    const int32_t login = session->GetDevLoginHandle();
    const int channel = GetSelectedChannel();
    const int profile = m_image.profile.selected;
    const std::array<int, 4> inForce = m_image.defaults;
    auto self = shared_from_this();
    // The request waits up to 5 s on the device loop; the values travel back
    // with the task, so nothing is shared between the two loops.
    PostSessionTask<CDevConfigWindowLogic>(
        TrivaneBase::ML_SDK, self,
        [self, login, channel, profile, inForce]() {
            Json::Value request;
            request["method"] = "configManager.getDefault";
            request["params"]["channel"] = channel;
            request["params"]["name"] = "VideoColor";
            const std::string text = Json::StyledWriter().write(request);
            std::vector<char> reply(32768, '\0');
            std::array<int, 4> values = inForce;
            if (NetSendJsonRequest(login, text.c_str(), static_cast<uint32_t>(text.size()), reply.data(),
                                   static_cast<uint32_t>(reply.size()), 0, 5000)) {
                reply.back() = '\0';
                values = ReadDefaultVideoColor(reply.data(), profile, inForce);
            }
            PostSessionTask<CDevConfigWindowLogic>(
                TrivaneBase::ML_MAIN, self, [self, values]() { self->SetVideoDefault(values); }, __FILE__,
                "CCodeVideoCfgEventImp::GetDefaultVideoColor", "&CCodeVideoCfgEventImp::SetVideoDefault");
        },
        __FILE__, "CCodeVideoCfgEventImp::OnBtnDefault", "&CCodeVideoCfgEventImp::GetDefaultVideoColor");
}

std::array<int, 4> CDevConfigWindowLogic::ReadDefaultVideoColor(const std::string& reply, int profile,
                                                                std::array<int, 4> defaults)
{
    Json::Value root;
    if (SF_SOFT_BASE::ParseJsonText(reply, root) != SF_SOFT_BASE::JsonFault::None || !root.isObject())
        return defaults;
    const Json::Value& params = root["params"];
    if (!params.isObject() || !params.isMember("table"))
        return defaults;
    const Json::Value& table = params["table"];
    const Json::Value* entry = nullptr;
    if (!table.isArray())
        entry = &table;
    else if (profile >= 0 && profile < static_cast<int>(table.size()))
        entry = &table[profile];
    if (!entry || !entry->isObject())
        return defaults;
    static const char* const kNames[4] = {"Brightness", "Contrast", "Gamma", "Saturation"};
    for (int i = 0; i < 4; ++i) {
        const Json::Value& v = (*entry)[kNames[i]];
        if (v.isNumeric()) // a number out of range is held at the range's end
            defaults[i] = static_cast<int>(std::max(-2147483648.0, std::min(2147483647.0, v.asDouble())));
    }
    return defaults;
}

void CDevConfigWindowLogic::SetVideoDefault(const std::array<int, 4>& defaults)
{
    m_image.defaults = defaults;
    const bool atDefaults = m_image.brightness == defaults[0] && m_image.contrast == defaults[1] &&
                            m_image.gamma == defaults[2] && m_image.saturation == defaults[3];
    if (atDefaults && m_image.backlight.selected == 0 && m_image.colorMode == 2 && m_image.dayNight == 1)
        return;
    m_image.brightness = defaults[0];
    m_image.contrast = defaults[1];
    m_image.gamma = defaults[2];
    m_image.saturation = defaults[3];
    m_image.colorMode = 2; // written only where the device has a colour mode
    m_image.dayNight = 1;
    m_image.backlight.selected = 0;
    RefreshImage();
    SaveImageSettings();
}

void CDevConfigWindowLogic::OnImageSlider(int which, int position)
{
    int* values[] = {&m_image.brightness, &m_image.contrast, &m_image.gamma, &m_image.saturation, &m_image.level};
    if (which < 0 || which > 4)
        return;
    if (!m_image.loaded) {
        RefreshImage();
        return;
    }
    if (WarnIfBusy(m_savePending != 0)) {
        RefreshImage(); // the slider goes back to the stored value
        return;
    }
    position = std::max(which == 4 ? 1 : 0, std::min(position, 100));
    if (*values[which] == position)
        return;
    *values[which] = position;
    if (which == 4)
        SaveBacklight();
    else
        SaveVideoColor();
    RefreshImage();
}

void CDevConfigWindowLogic::OnBacklightChanged(int index)
{
    if (index < 0 || index > 3)
        return;
    m_image.backlight.selected = index;
    SaveBacklight();
    RefreshImage();
}

void CDevConfigWindowLogic::OnDayNightChanged(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    m_image.dayNight = mode;
    SaveDayNight();
    RefreshImage();
}

void CDevConfigWindowLogic::OnColorModeChanged(int mode)
{
    if (mode < 1 || mode > 3 || !m_image.colorModeSupported || !m_image.loaded)
        return;
    if (WarnIfBusy(m_savePending != 0)) {
        RefreshImage();
        return;
    }
    m_image.colorMode = mode;
    SaveVideoColor();
    RefreshImage();
}

void CDevConfigWindowLogic::OnImageChannelChanged(int index)
{
    if (index < 0 || index >= static_cast<int>(m_image.channel.items.size()))
        return;
    WarnIfBusy(m_savePending != 0);
    m_image.channel.selected = index;
    RequestVideoChannelParams(GetSelectedChannel(), -1);
}

void CDevConfigWindowLogic::OnChannelNameEntered(const std::u16string& text)
{
    if (text.empty() || !m_image.title)
        return;
    if (WarnIfBusy(m_savePending != 0))
        return;
    auto session = Session();
    if (!session)
        return;
    m_savePending = 1;
    auto title = std::make_shared<AV_CFG_ChannelName>(*m_image.title);
    // At most 63 characters, cut again to the record width.
    PutField(title->szName, text, 63);
    *m_image.title = *title;
    m_image.channelName = FieldU16(title->szName);
    session->SaveChannelName(m_imageChannel, title);
}

void CDevConfigWindowLogic::OnSaveVedioEffect(int result)
{
    if (!result)
        Message(u"Failed to save.", u"Error");
}

void CDevConfigWindowLogic::OnSaveChannelName(int result)
{
    if (!result)
        Message(u"Failed to save.", u"Error");
    RefreshImage();
}

// ---------------------------------------------------------------------------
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
    QHostAddress parsed;
    if (!parsed.setAddress(QString::fromStdString(address)) || parsed.protocol() != QAbstractSocket::IPv4Protocol ||
        parsed.toString().toStdString() != address || address == "255.255.255.255") {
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
    QFileInfo info(QString::fromStdString(folder));
    if (folder.empty() || !info.isDir() || !info.isWritable()) {
        Message(u"The path is invalid.", u"Error");
        return false;
    }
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

// ---------------------------------------------------------------------------
// Access-control tab

std::u16string CDevConfigWindowLogic::NormalizePortText(const std::u16string& text)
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

void CDevConfigWindowLogic::StartLoadingACSTab()
{
    OnAcsSubPage(0);
}

void CDevConfigWindowLogic::OnAcsSubPage(int subPage)
{
    m_acs.subPage = subPage == 1 ? 1 : 0;
    m_pageCode = m_acs.subPage == 1 ? 11 : 4;
    RefreshAcs();
}

void CDevConfigWindowLogic::OperateACSParam(int kind, bool save)
{
    auto session = Session();
    if (!session)
        return;
    AcsModel& a = m_acs;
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
            RefreshAcs();
        }
        session->SetACSIntParam(ACS_TCP_PORT, port, 0);
        break;
    }
    case ACS_EXPORT_SYSLOG: {
        // The file is named after the device's address: only an IPv4 address, only inside the folder.
        const std::string address = session->GetDeviceIP();
        QHostAddress parsed;
        const bool ipv4 = parsed.setAddress(QString::fromStdString(address)) &&
                          parsed.protocol() == QAbstractSocket::IPv4Protocol &&
                          parsed.toString().toStdString() == address;
        QFileInfo folder(QString::fromStdString(a.exportFolder));
        const QString path = folder.canonicalFilePath() + "/SysLog_" + QString::fromStdString(address) + ".xml";
        if (!ipv4 || !folder.isDir() || QFileInfo(path).absolutePath() != folder.canonicalFilePath()) {
            a.busy = false;
            Message(u"Export SysLog failed.", u"Error");
            RefreshAcs();
            return;
        }
        if (path.toLocal8Bit().size() > 259) {
            a.busy = false;
            Message(u"Export failed, Path Length too Long.", u"Attention");
            RefreshAcs();
            return;
        }
        if (!folder.isWritable()) {
            a.busy = false;
            Message(u"Export failed, Dir no write permission", u"Attention");
            RefreshAcs();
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

void CDevConfigWindowLogic::ChooseAcsItem(ListModel& list, int index, int count, int kind, bool save)
{
    if (index < 0 || index >= count)
        return;
    list.selected = index;
    OperateACSParam(kind, save);
}

void CDevConfigWindowLogic::OnAcsConversionChanged(int index)
{
    ChooseAcsItem(m_acs.conversion, index, 3, ACS_CARDNO_CONVERT, true);
}

void CDevConfigWindowLogic::OnAcsChannelChanged(int index)
{
    ChooseAcsItem(m_acs.channel, index, static_cast<int>(m_acs.channel.items.size()), ACS_CARDNO_CONVERT, false);
}

void CDevConfigWindowLogic::OnAcsPortChanged(int index)
{
    AcsModel& a = m_acs;
    if (index < 0 || index >= static_cast<int>(a.ports.size()))
        return;
    a.port.selected = index;
    const int baud = a.ports[index].nBaudIndex;
    a.bitRate.selected = baud >= 0 && baud < static_cast<int>(a.bitRate.items.size()) ? baud : -1;
    a.osdp = a.ports[index].bOSDP;
    RefreshAcs();
}

void CDevConfigWindowLogic::OnAcsBitRateChanged(int index)
{
    ChooseAcsItem(m_acs.bitRate, index, 10, ACS_COMM_BITRATE, true);
}

void CDevConfigWindowLogic::OnAcsOsdpClicked(bool on)
{
    m_acs.osdp = on;
    OperateACSParam(ACS_OSDP, true);
}

void CDevConfigWindowLogic::OnAcsTcpPortText(const std::u16string& text)
{
    m_acs.tcpPort = NormalizePortText(text);
}

void CDevConfigWindowLogic::OnAcsTcpPortEntered()
{
    const std::u16string& t = m_acs.tcpPort;
    if (!t.empty() && t[0] >= u'0' && t[0] <= u'9' && LeadingNumber(t, 9) < 1025)
        m_acs.tcpPort = u"1025";
    RefreshAcs();
}

void CDevConfigWindowLogic::OnAcsSaveTcpPort()
{
    OperateACSParam(ACS_TCP_PORT, true);
}

void CDevConfigWindowLogic::OnAcsExport(const std::string& folder)
{
    if (m_acs.busy)
        return;
    QFileInfo info(QString::fromStdString(folder));
    if (folder.empty() || !info.isDir()) {
        Message(u"The path is invalid.", u"Error");
        return;
    }
    m_acs.exportFolder = info.canonicalFilePath().toStdString();
    m_acs.busy = true;
    RefreshAcs();
    OperateACSParam(ACS_EXPORT_SYSLOG, true);
}

bool CDevConfigWindowLogic::FillAutoRegisterInfo(AUTO_REGISTER_INFO* record)
{
    AcsModel& a = m_acs;
    if (a.hostPort.substr(0, 19).empty()) {
        Message(u"Port is null.", u"Attention");
        return false;
    }
    std::memset(record, 0, sizeof(*record));
    record->nServerPort = LeadingNumber(a.hostPort, 9);
    PutField(record->szDeviceID, a.deviceId, 255);
    const std::string host = Utf8(a.hostIP);
    QHostAddress parsed;
    if (!parsed.setAddress(QString::fromStdString(host)) || parsed.protocol() != QAbstractSocket::IPv4Protocol ||
        parsed.toString().toStdString() != host) {
        Message(u"Invalid IP address.", u"Error");
        return false;
    }
    std::strncpy(record->szServerAddr, host.c_str(), sizeof(record->szServerAddr) - 1);
    record->bEnable = a.autoEnable ? 1 : 0;
    return true;
}

void CDevConfigWindowLogic::OnAcsSaveAutoRegister()
{
    auto record = std::make_shared<AUTO_REGISTER_INFO>();
    if (!FillAutoRegisterInfo(record.get()))
        return;
    if (auto session = Session())
        session->SaveACSAutoRegister(record);
}

void CDevConfigWindowLogic::OnQueryAccessInfo(int kind, int channelCount, int channel)
{
    auto session = Session();
    if (!session)
        return;
    AcsModel& a = m_acs;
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
        if (channel >= 0 && channel < static_cast<int>(a.channel.items.size()))
            a.channel.selected = channel;
        auto info = session->GetAccessEventInfo();
        const int conversion = info ? info->nCardNoConvert : -1;
        if (conversion >= 0 && conversion < 3)
            a.conversion.selected = conversion;
    } else if (kind == 1) {
        auto dvrip = session->GetDVRIPInfo();
        if (dvrip) {
            a.tcpPort = Decimal(dvrip->nTcpPort);
            a.lastTcpPort = dvrip->nTcpPort;
        }
    }
    RefreshAcs();
}

void CDevConfigWindowLogic::OnGetCommRelatedInfo(const std::vector<TAG_COM_PARAMS>& ports, bool osdp)
{
    AcsModel& a = m_acs;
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
    RefreshAcs();
}

void CDevConfigWindowLogic::OnGetAutoRegisterInfo(const std::shared_ptr<AUTO_REGISTER_INFO>& info)
{
    if (!info)
        return;
    AcsModel& a = m_acs;
    a.hostIP = U16(BoundedText(info->szServerAddr, sizeof(info->szServerAddr)));
    a.hostPort = Decimal(info->nServerPort);
    a.deviceId = U16(BoundedText(info->szDeviceID, sizeof(info->szDeviceID)));
    a.autoEnable = info->bEnable != 0;
    RefreshAcs();
}

void CDevConfigWindowLogic::AcsParamResult(int kind, bool ok)
{
    AcsModel& a = m_acs;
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
    RefreshAcs();
}

void CDevConfigWindowLogic::OnSaveACSParam(int kind, bool ok)
{
    static const char16_t* const kTexts[5][2] = {
        {u"Save  Card No. Convert succeed.", u"Save  Card No. Convert failed."},
        {u"Save TcpPort succeed.", u"Save TcpPort failed."},
        {u"Export SysLog succeed.", u"Export SysLog failed."},
        {u"Config OSDP succeed.", u"Config OSDP failed."},
        {u"Config Comm Bitrate succeed.", u"Config Comm Bitrate failed."}};
    if (kind == ACS_EXPORT_SYSLOG) {
        m_acs.busy = false;
        RefreshAcs();
    }
    if (kind >= 0 && kind < 5)
        Message(kTexts[kind][ok ? 0 : 1], ok ? u"Attention" : u"Error");
    AcsParamResult(kind, ok);
}

void CDevConfigWindowLogic::OnSaveACSParamError()
{
    m_acs.busy = false;
    RefreshAcs();
}

// ---------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------
// FileManage tab

bool CDevConfigWindowLogic::PeriodRecord(int lower, int upper, tagNET_VIDEOIN_SWITCH_MODE_INFO* record)
{
    lower = std::max(0, std::min(lower, 360));
    upper = std::max(0, std::min(upper, 360));
    if (upper < lower)
        return false;
    std::memset(record, 0, sizeof(*record));
    record->dwSize = sizeof(*record);
    record->emSwitchMode = 2;
    record->nDayStartHour = lower * 4 / 60;
    record->nDayStartMinute = lower * 4 % 60;
    record->nDayEndHour = upper * 4 / 60;
    record->nDayEndMinute = upper * 4 % 60;
    return true;
}

void CDevConfigWindowLogic::SavePeriod()
{
    tagNET_VIDEOIN_SWITCH_MODE_INFO record;
    if (!PeriodRecord(m_period.lower, m_period.upper, &record)) {
        Message(u"The time is invalid.", u"Error");
        return;
    }
    auto session = Session();
    if (!session)
        return;
    m_frame.tabsEnabled = false;
    RefreshFrame();
    session->SaveFileConfig(record, m_imageChannel);
}

void CDevConfigWindowLogic::OnGetFileConfigPara(const std::shared_ptr<tagNET_VIDEOIN_SWITCH_MODE_INFO>& record, int ok)
{
    m_frame.tabsEnabled = !m_frame.applyTo;
    if (!ok || !record) {
        m_period.enabled = false;
        RefreshFrame();
        Message(u"Failed to get config file information.", u"Error");
        return;
    }
    m_period.enabled = true;
    if (record->emSwitchMode == 2) {
        const int start = PeriodPosition(record->nDayStartHour & 0xFFFF, record->nDayStartMinute & 0xFFFF);
        const int end = PeriodPosition(record->nDayEndHour & 0xFFFF, record->nDayEndMinute & 0xFFFF);
        m_period.lower = std::max(0, std::min(start, 360));
        m_period.upper = std::max(0, std::min(end, 360));
    }
    RefreshFrame();
}

void CDevConfigWindowLogic::OnSaveFileConfig(int result)
{
    m_frame.tabsEnabled = !m_frame.applyTo;
    RefreshFrame();
    if (result)
        Message(u"Save config file succeed.", u"Attention");
    else
        Message(u"Save config file faild.", u"Error");
}

// ---------------------------------------------------------------------------
// Live preview

void CDevConfigWindowLogic::RestartPreview()
{
    auto session = Session();
    auto view = View();
    if (!session || !view || !m_frame.imagePage)
        return;
    StopPreview();
    session->StartRealPlay(m_imageChannel, view->PreviewWindow());
}

void CDevConfigWindowLogic::StopPreview()
{
    auto session = Session();
    if (session && m_playHandle > 0)
        session->StopRealPlay(m_playHandle);
    m_playHandle = 0;
}

void CDevConfigWindowLogic::StartFocusAssist()
{
    if (auto session = Session())
        session->VideoInFocus();
}

void CDevConfigWindowLogic::CancelFocusAssist()
{
    if (auto session = Session())
        session->CancelVideoInFocus();
}

void CDevConfigWindowLogic::OnVideoInFocus(bool ok)
{
    m_focusOk = ok;
    Redraw(&IDevConfigView::RefreshImage);
}

void CDevConfigWindowLogic::OnFocusAF(int peak)
{
    if (auto view = View())
        view->OnFocusValue(peak);
}

void CDevConfigWindowLogic::OnStartPlay(long previewHandle)
{
    if (previewHandle != 0)
        m_playHandle = previewHandle;
    // A preview that started after the user left the tab is stopped again.
    if (!m_frame.imagePage)
        StopPreview();
}

void CDevConfigWindowLogic::OnQueryAudioEncodeEx2(
    const std::shared_ptr<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>& rec)
{
    StreamModel* streams[] = {&m_encode.main, &m_encode.sub};
    for (StreamModel* st : streams)
        st->samplingRate.Clear();
    if (!rec)
        return;
    const int count = std::max(0, std::min<int>(rec->nValidNum, 64));
    if (count == 1 && rec->stuEncode[0].emCompression == 0) {
        for (StreamModel* st : streams)
            st->samplingRate.enabled = false;
        RefreshEncode();
        return;
    }
    std::vector<std::pair<int32_t, int32_t>> formats;
    for (int i = 0; i < count; ++i)
        formats.emplace_back(rec->stuEncode[i].emCompression, rec->stuEncode[i].nFrequency);
    m_sampling.Fill(formats);
    for (StreamModel* st : streams) {
        st->samplingRate.enabled = true;
        std::vector<std::u16string> entries;
        int selected = -1;
        if (m_sampling.Entries(Utf8(st->audioEncode.SelectedText()), st->selectedFrequency, m_recorderClass ? 0 : 1,
                               &entries, &selected)) {
            st->samplingRate.items = entries;
            st->samplingRate.selected = selected;
        }
    }
    RefreshEncode();
}
