#pragma once
// The options of generated passwords for the batch operation that creates
// them: their length (8 to 32) and the character classes they draw from. On
// OK the options go, with the workbook rows, to whoever starts the run; Cancel
// frees the batch for another operation. Interface thread only.
#include "excel/BatchRecords.h"
#include "widgets/SFWidgetFacade.h"
#include <functional>
#include <memory>

struct CreatPwdOptions
{
    unsigned length = 8;
    int capital = 0;
    int lower = 0;
    int special = 0;
    int digits = 0;
};

class CCreatPwdInfoDlg : public ISFDialogEvent,
                         public ISFEditCtrlEvent,
                         public ISFRadioBoxEvent,
                         public ISFButtonEvent,
                         public std::enable_shared_from_this<CCreatPwdInfoDlg>
{
public:
    typedef std::function<void(const PasswordRows& rows, const CreatPwdOptions& options)> StartFunction;
    CCreatPwdInfoDlg(void* parentWnd, StartFunction start, std::function<void()> cancelled);
    ~CCreatPwdInfoDlg() override;

    int CreateDlgWindow();
    CSFDialog* GetDialog() const { return m_pDialog; }
    // Keeps a copy of the rows and resets the length to 8.
    void SetDeviceRows(const PasswordRows& rows);

    int OnInitDialog(int first) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void OnBtnOK();
    void OnBtnCancel();

    SF_BEGIN_MSG_MAP(CCreatPwdInfoDlg)
        SF_ON_COMMAND(505, OnBtnOK)
        SF_ON_COMMAND(502, OnBtnCancel)
    SF_END_MSG_MAP()

    // For tests.
    CSFEditCtrl* GetLengthEdit() const { return m_pEditLength; }
    CSFRadioBox* GetBox(int id) const;
    const CreatPwdOptions& Options() const { return m_options; }

private:
    void SetLengthText(const char16_t* text);

    void* m_pParentWnd = nullptr;
    StartFunction m_start;
    std::function<void()> m_cancelled;
    CSFDialog* m_pDialog = nullptr;
    CSFEditCtrl* m_pEditLength = nullptr;
    CSFRadioBox* m_pBoxes[4] = {nullptr, nullptr, nullptr, nullptr};
    CreatPwdOptions m_options;
    PasswordRows m_rows;
    bool m_bWriting = false;
};

std::shared_ptr<CCreatPwdInfoDlg> CreateCreatPwdInfoDlg(void* parentWnd, CCreatPwdInfoDlg::StartFunction start,
                                                        std::function<void()> cancelled);

// At least two classes, one of them special characters or digits.
bool IsCreatPwdChoiceValid(const CreatPwdOptions& options);
