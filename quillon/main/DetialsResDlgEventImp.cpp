/*
 * Turns the operation number and result codes of one device into texts and shows them in a dialog
 * of three rows: address, operation and result. The fill of each family makes its texts with that
 * family's static methods and passes them to SetValues, which makes the window if needed, sets the
 * values and lets FitResult match the height to the result. Fixed texts are language keys, looked
 * up each time a text is built. Either the parent window or this object may destroy the dialog
 * first, so GetDialog must be asked before a control is touched.
 */
#include "main/DetialsResDlgEventImp.h"

#include "helper/ErrorText.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/SkinnedControls.h"
#include "main/MainFrameEventImp.h"
#include "widgets/SFWindowStyles.h"

#include <QString>

#include <algorithm>
#include <map>
#include <optional>

namespace {

const int kWidth = 550;
const int kHeight = 250;
// The result row starts here; the dialog grows below it to show a long result
// whole, up to a height at which the result scrolls instead.
const int kResultTop = 160;
const int kResultBottomMargin = 10;
const int kMaxHeight = 640;
const char16_t* const kCrlf = u"\r\n";

std::u16string T(const char16_t* key)
{
    return GetLangTextString(key);
}

// Ends the text with a line break, so that results put one after another each start on a line of
// their own.
std::u16string Line(const char16_t* key)
{
    return T(key) + kCrlf;
}

// A number that is not in the table gives an empty text, so the operation row stays blank instead
// of showing a wrong name.
std::u16string Named(const std::map<int, const char16_t*>& names, int operation)
{
    auto it = names.find(operation);
    return it == names.end() ? std::u16string() : T(it->second);
}

// The common configuration results 1 to 15; 0 for any other code.
const char16_t* CommonResultKey(int result)
{
    static const std::map<int, const char16_t*> keys = {
        {1, u"Success"},
        {2, u"Failed to encoded config."},
        {3, u"Set Video Config Failed."},
        {4, u"Set config file faild."},
        {5, u"Operate With High Level Security Error"},
        {6, u"System is busy."},
        {7, u"acount is blocklisted"},
        {8, u"acount locked"},
        {9, u"Account has been registered."},
        {10, u"Time out"},
        {11, u"Account doesn't exist."},
        {12, u"Incorrect username or password."},
        {13, u"Login Error"},
        {14, u"Connection failed."},
        {15, u"Set ACS Config Failed."},
    };
    auto it = keys.find(result);
    return it == keys.end() ? nullptr : it->second;
}

// Table A, with the family's own failure details for result 16.
template <class Detail>
std::u16string CommonResultText(int result, uint32_t deviceError, Detail detail)
{
    // The order of the tests decides the wording: codes 1 to 15 have a fixed text and ignore both
    // the device error and the detail, so neither can change what a success reads.
    if (const char16_t* key = CommonResultKey(result))
        return Line(key);
    // The detail is a callable, not a ready text, so a family's failure wording is worked out for
    // result 16 alone.
    if (result == 16)
        return detail();
    // Result 17 with a device error of 0 has nothing to look up; it falls through to the Fail
    // line, as 18 or -1 does.
    if (result == 17 && deviceError != 0)
        return GetDeviceErrorText(deviceError);
    return Line(u"Fail");
}

// Result 16 of the alarm-user and audio/SIP families: the failure details they word alike;
// `own` words a family's own details (nullopt: the common wording).
template <class Own>
std::u16string FailDetailText(int result, uint32_t deviceError, int failDetail, Own own)
{
    // Details 0, 1 and 5 are worded here before `own` is asked, so a family cannot word them
    // differently. A new family detail must therefore use another number.
    return CommonResultText(result, deviceError, [failDetail, own]() -> std::u16string {
        switch (failDetail) {
        case 0:
            return Line(u"Fail");
        case 1:
            return Line(u"Allocate memory failed");
        case 5:
            return Line(u"Failed to parse content!");
        default: {
            // An empty string from `own` is an answer and is shown as a blank result; nullopt
            // alone brings the common wording.
            std::optional<std::u16string> text = own(failDetail);
            return text ? *text : Line(u"Config unsuccessfully.");
        }
        }
    });
}

// A success shows only as the first line; every failure gets its line.
template <class FailureLine>
void AppendResult(std::u16string& text, int result, FailureLine failureLine)
{
    // Whether `text` is still empty is the only state kept between calls. The results 1, 1 give
    // one Success line; 10, 1 give only the time-out line, since the text is no longer empty at
    // the second; 1, 10 give both lines.
    if (result != 1)
        text += failureLine();
    else if (text.empty())
        text += Line(u"Success");
}

// These codes are numbered apart from the common results: a time-out is 51 here and 10 there, and
// 2 is a login error here but an encoding failure there. A code must be looked up in the table of
// its own family; one without an entry gives null.
const char16_t* SysConfigErrorKey(int code)
{
    static const std::map<int, const char16_t*> keys = {
        {1, u"Success"},
        {2, u"Login Error"},
        {11, u"Failed, Not match with this device or video file is destory!"},
        {12, u"Security Code is invalid"},
        {13, u"Can't find device's SN"},
        {14, u"Encryption data failed"},
        {15, u"New password illegal"},
        {16, u"Security code error"},
        {17, u"Not same factory,set failed"},
        {24, u"Not find the configure"},
        {25, u"Identificate Export Failed"},
        {26, u"Encryption Export Failed"},
        {27, u"Encryption Export Failed readonly"},
        {28, u"CA Import Failed"},
        {29, u"CRL Import Failed"},
        {30, u"User Import Failed"},
        {31, u"Identification Import Failed"},
        {32, u"Encryption Import Failed"},
        {33, u"Certificate not found"},
        {34, u"Internal error"},
        {35, u"Failed to get device ID"},
        {36, u"Illegal certificate documents"},
        {37, u"Certificate sn duplication or error"},
        {38, u"Illegal certificate general name"},
        {39, u"Root certificate is not imported or dose not exist"},
        {40, u"Certificate revoked"},
        {41, u"Certificate not available,not valid,expired"},
        {42, u"Certificate signature mismatch"},
        {43, u"Exceeding certificate import upper limit"},
        {44, u"Certificate file does not exist"},
        {45, u"Error checking returned data"},
        {46, u"Device not support this operation"},
        {49, u"Password reset has been disabled."},
        {51, u"Time out"},
        {52, u"Incorrect username or password"},
        {53, u"Account doesn't exist"},
        {54, u"Login over time."},
        {55, u"Account has been registered"},
        {56, u"Account has been locked"},
        {57, u"Account is in the blocklist"},
        {58, u"System is busy"},
        {59, u"Connection failed"},
        {77, u"Unknown error"},
        {101, u"Operate With High Level Security Error"},
        {102, u"Export PackConfig failed"},
        {103, u"Import PackConfig failed"},
        {104, u"PackConfig Not Found"},
        {105, u"Device NO Support PN"},
        {111, u"not authorized"},
        {112, u"Error checking return data"},
        {115, u"Allocate memory failed"},
    };
    auto it = keys.find(code);
    return it == keys.end() ? nullptr : it->second;
}

std::u16string SysConfigErrorText(int code)
{
    // This text is joined from two keys that are translated separately, so it cannot stand in the
    // table, which holds one key for each code.
    if (code == 113)
        return T(u"Incorrect username or password") +
               T(u", please set password again in Search Setup or re-import the modified (*.csv) file");
    const char16_t* key = SysConfigErrorKey(code);
    return T(key ? key : u"Fail");
}

std::u16string StaticText(CSFStatic* label)
{
    if (!label)
        return std::u16string();
    // The size passed on counts char16_t units, not bytes. The buffer starts zeroed, and the
    // string made from it ends at the first zero.
    std::vector<char16_t> buffer(4096, 0);
    label->GetStaticText(buffer.data(), static_cast<int>(buffer.size()));
    return std::u16string(buffer.data());
}

} // namespace

CDetialsResDlgEventImp::CDetialsResDlgEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame)
    : m_mainFrame(mainFrame)
{
}

CDetialsResDlgEventImp::~CDetialsResDlgEventImp()
{
    // Cleared before the delete, so that GetDialog gives null to anything that calls back while
    // the widget is going.
    m_pDialog = nullptr;
    // The QPointer turns null by itself when the parent has already destroyed the widget, and
    // deleting null does nothing. Deleting through the raw m_pDialog would destroy the widget a
    // second time in that case.
    delete m_dialogWidget.data();
}

void CDetialsResDlgEventImp::CreateDlg()
{
    // Stays null when the main frame is already gone; the dialog is then made without a parent.
    void* parent = nullptr;
    if (auto frame = m_mainFrame.lock())
        parent = frame->GetMainWnd();
    m_pDialog = CreateFramedDialog(this, parent, u"Details", kWidth, kHeight);
    // Two pointers are kept for one window: m_pDialog remembers that it was made, and this one
    // tells whether it still lives. If the dialog is null or is not a QWidget, this stays null and
    // the fills show nothing.
    m_dialogWidget = dynamic_cast<QWidget*>(m_pDialog);
}

int CDetialsResDlgEventImp::OnInitDialog(int fromCreate)
{
    // The controls are built only when the flag is set, so a call without it does not put a second
    // set on top of the first.
    if (!fromCreate)
        return 1;
    void* wnd = GetUIWnd();
    RECT caption = RectLTRB(100, 80, 200, 100);
    RECT value = RectLTRB(250, 80, 500, 100);
    auto make = [wnd](const RECT& rc, const char16_t* text) {
        CSFStatic* label = CreateSFStatic(nullptr);
        label->Create(text, kStyleVisibleTabStop, rc, wnd, 0);
        label->SetTextAlignFlag(0);
        return label;
    };
    // Moves a rectangle one row down, keeping its height and leaving a gap of 20. From 80 to 100
    // it goes to 120 to 140 and then to 160 to 180, which is why kResultTop is 160; changing the
    // first row or the gap means changing that constant too.
    auto next = [](RECT& rc) {
        const int height = rc.bottom - rc.top;
        rc.top = rc.bottom + 20;
        rc.bottom = rc.top + height;
    };
    m_pIpCaption = make(caption, GetLangText(u"IP"));
    m_pIpValue = make(value, u"");
    next(caption);
    next(value);
    m_pTypeCaption = make(caption, GetLangText(u"Operation Type"));
    m_pTypeValue = make(value, u"");
    next(caption);
    next(value);
    m_pResultCaption = make(caption, GetLangText(u"Operation Result"));
    // Several result lines wrap below the row, a long word where the line
    // ends; the dialog grows to show them all, or they scroll.
    value.bottom = kHeight - kResultBottomMargin;
    // At the start the result takes 160 to 240: the top comes from the third row and the bottom is
    // 250 less the margin of 10.
    m_pResultValue = CreateSFTextBrowser(nullptr);
    m_pResultValue->Create(u"", kStyleVisibleTabStop, value, wnd, 0);
    m_pResultValue->SetWordWrap(1);
    // The button carries id 2, the one that rejects the dialog, so closing needs no handler of its
    // own in this class.
    m_pClose = CreateCloseButton(2, wnd, this, kWidth);
    return 1;
}

void CDetialsResDlgEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    // Escape (27) and Enter (13) both cancel, as the dialog only shows values and has nothing to
    // accept. GetDialog is asked first because m_pDialog keeps its old value after the widget has
    // gone.
    if ((key == 27 || key == 13) && GetDialog())
        m_pDialog->MFCCancel();
}

void CDetialsResDlgEventImp::SetValues(const char* address, const std::u16string& operation,
                                       const std::u16string& result)
{
    // The family fills and SetResultDetails all end here, so a deferred dialog is made by the
    // first fill.
    EnsureDialog();
    // The window can still be null after EnsureDialog, when making it failed or the main window
    // has already destroyed it. The new values are then dropped.
    if (!GetDialog())
        return;
    // A null address becomes an empty text. The UTF-8 bytes are converted to UTF-16, which the
    // labels take.
    const std::u16string ip = QString::fromUtf8(address ? address : "").toStdU16String();
    if (m_pIpValue)
        m_pIpValue->SetStaticText(ip.c_str());
    if (m_pTypeValue)
        m_pTypeValue->SetStaticText(operation.c_str());
    if (m_pResultValue) {
        // The text must be in place before FitResult, which measures what the control holds at
        // that moment.
        m_pResultValue->SetStaticText(result.c_str());
        FitResult();
    }
}

void CDetialsResDlgEventImp::FitResult()
{
    // Only the left and right edges of the old rectangle are kept; the top and bottom are set anew
    // below, so an earlier, longer result leaves no trace in the layout.
    RECT rc = m_pResultValue->GetGeometry();
    int width = 0, height = 0;
    m_pResultValue->GetTextSize(width, height);
    // A line's leading of room below the last line.
    const int dialogHeight = std::min(kMaxHeight, std::max(kHeight, kResultTop + height + 6 + kResultBottomMargin));
    // A text 200 high needs 160 + 200 + 6 + 10 = 376, and the result then runs from 160 to 366. A
    // text 30 high comes to 206 and is raised to 250; one 600 high comes to 776 and is held at
    // 640, where the result scrolls.
    m_pDialog->MoveWindow(0, 0, kWidth, dialogHeight);
    rc.top = kResultTop;
    rc.bottom = dialogHeight - kResultBottomMargin;
    m_pResultValue->MoveWindow(&rc);
}

// For callers that have their texts ready: both are shown as given, without a lookup.
void CDetialsResDlgEventImp::SetResultDetails(const char* address, const std::u16string& operation,
                                              const std::u16string& result)
{
    SetValues(address, operation, result);
}

std::u16string CDetialsResDlgEventImp::AlarmUserOperationText(int operation)
{
    static const std::map<int, const char16_t*> names = {
        {0, u"SinglePoint"}, {1, u"NetWork Termi"}, {2, u"Modify User Password"},
        {3, u"WireZone"},    {4, u"AlarmMode"},     {5, u"Alarmd"},
        {6, u"DisAlarmd"},   {7, u"Reserved Info"}, {8, u"IPCInfo"},
    };
    return Named(names, operation);
}

std::u16string CDetialsResDlgEventImp::AlarmUserResultText(int operation, int failDetail, uint32_t deviceError,
                                                           int result)
{
    return FailDetailText(result, deviceError, failDetail, [operation](int detail) -> std::optional<std::u16string> {
        // The meaning of detail 2 depends on the operation. With result 16, operation 5 reads as a
        // wrong password, while operations 3 and 4 ask the user to disarm first.
        if (detail == 2) {
            static const std::map<int, const char16_t*> byOperation = {
                {6, u"Current state is disarmed."}, {5, u"Alarmd Password error."},
                {3, u"Please disarm first."},       {4, u"Please disarm first."},
                {7, u"Please input correct reserve info."}, {8, u"IPC information incorrect."},
            };
            auto it = byOperation.find(operation);
            // An operation without an entry, such as 0, gives an empty result here and not the
            // common wording, because an empty string is not nullopt.
            return it == byOperation.end() ? std::u16string() : Line(it->second);
        }
        if (detail == 3)
            return operation == 6 ? Line(u"Disarm password error.") : std::u16string();
        // Other details go back to FailDetailText: detail 4 reads "Config unsuccessfully."
        return std::nullopt;
    });
}

void CDetialsResDlgEventImp::SetAlarmUserResultDetails(const char* address, int operation, int failDetail,
                                                       uint32_t deviceError, int result)
{
    SetValues(address, AlarmUserOperationText(operation),
              AlarmUserResultText(operation, failDetail, deviceError, result));
}

std::u16string CDetialsResDlgEventImp::AudioSipOperationText(int operation)
{
    static const std::map<int, const char16_t*> names = {{0, u"ZDO SIP"}, {1, u"Audio"}};
    return Named(names, operation);
}

std::u16string CDetialsResDlgEventImp::AudioSipResultText(int operation, int failDetail, uint32_t deviceError,
                                                          int result)
{
    return FailDetailText(result, deviceError, failDetail, [operation](int detail) -> std::optional<std::u16string> {
        switch (detail) {
        case 2:
            // Operation 0 blames the SIP data and operation 1 the device; another operation number
            // gives an empty result.
            if (operation == 0)
                return Line(u"SIP's Info error.");
            return operation == 1 ? Line(u"The Device don't support.") : std::u16string();
        case 3:
            return operation == 0 ? Line(u"SIP's Info error.") : std::u16string();
        // Unlike details 2 and 3, this one reads the same for each operation.
        case 4:
            return Line(u"Incorrect user name or password");
        default:
            return std::nullopt;
        }
    });
}

void CDetialsResDlgEventImp::SetAudioSipResultDetails(const char* address, int operation, int failDetail,
                                                      uint32_t deviceError, int result)
{
    SetValues(address, AudioSipOperationText(operation),
              AudioSipResultText(operation, failDetail, deviceError, result));
}

std::u16string CDetialsResDlgEventImp::DevConfigOperationText(int operation)
{
    static const std::map<int, const char16_t*> names = {
        {1, u"Encode Config"}, {2, u"IMAGE"}, {3, u"FileManage"}, {4, u"ACS Config"}, {5, u"Android Operator"},
        {11, u"Network"},
    };
    return Named(names, operation);
}

std::u16string CDetialsResDlgEventImp::DevConfigResultText(const std::vector<int>& results)
{
    // An empty list of results leaves this empty, so the dialog shows a blank result and not a
    // success.
    std::u16string text;
    for (int result : results) {
        AppendResult(text, result, [result] {
            // This family has no failure detail or device error to show, so 16 and 17 read "Fail"
            // here, like an unknown code.
            const char16_t* key = CommonResultKey(result);
            return Line(key ? key : u"Fail");
        });
    }
    return text;
}

void CDetialsResDlgEventImp::SetDevConfigResultDetails(const char* address, int operation,
                                                       const std::vector<int>& results)
{
    SetValues(address, DevConfigOperationText(operation), DevConfigResultText(results));
}

std::u16string CDetialsResDlgEventImp::MaintainOperationText(int operation)
{
    // 8 and 9 share one text, and 5 has none, so an operation 5 shows a blank row.
    static const std::map<int, const char16_t*> names = {
        {0, u"Sync PC"},  {1, u"Manual Sync"}, {2, u"Auto Reboot"},     {3, u"Manual Reboot"},
        {4, u"Restore"},  {6, u"DST Save"},    {7, u"NTP Save"},        {8, u"Modify Password"},
        {9, u"Modify Password"},
    };
    return Named(names, operation);
}

std::u16string CDetialsResDlgEventImp::MaintainResultText(uint32_t error)
{
    char16_t buffer[1024] = {};
    // The error number is first turned into a text, and that text is then itself the key for the
    // language lookup.
    GetSdkErrorText(buffer, 1024, error);
    return T(buffer);
}

void CDetialsResDlgEventImp::SetMaintainResultDetails(const char* address, int operation, uint32_t error)
{
    SetValues(address, MaintainOperationText(operation), MaintainResultText(error));
}

std::u16string CDetialsResDlgEventImp::BuildingOperationText(int operation)
{
    // The family has this one operation; another number leaves the row blank.
    return operation == 34 ? T(u"Building Config") : std::u16string();
}

std::u16string CDetialsResDlgEventImp::BuildingResultText(int result)
{
    // Here 0 is the success and 1 a failure, unlike in the common table, where 1 is the success.
    // These results must not go through AppendResult, which takes 1 for a success. Code 10 has no
    // entry and reads "Fail".
    static const std::map<int, const char16_t*> keys = {
        {0, u"Success"},
        {1, u"IP Config Failed!"},
        {2, u"IP Config Failed![NetWork TimeOut]"},
        {3, u"IP Config Failed![UserName or Password error]"},
        {4, u"The device is offline or the multicast network is unreachable!"},
        {5, u"login failed!"},
        {6, u"Login Failed![NetWork TimeOut]"},
        {7, u"Login Failed![UserName or Password error]"},
        {8, u"ZDO Type Config Failed!"},
        {9, u"RoomNum Rule Config Failed!"},
        {11, u"SIP Server Type Config Failed!"},
        {12, u"Building Num or Unit Num Config Failed!"},
        {13, u"Room num or ZDO num Config Failed!"},
        {14, u"Relation Config Failed!"},
        {15, u"Reboot Failed!"},
        {16, u"Device Type Not Supported!"},
        {17, u"SIP Server Config Failed!"},
    };
    auto it = keys.find(result);
    // A result without a text of its own must not leave the previous device's result on screen.
    return T(it == keys.end() ? u"Fail" : it->second);
}

void CDetialsResDlgEventImp::SetBuildingResultDetails(const char* address, int operation, int result,
                                                      const std::u16string& note)
{
    SetValues(address, BuildingOperationText(operation), WithNote(BuildingResultText(result), note));
}

std::u16string CDetialsResDlgEventImp::SysConfigOperationText(int operation)
{
    // Several numbers share a text, such as 16 to 22, so the number cannot be told from what is
    // shown. 34 has no entry here because BuildingOperationText names it.
    static const std::map<int, const char16_t*> names = {
        {0, u"Sync PC"},
        {1, u"Manual Sync"},
        {2, u"Auto Reboot"},
        {3, u"Manual Reboot"},
        {4, u"Default Device"},
        {5, u"Default Except"},
        {6, u"DST Save"},
        {7, u"NTP Save"},
        {8, u"Modify Password"},
        {9, u"Modify Password"},
        {10, u"Get Video Password"},
        {14, u"GB28181 Configure"},
        {15, u"Export Request"},
        {16, u"Import Certificate"},
        {17, u"Import Certificate"},
        {18, u"Import Certificate"},
        {19, u"Import Certificate"},
        {20, u"Import Certificate"},
        {21, u"Import Certificate"},
        {22, u"Import Certificate"},
        {25, u"Server Info"},
        {26, u"Export PackConfig"},
        {27, u"Import PackConfig"},
        {28, u"Save Video Standard"},
        {29, u"CGI Command"},
        {30, u"Card Number Convert"},
        {31, u"Modify Tcp Port"},
        {32, u"Query System Log"},
        {33, u"OSDPEnable"},
        {35, u"Face Operator"},
        {36, u"AutoRegister"},
    };
    return Named(names, operation);
}

std::u16string CDetialsResDlgEventImp::SysConfigResultText(const std::vector<int>& results,
                                                           const std::vector<uint32_t>& deviceErrors)
{
    // Device errors belong to results by their index. A list of another length cannot be matched,
    // so it is left out as a whole and each result keeps its own wording.
    const bool paired = deviceErrors.size() == results.size();
    std::u16string text;
    for (size_t i = 0; i < results.size(); ++i) {
        // A device error other than 0 replaces the text of its result, even when that result is 1.
        // Results 51, 1 with errors 0, 5 give the time-out line and then the text of device error
        // 5.
        if (paired && deviceErrors[i] != 0) {
            if (deviceErrors[i] == 0x80000019u)
                text += Line(u"The current account does not have this operation permission");
            else
                text += GetDeviceErrorText(deviceErrors[i]) + kCrlf;
            // Without this the same result would add a second line through AppendResult.
            continue;
        }
        // The lambda may refer to `results` because it is run, if at all, before AppendResult
        // returns. SysConfigErrorText gives no line break, so one is added here.
        AppendResult(text, results[i], [&results, i] { return SysConfigErrorText(results[i]) + kCrlf; });
    }
    return text;
}

void CDetialsResDlgEventImp::SetSysConfigResultDetails(const char* address, int operation,
                                                       const std::vector<int>& results,
                                                       const std::vector<uint32_t>& deviceErrors,
                                                       const std::u16string& note)
{
    SetValues(address, SysConfigOperationText(operation), WithNote(SysConfigResultText(results, deviceErrors), note));
}

std::u16string CDetialsResDlgEventImp::GetAddressText() const
{
    // The label pointers are not cleared when the window is destroyed from outside, so the dialog
    // is tested before a label is read. With no window the value reads as empty.
    return GetDialog() ? StaticText(m_pIpValue) : std::u16string();
}

std::u16string CDetialsResDlgEventImp::GetOperationText() const
{
    return GetDialog() ? StaticText(m_pTypeValue) : std::u16string();
}

std::u16string CDetialsResDlgEventImp::GetResultText() const
{
    return GetDialog() ? StaticText(m_pResultValue) : std::u16string();
}

std::shared_ptr<CDetialsResDlgEventImp> CreateDetialsResDlgEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame,
                                                                    bool deferDialog)
{
    // The object is held by a shared_ptr before CreateDlg hands out `this`, so shared_from_this
    // already works for calls made while the window is being created.
    auto dialog = std::make_shared<CDetialsResDlgEventImp>(mainFrame);
    if (!deferDialog)
        dialog->CreateDlg();
    return dialog;
}

void CDetialsResDlgEventImp::EnsureDialog()
{
    // Tests the raw pointer and not GetDialog: once the main window has destroyed the dialog,
    // m_pDialog is still set, and a late fill does not make a second window.
    if (!m_pDialog)
        CreateDlg();
}
