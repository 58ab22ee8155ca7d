#pragma once
// The small modal dialog in which the user names a template file: mode 0 loads
// it into the manager page, mode 1 saves the manager page's template there
// ("Save As"), any other mode hands it to the application page. Paths are
// UTF-8. Interface thread only. Its window is built by the first call that
// needs it, not with the page.
#include "helper/ui/DialogFrame.h"
#include "widgets/SFWidgetFacade.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

class CTemplateEditEventImp;
class ITemplateUsingTarget;

enum TempletOptionMode { TEMPLET_LOAD = 0, TEMPLET_SAVE_AS = 1, TEMPLET_OPEN = 2 };

// True when a file can be opened for reading at the UTF-8 path.
bool TemplateFileExists(const std::string& path);

// The file-name part of a path (after the last "/" or "\"); empty without either.
std::string GetFileNamePart(const std::string& path);
// True when a UTF-8 path may be taken: it fits 511 bytes and its file name,
// less ".xml", is at most 128 bytes in the local code page.
bool IsTemplatePathLengthOk(const std::string& path);

class CTempletOptionDlg : public ISFDialogEvent {
public:
    CTempletOptionDlg(std::weak_ptr<CTemplateEditEventImp> edit, std::weak_ptr<ITemplateUsingTarget> target,
                      void* parent);
    ~CTempletOptionDlg() override;
    CTempletOptionDlg(const CTempletOptionDlg&) = delete;
    CTempletOptionDlg& operator=(const CTempletOptionDlg&) = delete;

    int SetMode(int mode);
    int GetMode() const { return m_mode; }
    CSFDialog* GetDialog()
    {
        EnsureBuilt();
        return m_pDialog;
    }
    bool IsBuilt() const { return m_pDialog != nullptr; }
    int SetPath(const std::string& path);
    const std::string& GetStoredPath() const { return m_path; }
    CSFEditCtrl* GetPathEdit()
    {
        EnsureBuilt();
        return m_pPath;
    }

    int OnInitDialog(int build) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;

    void OnOK();
    void OnBrowse();
    // What Browse does with a chosen folder (mode 1) or file (other modes).
    void TakeBrowsedFolder(const std::u16string& folder);
    void TakeBrowsedFile(const std::u16string& file);

    SF_BEGIN_MSG_MAP(CTempletOptionDlg)
        SF_ON_COMMAND(505, OnOK)
        SF_ON_COMMAND(1102, OnBrowse)
    SF_END_MSG_MAP()

private:
    void Build();
    void EnsureBuilt()
    {
        if (!m_pDialog)
            Build();
    }
    void Message(const char16_t* text, int type, int* answer = nullptr);
    int MessageText(const std::u16string& body, int type = 0);
    void AfterClose(const std::string& path);

    std::weak_ptr<CTemplateEditEventImp> m_edit;
    std::weak_ptr<ITemplateUsingTarget> m_target;
    DeferredDialogParent m_parent;
    CSFDialog* m_pDialog = nullptr;
    QPointer<QObject> m_dialogObject;  // gone when its parent window went first
    CSFStatic* m_pLabel = nullptr;
    CSFEditCtrl* m_pPath = nullptr;
    CSFButton* m_pBrowse = nullptr;
    CSFButton* m_pOK = nullptr;
    CSFButton* m_pCancel = nullptr;
    std::string m_path;
    std::string m_defaultPath;  // the path field's text as built
    bool m_pathGiven = false;   // SetPath ran: the build shows m_path
    int m_mode = TEMPLET_OPEN;
};

// Makes the dialog for the mode; parent null uses the manager page's window.
std::shared_ptr<CTempletOptionDlg> CreateTempletOptionDlg(std::shared_ptr<CTemplateEditEventImp> edit,
                                                          std::shared_ptr<ITemplateUsingTarget> target, int mode,
                                                          void* parent = nullptr);
