// Beta reaches alpha only through alpha's named interface: no circle.
#include "alpha/AlphaApi.h"
