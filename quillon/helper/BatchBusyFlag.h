#pragma once
// Non-zero while a workbook batch runs. Searches, list changes and the user
// settings refuse while it is set; the batch tab sets it when a run starts and
// the end of the run clears it once.
#include <atomic>

extern std::atomic<int> BatchBusyFlag;

// Sets the flag when it was clear; false when a batch already runs.
bool TryBeginBatch();
void EndBatch();
inline bool IsBatchRunning() { return BatchBusyFlag.load() != 0; }
