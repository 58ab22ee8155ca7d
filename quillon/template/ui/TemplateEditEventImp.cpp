/*
 * Runs the page on which a template is started, loaded, edited, saved and handed on. OnCreate
 * makes the fixed controls, OnSize lays them out, and the editor form of a device kind is built by
 * Editor() when it is first needed. Three things steer the flow: m_state, the checked radio and
 * the forms built so far. The state decides what the shared use button and the return button do,
 * and the radio decides which form is shown and saved. OnCreate must have run before a form can be
 * built, and the object must already be held by a shared pointer by then.
 */
#include "template/ui/TemplateEditEventImp.h"

#include "base/SFStreamConvert.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "template/TemplateXmlFile.h"
#include "template/ui/TemplateEditorEventImp.h"
#include "template/ui/TemplateLoadEventImp.h"
#include "template/ui/TempletOptionDlg.h"
#include "widgets/SFWindowStyles.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>

using SF_SOFT_BASE::CSFStreamConvert;

namespace {
// The record's name less its terminator: the field takes no more.
const int kNameMax = TEMPLATE_NAME_LEN - 1;
// Radio slots by id 1094..1098: IPC, NVR, DVR, SD, Other.
const char16_t* const kRadioTexts[] = {u"IPC Template", u"NVR Template", u"DVR Template", u"SD Template",
                                       u"Other Template"};
// GetDefaultSavePath both tests names against this string and lists its characters in the refusal
// message, so a character added here shows up in both.
const char16_t* const kForbidden = u"\\/:?\"<>|";

// Turns a radio id into an array index: 1097 gives 3. There is no range check, so an id from
// outside has to go through Radio() or a switch first.
int Slot(int radioId) { return radioId - TM_RADIO_IPC; }

// These overloads accept null, so a mode switch can name a control or view that has not been made,
// such as the export view while that page is still to be built.
void Show(CSFButton* w, int show) { if (w) w->ShowWindow(show); }
void Show(CSFStatic* w, int show) { if (w) w->ShowWindow(show); }
void Show(CSFEditCtrl* w, int show) { if (w) w->ShowWindow(show); }
void Show(CSFRadioBox* w, int show) { if (w) w->ShowWindow(show); }
void Show(CSFPictureCtrl* w, int show) { if (w) w->ShowWindow(show); }
void Show(CSFView* w, int show) { if (w) w->ShowWindow(show); }
} // namespace

CTemplateEditEventImp::CTemplateEditEventImp(QWidget* parent, std::weak_ptr<ITemplateEditHost> host)
    : m_pParent(parent), m_host(std::move(host))
{
}

// Dialogs and pages are released before the widget is deleted, so whatever teardown this sets off
// still finds the widget there. m_pView is cleared first, so GetView() gives null to a call that
// arrives during the deletion. m_viewWidget is a QPointer: if Qt has already deleted the widget
// along with its parent, it holds null and the delete does nothing.
CTemplateEditEventImp::~CTemplateEditEventImp()
{
    m_load.reset();
    m_saveAsDlg.reset();
    m_loadDlg.reset();
    m_nvr.reset();
    m_sd.reset();
    m_dvr.reset();
    m_ipc.reset();
    m_pView = nullptr;
    delete m_viewWidget.data();
}

std::shared_ptr<CTemplateEditEventImp> CTemplateEditEventImp::CreateInstance(QWidget* parent,
                                                                             std::weak_ptr<ITemplateEditHost> host,
                                                                             bool exportPageLater)
{
    // The view is not made in the constructor because OnCreate calls shared_from_this(), which
    // needs an owning shared pointer. The flag is set before CreateView because OnCreate reads it.
    auto page = std::make_shared<CTemplateEditEventImp>(parent, std::move(host));
    page->m_exportPageLater = exportPageLater;
    page->CreateView();
    return page;
}

int CTemplateEditEventImp::CreateView()
{
    m_pView = CreateSFView(this);
    if (!m_pView) return 0;
    m_viewWidget = dynamic_cast<QWidget*>(m_pView);
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->Create(nullptr, u"TemplateEdit", kStyleChildVisible, RECT{68, 0, 1000, 62}, m_pParent, 115);
    return 0;
}

// The rectangles given here are placeholders until OnSize places the controls. Only the two big
// buttons get the visible style, which fits the choosing state the page starts in; the others
// appear through ShowEditing or EnterExportMode.
int CTemplateEditEventImp::OnCreate()
{
    void* wnd = GetUIWnd();
    auto bigButton = [&](const char16_t* stem, unsigned int id) {
        const std::u16string s(stem);
        ImageButtonStyle skin = ButtonSkin(s + u"_nor.png", s + u"_over.png", s + u"_down.png", s + u"_dis.png");
        CSFButton* b = CreateSFButton(nullptr);
        b->SetSkin(&skin);
        b->Create(u"", kStyleVisibleTabStop, RECT{0, 0, 80, 28}, wnd, id);
        return b;
    };
    m_pLoad = bigButton(u"loadmode", TM_LOAD);
    m_pLoad->SetToolTipText(GetLangText(u"Load Template"));
    m_pNew = bigButton(u"addmode", TM_NEW);
    m_pNew->SetToolTipText(GetLangText(u"New Template"));

    // Both dialogs are given the target the host has at this moment, or null when there is no
    // host. SetHost later changes only m_host and does not reach them.
    std::shared_ptr<ITemplateUsingTarget> target;
    if (auto host = m_host.lock()) target = host->GetUsingTarget();
    m_loadDlg = CreateTempletOptionDlg(shared_from_this(), target, TEMPLET_LOAD);
    m_saveAsDlg = CreateTempletOptionDlg(shared_from_this(), target, TEMPLET_SAVE_AS);

    ImageRadioBox radioSkin = TwoStateSkin<ImageRadioBox>(u"TmpType_Check.png", u"TmpType_unCheck.png",
                                                          u"TmpType_Check.png", u"TmpType_unCheck.png");
    // Made in the order they stand on the page, left to right, which is not the order of their
    // ids. Qt's default tab order follows creation, while the array is still filled by slot.
    for (int id : {TM_RADIO_IPC, TM_RADIO_SD, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_OTHER}) {
        CSFRadioBox* radio = CreateSFRadioBox(this);
        radio->SetSkin(&radioSkin);
        radio->Create(GetLangText(kRadioTexts[Slot(id)]), kStyleTabStop, RECT{0, 0, 100, 30}, wnd, id);
        radio->SetTextOffset(-165);  // the text sits on the kind picture, as wide as the radio
        m_pRadios[Slot(id)] = radio;
        // One kind has to be checked from the start, because EnterEditMode shows the form of the
        // checked radio.
        if (id == TM_RADIO_IPC) radio->SetCheck(1);
    }

    m_pTypeLabel = CreateSFStatic(nullptr);
    m_pTypeLabel->Create(GetLangText(u"Template Type:"), kStyleTabStop, RECT{0, 0, 100, 24}, wnd, unsigned(-1));
    m_pNameLabel = CreateSFStatic(nullptr);
    m_pNameLabel->Create(GetLangText(u"Template Name:"), kStyleTabStop, RECT{0, 0, 100, 24}, wnd, unsigned(-1));
    m_pName = CreateSFEditCtrl(this, 1);
    m_pName->SetSkin(u"bg_edit.png");
    m_pName->Create(kStyleBorderTabStop, RECT{0, 0, 150, 24}, wnd, TM_NAME, false, 0);
    m_pName->SetMaxLength(kNameMax);

    for (CSFPictureCtrl** line : {&m_pUpperLine, &m_pLowerLine}) {
        *line = CreateSFPictureCtrl(nullptr);
        (*line)->SetImage(u"border.png", false);
        (*line)->Create(u"", kStyleChild, RECT{0, 0, 1, 34}, wnd, unsigned(-1));
    }

    ImageButtonStyle primary = StemButtonSkin(u"primary_button_");
    auto button = [&](const char16_t* text, unsigned int id) {
        CSFButton* b = CreateSFButton(nullptr);
        b->Create(GetLangText(text), kStyleTabStop, RECT{0, 0, 60, 24}, wnd, id);
        b->SetSkin(&primary);
        return b;
    };
    m_pSaveAs = button(u"Save As", TM_SAVE_AS);
    m_pUse = button(u"Using Template", TM_USE);
    m_pReturn = button(u"Return", TM_RETURN);

    // The editor forms are built when their kind is first shown or asked for.
    if (!m_exportPageLater)
        BuildExportPage();
    return 1;
}

// Does nothing on a second call. As long as m_load is null, OnNewTemplate skips its question about
// exporting and opens a blank template directly.
void CTemplateEditEventImp::BuildExportPage()
{
    if (m_load)
        return;
    m_load = CTemplateLoadEventImp::CreateInstance(shared_from_this());
    m_pExportView = m_load ? m_load->GetView() : nullptr;
}

// Measures the translated captions in the button's own font. A widest caption of 100 px gives 104,
// one of 60 px stays at 82. All captions a button can carry are passed together, because changing
// the caption does not lay the page out again.
int CTemplateEditEventImp::FittingWidth(CSFButton* button, std::initializer_list<const char16_t*> keys)
{
    int width = 82;
    auto* widget = dynamic_cast<QWidget*>(button);
    if (!widget)
        return width;
    // The button draws its caption 2 px in from each side.
    for (const char16_t* key : keys)
        width = std::max(width, widget->fontMetrics().horizontalAdvance(
                                    QString::fromStdU16String(GetLangTextString(key))) + 4);
    return width;
}

void CTemplateEditEventImp::OnSize(unsigned int, int cx, int cy)
{
    // A null m_pLoad means that OnCreate has not made the controls yet, so there is nothing to
    // place.
    if (!m_pLoad) return;
    // Centres a block of two 200 px pictures with a 40 px gap. A page of 1000 by 655 gives x = 280
    // and y = 250, so the load button spans 280 to 480 and the new button 520 to 720.
    const int x = (cx - 440) / 2;
    const int y = (cy - 155) / 2;
    RECT r{x, y, x + 200, y + 155};
    PlaceLTRB(m_pLoad, r);
    r = RECT{x + 240, y, x + 440, y + 155};
    PlaceLTRB(m_pNew, r);
    r = RECT{15, 10, 115, 34};
    m_pTypeLabel->MoveWindow(&r);
    const int lefts[] = {15, 525, 355, 185, 695};  // by slot: IPC, NVR, DVR, SD, Other
    for (int slot = 0; slot < 5; ++slot)
        m_pRadios[slot]->MoveWindow(lefts[slot], 39, 165, 39);
    r = RECT{15, 83, 115, 107};
    m_pNameLabel->MoveWindow(&r);
    r = RECT{115, 83, 365, 109};
    PlaceLTRB(m_pName, r);
    // From 15 to 910 on row 117: a line has no height of its own, it takes one.
    m_pUpperLine->MoveWindow(15, 117, 910 - 15, 1);
    r = RECT{1, cy - 47, cx - 1, cy - 2};
    PlaceLTRB(m_pLowerLine, r);
    // 82 wide, 20 from the bar's end and from each other; a button whose
    // caption does not fit takes the narrowest width that shows it whole
    // (the use button reads "Using Template" or "Export Template").
    const int useW = FittingWidth(m_pUse, {u"Using Template", u"Export Template"});
    // Laid out from the right. With cx = 1000 and both widths 82, the use button spans 897 to 979
    // and Save As 795 to 877. The second rectangle is computed from r.left of the first, so the
    // use button has to be placed before it.
    r = RECT{cx - 21 - useW, cy - 37, cx - 21, cy - 13};
    PlaceLTRB(m_pUse, r);
    const int saveW = FittingWidth(m_pSaveAs, {u"Save As"});
    r = RECT{r.left - 20 - saveW, cy - 37, r.left - 20, cy - 13};
    PlaceLTRB(m_pSaveAs, r);
    r = RECT{21, cy - 37, 103, cy - 13};
    PlaceLTRB(m_pReturn, r);
    // Recorded before the loop below, because PlaceEditor returns early until m_sized is set. The
    // stored size also lets a form built later be placed without waiting for another resize.
    m_sized = true;
    m_cx = cx;
    m_cy = cy;
    for (int id : {TM_RADIO_IPC, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_SD}) PlaceEditor(BuiltEditor(id));
    if (m_pExportView) {
        RECT er{1, 8, cx - 1, cy - 47};
        PlaceLTRB(m_pExportView, er);
    }
}

// Fills the space between the upper line and the button bar: a page of 1000 by 655 gives 1, 122 to
// 998, 608. Called from OnSize for built forms and from Editor() for a new one.
void CTemplateEditEventImp::PlaceEditor(CTemplateEditorEventImp* editor)
{
    if (!m_sized || !editor || !editor->GetView()) return;
    RECT er{1, 122, m_cx - 2, m_cy - 47};
    PlaceLTRB(editor->GetView(), er);
}

CTemplateEditorEventImp* CTemplateEditEventImp::BuiltEditor(int radioId) const
{
    switch (radioId) {
    case TM_RADIO_IPC: return m_ipc.get();
    case TM_RADIO_NVR: return m_nvr.get();
    case TM_RADIO_DVR: return m_dvr.get();
    case TM_RADIO_SD: return m_sd.get();
    default: return nullptr;
    }
}

// Returns the existing form or builds it, then stacks, places and, if a reset is pending, clears
// it. Gives null for the "Other" radio, which has no form, so callers have to check the result.
CTemplateEditorEventImp* CTemplateEditEventImp::Editor(int radioId)
{
    if (CTemplateEditorEventImp* built = BuiltEditor(radioId)) return built;
    if (!m_pLoad) return nullptr;  // the page's own controls come first
    auto self = shared_from_this();
    CTemplateEditorEventImp* editor = nullptr;
    switch (radioId) {
    case TM_RADIO_IPC: m_ipc = CTemplateIPCEventImp::CreateInstance(self); editor = m_ipc.get(); break;
    case TM_RADIO_NVR: m_nvr = CTemplateNVREventImp::CreateInstance(self); editor = m_nvr.get(); break;
    case TM_RADIO_DVR: m_dvr = CTemplateDVREventImp::CreateInstance(self); editor = m_dvr.get(); break;
    case TM_RADIO_SD: m_sd = CTemplateSDEventImp::CreateInstance(self); editor = m_sd.get(); break;
    default: return nullptr;
    }
    if (!editor) return nullptr;
    // Stacked as if made with the page: under the export page.
    QWidget* view = dynamic_cast<QWidget*>(editor->GetView());
    QWidget* exportView = dynamic_cast<QWidget*>(m_pExportView);
    if (view && exportView) view->stackUnder(exportView);
    PlaceEditor(editor);
    // Only the four kinds with a form get this far, so the slot is 0 to 3 and fits the array. The
    // pending reset is used up here, before the caller gets the form; a record the caller then
    // sets is not wiped by an older "New".
    bool& reset = m_resetOnBuild[Slot(radioId)];
    if (reset) {
        reset = false;
        editor->ResetTemplateInfo();
    }
    return editor;
}

// Gives null for an id outside the five radios: 1093 becomes slot -1 and is refused.
CSFRadioBox* CTemplateEditEventImp::Radio(int radioId) const
{
    const int slot = Slot(radioId);
    return slot >= 0 && slot < 5 ? m_pRadios[slot] : nullptr;
}

CSFButton* CTemplateEditEventImp::Button(int id) const
{
    switch (id) {
    case TM_LOAD: return m_pLoad;
    case TM_NEW: return m_pNew;
    case TM_SAVE_AS: return m_pSaveAs;
    case TM_USE: return m_pUse;
    case TM_RETURN: return m_pReturn;
    default: return nullptr;
    }
}

// The text is a language key and is translated here. Callers that ask a question pass type 1 and
// take an answer of 1 as yes; plain notices pass 0 and no answer pointer.
void CTemplateEditEventImp::Message(const char16_t* text, int type, int* answer)
{
    const std::u16string body = GetLangTextString(text);
    const std::u16string head = GetLangTextString(u"Attention");
    const int result = ShowMessageBox(body.c_str(), head.c_str(), GetUIWnd(), type, 0);
    if (answer) *answer = result;
}

// Changes only the stored state, which HasTemplate, OnUsingTemplate and OnReturn read. No control
// is shown or hidden; EnterEditMode and EnterExportMode do both.
int CTemplateEditEventImp::SetPageState(int state)
{
    m_state = state;
    return 0;
}

// Keeps the radios exclusive by hand: all are unchecked, then the clicked one is checked again.
// EnterEditMode and LoadTemplateFile also call it with checked = 1 to bring a kind's form to view.
void CTemplateEditEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    CSFRadioBox* radio = Radio(id);
    if (!radio) return;
    if (!checked) {  // the selected kind was clicked again
        radio->SetCheck(1);
        return;
    }
    for (CSFRadioBox* r : m_pRadios) r->SetCheck(0);
    // Asks BuiltEditor rather than Editor, so that hiding the forms does not build the missing
    // ones.
    for (int kind : {TM_RADIO_IPC, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_SD})
        if (BuiltEditor(kind)) Show(BuiltEditor(kind)->GetView(), 0);
    if (CTemplateEditorEventImp* editor = Editor(id)) Show(editor->GetView(), 1);
    radio->SetCheck(1);
}

void CTemplateEditEventImp::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (id != TM_NAME || !text || !m_pName) return;
    const std::u16string name(text);
    // The text is written back only when it is too long. If that raises another change notice, the
    // shortened name passes the test and the exchange ends.
    if (name.size() > size_t(kNameMax)) m_pName->SetWindowTextW(name.substr(0, kNameMax).c_str());
}

// size counts characters including the terminator, not bytes. The buffer is cleared first, so it
// holds an empty string when the name field does not exist. The result is 0 in every case and
// tells nothing.
int CTemplateEditEventImp::GetTemplateName(char16_t* buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    std::memset(buffer, 0, sizeof(char16_t) * size_t(size));
    // The copy keeps size - 1 characters and the terminator: all 128 the field takes.
    if (m_pName)
        m_pName->GetWindowTextW(buffer, size);
    buffer[size - 1] = 0;
    return 0;
}

void CTemplateEditEventImp::SetName(const char16_t* name)
{
    if (m_pName) m_pName->SetWindowTextW(name);
}

// Load and New are shown exactly when the editing controls are hidden, so false gives the look of
// the choosing state. The editor forms and the export view are not touched; callers switch those
// themselves.
void CTemplateEditEventImp::ShowEditing(bool show)
{
    const int s = show ? 1 : 0;
    Show(m_pLoad, !s);
    Show(m_pNew, !s);
    // The "Other" radio is left out, so it stays as OnCreate made it.
    for (int id : {TM_RADIO_IPC, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_SD}) Show(Radio(id), s);
    Show(m_pTypeLabel, s);
    Show(m_pNameLabel, s);
    Show(m_pName, s);
    Show(m_pUpperLine, s);
    Show(m_pLowerLine, s);
    Show(m_pSaveAs, s);
    Show(m_pUse, s);
    Show(m_pReturn, s);
}

// Restores the use button's caption, which EnterExportMode may have changed, and shows the form of
// the checked radio, building it if needed. With no radio checked, the controls appear without a
// form.
void CTemplateEditEventImp::EnterEditMode()
{
    if (m_pUse) m_pUse->SetWindowTextW(GetLangText(u"Using Template"));
    ShowEditing(true);
    Show(m_pExportView, 0);
    m_state = TEMPLATE_STATE_EDITING;
    for (int id : {TM_RADIO_IPC, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_SD}) {
        if (Radio(id) && Radio(id)->GetCheck()) {
            RADIO_OnClicked(1, id, POINT{0, 0});
            break;
        }
    }
}

void CTemplateEditEventImp::EnterExportMode()
{
    if (m_pUse) m_pUse->SetWindowTextW(GetLangText(u"Export Template"));
    ShowEditing(false);
    // ShowEditing(false) has just brought Load and New back, so they are hidden again. Of the
    // page's own buttons only use and return remain.
    Show(m_pLoad, 0);
    Show(m_pNew, 0);
    Show(m_pUse, 1);
    Show(m_pReturn, 1);
    m_state = TEMPLATE_STATE_EXPORTING;
    for (int id : {TM_RADIO_IPC, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_SD})
        if (BuiltEditor(id)) Show(BuiltEditor(id)->GetView(), 0);
    Show(m_pExportView, 1);
    if (m_load)
        m_load->ShowDevices();
}

void CTemplateEditEventImp::OnNewTemplate()
{
    if (m_load) {
        int answer = 2;
        Message(u"Export template from device?", 1, &answer);
        if (answer == 1) {
            EnterExportMode();
            return;
        }
    }
    // The radio, the name and the resets are settled before EnterEditMode, because that call shows
    // the checked kind and may build its form, which uses up a pending reset.
    for (CSFRadioBox* r : m_pRadios) r->SetCheck(0);
    Radio(TM_RADIO_IPC)->SetCheck(1);
    SetName(u"");
    for (int id : {TM_RADIO_IPC, TM_RADIO_DVR, TM_RADIO_NVR, TM_RADIO_SD}) {
        if (CTemplateEditorEventImp* editor = BuiltEditor(id))
            editor->ResetTemplateInfo();
        else
            m_resetOnBuild[Slot(id)] = true;
    }
    EnterEditMode();
}

void CTemplateEditEventImp::OnLoadTemplate()
{
    if (!m_loadDlg || !m_loadDlg->GetDialog()) return;
    m_loadDlg->GetDialog()->CenterWindow(nullptr);
    m_loadDlg->GetDialog()->DoModalDlg();
}

// Joins the folder, the name in UTF-8 and ".xml". The name "Gate" with an empty folder gives
// "./Gate.xml". path is written only on success, so on false it keeps its old value.
bool CTemplateEditEventImp::GetDefaultSavePath(std::string& path)
{
    char16_t name[kNameMax + 1] = {};
    GetTemplateName(name, kNameMax + 1);
    const std::u16string text(name);
    if (text.empty()) {
        Message(u"The Template Name can't be empty.", 0);
        return false;
    }
    if (text.find_first_of(kForbidden) != std::u16string::npos) {
        std::u16string list;
        for (const char16_t* c = kForbidden; *c; ++c) {
            if (!list.empty()) list += u' ';
            list += *c;
        }
        const std::u16string message = GetLangTextString(u"Template name can't contain these chars:") + u"\n" + list;
        const std::u16string head = GetLangTextString(u"Attention");
        ShowMessageBox(message.c_str(), head.c_str(), GetUIWnd(), 0, 0);
        return false;
    }
    const std::string folder = TemplateFolder();
    path = (folder.empty() ? std::string(".") : folder) + "/" + SF_SOFT_BASE::WideToUtf8(text) + ".xml";
    return true;
}

// Returns 1 once the dialog has been shown, whatever was chosen in it, and 0 when there is no
// dialog or the name was refused. OnReturn relies on this: 0 keeps the user on the page to correct
// the name.
int CTemplateEditEventImp::SaveAs()
{
    if (!m_saveAsDlg || !m_saveAsDlg->GetDialog()) return 0;
    m_saveAsDlg->GetDialog()->CenterWindow(nullptr);
    std::string path;
    if (!GetDefaultSavePath(path)) return 0;
    m_saveAsDlg->SetPath(path);
    m_saveAsDlg->GetDialog()->DoModalDlg();
    return 1;
}

// One button serves two modes: in the editing state it saves and applies the template, otherwise
// it starts the export.
void CTemplateEditEventImp::OnUsingTemplate()
{
    if (m_state == TEMPLATE_STATE_EDITING) {
        UseTemplate();
        return;
    }
    if (m_load) m_load->StartExport();
}

// Returns 1 only when every step succeeded: a valid name, consent to overwrite an existing file,
// the save, and a target that accepts the file.
int CTemplateEditEventImp::UseTemplate()
{
    std::string path;
    if (!GetDefaultSavePath(path)) return 0;
    if (TemplateFileExists(path)) {
        int answer = 2;
        Message(u"The file is already exist, do you want to cover?", 1, &answer);
        if (answer != 1) return 0;
    }
    // A template that was not written is not handed on.
    if (!SaveTemplateFile(path)) return 0;
    // From here on the file is on disk, so a 0 returned below means that it was not handed on, not
    // that it was not saved.
    auto host = m_host.lock();
    if (!host) return 0;
    auto target = host->GetUsingTarget();
    if (!target || !target->SelectTemplateFile(path)) return 0;
    target->ShowTemplateInfo(path);
    target->SetApplyOption(3);
    target->SetTemplatePath(path);
    target->ClearResults();
    host->SwitchMode(1);
    return 1;
}

// Goes through Editor(), so asking for the selected form can build it. Null when no kind with a
// form is checked, which makes SaveTemplateFile return 0.
CTemplateEditorEventImp* CTemplateEditEventImp::SelectedEditor(bool)
{
    for (int id : {TM_RADIO_SD, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_IPC})
        if (Radio(id) && Radio(id)->GetCheck()) return Editor(id);
    return nullptr;
}

void CTemplateEditEventImp::OnReturn()
{
    if (m_state == TEMPLATE_STATE_EDITING) {
        CTemplateEditorEventImp* editor = SelectedEditor(false);
        // Only a changed form leads to the question. Any answer but yes leaves the page without
        // saving, and yes leaves it unless SaveAs returns 0.
        if (editor && editor->IsTemplateChanged()) {
            int answer = 2;
            Message(u"Whether to save current template?", 1, &answer);
            if (answer == 1 && SaveAs() == 0) return;
        }
    }
    ShowEditing(false);
    for (int id : {TM_RADIO_IPC, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_SD})
        if (BuiltEditor(id)) Show(BuiltEditor(id)->GetView(), 0);
    Show(m_pExportView, 0);
    m_state = TEMPLATE_STATE_CHOOSING;
}

int CTemplateEditEventImp::LoadTemplateFile(std::string path)
{
    // Zeroed first, so fields the reader does not fill stay empty. A DeviceType that matches no
    // kind leaves the checked radio and the page state as they were.
    tagTEMPLATEINFO info{};
    {
        CTemplateXmlFile file(path);
        file.ReadTemplateInfo(info);
    }
    SetName(info.TemplateName);
    const std::u16string kind(info.DeviceType);
    const std::pair<const char16_t*, int> kinds[] = {
        {u"IPC", TM_RADIO_IPC}, {u"DVR", TM_RADIO_DVR}, {u"NVR", TM_RADIO_NVR}, {u"SD", TM_RADIO_SD}};
    for (const auto& k : kinds) {
        if (kind != k.first) continue;
        if (CTemplateEditorEventImp* editor = Editor(k.second)) editor->SetTemplateInfo(info);
        EnterEditMode();
        // Has to follow EnterEditMode, which shows the form of whichever radio was checked before;
        // this call then moves both the check and the view to the loaded kind.
        RADIO_OnClicked(1, k.second, POINT{0, 0});
        break;
    }
    if (auto host = m_host.lock()) host->SwitchMode(0);
    return 1;
}

int CTemplateEditEventImp::SaveTemplateFile(std::string path)
{
    CTemplateEditorEventImp* editor = SelectedEditor(true);
    return editor ? editor->SaveTemplate(std::move(path)) : 0;
}

// group takes one of the values 1, 2, 4 or 8. Anything else, such as 3, returns with no kind
// checked. A null info only moves the check. Neither the state nor the visible form changes here;
// that takes a later EnterEditMode, as in OnExportFinished.
int CTemplateEditEventImp::LoadTemplateInfo(int group, const tagTEMPLATEINFO* info)
{
    for (CSFRadioBox* r : m_pRadios) r->SetCheck(0);
    int id = 0;
    switch (group) {
    case 1: id = TM_RADIO_IPC; break;
    case 2: id = TM_RADIO_SD; break;
    case 4: id = TM_RADIO_DVR; break;
    case 8: id = TM_RADIO_NVR; break;
    default: return 1;
    }
    Radio(id)->SetCheck(1);
    if (info && Editor(id)) Editor(id)->SetTemplateInfo(*info);
    return 1;
}

// The form that appears is that of the radio checked at this moment, for example the one
// LoadTemplateInfo has set.
void CTemplateEditEventImp::OnExportFinished()
{
    Show(m_pExportView, 0);
    EnterEditMode();
}
