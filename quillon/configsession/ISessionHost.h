#pragma once
// What the device session asks of the main window, the device configuration
// window and its pages. Everything is called on the interface thread (loop 1);
// the window implements it, tests record it. Texts arrive translated.
#include "configsession/ConfigInfo.h"
#include "configsession/DevConfigRecords.h"

#include <json/json.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct tagCFG_ALARMIN_INFO;
struct tagCFG_COMMGLOBAL_INFO;

// Why the channel read after a login left the encode page no channels.
enum class ChannelReadFailure
{
    None,
    CountRefused, // the login's channel count is negative or more than any device has
    StatesUnread, // the device did not answer the channel-state query
};

class ISessionHost {
public:
    virtual ~ISessionHost() = default;

    // Main window.
    virtual void NotifyModuleStopped(int moduleKey) { (void)moduleKey; }
    // A modal message box over the configuration window's encode page.
    virtual void ShowMessage(const std::u16string& text, const std::u16string& title) { (void)text; (void)title; }

    // Configuration window: count of outstanding operations and loading state.
    virtual void AddOutstanding(int delta) { (void)delta; }
    virtual void SetLoading(bool loading) { (void)loading; }
    virtual int GetPageCode() { return 0; }
    virtual void ShowNoDeviceHint(bool show) { (void)show; }
    virtual void ShowLoading(bool show) { (void)show; }
    virtual void ShowLoginError(bool show, int code) { (void)show; (void)code; }
    virtual void EnableTabButtons(bool enable) { (void)enable; }
    virtual void EnableImageControls(bool enable) { (void)enable; }
    virtual void EnablePeriodControls(bool enable) { (void)enable; }
    virtual void EnableEncodeControls(bool enable) { (void)enable; }
    virtual void ShowACSTab(bool show) { (void)show; }
    virtual void ShowAndroidTab(bool show, bool refresh) { (void)show; (void)refresh; }
    virtual void ShowZALTab(bool show) { (void)show; }
    virtual void ShowVDPTab(int deviceGroup, bool show) { (void)deviceGroup; (void)show; }
    virtual void UpdateBusyState() {}
    // The configuration run over the chosen devices has ended.
    virtual void OnBatchConfigEnd() {}
    // Clears the pane of the encode page's video window.
    virtual void ClearVideoPane() {}

    // Login. Warns about the initial password; true when that ends the load.
    virtual bool OnLoginDevice(bool isConfigDevice) { (void)isConfigDevice; return false; }
    // Stores a changed login as the selected device's.
    virtual void StoreDeviceLogin(const std::string& user, const std::string& password) { (void)user; (void)password; }

    // Reads after login: the encode page fills itself from the session's kept records.
    virtual void FillEncodePage() {}
    // Before FillEncodePage: the channel read failed, so the session holds no channels.
    virtual void OnChannelReadFailed(ChannelReadFailure why) { (void)why; }
    // Set just before FillEncodePage: the device's sampling frequencies are not offered.
    virtual void SetSamplingUnsupported(bool unsupported) { (void)unsupported; }
    virtual void OnVideoChnPar(const std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO>& color,
                               const std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO>& backlight,
                               const std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO>& dayNight,
                               const std::shared_ptr<AV_CFG_ChannelName>& name, int ok)
    {
        (void)color; (void)backlight; (void)dayNight; (void)name; (void)ok;
    }
    virtual void RestartPreview() {}
    virtual void ClearPendingSave() {}
    // End of a picture save; result 0 when any of its writes failed.
    virtual void OnSaveVedioEffect(int result) { (void)result; }
    virtual void OnSaveChannelName(int result) { (void)result; }
    virtual void OnGetFileConfigPara(const std::shared_ptr<tagNET_VIDEOIN_SWITCH_MODE_INFO>& record, int ok)
    {
        (void)record; (void)ok;
    }
    virtual void OnSaveFileConfig(int result) { (void)result; }
    virtual void OnGetWaterMark(const std::shared_ptr<__NETDEV_WATERMAKE_CFG>& record, int result)
    {
        (void)record; (void)result;
    }

    // Encode values.
    // One answer of the encode query: name, answer, the extra value (main
    // format index for "Resolution", video standard for "Frame", else 0) and the flag.
    virtual void OnEncodeQuery(const std::string& name, const Json::Value& answer, int extra, bool flag)
    {
        (void)name; (void)answer; (void)extra; (void)flag;
    }
    virtual void OnQueryAudioEncodeEx2(const std::shared_ptr<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>& rec)
    {
        (void)rec;
    }
    virtual void OnGetMainSVCLayer(const std::shared_ptr<tagNET_OUT_VIDEO_ENCODE_CAPS>& rec, int result)
    {
        (void)rec;
        (void)result;
    }
    virtual void OnGetSubSVCLayer(const std::shared_ptr<tagNET_OUT_VIDEO_ENCODE_CAPS>& rec, int result)
    {
        (void)rec;
        (void)result;
    }
    virtual void OnSaveEncodeInfo(bool ok) { (void)ok; }

    // Access controller. kind 0: the access-event record arrived; 1: DVRIP too.
    virtual void OnQueryAccessInfo(int kind, int channelCount, int channel) { (void)kind; (void)channelCount; (void)channel; }
    virtual void OnGetAutoRegisterInfo(const std::shared_ptr<AUTO_REGISTER_INFO>& info) { (void)info; }
    virtual void OnGetCommRelatedInfo(const std::vector<TAG_COM_PARAMS>& ports, bool osdp) { (void)ports; (void)osdp; }
    virtual void StartLoadingACSTab() {}
    virtual void OnSaveACSParam(int kind, bool ok) { (void)kind; (void)ok; }
    virtual void OnSaveACSParamError() {}

    // Alarm controller.
    virtual void StartLoadingZALTab() {}
    virtual void OnQueryDevCapsInfo(const std::shared_ptr<tagNET_OUT_GET_ALARMCAPS>& caps,
                                    const std::shared_ptr<ZAL_ACTUALCAPS_INFO>& actual)
    {
        (void)caps; (void)actual;
    }
    virtual void OnQueryDevVerInfo(const std::shared_ptr<ZAL_VERSION_INFO>& versions) { (void)versions; }
    virtual void OnQueryDevNetInfo(const std::shared_ptr<ZAL_NETWORK_INFO>& info, int flag) { (void)info; (void)flag; }
    virtual void OnInsertMoudle(const std::shared_ptr<ZAL_MOUDLE_INFO>& module, int value) { (void)module; (void)value; }

    // Door phones: the tab that takes a door phone's reads, before they are
    // sent (deviceGroup: the door phone's group); the indoor-monitor tab
    // before its reads.
    virtual void PrepareVDPTab(int deviceGroup) { (void)deviceGroup; }
    virtual void ResetZDHTab(int mode) { (void)mode; }
    virtual void ResetZDHFields() {}
    // An indoor monitor's alarm read: its arming state, then each zone (last
    // set on the last). The records are the tab's to keep.
    virtual void SetCommGlobal(const std::shared_ptr<tagCFG_COMMGLOBAL_INFO>& record) { (void)record; }
    virtual void SetAlarmZone(const std::shared_ptr<tagCFG_ALARMIN_INFO>& record, int zone, int last)
    {
        (void)record;
        (void)zone;
        (void)last;
    }

    // Live preview and focus assistance.
    virtual void OnStartPlay(long previewHandle) { (void)previewHandle; }
    virtual void OnVideoInFocus(bool ok) { (void)ok; }
    virtual void OnFocusAF(int peak) { (void)peak; }

    // Batch: the result mark of a device's tree item (state 1 success).
    virtual void SetItemResultIcon(int treeItem, int state) { (void)treeItem; (void)state; }
};
