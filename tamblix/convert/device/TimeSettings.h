// Automatic maintenance and time settings of a device ("AutoMaintain",
// "Locales", "NTP"). Layouts belong to the library's binary interface.
#pragma once

#include "tamblix/TimeRecords.h"

// Versioned copy of the Locales record (both dwSize values decide each field).
void SizedCopyLocales(const void* source, void* destination);
