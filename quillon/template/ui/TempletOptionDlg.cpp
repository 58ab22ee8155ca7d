/*
 * Takes a template path from the user and then loads it, saves to it or hands it on, as the mode
 * says. SetMode only notes the mode and default path until a window exists; the first call that
 * needs the window builds it, and OnInitDialog fills in the controls. Browsing only changes the
 * text of the path field. OnOK reads that field, checks the length, closes the window and leaves
 * the real work to AfterClose. The page and the target are held weakly and locked at each use, so
 * either may go before the dialog does.
 */
#include "template/ui/TempletOptionDlg.h"
#include "safefile/SFBoundedRead.h"

#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "template/TemplateXmlFile.h"
#include "template/ui/ITemplateEditHost.h"
#include "template/ui/TemplateEditEventImp.h"
#include "widgets/SFWindowStyles.h"

#include <cstdio>

using SF_SOFT_BASE::CSFStreamConvert;

namespace {
const int kWidth = 600;
const int kHeight = 220;

const char16_t* Title(int mode)
{
    if (mode == TEMPLET_LOAD) return u"Load Template";
    if (mode == TEMPLET_SAVE_AS) return u"Save As";
    return u"Open File";
}
}  // namespace

bool TemplateFileExists(const std::string& path)
{
    // Asked without opening it for reading: a pipe there would hold the page.
    return SF_SOFT_BASE::RegularFileFault(path) == SF_SOFT_BASE::ReadFault::None;
}

std::string GetFileNamePart(const std::string& path)
{
    // Both separators count, whichever comes last: "/t/a\b.xml" gives "b.xml", and a path ending
    // in a separator gives an empty name.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(slash + 1);
}

bool IsTemplatePathLengthOk(const std::string& path)
{
    // This limit counts UTF-8 bytes, not characters. For the name, 64 Chinese characters plus
    // ".xml" make 132 local bytes, less 4 is 128 and passes; 65 are refused. The int cast keeps a
    // name under four bytes negative, where an unsigned subtraction would wrap to a huge value.
    if (path.size() > 511) return false;
    // The name's bytes count in the local code page, where a Chinese character takes two.
    return !(int(Utf8ToLocal(GetFileNamePart(path)).size()) - 4 > 128);
}

CTempletOptionDlg::CTempletOptionDlg(std::weak_ptr<CTemplateEditEventImp> edit,
                                     std::weak_ptr<ITemplateUsingTarget> target, void* parent)
    : m_edit(std::move(edit)), m_target(std::move(target)), m_parent(parent)
{
}

CTempletOptionDlg::~CTempletOptionDlg()
{
    // m_pDialog keeps its old value when the parent window has already destroyed the dialog; only
    // m_dialogObject turns null then. Testing both prevents a second destruction.
    if (m_pDialog && m_dialogObject) DestroySFDialog(m_pDialog);
}

int CTempletOptionDlg::SetMode(int mode)
{
    m_mode = mode;
    // Read now, as the folder is made and tidied now, not when the window is built.
    m_defaultPath = TemplateFolder() + "/Templet.xml";
    m_pathGiven = false;  // a new mode's window starts at the default path
    // The title is handed over only when the window is created, so an existing window is built
    // anew for the new mode.
    if (m_pDialog)
        Build();
    return 0;
}

void CTempletOptionDlg::Build()
{
    if (m_parent.Gone())
        return;
    FramedDialogOptions options;
    options.made = [this](CSFDialog* made) {
        m_pDialog = made;
        m_dialogObject = dynamic_cast<QObject*>(made);
        made->MoveWindow(0, 0, kWidth, kHeight);
    };
    CreateFramedDialog(this, m_parent.Window(), Title(m_mode), kWidth, kHeight, options);
    // OnInitDialog writes the default path, so a path given before the window existed has to be
    // put in after creation.
    if (m_pathGiven && m_pPath)
        m_pPath->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(m_path).c_str());
}

int CTempletOptionDlg::OnInitDialog(int build)
{
    // Shown again: the field keeps what it held.
    if (!build)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pLabel = CreateSFStatic(nullptr);
    m_pLabel->Create(GetLangText(u"Path:"), WS_VISIBLE, RECT{20, 80, 100, 105}, wnd, 0);
    m_pLabel->SetTextAlignFlag(2);

    m_pPath = CreateSFEditCtrl(nullptr, 1);
    m_pPath->SetSkin(u"bg_edit.png");
    m_pPath->Create(WS_VISIBLE, RECT{110, 75, 460, 105}, wnd, 1214, false, 0);
    m_pPath->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(m_defaultPath).c_str());

    ImageButtonStyle skin = StemButtonSkin(u"primary_button_");
    // Ids 505 and 1102 reach OnOK and OnBrowse through the message map; Cancel's id 2 has no entry
    // there.
    auto button = [&](const char16_t* text, RECT r, unsigned int id) {
        CSFButton* b = CreateSFButton(nullptr);
        b->SetSkin(&skin);
        b->Create(GetLangText(text), WS_VISIBLE, r, wnd, id);
        return b;
    };
    m_pBrowse = button(u"Browse", RECT{470, 77, 542, 102}, 1102);
    RECT client{0, 0, kWidth - 1, kHeight - 1};
    if (m_pDialog) m_pDialog->GetDlgClientRect(&client);
    // With the fallback rectangle of 599 by 219, left is 449 / 2 = 224 and top is 184, so OK spans
    // 224 to 296 and Cancel 311 to 383.
    const int left = (client.right - client.left - 150) / 2;
    const int top = client.bottom - 35;
    m_pOK = button(u"OK", RECT{left, top, left + 72, top + 25}, 505);
    m_pCancel = button(u"Cancel", RECT{left + 87, top, left + 159, top + 25}, 2);
    return 1;
}

void CTempletOptionDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    // Escape cancels without reaching AfterClose, while Enter takes the same checked route as the
    // OK button.
    if (key == 27 && m_pDialog) m_pDialog->MFCCancel();
    else if (key == 13) OnOK();
}

int CTempletOptionDlg::SetPath(const std::string& path)
{
    m_path = path;
    // A separate flag lets an empty path count as given, so it replaces the default instead of
    // being taken for no path.
    m_pathGiven = true;
    if (m_pPath)
        m_pPath->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(path).c_str());
    return 0;
}

void CTempletOptionDlg::Message(const char16_t* text, int type, int* answer)
{
    const int result = MessageText(GetLangTextString(text), type);
    if (answer) *answer = result;
}

int CTempletOptionDlg::MessageText(const std::u16string& body, int type)
{
    const std::u16string head = GetLangTextString(u"Attention");
    return ShowMessageBox(body.c_str(), head.c_str(), ISFDialogEvent::GetUIWnd(), type, 0);
}

void CTempletOptionDlg::TakeBrowsedFolder(const std::u16string& folder)
{
    EnsureBuilt();
    if (folder.empty() || !m_pPath) return;
    // A path built here takes one character less of the name than the template keeps.
    char16_t name[TEMPLATE_NAME_LEN - 1] = {};
    if (auto edit = m_edit.lock())
        edit->GetTemplateName(name, TEMPLATE_NAME_LEN - 1);
    // The buffer starts zeroed, so a page that is gone leads to the default name just as an
    // unnamed template does. Folder "/a" and name "Plan" give "/a/Plan.xml".
    const std::u16string file = name[0] ? std::u16string(name) : std::u16string(u"Templet");
    m_pPath->SetWindowTextW((folder + u"/" + file + u".xml").c_str());
}

void CTempletOptionDlg::TakeBrowsedFile(const std::u16string& file)
{
    EnsureBuilt();
    if (file.empty() || !m_pPath) return;
    m_pPath->SetWindowTextW(file.substr(0, 519).c_str());
}

void CTempletOptionDlg::OnBrowse()
{
    EnsureBuilt();
    void* wnd = ISFDialogEvent::GetUIWnd();
    // Saving asks for a folder only, since the file name comes from the template; the other modes
    // pick a file.
    if (m_mode == TEMPLET_SAVE_AS) {
        SF_FOLDER_RESULT result{};
        char16_t unused[520] = {};
        if (!ShowSFFileDialog(&result, unused, 520, 0, nullptr, nullptr, nullptr, 0, nullptr, wnd)) return;
        TakeBrowsedFolder(result.szFolder);
        return;
    }
    char16_t buffer[520] = {};
    if (!ShowSFFileDialog(nullptr, buffer, 520, 1, nullptr, nullptr, nullptr, 0, u"*.xml", wnd)) return;
    TakeBrowsedFile(buffer);
}

void CTempletOptionDlg::OnOK()
{
    EnsureBuilt();
    if (!m_pPath) return;
    // The field's 511 characters and the terminator.
    char16_t text[512] = {};
    m_pPath->GetWindowTextW(text, 512);
    // Conversion can lengthen the text: 200 Chinese characters fit the field but become 600 bytes,
    // which the length check refuses.
    const std::string path = SF_SOFT_BASE::WideToUtf8(text);
    // The path stays UTF-8 for the file system; its file name is measured in the local code page.
    if (!IsTemplatePathLengthOk(path)) {
        Message(u"Path Length too Long.", 0);
        return;
    }
    m_path = path;
    // The window closes before the path is acted on, so a later refusal or error does not return
    // the user to it. A path that is too long returns earlier, with the window still open and
    // m_path unchanged.
    if (m_pDialog) m_pDialog->MFCOK();
    AfterClose(path);
}

void CTempletOptionDlg::AfterClose(const std::string& path)
{
    if (m_mode == TEMPLET_SAVE_AS) {
        if (TemplateFileExists(path)) {
            // Starting from 2 means that only an explicit answer of 1 overwrites the file.
            int answer = 2;
            Message(u"The file is already exist, do you want to cover?", 1, &answer);
            if (answer != 1) return;
        }
        // A failed save says why itself.
        if (auto edit = m_edit.lock())
            edit->SaveTemplateFile(path);
        return;
    }
    // No path names no template, as a file that is none.
    if (path.empty()) {
        Message(u"Error to load template, It's an invalid template!", 0);
        return;
    }
    // This object serves only to check the file; the page and the target are given the path, not
    // the parsed content.
    CTemplateXmlFile file(path);
    if (!file.IsValidTemplate()) {
        // A file far beyond any template is named as such; a missing or
        // unreadable one is no template either.
        const SF_SOFT_BASE::ReadFault fault = file.LoadFault();
        Message(fault == SF_SOFT_BASE::ReadFault::TooLarge     ? u"The template file is too large (at most 2 MB)."
                : fault == SF_SOFT_BASE::ReadFault::NotRegular ? u"The template is not a file."
                                                               : u"Error to load template, It's an invalid template!",
                0);
        return;
    }
    if (m_mode == TEMPLET_LOAD) {
        if (auto edit = m_edit.lock()) edit->LoadTemplateFile(path);
        return;
    }
    auto target = m_target.lock();
    // The target may refuse the file, so its info, option and path and the page state are changed
    // only after it accepts.
    if (!target || !target->SelectTemplateFile(path)) return;
    target->ShowTemplateInfo(path);
    target->SetApplyOption(3);
    target->SetTemplatePath(path);
    if (auto edit = m_edit.lock()) edit->SetPageState(1);
}

std::shared_ptr<CTempletOptionDlg> CreateTempletOptionDlg(std::shared_ptr<CTemplateEditEventImp> edit,
                                                          std::shared_ptr<ITemplateUsingTarget> target, int mode,
                                                          void* parent)
{
    // Without a page either, parent stays null and is passed on so.
    if (!parent && edit) parent = edit->GetUIWnd();
    auto dlg = std::make_shared<CTempletOptionDlg>(edit, target, parent);
    dlg->SetMode(mode);
    return dlg;
}
