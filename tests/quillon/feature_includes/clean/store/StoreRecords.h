// A service that includes a service.
#include "helper/Text.h"
