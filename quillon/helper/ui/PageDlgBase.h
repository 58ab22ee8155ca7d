#pragma once
// What a page's dialog with the close button (502) at its top right and OK
// (505) at its bottom right shares (the firmware upgrade and batch CGI
// dialogs): Esc closes it, Enter runs OK. Interface thread only.
#include "widgets/SFWidgetFacade.h"

class CPageDlgBase
    : public ISFDialogEvent
    , public ISFEditCtrlEvent
    , public ISFRadioBoxEvent
    , public ISFComboBoxEvent
    , public ISFCheckBoxEvent
    , public ISFButtonEvent
{
public:
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    virtual void OnBtnOK() = 0;
    virtual void OnBtnClose() = 0;

protected:
    // The dialog's size; its client area until the dialog is there to ask.
    CPageDlgBase(int width, int height);
    // Reads the client area and puts the close button at its top right;
    // returns the window the controls go in.
    void* CreateCloseButtonInFrame();
    // OK at the bottom right of the client area.
    void CreateOKButton(void* wnd);
    // The client area's right and bottom edges, read by CreateCloseButtonInFrame.
    int ClientRight() const { return m_client.right; }
    int ClientBottom() const { return m_client.bottom; }

    const int m_nWidth;
    const int m_nHeight;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFButton* m_pBtnOK = nullptr;

private:
    RECT m_client{};
};
