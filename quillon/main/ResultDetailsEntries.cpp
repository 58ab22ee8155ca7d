/*
 * Registers the result-details page with the main window and lets other code show an operation's
 * outcome in it. Each Show function wraps its arguments in a lambda that calls one setter of the
 * page's controller and hands that lambda to Run. Run finds the controller through
 * GetResultDetailsDlg, makes sure its dialog exists, lets the lambda fill it and then stays in the
 * modal loop.
 */
#include "main/ResultDetailsEntries.h"

#include "main/DetialsResDlgEventImp.h"
#include "main/MainFrameEventImp.h"

#include <functional>

namespace {

// Made while the main window builds its pages, after the search settings
// page; its window when first run.
const int kCreationStep = STEP_DEVICE_CONFIG;

// The slot given here is the one GetResultDetailsDlg asks for. If the two differ, the lookup no
// longer finds this page and the Show functions end without showing anything.
QUILLON_REGISTER_MAIN_FRAME_PAGE(MAIN_FRAME_SLOT_RESULT_DETAILS, kCreationStep,
                                 [](const std::weak_ptr<CMainFrameEventImp>& frame) -> std::shared_ptr<IMainFramePage> {
                                     return CreateDetialsResDlgEventImp(frame, true);
                                 });

// Calls fill before it returns and doesn't keep it, so the callers' lambdas may capture their
// arguments by reference.
void Run(const std::weak_ptr<CMainFrameEventImp>& frame, const std::function<void(CDetialsResDlgEventImp&)>& fill)
{
    // This shared pointer keeps the controller alive through the modal loop, even if the main
    // window lets go of its page meanwhile.
    auto dialog = GetResultDetailsDlg(frame);
    if (dialog)
        dialog->EnsureDialog();
    // Tested again after EnsureDialog, which may have left no dialog; fill is then not called.
    if (!dialog || !dialog->GetDialog())
        return;
    fill(*dialog);
    dialog->GetDialog()->CenterWindow(nullptr);
    dialog->GetDialog()->DoModalDlg();
}

} // namespace

std::shared_ptr<CDetialsResDlgEventImp> GetResultDetailsDlg(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    // The cast gives null for an empty slot or a page of another type, so callers have one null
    // test for these and for a window that is gone.
    return main ? std::dynamic_pointer_cast<CDetialsResDlgEventImp>(main->GetPage(MAIN_FRAME_SLOT_RESULT_DETAILS))
                : nullptr;
}

void ShowResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address,
                       const std::u16string& operation, const std::u16string& result)
{
    Run(frame, [&](CDetialsResDlgEventImp& d) { d.SetResultDetails(address, operation, result); });
}

void ShowAlarmUserResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                                int failDetail, uint32_t deviceError, int result)
{
    // operation, failDetail and result are all int: swapped arguments would still compile, so keep
    // the setter's order.
    Run(frame, [&](CDetialsResDlgEventImp& d) {
        d.SetAlarmUserResultDetails(address, operation, failDetail, deviceError, result);
    });
}

void ShowAudioSipResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                               int failDetail, uint32_t deviceError, int result)
{
    Run(frame, [&](CDetialsResDlgEventImp& d) {
        d.SetAudioSipResultDetails(address, operation, failDetail, deviceError, result);
    });
}

void ShowMaintainResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                               uint32_t error)
{
    Run(frame, [&](CDetialsResDlgEventImp& d) { d.SetMaintainResultDetails(address, operation, error); });
}

void ShowBuildingResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                               int result, const std::u16string& note)
{
    Run(frame, [&](CDetialsResDlgEventImp& d) { d.SetBuildingResultDetails(address, operation, result, note); });
}

void ShowSysConfigResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                                int result)
{
    // A single result travels as a list of one with no device errors: result 5 becomes {5} and {}.
    Run(frame, [&](CDetialsResDlgEventImp& d) { d.SetSysConfigResultDetails(address, operation, {result}, {}); });
}

void ShowSysConfigResultDetailsEx(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address,
                                  int operation, const std::vector<int>& results,
                                  const std::vector<uint32_t>& deviceErrors, const std::u16string& note)
{
    Run(frame, [&](CDetialsResDlgEventImp& d) {
        d.SetSysConfigResultDetails(address, operation, results, deviceErrors, note);
    });
}

void ShowDevConfigResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                                int result)
{
    Run(frame, [&](CDetialsResDlgEventImp& d) { d.SetDevConfigResultDetails(address, operation, {result}); });
}
