#include "main/AboutDlgEventImp.h"

#include "config/UIConfigStore.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/SkinnedControls.h"
#include "main/MainFrameEventImp.h"
#include "main/UserDocument.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

namespace {

const int kWidth = 398;
const int kHeight = 250;

struct Document {
    const char16_t* text;
    const char16_t* file;
};

const Document kDocuments[] = {
    {u"Privacy Policy", u"Privacy Policy.pdf"},
    {u"Open Source", u"OpenSourceLicenseDeclaration.txt"},
    {u"Agreement", u"Agreement.pdf"},
};
const int kDocumentCount = static_cast<int>(sizeof(kDocuments) / sizeof(kDocuments[0]));

} // namespace

CAboutDlgEventImp::CAboutDlgEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame) : m_mainFrame(mainFrame) {}

CAboutDlgEventImp::~CAboutDlgEventImp()
{
    CSFDialog* dialog = m_pDialog;
    m_pDialog = nullptr;
    delete dialog;
}

const char16_t* CAboutDlgEventImp::LinkDocument(int index)
{
    return index >= 0 && index < kDocumentCount ? kDocuments[index].file : nullptr;
}

CSFButton* CAboutDlgEventImp::GetLink(int index) const
{
    return index >= 0 && index < m_nLinkCount ? m_pLinks[index] : nullptr;
}

void CAboutDlgEventImp::CreateDlg()
{
    void* parent = nullptr;
    if (auto frame = m_mainFrame.lock())
        parent = frame->GetMainWnd();
    m_pDialog = CreateFramedDialog(this, parent, u"Version", kWidth, kHeight, {u"AboutDlg", nullptr});
}

int CAboutDlgEventImp::OnInitDialog(int fromCreate)
{
    if (!fromCreate)
        return 1;
    void* wnd = GetUIWnd();
    m_pPicture = CreateSFPictureCtrl(nullptr);
    m_pPicture->Create(u"", kStyleChildVisible, RectLTRB(1, 27, 357, 77), wnd, 0);
    m_pPicture->SetImage(u"AboutPic.png", false);

    // Below the picture: version, copyright 10 below it (both in the plain
    // text style), then the links.
    RECT text = RectLTRB(20, 77, 20 + 330, 77 + 30);
    m_pVersion = CreateSFStatic(nullptr);
    m_pVersion->Create(GetLangText(u"ProductVer"), kStyleVisibleTabStop, text, wnd, 0);
    m_pVersion->SetTextAlignFlag(1);
    text.top += 30 + 10;
    text.bottom += 30 + 10;
    m_pCopyright = CreateSFStatic(nullptr);
    m_pCopyright->Create(GetLangText(u"CopyrightString"), kStyleVisibleTabStop, text, wnd, 0);
    m_pCopyright->SetTextAlignFlag(1);

    const int linkW = 100;
    int left = kDocumentCount > 2 ? text.left : kWidth / 2 - linkW / 2;
    const UI_LANGUAGE language = CUIConfigStore::Instance().GetValues().nLanguage;
    left = language == UI_LANGUAGE_CHINESE ? left / 2 + 5 : left / 2 + 20;
    const int top = text.bottom + 10;
    m_nLinkCount = 0;
    for (int i = 0; i < kDocumentCount && i < LINK_MAX; ++i) {
        const std::u16string label = GetLangTextString(kDocuments[i].text);
        CSFButton* link = CreateSFButton(this);
        link->Create(label.c_str(), kStyleVisibleTabStop, RectLTRB(left, top, left + linkW, top + 30), wnd,
                     static_cast<unsigned int>(LINK_FIRST_ID + i));
        link->SetTextColor(kTextLinkBlue);
        link->SetToolTipText(label.c_str());
        m_pLinks[i] = link;
        ++m_nLinkCount;
        left += linkW + 10;
    }
    m_pClose = CreateCloseButton(2, wnd, this, kWidth);
    return 1;
}

void CAboutDlgEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (m_pDialog && (key == 27 || key == 13))
        m_pDialog->MFCCancel();
}

void CAboutDlgEventImp::BTN_OnLButtonDown(int id, unsigned int, POINT)
{
    const int index = id - LINK_FIRST_ID;
    if (index < 0 || index >= LINK_MAX || index >= kDocumentCount)
        return;
    OpenUserDocument(GetLangText(kDocuments[index].file));
}

std::shared_ptr<CAboutDlgEventImp> CreateAboutDlgEventImp(const std::shared_ptr<CMainFrameEventImp>& mainFrame)
{
    auto about = std::make_shared<CAboutDlgEventImp>(mainFrame);
    about->CreateDlg();
    return about;
}
