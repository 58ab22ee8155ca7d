// A service's build tool: ../ within the service.
#include "../StoreRecords.h"
