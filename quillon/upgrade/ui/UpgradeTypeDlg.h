#pragma once
// The "Upgrade Setting" dialog of one door-phone row: its upgrade type and
// whether its configuration is cleared first. Modeless, hidden between uses.
#include "upgrade/ui/UpgradeDlgBase.h"

#include <memory>

class CUpgradeTypeDlg : public CUpgradeDlgBase
{
public:
    CUpgradeTypeDlg(std::weak_ptr<CUpgradeEventImp> page, void* parent);
    ~CUpgradeTypeDlg() override;

    static std::shared_ptr<CUpgradeTypeDlg> Create(std::weak_ptr<CUpgradeEventImp> page, void* parent);
    void InitDlg() override;
    int OnInitDialog(int build) override;

    void SetDeviceGroup(int group);

    void OnBtnClose() override;
    void OnBtnOK() override;

    SF_BEGIN_MSG_MAP(CUpgradeTypeDlg)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

    CSFStatic* GetClearLabel()
    {
        EnsureBuilt();
        return m_pClearLabel;
    }
};
