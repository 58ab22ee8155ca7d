#pragma once
// The device configuration window without its widgets: the two device trees,
// the page frame's state, each tab's values and the apply-to run. It is the
// session's host (ISessionHost): the session's results change the state here
// and the window's widgets draw it (IDevConfigView). The class is written one
// file a part, as the window is laid out: DevConfigWindowLogic.cpp the core
// (loading a device, the frame, apply-to), DevConfigTrees.cpp the trees, and
// DevConfig<Tab>Tab.cpp each tab (Encode, Image with its preview, Period,
// Android, Acs, Zal).
#include "devconfig/AndroidConfigLogic.h"
#include "devconfig/DevConfigModels.h"
#include "devconfig/DevConfigTrees.h"
#include "devconfig/DevConfigView.h"
#include "devconfig/EncodeValueTables.h"
#include "configsession/ISessionHost.h"
#include "base/PointerTable.h"
#include "devicerecord/DeviceInfo.h"

#include <json/json.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CLoginUILogic;

// The text of a login error as the page shows it (untranslated).
const char* LoginErrorText(int error);
// Apply-to kind of a page code; 0 when the page has none.
int ApplyKindOfPageCode(int pageCode);

class CDevConfigWindowLogic : public ISessionHost,
                              public IAndroidConfigResultSink,
                              public std::enable_shared_from_this<CDevConfigWindowLogic> {
public:
    CDevConfigWindowLogic();
    void SetView(const std::weak_ptr<IDevConfigView>& view) { m_view = view; }
    void SetSession(const std::weak_ptr<CLoginUILogic>& session) { m_session = session; }
    void SetDeviceList(DevConfigDeviceList list) { m_list = std::move(list); }
    std::shared_ptr<CLoginUILogic> Session() const { return m_session.lock(); }

    // Trees, as the device list fills them. Between the two batch calls the
    // added devices are only appended; the view hears of them once, at the end.
    void BeginDeviceBatch() { ++m_batchDepth; }
    void EndDeviceBatch();
    // Grows with every change of the trees other than appending devices (the
    // view rebuilds them then; appended devices it appends).
    uint64_t TreeRevision() const { return m_treeRevision; }
    void ClearDeviceTrees();
    void ClearMultiTree();
    void AddDeviceToDevTree(const DeviceInfoPtr& device, int index);
    void AddDeviceToMultiTree(const SearchDeviceRecord& record, int index);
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
    static bool IsValidAppAddress(const std::string& address);
    void OnBtnConfig();
    void OnBtnReturn();
    const FrameModel& Frame() const { return m_frame; }
    int PageCode() const { return m_pageCode; }

    // Encode tab.
    EncodeModel& Encode() { return m_encode; }
    void OnQueryEncodeInfo(int channel, bool rebuild);
    void OnEncodeChannelChanged(int index);
    // The main "Code-Stream Type" list: 0 "NormalType", then "Motion" and "Alarm" where the device has them.
    void OnStreamTypeChanged(int index);
    void OnCompressionChanged(bool sub, int index);
    void OnResolutionChanged(bool sub, int index);
    void OnFrameRateChanged(bool sub, int position);
    void OnBitRateChanged(bool sub, int index, const std::u16string& custom);
    // Enter in a stream's custom bit-rate field.
    void OnCustomBitRateEntered(bool sub, const std::u16string& text);
    void OnBitRateControlChanged(bool sub, int control);
    void OnQualityChanged(bool sub, int position);
    void OnSubVideoChanged(bool checked);
    void OnAudioEncodeChanged(bool sub, int index);
    void OnSamplingRateChanged(bool sub, int index);
    void SetSamplingUnsupported(bool unsupported) override { m_encode.samplingUnsupported = unsupported; }
    bool SubmitEncodeSettings(bool validate);
    void SaveEncodeSettings();

    // IMAGE tab.
    ImageModel& Image() { return m_image; }
    void RequestVideoChannelParams(int channel, int profile);
    void OnImageSlider(int which, int position); // 0 brightness, 1 contrast, 2 gamma, 3 saturation, 4 level
    // A slider of the IMAGE tab or of the Encode tab moved while it may not:
    // the message is shown and true returned.
    bool SliderRefused();
    void OnBacklightChanged(int index);
    void OnDayNightChanged(int mode);
    void OnColorModeChanged(int mode); // 1 soft, 2 standard, 3 vivid; only where the device has one
    void OnImageChannelChanged(int index);
    void OnChannelNameEntered(const std::u16string& text);
    // "Default": asks the device for its default picture values on loop 3,
    // then applies them on loop 1 and writes the three records.
    void OnBtnDefault();
    void SetVideoDefault(const std::array<int, 4>& defaults);
    // The defaults a "configManager.getDefault" reply gives for the profile;
    // values the reply lacks keep the ones passed in.
    static std::array<int, 4> ReadDefaultVideoColor(const std::string& reply, int profile,
                                                    std::array<int, 4> defaults);
    bool IsSavePending() const { return m_savePending != 0; }
    int GetSelectedChannel() const;

    // Android tab.
    AndroidModel& Android() { return m_android; }
    std::shared_ptr<CAndroidConfigLogic> AndroidLogic();
    void OnAndroidTab(int mode);
    void OnAndroidModify(const std::string& address);
    void OnAndroidCommission(int adbChoice, const std::u16string& timeoutText);
    // The folder the user picked; false (with a message) when it cannot take the file.
    bool OnAndroidSelectFolder(const std::string& folder);
    void OnAndroidExport();
    void OnAndroidCancel();
    void Task_ModifyConfig_Ret(int ok) override;
    void Task_AppDebug_Ret(int result, int switchState) override;
    void Task_SetMac(std::string mac) override;
    void Task_ExportLog_Ret(int ok, int percent, bool finished) override;
    static const char* AndroidDebugText(int result);

    // Access-control tab.
    AcsModel& Acs() { return m_acs; }
    static std::u16string NormalizePortText(const std::u16string& text);
    void OnAcsSubPage(int subPage);
    void OperateACSParam(int kind, bool save);
    void OnAcsConversionChanged(int index);
    void OnAcsChannelChanged(int index);
    void OnAcsPortChanged(int index);
    void OnAcsBitRateChanged(int index);
    void OnAcsOsdpClicked(bool on);
    void OnAcsTcpPortText(const std::u16string& text);
    void OnAcsTcpPortEntered();
    void OnAcsSaveTcpPort();
    void OnAcsExport(const std::string& folder);
    bool FillAutoRegisterInfo(AUTO_REGISTER_INFO* record);
    void OnAcsSaveAutoRegister();
    void StartLoadingACSTab() override;
    void OnQueryAccessInfo(int kind, int channelCount, int channel) override;
    void OnGetCommRelatedInfo(const std::vector<TAG_COM_PARAMS>& ports, bool osdp) override;
    void OnGetAutoRegisterInfo(const std::shared_ptr<AUTO_REGISTER_INFO>& info) override;
    void OnSaveACSParam(int kind, bool ok) override;
    void OnSaveACSParamError() override;

    // Alarm-controller tab.
    ZalModel& Zal() { return m_zal; }
    static const char* NetTypeName(int number); // nullptr for numbers without a name
    void OnZalSubPage(int subPage);
    void RefreshNetSetting();
    void ApplyNetSetting();
    void StartLoadingZALTab() override;
    void OnQueryDevCapsInfo(const std::shared_ptr<tagNET_OUT_GET_ALARMCAPS>& caps,
                            const std::shared_ptr<ZAL_ACTUALCAPS_INFO>& actual) override;
    void OnQueryDevVerInfo(const std::shared_ptr<ZAL_VERSION_INFO>& versions) override;
    void OnQueryDevNetInfo(const std::shared_ptr<ZAL_NETWORK_INFO>& info, int flag) override;

    // FileManage tab (day/night period).
    PeriodModel& Period() { return m_period; }
    static int PeriodPosition(int hour, int minute) { return (hour * 60 + minute) / 4; }
    // The record for a period; false when the end lies before the start.
    static bool PeriodRecord(int lower, int upper, tagNET_VIDEOIN_SWITCH_MODE_INFO* record);
    void SavePeriod();
    // The period slider's handles moved; false when the move is refused.
    bool OnPeriodSlider(int lower, int upper);
    void OnGetFileConfigPara(const std::shared_ptr<tagNET_VIDEOIN_SWITCH_MODE_INFO>& record, int ok) override;
    void OnSaveFileConfig(int result) override;

    // Apply-to.
    bool PrepareApplyTo(int kind);
    void ApplyToCheckedDevices(int kind);
    // Double click on a device of the multi-system tree: its result of the last run.
    void ShowDeviceResultDetails(int group, int device);
    // The loaded device as the account dialog names it: its address and model.
    std::u16string LoadedDeviceText() const;

    // ISessionHost.
    void NotifyModuleStopped(int key) override
    {
        if (m_list.moduleStopped)
            m_list.moduleStopped(key);
    }
    void ShowMessage(const std::u16string& text, const std::u16string& title) override;
    // Door-phone results lower the count without having raised it: it never goes below 0.
    void AddOutstanding(int delta) override { m_pending = std::max(0, m_pending + delta); }
    // Door-phone tab: busy from a save until the session ends the operation.
    void SetVDPBusy(bool busy);
    bool IsVDPBusy() const { return m_frame.vdpBusy; }
    void UpdateBusyState() override;
    void OnBatchConfigEnd() override;
    // The indoor monitor's limited model takes "Apply to..." away in its alarm sections.
    void SetVDPApplyOffered(bool offered);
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
    void PrepareVDPTab() override
    {
        if (auto v = View())
            v->PrepareVDPTab();
    }
    void ResetZDHTab(int mode) override
    {
        if (auto v = View())
            v->ResetZDHTab(mode);
    }
    void ResetZDHFields() override
    {
        if (auto v = View())
            v->ResetZDHFields();
    }
    bool OnLoginDevice(bool isConfigDevice) override;
    void StoreDeviceLogin(const std::string& user, const std::string& password) override;
    void FillEncodePage() override;
    void OnGetWaterMark(const std::shared_ptr<__NETDEV_WATERMAKE_CFG>& record, int result) override;
    void OnVideoChnPar(const std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO>& color,
                       const std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO>& backlight,
                       const std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO>& dayNight,
                       const std::shared_ptr<AV_CFG_ChannelName>& name, int ok) override;
    // The channel name, locked while a save runs, is offered again.
    void ClearPendingSave() override
    {
        m_savePending = 0;
        RefreshImage();
    }
    // Live preview of the IMAGE tab.
    void RestartPreview() override;
    void StopPreview();
    void OnStartPlay(long previewHandle) override;
    long PlayHandle() const { return m_playHandle; }
    // Focus assistance: the camera reports sharpness values with its preview.
    void StartFocusAssist();
    void CancelFocusAssist();
    bool FocusAvailable() const { return m_focusOk; }
    void OnVideoInFocus(bool ok) override;
    void OnFocusAF(int peak) override;
    void OnSaveVedioEffect(int result) override;
    void OnSaveChannelName(int result) override;
    void OnEncodeQuery(const std::string& name, const Json::Value& answer, int extra, bool flag) override;
    void OnSaveEncodeInfo(bool ok) override;
    void OnQueryAudioEncodeEx2(const std::shared_ptr<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>& rec) override;
    void SetItemResultIcon(int treeItem, int state) override;

private:
    std::shared_ptr<IDevConfigView> View() const { return m_view.lock(); }
    void Redraw(void (IDevConfigView::*part)());
    void Message(const char16_t* text, const char16_t* title);
    // Appends the device to the shown devices and its group in the device tree.
    void ShowInDevTree(const DeviceInfoPtr& device);
    void RefreshFrame();
    void RefreshEncode();
    void RefreshImage();
    void RefreshAndroid();
    void RefreshAcs();
    void RefreshZal();
    void AcsParamResult(int kind, bool ok);
    // Shows the wait message when busy; true then.
    bool WarnIfBusy(bool busy);
    bool AndroidBusy();
    void ShowKindTab(bool& tab, bool show);
    // Selects an entry of one stream's list; the stream, or null for an index out of the list.
    StreamModel* SelectInStream(bool sub, ListModel StreamModel::*list, int index);
    void RequeryStream(StreamModel& s, const std::string& prefix, int qualityMaximum);
    void ChooseAcsItem(ListModel& list, int index, int count, int kind, bool save);
    void UpdateApplyToMode();
    void Query(const std::string& name, int streamType, const std::string& firstText, int firstValue,
               int secondValue, const std::string& secondText, int thirdValue, bool flag);
    void SetReceived(int flag);
    void ApplyListAnswer(ListModel& list, const Json::Value& answer, bool resolution);
    void OnFrameAnswer(StreamModel& s, const Json::Value& v);
    void OnBitRateAnswer(StreamModel& s, const Json::Value& v);
    void ApplyMjpgRule(StreamModel& s);
    int VideoStandard() const;
    void SubmitStream(bool sub, bool validate, bool* refused);
    void ChannelListFromSession(ListModel& list);
    bool BeginImageSave();
    // The same for a save of one record the device may not have given.
    bool BeginImageSave(bool haveRecord);
    void FillColor(tagNET_VIDEOIN_COLOR_INFO& c) const;
    void FillBacklight(tagNET_VIDEOIN_BACKLIGHT_INFO& b) const;
    void FillDayNight(tagNET_VIDEOIN_DAYNIGHT_INFO& d) const;
    void SaveVideoColor();
    void SaveBacklight();
    void SaveDayNight();
    void SaveImageSettings();

    std::weak_ptr<IDevConfigView> m_view;
    std::weak_ptr<CLoginUILogic> m_session;
    DevConfigDeviceList m_list;

    // The trees changed other than by appending: the view rebuilds them.
    void TreesChanged();
    void TreesAppended();
    void ClearMultiTreeItems();

    std::vector<TreeGroup> m_devTree, m_multiTree;
    std::vector<DeviceInfoPtr> m_shown;                // device tree, by position
    std::vector<std::pair<int, DeviceInfoPtr>> m_byIndex; // device-list index -> record
    // Look-ups beside them, so that adding a device costs the same at any size.
    NumberMap<size_t> m_byIndexPosition; // by IndexKey
    PointerSet<DEVICE_INFO> m_shownSet;
    NumberSet m_multiIndices;            // by IndexKey
    uint64_t m_treeRevision = 0;
    int m_batchDepth = 0;
    bool m_batchAppended = false;
    bool m_batchChosenStale = false;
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
    FrameModel m_frame;
    EncodeModel m_encode;
    int m_encodeChannel = 0;
    bool m_streamTypeChanged = false; // until the first resolution answer after a stream-type pick
    bool NormalStreamFormatOnly() const;
    ImageModel m_image;
    int m_imageChannel = 0;
    int m_savePending = 0;
    SamplingRateTable m_sampling;
    AndroidModel m_android;
    AcsModel m_acs;
    ZalModel m_zal;
    PeriodModel m_period;
    long m_playHandle = 0;
    bool m_focusOk = false;
    std::shared_ptr<CAndroidConfigLogic> m_androidLogic;
};
