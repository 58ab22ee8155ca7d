#pragma once
// Opening a file or address with the desktop's handler (browser, document
// viewer). Interface thread only.
#include <string>

// Opens target (an address or a local path); when nothing can open it (no
// browser, no viewer) says so in a message box that names it, and returns false.
bool OpenOnDesktop(const std::u16string& target, void* parent);
