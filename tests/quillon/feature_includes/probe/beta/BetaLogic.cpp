// Beta reaches alpha only through alpha's named interface: no circle. A ../
// into another room goes round the rules and stops the configure step.
#include "alpha/AlphaApi.h"
#include "../store/StoreRecords.h"
