// A service: it may include services, and no feature, not even through that
// feature's named interface.
#include "helper/Text.h"
#include "alpha/AlphaApi.h"
