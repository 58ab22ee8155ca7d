#pragma once
// The device type filter panel of the device list page: the type items "All",
// "IPC", "SD", "DVR", "NVR", "ACS" and "Others", the initialisation-state
// items, an IP-version box and a search box. It keeps its items consistent and
// asks the list page to re-apply the page's own filter; while the page changes
// IP settings or searches, a change is refused and undone. Interface thread only.
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

// What the panel asks of the device list page.
class IFilterPanelHost {
public:
    virtual ~IFilterPanelHost() = default;
    // True while a batch IP change runs.
    virtual bool IsModifyIPRunning() = 0;
    // Re-applies the page's filter; false, without filtering, while a search runs.
    virtual bool RefreshFilter() = 0;
    // True when the IPv4 address mode is chosen.
    virtual void SetIPv4Mode(bool ipv4) = 0;
    // The page's window, parent of the panel and of its messages.
    virtual void* GetPageWindow() = 0;
};

enum FILTER_ITEM_ID {
    FILTER_ID_IPV4 = 1010,
    FILTER_ID_IPV6 = 1011,
    FILTER_ID_IPC = 1012,
    FILTER_ID_DVR = 1013,
    FILTER_ID_SD = 1015,
    FILTER_ID_OTHERS = 1017,
    FILTER_ID_ALL = 1018,
    FILTER_ID_SEARCH_EDIT = 1062,
    FILTER_ID_SEARCH_BUTTON = 1063,
    FILTER_ID_IP_VERSION = 1140,
    FILTER_ID_NVR = 1141,
    FILTER_ID_UNINIT = 1169,
    FILTER_ID_INIT = 1170,
    FILTER_ID_ACS = 1284,
};

class CFilterMainEventImp : public ISFViewEvent,
                            public ISFRadioBoxEvent,
                            public ISFEditCtrlEvent,
                            public ISFComboBoxEvent {
public:
    SF_BEGIN_MSG_MAP(CFilterMainEventImp)
    SF_ON_COMMAND(1063, OnSearch)
    SF_END_MSG_MAP()

    // (text, title) -> 1 or 2; the program's message box by default.
    typedef std::function<int(const char16_t*, const char16_t*)> MessageBoxFn;

    explicit CFilterMainEventImp(const std::weak_ptr<IFilterPanelHost>& page);
    ~CFilterMainEventImp() override;
    CFilterMainEventImp(const CFilterMainEventImp&) = delete;
    CFilterMainEventImp& operator=(const CFilterMainEventImp&) = delete;

    void CreateView(void* parent);
    CSFView* GetSFView() const { return m_viewWidget ? m_pView : nullptr; }

    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int, int, int) override {}
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    using ISFComboBoxEvent::SelectChanged;
    void SelectChanged(int id, int index) override;
    void OnSearch();
    // Checks every type item when the page re-applies its filter.
    void CheckAllDeviceTypes();

    void SetMessageBox(MessageBoxFn messageBox) { m_messageBox = std::move(messageBox); }
    CSFRadioBox* GetItem(int id) const;
    CSFComboBox* GetIPVersionBox() const { return m_pIPVersion; }
    CSFEditCtrl* GetSearchEdit() const { return m_pSearch; }

private:
    bool RefuseWhileBusy(int id, int checked);
    void Message(const char16_t* key);

    std::weak_ptr<IFilterPanelHost> m_page;
    CSFView* m_pView = nullptr;
    QPointer<QWidget> m_viewWidget;
    CSFPictureCtrl* m_pSeparator1 = nullptr;
    CSFPictureCtrl* m_pSeparator2 = nullptr;
    CSFRadioBox* m_pAll = nullptr;
    CSFRadioBox* m_pIPv4 = nullptr;
    CSFRadioBox* m_pIPv6 = nullptr;
    CSFRadioBox* m_pIPC = nullptr;
    CSFRadioBox* m_pSD = nullptr;
    CSFRadioBox* m_pDVR = nullptr;
    CSFRadioBox* m_pNVR = nullptr;
    CSFRadioBox* m_pACS = nullptr;
    CSFRadioBox* m_pOthers = nullptr;
    CSFRadioBox* m_pUnInit = nullptr;
    CSFRadioBox* m_pInit = nullptr;
    CSFComboBox* m_pIPVersion = nullptr;
    CSFEditCtrl* m_pSearch = nullptr;
    CSFButton* m_pSearchButton = nullptr;
    int m_nLastIPVersion = 0;
    MessageBoxFn m_messageBox;
};

// Creates the panel and its view under the list page's window.
std::shared_ptr<CFilterMainEventImp> CreateFilterMainEventImp(const std::shared_ptr<IFilterPanelHost>& page);
