// The cloud upgrade's 7z package: hostile packages are refused from their
// listing before anything is unpacked, a stopped or killed import leaves
// nothing behind for good, and the package and the firmware files an import
// brings are each replaced whole or not at all on a full disk or a kill.
#include "cloudupgrade/CloudPackageFile.h"
#include "support/FileTestSupport.h"
#include "support/SevenZipTestSupport.h"
#include "support/WriterFaultTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using sevenziptest::DeclaredEntry;

// A device whose check found a newer version and whose firmware is downloaded (status 3). The name
// passed in is a bare one, and the file has to lie in the folder the export packs from. The MAC is
// fixed, so a test with several devices gives the others their own.
CloudListEntry Device(const std::string& firmware)
{
    CloudListEntry e;
    e.type = "IPC";
    e.detailType = "CLOUDCAM";
    e.ip = "10.46.0.1";
    e.port = 37777;
    e.mac = "02:00:00:00:46:00";
    e.checkResult = true;
    e.hasNewVersion = true;
    e.newVersion = "V2.0.0";
    e.downloadStatus = 3;
    e.upgradeFileName = firmware;
    return e;
}

// Every name in a folder (empty when it does not exist).
std::vector<std::string> Names(const std::string& folder)
{
    // Hidden and System are asked for too, so that a leftover under a dot name, a broken link or a
    // pipe shows up in the listings the tests compare.
    std::vector<std::string> names;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                             QDir::Hidden | QDir::System))
        names.push_back(name.toStdString());
    return names;
}

// Gives a test a download folder holding one file of the user's and a temporary folder of its own.
// Both are listed after an import: the first must be unchanged and the second empty.
class CloudPackage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The private folders of imports go to a folder of this test.
        savedTemp = qgetenv("TMPDIR");
        // The environment belongs to the process, and a child process inherits it, so 7z runs and
        // a killed import use this folder as well.
        qputenv("TMPDIR", QByteArray::fromStdString(dir / "tmp"));
        QDir().mkpath(QString::fromStdString(dir / "tmp"));
        QDir().mkpath(QString::fromStdString(Folder()));
        // The user's own file. Comparing the folder's names with exactly this one catches both a
        // lost file and one an import left behind.
        sectest::WriteFile(Folder() + "/keep.bin", "mine");
    }
    void TearDown() override
    {
        // The program is static state of CSevenZip and outlives the test. Without this, a later
        // test would run the script this one had set.
        CSevenZip::SetProgram(QStringLiteral("7z"));
        qputenv("TMPDIR", savedTemp);
    }
    std::string Folder() const { return dir / "downloads"; }
    // A package made by an export from a folder of its own.
    std::string Exported(const std::string& firmware, const std::string& bytes)
    {
        // Kept apart from the download folder, so that the firmware can reach that folder through
        // an import alone.
        const std::string from = dir / "from";
        QDir().mkpath(QString::fromStdString(from));
        sectest::WriteFile(from + "/" + firmware, bytes);
        const std::string archive = dir / "carry.7z";
        // EXPECT rather than ASSERT, as a fatal GoogleTest assertion cannot be used in a function
        // that returns a value.
        EXPECT_EQ(ExportCloudPackage(archive, from, {Device(firmware)}, CloudDeviceListCaptions()), CLOUD_PACKAGE_OK);
        return archive;
    }

    // Lives until the fixture is destroyed, which comes after TearDown has put TMPDIR back.
    sectest::TempDir dir;
    QByteArray savedTemp;
};

TEST_F(CloudPackage, HostilePackagesAreRefusedFromTheirListingBeforeAnythingIsUnpacked)
{
    // A 7z whose unpacking would leave a mark: refused packages never get there.
    const std::string unpacked = dir / "unpacked";
    CSevenZip::SetProgram(QString::fromStdString(sevenziptest::SlowSevenZip(dir.path(), unpacked)));
    // In 64 bits, since 8 * gb is 8,589,934,592 and would overflow a 32-bit int.
    const uint64_t gb = uint64_t(1) << 30;
    // The first three cases have 1000 GB free, so that the size or the count must be what refuses
    // them. The five members hold 4 GB each, half the member of the first case, and add up to 20
    // GB: that tests the sum. The last case declares 100 + 3000 = 3100 bytes for 2000 free.
    struct Case {
        const char* label;
        std::vector<DeclaredEntry> entries;
        uint64_t freeBytes;
        int expected;
    } cases[] = {
        {"one member of 8 GB", {{"CloudUpgradeTemplate.csv", 100}, {"big.bin", 8 * gb}}, 1000 * gb,
         CLOUD_PACKAGE_TOO_LARGE},
        {"20 GB in five members", {{"a", 4 * gb}, {"b", 4 * gb}, {"c", 4 * gb}, {"d", 4 * gb}, {"e", 4 * gb}},
         1000 * gb, CLOUD_PACKAGE_TOO_LARGE},
        {"20,000 entries", sevenziptest::EmptyEntries(20000), 1000 * gb, CLOUD_PACKAGE_TOO_MANY},
        {"more than the free space", {{"CloudUpgradeTemplate.csv", 100}, {"fw.bin", 3000}}, 2000,
         CLOUD_PACKAGE_NO_SPACE},
    };
    for (const Case& c : cases) {
        const std::string archive = dir / "hostile.7z";
        sectest::WriteFile(archive, sevenziptest::DeclaredArchive(c.entries));
        CloudPackageLimits limits;
        const uint64_t room = c.freeBytes;
        // Answers with the case's own figure whatever folder is asked about, so the result does
        // not depend on the disk the test runs on. The other limits keep their defaults.
        limits.freeBytes = [room](const std::string&) { return room; };
        std::vector<CloudListEntry> entries;
        EXPECT_EQ(ImportCloudPackage(archive, Folder(), true, entries, nullptr, limits), c.expected) << c.label;
        EXPECT_TRUE(entries.empty()) << c.label;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(unpacked))) << c.label << ": it was unpacked";
        EXPECT_EQ(Names(Folder()), std::vector<std::string>{"keep.bin"}) << c.label;
        EXPECT_EQ(Names(dir / "tmp"), std::vector<std::string>()) << c.label;
        EXPECT_EQ(CSevenZip::Running(), 0) << c.label;
    }
}

// Packages refused for what they are, each with its own reason: 7z opens a
// gzip stream named ".7z" and lists what its trailer claims (here 100 bytes
// for 4 MiB), so only a 7z archive is taken.
TEST_F(CloudPackage, PackagesOfAnotherKindEncryptedOrUnreadableAreRefusedWithTheirReason)
{
    const std::string files = dir / "files";
    QDir().mkpath(QString::fromStdString(files));
    const std::string list = files + "/" + kCloudDeviceListName;
    // Text that is no device list. It takes the last case, whose archive has nothing else wrong,
    // as far as reading the list, where it ends in CLOUD_PACKAGE_BAD_LIST.
    sectest::WriteFile(list, "list");
    sectest::WriteFile(files + "/fw.bin", "firmware");
    ASSERT_EQ(::symlink("/etc/passwd", (files + "/fw-link.bin").c_str()), 0);
    const std::string archive = dir / "hostile.7z";
    const struct {
        const char* label;
        // Writes the case's archive just before its import; the cases share one path. False means
        // it could not be made, and the loop then ends the test instead of importing the archive
        // of the case before. Where a step returns no bool, the lambda adds "true" after a comma
        // or on a line of its own.
        std::function<bool()> make;
        int expected;
    } cases[] = {
        {"a gzip stream named .7z", [&] { return sevenziptest::ForgedGzip(archive, 4 << 20, 100); },
         CLOUD_PACKAGE_NOT_7Z},
        {"encrypted contents", [&] { return sevenziptest::Made7z(archive, {list, files + "/fw.bin"}, "secret"); },
         CLOUD_PACKAGE_ENCRYPTED},
        {"encrypted listing",
         [&] { return sevenziptest::Made7z(archive, {list, files + "/fw.bin"}, "secret", true); },
         CLOUD_PACKAGE_ENCRYPTED},
        {"no archive", [&] { return sectest::WriteFile(archive, "7z? no."), true; }, CLOUD_PACKAGE_NOT_OPENED},
        {"a cut archive",
         [&] {
             const std::string whole = Exported("fw.bin", std::string(5000, 'f'));
             // A 7z file starts with a 32-byte header. The first 20 bytes keep the signature but
             // cut that header short.
             sectest::WriteFile(archive, sectest::ReadFile(whole).substr(0, 20));
             return true;
         },
         CLOUD_PACKAGE_NOT_OPENED},
        {"a damaged stream",
         [&] {
             // Stored as it is: one byte of the firmware changed fails its checksum on unpacking.
             std::string bytes = sectest::ReadFile(Exported("fw.bin", std::string(5000, 'f')));
             const size_t at = bytes.find(std::string(100, 'f'));
             if (at == std::string::npos)
                 return false;
             // The export stores files uncompressed, so the run of 'f' can be found in the
             // archive. Byte 50 of the match is well inside the firmware, and a change of the same
             // length leaves the listing intact: the package is refused on unpacking, not on
             // opening.
             bytes[at + 50] = 'g';
             sectest::WriteFile(archive, bytes);
             return true;
         },
         CLOUD_PACKAGE_DAMAGED},
        {"a name climbing out",
         [&] { return sectest::WriteFile(archive, sevenziptest::DeclaredArchive({{"../fw.bin", 10}})), true; },
         CLOUD_PACKAGE_UNSAFE},
        {"an absolute name",
         [&] { return sectest::WriteFile(archive, sevenziptest::DeclaredArchive({{"/tmp/fw.bin", 10}})), true; },
         CLOUD_PACKAGE_UNSAFE},
        {"a link", [&] { return sevenziptest::Made7z(archive, {list, files + "/fw-link.bin"}); },
         CLOUD_PACKAGE_UNSAFE},
        {"a good package", [&] { return sevenziptest::Made7z(archive, {list}); }, CLOUD_PACKAGE_BAD_LIST},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.make()) << c.label;
        std::vector<CloudListEntry> entries;
        EXPECT_EQ(ImportCloudPackage(archive, Folder(), true, entries), c.expected) << c.label;
        EXPECT_EQ(Names(Folder()), std::vector<std::string>{"keep.bin"}) << c.label;
        EXPECT_EQ(Names(dir / "tmp"), std::vector<std::string>()) << c.label;
        EXPECT_EQ(CSevenZip::Running(), 0) << c.label;
    }
}

TEST_F(CloudPackage, AStoppedImportEndsItsUnpackingAtOnceAndLeavesNothing)
{
    // Exported before the program is changed, because the export runs 7z too and would otherwise
    // get the slow script.
    const std::string archive = Exported("fw.bin", "new firmware");
    const std::string pidFile = dir / "pid";
    CSevenZip::SetProgram(QString::fromStdString(sevenziptest::SlowSevenZip(dir.path(), pidFile)));
    CCloudPackageImport import(archive, Folder());
    long pid = 0;
    // Unpack() blocks this thread, so the stop has to come from another one. It waits for the pid
    // file first, which puts the stop in the middle of a 7z run and not before it.
    std::thread user([&] {
        pid = sevenziptest::WaitForPidFile(pidFile);
        import.Stop();
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(import.Unpack(), CLOUD_PACKAGE_STOPPED);
    // The thread writes pid, so it may be read only after the join.
    user.join();
    EXPECT_LT(clock.elapsed(), 30000);
    // Without a pid, the check below would ask about no process of this test.
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(sevenziptest::ProcessEnded(pid));
    import.Discard();
    // The import object still exists here, so it is Discard() that emptied the folder and not a
    // destructor.
    EXPECT_EQ(Names(dir / "tmp"), std::vector<std::string>());
    EXPECT_EQ(Names(Folder()), std::vector<std::string>{"keep.bin"});
}

TEST_F(CloudPackage, AKilledImportsUnpackingEndsAndItsFolderGoesAtTheNextStart)
{
    const std::string archive = Exported("fw.bin", "new firmware");
    const std::string pidFile = dir / "pid";
    CSevenZip::SetProgram(QString::fromStdString(sevenziptest::SlowSevenZip(dir.path(), pidFile)));
    // The import runs in a process of its own, as this test goes on after the kill. That process
    // gets no chance to clean up, and its folder carries the pid of a program that has ended.
    const long sevenZip = sevenziptest::KillProgramWhile7zRuns(
        [&] {
            std::vector<CloudListEntry> entries;
            ImportCloudPackage(archive, Folder(), true, entries);
        },
        pidFile);
    ASSERT_GT(sevenZip, 0);
    EXPECT_TRUE(sevenziptest::EndsWithin(sevenZip)) << "7z ran on after the program was killed";
    // Its private folder stays until the next start; that of a running program stays then too.
    ASSERT_EQ(Names(dir / "tmp").size(), 1u);
    // A folder named as an import's would be, with the pid of this running test. The sweep finds
    // two folders, removes the killed import's and keeps this one, hence the count of 1.
    const std::string mine = dir / ("tmp/quillon-cloud-" + std::to_string(::getpid()) + "-abcdef");
    QDir().mkpath(QString::fromStdString(mine));
    EXPECT_EQ(RemoveStaleCloudScratch(dir / "tmp"), 1u);
    EXPECT_EQ(Names(dir / "tmp"), std::vector<std::string>{"quillon-cloud-" + std::to_string(::getpid()) + "-abcdef"});
    EXPECT_EQ(Names(Folder()), std::vector<std::string>{"keep.bin"});
}

TEST_F(CloudPackage, TheExportedPackageIsTheOldOrTheWholeNewOne)
{
    const std::string from = dir / "from";
    QDir().mkpath(QString::fromStdString(from));
    sectest::WriteFile(from + "/fw.bin", std::string(300000, 'f'));
    const std::string archive = dir / "carry.7z";
    auto write = [&] {
        return ExportCloudPackage(archive, from, {Device("fw.bin")}, CloudDeviceListCaptions()) == CLOUD_PACKAGE_OK;
    };
    ASSERT_TRUE(write());
    // The first export runs without a fault and gives the length of a finished package, which the
    // fault runs below need.
    const uint64_t size = sectest::ReadFile(archive).size();
    // A whole package: 7z tests it good and it holds both files.
    auto whole = [&](const std::string& bytes) {
        // The bytes go to a file of their own because both checks take a path. "7z t" verifies the
        // checksums; the listing must show two entries, the firmware and the device list.
        const std::string copy = dir / "check.7z";
        sectest::WriteFile(copy, bytes);
        CSevenZipListReader listing;
        return sectest::RunTool({"7z", "t", copy}) == 0 &&
               CSevenZip::CheckEntries(QString::fromStdString(copy), SevenZipLimits(), nullptr, &listing) ==
                   SEVENZIP_OK &&
               listing.Entries() == 2;
    };
    // A new package is judged by opening it, not by comparing bytes: 7z records file times, and
    // the export writes its device-list file itself, so two good packages may differ.
    writerfault::ExpectOldOrNew(archive, "the old package", size, write, whole);
}

// The export packs one file per 7z run ("a -t7z <package> <file> -mx=0"): the
// firmware in the order of the lines, the device-list file last. A file 7z
// refuses, firmware or device list, fails the export and keeps the old package.
TEST_F(CloudPackage, TheExportPacksOneFilePerRunWithTheDeviceListLast)
{
    const std::string from = dir / "from";
    QDir().mkpath(QString::fromStdString(from));
    // The device lines below name fw-b.bin before fw-a.bin, so an export that sorted its files
    // would fail the order check.
    for (const char* name : {"fw-b.bin", "fw-a.bin", "bad.bin"})
        sectest::WriteFile(from + "/" + name, std::string("firmware ") + name);
    // 7z as it is, noting each command line; it refuses what names a file of "refuse".
    const std::string runs = dir / "runs.txt", refuse = dir / "refuse.txt";
    const std::string tool = dir / "7z";
    // Each run becomes one line with a '|' after every argument, noted before a refusal can end
    // it. The refuse file is missing at first, so grep matches nothing and the run goes on to the
    // 7z found on the PATH. Later a whole base name has to match, and 2 is the exit code 7z itself
    // gives for a fatal error.
    sectest::WriteFile(tool, "#!/bin/sh\n"
                             "printf '%s|' \"$@\" >> '" + runs + "'; echo >> '" + runs + "'\n"
                             "for a in \"$@\"; do grep -qxF \"$(basename \"$a\")\" '" + refuse + "' 2>/dev/null && exit 2; done\n"
                             "exec 7z \"$@\"\n");
    ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
    CSevenZip::SetProgram(QString::fromStdString(tool));
    // Three lines with a file and one without: 3 firmware runs and 1 for the device list make the
    // 4 runs and 4 entries expected below.
    std::vector<CloudListEntry> entries = {Device("fw-b.bin"), Device("fw-a.bin"), Device("bad.bin"), Device("")};
    entries[1].mac = "02:00:00:00:46:01";
    entries[2].mac = "02:00:00:00:46:02";
    entries[3].mac = "02:00:00:00:46:03";
    entries[3].downloadStatus = 0; // nothing downloaded: no file of its own
    const std::string archive = dir / "carry.7z";
    ASSERT_EQ(ExportCloudPackage(archive, from, entries, CloudDeviceListCaptions()), CLOUD_PACKAGE_OK);

    std::vector<std::vector<std::string>> lines;
    std::istringstream text(sectest::ReadFile(runs));
    for (std::string line; std::getline(text, line);) {
        std::vector<std::string> args;
        std::istringstream fields(line);
        // The '|' at the end of a line adds no empty field: "a|-t7z|p|f|-mx=0|" gives five
        // arguments.
        for (std::string a; std::getline(fields, a, '|');)
            args.push_back(a);
        // Runs of other 7z commands are left out, so a check of the package by the export would
        // not disturb the count.
        if (!args.empty() && args[0] == "a")
            lines.push_back(args);
    }
    const std::vector<std::string> files = {from + "/fw-b.bin", from + "/fw-a.bin", from + "/bad.bin",
                                            from + "/" + kCloudDeviceListName};
    // Fatal, because the loop below indexes lines by the positions in files.
    ASSERT_EQ(lines.size(), files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        ASSERT_EQ(lines[i].size(), 5u) << i;
        EXPECT_EQ(lines[i][0], "a");
        EXPECT_EQ(lines[i][1], "-t7z");
        EXPECT_EQ(lines[i][2], lines[0][2]) << "one package for every run";
        EXPECT_NE(lines[i][2], archive) << "the package is made under a temporary name";
        EXPECT_EQ(lines[i][3], files[i]);
        EXPECT_EQ(lines[i][4], "-mx=0");
    }
    CSevenZip::SetProgram(QStringLiteral("7z"));
    CSevenZipListReader listing;
    ASSERT_EQ(CSevenZip::CheckEntries(QString::fromStdString(archive), SevenZipLimits(), nullptr, &listing),
              SEVENZIP_OK);
    EXPECT_EQ(listing.Entries(), 4u);

    // A refused file fails the export; the old package stays.
    const std::string old = sectest::ReadFile(archive);
    CSevenZip::SetProgram(QString::fromStdString(tool));
    // bad.bin is the third run and the device list the fourth, so both refusals come when part of
    // the new package is already packed.
    for (const std::string& name : {std::string("bad.bin"), std::string(kCloudDeviceListName)}) {
        sectest::WriteFile(refuse, name + "\n");
        EXPECT_EQ(ExportCloudPackage(archive, from, entries, CloudDeviceListCaptions()), CLOUD_PACKAGE_FAILED)
            << name;
        EXPECT_EQ(sectest::ReadFile(archive), old) << name;
    }
}

TEST_F(CloudPackage, ADeviceListFileThatCannotBeWrittenEndsTheExportBeforeThePackage)
{
    const std::string from = dir / "from";
    // Unlike a read-only file, a folder in the way stops the write for root as well.
    QDir().mkpath(QString::fromStdString(from + "/" + kCloudDeviceListName)); // a folder holds its name
    sectest::WriteFile(from + "/fw.bin", "firmware");
    const std::string archive = dir / "carry.7z";
    EXPECT_EQ(ExportCloudPackage(archive, from, {Device("fw.bin")}, CloudDeviceListCaptions()),
              CLOUD_PACKAGE_LIST_IN_USE);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(archive)));
}

TEST_F(CloudPackage, AFirmwareFileTheImportReplacesIsTheOldOrTheWholeNewOne)
{
    const std::string fresh(200000, 'n');
    const std::string archive = Exported("fw.bin", fresh);
    const std::string target = Folder() + "/fw.bin";
    // The entries are new in each call, so a size of 1 comes from this import alone. Status 3
    // shows that the firmware it brought counts as downloaded.
    auto write = [&] {
        std::vector<CloudListEntry> entries;
        return ImportCloudPackage(archive, Folder(), true, entries) == CLOUD_PACKAGE_OK && entries.size() == 1 &&
               entries[0].downloadStatus == 3;
    };
    // The firmware's bytes are known, so here the new file can be compared directly.
    writerfault::ExpectOldOrNew(target, "old firmware", fresh.size(), write,
                                [&](const std::string& bytes) { return bytes == fresh; });
    // Without the user's yes the old one stays.
    sectest::WriteFile(target, "old firmware");
    std::vector<CloudListEntry> entries;
    std::vector<std::string> clashes;
    // The third argument is the user's consent to replace files. Without it the import is refused
    // as a whole and names the files in the way through the last argument.
    EXPECT_EQ(ImportCloudPackage(archive, Folder(), false, entries, &clashes), CLOUD_PACKAGE_FILE_EXISTS);
    EXPECT_EQ(clashes, std::vector<std::string>{"fw.bin"});
    EXPECT_EQ(sectest::ReadFile(target), "old firmware");
}

} // namespace
