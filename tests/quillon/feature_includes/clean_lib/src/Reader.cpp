// A room beside quillon/: ../ within it.
#include "../include/lib/Reader.h"
#include <lib/Reader.h>
