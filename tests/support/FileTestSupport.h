// Helpers shared by the security and sysconfig tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sectest {

// Runs a program (found on PATH) with an argument list, output discarded; its exit code.
int RunTool(const std::vector<std::string>& argv);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& data);
std::string ToHex(const unsigned char* p, size_t n);
std::string FromHex(const std::string& hex);

// What may lie at a name a writer opens that is no file of this user's own
// with one name: make puts it at `at` (a link to victim, a second name of
// victim, a pipe, another user's file of a few bytes); false when it could not.
struct ForeignName
{
    const char* what;
    bool needsRoot; // making another user's file takes root
    bool (*make)(const std::string& at, const std::string& victim);
};
const std::vector<ForeignName>& ForeignNames();

// Makes a pipe at path and runs read, which must come back without waiting
// for a writer: false when it still waited after a few seconds (the pipe is
// then opened for writing and closed, so that the read ends).
bool ReadsAPipeWithoutWaiting(const std::string& path, const std::function<void()>& read);

// A fresh temporary folder, removed with its contents on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Sends trace-log entries to a temporary file for the object's lifetime.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    std::string Text() const;

private:
    TempDir dir_;
};

// The plain text of an encrypted reset request, opened with the private key and
// the openssl tool (work files go to workDir); "<...>" texts name a failed step.
std::string OpenResetRequest(const std::string& file, const std::string& keyPath, const std::string& workDir,
                             std::string* keyBlock = nullptr);

// An RSA key pair and a CA made with the openssl tool (2048-bit unless stated).
bool MakeRsaKey(const std::string& keyPath, const std::string& pubPath, int bits = 2048);

}  // namespace sectest
