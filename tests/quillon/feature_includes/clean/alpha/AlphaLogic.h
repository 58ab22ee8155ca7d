// A feature includes services freely.
#include "alpha/AlphaApi.h"
#include "helper/Text.h"
