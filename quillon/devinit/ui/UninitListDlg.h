#pragma once
// The first step of an initialisation run: the uninitialised devices the page
// passed on, of which the user keeps the ones to initialise. "Initialize"
// records the choice (by MAC), has the devices' password rules read and hands
// them to the activation dialog. Interface thread only.
#include "devinit/DevInitUILogic.h"
#include "widgets/SFWidgetFacade.h"

#include <memory>
#include <string>
#include <vector>

class CInitDevEventImp;
class CMsgDlgEventImp;

class CSearchDevUninitEventImp
    : public ISFDialogEvent
    , public ISFButtonEvent
    , public ISFListCtrlEvent
{
public:
    CSearchDevUninitEventImp(std::weak_ptr<CDevInitUILogic> logic, void* parent);
    ~CSearchDevUninitEventImp() override;
    CSearchDevUninitEventImp(const CSearchDevUninitEventImp&) = delete;
    CSearchDevUninitEventImp& operator=(const CSearchDevUninitEventImp&) = delete;
    void Initialize();
    CSFDialog* GetDialog() const { return m_pDialog; }
    void SetActivationDialog(std::weak_ptr<CInitDevEventImp> dlg) { m_activation = std::move(dlg); }

    void Reset();
    // Adds one device; records that are not IPv4 or whose type has no name are left out.
    void AddDevice(const SearchDeviceRecord& record);
    void OnBtnOK();
    // The devices' password rules, in the order of the chosen MACs.
    void Task_GetPwdSpecificationUninit_Ret(std::vector<tagNET_OUT_PWD_SPECI>& specs, int deviceClass);
    void OnListHeaderClick(uintptr_t column, uintptr_t unused);

    int OnInitDialog(int create) override;
    void Dlg_OnOK() override;
    void Dlg_OnCancel() override;
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}

    SF_BEGIN_MSG_MAP(CSearchDevUninitEventImp)
    SF_ON_COMMAND(505, OnBtnOK)
    SF_ON_NOTIFY(9, 1020, OnListHeaderClick)
    SF_END_MSG_MAP()

    // The chosen devices after "Initialize" (device-list indexes and MACs, row order).
    const std::vector<int>& GetSelectedIndexes() const { return m_vecSelectedIndex; }
    const std::vector<std::string>& GetSelectedMacs() const { return m_vecSelectedMac; }
    // Test access.
    CSFListCtrl* GetListCtrl() const { return m_pList; }
    std::u16string GetCountText() const;
    bool IsWaiting() const { return m_bWaiting; }
    CSFDialog* GetWaitDialog() const { return m_pWaitDialog; }

private:
    // The index of the listed device the row shows (IP exact, MAC in any case), or -1.
    int FindDeviceIndex(int row) const;
    std::string CellText(int row, int column) const;
    void ClearRows();
    void SetCount(int count);
    void CloseWait();

    std::weak_ptr<CDevInitUILogic> m_wpLogic;
    std::weak_ptr<CInitDevEventImp> m_activation;
    void* m_parent;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnInitialize = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFListCtrl* m_pList = nullptr;
    CSFView* m_pListFrame = nullptr;
    CSFStatic* m_pCountText = nullptr;
    CSFStatic* m_pUninitText = nullptr;
    CSFStatic* m_pNoteText = nullptr;
    std::unique_ptr<CMsgDlgEventImp> m_pWaitMsg;
    CSFDialog* m_pWaitDialog = nullptr;
    std::vector<int> m_vecSelectedIndex;
    std::vector<std::string> m_vecSelectedMac;
    bool m_bWaiting = false;      // the wait box runs
    bool m_bRulesArrived = false; // the rules came before the wait box could open
    bool m_bCancelled = false;    // a mismatch ended the run while it waited
    bool m_bRebuilding = false;
};
