// What the store of trusted device certificates costs an HTTPS request that
// asks it, at the program's scale (100,000 devices of real addresses and
// fingerprints, as the writer writes them) and at its bound (a file near the
// reader's 48 MiB holding nothing but "[0,0,…]" or "[{},{},…]"): the first
// read of a file that changed (in a child of its own: time and peak memory,
// before this process keeps anything), the question of a kept file (every
// request but the first), and an answer kept at the full store (the file
// just written is read again first, as it is the next time). The goal: a kept file well under a millisecond a
// question, a file at its bound refused in under a second and 100 MB.
#include "httpclient/DeviceCertificates.h"

#include "BenchChild.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const size_t kDevices = CDeviceCertificates::kMaxDevices;

struct BenchDir {
    BenchDir()
    {
        char tmpl[] = "/tmp/quillon-certificates-bench-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~BenchDir() { std::filesystem::remove_all(path); }
    std::string path;
};

std::string Dir()
{
    static BenchDir dir;
    return dir.path;
}

std::string Address(size_t i)
{
    return "127." + std::to_string(i >> 16 & 255) + "." + std::to_string(i >> 8 & 255) + "." +
           std::to_string(i & 255) + ":" + std::to_string(443 + i % 7);
}

// "AB:CD:…", 32 bytes of which the device's number is part.
std::string Fingerprint(size_t i, unsigned salt = 0)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned b = 0; b < 32; ++b) {
        const unsigned byte = static_cast<unsigned>((i * 2654435761u + b * 40503u + salt) >> (b % 4 * 8)) & 255;
        if (b)
            text += ':';
        text += hex[byte >> 4];
        text += hex[byte & 15];
    }
    return text;
}

// Sets the file's time back: a kept file is one whose stamp tells its next change.
void Age(const std::string& path, long seconds)
{
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// The writer's file of kDevices devices, made once.
const std::string& FullFile()
{
    static const std::string path = [] {
        const std::string file = Dir() + "/full.json";
        std::ofstream out(file, std::ios::binary);
        out << "{\n  \"Devices\" : \n  {\n";
        for (size_t i = 0; i < kDevices; ++i)
            out << "    \"" << Address(i) << "\" : \n    {\n      \"SHA256\" : \"" << Fingerprint(i)
                << "\",\n      \"Trusted\" : true\n    }" << (i + 1 < kDevices ? ",\n" : "\n");
        out << "  }\n}\n";
        out.close();
        Age(file, 60);
        return file;
    }();
    return path;
}

// A file of nothing but values as small as JSON writes them, just within the reader's byte bound.
std::string BoundFile(const char* name, const std::string& value)
{
    const std::string file = Dir() + "/" + name;
    std::ofstream out(file, std::ios::binary);
    out << "{\"Devices\":{},\"Pad\":[" << value;
    const size_t count = (CDeviceCertificates::kMaxFileBytes - 64) / (value.size() + 1);
    std::string block;
    for (size_t i = 0; i < 4096; ++i)
        block += "," + value;
    for (size_t i = 1; i + 4096 < count; i += 4096)
        out << block;
    out << "]}";
    return file;
}

void JudgeFirstReadAt100000(benchmark::State& state)
{
    const std::string& file = FullFile();
    long aged = 60;
    InChild(state, [&] {
        // Changed since any read: this question reads it.
        Age(file, ++aged);
        return CDeviceCertificates(file).Judge(Address(kDevices / 2), Fingerprint(kDevices / 2)) ==
               CDeviceCertificates::TRUSTED;
    });
}
BENCHMARK(JudgeFirstReadAt100000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A file at the bound reads as one that cannot be read: nothing is trusted.
void JudgeAtTheBound(benchmark::State& state, const char* name, const std::string& value)
{
    const std::string file = BoundFile(name, value);
    InChild(state, [&] {
        return CDeviceCertificates(file).Judge(Address(1), Fingerprint(1)) == CDeviceCertificates::UNKNOWN;
    });
}
BENCHMARK_CAPTURE(JudgeAtTheBound, zeros, "zeros.json", "0")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JudgeAtTheBound, empty_objects, "objects.json", "{}")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void JudgeKeptAt100000(benchmark::State& state)
{
    const CDeviceCertificates store(FullFile());
    if (store.Judge(Address(7), Fingerprint(7)) != CDeviceCertificates::TRUSTED) {
        state.SkipWithError("the file did not read");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        i = (i + 7919) % kDevices;
        benchmark::DoNotOptimize(store.Judge(Address(i), Fingerprint(i)));
    }
}
BENCHMARK(JudgeKeptAt100000)->Unit(benchmark::kMicrosecond);

// A device of the full store shows a new certificate and the user trusts it:
// the answer replaces its entry and the whole file is written again.
void RememberAt100000(benchmark::State& state)
{
    const std::string file = Dir() + "/remember.json";
    std::filesystem::copy_file(FullFile(), file, std::filesystem::copy_options::overwrite_existing);
    const CDeviceCertificates store(file);
    unsigned salt = 1;
    for (auto _ : state) {
        std::string why;
        if (!store.Remember(Address(kDevices / 3), Fingerprint(kDevices / 3, salt++), true, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
    }
}
BENCHMARK(RememberAt100000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
