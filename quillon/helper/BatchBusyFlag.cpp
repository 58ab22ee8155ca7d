#include "helper/BatchBusyFlag.h"

std::atomic<int> BatchBusyFlag{0};

bool TryBeginBatch()
{
    int clear = 0;
    return BatchBusyFlag.compare_exchange_strong(clear, 1);
}

void EndBatch() { BatchBusyFlag.store(0); }
