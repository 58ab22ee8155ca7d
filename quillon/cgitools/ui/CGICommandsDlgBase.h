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
    ~CCGICommandsDlgBase() override;
    CSFDialog* GetDialog() const { return m_pDialog; }
    CSFButton* GetOKButton() const { return m_pBtnOK; }
    const char* GetLastUrl() const { return m_lastUrl; }

protected:
    explicit CCGICommandsDlgBase(std::weak_ptr<CCGICommandsEventImp> page);
    // Makes the hidden dialog over the page's window; title and caption are keys.
    void Init(const char16_t* caption);
    int Message(const char16_t* text, int type = 0);
    // The accepted command in code page 936; false (nothing kept) when longer than the buffer.
    bool KeepUrl(const std::string& text);

    std::weak_ptr<CCGICommandsEventImp> m_page;
    // Gone when its parent window went first.
    QPointer<QWidget> m_dialogWidget;
    char m_lastUrl[4096] = {};
};
