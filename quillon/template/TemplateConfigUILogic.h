#pragma once
// Interface half of applying a template (loop 1): the devices of a run, their
// result masks, at most five device tasks queued on loop 3, the end of the run.
#include <memory>
#include <string>
#include <vector>

#include "template/ITemplateApplyHost.h"
#include "template/ITemplateConfigResultSink.h"
#include "template/TemplateConfigRecords.h"

class CTemplateConfigLogic;

class CTemplateConfigUILogic : public ITemplateConfigResultSink,
                               public std::enable_shared_from_this<CTemplateConfigUILogic> {
public:
    static std::shared_ptr<CTemplateConfigUILogic> Create(const std::weak_ptr<ITemplateApplyHost>& page);

    void ClearDevices();
    void AddDevice(int port, const std::string& ip, std::string user, std::string password, const std::string& mac,
                   intptr_t item, int p2p);
    void SetTemplatePath(std::string path);
    // The page's apply option, kept here and in the worker.
    void SetApplyOption(int option);
    int GetApplyOption() const { return m_nApplyOption; }
    std::shared_ptr<CTemplateConfigLogic> GetConfigLogic() const { return m_spConfigLogic; }
    int IsRunning() const { return m_bRunning; }
    TemplateResultMask GetResultMask(intptr_t item) const;
    // Why the device's login failed (CORVA_LOGIN_ERR_*); 0 when it did not fail.
    int GetLoginError(intptr_t item) const;
    // The device of a tree item, null when the item is none of the run's.
    const TEMPLATE_CONFIG_INFO* FindDevice(intptr_t item) const;
    // The template the last run read, null before a run or when it could not be read.
    TemplateApplyDataPtr GetRunTemplate() const { return m_template; }
    size_t DeviceCount() const { return m_vecDevices.size(); }

    // Starts a run. A template that cannot be read, is not a template or has no
    // section to apply fails every device at once; then 0, else 1.
    int StartConfig();
    void Stop();

    void Task_Login_Ret(int device, std::string ip, std::string mac, long loginId, int loginError) override;
    void Task_SetFileManage_Ret(int device, std::string ip, std::string mac, int channel, int ok) override;
    void Task_SetVideoColor_Ret(int device, std::string ip, std::string mac, int channel, int ok) override;
    void Task_SetBLCMode_Ret(int device, std::string ip, std::string mac, int channel, int ok) override;
    void Task_SetDayNightMode_Ret(int device, std::string ip, std::string mac, int channel, int ok) override;
    void Task_CodeConfig_Ret(int device, std::string ip, std::string mac, int channel, int ok) override;
    void Task_StartConfig_Ret(int device, std::string ip, std::string mac) override;
    void Task_Stop_Ret() override {}

    static constexpr unsigned kMaxQueued = 5;

private:
    explicit CTemplateConfigUILogic(const std::weak_ptr<ITemplateApplyHost>& page);
    void Init();
    void PostDevice(const char* origin);
    void ConfigNext();
    void EndRun();
    void SectionFailed(int device, unsigned entry);
    TEMPLATE_CONFIG_INFO* Device(int device);

    std::weak_ptr<ITemplateApplyHost> m_wpPage;
    std::shared_ptr<CTemplateConfigLogic> m_spConfigLogic;
    int m_bStop = 0;
    unsigned m_nNextIndex = 0;
    int m_nFinishedCount = 0;
    std::vector<std::shared_ptr<TEMPLATE_CONFIG_INFO>> m_vecDevices;
    int m_bRunning = 0;
    std::string m_strTemplatePath;
    int m_nApplyOption = 0;
    TemplateApplyDataPtr m_template;
};

// Whether a run can apply the template: a valid template with at least one
// section enabled and readable.
bool IsApplicableTemplate(const TemplateApplyData& data);

// Result entry of a device whose run could not start: the template was unusable.
constexpr unsigned TEMPLATE_RESULT_TEMPLATE = 7;
