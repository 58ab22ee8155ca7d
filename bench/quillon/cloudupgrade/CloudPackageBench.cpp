// What hostile cloud upgrade packages cost before the import refuses them,
// and what a good one costs to read: a member of 8 GB in a package of a few
// hundred bytes, 300,000 entries, more than the free space, a gzip stream
// named ".7z" that lists 100 bytes and unpacks to 2 GiB, and a package of
// 20 MB of firmware. Each case runs in a child process of its own; the
// counters give its time, its peak memory and that of the 7z it ran
// (children_peak_MB); the goal: under 1 s and 100 MB each.
#include "cloudupgrade/CloudPackageFile.h"
#include "support/SevenZipTestSupport.h"

#include "BenchChild.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using sevenziptest::DeclaredEntry;

// The bench's folder, removed when it ends.
struct BenchDir {
    BenchDir()
    {
        char tmpl[] = "/tmp/quillon-package-bench-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~BenchDir() { QDir(QString::fromStdString(path)).removeRecursively(); }
    std::string path;
};

std::string Dir()
{
    static BenchDir dir;
    return dir.path;
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Imports archive into a fresh download folder; true when it ends with expected.
bool ImportEndsWith(const std::string& archive, int expected, const CloudPackageLimits& limits = CloudPackageLimits())
{
    const std::string folder = Dir() + "/downloads";
    QDir(QString::fromStdString(folder)).removeRecursively();
    std::vector<CloudListEntry> entries;
    return ImportCloudPackage(archive, folder, true, entries, nullptr, limits) == expected;
}

void MemberOf8GB(benchmark::State& state)
{
    const std::string archive = Dir() + "/member8gb.7z";
    Write(archive, sevenziptest::DeclaredArchive({{kCloudDeviceListName, 100}, {"fw.bin", uint64_t(8) << 30}}));
    InChild(state, [&] { return ImportEndsWith(archive, CLOUD_PACKAGE_TOO_LARGE); });
}
BENCHMARK(MemberOf8GB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void Entries300000(benchmark::State& state)
{
    const std::string archive = Dir() + "/entries300000.7z";
    Write(archive, sevenziptest::DeclaredArchive(sevenziptest::EmptyEntries(300000)));
    InChild(state, [&] { return ImportEndsWith(archive, CLOUD_PACKAGE_TOO_MANY); });
}
BENCHMARK(Entries300000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void PastTheFreeSpace(benchmark::State& state)
{
    const std::string archive = Dir() + "/pastfree.7z";
    Write(archive, sevenziptest::DeclaredArchive(
                       {{kCloudDeviceListName, 100}, {"a.bin", uint64_t(3) << 30}, {"b.bin", uint64_t(3) << 30}}));
    CloudPackageLimits limits;
    limits.freeBytes = [](const std::string&) { return uint64_t(4) << 30; };
    InChild(state, [&] { return ImportEndsWith(archive, CLOUD_PACKAGE_NO_SPACE, limits); });
}
BENCHMARK(PastTheFreeSpace)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void ForgedSizeGzipOf2GiB(benchmark::State& state)
{
    const std::string archive = Dir() + "/forged.7z";
    if (!sevenziptest::ForgedGzip(archive, uint64_t(2) << 30, 100)) {
        state.SkipWithError("no package");
        return;
    }
    InChild(state, [&] { return ImportEndsWith(archive, CLOUD_PACKAGE_NOT_7Z); });
}
BENCHMARK(ForgedSizeGzipOf2GiB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void GoodPackageOf20MB(benchmark::State& state)
{
    const std::string from = Dir() + "/from";
    QDir().mkpath(QString::fromStdString(from));
    Write(from + "/fw.bin", std::string(20 << 20, 'f'));
    CloudListEntry e;
    e.ip = "10.46.0.1";
    e.mac = "02:00:00:00:46:00";
    e.checkResult = e.hasNewVersion = true;
    e.downloadStatus = 3;
    e.upgradeFileName = "fw.bin";
    const std::string archive = Dir() + "/good.7z";
    if (ExportCloudPackage(archive, from, {e}, CloudDeviceListCaptions()) != CLOUD_PACKAGE_OK) {
        state.SkipWithError("no package");
        return;
    }
    InChild(state, [&] { return ImportEndsWith(archive, CLOUD_PACKAGE_OK); });
}
BENCHMARK(GoodPackageOf20MB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
