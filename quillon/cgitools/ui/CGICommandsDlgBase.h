#pragma once
// What the two command dialogs of the batch CGI page share: over a page
// dialog's close and OK buttons and keys, a hidden 600 x 220 dialog in the
// standard frame, its questions and the accepted command. Interface thread only.
#include "helper/ui/PageDlgBase.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class CCGICommandsEventImp;

class CCGICommandsDlgBase : public CPageDlgBase
{
public:
    // Public for the dialogs' inherited constructors, which make_shared calls; the class stays abstract.
    explicit CCGICommandsDlgBase(std::weak_ptr<CCGICommandsEventImp> page);
    ~CCGICommandsDlgBase() override;
    CSFDialog* GetDialog() const { return m_pDialog; }
    CSFButton* GetOKButton() const { return m_pBtnOK; }
    const char* GetLastUrl() const { return m_lastUrl; }

    // Built once: the close button, then the dialog's own controls, which end with OK.
    int OnInitDialog(int build) final;

    SF_BEGIN_MSG_MAP(CCGICommandsDlgBase)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

protected:
    // A dialog with its hidden window over the page's; title and caption are keys.
    template <class Dlg>
    static std::shared_ptr<Dlg> Make(std::weak_ptr<CCGICommandsEventImp> page, const char16_t* caption)
    {
        auto dlg = std::make_shared<Dlg>(std::move(page));
        dlg->Init(caption);
        return dlg;
    }
    // Makes the hidden dialog over the page's window; title and caption are keys.
    void Init(const char16_t* caption);
    virtual void BuildControls(void* wnd) = 0;
    int Message(const char16_t* text, int type = 0);
    // The accepted command in code page 936; false (nothing kept) when longer than the buffer.
    bool KeepUrl(const std::string& text);

    std::weak_ptr<CCGICommandsEventImp> m_page;
    // Gone when its parent window went first.
    QPointer<QWidget> m_dialogWidget;
    char m_lastUrl[4096] = {};
};
