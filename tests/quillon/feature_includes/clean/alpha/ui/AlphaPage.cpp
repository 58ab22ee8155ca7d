// ../ to a file of its own room, and another feature's offered page header.
#include "../AlphaLogic.h"
#include "beta/ui/BetaOffered.h"
