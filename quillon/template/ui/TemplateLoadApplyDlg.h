#pragma once
// The modal dialog of a template export: asks whether to export the chosen
// device, shows the export's progress and lets the user cancel it. Made once,
// hidden, and run again for every export. Interface thread only.
#include "template/ui/TemplateRunControls.h"
#include "widgets/SFWidgetFacade.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

// What the wait dialog and the device tree ask of the export page.
class ITemplateExportPage {
public:
    virtual ~ITemplateExportPage() = default;
    // Refilters the page's devices by a UTF-8 search text.
    virtual void SearchDevice(const std::string& text) = 0;
    virtual void Task_StartgetConfig() = 0;
    virtual void CancelExport() = 0;
    virtual int IsExporting() = 0;
};

class CTemplateLoadApplyDlg : public ISFDialogEvent, public ISFButtonEvent, public ISFStaticEvent {
public:
    CTemplateLoadApplyDlg(std::weak_ptr<ITemplateExportPage> page, void* parentWindow);
    ~CTemplateLoadApplyDlg() override;
    CTemplateLoadApplyDlg(const CTemplateLoadApplyDlg&) = delete;
    CTemplateLoadApplyDlg& operator=(const CTemplateLoadApplyDlg&) = delete;

    static std::shared_ptr<CTemplateLoadApplyDlg> CreateInstance(std::weak_ptr<ITemplateExportPage> page,
                                                                 void* parentWindow);
    int Init();
    CSFDialog* GetDialog() const { return m_pDialog; }
    void SetStepCount(int count);
    // The device's address text, UTF-8.
    void SetDeviceName(const std::string& name);
    void PrepareQuestion();
    void SetProgress(int position);

    int OnInitDialog(int build) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int, unsigned int) override {}

    void OnBtnOK();
    void OnBtnCancel();

    SF_BEGIN_MSG_MAP(CTemplateLoadApplyDlg)
        SF_ON_COMMAND(505, OnBtnOK)
        SF_ON_COMMAND(506, OnBtnCancel)
    SF_END_MSG_MAP()

    // For tests.
    CSFStatic* Text() const { return m_run.text; }
    CSFProgressCtrl* Progress() const { return m_run.progress; }
    CSFButton* OKButton() const { return m_run.ok; }
    CSFButton* CancelButton() const { return m_run.cancel; }
    CSFPictureEx* WaitAnimation() const { return m_run.wait; }
    int GetStepCount() const { return m_steps; }

private:
    void SetText(const char16_t* head, const char16_t* tail);
    void UpdateQuestionText();
    void LayoutControls();

    std::weak_ptr<ITemplateExportPage> m_page;
    void* m_pParent = nullptr;
    CSFDialog* m_pDialog = nullptr;
    QPointer<QObject> m_dialogObject;
    TemplateRunControls m_run;
    int m_steps = 0;
    std::string m_device;
};
