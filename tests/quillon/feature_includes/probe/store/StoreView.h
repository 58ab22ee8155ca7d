// A service naming a feature's header in angle brackets is caught as well.
#include <vector>
#include <beta/BetaLogic.h>
