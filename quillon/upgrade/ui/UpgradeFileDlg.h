#pragma once
// The dialog in which one package is chosen for every checked row, with the
// door-phone options (upgrade type, clear config) or the Android package kind
// (application or all-in-one) that the devices' group needs. Modeless,
// hidden between uses. Interface thread only.
#include "upgrade/ui/UpgradeDlgBase.h"

#include <memory>
#include <string>

class CUpgradeFileDlg : public CUpgradeDlgBase
{
public:
    CUpgradeFileDlg(std::weak_ptr<CUpgradeEventImp> page, void* parent);
    ~CUpgradeFileDlg() override;

    static std::shared_ptr<CUpgradeFileDlg> Create(std::weak_ptr<CUpgradeEventImp> page, void* parent);
    void InitDlg() override;
    int OnInitDialog(int build) override;
    void Dlg_OnCancel() override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;

    void SetDeviceGroup(int group);
    void SetSelectedCount(int count);

    void OnBtnClose() override;
    void OnBtnOK() override;
    void OnBtnBrowse();

    SF_BEGIN_MSG_MAP(CUpgradeFileDlg)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(505, OnBtnOK)
        SF_ON_COMMAND(1104, OnBtnBrowse)
    SF_END_MSG_MAP()

    // For tests: the path box, the choices and the last confirmed path.
    CSFEditCtrl* GetPathEdit()
    {
        EnsureBuilt();
        return m_pEditPath;
    }
    CSFButton* GetOKButton()
    {
        EnsureBuilt();
        return m_pBtnOK;
    }
    CSFRadioBox* GetAppChoice()
    {
        EnsureBuilt();
        return m_pAppChoice;
    }
    CSFRadioBox* GetAndroidChoice()
    {
        EnsureBuilt();
        return m_pAndroidChoice;
    }
    std::string GetPackagePath() const { return m_packagePath; }
    bool IsOKEnabled() const { return m_okEnabled; }
    std::u16string GetTitle() const { return m_title; }
    // Takes a path as the browse would after its file dialog.
    void TakeBrowsedPath(const std::u16string& path);

private:
    void Message(const char16_t* text, const char16_t* title);
    void EnableOK(bool enable);
    void BrowseAppPackage();
    std::string PathInBox() const;

    CSFButton* m_pBtnBrowse = nullptr;
    CSFStatic* m_pPathLabel = nullptr;
    CSFEditCtrl* m_pEditPath = nullptr;
    CSFRadioBox* m_pAppChoice = nullptr;
    CSFRadioBox* m_pAndroidChoice = nullptr;
    std::string m_packagePath;
    bool m_okEnabled = false;
    std::u16string m_title;
};
