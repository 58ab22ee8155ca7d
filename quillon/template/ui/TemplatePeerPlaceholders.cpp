// Stand-ins for the template editor side's pages until they join: a manager
// page that holds no template, a summary that lists the template's name and
// kind, and an "Open File" chooser that takes a template file over.
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "template/ui/TemplateEventImp.h"
#include "template/ui/TemplatePeerPages.h"
#include "template/ui/TemplateUsingEventImp.h"
#include "widgets/SFFileDialog.h"

#include <QWidget>

namespace {

class CPlaceholderView : public ISFViewEvent
{
public:
    // CPlaceholderManagerPage uses m_pText as soon as this constructor returns, so OnCreate has to
    // run inside Create.
    CPlaceholderView(void* parent, const char16_t* name)
    {
        m_pView = CreateSFView(this);
        m_pView->SetBGClr(0xFFFFFF);
        m_pView->Create(nullptr, name, 0x40000000, RECT{0, 0, 100, 100}, parent, 0);
    }
    // The view's widget is deleted here, so a pointer got from GetView must not be used once the
    // page that holds this view is gone.
    ~CPlaceholderView() override { delete static_cast<QWidget*>(ISFViewEvent::GetUIWnd()); }
    int OnCreate() override
    {
        m_pText = CreateSFStatic(nullptr);
        m_pText->Create(u"", 0x10000000, RECT{20, 20, 480, 300}, ISFViewEvent::GetUIWnd(), 0);
        m_pText->SetTextAlignFlag(0);
        m_pText->SetWordWrap(1);
        return 1;
    }
    // Leaves 20 pixels free on each side: a view of 500 by 400 gives a text of 460 by 360. The
    // text is null until OnCreate has made it.
    void OnSize(unsigned int, int width, int height) override
    {
        if (m_pText)
            m_pText->MoveWindow(20, 20, width - 40, height - 40);
    }
    SF_BEGIN_MSG_MAP(CPlaceholderView)
    SF_END_MSG_MAP()

    CSFView* m_pView = nullptr;
    CSFStatic* m_pText = nullptr;
};

class CPlaceholderManagerPage : public ITemplateManagerPage
{
public:
    // The host must not be null, since its window is taken at once as the parent. Afterwards only
    // a weak pointer is kept, so this page does not keep its host alive.
    explicit CPlaceholderManagerPage(const std::shared_ptr<CTemplateEventImp>& host)
        : m_host(host)
        , m_view(host->ISFViewEvent::GetUIWnd(), u"TemplateManager")
    {
        m_view.m_pText->SetStaticText(GetLangText(u"Template Manager"));
    }
    CSFView* GetView() override { return m_view.m_pView; }
    int HasTemplate() override { return 0; }
    int UseTemplate() override { return 0; }
    int GetPageState() override { return m_state; }
    void SetPageState(int state) override { m_state = state; }
    // The path is not read: the call only switches the host to mode 0, and does nothing once the
    // host is gone.
    void LoadTemplateFile(const std::string&) override
    {
        if (auto host = m_host.lock())
            host->SwitchMode(0);
    }
    void OnReturn() override { m_state = 0; }
    void ResetEditPage() override {}

private:
    std::weak_ptr<CTemplateEventImp> m_host;
    CPlaceholderView m_view;
    // Holds what SetPageState last gave, and OnReturn puts it back to 0; HasTemplate answers 0
    // whatever it is.
    int m_state = 0;
};

class CPlaceholderSummary : public ITemplateSummaryView
{
public:
    explicit CPlaceholderSummary(void* parent) : m_view(parent, u"TemplateInfo") { m_view.m_pView->ShowWindow(1); }
    CSFView* GetView() override { return m_view.m_pView; }
    void ClearTemplateInfo() override { m_view.m_pText->SetStaticText(u""); }
    // Replaces the whole text: a TemplateName "A" with a DeviceType "B" gives two lines, A above
    // B.
    void SetTemplateInfo(const tagTEMPLATEINFO& info) override
    {
        std::u16string text = info.TemplateName;
        text += u"\n";
        text += info.DeviceType;
        m_view.m_pText->SetStaticText(text.c_str());
    }

private:
    CPlaceholderView m_view;
};

class CPlaceholderOpenDialog : public ITemplateOpenDialog
{
public:
    CPlaceholderOpenDialog(const std::shared_ptr<CTemplateEventImp>& host,
                           const std::shared_ptr<CTemplateUsingEventImp>& page)
        : m_host(host)
        , m_page(page)
    {}
    // Nothing is shown or stored by this method until a file is chosen and SelectTemplateFile
    // accepts it. Then the page shows it, gets apply option 3 and the path, and the edit page, if
    // there is one, goes to state 1. The locked page pointer keeps the page alive while the file
    // dialog is open.
    void Run() override
    {
        auto page = m_page.lock();
        if (!page)
            return;
        // Zero-filled and one element longer than the length passed on, which leaves room for the
        // terminator.
        char16_t buffer[1024] = {0};
        if (!ShowSFFileDialog(nullptr, buffer, 1023, 1, u"xml", u"open", nullptr, 0, u"*.xml",
                              page->ISFViewEvent::GetUIWnd()))
            return;
        const std::string path = WStringToMultiByte(buffer, 65001);
        if (!page->SelectTemplateFile(path))
            return;
        page->ShowTemplateInfo(path);
        page->SetApplyOption(3);
        page->SetTemplatePath(path);
        if (auto host = m_host.lock())
            if (host->GetEditPage())
                host->GetEditPage()->SetPageState(1);
    }

private:
    std::weak_ptr<CTemplateEventImp> m_host;
    std::weak_ptr<CTemplateUsingEventImp> m_page;
};

} // namespace

std::shared_ptr<ITemplateManagerPage> CreateTemplateManagerPage(const std::shared_ptr<CTemplateEventImp>& host)
{
    return std::make_shared<CPlaceholderManagerPage>(host);
}

std::shared_ptr<ITemplateSummaryView> CreateTemplateSummaryView(void* parentWindow)
{
    return std::make_shared<CPlaceholderSummary>(parentWindow);
}

std::shared_ptr<ITemplateOpenDialog> CreateTemplateOpenDialog(const std::shared_ptr<CTemplateEventImp>& host,
                                                              const std::shared_ptr<CTemplateUsingEventImp>& page)
{
    return std::make_shared<CPlaceholderOpenDialog>(host, page);
}
