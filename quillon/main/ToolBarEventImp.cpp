#include "main/ToolBarEventImp.h"

#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "main/BarView.h"
#include "main/MainFrameEventImp.h"
#include "main/ToolNavigationBarEventImp.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

namespace {

void TitleButtonSkin(ImageButtonStyle& skin, const char16_t* normal, const char16_t* hover, const char16_t* press)
{
    skin = ButtonSkin(normal, hover, press, hover);
}

} // namespace

CToolBarEventImp::CToolBarEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame) : m_mainFrame(mainFrame) {}

CToolBarEventImp::~CToolBarEventImp()
{
    DeleteBarView(m_pView);
}

void CToolBarEventImp::CreateView(void* parent)
{
    m_pView = CreateBarView(this, u"ToolBar", 69, parent, 101);
}

int CToolBarEventImp::OnCreate()
{
    void* wnd = GetUIWnd();
    // The logo mark with the product name beside it fills the 110 x 22 logo area.
    m_pLogo = CreateSFPictureCtrl(nullptr);
    m_pLogo->Create(u"", kStyleChildVisible, RectLTRB(16, 16, 16 + 22, 16 + 22), wnd, 0);
    m_pLogo->SetImage(u"logo.png", false);
    m_pProductName = CreateSFStatic(nullptr);
    m_pProductName->Create(GetLangText(u"ProductName"), kStyleVisibleTabStop, RectLTRB(44, 14, 16 + 110 + 60, 40), wnd, 0);
    m_pProductName->SetTextColor(kTextWhite);
    m_pProductName->SetTextBold(1);
    m_pProductName->SetTextSize(16);
    m_pProductName->SetTextAlignFlag(4);

    m_pAbout = CreateSFButton(nullptr);
    m_pAbout->Create(GetLangText(u"About"), kStyleChildVisible, RectLTRB(0, 0, 50, 30), wnd, 501);
    m_pAbout->SetTextColor(kTextWhite);
    m_pAbout->SetToolTipText(GetLangText(u"About"));

    m_pMinimize = CreateSFButton(nullptr);
    ImageButtonStyle minimize;
    TitleButtonSkin(minimize, u"title_minimize_normal.png", u"title_minimize_hover.png",
                    u"title_minimize_press.png");
    m_pMinimize->SetSkin(&minimize);
    m_pMinimize->Create(u"", kStyleChildVisible, RectLTRB(0, 0, 27, 27), wnd, 503);
    m_pMinimize->SetTooltipEnable(1);
    m_pMinimize->SetToolTipText(GetLangText(u"Min"));

    m_pClose = CreateSFButton(nullptr);
    ImageButtonStyle close;
    TitleButtonSkin(close, u"title_close_normal.png", u"title_close_hover.png", u"title_close_press.png");
    m_pClose->SetSkin(&close);
    m_pClose->Create(u"", kStyleChildVisible, RectLTRB(0, 0, 27, 27), wnd, 502);
    m_pClose->SetToolTipText(GetLangText(u"Close"));
    return 0;
}

void CToolBarEventImp::OnSize(unsigned int, int width, int)
{
    if (!m_pClose)
        return;
    m_pClose->MoveWindow(width - 47, 20, 27, 27);
    m_pMinimize->MoveWindow(width - 84, 20, 27, 27);
    m_pAbout->MoveWindow(width - 138, 20, 50, 30);
    m_pLogo->MoveWindow(16, 16, 22, 22);
}

void CToolBarEventImp::OnMinimizeClicked()
{
    if (auto frame = m_mainFrame.lock()) {
        if (frame->GetSFDialog())
            frame->GetSFDialog()->MacShowMinimize(true);
    }
}

void CToolBarEventImp::OnCloseClicked()
{
    auto frame = m_mainFrame.lock();
    if (!frame)
        return;
    void* parent = frame->GetMainWnd();
    if (frame->IsTransferringFirmware()) {
        std::u16string text = GetLangTextString(u"Program is sending file, Are you sure to close software ?");
        std::u16string title = GetLangTextString(u"Attention");
        if (ShowMessageBox(text.c_str(), title.c_str(), parent, 1, 0) == 2)
            return;
    }
    if (const char16_t* question = frame->PendingCloseQuestion()) {
        std::u16string text = GetLangTextString(question);
        std::u16string title = GetLangTextString(u"Attention");
        if (ShowMessageBox(text.c_str(), title.c_str(), parent, 1, 0) == 2)
            return;
    }
    if (frame->IsLoadingDevice()) {
        std::u16string text = GetLangTextString(u"Program is operating, please don't close this program.");
        std::u16string title = GetLangTextString(u"Attention");
        ShowMessageBox(text.c_str(), title.c_str(), parent, 0, 0);
        return;
    }
    if (CSFDialog* dialog = frame->GetSFDialog()) {
        dialog->ShowWindow(0);
        dialog->SendDlgMessage(16, 0, 0);
    }
}

void CToolBarEventImp::OnAboutClicked()
{
    auto frame = m_mainFrame.lock();
    if (!frame || !m_pAbout)
        return;
    RECT rc{0, 0, 0, 0};
    m_pAbout->GetBTNWindowRect(&rc);
    frame->PopupMainMenu(rc.left, rc.bottom);
}

void CToolBarEventImp::SetCountBadge(int n)
{
    if (auto frame = m_mainFrame.lock()) {
        if (auto bar = frame->GetToolNavigationBar())
            bar->SetCountBadge(n);
    }
}

void CToolBarEventImp::ShowCountArea(int show)
{
    if (auto frame = m_mainFrame.lock()) {
        if (auto bar = frame->GetToolNavigationBar())
            bar->ShowCountArea(show);
    }
}

void CToolBarEventImp::ShowBusyIndicator(int show)
{
    if (auto frame = m_mainFrame.lock()) {
        if (auto bar = frame->GetToolNavigationBar())
            bar->ShowBusyIndicator(show);
    }
}

std::shared_ptr<CToolBarEventImp> CreateToolBar(const std::shared_ptr<CMainFrameEventImp>& mainFrame)
{
    auto bar = std::make_shared<CToolBarEventImp>(mainFrame);
    bar->CreateView(mainFrame ? mainFrame->GetMainWnd() : nullptr);
    return bar;
}
