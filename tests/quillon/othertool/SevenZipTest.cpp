// 7z as the program runs it: the listing read as it comes and refused at the
// first entry past a limit, a run stopped from another thread, and a 7z that
// does not outlive the program that started it (also when that one is killed).
#include "support/FileTestSupport.h"
#include "support/SevenZipTestSupport.h"

#include "othertool/SevenZip.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <thread>

#include <sys/stat.h>

namespace {

using sevenziptest::DeclaredEntry;

// A listing as "7z l -slt" prints it.
std::string Listing(const std::vector<std::string>& entryBlocks)
{
    // The dashed line ends the archive's own record, and entries are counted after it. A block
    // made by File ends with a line break already, so the one added here gives the empty line
    // between two entries.
    std::string text = "7-Zip\n\nListing archive: a.7z\n\n--\nPath = a.7z\nType = 7z\n\n----------\n";
    for (const std::string& block : entryBlocks)
        text += block + "\n";
    return text;
}

// The size is passed as text, so that a test can write one that is too long or no number at all. A
// link differs from a plain file only in the attributes, "lrwxrwxrwx" in place of "-rw-r--r--".
std::string File(const std::string& path, const std::string& size, const std::string& attributes = "A -rw-r--r--")
{
    return "Path = " + path + "\nSize = " + size + "\nAttributes = " + attributes + "\n";
}

TEST(SevenZipListing, RefusesWhatPassesALimitOrIsUnsafe)
{
    SevenZipLimits limits;
    // Each bound is itself allowed: three entries of 100, 50 and 0 bytes make exactly 150 and
    // pass, while 100 and 51 make 151 and are refused.
    limits.maxEntries = 3;
    limits.maxEntryBytes = 100;
    limits.maxTotalBytes = 150;
    // A size that does not fit in 64 bits counts as malformed and not as too large, while a
    // folder's empty size is accepted. The path "x\..\..\a" enters one folder and climbs two, so
    // it ends outside and is refused like "../a".
    struct Case {
        const char* label;
        std::vector<std::string> blocks;
        int expected;
    } cases[] = {
        {"within every limit", {File("a", "100"), File("b", "50"), File("c", "0")}, SEVENZIP_LISTING_OK},
        {"one entry too many", {File("a", "1"), File("b", "1"), File("c", "1"), File("d", "1")},
         SEVENZIP_LISTING_TOO_MANY},
        {"one entry too large", {File("a", "101")}, SEVENZIP_LISTING_TOO_LARGE},
        {"the sum too large", {File("a", "100"), File("b", "51")}, SEVENZIP_LISTING_TOO_LARGE},
        {"a size past 64 bits", {File("a", "99999999999999999999999")}, SEVENZIP_LISTING_MALFORMED},
        {"a size that is no number", {File("a", "12x")}, SEVENZIP_LISTING_MALFORMED},
        {"a folder without a size", {"Path = d\nSize = \nAttributes = D drwxr-xr-x\n"}, SEVENZIP_LISTING_OK},
        {"climbing out", {File("../a", "1")}, SEVENZIP_LISTING_UNSAFE},
        {"absolute", {File("/etc/a", "1")}, SEVENZIP_LISTING_UNSAFE},
        {"a drive", {File("C:a", "1")}, SEVENZIP_LISTING_UNSAFE},
        {"climbing out with backslashes", {File("x\\..\\..\\a", "1")}, SEVENZIP_LISTING_UNSAFE},
        {"a link", {File("a", "1", "A lrwxrwxrwx")}, SEVENZIP_LISTING_UNSAFE},
        {"a hard link", {File("a", "1") + "Hard Link = b\n"}, SEVENZIP_LISTING_UNSAFE},
        {"no entry", {}, SEVENZIP_LISTING_MALFORMED},
        {"an encrypted entry", {File("a", "1"), File("b", "1") + "Encrypted = +\n"}, SEVENZIP_LISTING_ENCRYPTED},
        {"a clear entry", {File("a", "1") + "Encrypted = -\n"}, SEVENZIP_LISTING_OK},
        {"a password asked for", {"Enter password (will not be echoed):"}, SEVENZIP_LISTING_ENCRYPTED},
    };
    for (const Case& c : cases) {
        const std::string text = Listing(c.blocks);
        // Any split of the output reads the same.
        for (size_t piece : {text.size(), size_t(1), size_t(7)}) {
            // A reader keeps its state and its refusal, so each way of splitting needs a new one.
            CSevenZipListReader reader(limits);
            // Feed returns false once the listing is refused, which ends the loop early. Pieces of
            // one byte cut every line and every key apart, so the reader has to join them itself.
            for (size_t at = 0; at < text.size() && reader.Feed(text.data() + at, std::min(piece, text.size() - at));)
                at += piece;
            // Finish gives the verdict after the last piece; that a listing has no entry at all is
            // only known then.
            EXPECT_EQ(reader.Finish(), c.expected) << c.label << ", in pieces of " << piece;
        }
    }
    // The archive's own record (before "----------") is not an entry.
    CSevenZipListReader reader(limits);
    // Taken as an entry, this record would fail twice, for its absolute path and for 99999 bytes
    // against a bound of 100.
    const std::string head = "--\nPath = /abs/a.7z\nSize = 99999\n----------\n" + File("a", "1");
    reader.Feed(head.data(), head.size());
    EXPECT_EQ(reader.Finish(), SEVENZIP_LISTING_OK);
    EXPECT_EQ(reader.Entries(), 1u);
}

TEST(SevenZipListing, TakesOnlyTheTypeItIsAskedFor)
{
    // The type has to match in full and on its own line: "7zip" is not 7z, and "[7z]" inside a
    // warning does not count. A record without a type is refused when one is asked for, and an
    // empty request takes any type.
    const struct {
        const char* label;
        std::string head; // the archive's own record
        const char* type;
        int expected;
    } cases[] = {
        {"7z asked, 7z listed", "--\nPath = a.7z\nType = 7z\n", "7z", SEVENZIP_LISTING_OK},
        {"7z asked, gzip listed",
         "--\nPath = a.7z\nOpen WARNING: Cannot open the file as [7z] archive\nType = gzip\n", "7z",
         SEVENZIP_LISTING_WRONG_TYPE},
        {"7z asked, none listed", "--\nPath = a.7z\n", "7z", SEVENZIP_LISTING_WRONG_TYPE},
        {"7z asked, a longer name listed", "--\nPath = a.7z\nType = 7zip\n", "7z", SEVENZIP_LISTING_WRONG_TYPE},
        {"any type", "--\nPath = a.7z\nType = gzip\n", "", SEVENZIP_LISTING_OK},
    };
    for (const auto& c : cases) {
        SevenZipLimits limits;
        limits.type = c.type;
        CSevenZipListReader reader(limits);
        const std::string text = c.head + "\n----------\n" + File("a", "1");
        reader.Feed(text.data(), text.size());
        EXPECT_EQ(reader.Finish(), c.expected) << c.label;
    }
}

TEST(SevenZipListing, StopsReadingAtTheFirstRefusalAndNeverHoldsALongLine)
{
    SevenZipLimits limits;
    // The third entry is the first past the bound. It is counted as well, so Entries() gives 3 and
    // not 2.
    limits.maxEntries = 2;
    CSevenZipListReader reader(limits);
    const std::string text = Listing({File("a", "1"), File("b", "1"), File("c", "1")});
    EXPECT_FALSE(reader.Feed(text.data(), text.size()));
    EXPECT_EQ(reader.Entries(), 3u);
    const std::string more = File("d", "1");
    // A refusal is final: further input is turned down and not counted.
    EXPECT_FALSE(reader.Feed(more.data(), more.size()));
    EXPECT_EQ(reader.Entries(), 3u) << "read on after the refusal";

    CSevenZipListReader endless;
    const std::string start = Listing({File("a", "1")});
    ASSERT_TRUE(endless.Feed(start.data(), start.size()));
    // Holds no line break, so every chunk lengthens the same unfinished line. The reader has to
    // refuse it within 64 chunks, which is 256 KiB, and must not collect it without end.
    const std::string chunk(4096, 'x');
    bool refused = false;
    for (int i = 0; i < 64 && !refused; ++i)
        refused = !endless.Feed(chunk.data(), chunk.size());
    EXPECT_TRUE(refused);
    // Result() tells the refusal without a call to Finish().
    EXPECT_EQ(endless.Result(), SEVENZIP_LISTING_MALFORMED);
}

class SevenZipRun : public ::testing::Test
{
protected:
    // The program is set for the whole process, so a script put in its place would otherwise run
    // in later tests too.
    void TearDown() override { CSevenZip::SetProgram(QStringLiteral("7z")); }
    // An archive whose unpacking by the slow 7z takes a minute.
    std::string SlowArchive()
    {
        // The slow 7z writes its process number to PidFile(), from which the tests learn which
        // process must have ended.
        CSevenZip::SetProgram(QString::fromStdString(sevenziptest::SlowSevenZip(dir.path(), PidFile())));
        const std::string archive = dir / "a.7z";
        // The one entry of 16 bytes passes the default limits, so a run gets beyond the listing
        // and spends its time unpacking.
        sectest::WriteFile(archive, sevenziptest::DeclaredArchive({{"a.bin", 16}}));
        return archive;
    }
    std::string PidFile() const { return dir / "pid"; }
    sectest::TempDir dir;
};

TEST_F(SevenZipRun, HostileArchivesAreRefusedFromTheirListing)
{
    struct Case {
        const char* label;
        std::vector<DeclaredEntry> entries;
        // The 8 is widened before the shift, because 8 << 30 does not fit in an int. The entry
        // bound below is 1 GiB.
        int expected;
    } cases[] = {
        {"a member of 8 GB", {{"CloudUpgradeTemplate.csv", 10}, {"big.bin", uint64_t(8) << 30}}, SEVENZIP_TOO_LARGE},
        {"more entries than allowed", sevenziptest::EmptyEntries(5000), SEVENZIP_TOO_MANY},
        {"within the limits", {{"a.bin", 16}}, SEVENZIP_OK},
    };
    SevenZipLimits limits;
    limits.maxEntries = 1000;
    limits.maxEntryBytes = uint64_t(1) << 30;
    for (const Case& c : cases) {
        const std::string archive = dir / "hostile.7z";
        sectest::WriteFile(archive, sevenziptest::DeclaredArchive(c.entries));
        // Handed in only to see how far the check has read; the limits that count are those passed
        // beside it.
        CSevenZipListReader listing;
        EXPECT_EQ(CSevenZip::CheckEntries(QString::fromStdString(archive), limits, nullptr, &listing), c.expected)
            << c.label;
        if (c.expected == SEVENZIP_TOO_MANY) {
            // Of 5000 entries exactly 1001 are read: the thousand allowed and the one that breaks
            // the bound.
            EXPECT_EQ(listing.Entries(), limits.maxEntries + 1) << "read past the bound";
        }
        // No 7z may be left running when the check returns, whichever way it ended.
        EXPECT_EQ(CSevenZip::Running(), 0);
    }
}

TEST_F(SevenZipRun, AStopEndsTheRunAndItsProcessGroupAtOnce)
{
    const std::string archive = SlowArchive();
    auto stop = std::make_shared<CSevenZipStop>();
    long pid = 0;
    // Waits for the process number first, so that the stop meets a 7z that is already running and
    // not one still to be started.
    std::thread stopper([&] {
        pid = sevenziptest::WaitForPidFile(PidFile());
        stop->Stop();
    });
    QElapsedTimer clock;
    clock.start();
    const int result = CSevenZip::Extract(QString::fromStdString(archive), QString::fromStdString(dir / "out"),
                                          QString(), SevenZipLimits(), stop);
    // The other thread writes pid, so it may only be read after the join.
    stopper.join();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(result, SEVENZIP_STOPPED);
    // Half of the minute the slow 7z would take, which leaves room for a busy machine and still
    // shows that the run did not wait.
    EXPECT_LT(clock.elapsed(), 30000) << "the run waited for its 7z";
    EXPECT_TRUE(sevenziptest::ProcessEnded(pid));
    EXPECT_EQ(CSevenZip::Running(), 0);
}

// A listing refused at its first entry past the bound ends its 7z then,
// however much more that one would still print.
TEST_F(SevenZipRun, ARefusedListingEndsIts7zAtOnce)
{
    const std::string listing = dir / "listing.txt";
    sectest::WriteFile(listing, Listing({File("a", "1"), File("b", "1"), File("c", "1")}));
    const std::string program = dir / "7z";
    // The number is written to a second file and then renamed, so a reader finds either no file or
    // a complete one. exec keeps the process number, so the sleep that has to be ended is the
    // process named in the file.
    sectest::WriteFile(program, "#!/bin/sh\ncat '" + listing + "'\necho $$ > '" + PidFile() + ".part' && mv '" +
                                    PidFile() + ".part' '" + PidFile() + "'\nexec sleep 60\n");
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    CSevenZip::SetProgram(QString::fromStdString(program));
    SevenZipLimits limits;
    limits.maxEntries = 2;
    QElapsedTimer clock;
    clock.start();
    // No a.7z is ever written, as the script prints its listing whatever it is asked for.
    EXPECT_EQ(CSevenZip::CheckEntries(QString::fromStdString(dir / "a.7z"), limits, nullptr), SEVENZIP_TOO_MANY);
    EXPECT_LT(clock.elapsed(), 30000) << "the listing was read to its end";
    // The refusal may end the script before it has written its number. A missing file is therefore
    // no failure, and only a number that was found is followed up.
    const long pid = sevenziptest::WaitForPidFile(PidFile(), 1000);
    if (pid > 0) {
        EXPECT_TRUE(sevenziptest::EndsWithin(pid));
    }
    EXPECT_EQ(CSevenZip::Running(), 0);
}

// The listing bounds nothing that 7z does not check itself: a gzip stream's
// trailer says 100 bytes for 4 MiB. The unpacking holds the entry bound (the
// kernel stops 7z at it) and the total bound (the run ends 7z once the folder
// passes it), whatever the listing said.
TEST_F(SevenZipRun, TheUnpackingHoldsTheBoundsWhateverTheListingSays)
{
    const std::string archive = dir / "forged.7z";
    ASSERT_TRUE(sevenziptest::ForgedGzip(archive, 4 << 20, 100));
    const uint64_t kib = 1024;
    const struct {
        const char* label;
        uint64_t entry;
        uint64_t total;
        int expected;
    } cases[] = {
        {"past the entry bound", 64 * kib, UINT64_MAX, SEVENZIP_TOO_LARGE},
        {"past the total bound", UINT64_MAX, 64 * kib, SEVENZIP_TOO_LARGE},
        {"within both", 8 * kib * kib, 8 * kib * kib, SEVENZIP_FAILED}, // 7z finds the size wrong at the end
    };
    for (const auto& c : cases) {
        SevenZipLimits limits;
        limits.maxEntryBytes = c.entry;
        limits.maxTotalBytes = c.total;
        const QString out = QString::fromStdString(dir / "out");
        // Emptied for each row, so that files left by the row before count neither for the total
        // nor for the sizes checked below.
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        EXPECT_EQ(CSevenZip::Extract(QString::fromStdString(archive), out, QString(), limits), c.expected) << c.label;
        // Part of a file may stay behind after a refusal, but none larger than the bound.
        if (c.entry != UINT64_MAX) {
            for (const QFileInfo& unpacked : QDir(out).entryInfoList(QDir::Files))
                EXPECT_LE(static_cast<uint64_t>(unpacked.size()), c.entry) << c.label;
        }
        EXPECT_EQ(CSevenZip::Running(), 0) << c.label;
    }
}

// The unpacking counts the bytes the listing counts: files that total exactly
// the bound unpack, though each small one takes a whole block on disk; one
// byte less refuses them from the listing.
TEST_F(SevenZipRun, TheTotalBoundCountsTheListedBytesWhenUnpacking)
{
    std::vector<std::string> files;
    uint64_t total = 0;
    // The sizes run from 100 to 111 bytes and make 1266 in all, so the bounds below are 1266 and
    // 1265. On blocks of 4096 bytes the same files take 49152, so counting disk space would refuse
    // them wrongly.
    for (int i = 0; i < 12; ++i) {
        const std::string file = dir / ("part" + std::to_string(i) + ".txt");
        const size_t size = 100 + static_cast<size_t>(i);
        sectest::WriteFile(file, std::string(size, static_cast<char>('a' + i)));
        files.push_back(file);
        total += size;
    }
    const std::string archive = dir / "small.7z";
    ASSERT_TRUE(sevenziptest::Made7z(archive, files));
    const struct
    {
        uint64_t bound;
        int expected;
    } cases[] = {{total, SEVENZIP_OK}, {total - 1, SEVENZIP_TOO_LARGE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bound);
        SevenZipLimits limits;
        limits.maxTotalBytes = c.bound;
        const QString out = QString::fromStdString(dir / "out");
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        EXPECT_EQ(CSevenZip::Extract(QString::fromStdString(archive), out, QString(), limits), c.expected);
        // A refusal from the listing comes before anything is written, hence no file at all.
        EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), c.expected == SEVENZIP_OK ? 12 : 0);
        EXPECT_EQ(CSevenZip::Running(), 0);
    }
}

// A 7z that writes on and on, each file within the entry bound: ended once the
// folder passes the total bound, not when it is done.
TEST_F(SevenZipRun, AnUnpackingPastTheTotalBoundIsEndedWhileItRuns)
{
    const std::string program = dir / "7z";
    // Only the command "x" is played by the script, which takes the target folder from the -o
    // option. All else goes to the real 7z, so the archive passes its listing check honestly and
    // the total bound is first broken while unpacking.
    sectest::WriteFile(program, "#!/bin/sh\n"
                                "if [ \"$1\" = x ]; then\n"
                                "  for a in \"$@\"; do case $a in -o*) out=${a#-o};; esac; done\n"
                                "  i=0; while [ $i -lt 4096 ]; do head -c 65536 /dev/zero > \"$out/f$i\"; i=$((i+1)); done\n"
                                "  exit 0\n"
                                "fi\n"
                                "exec 7z \"$@\"\n");
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    CSevenZip::SetProgram(QString::fromStdString(program));
    const std::string archive = dir / "a.7z";
    sectest::WriteFile(archive, sevenziptest::DeclaredArchive({{"a.bin", 16}}));
    SevenZipLimits limits;
    // A file of 64 KiB is well within the entry bound. Sixteen of them make exactly 1 MiB, so the
    // seventeenth passes the total.
    limits.maxEntryBytes = 1 << 20;
    limits.maxTotalBytes = 1 << 20;
    const QString out = QString::fromStdString(dir / "out");
    QDir().mkpath(out);
    EXPECT_EQ(CSevenZip::Extract(QString::fromStdString(archive), out, QString(), limits), SEVENZIP_TOO_LARGE);
    // 4096 files of 64 KiB would be 256 MiB: it was ended long before.
    EXPECT_LT(QDir(out).entryList(QDir::Files).size(), 2048);
    EXPECT_EQ(CSevenZip::Running(), 0);
}

TEST_F(SevenZipRun, A7zEndsWithAKilledProgram)
{
    const std::string archive = SlowArchive();
    // Extract gets no stop object here, so nothing but the death of the program that started it
    // can end this 7z before its minute is over.
    const long sevenZip = sevenziptest::KillProgramWhile7zRuns(
        [&] { CSevenZip::Extract(QString::fromStdString(archive), QString::fromStdString(dir / "out")); }, PidFile());
    ASSERT_GT(sevenZip, 0);
    EXPECT_TRUE(sevenziptest::EndsWithin(sevenZip)) << "7z ran on after the program was killed";
}

} // namespace
