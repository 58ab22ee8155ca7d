#pragma once
// The main window's result-details entries: each fills the one "Details"
// dialog (DetialsResDlgEventImp.h) and runs it, centred, until it is closed.
// Interface thread only; nothing happens when the main window is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMainFrameEventImp;
class CDetialsResDlgEventImp;

// Where the main window keeps the dialogs of this folder among its pages.
enum MAIN_FRAME_DIALOG_SLOT {
    MAIN_FRAME_SLOT_USER_SETTINGS = 110,
    MAIN_FRAME_SLOT_RESULT_DETAILS = 117,
};

std::shared_ptr<CDetialsResDlgEventImp> GetResultDetailsDlg(const std::weak_ptr<CMainFrameEventImp>& frame);

void ShowResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address,
                       const std::u16string& operation, const std::u16string& result);
void ShowAlarmUserResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                                int failDetail, uint32_t deviceError, int result);
void ShowAudioSipResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                               int failDetail, uint32_t deviceError, int result);
void ShowMaintainResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                               uint32_t error);
void ShowBuildingResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                               int result, const std::u16string& note = std::u16string());
void ShowSysConfigResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                                int result);
// The note, when not empty, follows the results (the account a device refused).
void ShowSysConfigResultDetailsEx(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address,
                                  int operation, const std::vector<int>& results,
                                  const std::vector<uint32_t>& deviceErrors,
                                  const std::u16string& note = std::u16string());
void ShowDevConfigResultDetails(const std::weak_ptr<CMainFrameEventImp>& frame, const char* address, int operation,
                                int result);
