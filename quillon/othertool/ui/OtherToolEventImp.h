#pragma once
// The other tools page: up to 21 tiles of installed helper applications from
// the settings file's "APPConfig" element, the "Add" tile that installs a tool
// package, and an edit mode whose delete buttons remove tools. Installation
// runs on loop 3 (COtherToolLogic); the list and the tiles change only here,
// on the interface thread.
#include "othertool/AppInf.h"
#include "othertool/IOtherToolInstallSink.h"
#include "othertool/ToolVersion.h"
#include "main/MainFramePageBase.h"
#include "widgets/SFWidgetFacade.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class COtherToolLogic;

enum {
    OTHERTOOL_SLOTS = 21,
    OTHERTOOL_ID_EDIT = 1142,
    OTHERTOOL_ID_TOOL = 1144,
    OTHERTOOL_ID_DELETE = 1244,
};

// What the page needs of the main window.
struct OtherToolHost {
    void* parentWindow = nullptr;           // the main window's widget
    std::function<void(int)> showMainWindow; // hidden while a tool runs
    // The settings file that keeps the list of tools; empty: "Config/Configuration.xml"
    // of the folder the tools are installed into.
    std::string cataloguePath;
};

class COtherToolEventImp : public CMainFramePageBase,
                           public ISFButtonEvent,
                           public ISFRadioBoxEvent,
                           public IOtherToolInstallSink,
                           public std::enable_shared_from_this<COtherToolEventImp> {
public:
    // Message boxes: (text, title, type) -> 1 confirmed, 2 closed.
    typedef std::function<int(const char16_t*, const char16_t*, int)> MessageBoxFn;
    // Chooses a package file; false when cancelled.
    typedef std::function<bool(QString*)> ChooseFileFn;

    COtherToolEventImp(const OtherToolHost& host, const QString& programDir);
    ~COtherToolEventImp() override;
    COtherToolEventImp(const COtherToolEventImp&) = delete;
    COtherToolEventImp& operator=(const COtherToolEventImp&) = delete;

    CSFView* GetSFView() const { return m_pView; }

    int OnCreate() override;
    void OnDestroy() override { m_pView = nullptr; }
    void OnSize(unsigned int type, int width, int height) override;
    void BTN_OnClicked(int id) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;

    void RefreshAppButtons();
    void OnAppButtonClicked(int index);
    void RemoveApp(int index);
    void RemoveAppFiles(const std::u16string& name);
    void LoadAppList();
    bool SaveAppList();

    // Installation: the package is chosen here, its description read on the
    // worker (Ret_ExamineToolPackage), then the user confirms and the worker
    // installs it.
    bool SelectToolPackage(QString* path);
    void Ret_ExamineToolPackage(int result, const QString& package, const AppInf& record,
                                const CToolVersion& version) override;
    void AppInstall(int index, const QString& package, const AppInf& record);
    void Ret_AppInstall(int result, int imagesFailed, int index, const AppInf& installed,
                        const AppInf& previous) override;
    // A package is being examined or installed.
    bool IsInstalling() const { return m_bInstalling; }
    // The spinner shown meanwhile.
    CSFPictureEx* GetBusyIndicator() const { return m_pBusy; }

    const std::vector<AppInf>& GetAppList() const { return m_appList; }
    bool IsEditMode() const { return m_bEditMode; }
    // For tests and the main window: replace the dialogs the page asks through.
    void SetMessageBox(MessageBoxFn messageBox) { m_messageBox = std::move(messageBox); }
    void SetChooseFile(ChooseFileFn chooseFile) { m_chooseFile = std::move(chooseFile); }
    // The slot controls (built when first asked for).
    CSFButton* GetToolButton(int slot) { BuildContents(); return m_slots[slot].tool; }
    CSFButton* GetDeleteButton(int slot) { BuildContents(); return m_slots[slot].remove; }
    CSFStatic* GetNameLabel(int slot) { BuildContents(); return m_slots[slot].name; }
    CSFStatic* GetVersionLabel(int slot) { BuildContents(); return m_slots[slot].version; }
    CSFRadioBox* GetEditToggle() { BuildContents(); return m_pEditToggle; }
    CSFStatic* GetEditLabel() { BuildContents(); return m_pEditLabel; }
    CSFScrollArea* GetScrollArea() { BuildContents(); return m_pScrollArea; }

private:
    int ContentsParts() const override { return 4; }
    void BuildContentsPart(int part) override;
    // The tiles of slots first to end - 1.
    void BuildSlots(int first, int end);
    void BuildContents() override;
    struct Slot {
        CSFButton* tool = nullptr;
        CSFButton* remove = nullptr;
        CSFStatic* name = nullptr;
        CSFStatic* version = nullptr;
    };

    int Message(const char16_t* textKey, const char16_t* titleKey, int type = 0);
    int Ask(const std::u16string& text, const char16_t* titleKey, int type = 0);
    bool RefuseWhileInstalling();
    std::u16string ToolPicture(const std::u16string& name) const;
    void SetInstallingState(bool installing, int slot);
    std::string CataloguePath() const;

    OtherToolHost m_host;
    std::shared_ptr<COtherToolLogic> m_logic;
    std::vector<AppInf> m_appList;
    QString m_programDir;
    bool m_bEditMode = false;
    bool m_bInstalling = false;
    ImageButtonStyle m_addSkin;
    Slot m_slots[OTHERTOOL_SLOTS];
    CSFRadioBox* m_pEditToggle = nullptr;
    CSFStatic* m_pEditLabel = nullptr;
    CSFScrollArea* m_pScrollArea = nullptr;
    CSFPictureEx* m_pBusy = nullptr;
    MessageBoxFn m_messageBox;
    ChooseFileFn m_chooseFile;
};

// Creates the page and its hidden view under the host's window. With
// deferContents the view is made empty and its tiles are built when the page
// is first shown (the tool list is read at once either way).
std::shared_ptr<COtherToolEventImp> CreateOtherToolEventImp(const OtherToolHost& host, const QString& programDir,
                                                             bool deferContents = false);
