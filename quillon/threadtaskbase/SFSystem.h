// System calls the program needs: sleeping, opening a file or address with
// the desktop's handler, and the current thread's id.
#pragma once

#include <functional>
#include <string>

namespace SF_SOFT_BASE {

class CSFSystem {
public:
    CSFSystem() = delete;

    static void Sleep(unsigned int milliseconds);

    // Opens a local path (UTF-8, absolute or relative to the working folder)
    // or a web/mail address with the desktop's default handler. The text is
    // passed as one URL, never through a shell. False when no handler opened it.
    static bool ShellOpen(const char *pathOrAddress);
    // Where ShellOpen hands the URL (ShellOpenTarget's text); tests replace
    // it, an empty function restores the desktop.
    static void SetShellOpener(std::function<bool(const std::string &url)> opener);
    static bool HasShellOpener();

    // The URL that ShellOpen would hand to the desktop; empty for no input.
    static std::string ShellOpenTarget(const char *pathOrAddress);

    static unsigned int GetCurrentThreadId();
};

} // namespace SF_SOFT_BASE
