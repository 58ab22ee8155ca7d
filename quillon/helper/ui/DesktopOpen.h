#pragma once
// Opening a file or address with the desktop's handler (browser, document
// viewer). Interface thread only.
#include <string>

// Opens target (an address or a local path); when nothing can open it (no
// browser, no viewer) says so in a message box that names it, and returns false.
// Without the desktop's opener the box says that it is missing.
bool OpenOnDesktop(const std::u16string& target, void* parent);

// What the user is to install when the desktop's opener (xdg-open) is not on
// the path; empty when it is there.
std::u16string MissingDesktopOpenerText();
