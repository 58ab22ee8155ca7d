#pragma once
// Interface half of the password reset (loop 1): keeps the devices of a run,
// posts the worker's tasks (at most three outstanding) and hands each result
// to the page or its dialogs.
#include "pwdreset/IPwdResetHost.h"
#include "pwdreset/IPwdResetResultSink.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

class CPwdResetLogic;

class CPwdResetUILogic : public IPwdResetResultSink, public std::enable_shared_from_this<CPwdResetUILogic>
{
public:
    explicit CPwdResetUILogic(const std::weak_ptr<IPwdResetHost>& page);
    ~CPwdResetUILogic() override;

    bool Init();
    void ClearDevices(bool all);
    void AddDevice(int row, int port, const char* ip, const std::string& user, const std::string& password,
                   const char* mac, const std::string& localIp, uint8_t resetWay, uint8_t resetVersion,
                   const std::string& serialNumber);
    void RestoreDevices();
    int IsRunning() const { return m_nRunning; }
    void SetResetInfo(const std::string& newPassword, const std::string& phone, int setAsReservedPhone,
                      std::map<std::string, std::vector<std::string>> codes, int checkAge, const std::string& time);

    void CheckSecurityCode(const std::string& securityCode, const std::string& phone);
    void GetPwdDescription();
    void GetPwdSpecification(int dialog);
    // False (nothing starts) while a run is under way.
    bool StartGetPwdDescriptionXML();
    bool StartPwdReset();

    void Task_CheckSecurityCode_Ret(const std::string& ip, const std::string& mac, int ok,
                                    unsigned long error) override;
    void Task_GetPwdDescription_Ret(tagNET_OUT_DESCRIPTION_FOR_RESET_PWD record, std::string description, int ok,
                                    unsigned long error) override;
    void Task_GetPwdDescriptionXML_Ret(const std::string& ip, const std::string& mac,
                                       tagNET_OUT_DESCRIPTION_FOR_RESET_PWD record, std::string description, int ok,
                                       unsigned long error) override;
    void Task_GetPwdSpecification_Ret(std::shared_ptr<tagNET_OUT_PWD_SPECI> rules, int dialog) override;
    void Task_GetPwdSpecification_False(int dialog) override;
    void Task_StartPwdReset_Ret(const std::string& ip, const std::string& mac, bool ok, PWDRESET_ERROR error) override;

    const std::vector<ResetDevInfoPtr>& RunList() const { return m_runList; }
    const std::vector<std::string>& Descriptions() const { return m_descriptions; }
    int CurrentIndex() const { return m_nCurrentIndex; }

    static constexpr int kMaxOutstanding = 3;

private:
    void GetInfoNext();
    void PwdResetNext();
    bool StartRun(bool descriptions);
    void PostNext(bool descriptions);
    // origin: the trace origin, named after the member that posts.
    void PostDescriptionXML(const ResetDevInfoPtr& device, const char* origin);
    void PostReset(const ResetDevInfoPtr& device, const char* origin);
    bool FinishIfDone();
    template <class F> void Post(const char* origin, const char* target, F&& call);

    std::weak_ptr<IPwdResetHost> m_page;
    std::shared_ptr<CPwdResetLogic> m_pWorker;
    std::vector<ResetDevInfoPtr> m_runList;
    std::vector<ResetDevInfoPtr> m_addedList;
    std::vector<std::string> m_descriptions;
    std::map<std::string, std::vector<std::string>> m_codes;
    std::string m_strAuthTime;
    int m_nCheckAge = 0;
    int m_nCurrentIndex = -1;
    int m_nRunning = 0;
    bool m_bDescriptionRun = false;
    std::shared_ptr<PwdResetInput> m_pInput = std::make_shared<PwdResetInput>();
};

std::shared_ptr<CPwdResetUILogic> CreatePwdResetUILogic(const std::weak_ptr<IPwdResetHost>& page);
