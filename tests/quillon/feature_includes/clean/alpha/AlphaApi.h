// The named interface of alpha.
#include "store/StoreRecords.h"
