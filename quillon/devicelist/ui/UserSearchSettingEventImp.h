#pragma once
// The search settings page: the login account that found devices are given and
// how devices are searched (the current network, an address range of at most
// 1000 addresses, or both). OK checks the input, writes the settings store,
// hands the new search to the device list page, starts it and saves the file.
// Interface thread only.
#include "devicelist/ui/ISearchDevHost.h"
#include "main/MainFramePageBase.h"
#include "widgets/SFWidgetFacade.h"
#include <functional>
#include <memory>
#include <string>

class CSearchDevEventImp;

// The login password that the settings store starts with when nothing set it.
extern const char16_t* const kDefaultSearchLoginPassword;

class CUserSearchSettingEventImp : public CMainFramePageBase,
                                   public ISFRadioBoxEvent,
                                   public ISFButtonEvent,
                                   public ISFEditCtrlEvent,
                                   public ISFPictureCtrlEvent,
                                   public ISFIPAddressCtrlEvent,
                                   public std::enable_shared_from_this<CUserSearchSettingEventImp>
{
public:
    // getPage gives the device list page (the main window's page 0).
    CUserSearchSettingEventImp(std::weak_ptr<ISearchDevHost> mainFrame,
                               std::function<std::shared_ptr<CSearchDevEventImp>()> getPage);
    ~CUserSearchSettingEventImp() override;

    CSFView* GetView() const { return m_pView; }
    int OnCreate() override;
    void OnSize(unsigned int type, int width, int height) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;
    void EDIT_OnIPTextChange(unsigned int id, char16_t* text, unsigned int field) override;
    void OnRadioClicked(int checked, int id, POINT point);
    void OnKeyDown(unsigned int flags, unsigned int key);
    void OnCancel() {}
    void OnBtnOK();

    SF_BEGIN_MSG_MAP(CUserSearchSettingEventImp)
        SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

    // Shows a range without copying octets between the fields.
    void SetRangeFields(uint32_t start, uint32_t end);
    // Lists the machine's IPv4 addresses (not the null one, not 127.0.0.1) in
    // the hidden drop-down list and selects the first; the local search
    // address stays empty (the search binds to every local address).
    void FillLocalAddressList();
    // A static text in the title style.
    CSFStatic* CreateTitleStatic(const char16_t* text, const RECT& rect);

    // Test access.
    CSFEditCtrl* GetUserEdit() const { return m_pEditUser; }
    CSFComboBox* GetLocalAddressList() const { return m_pComboLocal; }
    CSFEditCtrl* GetPasswordEdit() const { return m_pEditPassword; }
    CSFRadioBox* GetCurrentNetworkBox() const { return m_pCheckCurrent; }
    CSFRadioBox* GetOtherNetworkBox() const { return m_pCheckOther; }
    CSFIPAddressCtrl* GetStartField() const { return m_pIPStart; }
    CSFIPAddressCtrl* GetEndField() const { return m_pIPEnd; }
    // The rules under the two titles and above OK (1 to 3).
    CSFPictureCtrl* GetRule(int n) const { return n == 1 ? m_pRule1 : n == 2 ? m_pRule2 : n == 3 ? m_pRule3 : nullptr; }

private:
    // What the controls show first, as read when the page was made.
    struct StartValues
    {
        std::u16string user;
        bool current = false;
        bool other = false;
        std::u16string rangeStart;
        std::u16string rangeEnd;
    };
    int ContentsParts() const override { return 2; }
    void BuildContentsPart(int part) override;
    void BuildContents() override;
    // A label (in the title style where title), a one-pixel rule.
    CSFStatic* CreateLabel(const char16_t* text, unsigned int align, bool title);
    CSFPictureCtrl* CreateRule();
    void LayOut(int w);
    void Message(const char16_t* text, const char16_t* title);
    void EnableRange(bool enable);

    std::weak_ptr<ISearchDevHost> m_pMainFrame;
    std::function<std::shared_ptr<CSearchDevEventImp>()> m_getPage;
    CSFPictureCtrl* m_pPicTitle = nullptr;
    CSFComboBox* m_pComboLocal = nullptr;
    CSFStatic* m_pTitleAccount = nullptr;
    CSFPictureCtrl* m_pRule1 = nullptr;
    CSFStatic* m_pLabelUser = nullptr;
    CSFEditCtrl* m_pEditUser = nullptr;
    CSFStatic* m_pLabelPassword = nullptr;
    CSFEditCtrl* m_pEditPassword = nullptr;
    CSFStatic* m_pTitleSearch = nullptr;
    CSFPictureCtrl* m_pRule2 = nullptr;
    CSFStatic* m_pLabelMode = nullptr;
    CSFRadioBox* m_pCheckCurrent = nullptr;
    CSFRadioBox* m_pCheckOther = nullptr;
    CSFStatic* m_pLabelStart = nullptr;
    CSFIPAddressCtrl* m_pIPStart = nullptr;
    CSFStatic* m_pLabelEnd = nullptr;
    CSFIPAddressCtrl* m_pIPEnd = nullptr;
    CSFPictureCtrl* m_pRule3 = nullptr;
    CSFButton* m_pBtnOK = nullptr;
    bool m_bSettingRange = false;
    StartValues m_start;
    // Width the controls are laid out at (the page's, before its own move).
    int m_nLayoutWidth = -1;
    int m_nSelfWidth = -1;
    int m_nSelfHeight = -1;
};

// With deferContents the view is made empty and its controls are built when
// the page is first shown (or first used), from the settings as they were when
// the page was made.
std::shared_ptr<CUserSearchSettingEventImp> CreateUserSearchSettingEventImp(
    std::weak_ptr<ISearchDevHost> mainFrame, std::function<std::shared_ptr<CSearchDevEventImp>()> getPage,
    bool deferContents = false);
