#pragma once
// One policy document (user agreement or privacy policy) shown for
// acceptance: the text, an "I have read and accepted" check that enables
// "Agree and continue to use", and "Disagree and quit".
#include "widgets/SFWidgetFacade.h"

#include <memory>
#include <string>

class PolicyDlgEventImp : public ISFDialogEvent,
                          public ISFButtonEvent,
                          public ISFRadioBoxEvent,
                          public ISFPictureCtrlEvent {
public:
    enum { BTN_ACCEPT = 0, BTN_REFUSE = 1 };

    // documentFile: the file name inside the program's "User" folder.
    PolicyDlgEventImp(const std::u16string& title, const std::u16string& documentFile);
    ~PolicyDlgEventImp() override;
    PolicyDlgEventImp(const PolicyDlgEventImp&) = delete;
    PolicyDlgEventImp& operator=(const PolicyDlgEventImp&) = delete;

    void CreateDlg();
    CSFDialog* GetDialog() const { return m_pDialog; }
    // Runs the dialog modally; true when the user agreed.
    bool RunModal();
    bool IsAccepted() const { return m_bAccepted; }

    int OnInitDialog(int fromCreate) override;
    void BTN_OnClicked(int id) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;

    CSFButton* GetAcceptButton() const { return m_pAccept; }
    CSFButton* GetRefuseButton() const { return m_pRefuse; }
    CSFRadioBox* GetAcceptCheck() const { return m_pCheck; }
    CSFStatic* GetDocumentView() const { return m_pDocument; }

private:
    bool m_bAccepted = false;
    std::u16string m_strTitle;
    std::u16string m_strDocument;
    CSFDialog* m_pDialog = nullptr;
    CSFStatic* m_pDocument = nullptr;
    CSFRadioBox* m_pCheck = nullptr;
    CSFButton* m_pAccept = nullptr;
    CSFButton* m_pRefuse = nullptr;
};

// The document's text: the file decoded from code page 936; empty when the
// file is missing, empty, unreadable or its name leads out of the folder.
std::u16string ReadPolicyDocument(const QString& programDir, const std::u16string& documentFile);
