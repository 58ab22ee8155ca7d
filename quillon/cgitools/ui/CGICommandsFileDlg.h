#pragma once
// The "Batch CGICommands" dialog: one CGI URL for every ticked device of the
// page. OK is enabled while the text holds "/cgi-bin/"; the text is checked
// (scheme, "/cgi-bin/", the plain-http question) before the page runs it.
#include "cgitools/ui/CGICommandsDlgBase.h"

class CCGICommandsFileDlg : public CCGICommandsDlgBase
{
public:
    using CCGICommandsDlgBase::CCGICommandsDlgBase;
    static std::shared_ptr<CCGICommandsFileDlg> CreateInstance(std::weak_ptr<CCGICommandsEventImp> page);

    // Resets the dialog before it is shown: the count, an empty text, OK disabled.
    void InitDialog(int count);

    void Dlg_OnCancel() override;
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;
    void OnBtnOK() override;
    void OnBtnClose() override;

    CSFEditCtrl* GetUrlEdit() const { return m_pEditUrl; }
    CSFStatic* GetCountLabel() const { return m_pCountLabel; }
    CSFStatic* GetHintLabel() const { return m_pHintLabel; }
    bool IsOKEnabled() const { return m_bOKEnabled; }

private:
    void BuildControls(void* wnd) override;
    CSFStatic* m_pCountLabel = nullptr;
    CSFStatic* m_pUrlLabel = nullptr;
    CSFEditCtrl* m_pEditUrl = nullptr;
    // What the field takes: a whole URL, though its label says "Url Path:".
    CSFStatic* m_pHintLabel = nullptr;
    bool m_bOKEnabled = false;
};
