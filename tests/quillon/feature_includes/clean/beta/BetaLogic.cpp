// Beta reaches alpha only through alpha's named interface.
#include "alpha/AlphaApi.h"
