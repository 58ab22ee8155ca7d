// A page of one feature reaching into another's pages: the offered header
// passes, the internal one stops the configure step.
#include "alpha/ui/AlphaOwn.h"
#include "beta/ui/BetaOffered.h"
#include "beta/ui/BetaInternal.h"
#include "helper/ui/SkinnedControls.h"
