#include "support/FileTestSupport.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "log/Log.h"

extern char** environ;

namespace sectest {

int RunTool(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

const std::vector<ForeignName>& ForeignNames()
{
    static const std::vector<ForeignName> names = {
        {"a link", false,
         [](const std::string& at, const std::string& victim) { return ::symlink(victim.c_str(), at.c_str()) == 0; }},
        {"a second name", false,
         [](const std::string& at, const std::string& victim) { return ::link(victim.c_str(), at.c_str()) == 0; }},
        {"a pipe", false, [](const std::string& at, const std::string&) { return ::mkfifo(at.c_str(), 0600) == 0; }},
        {"another user's file", true,
         [](const std::string& at, const std::string&) {
             WriteFile(at, "foreign");
             return ::chown(at.c_str(), 4321, 4321) == 0;
         }},
    };
    return names;
}

bool ReadsAPipeWithoutWaiting(const std::string& path, const std::function<void()>& read)
{
    if (::mkfifo(path.c_str(), 0600) != 0)
        return false;
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread reader([&]() {
        read();
        done.set_value();
    });
    const bool quick = finished.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // A reader waiting in open or read ends once a writer came and went.
    while (finished.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
    reader.join();
    return quick;
}

std::string ToHex(const unsigned char* p, size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s.push_back(digits[p[i] >> 4]);
        s.push_back(digits[p[i] & 15]);
    }
    return s;
}

std::string FromHex(const std::string& hex)
{
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

TempDir::TempDir()
{
    char tmpl[] = "/tmp/quillon_secXXXXXX";
    char* p = mkdtemp(tmpl);
    path_ = p ? p : "/tmp";
}

TempDir::~TempDir()
{
    std::error_code ec;
    if (path_ != "/tmp") std::filesystem::remove_all(path_, ec);
}

TraceCapture::TraceCapture()
{
    TRACE_LOG_PARAM param;
    std::memset(&param, 0, sizeof(param));
    std::snprintf(param.szLogFile, sizeof(param.szLogFile), "%s", (dir_ / "trace.log").c_str());
    TraceLogOpen(&param);
}

TraceCapture::~TraceCapture()
{
    TraceLogClose();
}

std::string TraceCapture::Text() const
{
    return ReadFile(dir_ / "trace.log");
}

bool MakeRsaKey(const std::string& keyPath, const std::string& pubPath, int bits)
{
    if (RunTool({"openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt",
                 "rsa_keygen_bits:" + std::to_string(bits), "-out", keyPath}) != 0)
        return false;
    return pubPath.empty() ||
           RunTool({"openssl", "pkey", "-in", keyPath, "-pubout", "-out", pubPath}) == 0;
}

}  // namespace sectest

namespace sectest {

std::string OpenResetRequest(const std::string& file, const std::string& keyPath, const std::string& workDir,
                             std::string* keyBlock)
{
    const std::string bytes = ReadFile(file);
    if (bytes.size() < 276) return "<short>";
    const std::string wrapped = workDir + "/wrapped.bin";
    const std::string block = workDir + "/block.bin";
    WriteFile(wrapped, bytes.substr(16, 256));
    if (RunTool({"openssl", "pkeyutl", "-decrypt", "-inkey", keyPath, "-pkeyopt", "rsa_padding_mode:pkcs1", "-in",
                 wrapped, "-out", block}) != 0)
        return "<rsa failed>";
    const std::string key = ReadFile(block);
    if (keyBlock) *keyBlock = key;
    if (key.size() != 48) return "<bad key block>";
    const std::string content = workDir + "/content.bin";
    const std::string out = workDir + "/content.out";
    WriteFile(content, bytes.substr(276));
    if (RunTool({"openssl", "enc", "-d", "-aes-256-cbc", "-K",
                 ToHex(reinterpret_cast<const unsigned char*>(key.data()), 32), "-iv",
                 ToHex(reinterpret_cast<const unsigned char*>(key.data()) + 32, 16), "-in", content, "-out",
                 out}) != 0)
        return "<aes failed>";
    return ReadFile(out);
}

}  // namespace sectest
