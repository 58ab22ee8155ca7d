// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "pwdreset/ui/PwdResetXmlDlg.h"
#include "base/SFFixedText.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/UserFolders.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/PathCheck.h"
#include "helper/ui/SkinnedControls.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include "security/WipeSecret.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWinTypes.h"
#include "widgets/SFWindowStyles.h"
#include <QAbstractButton>
#include <QString>
#include <algorithm>
#include <cstring>

namespace {
const unsigned int kEditPath = 0;
const int kWidth = 700;
const int kHeight = 370;
// The system configuration page's twin is lower and lays out its rows by its own rectangles.
const int kSystemHeight = 340;
const char16_t* const kExportText =
    u"Please export the password reset request file first and then send to your local agent, salesperson or "
    u"technical support.";
const char16_t* const kImportText = u"Please import the authorization file named 'result'.";
} // namespace

std::u16string DefaultExportPath()
{
    // A default name in the user's documents, not in the program's folder.
    return QString::fromStdString(DefaultExportFolder() + "/ExportFile.xml").toStdU16String();
}

std::shared_ptr<CPwdResetXmlDlg> CreatePwdResetXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd)
{
    return MakePwdResetDlg<CPwdResetXmlDlg>(page, parentWnd);
}

CPwdResetXmlDlg::CPwdResetXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd)
    : CPwdResetDlgBase(page, parentWnd, kWidth, kHeight)
{
    // No length rule until the device's rules (or the usual ones) are given.
    m_nMinLength = 0;
}

CPwdResetXmlDlg::CPwdResetXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd, bool systemPage)
    : CPwdResetDlgBase(page, parentWnd, kWidth, systemPage ? kSystemHeight : kHeight)
{
    m_bSystemPage = systemPage;
}

CSFButton* CPwdResetXmlDlg::CreateStepButton(const char16_t* key, unsigned int id, void* wnd, int kind)
{
    if (!m_bSystemPage)
        return CreateStyledButton(GetLangText(key), id, wnd, this, kind);
    // The twin's buttons are plain ones with the primary pictures.
    CSFButton* button = CreateSFButton(this);
    ImageButtonStyle skin = StemButtonSkin(u"primary_button_");
    button->SetSkin(&skin);
    button->Create(GetLangText(key), kStyleVisibleTabStop, RectXYWH(0, 0, 78, 34), wnd, id);
    return button;
}

CPwdResetXmlDlg::~CPwdResetXmlDlg()
{
    ClearInput();
    DestroyWindows();
}

int CPwdResetXmlDlg::OnInitDialog(int first)
{
    if (!first)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    const int W = m_nWidth;
    const int H = m_nHeight;
    const bool twin = m_bSystemPage;
    m_pBtnClose = CreateCloseButton(502, wnd, this, W);
    m_pStepPicture = CreateSFPictureCtrl(nullptr);
    m_pStepPicture->Create(u"", WS_VISIBLE, twin ? RECT{20, 50, 650, 90} : RECT{30, 50, 660, 90}, wnd, 0);
    m_pStepPicture->SetImage(u"step1.png", false);
    // The titles stand over the picture's three bands.
    const int titleLeft[2][3] = {{30, 258, 493}, {40, 250, 460}};
    const char16_t* titles[3] = {u"Export XML", u"Import XML", u"Modify Password"};
    for (int i = 0; i < 3; ++i) {
        const int left = titleLeft[twin ? 1 : 0][i];
        CreateTextLabel(wnd, titles[i], RECT{left, 50, left + 150, 90}, 5);
    }
    m_pInstruction = CreateTextLabel(wnd, nullptr, RECT{30, 100, 530, 120}, 0);
    m_pInstruction->SetWordWrap(1);
    SetInstructionText(GetLangTextString(u"Please export XML file,and email this file to customer service of the "
                                         u"address:") +
                       QString::fromUtf8(kResetServiceEmail).toStdU16String());
    m_pPathLabel = CreateTextLabel(wnd, u"Export Path:", RECT{30, 170, 130, 195}, 4);
    m_pEditPath = CreateSFEditCtrl(this, 1);
    m_pEditPath->SetSkin(u"bg_edit.png");
    m_pEditPath->Create(WS_VISIBLE, RECT{135, 167, 505, 196}, wnd, kEditPath, false, 0);
    m_pEditPath->SetMaxLength(520);
    m_pEditPath->SetReadOnly(1);
    m_pEditPath->SetWindowTextW(DefaultExportPath().c_str());
    m_pBtnBrowse = CreateStepButton(u"BrowsePath", 1102, wnd, 0);
    // Its two captions ("BrowsePath", "Open") are shown whole at one width.
    m_pBtnBrowse->MoveWindow(
        515, 168, std::max(CaptionWidth(m_pBtnBrowse, u"BrowsePath", 80), CaptionWidth(m_pBtnBrowse, u"Open", 80)), 25);
    if (!twin) {
        m_pPathError = CreateTextLabel(wnd, u"Path length error", RECT{135, 206, 505, 235}, 0);
        m_pPathError->SetTextColor(kTextRed);
        m_pPathError->ShowWindow(0);
    }
    m_pBtnNext = CreateStepButton(u"Next", 607, wnd, 0);
    const int buttonW = twin ? 72 : 78, buttonH = twin ? 25 : 34;
    m_pBtnNext->MoveWindow(W - 100, twin ? H - 35 : H - 45, buttonW, buttonH);
    m_pBtnBackUp = CreateStepButton(u"BackUp", 606, wnd, 1);
    m_pBtnBackUp->MoveWindow(30, twin ? H - 35 : H - 45, buttonW, buttonH);
    if (twin)
        m_pBtnBackUp->ShowWindow(0);

    m_pNewLabel = CreateTextLabel(wnd, u"New Password", RECT{100, 140, 220, 165}, 0);
    m_pEditNew = CreatePasswordEdit(this, wnd, kEditNew, RECT{230, 136, 420, 164}, true, 32);
    m_pErrNew = CreateInputErrorLabel(wnd, RECT{425, 136, 465, 156});
    m_strength.Create(wnd, 230, 179);
    const int confirmTop = twin ? 211 : 201;
    m_pConfirmLabel = CreateTextLabel(wnd, u"Confirm Password", RECT{100, confirmTop + 4, 220, confirmTop + 29}, 0);
    m_pEditConfirm = CreatePasswordEdit(this, wnd, kEditConfirm, RECT{230, confirmTop, 420, confirmTop + 28}, true, 32);
    m_pErrConfirm = CreateInputErrorLabel(wnd, RECT{425, confirmTop, 465, confirmTop + 20});
    CreateHint(wnd, twin ? RECT{230, 249, 530, 289} : RECT{230, 234, 680, 284});
    if (!twin) {
        m_pPhoneLabel = CreateTextLabel(wnd, u"Registered Phone for xml", RECT{100, 294, 220, 319}, 4);
        m_pEditPhone = CreatePasswordEdit(this, wnd, kEditPhone, RECT{230, 290, 420, 318}, false, 11);
        m_pEditPhone->SetNumTypeEx(1);
        CreateReservedPhoneBox(wnd, RECT{425, 290, 615, 318});
    }
    m_pNote = CreateTextLabel(wnd, u"*After you have set new password, please set password again in Search Setup.",
                              twin ? RECT{120, 299, 570, 326} : RECT{120, H - 35, 570, H - 8}, 0x2014);
    m_pNote->SetTextColor(kTextDarkRed);
    ShowStep3Group(false);

    m_pWaitDialog = CreateWaitBox(u"Exporting,please wait...", wnd, m_pWaitEvent);
    return 1;
}

void CPwdResetXmlDlg::SetInstruction(const char16_t* key) { SetInstructionText(GetLangTextString(key)); }

int CPwdResetXmlDlg::CaptionWidth(CSFButton* button, const char16_t* key, int width)
{
    // The button draws its caption 2 pixels in from each side.
    auto* push = dynamic_cast<QAbstractButton*>(button);
    return push
               ? std::max(width,
                          push->fontMetrics().horizontalAdvance(QString::fromStdU16String(GetLangTextString(key))) + 4)
               : width;
}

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
        m_pInstruction->MoveWindow(30, 125, 600, 20);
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
        m_pInstruction->MoveWindow(30, 125, 600, 20);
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
    for (CSFButton* b : {m_pBtnNext, m_pBtnBrowse, m_pBtnClose})
        if (b)
            b->EnableWindow(show ? 0 : 1);
    m_bNextEnabled = !show;
    ShowWaitBox(show);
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
        m_pInstruction->MoveWindow(30, 125, 600, 20);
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
    auto page = m_owner.lock();
    if (m_nStep == 2) {
        ShowWaiting(true);
        if (m_pInstruction)
            m_pInstruction->MoveWindow(30, 125, 600, 20);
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
    std::memset(m_szMatchedPhone, 0, sizeof(m_szMatchedPhone));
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

bool CPwdResetXmlDlg::ValidateInput()
{
    std::u16string fresh = FieldText(m_pEditNew, 32);
    std::u16string confirm = FieldText(m_pEditConfirm, 32);
    // The system page's dialog asks for 8 characters whatever the device's rules, in a text of its own.
    const std::u16string message = m_bSystemPage && fresh.size() < 8
                                       ? GetLangTextString(u"New Password length can't be less than 8 bytes.")
                                       : PasswordProblem(fresh, confirm, m_bNeedPhone && !m_bSystemPage);
    if (message.empty()) {
        ClearInput();
        KeepPasswordAndPhone(fresh);
    }
    WipeSecret(fresh);
    WipeSecret(confirm);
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
    WipeSecret(m_strNewPassword);
    WipeSecret(m_strPhone);
}

void CPwdResetXmlDlg::SetPwdSpecification(const tagNET_OUT_PWD_SPECI& rules) { TakePwdRules(rules); }

void CPwdResetXmlDlg::ResetPwdSpecification() { RestoreDefaultPwdRules(); }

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
    return MakePwdResetDlg<CFindPasswordXmlDlg>(page, parentWnd);
}

CFindPasswordXmlDlg::CFindPasswordXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd)
    : CPwdResetXmlDlg(page, parentWnd, true)
{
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
    CopyBoundedText(newPassword, 33, password.c_str(), FieldCode::Local);
    WipeSecret(password);
}
