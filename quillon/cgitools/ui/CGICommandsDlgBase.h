#pragma once
// What the two command dialogs of the batch CGI page share: a hidden 600 x 220
// dialog in the standard frame with the close button (502) at its top right
// and OK (505) at its bottom right; Esc cancels and Enter runs OK.
// Interface thread only.
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class CCGICommandsEventImp;

class CCGICommandsDlgBase : public ISFDialogEvent,
                            public ISFEditCtrlEvent,
                            public ISFRadioBoxEvent,
                            public ISFComboBoxEvent,
                            public ISFCheckBoxEvent,
                            public ISFButtonEvent
{
public:
    ~CCGICommandsDlgBase() override;
    CSFDialog* GetDialog() const { return m_pDialog; }
    CSFButton* GetOKButton() const { return m_pBtnOK; }
    const char* GetLastUrl() const { return m_lastUrl; }

    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    virtual void OnBtnOK() = 0;
    virtual void OnBtnClose() = 0;

protected:
    explicit CCGICommandsDlgBase(std::weak_ptr<CCGICommandsEventImp> page);
    // Makes the hidden dialog over the page's window; title and caption are keys.
    void Init(const char16_t* caption);
    // The close button; the client rectangle's right and bottom edges.
    void CreateCloseAndReadClient(int& right, int& bottom);
    int Message(const char16_t* text, int type = 0);
    // The accepted command in code page 936; false (nothing kept) when longer than the buffer.
    bool KeepUrl(const std::string& text);

    std::weak_ptr<CCGICommandsEventImp> m_page;
    CSFDialog* m_pDialog = nullptr;
    // Gone when its parent window went first.
    QPointer<QWidget> m_dialogWidget;
    CSFButton* m_pBtnClose = nullptr;
    CSFButton* m_pBtnOK = nullptr;
    char m_lastUrl[4096] = {};
};
