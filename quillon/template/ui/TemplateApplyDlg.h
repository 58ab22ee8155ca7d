#pragma once
// The modal "Apply Template" dialog: asks whether to configure the ticked
// devices with the template, starts the run on OK and counts finished devices
// on its bar; Cancel during a run stops the queuing and waits, with an
// animation, until the started devices have finished and the run control
// closes the dialog. Interface thread only.
#include "template/ui/TemplateRunControls.h"
#include "widgets/SFWidgetFacade.h"

#include <memory>
#include <string>

class CTemplateUsingEventImp;

class CTemplateApplyDlg
    : public ISFDialogEvent
    , public ISFButtonEvent
    , public ISFStaticEvent
{
public:
    explicit CTemplateApplyDlg(const std::shared_ptr<CTemplateUsingEventImp>& owner);
    ~CTemplateApplyDlg() override;
    static std::shared_ptr<CTemplateApplyDlg> Create(const std::shared_ptr<CTemplateUsingEventImp>& owner);

    int CreateDlg();
    void SetDeviceCount(unsigned count);
    void SetTemplatePath(std::string path);
    void Reset();
    void SetProgress(int position);
    CSFDialog* GetDialog() const { return m_pDlg; }

    int OnInitDialog(int create) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int, unsigned int) override {}
    void OnMacMenu(unsigned int) override {}
    void BTN_OnLButtonDown(int, unsigned int, POINT) override {}
    void BTN_OnLButtonUp(int, unsigned int, POINT) override {}
    void BTN_OnMouseMove(int, unsigned int, POINT) override {}
    void BTN_OnMouseLeave(int, unsigned int, long) override {}
    void OnBtnOK();
    void OnBtnCancel();

    SF_BEGIN_MSG_MAP(CTemplateApplyDlg)
    SF_ON_COMMAND(505, OnBtnOK)
    SF_ON_COMMAND(506, OnBtnCancel)
    SF_END_MSG_MAP()

    // Test access.
    CSFStatic* GetMessageLine() const { return m_run.text; }
    CSFProgressCtrl* GetProgress() const { return m_run.progress; }
    CSFButton* GetOKButton() const { return m_run.ok; }
    CSFButton* GetCancelButton() const { return m_run.cancel; }
    CSFPictureEx* GetWaitPicture() const { return m_run.wait; }

private:
    void RefreshPrompt();
    void Layout();
    std::u16string PathText() const;

    CSFDialog* m_pDlg = nullptr;
    std::weak_ptr<CTemplateUsingEventImp> m_wpOwner;
    TemplateRunControls m_run;
    unsigned m_nDeviceCount = 0;
    std::string m_strTemplatePath;
};
