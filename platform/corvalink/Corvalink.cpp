#include "corvalink/corvalink.h"
#include "corvalink/CorvaControl.h"
