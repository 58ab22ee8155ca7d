#pragma once
// Notice record that the list control sends with its notify messages (78).
// Built zeroed on the sender's stack, valid only during the send.
#include <cstdint>

struct ListItemNotice {
    // Notice header: sender window, sender id, code (all 0). Pointer-sized words.
    void* hwndFrom = nullptr;
    uintptr_t idFrom = 0;
    uint32_t code = 0;
    int32_t iItem = -1;     // row, -1 for an item in no table
    int32_t iSubItem = -1;  // column
    uint32_t uNewState = 0;
    uint32_t uOldState = 0;
    uint32_t uChanged = 0;
    int32_t ptX = 0;
    int32_t ptY = 0;
    int32_t lParam = 0;  // the item's user data
    uint32_t flags = 0;
};
