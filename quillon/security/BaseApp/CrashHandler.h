// Crash handling: a fatal signal writes a crash report (signal and backtrace, no memory
// contents) into a dump folder that only the user can read, then ends the process.
#pragma once

#include <string>

typedef int (*CrashGuardedFunc)(void* a, void* b);

// With true, installs the process-wide handler (exit code 1; 23 when a second fault hits
// while a report is being written). Returns 0.
int InstallCrashHandler(bool useUnhandledFilter);

// Runs fn(a, b) under the chosen handler and returns its result; 1 when fn is null. Without
// the process-wide handler, a handler for memory, instruction and arithmetic faults (exit
// code 2) is in place only while fn runs.
int RunWithCrashHandler(CrashGuardedFunc fn, void* a, void* b, bool useUnhandledFilter);
int RunWithCrashFilter(CrashGuardedFunc fn, void* a, void* b);
int RunWithCrashVectored(CrashGuardedFunc fn, void* a, void* b);

// Folder of the crash reports; default: the program's folder followed by "/CrashDump".
// The folder is created (mode 0700) when a handler is installed.
void SetCrashDumpFolder(const std::string& folder);
// The report file: <folder>/<program file name>.dmp (mode 0600).
std::string GetCrashDumpPath();
