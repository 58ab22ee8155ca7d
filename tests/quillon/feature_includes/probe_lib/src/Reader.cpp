// A room beside quillon/: ../ within it passes, out of it stops the configure.
#include "../include/lib/Reader.h"
#include <../../probe/store/StoreRecords.h>
