// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "pwdreset/ui/PwdResetQRDlg.h"
#include "base/SFFixedText.h"
#include "base/SFTraceLog.h"
#include "config/UIConfigStore.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/ProgramDir.h"
#include "helper/TextConvert.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include "pwdreset/QrCodeImage.h"
#include "security/WipeSecret.h"
#include "widgets/SFQTPictureCtrl.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"
#include <QFile>
#include <QString>
#include <cstring>

namespace {
const unsigned int kCombo = 608;
const unsigned int kEditCode = 609;
const int kWidth = 850;
const int kHeight = 600;
const char* const kNoContact = "XXXXXXXXXXX";

std::u16string W(const std::string& utf8) { return QString::fromStdString(utf8).toStdU16String(); }

CSFPictureCtrl* Picture(void* wnd, RECT rect, const char16_t* image, bool isPath)
{
    CSFPictureCtrl* p = CreateSFPictureCtrl(nullptr);
    p->Create(u"", WS_VISIBLE, rect, wnd, 0);
    if (image)
        p->SetImage(image, isPath);
    return p;
}
} // namespace

std::u16string MaskedSerialText(const std::string& serial)
{
    std::string shown = serial;
    if (serial.size() > 8)
        shown = serial.substr(0, 2) + std::string(serial.size() - 8, '*') + serial.substr(serial.size() - 6);
    return u"SN:" + W(shown);
}

std::shared_ptr<CPwdResetQRDlg> CreatePwdResetQRDlg(const std::weak_ptr<IPwdResetDialogOwner>& owner, void* parentWnd)
{
    return MakePwdResetDlg<CPwdResetQRDlg>(owner, parentWnd);
}

CPwdResetQRDlg::CPwdResetQRDlg(const std::weak_ptr<IPwdResetDialogOwner>& owner, void* parentWnd)
    : CPwdResetDlgBase(owner, parentWnd, kWidth, kHeight)
{
}

CPwdResetQRDlg::~CPwdResetQRDlg()
{
    ClearInput();
    DestroyWindows();
}

int CPwdResetQRDlg::OnInitDialog(int first)
{
    if (!first)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pBtnClose = CreateCloseButton(502, wnd, this, kWidth);
    CreateTextLabel(wnd, u"Find Mode", RECT{50, 50, 150, 72}, 6);
    m_pCombo = CreateSFComboBox(this);
    ImageComboBoxStyle skin;
    skin.comboImage = u"ComboBox_big.png";
    skin.comboNormalRect = u"0,0,500,21";
    skin.comboHoverRect = u"0,22,500,22";
    skin.comboOpenBelowRect = u"0,44,500,22";
    skin.comboOpenAboveRect = u"0,66,500,22";
    m_pCombo->SetSkin(&skin);
    m_pCombo->Create(WS_VISIBLE, RECT{160, 50, 260, 72}, wnd, kCombo);
    m_pCombo->AddString(GetLangText(u"QR Code"));
    m_pCombo->AddString(GetLangText(u"XML File"));
    m_pCombo->SetCurSel(0);
    Picture(wnd, RECT{1, 92, 899, 93}, u"border.png", false);
    m_pInstruction = CreateTextLabel(wnd, nullptr, RECT{60, 123, 400, 173}, 0);
    m_pInstruction->SetWordWrap(1);
    m_pQrPicture = Picture(wnd, RECT{120, 208, 320, 408}, nullptr, false);
    m_pQrPicture->ShowWindow(0);
    if (!m_bSystemPage)
        m_pSerial = CreateTextLabel(wnd, nullptr, RECT{60, 538, 360, 588}, 4);
    Picture(wnd, RECT{400, 103, 402, 453}, u"border.png", false);

    CreateTextLabel(wnd, u"Security Code", RECT{422, 133, 542, 158}, 4);
    m_pEditCode = CreatePasswordEdit(this, wnd, kEditCode, RECT{567, 129, 742, 157}, false, 64);
    if (!m_bSystemPage) {
        m_pPhoneLabel = CreateTextLabel(wnd, u"Registered Phone", RECT{422, 167, 542, 192}, 4);
        m_pEditPhone = CreatePasswordEdit(this, wnd, kEditPhone, RECT{567, 163, 742, 191}, false, 11);
        m_pEditPhone->SetNumType(1);
        CreateReservedPhoneBox(wnd, RECT{567, 196, 742, 224});
    } else {
        for (int i = 0; i < 2; ++i) {
            m_pGuideLabels[i] = CreateSFStatic(this);
            m_pGuideLabels[i]->Create(u"", WS_VISIBLE, RECT{60, 123 + 60 * i, 360, 163 + 60 * i}, wnd, 0);
            m_pGuideLabels[i]->ShowWindow(0);
        }
        m_pOtherMethod = CreateTextLabel(wnd, nullptr, RECT{60, 510, 360, 560}, 0x2014);
        m_pOtherMethod->SetStaticText(
            (GetLangTextString(u"If you select other method, please scan the result and send SMS to CMCC/CTCC: ") +
             W(kResetServiceSms))
                .c_str());
        m_pOtherMethod->ShowWindow(0);
    }
    // Both dialogs load the guide pictures; only the system page's shows them.
    const std::string folder = GetProgramDirUtf8();
    const char* names[2] = {"/WeiXin.bmp", "/APP.bmp"};
    for (int i = 0; i < 2; ++i) {
        m_pGuidePictures[i] = Picture(wnd, RECT{0, 0, 120, 120}, W(folder + names[i]).c_str(), true);
        m_pGuidePictures[i]->ShowWindow(0);
    }
    CreateTextLabel(wnd, u"New Password", RECT{422, 254, 542, 279}, 4);
    m_pEditNew = CreatePasswordEdit(this, wnd, kEditNew, RECT{567, 254, 742, 282}, true, 32);
    m_pErrNew = CreateInputErrorLabel(wnd, RECT{747, 256, 787, 276});
    m_strength.Create(wnd, 567, 297);
    CreateTextLabel(wnd, u"Confirm Password", RECT{422, 339, 542, 364}, 4);
    m_pEditConfirm = CreatePasswordEdit(this, wnd, kEditConfirm, RECT{567, 335, 742, 363}, true, 32);
    m_pErrConfirm = CreateInputErrorLabel(wnd, RECT{747, 337, 787, 357});
    // The system page's twin: a hint of 260 x 60, 10 pixels under the confirm field.
    const RECT hint = m_bSystemPage ? RECT{567, 373, 827, 433} : RECT{567, 368, 827, 418};
    CreateHint(wnd, hint);
    // Created to fit its text; the wrapped hint keeps its own box.
    RECT hintRect = hint;
    m_pHint->MoveWindow(&hintRect);
    // The interface language setting places the note, not a text of
    // the table; the twin's note has one place.
    const int noteTop = m_bSystemPage || CUIConfigStore::Instance().GetValues().nLanguage == UI_LANGUAGE_ENGLISH ? 463 : 443;
    CSFStatic* note =
        CreateTextLabel(wnd, u"*After you have set new password, please set password again in Search Setup.",
                        RECT{567, noteTop, 827, noteTop + 40}, 0x2014);
    note->SetTextColor(kTextDarkRed);
    RECT noteRect{567, noteTop, 827, noteTop + 40};
    note->MoveWindow(&noteRect);
    if (m_bSystemPage) {
        // A plain button with the primary pictures.
        m_pBtnOK = CreateSFButton(this);
        ImageButtonStyle skin = StemButtonSkin(u"primary_button_");
        m_pBtnOK->SetSkin(&skin);
        m_pBtnOK->Create(GetLangText(u"OK"), kStyleVisibleTabStop, RECT{0, 0, 78, 34}, wnd, 505);
    } else {
        m_pBtnOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    }
    if (m_bSystemPage)
        m_pBtnOK->MoveWindow(kWidth - 120, kHeight - 80, 82, 25);
    else
        m_pBtnOK->MoveWindow(kWidth - 120, kHeight - 80, 78, 34);

    m_pWaitDialog = CreateWaitBox(u"Getting,please wait...", wnd, m_pWaitEvent);
    return 1;
}

void CPwdResetQRDlg::PrepareQRMode(bool phoneCheck, bool phoneWay, bool emailWay, bool xmlWay, bool bit4Way)
{
    m_bPhoneCheck = phoneCheck;
    m_bPhoneWay = phoneWay;
    m_bEmailWay = emailWay;
    m_bXmlWay = xmlWay;
    m_bBit4Way = bit4Way;
    m_bSwitchToXml = false;
    if (m_pCombo) {
        m_pCombo->SetCurSel(0);
        m_pCombo->EnableWindow(xmlWay ? 1 : 0);
    }
    HideQr();
    m_strContact = kNoContact;
    if (m_pInstruction)
        m_pInstruction->MoveWindow(60, 123, 340, 50);
    if (phoneWay && !phoneCheck && !bit4Way) {
        if (m_pQrPicture)
            m_pQrPicture->MoveWindow(115, 193, 210, 210);
        SetInstructionText(GetLangTextString(u"Please scan two-dimension code,and edit a message to ") +
                       W(kResetServiceSms) + u".");
    } else {
        if (m_pQrPicture)
            m_pQrPicture->MoveWindow(120, 208, 200, 200);
        if (m_pSerial) {
            m_pSerial->MoveWindow(60, 538, 300, 50);
            m_pSerial->ShowWindow(1);
        }
        if (phoneWay || !phoneCheck)
            SetInstructionText(GetLangTextString(u"Please send QR scan results to ") + W(kResetServiceEmail) + u".");
        else
            SetInstructionText(std::u16string());
    }
    for (CSFEditCtrl* e : {m_pEditCode, m_pEditConfirm, m_pEditNew, m_pEditPhone})
        SetEditText(e, u"");
    if (m_pRadio)
        m_pRadio->SetCheck(1);
    std::memset(m_szMatchedPhone, 0, sizeof(m_szMatchedPhone));
    std::memset(m_szShownPhone, 0, sizeof(m_szShownPhone));
    m_strength.Light(0);
    m_bErrNew = m_bErrConfirm = false;
    for (CSFStatic* l : {m_pErrNew, m_pErrConfirm, m_pPhoneLabel})
        if (l)
            l->ShowWindow(0);
    if (m_pEditPhone)
        m_pEditPhone->ShowWindow(0);
    if (m_pRadio)
        m_pRadio->ShowWindow(0);
    EnableInputs(true);
}

void CPwdResetQRDlg::ShowWaitMessage(bool show) { ShowWaitBox(show); }

void CPwdResetQRDlg::SetSerialNumber(const std::string& serial)
{
    m_serialText = MaskedSerialText(serial);
    if (m_pSerial)
        m_pSerial->SetStaticText(m_serialText.c_str());
}

void CPwdResetQRDlg::EnableInputs(bool enable)
{
    m_bInputEnabled = enable;
    if (m_pCombo)
        m_pCombo->EnableWindow(enable && (m_bXmlWay || m_bSystemPage) ? 1 : 0);
    for (CSFEditCtrl* e : {m_pEditPhone, m_pEditCode, m_pEditNew, m_pEditConfirm})
        if (e)
            e->EnableWindow(enable ? 1 : 0);
    for (CSFButton* b : {m_pBtnOK, m_pBtnClose})
        if (b)
            b->EnableWindow(enable ? 1 : 0);
}

void CPwdResetQRDlg::Message(const char16_t* text, const char16_t* title)
{
    ShowMessageBox(GetLangText(text), GetLangText(title), ISFDialogEvent::GetUIWnd(), 0, 0);
}

void CPwdResetQRDlg::ShowPwdDescription(const tagNET_OUT_DESCRIPTION_FOR_RESET_PWD& record, const std::string& text,
                                        int ok, unsigned long error)
{
    EnableInputs(true);
    ShowWaitMessage(false);
    if (!ok) {
        const char16_t* message = u"Get password description failed.";
        switch (error) {
        case 0x800003F7: message = u"Encryption data failed."; break;
        case 0x800003FA: message = u"Security code error."; break;
        case 0x80000401: message = u"Password reset has been disabled."; break;
        case 0x80000002: message = u"Get password description time out."; break;
        case 0x80000064: message = u"password error"; break;
        case 0x80000450:
            message = u"Failed to check security code, you can use local GUI to reset the password";
            break;
        case 0x80000451:
            message = u"Failed to check security code, you can use app or tollerin to reset the password";
            break;
        case 0x80000452: message = u"Failed to check security code, you can use web to reset the password"; break;
        default: break;
        }
        if (m_bSystemPage && error >= 0x80000450 && error <= 0x80000452)
            message = u"Get password description failed.";
        return Message(message, u"Error");
    }
    if (!m_bPhoneWay && !m_bEmailWay)
        return Message(u"Password reset has been disabled.", u"Error");
    // The record's texts may fill their fields without a terminator.
    const std::string phone = FixedText(record.szCellPhone);
    const std::string mail = FixedText(record.szMailAddr);
    if (m_bPhoneWay) {
        if (!phone.empty())
            m_strContact = phone.substr(0, 32);
    } else if (!mail.empty()) {
        m_strContact = mail.substr(0, 63);
    }
    if (m_pCombo) {
        m_pCombo->ResetContent();
        m_pCombo->AddString(GetLangText(u"QR Code"));
        m_pCombo->AddString(GetLangText(u"XML File"));
        m_pCombo->SetCurSel(0);
    }
    if (m_bSystemPage && m_strContact == kNoContact) {
        // No reserved contact: straight on to the request file.
        m_bSwitchToXml = true;
        if (m_pDialog)
            m_pDialog->MFCCancel();
        return;
    }
    if (m_strContact == kNoContact && !m_bBit4Way) {
        const bool mailWay = !m_bPhoneWay;
        if (m_bXmlWay) {
            const int answer = ShowMessageBox(
                GetLangText(mailWay ? u"No email address is reserved, do you want to reset with xml?"
                                    : u"No phone number is reserved, do you want to reset with xml?"),
                GetLangText(u"Attention"), ISFDialogEvent::GetUIWnd(), 1, 0);
            m_bSwitchToXml = answer != 2;
        } else {
            ShowMessageBox(GetLangText(mailWay ? u"No email address is reserved!" : u"No phone number is reserved!"),
                           GetLangText(u"Attention"), ISFDialogEvent::GetUIWnd(), 0, 0);
            if (!mailWay)
                m_bSwitchToXml = false;
        }
        if (m_pDialog)
            m_pDialog->MFCCancel();
        return;
    }
    if (!m_bSystemPage)
        SetInstructionText(GetLangTextString(u"Please send QR scan results to ") + W(kResetServiceEmail) + u".");
    else if (m_bPhoneWay && m_bGuide)
        SetInstructionText(GetLangTextString(u"After scan success,security code will be send to ") + W(m_strContact) +
                       u".");
    else if (m_bPhoneWay)
        SetInstructionText(GetLangTextString(u"Please scan two-dimension code,and edit a message to ") +
                       W(kResetServiceSms) + u".");
    else if (!m_bGuide)
        SetInstructionText(GetLangTextString(u"Please send QR scan results to ") + W(kResetServiceEmail) + u".");
    else
        SetInstructionText(std::u16string());
    // The dialog shows the symbol from memory; "SN.bmp" holds the same one.
    const QImage image = MakeQrCodeImage(text, 4);
    auto* qt = dynamic_cast<CSFQTPictureCtrl*>(m_pQrPicture);
    if (image.isNull() || !qt || !WriteQRCodeBmp(text, QrCodeBmpPath()))
        return Message(u"Generate QR code failed.", u"Error");
    qt->SetPixmap(QPixmap::fromImage(image));
    qt->ShowWindow(1);
    m_bQrShown = true;
}

void CPwdResetQRDlg::SetPwdSpecification(const tagNET_OUT_PWD_SPECI& rules)
{
    // The system page's twin keeps the usual rules whatever the device says.
    if (m_bSystemPage)
        return;
    TakePwdRules(rules);
    if (m_bDigitsOnly && rules.nMaxPwdLen != 6)
        SF_TRACE_LOG(2, " CPwdResetQRDlg::SetPwdSpecification_digit: %d", rules.nMaxPwdLen);
    else if (!m_bDigitsOnly && rules.nMaxPwdLen != 32)
        SF_TRACE_LOG(2, " CPwdResetQRDlg::SetPwdSpecification_bytes: %d", rules.nMaxPwdLen);
}

void CPwdResetQRDlg::SetDefaultPwdSpecification() { RestoreDefaultPwdRules(); }

bool CPwdResetQRDlg::CheckInput()
{
    std::u16string fresh = FieldText(m_pEditNew, 32);
    std::u16string confirm = FieldText(m_pEditConfirm, 32);
    std::u16string code = FieldText(m_pEditCode, 15);
    std::u16string message;
    if (code.empty())
        message = GetLangTextString(u"SecurityCode can't be empty.");
    else if (!IsAlphaNumericW(code.c_str(), static_cast<int>(code.size())))
        message = GetLangTextString(u"SecurityCode shall only contain numbers and letters.");
    else
        message = PasswordProblem(fresh, confirm, m_bPhoneCheck && m_bBit4Way);
    const bool passed = message.empty();
    if (passed) {
        ClearInput();
        KeepPasswordAndPhone(fresh);
        m_strSecurityCode = SF_SOFT_BASE::WideToUtf8(code).substr(0, 15);
        m_nReservedCheck = m_pRadio ? m_pRadio->GetCheck() : 1;
    }
    WipeSecret(fresh);
    WipeSecret(confirm);
    WipeSecret(code);
    if (!passed)
        ShowMessageBox(message.c_str(), GetLangText(u"Attention"), ISFDialogEvent::GetUIWnd(), 0, 0);
    return passed;
}

void CPwdResetQRDlg::OnBtnOK()
{
    if (!CheckInput())
        return;
    EnableInputs(false);
    if (auto owner = m_owner.lock())
        owner->CheckSecurityCode(m_strSecurityCode, m_strPhone);
}

void CPwdResetQRDlg::ShowResetError(int ok, unsigned long error)
{
    EnableInputs(true);
    if (ok) {
        if (m_pDialog)
            m_pDialog->MFCOK();
        return;
    }
    if (error == 0x80000401)
        return Message(u"Password reset has been disabled.", u"Error");
    if (m_bSystemPage)
        return Message(u"SecurityCode error or invalid.", u"Error");
    if (error == 0x80000002)
        return Message(u"Time out", u"Error");
    if (m_bBit4Way) {
        QString format = QString::fromStdU16String(GetLangTextString(u"Security code %S or phone %S not match"));
        const int first = format.indexOf(QStringLiteral("%S"));
        if (first >= 0)
            format.replace(first, 2, QStringLiteral("%1"));
        const int second = format.indexOf(QStringLiteral("%S"));
        if (second >= 0)
            format.replace(second, 2, QStringLiteral("%2"));
        const std::u16string text = format.arg(QString::fromStdString(m_strSecurityCode), QString::fromStdString(m_strPhone))
                                        .left(1023)
                                        .toStdU16String();
        ShowMessageBox(text.c_str(), GetLangText(u"Error"), ISFDialogEvent::GetUIWnd(), 0, 0);
        return;
    }
    Message(u"Security code error", u"Error");
}

void CPwdResetQRDlg::GetResetInput(char newPassword[33], char securityCode[9], char phone[16],
                                   int& reservedPhoneCheck) const
{
    CopyBoundedText(newPassword, 33, m_strNewPassword.c_str(), FieldCode::Local);
    CopyBoundedText(securityCode, 9, m_strSecurityCode.c_str(), FieldCode::Utf8);
    CopyBoundedText(phone, 16, m_strPhone.c_str(), FieldCode::Utf8);
    reservedPhoneCheck = m_nReservedCheck;
}

void CPwdResetQRDlg::ClearInput()
{
    WipeSecret(m_strNewPassword);
    WipeSecret(m_strSecurityCode);
    WipeSecret(m_strPhone);
}

void CPwdResetQRDlg::OnBtnClose()
{
    m_bSwitchToXml = false;
    if (m_pDialog)
        m_pDialog->MFCCancel();
}

void CPwdResetQRDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnClose();
}

void CPwdResetQRDlg::SelectChanged(int id, int index)
{
    if (id != static_cast<int>(kCombo) || index != 1)
        return;
    m_bSwitchToXml = true;
    if (m_pDialog)
        m_pDialog->MFCCancel();
}

void CPwdResetQRDlg::OnOtherTextChange(unsigned int id, const std::u16string& text)
{
    if (id != kEditCode)
        return;
    std::string bytes = SF_SOFT_BASE::WideToUtf8(text);
    if (bytes.size() > 8) {
        bytes.resize(8);
        // Whole characters only: drop a cut multi-byte tail.
        const std::u16string kept = QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()))
                                        .remove(QChar(0xFFFD))
                                        .toStdU16String();
        SetEditText(m_pEditCode, kept);
    }
}

CSFEditCtrl* CPwdResetQRDlg::GetEdit(unsigned int id) const
{
    switch (id) {
    case kEditCode: return m_pEditCode;
    case kEditPhone: return m_pEditPhone;
    case kEditNew: return m_pEditNew;
    case kEditConfirm: return m_pEditConfirm;
    default: return nullptr;
    }
}

void CPwdResetQRDlg::HideQr()
{
    // The previous device's symbol goes, file and picture.
    QFile::remove(QString::fromStdString(QrCodeBmpPath()));
    if (m_pQrPicture) {
        m_pQrPicture->ShowWindow(0);
        if (auto* qt = dynamic_cast<CSFQTPictureCtrl*>(m_pQrPicture))
            qt->SetPixmap(QPixmap());
    }
    m_bQrShown = false;
}

void CPwdResetQRDlg::SetContactUnknown() { m_strContact = kNoContact; }

void CPwdResetQRDlg::PlaceInstruction(int left, int top, int right, int bottom)
{
    PlaceLTRB(m_pInstruction, left, top, right, bottom);
}

void CPwdResetQRDlg::PlaceQr(int left, int top, int right, int bottom)
{
    PlaceLTRB(m_pQrPicture, left, top, right, bottom);
}

void CPwdResetQRDlg::ResetInputs()
{
    for (CSFEditCtrl* e : {m_pEditCode, m_pEditConfirm, m_pEditNew, m_pEditPhone})
        SetEditText(e, u"");
    m_strength.Light(0);
    m_bErrNew = m_bErrConfirm = false;
    for (CSFStatic* l : {m_pErrNew, m_pErrConfirm})
        if (l)
            l->ShowWindow(0);
}

void CPwdResetQRDlg::STATIC_OnMouseMove(unsigned int, unsigned int, POINT point)
{
    if (!m_bSystemPage)
        return;
    auto show = [this](int which, bool on, RECT place) {
        m_bGuideShown[which] = on;
        if (!m_pGuidePictures[which])
            return;
        if (on)
            PlaceLTRB(m_pGuidePictures[which], place);
        m_pGuidePictures[which]->ShowWindow(on ? 1 : 0);
    };
    if (point.x >= 180 && point.x <= 270 && point.y >= 120 && point.y <= 140) {
        show(0, true, RECT{270, 5, 390, 125});
        return;
    }
    show(0, false, RECT{});
    show(1, point.x >= 140 && point.x <= 240 && point.y >= 190 && point.y <= 210, RECT{240, 70, 360, 190});
}

std::shared_ptr<CFindPasswordDlg> CreateFindPasswordDlg(const std::weak_ptr<IPwdResetDialogOwner>& owner,
                                                        void* parentWnd)
{
    return MakePwdResetDlg<CFindPasswordDlg>(owner, parentWnd);
}

CFindPasswordDlg::CFindPasswordDlg(const std::weak_ptr<IPwdResetDialogOwner>& owner, void* parentWnd)
    : CPwdResetQRDlg(owner, parentWnd)
{
    m_bSystemPage = true;
}

void CFindPasswordDlg::PrepareQRMode(bool guide, bool phoneWay, bool emailWay, bool fourth)
{
    m_bGuide = guide;
    m_bFourth = fourth;
    SetWays(phoneWay, emailWay);
    SetSwitchToXml(false);
    if (GetCombo())
        GetCombo()->SetCurSel(0);
    HideQr();
    SetContactUnknown();
    const bool guided = phoneWay && guide;
    for (CSFStatic* l : m_pGuideLabels)
        if (l)
            l->ShowWindow(guided ? 1 : 0);
    if (m_pOtherMethod)
        m_pOtherMethod->ShowWindow(guided ? 1 : 0);
    if (guided) {
        if (m_pGuideLabels[0])
            m_pGuideLabels[0]->MoveWindow(60, 123, 300, 40);
        if (m_pGuideLabels[1])
            m_pGuideLabels[1]->MoveWindow(60, 183, 300, 50);
        PlaceInstruction(60, 243, 360, 293);
        PlaceQr(115, 294, 325, 503);
        SetInstructionText(GetLangTextString(u"After scan success,security code will be send to ") +
                           QString::fromUtf8("XXXXXXXXXXX").toStdU16String() + u".");
        if (m_pOtherMethod)
            m_pOtherMethod->MoveWindow(60, 510, 300, 50);
    } else if (phoneWay) {
        PlaceInstruction(60, 123, 360, 173);
        PlaceQr(115, 193, 325, 403);
        SetInstructionText(GetLangTextString(u"Please scan two-dimension code,and edit a message to ") +
                           QString::fromUtf8(kResetServiceSms).toStdU16String() + u".");
    } else {
        PlaceInstruction(60, 123, 360, 173);
        PlaceQr(120, 208, 320, 408);
        SetInstructionText(guide ? std::u16string()
                                 : GetLangTextString(u"Please save the QR code image first and then send to ") +
                                       QString::fromUtf8(kResetServiceEmail).toStdU16String() +
                                       GetLangTextString(u" as the attachment."));
    }
    ResetInputs();
}

void CFindPasswordDlg::GetResetInput(char newPassword[33], char securityCode[9]) const
{
    char phone[16];
    int reserved = 0;
    CPwdResetQRDlg::GetResetInput(newPassword, securityCode, phone, reserved);
}
