#pragma once
// The "CGICommands Param" dialog: the CGI command of one row of the batch CGI
// page, with a protocol choice. The scheme of the command comes from its text.
#include "cgitools/ui/CGICommandsDlgBase.h"

class CCGICommandsTypeDlg : public CCGICommandsDlgBase
{
public:
    using CCGICommandsDlgBase::CCGICommandsDlgBase;
    static std::shared_ptr<CCGICommandsTypeDlg> CreateInstance(std::weak_ptr<CCGICommandsEventImp> page);

    void SetRowIndex(int row) { m_row = row; }
    int GetRowIndex() const { return m_row; }

    using ISFComboBoxEvent::SelectChanged;
    void SelectChanged(int id, int index) override;
    void OnBtnOK() override;
    void OnBtnClose() override;

    CSFEditCtrl* GetUrlEdit() const { return m_pEditUrl; }
    CSFComboBox* GetProtocolBox() const { return m_pProtocol; }

private:
    void BuildControls(void* wnd) override;
    CSFStatic* m_pTypeLabel = nullptr;
    CSFComboBox* m_pProtocol = nullptr;
    CSFStatic* m_pUrlLabel = nullptr;
    CSFEditCtrl* m_pEditUrl = nullptr;
    int m_row = 0;
};
