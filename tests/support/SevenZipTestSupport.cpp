#include "support/SevenZipTestSupport.h"

#include "support/FileTestSupport.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sevenziptest {

namespace {

uint32_t Crc32(const std::string& bytes)
{
    static uint32_t table[256] = {};
    if (table[1] == 0)
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void Le(std::string& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The archive's number form: the first byte 0xFF says that eight bytes follow.
void Number(std::string& out, uint64_t value)
{
    out += static_cast<char>(0xFF);
    Le(out, value, 8);
}

std::string Bits(const std::vector<bool>& flags)
{
    std::string out((flags.size() + 7) / 8, '\0');
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            out[i / 8] = static_cast<char>(out[i / 8] | (0x80 >> (i % 8)));
    return out;
}

} // namespace

std::string DeclaredArchive(const std::vector<DeclaredEntry>& entries)
{
    const size_t kPacked = 16; // what each declared member really stores
    std::string packed, header;
    size_t streams = 0;
    for (const DeclaredEntry& e : entries)
        if (e.size > 0)
            ++streams;
    header += '\x01'; // header
    if (streams > 0) {
        header += "\x04\x06"; // streams, pack info
        Number(header, 0);
        Number(header, streams);
        header += '\x09';
        for (size_t i = 0; i < streams; ++i) {
            Number(header, kPacked);
            packed.append(kPacked, '\0');
        }
        header += '\x00';
        header += "\x07\x0b"; // unpack info, folders
        Number(header, streams);
        header += '\x00';
        for (size_t i = 0; i < streams; ++i) {
            Number(header, 1); // one coder
            header += '\x01'; // its id is one byte:
            header += '\x00'; // Copy
        }
        header += '\x0c';
        for (const DeclaredEntry& e : entries)
            if (e.size > 0)
                Number(header, e.size);
        header += '\x00';
        header += '\x00'; // end of streams
    }
    header += '\x05'; // files
    Number(header, entries.size());
    std::vector<bool> empty;
    bool anyEmpty = false;
    for (const DeclaredEntry& e : entries) {
        empty.push_back(e.size == 0);
        anyEmpty = anyEmpty || e.size == 0;
    }
    if (anyEmpty) {
        const std::string emptyStreams = Bits(empty);
        header += '\x0e';
        Number(header, emptyStreams.size());
        header += emptyStreams;
        std::vector<bool> files;
        for (bool b : empty)
            if (b)
                files.push_back(true);
        const std::string emptyFiles = Bits(files);
        header += '\x0f';
        Number(header, emptyFiles.size());
        header += emptyFiles;
    }
    std::string names;
    for (const DeclaredEntry& e : entries) {
        for (unsigned char c : e.name) {
            names += static_cast<char>(c);
            names += '\0';
        }
        names.append(2, '\0');
    }
    header += '\x11';
    Number(header, names.size() + 1);
    header += '\x00';
    header += names;
    header += '\x00'; // end of files
    header += '\x00'; // end of header

    std::string start;
    Le(start, packed.size(), 8);
    Le(start, header.size(), 8);
    Le(start, Crc32(header), 4);
    std::string archive("7z\xBC\xAF\x27\x1C\x00\x04", 8);
    Le(archive, Crc32(start), 4);
    return archive + start + packed + header;
}

std::vector<DeclaredEntry> EmptyEntries(size_t count)
{
    std::vector<DeclaredEntry> entries(count);
    char name[32];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "f%06zu", i);
        entries[i].name = name;
    }
    return entries;
}

bool ForgedGzip(const std::string& path, uint64_t bytes, uint32_t claimed)
{
    // One member of up to 1 MiB, repeated: 7z unpacks the members one after
    // the other, and lists the last one's trailer.
    const uint64_t unit = std::min<uint64_t>(std::max<uint64_t>(bytes, 1), uint64_t(1) << 20);
    const std::string plain = path + ".plain";
    const std::string packed = path + ".gz";
    sectest::WriteFile(plain, std::string(static_cast<size_t>(unit), '\0'));
    ::unlink(packed.c_str());
    const bool made = sectest::RunTool({"7z", "a", "-tgzip", packed, plain}) == 0;
    ::unlink(plain.c_str());
    const std::string member = made ? sectest::ReadFile(packed) : std::string();
    ::unlink(packed.c_str());
    if (member.size() < 18)
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const uint64_t members = (bytes + unit - 1) / unit;
    for (uint64_t i = 0; i + 1 < members; ++i)
        out.write(member.data(), static_cast<std::streamsize>(member.size()));
    std::string last = member;
    std::string trailer;
    Le(trailer, claimed, 4);
    last.replace(last.size() - 4, 4, trailer);
    out.write(last.data(), static_cast<std::streamsize>(last.size()));
    return static_cast<bool>(out.flush());
}

bool Made7z(const std::string& path, const std::vector<std::string>& files, const std::string& password,
            bool encryptHeaders)
{
    ::unlink(path.c_str());
    std::vector<std::string> argv{"7z", "a", "-t7z", "-snl", path};
    if (!password.empty())
        argv.push_back("-p" + password);
    if (encryptHeaders)
        argv.push_back("-mhe=on");
    argv.insert(argv.end(), files.begin(), files.end());
    return sectest::RunTool(argv) == 0;
}

std::string SlowSevenZip(const std::string& folder, const std::string& pidFile, const std::string& slow)
{
    const std::string path = folder + "/7z";
    std::ofstream script(path);
    script << "#!/bin/sh\n"
           << "if [ \"$1\" = \"" << slow << "\" ]; then\n"
           << "  echo $$ > '" << pidFile << ".part' && mv '" << pidFile << ".part' '" << pidFile << "'\n"
           << "  exec sleep 60\n"
           << "fi\n"
           << "exec 7z \"$@\"\n";
    script.close();
    ::chmod(path.c_str(), 0755);
    return path;
}

bool ProcessEnded(long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat)
        return true;
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

bool EndsWithin(long pid, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!ProcessEnded(pid)) {
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

long KillProgramWhile7zRuns(const std::function<void()>& program, const std::string& pidFile)
{
    const pid_t child = ::fork();
    if (child == 0) {
        program();
        ::_exit(0);
    }
    if (child < 0)
        return 0;
    const long sevenZip = WaitForPidFile(pidFile);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return sevenZip;
}

long WaitForPidFile(const std::string& path, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream in(path);
        long pid = 0;
        if (in >> pid && pid > 0)
            return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

} // namespace sevenziptest
