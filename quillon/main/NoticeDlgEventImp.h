#pragma once
// The notice shown before operations whose consequences the user should know:
// a text with "Agree" and "Disagree" (kinds 0 and 1) or "OK" (kind 2), and a
// "Never notify" check. One dialog for the whole run, made hidden when the
// main window first asks for it. Interface thread only.
#include "widgets/SFWidgetFacade.h"

#include <memory>

class CMainFrameEventImp;

class CNoticeDlgEventImp : public ISFDialogEvent,
                           public ISFButtonEvent,
                           public ISFRadioBoxEvent,
                           public ISFPictureCtrlEvent,
                           public std::enable_shared_from_this<CNoticeDlgEventImp> {
public:
    explicit CNoticeDlgEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame);
    ~CNoticeDlgEventImp() override;
    CNoticeDlgEventImp(const CNoticeDlgEventImp&) = delete;
    CNoticeDlgEventImp& operator=(const CNoticeDlgEventImp&) = delete;

    void CreateDlg();
    void SetNoticeText(const char16_t* text);
    void SetNoticeKind(int kind);
    CSFDialog* GetDialog() const { return m_pDialog; }
    int IsNeverNotify() const;

    int OnInitDialog(int fromCreate) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}

    // An empty map: with it the dialog routes its buttons' commands, so ids 1
    // and 2 accept and reject it.
    SF_BEGIN_MSG_MAP(CNoticeDlgEventImp)
    SF_END_MSG_MAP()

    // For tests: the controls the layout moves.
    CSFButton* GetFirstButton() const { return m_pFirst; }
    CSFButton* GetSecondButton() const { return m_pSecond; }
    CSFRadioBox* GetNeverNotifyCheck() const { return m_pNeverNotify; }
    CSFStatic* GetNoticeTextCtrl() const { return m_pText; }
    int GetNoticeKind() const { return m_nKind; }

private:
    CSFDialog* m_pDialog = nullptr;
    std::weak_ptr<CMainFrameEventImp> m_mainFrame;
    CSFButton* m_pClose = nullptr;
    CSFButton* m_pFirst = nullptr;
    CSFButton* m_pSecond = nullptr;
    CSFStatic* m_pText = nullptr;
    CSFRadioBox* m_pNeverNotify = nullptr;
    int m_nKind = 0;
};

std::shared_ptr<CNoticeDlgEventImp> CreateNoticeDlg(const std::weak_ptr<CMainFrameEventImp>& mainFrame);
