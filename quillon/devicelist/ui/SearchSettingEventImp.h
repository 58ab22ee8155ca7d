#pragma once
// The dialog form of the search options alone: the two search modes and the
// address range, with the range rules of the search settings page. The
// program offers it nowhere; the page is what users see. Interface thread only.
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CSearchDevEventImp;

class CSearchSettingEventImp : public ISFDialogEvent,
                               public ISFButtonEvent,
                               public ISFEditCtrlEvent,
                               public ISFCheckBoxEvent,
                               public std::enable_shared_from_this<CSearchSettingEventImp> {
public:
    SF_BEGIN_MSG_MAP(CSearchSettingEventImp)
    SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

    // (text, title); the program's message box by default.
    typedef std::function<void(const char16_t*, const char16_t*)> MessageBoxFn;

    explicit CSearchSettingEventImp(const std::weak_ptr<CSearchDevEventImp>& page);
    ~CSearchSettingEventImp() override;
    CSearchSettingEventImp(const CSearchSettingEventImp&) = delete;
    CSearchSettingEventImp& operator=(const CSearchSettingEventImp&) = delete;

    int Init();
    CSFDialog* GetDialog() const { return m_pDialog; }
    void RetranslateTitle();
    void SetMessageBox(MessageBoxFn messageBox) { m_messageBox = std::move(messageBox); }

    int OnInitDialog(int first) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override;
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int flags, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}
    void Check_OnCheckStateChanged(int check, int id, POINT point) override;
    void OnBtnOK();

    CSFCheckBox* GetModeBox(bool current) const { return current ? m_pCheckCurrent : m_pCheckOther; }
    CSFIPAddressCtrl* GetRangeField(bool start) const { return start ? m_pIPStart : m_pIPEnd; }

private:
    // The stored range and modes back into the fields and boxes.
    void ShowStored();
    void Message(const char16_t* text, const char16_t* title);

    CSFDialog* m_pDialog = nullptr;
    QPointer<QWidget> m_dialogWidget;
    std::weak_ptr<CSearchDevEventImp> m_page;
    CSFButton* m_pClose = nullptr;
    CSFCheckBox* m_pCheckCurrent = nullptr;
    CSFCheckBox* m_pCheckOther = nullptr;
    CSFIPAddressCtrl* m_pIPStart = nullptr;
    CSFIPAddressCtrl* m_pIPEnd = nullptr;
    CSFButton* m_pBtnOK = nullptr;
    MessageBoxFn m_messageBox;
};

// Made hidden with the device list page's window as parent.
std::shared_ptr<CSearchSettingEventImp> CreateSearchSettingEventImp(const std::weak_ptr<CSearchDevEventImp>& page);
