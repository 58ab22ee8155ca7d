#pragma once
// The device configuration window without its widgets: the two device trees,
// the page frame's state, the loading of a device and the apply-to run. Each
// tab is an object of its own over the window's core (IDevConfigTabCore):
// Encode, Image with its preview, Period (FileManage), Android, Acs (access
// controller) and Zal (alarm controller). The window is the session's host
// (ISessionHost) and hands each result to its tab; the window's widgets draw
// the state (IDevConfigView; the door-phone tab's, IDevConfigDoorPhoneView).
#include "base/PointerTable.h"
#include "configsession/ISessionHost.h"
#include "devconfig/DevConfigAcsTab.h"
#include "devconfig/DevConfigAndroidTab.h"
#include "devconfig/DevConfigDoorPhoneView.h"
#include "devconfig/DevConfigEncodeTab.h"
#include "devconfig/DevConfigImageTab.h"
#include "devconfig/DevConfigModels.h"
#include "devconfig/DevConfigPeriodTab.h"
#include "devconfig/DevConfigTabCore.h"
#include "devconfig/DevConfigTrees.h"
#include "devconfig/DevConfigView.h"
#include "devconfig/DevConfigZalTab.h"
#include "devicerecord/DeviceInfo.h"

#include <json/json.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CLoginUILogic;

// The text of a login error as the page shows it (untranslated).
const char* LoginErrorText(int error);
// Apply-to kind of a page code; 0 when the page has none.
int ApplyKindOfPageCode(int pageCode);

class CDevConfigWindowLogic : public ISessionHost,
                              public IDevConfigTabCore,
                              public std::enable_shared_from_this<CDevConfigWindowLogic> {
public:
    CDevConfigWindowLogic() = default;
    void SetView(const std::weak_ptr<IDevConfigView>& view) { m_view = view; }
    void SetDoorPhoneView(const std::weak_ptr<IDevConfigDoorPhoneView>& view) { m_doorPhoneView = view; }
    void SetSession(const std::weak_ptr<CLoginUILogic>& session) { m_session = session; }
    void SetDeviceList(DevConfigDeviceList list) { m_list = std::move(list); }
    std::shared_ptr<CLoginUILogic> Session() const override { return m_session.lock(); }

    // Trees, as the device list fills them. Between the two batch calls the
    // added devices are only appended; the view hears of them once, at the end.
    void BeginDeviceBatch() { ++m_batchDepth; }
    void EndDeviceBatch();
    // Each tree's grows with every change of it other than appending devices
    // (the view rebuilds that tree then; appended devices it appends).
    uint64_t TreeRevision(bool multi) const { return multi ? m_multiRevision : m_devRevision; }
    // The multi tree's items (group, device) whose outcome changed since the
    // view last took them, while its revision stayed.
    std::vector<std::pair<int, int>> TakeChangedMultiItems() { return std::move(m_changedMultiItems); }
    void ClearDeviceTrees();
    void ClearMultiTree();
    void AddDeviceToDevTree(const DeviceInfoPtr& device, int index);
    void AddDeviceToMultiTree(const SearchDeviceRecord& record, int index);
    // The same, the item keeping the device (its address text is the device's own).
    void AddDeviceToMultiTree(const DeviceInfoPtr& device, int index);
    bool MatchSearchFilter(const std::string& deviceType, int ipVersion, const std::string& address);
    void SetSearchText(const std::string& text);
    // The trees' search edits (at most 63 characters each). The device tree's
    // search returns false when its edit is to be emptied (a device search runs).
    bool SearchDevTree(const std::u16string& text);
    void SearchMultiTree(const std::u16string& text);
    // Rebuilds the device tree from every listed IPv4 device the text names.
    void FilterDevices(const std::string& text);
    // Rebuilds the multi-system tree from every listed device that passes the filter.
    void RefilterMultiTree();
    const std::vector<TreeGroup>& DevTree() const { return m_devTree; }
    std::vector<TreeGroup>& MultiTree() { return m_multiTree; }
    int CheckedCount() const;
    void SetChecked(int group, int device, bool checked);
    // The device of the device tree the user picks; -1 for none.
    void SetSelectedDevice(int position) { m_selected = position; }
    int GetTypeFilter() const { return m_typeFilter; }

    // Loading a device (double click in the device tree).
    void SelectDevice();
    bool IsLoading() const { return m_loading != 0; }
    int PendingReads() const { return m_pending; }
    bool IsLegacyRecorder() const { return m_legacyRecorder; }
    static bool IsLegacyRecorderType(const std::string& type);
    void LogoutDevice();
    // Checks an account typed for a refused login, stores it and loads the device again.
    bool ConfirmAccount(const std::string& user, const std::string& password);
    static bool IsValidUserName(const std::string& user);

    // Frame buttons.
    void OnTabClicked(int page); // 0 Encode, 1 IMAGE, 2 FileManage
    void OnBtnApplyTo();
    // The apply-to title: how many devices are checked.
    void SetChosenDeviceCount(int count);
    void OnBtnConfig();
    void OnBtnReturn();
    const FrameModel& Frame() const { return m_frame; }
    int PageCode() const override { return m_pageCode; }

    // The tabs.
    CDevConfigEncodeTab& EncodeTab() { return m_encode; }
    CDevConfigImageTab& ImageTab() { return m_image; }
    CDevConfigPeriodTab& PeriodTab() { return m_period; }
    CDevConfigAndroidTab& AndroidTab() { return m_android; }
    CDevConfigAcsTab& AcsTab() { return m_acs; }
    CDevConfigZalTab& ZalTab() { return m_zal; }
    // A picture or network save runs: the channel name stays locked.
    bool IsSavePending() const override { return m_savePending != 0; }

    // Apply-to.
    bool PrepareApplyTo(int kind);
    void ApplyToCheckedDevices(int kind);
    // Double click on a device of the multi-system tree: its result of the last run.
    void ShowDeviceResultDetails(int group, int device);
    // The loaded device as the account dialog names it: its address and model.
    std::u16string LoadedDeviceText() const;
    // Door-phone tab: busy from a save until the session ends the operation.
    void SetVDPBusy(bool busy);
    bool IsVDPBusy() const { return m_frame.vdpBusy; }
    // The indoor monitor's limited model takes "Apply to..." away in its alarm sections.
    void SetVDPApplyOffered(bool offered);

    // ISessionHost: the frame's part here, each tab's part handed to the tab.
    void NotifyModuleStopped(int key) override
    {
        if (m_list.moduleStopped)
            m_list.moduleStopped(key);
    }
    void ShowMessage(const std::u16string& text, const std::u16string& title) override;
    // Door-phone results lower the count without having raised it: it never goes below 0.
    void AddOutstanding(int delta) override { m_pending = std::max(0, m_pending + delta); }
    void UpdateBusyState() override;
    void OnBatchConfigEnd() override;
    void SetLoading(bool loading) override { m_loading = loading ? 1 : 0; }
    int GetPageCode() override { return m_pageCode; }
    void ShowNoDeviceHint(bool show) override;
    void ShowLoading(bool show) override;
    void ShowLoginError(bool show, int code) override;
    void EnableTabButtons(bool enable) override;
    void EnableImageControls(bool enable) override;
    void EnablePeriodControls(bool enable) override { (void)enable; }
    void EnableEncodeControls(bool enable) override;
    void ShowACSTab(bool show) override;
    void ShowAndroidTab(bool show, bool refresh) override;
    void ShowZALTab(bool show) override;
    void ShowVDPTab(int deviceGroup, bool show) override;
    void PrepareVDPTab(int deviceGroup) override
    {
        if (auto v = DoorPhoneView())
            v->PrepareVDPTab(deviceGroup);
    }
    void ResetZDHTab(int mode) override
    {
        if (auto v = DoorPhoneView())
            v->ResetZDHTab(mode);
    }
    void ResetZDHFields() override
    {
        if (auto v = DoorPhoneView())
            v->ResetZDHFields();
    }
    void SetCommGlobal(const std::shared_ptr<tagCFG_COMMGLOBAL_INFO>& record) override
    {
        if (auto v = DoorPhoneView())
            v->SetCommGlobal(record);
    }
    void SetAlarmZone(const std::shared_ptr<tagCFG_ALARMIN_INFO>& record, int zone, int last) override
    {
        if (auto v = DoorPhoneView())
            v->SetAlarmZone(record, zone, last);
    }
    bool OnLoginDevice(bool isConfigDevice) override;
    void StoreDeviceLogin(const std::string& user, const std::string& password) override;
    void FillEncodePage() override;
    void SetSamplingUnsupported(bool unsupported) override { m_encode.Model().samplingUnsupported = unsupported; }
    void OnGetWaterMark(const std::shared_ptr<__NETDEV_WATERMAKE_CFG>& record, int result) override
    {
        m_encode.OnGetWaterMark(record, result);
    }
    void OnEncodeQuery(const std::string& name, const Json::Value& answer, int extra, bool flag) override
    {
        m_encode.OnEncodeQuery(name, answer, extra, flag);
    }
    void OnSaveEncodeInfo(bool ok) override { m_encode.OnSaveEncodeInfo(ok); }
    void OnQueryAudioEncodeEx2(const std::shared_ptr<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>& rec) override
    {
        m_encode.OnQueryAudioEncodeEx2(rec);
    }
    void OnVideoChnPar(const std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO>& color,
                       const std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO>& backlight,
                       const std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO>& dayNight,
                       const std::shared_ptr<AV_CFG_ChannelName>& name, int ok) override
    {
        m_image.OnVideoChnPar(color, backlight, dayNight, name, ok);
    }
    // The channel name, locked while a save runs, is offered again.
    void ClearPendingSave() override
    {
        m_savePending = 0;
        m_image.Refresh();
    }
    void OnSaveVedioEffect(int result) override { m_image.OnSaveVedioEffect(result); }
    void OnSaveChannelName(int result) override { m_image.OnSaveChannelName(result); }
    void RestartPreview() override { m_image.RestartPreview(); }
    void OnStartPlay(long previewHandle) override { m_image.OnStartPlay(previewHandle); }
    void OnVideoInFocus(bool ok) override { m_image.OnVideoInFocus(ok); }
    void OnFocusAF(int peak) override { m_image.OnFocusAF(peak); }
    void OnGetFileConfigPara(const std::shared_ptr<tagNET_VIDEOIN_SWITCH_MODE_INFO>& record, int ok) override
    {
        m_period.OnGetFileConfigPara(record, ok);
    }
    void OnSaveFileConfig(int result) override { m_period.OnSaveFileConfig(result); }
    void StartLoadingACSTab() override { m_acs.StartLoading(); }
    void OnQueryAccessInfo(int kind, int channelCount, int channel) override
    {
        m_acs.OnQueryAccessInfo(kind, channelCount, channel);
    }
    void OnGetCommRelatedInfo(const std::vector<TAG_COM_PARAMS>& ports, bool osdp) override
    {
        m_acs.OnGetCommRelatedInfo(ports, osdp);
    }
    void OnGetAutoRegisterInfo(const std::shared_ptr<AUTO_REGISTER_INFO>& info) override
    {
        m_acs.OnGetAutoRegisterInfo(info);
    }
    void OnSaveACSParam(int kind, bool ok) override { m_acs.OnSaveACSParam(kind, ok); }
    void OnSaveACSParamError() override { m_acs.OnSaveACSParamError(); }
    void StartLoadingZALTab() override { m_zal.StartLoading(); }
    void OnQueryDevCapsInfo(const std::shared_ptr<tagNET_OUT_GET_ALARMCAPS>& caps,
                            const std::shared_ptr<ZAL_ACTUALCAPS_INFO>& actual) override
    {
        m_zal.OnQueryDevCapsInfo(caps, actual);
    }
    void OnQueryDevVerInfo(const std::shared_ptr<ZAL_VERSION_INFO>& versions) override
    {
        m_zal.OnQueryDevVerInfo(versions);
    }
    void OnQueryDevNetInfo(const std::shared_ptr<ZAL_NETWORK_INFO>& info, int flag) override
    {
        m_zal.OnQueryDevNetInfo(info, flag);
    }
    void SetItemResultIcon(int treeItem, int state) override;

private:
    void AddToMultiTree(const SearchDeviceRecord& record, int index, const DeviceInfoPtr& device);
    // IDevConfigTabCore: what the tabs ask of the window.
    std::shared_ptr<IDevConfigView> View() const override { return m_view.lock(); }
    std::shared_ptr<IDevConfigTabCore> SharedCore() override { return shared_from_this(); }
    void Message(const char16_t* text, const char16_t* title) override;
    bool WarnIfBusy(bool busy) override;
    bool SliderRefused() override;
    void SetSavePending(bool pending) override { m_savePending = pending ? 1 : 0; }
    int PictureChannel() const override { return m_image.Channel(); }
    bool RecorderClass() const override { return m_recorderClass; }
    FrameModel& FrameState() override { return m_frame; }
    void RefreshFrame() override;
    void SetPageCode(int code) override { m_pageCode = code; }

    std::shared_ptr<IDevConfigDoorPhoneView> DoorPhoneView() const { return m_doorPhoneView.lock(); }
    // Appends the device to the shown devices and its group in the device tree.
    void ShowInDevTree(const DeviceInfoPtr& device);
    void ShowKindTab(bool& tab, bool show);
    // A camera or recorder without a channel to configure: the load ends with the reason.
    void EndLoadWithoutChannels();
    void UpdateApplyToMode();
    // The door-phone tab's inputs: off while the devices are chosen or a save runs.
    void EnableDoorPhoneInputs();

    std::weak_ptr<IDevConfigView> m_view;
    std::weak_ptr<IDevConfigDoorPhoneView> m_doorPhoneView;
    std::weak_ptr<CLoginUILogic> m_session;
    DevConfigDeviceList m_list;

    // The trees changed other than by appending: the view rebuilds them.
    void TreesChanged(bool devTree, bool multiTree);
    void TreesAppended();
    void ClearMultiTreeItems();

    std::vector<TreeGroup> m_devTree, m_multiTree;
    std::vector<DeviceInfoPtr> m_shown;                // device tree, by position
    std::vector<std::pair<int, DeviceInfoPtr>> m_byIndex; // device-list index -> record
    // Look-ups beside them, so that adding a device costs the same at any size.
    NumberMap<size_t> m_byIndexPosition; // by IndexKey
    PointerSet<DEVICE_INFO> m_shownSet;
    NumberSet m_multiIndices;            // by IndexKey
    uint64_t m_devRevision = 0, m_multiRevision = 0;
    bool m_refiltering = false;
    std::vector<std::pair<int, int>> m_changedMultiItems;
    int m_batchDepth = 0;
    bool m_batchAppended = false;
    bool m_batchChosenStale = false;
    // The chosen count shown may differ from the tree's (never shown, or the
    // tree emptied or unticked since): a device joins unticked, so it leaves
    // a count that holds as it is, and no join counts the tree again.
    bool m_chosenStale = true;
    int m_selected = -1;
    std::string m_searchText;
    int m_typeFilter = 0;
    int m_applyKind = 0;
    DeviceInfoPtr m_loadedDevice;

    int m_loading = 0;
    int m_pending = 0;
    bool m_legacyRecorder = false;
    bool m_recorderClass = false;
    int m_pageCode = 0;
    int m_savePending = 0;
    FrameModel m_frame;
    CDevConfigEncodeTab m_encode{*this};
    CDevConfigImageTab m_image{*this};
    CDevConfigPeriodTab m_period{*this};
    CDevConfigAndroidTab m_android{*this};
    CDevConfigAcsTab m_acs{*this};
    CDevConfigZalTab m_zal{*this};
};
