#include "cgitools/ui/CGICommandsDlgBase.h"

#include "cgitools/CGIRequest.h"
#include "cgitools/ui/CGICommandsEventImp.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"

#include <cstring>

namespace {
const int kWidth = 600;
const int kHeight = 220;
} // namespace

CCGICommandsDlgBase::CCGICommandsDlgBase(std::weak_ptr<CCGICommandsEventImp> page)
    : CPageDlgBase(kWidth, kHeight)
    , m_page(std::move(page))
{}

CCGICommandsDlgBase::~CCGICommandsDlgBase()
{
    if (m_pDialog && m_dialogWidget)
        DestroySFDialog(m_pDialog);
    m_pDialog = nullptr;
}

void CCGICommandsDlgBase::Init(const char16_t* caption)
{
    auto page = m_page.lock();
    FramedDialogOptions options;
    options.made = [](CSFDialog* dialog) { dialog->MoveWindow(0, 0, kWidth, kHeight); };
    m_pDialog = CreateFramedDialog(this, page ? page->PageWnd() : nullptr, caption, kWidth, kHeight, options);
    m_dialogWidget = dynamic_cast<QWidget*>(m_pDialog);
}

int CCGICommandsDlgBase::OnInitDialog(int build)
{
    if (build)
        BuildControls(CreateCloseButtonInFrame());
    return 1;
}

int CCGICommandsDlgBase::Message(const char16_t* text, int type)
{
    const std::u16string body = GetLangTextString(text);
    const std::u16string title = GetLangTextString(u"Attention");
    return ShowMessageBox(body.c_str(), title.c_str(), ISFDialogEvent::GetUIWnd(), type, 0);
}

bool CCGICommandsDlgBase::KeepUrl(const std::string& text)
{
    if (text.size() > kCgiMaxCommandBytes)
        return false;
    std::memset(m_lastUrl, 0, sizeof m_lastUrl);
    std::memcpy(m_lastUrl, text.data(), text.size());
    return true;
}
