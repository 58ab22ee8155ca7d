#pragma once
// Non-zero while a workbook batch runs. Searches, list changes and the user
// settings refuse while it is set; the batch tab sets it when a run starts and
// the end of the run clears it once.
#include <atomic>
#include <functional>

extern std::atomic<int> BatchBusyFlag;

// Sets the flag when it was clear; false when a batch already runs.
bool TryBeginBatch();
void EndBatch();
inline bool IsBatchRunning() { return BatchBusyFlag.load() != 0; }

// The program's exit stops a running batch: rows not started yet are left
// unrun, the outcomes so far are written back, and no message is shown.
// ended runs (on the thread that ends the batch) once the batch has ended.
// False, and ended is dropped, when no batch runs.
bool StopBatchForExit(std::function<void()> ended);
// True from StopBatchForExit until the next batch begins.
bool BatchStoppedForExit();
// The exit's wait ran out while the batch was still in a row: the device
// library is ended under it, so a device call of that row fails for the exit,
// not for the device. Called before the library ends.
void CutBatchForExit();
// True from CutBatchForExit (while a batch ran) until the next batch begins.
bool BatchCutByExit();
