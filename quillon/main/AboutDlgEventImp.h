#pragma once
// The about dialog: picture, version and copyright lines, and links to the
// documents in the program's "User" folder, which open on the press of the
// mouse button. Made once, hidden, when the main window first asks for it.
#include "widgets/SFWidgetFacade.h"

#include <memory>

class CMainFrameEventImp;

class CAboutDlgEventImp : public ISFDialogEvent, private ISFButtonEvent {
public:
    enum { LINK_FIRST_ID = 1678, LINK_MAX = 16 };

    explicit CAboutDlgEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame);
    ~CAboutDlgEventImp() override;
    CAboutDlgEventImp(const CAboutDlgEventImp&) = delete;
    CAboutDlgEventImp& operator=(const CAboutDlgEventImp&) = delete;

    void CreateDlg();
    CSFDialog* GetDialog() const { return m_pDialog; }

    int OnInitDialog(int fromCreate) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}

    // An empty map: with it the dialog routes its buttons' commands, so ids 1
    // and 2 accept and reject it.
    SF_BEGIN_MSG_MAP(CAboutDlgEventImp)
    SF_END_MSG_MAP()

    // A press on a link opens its document.
    void BTN_OnLButtonDown(int id, unsigned int flags, POINT point) override;
    void BTN_OnClicked(int) override {}

    int GetLinkCount() const { return m_nLinkCount; }
    CSFPictureCtrl* GetPicture() const { return m_pPicture; }
    CSFStatic* GetVersionText() const { return m_pVersion; }
    CSFStatic* GetCopyrightText() const { return m_pCopyright; }
    CSFButton* GetLink(int index) const;
    // The document file name of a link (before translation); null past the table.
    static const char16_t* LinkDocument(int index);

private:
    CSFDialog* m_pDialog = nullptr;
    std::weak_ptr<CMainFrameEventImp> m_mainFrame;
    CSFPictureCtrl* m_pPicture = nullptr;
    CSFStatic* m_pVersion = nullptr;
    CSFStatic* m_pCopyright = nullptr;
    CSFButton* m_pLinks[LINK_MAX] = {};
    int m_nLinkCount = 0;
    CSFButton* m_pClose = nullptr;
};

std::shared_ptr<CAboutDlgEventImp> CreateAboutDlgEventImp(const std::shared_ptr<CMainFrameEventImp>& mainFrame);
