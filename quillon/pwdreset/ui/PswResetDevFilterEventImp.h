#pragma once
// A side panel of the reset page with one check item per device kind and a
// search box. The page keeps it hidden; it forwards every change to the page
// and refuses changes while a reset runs. Interface thread only.
#include "widgets/SFWidgetFacade.h"
#include <cstdint>
#include <memory>
#include <string>

// What the panel asks of its page.
class IPwdResetFilterOwner
{
public:
    virtual ~IPwdResetFilterOwner() = default;
    virtual bool IsResetting() = 0;
    // False when the list cannot be filtered now.
    virtual bool RefreshFilter() = 0;
};

class CPswResetDevFilterEventImp : public ISFViewEvent, public ISFRadioBoxEvent, public ISFEditCtrlEvent
{
public:
    CPswResetDevFilterEventImp(const std::weak_ptr<IPwdResetFilterOwner>& page, void* parentWnd);
    ~CPswResetDevFilterEventImp() override;

    void Create();
    CSFView* GetView() const { return m_pView; }
    // IPC 1, SD 2, DVR 4, NVR 8, Others 16, ACS 32 for each checked item.
    uint32_t GetDevTypeMask() const;
    std::string GetSearchText() const;
    void ClearSearchText();
    void SelectAllTypes();

    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int width, int height) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void OnSearch();

    SF_BEGIN_MSG_MAP(CPswResetDevFilterEventImp)
        SF_ON_COMMAND(1063, OnSearch)
    SF_END_MSG_MAP()

    CSFRadioBox* GetItem(int id) const;
    CSFEditCtrl* GetSearchBox() const { return m_pSearch; }
    CSFButton* GetSearchButton() const { return m_pSearchBtn; }

private:
    void PlaceItems();

    std::weak_ptr<IPwdResetFilterOwner> m_page;
    void* m_pParentWnd = nullptr;
    CSFView* m_pView = nullptr;
    CSFPictureCtrl* m_pSeparator = nullptr;
    CSFRadioBox* m_pItems[7] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    CSFEditCtrl* m_pSearch = nullptr;
    CSFButton* m_pSearchBtn = nullptr;
};

std::shared_ptr<CPswResetDevFilterEventImp> CreatePswResetDevFilterEventImp(
    const std::weak_ptr<IPwdResetFilterOwner>& page, void* parentWnd);
