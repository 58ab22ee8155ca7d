#pragma once
// The access controller's tab: card number conversion, the readers' ports,
// the system log export, the TCP port and the auto-register record.
#include "devconfig/DevConfigModels.h"

#include <memory>
#include <string>
#include <vector>

class IDevConfigTabCore;
class CLoginUILogic;

class CDevConfigAcsTab {
public:
    explicit CDevConfigAcsTab(IDevConfigTabCore& core);
    AcsModel& Model() { return m_model; }
    const AcsModel& Model() const { return m_model; }

    // A port as typed: digits up to 65535, at most five characters.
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
    // Hands the auto-register record and the ports to an apply-to run; false when the record is refused.
    bool PrepareRun(CLoginUILogic& session);

    // The session's results.
    void StartLoading() { OnAcsSubPage(0); }
    void OnQueryAccessInfo(int kind, int channelCount, int channel);
    void OnGetCommRelatedInfo(const std::vector<TAG_COM_PARAMS>& ports, bool osdp);
    void OnGetAutoRegisterInfo(const std::shared_ptr<AUTO_REGISTER_INFO>& info);
    void OnSaveACSParam(int kind, bool ok);
    void OnSaveACSParamError();

private:
    void Refresh();
    void ChooseAcsItem(ListModel& list, int index, int count, int kind, bool save);
    void AcsParamResult(int kind, bool ok);

    IDevConfigTabCore& m_core;
    AcsModel m_model;
};
