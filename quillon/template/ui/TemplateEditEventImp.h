#pragma once
// The template manager page: start a template (blank or exported from a
// device), load a template file, edit it in the editor page of its kind, save
// it, and hand it to the application page. Interface thread only.
//
// Made with CreateInstance(parent, host), or with the plain constructor followed
// by CreateView() once the page is held by a shared pointer.
#include "template/TemplateInfo.h"
#include "template/ui/ITemplateEditHost.h"
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class QWidget;
class CTemplateIPCEventImp;
class CTemplateNVREventImp;
class CTemplateDVREventImp;
class CTemplateSDEventImp;
class CTemplateEditorEventImp;
class CTempletOptionDlg;
class CTemplateLoadEventImp;

enum TemplateEditId : unsigned int {
    TM_LOAD = 1085,
    TM_NEW = 1086,
    TM_RADIO_IPC = 1094,
    TM_RADIO_NVR = 1095,
    TM_RADIO_DVR = 1096,
    TM_RADIO_SD = 1097,
    TM_RADIO_OTHER = 1098,
    TM_SAVE_AS = 1099,
    TM_USE = 1100,
    TM_NAME = 1101,
    TM_RETURN = 1215,
};

// The manager page's states.
enum TemplateEditState { TEMPLATE_STATE_CHOOSING = 0, TEMPLATE_STATE_EDITING = 1, TEMPLATE_STATE_EXPORTING = 2 };

class CTemplateEditEventImp : public ISFViewEvent,
                              public ISFEditCtrlEvent,
                              public ISFRadioBoxEvent,
                              public std::enable_shared_from_this<CTemplateEditEventImp> {
public:
    explicit CTemplateEditEventImp(QWidget* parent, std::weak_ptr<ITemplateEditHost> host = {});
    ~CTemplateEditEventImp() override;
    CTemplateEditEventImp(const CTemplateEditEventImp&) = delete;
    CTemplateEditEventImp& operator=(const CTemplateEditEventImp&) = delete;

    // With exportPageLater the export page waits for BuildExportPage (a page
    // built in parts makes it in a part of its own).
    static std::shared_ptr<CTemplateEditEventImp> CreateInstance(QWidget* parent,
                                                                 std::weak_ptr<ITemplateEditHost> host,
                                                                 bool exportPageLater = false);
    void BuildExportPage();
    int CreateView();
    CSFView* GetView() const { return m_pView; }
    void SetHost(std::weak_ptr<ITemplateEditHost> host) { m_host = std::move(host); }
    std::shared_ptr<ITemplateEditHost> GetHostPage() const { return m_host.lock(); }

    int GetPageState() const { return m_state; }
    // 1 while a template is open (the editing state), else 0.
    int HasTemplate() const { return m_state == TEMPLATE_STATE_EDITING ? 1 : 0; }
    int SetPageState(int state);
    void OnReturn();
    int UseTemplate();
    int LoadTemplateFile(std::string path);
    // 1 when written; 0 when nothing was written (told to the user).
    int SaveTemplateFile(std::string path);
    int GetTemplateName(char16_t* buffer, int size);
    int LoadTemplateInfo(int group, const tagTEMPLATEINFO* info);
    void OnExportFinished();
    // The per-user default path of the template named on the page, UTF-8; false
    // (told to the user) for an empty name or one with a forbidden character.
    bool GetDefaultSavePath(std::string& path);
    // The export page; the device list hands it its filtered devices.
    std::shared_ptr<CTemplateLoadEventImp> GetLoadPage() const { return m_load; }

    int OnCreate() override;
    void OnSize(unsigned int type, int cx, int cy) override;
    // The narrowest width, at least 82, that shows each of the captions whole.
    static int FittingWidth(CSFButton* button, std::initializer_list<const char16_t*> keys);
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;

    void OnNewTemplate();
    void OnLoadTemplate();
    void OnUsingTemplate();
    int SaveAs();
    void OnSaveAs() { SaveAs(); }
    void EnterEditMode();
    void EnterExportMode();

    SF_BEGIN_MSG_MAP(CTemplateEditEventImp)
        SF_ON_COMMAND(1086, OnNewTemplate)
        SF_ON_COMMAND(1085, OnLoadTemplate)
        SF_ON_COMMAND(1100, OnUsingTemplate)
        SF_ON_COMMAND(1099, OnSaveAs)
        SF_ON_COMMAND(1215, OnReturn)
    SF_END_MSG_MAP()

    // For tests and the page host. A kind's editor form is built the first time
    // it is asked for; BuiltEditor gives it only if it is built.
    CTemplateEditorEventImp* Editor(int radioId);
    CTemplateEditorEventImp* BuiltEditor(int radioId) const;
    CSFRadioBox* Radio(int radioId) const;
    CSFEditCtrl* NameField() const { return m_pName; }
    CSFButton* Button(int id) const;
    CTempletOptionDlg* LoadDialog() const { return m_loadDlg.get(); }
    CTempletOptionDlg* SaveAsDialog() const { return m_saveAsDlg.get(); }

private:
    void Message(const char16_t* text, int type, int* answer = nullptr);
    void ShowEditing(bool show);
    CTemplateEditorEventImp* SelectedEditor(bool saveOrder);
    void PlaceEditor(CTemplateEditorEventImp* editor);
    void SetName(const char16_t* name);

    QWidget* m_pParent = nullptr;
    CSFView* m_pView = nullptr;
    QPointer<QWidget> m_viewWidget;
    std::weak_ptr<ITemplateEditHost> m_host;
    CSFButton* m_pLoad = nullptr;
    CSFButton* m_pNew = nullptr;
    CSFRadioBox* m_pRadios[5] = {};  // IPC, NVR, DVR, SD, Other (ids 1094..1098)
    CSFStatic* m_pTypeLabel = nullptr;
    CSFStatic* m_pNameLabel = nullptr;
    CSFEditCtrl* m_pName = nullptr;
    CSFPictureCtrl* m_pUpperLine = nullptr;
    CSFPictureCtrl* m_pLowerLine = nullptr;
    CSFButton* m_pSaveAs = nullptr;
    CSFButton* m_pUse = nullptr;
    CSFButton* m_pReturn = nullptr;
    int m_state = TEMPLATE_STATE_CHOOSING;
    std::shared_ptr<CTemplateIPCEventImp> m_ipc;
    std::shared_ptr<CTemplateDVREventImp> m_dvr;
    std::shared_ptr<CTemplateSDEventImp> m_sd;
    std::shared_ptr<CTemplateNVREventImp> m_nvr;
    std::shared_ptr<CTempletOptionDlg> m_loadDlg;
    std::shared_ptr<CTempletOptionDlg> m_saveAsDlg;
    std::shared_ptr<CTemplateLoadEventImp> m_load;
    CSFView* m_pExportView = nullptr;
    // "New" resets every kind; a kind not yet built is reset when it is built.
    bool m_resetOnBuild[4] = {};
    bool m_sized = false;
    bool m_exportPageLater = false;
    int m_cx = 0;
    int m_cy = 0;
};
