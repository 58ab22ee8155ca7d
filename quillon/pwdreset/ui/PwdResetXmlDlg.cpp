// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "helper/InputCheck.h"
#include "pwdreset/ui/PwdResetXmlDlg.h"
#include "helper/ContactMask.h"
#include "helper/LangText.h"
#include "helper/ProgramDir.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/MsgDlgEventImp.h"
#include "helper/ui/PathCheck.h"
#include "helper/ui/SkinnedControls.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include "widgets/SFFileDialog.h"
#include <QString>
#include <cstring>

namespace {
const unsigned int kEditPath = 0;
const unsigned int kEditNew = 1151;
const unsigned int kEditConfirm = 1152;
const unsigned int kEditPhone = 1272;
const unsigned int kRadio = 1273;
const int kWidth = 700;
const int kHeight = 370;
const char16_t* const kExportText =
    u"Please export the password reset request file first and then send to your local agent, salesperson or "
    u"technical support.";
const char16_t* const kImportText = u"Please import the authorization file named 'result'.";

CSFStatic* Label(void* wnd, const char16_t* text, RECT rect, unsigned int align)
{
    return CreateTextLabel(wnd, text, rect, align);
}
} // namespace

std::u16string DefaultExportPath()
{
    return QString::fromStdString(GetProgramDirUtf8() + "/ExportFile.xml").toStdU16String();
}

std::shared_ptr<CPwdResetXmlDlg> CreatePwdResetXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd)
{
    auto dlg = std::make_shared<CPwdResetXmlDlg>(page, parentWnd);
    dlg->CreateDlgWindow();
    return dlg;
}

CPwdResetXmlDlg::CPwdResetXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd)
    : m_page(page), m_pParentWnd(parentWnd)
{
}

CPwdResetXmlDlg::~CPwdResetXmlDlg()
{
    ClearInput();
    if (m_pWaitDialog)
        DestroySFDialog(m_pWaitDialog);
    delete m_pWaitEvent;
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

int CPwdResetXmlDlg::CreateDlgWindow()
{
    m_pDialog = CreateFramedDialog(this, m_pParentWnd, u"Find Password", kWidth, kHeight);
    if (m_pDialog)
        m_pDialog->SetDrawBackGround(1);
    return m_pDialog ? 0 : -1;
}

int CPwdResetXmlDlg::OnInitDialog(int first)
{
    if (!first)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    const int W = kWidth;
    const int H = kHeight;
    m_pBtnClose = CreateCloseButton(502, wnd, this, kWidth);
    m_pStepPicture = CreateSFPictureCtrl(nullptr);
    m_pStepPicture->Create(u"", WS_VISIBLE, RECT{30, 50, 660, 90}, wnd, 0);
    m_pStepPicture->SetImage(u"step1.png", false);
    // The titles sit under the step markers of the picture.
    Label(wnd, u"Export XML", RECT{30, 84, 180, 104}, 5);
    Label(wnd, u"Import XML", RECT{258, 84, 408, 104}, 5);
    Label(wnd, u"Modify Password", RECT{493, 84, 643, 104}, 5);
    m_pInstruction = Label(wnd, nullptr, RECT{30, 100, 530, 120}, 0);
    m_pInstruction->SetWordWrap(1);
    SetInstructionText(GetLangTextString(u"Please export XML file,and email this file to customer service of the "
                                         u"address:") +
                       QString::fromUtf8(kResetServiceEmail).toStdU16String());
    m_pPathLabel = Label(wnd, u"Export Path:", RECT{30, 170, 130, 195}, 4);
    m_pEditPath = CreateSFEditCtrl(this, 1);
    m_pEditPath->SetSkin(u"bg_edit.png");
    m_pEditPath->Create(WS_VISIBLE, RECT{135, 167, 505, 196}, wnd, kEditPath, false, 0);
    m_pEditPath->SetMaxLength(520);
    m_pEditPath->SetReadOnly(1);
    m_pEditPath->SetWindowTextW(DefaultExportPath().c_str());
    m_pBtnBrowse = CreateStyledButton(GetLangText(u"BrowsePath"), 1102, wnd, this, 0);
    RECT browse{515, 168, 615, 193};
    m_pBtnBrowse->MoveWindow(&browse);
    m_pPathError = Label(wnd, u"Path length error", RECT{135, 206, 505, 235}, 0);
    m_pPathError->SetTextColor(0x0000ff);
    m_pPathError->ShowWindow(0);
    m_pBtnNext = CreateStyledButton(GetLangText(u"Next"), 607, wnd, this, 0);
    RECT next{W - 100, H - 45, W - 22, H - 11};
    m_pBtnNext->MoveWindow(&next);
    m_pBtnBackUp = CreateStyledButton(GetLangText(u"BackUp"), 606, wnd, this, 1);
    RECT back{30, H - 45, 108, H - 11};
    m_pBtnBackUp->MoveWindow(&back);

    auto edit = [&](unsigned int id, RECT rect, bool password, int max) {
        return CreatePasswordEdit(this, wnd, id, rect, password, max);
    };
    auto errorLabel = [&](RECT rect) { return CreateInputErrorLabel(wnd, rect); };
    m_pNewLabel = Label(wnd, u"New Password", RECT{100, 140, 220, 165}, 0);
    m_pEditNew = edit(kEditNew, RECT{230, 136, 420, 164}, true, 32);
    m_pErrNew = errorLabel(RECT{425, 136, 465, 156});
    m_strength.Create(wnd, 230, 179);
    m_pConfirmLabel = Label(wnd, u"Confirm Password", RECT{100, 205, 220, 230}, 0);
    m_pEditConfirm = edit(kEditConfirm, RECT{230, 201, 420, 229}, true, 32);
    m_pErrConfirm = errorLabel(RECT{425, 201, 465, 221});
    m_pHint = Label(wnd, kHintDefault, RECT{230, 234, 680, 284}, 0x2014);
    m_pHint->SetTextColor(0x969696);
    m_hintText = GetLangTextString(kHintDefault);
    m_pPhoneLabel = Label(wnd, u"Registered Phone for xml", RECT{100, 294, 220, 319}, 4);
    m_pEditPhone = edit(kEditPhone, RECT{230, 290, 420, 318}, false, 11);
    m_pEditPhone->SetNumTypeEx(1);
    m_pRadio = CreateSFRadioBox(this);
    ImageRadioBox radioSkin;
    GetCheckBoxImages(&radioSkin);
    m_pRadio->SetSkin(&radioSkin);
    m_pRadio->Create(GetLangText(u"Set to reserved phone number"), WS_VISIBLE, RECT{425, 290, 615, 318}, wnd, kRadio);
    m_pRadio->SetTextColor(0x969696);
    m_pNote = Label(wnd, u"*After you have set new password, please set password again in Search Setup.",
                    RECT{120, H - 35, 570, H - 8}, 0x2014);
    m_pNote->SetTextColor(0x3636b9);
    ShowStep3Group(false);

    m_pWaitDialog = CreateWaitBox(u"Exporting,please wait...", wnd, m_pWaitEvent);
    return 1;
}

void CPwdResetXmlDlg::SetEditText(CSFEditCtrl* edit, const std::u16string& text)
{
    if (!edit)
        return;
    m_bWriting = true;
    edit->SetWindowTextW(text.c_str());
    m_bWriting = false;
}

void CPwdResetXmlDlg::SetInstructionText(const std::u16string& text)
{
    m_instructionText = text;
    if (m_pInstruction)
        m_pInstruction->SetStaticText(text.c_str());
}

void CPwdResetXmlDlg::SetInstruction(const char16_t* key) { SetInstructionText(GetLangTextString(key)); }

void CPwdResetXmlDlg::SetStepPicture(const char16_t* image)
{
    if (m_pStepPicture)
        m_pStepPicture->SetImage(image, false);
}

void CPwdResetXmlDlg::ShowStep3Group(bool show)
{
    const int s = show ? 1 : 0;
    for (CSFStatic* l : {m_pNewLabel, m_pConfirmLabel, m_pHint, m_pNote, m_pPhoneLabel})
        if (l)
            l->ShowWindow(s);
    for (CSFEditCtrl* e : {m_pEditNew, m_pEditConfirm, m_pEditPhone})
        if (e)
            e->ShowWindow(s);
    if (m_pRadio)
        m_pRadio->ShowWindow(s);
    m_strength.Show(s);
    if (!show) {
        m_bErrNew = m_bErrConfirm = false;
        for (CSFStatic* l : {m_pErrNew, m_pErrConfirm})
            if (l)
                l->ShowWindow(0);
        m_strength.Light(0);
    }
}

void CPwdResetXmlDlg::ShowPathRow(bool show)
{
    const int s = show ? 1 : 0;
    if (m_pPathLabel)
        m_pPathLabel->ShowWindow(s);
    if (m_pEditPath)
        m_pEditPath->ShowWindow(s);
    if (m_pBtnBrowse)
        m_pBtnBrowse->ShowWindow(s);
}

void CPwdResetXmlDlg::ShowBackUp(bool show)
{
    m_bBackUpShown = show;
    if (m_pBtnBackUp)
        m_pBtnBackUp->ShowWindow(show ? 1 : 0);
}

void CPwdResetXmlDlg::EnableBackUp(bool enable)
{
    m_bBackUpEnabled = enable;
    if (m_pBtnBackUp)
        m_pBtnBackUp->EnableWindow(enable ? 1 : 0);
}

void CPwdResetXmlDlg::EnableNext(bool enable)
{
    m_bNextEnabled = enable;
    if (m_pBtnNext)
        m_pBtnNext->EnableWindow(enable ? 1 : 0);
}

void CPwdResetXmlDlg::Message(const char16_t* text)
{
    ShowMessageBox(GetLangText(text), GetLangText(u"Attention"), ISFDialogEvent::GetUIWnd(), 0, 0);
}

void CPwdResetXmlDlg::ShowExportStepTexts(bool mailText)
{
    if (m_pInstruction)
        m_pInstruction->MoveWindow(30, 118, 620, 40);
    SetStepPicture(u"step1.png");
    ShowBackUp(false);
    if (mailText)
        SetInstructionText(
            GetLangTextString(u"Please export the password reset request file first and then send to") + u" " +
            GetLangTextString(u"XML reset email"));
    else
        SetInstruction(kExportText);
    if (m_pPathLabel)
        m_pPathLabel->SetStaticText(GetLangText(u"Export Path:"));
    if (m_pBtnBrowse)
        m_pBtnBrowse->SetWindowTextW(GetLangText(u"BrowsePath"));
}

void CPwdResetXmlDlg::ShowImportStepTexts()
{
    if (m_pInstruction)
        m_pInstruction->MoveWindow(30, 118, 620, 40);
    SetStepPicture(u"step2.png");
    SetInstruction(kImportText);
    if (m_pPathLabel)
        m_pPathLabel->SetStaticText(GetLangText(u"Import File:"));
    if (m_pBtnBrowse)
        m_pBtnBrowse->SetWindowTextW(GetLangText(u"Open"));
}

void CPwdResetXmlDlg::InitDialog(int startStep, bool mailText)
{
    m_nStartStep = startStep;
    m_bMailText = mailText;
    if (startStep != 1 && startStep != 2)
        return;
    m_nStep = startStep;
    m_nDeviceCount = 0;
    ShowStep3Group(false);
    m_nextText = GetLangTextString(u"Next");
    if (m_pBtnNext)
        m_pBtnNext->SetWindowTextW(m_nextText.c_str());
    ShowPathRow(true);
    if (startStep == 1) {
        ShowExportStepTexts(mailText);
        m_savedExportPath = DefaultExportPath().substr(0, MaxPath());
        SetEditText(m_pEditPath, DefaultExportPath());
        EnableBackUp(true);
    } else {
        ShowImportStepTexts();
        SetEditText(m_pEditPath, u"");
        ShowBackUp(false);
    }
    CheckPathLength();
}

bool CPwdResetXmlDlg::CheckPathLength()
{
    if (m_bSystemPage)
        return true;
    const size_t n = FieldText(m_pEditPath, 519).size();
    const bool fits = n < 260;
    EnableNext(fits);
    m_bPathError = !fits;
    if (m_pPathError)
        m_pPathError->ShowWindow(fits ? 0 : 1);
    return fits;
}

std::u16string CPwdResetXmlDlg::GetPath() const { return FieldText(m_pEditPath, MaxPath()); }

void CPwdResetXmlDlg::SetPathText(const std::u16string& path)
{
    SetEditText(m_pEditPath, path);
    CheckPathLength();
}

void CPwdResetXmlDlg::ShowWaiting(bool show)
{
    m_bWaitShown = show;
    for (CSFButton* b : {m_pBtnNext, m_pBtnBrowse, m_pBtnClose})
        if (b)
            b->EnableWindow(show ? 0 : 1);
    m_bNextEnabled = !show;
    if (!m_pWaitDialog)
        return;
    m_pWaitDialog->CenterWindow(nullptr);
    m_pWaitDialog->ShowWindow(show ? 1 : 0);
}

void CPwdResetXmlDlg::ShowImportStep()
{
    SetStepPicture(u"step2.png");
    ShowBackUp(true);
    ShowImportStepTexts();
    m_savedExportPath = FieldText(m_pEditPath, MaxPath());
    SetEditText(m_pEditPath, u"");
    m_nStep = 2;
}

void CPwdResetXmlDlg::ResetToExportStep()
{
    m_nStep = 1;
    if (m_pInstruction)
        m_pInstruction->MoveWindow(30, 118, 620, 40);
}

void CPwdResetXmlDlg::OnBtnNext()
{
    const std::u16string path = GetPath();
    if (path.empty())
        return Message(u"Please select the file path.");
    if (!m_bSystemPage && !CheckExportPath(QString::fromStdU16String(path), ISFDialogEvent::GetUIWnd(), m_nStep == 1))
        return;
    ++m_nStep;
    if (m_nStep > 3) {
        if (ValidateInput() && m_pDialog)
            m_pDialog->MFCOK();
        m_nStep = 3;
        return;
    }
    auto page = m_page.lock();
    if (m_nStep == 2) {
        ShowWaiting(true);
        if (m_pInstruction)
            m_pInstruction->MoveWindow(30, 118, 620, 40);
        if (page)
            page->StartGetPwdDescriptionXML();
        return;
    }
    m_codes.clear();
    if (!page || !page->ImportResetResult(m_codes, m_strCreateTime)) {
        m_nStep = 2;
        return;
    }
    if (!page->MatchSerialNumbers(m_codes)) {
        m_nStep = 2;
        if (!m_bSystemPage)
            page->RestoreResetDevices();
        return;
    }
    SetStepPicture(u"step3.png");
    ShowBackUp(true);
    EnableBackUp(true);
    m_nextText = GetLangTextString(u"Finish");
    if (m_pBtnNext)
        m_pBtnNext->SetWindowTextW(m_nextText.c_str());
    ShowPathRow(false);
    if (m_pPathError)
        m_pPathError->ShowWindow(0);
    m_bPathError = false;
    SetInstructionText(GetLangTextString(u"You have choose ") + QString::number(m_nDeviceCount).toStdU16String() +
                       GetLangTextString(u" devices"));
    if (m_pInstruction)
        m_pInstruction->MoveWindow(100, 100, 350, 20);
    ShowStep3Group(true);
    SetEditText(m_pEditConfirm, u"");
    SetEditText(m_pEditNew, u"");
    const int phone = m_bNeedPhone && !m_bSystemPage ? 1 : 0;
    if (m_pPhoneLabel)
        m_pPhoneLabel->ShowWindow(phone);
    if (m_pEditPhone) {
        SetEditText(m_pEditPhone, u"");
        m_pEditPhone->ShowWindow(phone);
    }
    if (m_pRadio)
        m_pRadio->ShowWindow(phone);
    std::memset(m_szRealPhone, 0, sizeof(m_szRealPhone));
    std::memset(m_szShownPhone, 0, sizeof(m_szShownPhone));
}

void CPwdResetXmlDlg::OnBtnBackUp()
{
    m_nStep = m_nStep > 1 ? m_nStep - 1 : 1;
    if (m_nStep == 1) {
        ShowExportStepTexts(false);
        SetEditText(m_pEditPath, m_savedExportPath);
        return;
    }
    ShowImportStepTexts();
    ShowStep3Group(false);
    m_nextText = GetLangTextString(u"Next");
    if (m_pBtnNext)
        m_pBtnNext->SetWindowTextW(m_nextText.c_str());
    ShowPathRow(true);
    if (!m_bSystemPage)
        ShowBackUp(m_nStartStep == 1);
    CheckPathLength();
}

void CPwdResetXmlDlg::OnBtnBrowsePath()
{
    if (m_nStep == 1) {
        SF_FOLDER_RESULT folder{};
        if (ShowSFFileDialog(&folder, nullptr, 0, 0, nullptr, nullptr, nullptr, 0, nullptr,
                             ISFDialogEvent::GetUIWnd()))
            SetEditText(m_pEditPath, std::u16string(folder.szFolder) + u"/ExportFile.xml");
    } else if (m_nStep == 2) {
        char16_t path[520] = {0};
        char work[4160] = {0};
        if (ShowSFFileDialog(work, path, 520, 1, nullptr, nullptr, nullptr, 0x800006, u"*.xml",
                             ISFDialogEvent::GetUIWnd()))
            SetEditText(m_pEditPath, path);
    }
    CheckPathLength();
}

void CPwdResetXmlDlg::OnBtnClose()
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}

void CPwdResetXmlDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnClose();
}

void CPwdResetXmlDlg::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (m_bWriting || !text)
        return;
    std::u16string whole(text);
    std::u16string cut = whole.substr(0, 32);
    if (id == kEditNew || id == kEditConfirm) {
        (id == kEditNew ? m_bErrNew : m_bErrConfirm) =
            OnPasswordTyped(text, id == kEditNew ? m_pEditNew : m_pEditConfirm,
                            id == kEditNew ? m_pErrNew : m_pErrConfirm, m_bNumericOnly, m_bWriting,
                            id == kEditNew ? &m_strength : nullptr);
    } else if (id == kEditPhone) {
        const std::string typed = Utf8Of(whole.substr(0, 64)).substr(0, 32);
        char buffer[33] = {0};
        SafeStrCopy(buffer, sizeof(buffer), typed.c_str());
        MatchMaskedContact(buffer, static_cast<int>(std::strlen(buffer)), m_szShownPhone,
                           static_cast<int>(std::strlen(m_szShownPhone)), m_szRealPhone, sizeof(m_szRealPhone));
        SafeStrCopy(m_szShownPhone, sizeof(m_szShownPhone), buffer);
        SetEditText(m_pEditPhone, QString::fromUtf8(buffer).toStdU16String());
    }
    WipeU16(cut);
    WipeU16(whole);
}

bool CPwdResetXmlDlg::ValidateInput()
{
    std::u16string fresh = FieldText(m_pEditNew, 32);
    std::u16string confirm = FieldText(m_pEditConfirm, 32);
    std::u16string message;
    if (static_cast<int>(fresh.size()) < m_nMinLength)
        message = MinLengthMessage(m_nMinLength);
    else if (!m_bNumericOnly && !IsValidPasswordChars(fresh.c_str(), static_cast<int>(fresh.size())))
        message = GetLangTextString(u"Password input error.");
    else if (fresh != confirm)
        message = GetLangTextString(u"New passwords do not match.");
    else if (m_bNeedPhone && !m_bSystemPage) {
        const size_t n = std::strlen(m_szRealPhone);
        const bool checked = m_pRadio && m_pRadio->GetCheck();
        if ((n > 0 && n != 11) || (n == 0 && checked))
            message = GetLangTextString(u"The phone number format is not correct");
    }
    if (message.empty()) {
        ClearInput();
        m_strNewPassword = Utf8Of(fresh).substr(0, 32);
        m_strPhone = std::string(m_szRealPhone).substr(0, 15);
    }
    WipeU16(fresh);
    WipeU16(confirm);
    if (!message.empty())
        ShowMessageBox(message.c_str(), GetLangText(u"Attention"), ISFDialogEvent::GetUIWnd(), 0, 0);
    return message.empty();
}

void CPwdResetXmlDlg::GetResetInfo(std::string& newPassword, std::string& phone, int& reservedPhone,
                                   ResetCodeMap& codes, std::string& createTime) const
{
    newPassword = m_strNewPassword;
    phone = m_strPhone;
    reservedPhone = m_pRadio ? m_pRadio->GetCheck() : 0;
    codes.insert(m_codes.begin(), m_codes.end());
    createTime = m_strCreateTime;
}

void CPwdResetXmlDlg::ClearInput()
{
    WipeText(m_strNewPassword);
    WipeText(m_strPhone);
}

void CPwdResetXmlDlg::SetPwdSpecification(const tagNET_OUT_PWD_SPECI& rules)
{
    m_rules = rules;
    m_nMaxLength = rules.nMaxPwdLen;
    m_nMinLength = rules.nMinPwdLen;
    // A record without sensible bounds keeps the usual ones.
    if (m_nMaxLength < 1 || m_nMaxLength > 32)
        m_nMaxLength = 32;
    if (m_nMinLength < 1 || m_nMinLength > m_nMaxLength)
        m_nMinLength = m_nMaxLength < 8 ? m_nMaxLength : 8;
    m_bNumericOnly = RulesAllowDigitsOnly(rules);
    m_hintText = GetLangTextString(m_bNumericOnly ? kHintDigits : kHintDefault);
    if (m_pHint)
        m_pHint->SetStaticText(m_hintText.c_str());
    for (CSFEditCtrl* e : {m_pEditNew, m_pEditConfirm})
        if (e)
            e->SetMaxLength(m_nMaxLength);
}

void CPwdResetXmlDlg::ResetPwdSpecification()
{
    m_bNumericOnly = false;
    m_hintText = GetLangTextString(kHintDefault);
    if (m_pHint)
        m_pHint->SetStaticText(m_hintText.c_str());
    m_rules = tagNET_OUT_PWD_SPECI{};
    m_nMaxLength = 32;
    m_nMinLength = 8;
    for (CSFEditCtrl* e : {m_pEditNew, m_pEditConfirm})
        if (e)
            e->SetMaxLength(32);
}

CSFEditCtrl* CPwdResetXmlDlg::GetEdit(unsigned int id) const
{
    switch (id) {
    case kEditPath: return m_pEditPath;
    case kEditNew: return m_pEditNew;
    case kEditConfirm: return m_pEditConfirm;
    case kEditPhone: return m_pEditPhone;
    default: return nullptr;
    }
}

std::shared_ptr<CFindPasswordXmlDlg> CreateFindPasswordXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page,
                                                              void* parentWnd)
{
    auto dlg = std::make_shared<CFindPasswordXmlDlg>(page, parentWnd);
    dlg->CreateDlgWindow();
    return dlg;
}

CFindPasswordXmlDlg::CFindPasswordXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd)
    : CPwdResetXmlDlg(page, parentWnd)
{
    m_bSystemPage = true;
    SetNeedPhone(false);
}

void CFindPasswordXmlDlg::ShowExportStep(bool flag1, bool flag2)
{
    m_bFlag1 = flag1;
    m_bFlag2 = flag2;
    InitDialog(1, false);
}

void CFindPasswordXmlDlg::StartAtImportStep()
{
    InitDialog(2, false);
    ShowBackUp(true);
    EnableBackUp(false);
}

void CFindPasswordXmlDlg::GetResetInfo(char newPassword[33], std::string& createTime, ResetCodeMap& codes) const
{
    std::string password;
    std::string phone;
    int reserved = 0;
    CPwdResetXmlDlg::GetResetInfo(password, phone, reserved, codes, createTime);
    SafeStrCopy(newPassword, 33, password.c_str());
    WipeText(password);
}
