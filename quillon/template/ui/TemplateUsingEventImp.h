#pragma once
// The template application page: the template taken over last (its kind as a
// title above its summary), the devices of that kind from the device list in
// a check-box tree grouped by kind, with a search field, a sort button and the
// selection count, and the apply button that hands the ticked devices to the
// run control and shows the progress dialog. Every finished device gets an ok
// or error icon; a double click shows its "Details". Interface thread only.
#include "devicerecord/DeviceInfo.h"
#include "template/ITemplateApplyHost.h"
#include "template/ui/ITemplateEditHost.h"
#include "widgets/SFWidgetFacade.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CTemplateEventImp;
class CTemplateConfigUILogic;
class CTemplateApplyDlg;
class CTemplateApplyResultDlg;
class CDeviceListUILogic;
class CTemplateInfoEventImp;
class CTempletOptionDlg;

// One listed device.
struct TEMPLATE_DEVICE_ENTRY
{
    int32_t index = 0; // position in the device list when the tree was filled
    std::string ip;    // UTF-8
    std::string sortKey;
};
using TemplateGroupMap = std::map<std::u16string, std::vector<TEMPLATE_DEVICE_ENTRY>>;

class CTemplateUsingEventImp
    : public ISFViewEvent
    , public ISFTreeCtrlEvent
    , public ISFEditCtrlEvent
    , public ITemplateApplyHost
    , public ITemplateUsingTarget
    , public std::enable_shared_from_this<CTemplateUsingEventImp>
{
public:
    explicit CTemplateUsingEventImp(const std::shared_ptr<CTemplateEventImp>& host);
    ~CTemplateUsingEventImp() override;
    static std::shared_ptr<CTemplateUsingEventImp> CreateInstance(const std::shared_ptr<CTemplateEventImp>& host);

    int CreateView();
    CSFView* GetView() const { return m_pView; }

    // ITemplateUsingTarget: taking a template over (manager page, file dialog), in this order.
    bool SelectTemplateFile(const std::string& path) override;
    int ShowTemplateInfo(std::string path) override;
    void SetApplyOption(int option) override { m_nApplyOption = option; }
    void SetTemplatePath(std::string path) override { m_strTemplatePath = std::move(path); }
    void ClearResults() override;

    void OnApply();
    void OnOtherTemplate();
    void OnReturn();
    void OnSearch();
    void OnSortOrder();

    std::shared_ptr<CTemplateApplyDlg> GetApplyDlg() const { return m_spApplyDlg; }
    std::shared_ptr<CTemplateConfigUILogic> GetConfigUILogic() const { return m_spConfigUILogic; }
    std::shared_ptr<CTemplateApplyResultDlg> GetResultDlg() const { return m_spResultDlg; }
    std::shared_ptr<CTemplateInfoEventImp> GetSummary() const { return m_spSummary; }
    std::shared_ptr<CTempletOptionDlg> GetFileDlg() const { return m_spFileDlg; }
    void ShowDeviceResult(void* item, const std::u16string& text);

    // The device list's filter task (through the host).
    bool FilterDevice(const SearchDeviceRecord& record);
    void AddDevice(std::u16string group, std::string ip, int32_t index);
    // 1 from a take-over until the device list's filter task has filled the tree.
    int IsFillingTree() const { return m_bFillingTree; }

    // ITemplateApplyHost (the run control, loop 1)
    void SetDeviceResult(intptr_t item, TemplateResultMask mask) override;
    void OnApplyFinished() override {}
    void SetApplyProgress(int position) override;
    void CloseApplyDialog() override;

    // ISFViewEvent
    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int width, int height) override;
    // ISFTreeCtrlEvent
    void OnItemDbClick(void* item, POINT& point) override;
    void OnItemCheckStateChanged(void* item, int checked) override;
    // ISFEditCtrlEvent
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;

    SF_BEGIN_MSG_MAP(CTemplateUsingEventImp)
    SF_ON_COMMAND(1089, OnApply)
    SF_ON_COMMAND(1215, OnReturn)
    SF_ON_COMMAND(1088, OnOtherTemplate)
    SF_ON_COMMAND(1281, OnSearch)
    SF_ON_COMMAND(1282, OnSortOrder)
    SF_END_MSG_MAP()

    unsigned GetCheckedCount();
    void ShowCheckedCount(unsigned count);

    // Test access.
    CSFTreeCtrl* GetTree() const { return m_pTree; }
    CSFStatic* GetKindTitle() const { return m_pKindTitle; }
    CSFStatic* GetCountBar() const { return m_pCountBar; }
    CSFEditCtrl* GetSearchEdit() const { return m_pSearchEdit; }
    CSFButton* GetApplyButton() const { return m_pBtnApply; }
    CSFButton* GetReturnButton() const { return m_pBtnReturn; }
    CSFButton* GetOtherButton() const { return m_pBtnOther; }
    CSFButton* GetSearchButton() const { return m_pBtnSearch; }
    CSFButton* GetSortButton() const { return m_pBtnSort; }
    CSFPictureCtrl* GetTitlePicture() const { return m_pTitlePic; }
    CSFStatic* GetDeviceHeader() const { return m_pDeviceHeader; }
    CSFView* GetFrame() const { return m_pFrame; }
    int GetTemplateKind() const { return m_nTemplateKind; }
    int GetApplyOption() const { return m_nApplyOption; }
    const std::string& GetTemplatePath() const { return m_strTemplatePath; }
    bool IsDescending() const { return m_bDescending != 0; }
    const TemplateGroupMap& GetAllDevices() const { return m_allDevices; }
    const TemplateGroupMap& GetShownDevices() const { return m_shownDevices; }

private:
    void InsertDeviceItem(const std::u16string& group, const std::string& ip, int32_t index);
    void* FindOrInsertGroup(const std::u16string& group);
    void AddDeviceEntry(const std::u16string& group, const std::string& ip, int32_t index);
    void AddShownEntry(const std::u16string& group, const TEMPLATE_DEVICE_ENTRY& entry);
    void ClearShownDevices();
    void ClearDeviceEntries();
    void SearchDevices(std::string text);
    void SortDevices();
    void SetSortSkin(const char16_t* image, const char16_t* tip);
    std::shared_ptr<CDeviceListUILogic> DeviceList() const;
    void Attention(const char16_t* text);
    std::u16string ItemText(void* item);
    template <class F>
    void ForEachDeviceItem(F&& f);

    CSFView* m_pView = nullptr;
    std::weak_ptr<CTemplateEventImp> m_wpHost;
    std::shared_ptr<CTemplateInfoEventImp> m_spSummary;
    CSFPictureCtrl* m_pTitlePic = nullptr;
    CSFStatic* m_pCountBar = nullptr;
    CSFStatic* m_pKindTitle = nullptr;
    CSFStatic* m_pDeviceHeader = nullptr;
    CSFPictureCtrl* m_pArrow = nullptr;
    CSFButton* m_pBtnApply = nullptr;
    CSFButton* m_pBtnReturn = nullptr;
    CSFButton* m_pBtnOther = nullptr;
    CSFEditCtrl* m_pSearchEdit = nullptr;
    CSFButton* m_pBtnSearch = nullptr;
    CSFButton* m_pBtnSort = nullptr;
    CSFTreeCtrl* m_pTree = nullptr;
    CSFView* m_pFrame = nullptr;
    std::string m_strTemplatePath;
    int m_nApplyOption = 0;
    int m_nTemplateKind = 1;
    std::shared_ptr<CTemplateConfigUILogic> m_spConfigUILogic;
    std::shared_ptr<CTemplateApplyDlg> m_spApplyDlg;
    std::shared_ptr<CTemplateApplyResultDlg> m_spResultDlg;
    std::shared_ptr<CTempletOptionDlg> m_spFileDlg;
    TemplateGroupMap m_allDevices;
    TemplateGroupMap m_shownDevices;
    // The shown map holds just what the all-devices map holds (no search or
    // sort since the last copy): an added entry is appended to both.
    bool m_shownIsAll = true;
    // The count of ticked device items as last counted, kept up to date while
    // devices are added (an added item brings its own check mark only).
    unsigned m_checkedCount = 0;
    bool m_checkedCountKnown = false;
    uint8_t m_bDescending = 1;
    uint8_t m_bSearchCleared = 0;
    int m_bFillingTree = 0;
};
