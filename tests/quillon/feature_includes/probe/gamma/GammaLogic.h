// Gamma reaches into alpha beside its named interface.
#include "alpha/AlphaApi.h"
#include "alpha/AlphaRecords.h"
