// A ../ to a file of the room passes; one to a file the room does not hold
// leaves it (the compiler finds that one elsewhere).
#include "../GammaLogic.h"
#include "../helper/Text.h"
// Another feature's page internal in angle brackets.
#include <beta/ui/BetaInternal.h>
