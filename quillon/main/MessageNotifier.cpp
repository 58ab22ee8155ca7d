/*
 * Keeps one pop-up list of time-stamped messages for the process. AddMessage drives it: it makes
 * the window on first use, which fills it through OnInitDialog, then appends a row and may bring
 * the window up. A guarded widget pointer tells whether the window still exists, and GetDialog and
 * GetList return null once it has gone. The last lines hook the pop-up's closing to the main
 * window's without adding a page.
 */
#include "main/MessageNotifier.h"

#include "base/SFTime.h"
#include "helper/LangText.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePageMaker.h"
#include "main/ResultDetailsEntries.h"
#include "widgets/SFWindowStyles.h"

#include <cstdio>

namespace {

const int kWidth = 450;
const int kHeight = 317;

CSFButton* MakeToggle(ISFButtonEvent* sink, unsigned int id, int x, const char16_t* normal, const char16_t* pressed,
                      const char16_t* tip, void* wnd)
{
    CSFButton* button = CreateSFButton(sink);
    ImageButtonStyle skin = ButtonSkin(normal, normal, pressed, normal);
    button->SetSkin(&skin);
    button->Create(u"", WS_VISIBLE, RectXYWH(x, 4, 20, 20), wnd, id);
    button->SetToolTipText(GetLangText(tip));
    return button;
}

} // namespace

std::shared_ptr<CMessageNotifier> CMessageNotifier::GetInstance()
{
    static std::shared_ptr<CMessageNotifier> instance;
    // InitStyle runs here, not in the constructor, so a notifier made directly has no style and
    // Create leaves its skin unset.
    if (!instance) {
        instance = std::make_shared<CMessageNotifier>();
        instance->InitStyle();
    }
    return instance;
}

CMessageNotifier::CMessageNotifier() = default;

CMessageNotifier::~CMessageNotifier()
{
    // The window is normally gone already (program-end clean-up).
    m_pDialog = nullptr;
    // The guarded pointer is null when the window was destroyed elsewhere, and deleting null does
    // nothing, so there is no double delete. Clearing m_pDialog first makes GetDialog return null
    // for events sent during the deletion.
    delete m_dialogWidget.data();
}

void CMessageNotifier::InitStyle()
{
    m_style = std::make_shared<DialogStyle>();
    m_style->frameImage = u"Frame.png";
    m_style->backgroundImage = u"bg_monitor.png";
    m_style->backgroundMode = u"tile";
    m_style->titleFontFace = u"Tahoma";
}

void CMessageNotifier::Create(void*)
{
    if (m_dialogWidget)
        return;
    m_pDialog = CreateSFDialog(this, nullptr, 0);
    if (!m_pDialog)
        return;
    // Qt clears this pointer when the widget is destroyed, while m_pDialog and the control
    // pointers keep their old values. Reach the window through GetDialog and GetList for that
    // reason. Create tests it too, so a destroyed window is made anew by the next message.
    m_dialogWidget = dynamic_cast<QWidget*>(m_pDialog);
    if (m_style)
        m_pDialog->SetSkin(m_style.get());
    m_pDialog->SetDrawBackGround(1);
    m_pDialog->Create(GetLangText(u"Notification"), nullptr);
    m_pDialog->SetWindowTextW(GetLangText(u"Notification"));
    // The first argument is the style taken off, the second the one put on, as BTN_OnClicked uses
    // them: the window starts without staying on top.
    m_pDialog->ModifyDlgStyleEx(kDialogStaysOnTop, kDialogToolWindow, 0);
    m_pDialog->MoveWindow(0, 0, kWidth, kHeight);
    m_pDialog->CenterWindow(nullptr);
    m_pDialog->ShowWindow(0);
    // A window without parent must go while the application still exists.
    AddToAutoCleanup(m_pDialog);
}

int CMessageNotifier::OnInitDialog(int fromCreate)
{
    if (!fromCreate)
        return 1;
    void* wnd = GetUIWnd();
    m_pAutoHide = MakeToggle(this, NOTIFIER_ID_AUTO_HIDE, 375, u"btn_setHide_normal.png", u"btn_setHide_down.png",
                             u"Auto hide", wnd);
    // Both toggles stand at x 375 and take turns: Top is hidden at the start because the window is
    // not yet on top.
    m_pTop = MakeToggle(this, NOTIFIER_ID_TOP, 375, u"btn_settop_normal.png", u"btn_settop_over.png", u"Top", wnd);
    m_pTop->ShowWindow(0);
    // Made without a sink: its click arrives through the message map as command 1131 and runs
    // OnClearClicked, not BTN_OnClicked.
    m_pClear = MakeToggle(nullptr, NOTIFIER_ID_CLEAR, 400, u"btn_clear_normal.png", u"btn_clear_over.png", u"Clear",
                          wnd);

    m_pList = CreateSFListCtrl(nullptr);
    m_pList->Create(WS_VISIBLE, RectXYWH(1, 28, 448, 288), wnd, NOTIFIER_ID_LIST, false);
    m_pList->InsertColumn(0, GetLangText(u"File Name"), 0, 420, 0);
    m_pList->SetHorizontalHeaderVisible(0);
    m_pList->SetShowGrid(0);
    m_pList->SetObjectName(u"NotifyDlg");
    SetListSkin();
    // A new list has no rows, and this count is also the index of the next one.
    m_nCount = 0;
    return 1;
}

void CMessageNotifier::SetListSkin()
{
    ListCtrlStyle skin;
    skin.skinImage = u"ListCtrlnew.png";
    skin.evenRowColor = u"FFFFFF";
    skin.oddRowColor = u"F6F7FA";
    skin.itemTextColor = u"333333";
    skin.headerHeight = 0;
    skin.rowHeight = 26;
    m_pList->SetSkin(&skin);
}

void CMessageNotifier::AddMessage(const std::u16string& text, int show)
{
    // The window is made with the first entry.
    Create(nullptr);
    CSFListCtrl* list = GetList();
    // Null when the window could not be made; the message is then dropped.
    if (!list)
        return;
    const SF_SOFT_BASE::CSFTime now = SF_SOFT_BASE::CSFTime::Now();
    char stamp[32] = {};
    // Month to seconds are padded to two digits, so a four-digit year gives 19 characters, within
    // the 32 of the buffer.
    std::snprintf(stamp, sizeof(stamp), "%d/%02d/%02d %02d:%02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    // The stamp is plain ASCII, so widening it character by character gives correct UTF-16.
    std::u16string entry(stamp, stamp + std::char_traits<char>::length(stamp));
    entry += u"  ";
    entry += text;
    // With three entries in rows 0 to 2 the new one goes to row 3, and its tooltip to the same
    // row, so the count may rise only after both calls.
    list->InsertItem(m_nCount, entry.c_str());
    list->SetToolTipText(m_nCount, 0, entry.c_str());
    ++m_nCount;
    list->ScrollToBottom();
    if (show) {
        if (!m_pDialog->IsDlgVisible())
            m_pDialog->ShowWindow(1);
        if (!m_pDialog->IsActiveWindow())
            m_pDialog->ActiveWindow();
    }
}

void CMessageNotifier::OnClearClicked()
{
    if (CSFListCtrl* list = GetList())
        list->DeleteAllItems();
    // Must follow the emptied list, or the next insert would name a row past its end.
    m_nCount = 0;
}

void CMessageNotifier::BTN_OnClicked(int id)
{
    if (!GetDialog() || (id != NOTIFIER_ID_AUTO_HIDE && id != NOTIFIER_ID_TOP))
        return;
    // A click on Auto hide puts the window on top and swaps in the Top toggle at the same place; a
    // click there reverses both. The id thus decides the new state, whatever the old one was.
    m_bOnTop = id == NOTIFIER_ID_AUTO_HIDE;
    m_pAutoHide->ShowWindow(m_bOnTop ? 0 : 1);
    m_pTop->ShowWindow(m_bOnTop ? 1 : 0);
    if (m_bOnTop)
        m_pDialog->ModifyDlgStyleEx(0, kDialogStaysOnTop, 0);
    else
        m_pDialog->ModifyDlgStyleEx(kDialogStaysOnTop, 0, 0);
    m_pDialog->ActiveWindow();
}

void CMessageNotifier::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27 && GetDialog())
        m_pDialog->MFCCancel();
}

void CMessageNotifier::Close()
{
    // Does nothing when no message ever made the window, so the main window's closing may call it
    // in every run.
    if (GetDialog())
        m_pDialog->SendDlgMessage(16, 0, 0);
}

namespace {

// Its window is made with the first entry; closed when the main window closes.
std::shared_ptr<IMainFramePage> CreateForMainFrame(const CMainFramePageMaker& maker)
{
    // The maker serves only to add this handler, and the null return means no page is made.
    // GetInstance runs when the handler does, so registering it creates no notifier.
    maker.Main().AddClosedHandler([]() { CMessageNotifier::GetInstance()->Close(); });
    return nullptr;
}

QUILLON_REGISTER_PAGE(-1, STEP_MESSAGES, &CreateForMainFrame);

} // namespace
