// ../ to a file of its own room, and another feature's offered page header.
#include "../AlphaLogic.h"
#include "beta/ui/BetaOffered.h"
// The angle form under the same rules: an offered header, and outside ones.
#include <beta/ui/BetaOffered.h>
#include <QtWidgets/QWidget>
#include <vector>
