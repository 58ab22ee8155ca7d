#pragma once
// The program's modal message box: a title band, one wrapped message and, by
// type, "OK" (0), "OK" and "Cancel" (1) or no button at all (5, a progress box
// whose text the owner replaces while its work runs). Its height follows the
// message. Interface thread only.
#include "widgets/SFWidgetFacade.h"

#include <string>

class CMsgDlgEventImp : public ISFDialogEvent, public ISFButtonEvent, public ISFPictureCtrlEvent {
public:
    SF_BEGIN_MSG_MAP(CMsgDlgEventImp)
    SF_ON_COMMAND(502, OnBtnClose)
    SF_END_MSG_MAP()

    // Null texts are taken as empty. flag is kept and not read.
    CMsgDlgEventImp(const char16_t* message, const char16_t* title, int type, int flag);
    ~CMsgDlgEventImp() override;
    CMsgDlgEventImp(const CMsgDlgEventImp&) = delete;
    CMsgDlgEventImp& operator=(const CMsgDlgEventImp&) = delete;

    // Must come before CSFDialog::Create, whose OnInitDialog(1) lays the box out.
    void SetSFDialog(CSFDialog* dialog) { m_pDialog = dialog; }
    // Replaces the message at once; the layout stays that of the first text.
    void SetMessageText(const char16_t* text);

    int OnInitDialog(int fromCreate) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}

    void OnBtnClose();

    // The window height chosen by the layout (0 before it).
    int GetWindowHeight() const { return m_nWindowHeight; }
    CSFStatic* GetTitleControl() const { return m_pTitleText; }
    CSFPictureCtrl* GetTitleBand() const { return m_pTitleBand; }
    CSFStatic* GetMessageControl() const { return m_pMessage; }
    CSFButton* GetOKButton() const { return m_pOK; }
    CSFButton* GetCancelButton() const { return m_pCancel; }
    CSFButton* GetCloseButton() const { return m_pClose; }

private:
    CSFDialog* m_pDialog = nullptr;
    CSFStatic* m_pMessage = nullptr;
    CSFButton* m_pOK = nullptr;
    CSFButton* m_pCancel = nullptr;
    CSFButton* m_pClose = nullptr;
    std::u16string m_strMessage;
    std::u16string m_strTitle;
    int m_nType = 0;
    int m_nFlag = 0;
    CSFPictureCtrl* m_pTitleBand = nullptr;
    CSFStatic* m_pTitleText = nullptr;
    int m_nWindowHeight = 0;
};
