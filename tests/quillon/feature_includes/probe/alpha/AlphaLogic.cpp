// Alpha reaches gamma's logic while gamma reaches alpha's: a circle.
#include "gamma/GammaLogic.h"
