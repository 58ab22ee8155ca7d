#pragma once
// The notification pop-up: one window per process that lists time-stamped
// entries, with a Clear button and a pair of toggles that keep it on top of
// other windows or not. Its hidden window is made by the first entry (or by
// Create) and closed with the main window; an entry added with show set brings
// it up. Interface thread only.
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

enum {
    NOTIFIER_ID_CLEAR = 1131,
    NOTIFIER_ID_AUTO_HIDE = 1132,
    NOTIFIER_ID_TOP = 1133,
    NOTIFIER_ID_LIST = 1134,
};

class CMessageNotifier : public ISFDialogEvent, public ISFButtonEvent {
public:
    SF_BEGIN_MSG_MAP(CMessageNotifier)
    SF_ON_COMMAND(1131, OnClearClicked)
    SF_END_MSG_MAP()

    static std::shared_ptr<CMessageNotifier> GetInstance();

    CMessageNotifier();
    ~CMessageNotifier() override;
    CMessageNotifier(const CMessageNotifier&) = delete;
    CMessageNotifier& operator=(const CMessageNotifier&) = delete;

    // Creates the hidden window once; later calls keep the first one.
    void Create(void* unused);
    void AddMessage(const std::u16string& text, int show);
    // Closes the window (at the end of the orderly exit).
    void Close();

    int OnInitDialog(int fromCreate) override;
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}
    void BTN_OnClicked(int id) override;
    void OnClearClicked();

    CSFDialog* GetDialog() const { return m_dialogWidget ? m_pDialog : nullptr; }
    CSFListCtrl* GetList() const { return m_dialogWidget ? m_pList : nullptr; }
    int GetEntryCount() const { return m_nCount; }
    bool IsOnTop() const { return m_bOnTop; }
    CSFButton* GetAutoHideToggle() const { return m_pAutoHide; }
    CSFButton* GetTopToggle() const { return m_pTop; }

private:
    void InitStyle();
    void SetListSkin();

    CSFDialog* m_pDialog = nullptr;
    QPointer<QWidget> m_dialogWidget;
    CSFListCtrl* m_pList = nullptr;
    CSFButton* m_pClear = nullptr;
    CSFButton* m_pAutoHide = nullptr;
    CSFButton* m_pTop = nullptr;
    std::shared_ptr<DialogStyle> m_style;
    int m_nCount = 0;
    bool m_bOnTop = false;
};
