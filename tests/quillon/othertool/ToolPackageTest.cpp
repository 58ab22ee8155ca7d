// Tool packages against packages built here with the real 7z: a good package,
// packages that try to reach outside the program folder, bad descriptions,
// upgrades that succeed and upgrades that fail half-way.
#include "support/PackageTestSupport.h"
#include "support/SevenZipTestSupport.h"

#include "othertool/SevenZip.h"
#include "othertool/ToolPackage.h"
#include "othertool/ToolVersion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <fstream>

#include <unistd.h>

namespace {

// The manual's name without the tool's prefix. Install puts it under User with the tool's name and
// an underscore in front, as in User/NetTool_Operation Manual.pdf.
const std::u16string kManual = u"Operation Manual.pdf";

// A missing file reads as empty, so comparing with a non-empty text also checks that the file is
// there.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// m_program is the folder that tools are installed into. Archives are built in m_work, outside it,
// so they do not show up in ProgramFiles.
class ToolPackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        ASSERT_TRUE(m_work.isValid());
        // Config and Resource exist before an install, but User does not, so a successful install
        // has to make it. ProgramFiles lists no plain folders, so it is still empty at this point.
        QDir(m_program.path()).mkpath(QStringLiteral("Config"));
        QDir(m_program.path()).mkpath(QStringLiteral("Resource"));
        // The program name is held by the class, not by an object, so it outlasts a test. Setting
        // it here undoes the path that the test of a missing 7z leaves behind.
        CSevenZip::SetProgram(QStringLiteral("7z"));
    }
    QString Program(const QString& relative) const { return m_program.path() + QLatin1Char('/') + relative; }
    QString Work(const QString& name) const { return m_work.path() + QLatin1Char('/') + name; }
    // Every file below the program folder, relative.
    QStringList ProgramFiles() const
    {
        QStringList files;
        QDir root(m_program.path());
        // A std::function is used because the lambda calls itself by name. Hidden entries are
        // included so that leftovers with a leading dot are found as well.
        std::function<void(const QString&)> walk = [&](const QString& folder) {
            for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
                // A link to a folder is listed as an entry and not followed, so the walk stays
                // inside the program folder and cannot run in circles.
                if (info.isDir() && !info.isSymLink())
                    walk(info.filePath());
                else
                    files << root.relativeFilePath(info.filePath());
            }
        };
        walk(m_program.path());
        // Directory order is not fixed across the recursion, so the list is sorted before tests
        // compare it with a literal one.
        files.sort();
        return files;
    }
    // Runs Examine and then Install with the record it gave, as one step. An error from Examine is
    // returned at once, and then nothing is installed and imagesFailed keeps its old value. A test
    // that needs to know which of the two refused calls them itself.
    int Install(const QString& package, const QString& name, int* imagesFailed = nullptr)
    {
        AppInf record;
        CToolVersion version;
        int examined = CToolPackage(m_program.path()).Examine(package, 0, &record, &version);
        if (examined != TOOL_PACKAGE_OK)
            return examined;
        EXPECT_EQ(name.toStdU16String(), record.name);
        // Starting at -1 tells a count that Install never set from a real count of 0.
        int failed = -1;
        const int result = CToolPackage(m_program.path()).Install(package, record, kManual, &failed);
        if (imagesFailed)
            *imagesFailed = failed;
        return result;
    }

    QTemporaryDir m_program;
    QTemporaryDir m_work;
};

TEST(ToolVersion, ParsesOnlyALetterAndFourNumbers)
{
    // The letter must be a capital R or T, followed by exactly four numbers. An empty part, a dot
    // at the end, a space and a number of ten digits are all refused.
    struct Case {
        const char16_t* text;
        bool valid;
    } cases[] = {
        {u"R1.0.0.2", true},    {u"T2.1.0.15", true}, {u"R1.0.0", false},     {u"V1.0.0.1", false},
        {u"R1..0.2", false},    {u"R1.0.0.2.", false}, {u"R1.0.0.x", false},   {u"r1.0.0.2", false},
        {u"R1.0.0.1234567890", false}, {u"", false},  {u"R 1.0.0.2", false},
    };
    for (const Case& c : cases) {
        CToolVersion version;
        EXPECT_EQ(c.valid, CToolVersion::Parse(c.text, &version)) << QString::fromStdU16String(c.text).toStdString();
    }
}

TEST(ToolVersion, ComparesLetterFirstThenEachNumber)
{
    // Parses inside the comparison and reports a text that does not parse, so a bad literal is not
    // taken for a wrong order.
    auto v = [](const char16_t* text) {
        CToolVersion version;
        EXPECT_TRUE(CToolVersion::Parse(text, &version));
        return version;
    };
    EXPECT_TRUE(v(u"R1.0.0.1") < v(u"R1.0.0.2"));
    EXPECT_TRUE(v(u"R1.0.0.2") == v(u"R1.0.0.2"));
    // Joined digits would make these 110010 against 11102.
    EXPECT_TRUE(v(u"R1.0.0.10") < v(u"R1.1.0.2"));
    // Numbers compare by value: as text, "10" would come before "9".
    EXPECT_TRUE(v(u"R1.0.0.9") < v(u"R1.0.0.10"));
    // The letter decides before any number is looked at, so even the T version with all nines is
    // older than the lowest R version here.
    EXPECT_TRUE(v(u"T9.9.9.9") < v(u"R1.0.0.1"));
    // A leading zero does not matter, so two versions can be equal although their texts differ.
    EXPECT_TRUE(v(u"R01.0.0.2") == v(u"R1.0.0.2"));
}

TEST(ToolNames, OnlyPlainNamesBecomeFileNames)
{
    // Letters, digits, the underscore and the hyphen pass. A dot is refused anywhere in a tool
    // name, which rules out parent folders, and so are both kinds of slash, a space and letters
    // outside ASCII.
    EXPECT_TRUE(CToolPackage::IsSafeToolName(u"Net_Tool-2"));
    for (const char16_t* bad : {u"", u"../x", u"a/b", u"a.b", u"tool ", u"to\u00e9l", u"..", u"a\\b"})
        EXPECT_FALSE(CToolPackage::IsSafeToolName(bad));
    // An image name needs a plain stem, one dot and a picture extension in either case. A second
    // dot refuses it, as in tool.png.png, and so does an empty stem, as in .png.
    EXPECT_TRUE(CToolPackage::IsSafeImageName(u"tool_nor.png"));
    EXPECT_TRUE(CToolPackage::IsSafeImageName(u"Tool.JPG"));
    for (const char16_t* bad : {u"tool.png.png", u"../tool.png", u"tool.exe", u"tool", u".png", u"a/b.png"})
        EXPECT_FALSE(CToolPackage::IsSafeImageName(bad));
}

TEST_F(ToolPackageTest, GoodPackageInstallsEveryFileAndThePictures)
{
    const QString package = Make7z(Work("good.7z"), GoodPackage("NetTool", "R1.0.0.2"));
    int imagesFailed = -1;
    ASSERT_EQ(TOOL_PACKAGE_OK, Install(package, "NetTool", &imagesFailed));
    EXPECT_EQ(0, imagesFailed);
    // The whole list is compared, so a leftover such as the unpacked description or a backup copy
    // fails the test just as a missing file does.
    EXPECT_EQ(QStringList({"Config/NetTool_Configuration.xml", "NetTool.exe", "NetTool_Language.xml",
                           "Resource/tool_dis.png", "Resource/tool_hov.png", "Resource/tool_nor.png",
                           "Resource/tool_pre.png", "User/NetTool_Operation Manual.pdf"}),
              ProgramFiles());
    // The installed program must carry execute permission, or the tool would be there but could
    // not be started.
    EXPECT_TRUE(QFileInfo(Program("NetTool.exe")).isExecutable());
    EXPECT_EQ("%PDF manual R1.0.0.2", ReadAll(Program("User/NetTool_Operation Manual.pdf")));
}

TEST_F(ToolPackageTest, ZipPackagesWorkToo)
{
    // The same entries go in as a zip archive, with a T version, so neither the archive type nor
    // the letter R is a condition for installing.
    const QString package = MakeRawZip(Work("good.zip"), GoodPackage("ZipTool", "T1.0.0.1"));
    ASSERT_EQ(TOOL_PACKAGE_OK, Install(package, "ZipTool"));
    EXPECT_TRUE(QFileInfo::exists(Program("ZipTool.exe")));
}

TEST_F(ToolPackageTest, ExamineReadsTheDescriptionAndLeavesNothingBehind)
{
    const QString package = Make7z(Work("good.7z"), GoodPackage("NetTool", "R1.0.0.2"));
    AppInf record;
    CToolVersion version;
    ASSERT_EQ(TOOL_PACKAGE_OK, CToolPackage(m_program.path()).Examine(package, 0, &record, &version));
    EXPECT_EQ(u"NetTool", record.name);
    EXPECT_EQ(u"R1.0.0.2", record.version);
    EXPECT_EQ(u"tool_hov.png", record.hoverImage);
    EXPECT_EQ(u"tool_pre.png", record.pressedImage);
    // Examine may unpack to read the description, but nothing of that may stay in the program
    // folder, because the user can still decline the tool.
    EXPECT_TRUE(ProgramFiles().isEmpty());
}

TEST_F(ToolPackageTest, BadDescriptionsAreRefused)
{
    // The codes separate two kinds of fault. A description that is malformed, or is for another
    // language than the one asked for, is BAD_DESCRIPTION. One that reads well but whose names
    // would lead out of the folder is UNSAFE. Passing null for the record and version is allowed
    // when only the code is wanted.
    struct Case {
        const char* label;
        QByteArray description;
        int expected;
    } cases[] = {
        {"three numbers", AppInfoXml("NetTool", "R1.0.0"), TOOL_PACKAGE_BAD_DESCRIPTION},
        {"letter V", AppInfoXml("NetTool", "V1.0.0.1"), TOOL_PACKAGE_BAD_DESCRIPTION},
        {"other language", AppInfoXml("NetTool", "R1.0.0.1", 1), TOOL_PACKAGE_BAD_DESCRIPTION},
        {"no APPConfig", "<Setting><UIConfig><Language value=\"0\"/></UIConfig></Setting>", TOOL_PACKAGE_BAD_DESCRIPTION},
        {"not XML", "<Setting><UIConfig>", TOOL_PACKAGE_BAD_DESCRIPTION},
        {"name with folder", AppInfoXml("../../evil", "R1.0.0.1"), TOOL_PACKAGE_UNSAFE},
        {"image outside Resource", AppInfoXml("NetTool", "R1.0.0.1", 0, "../../../x"), TOOL_PACKAGE_UNSAFE},
    };
    for (const Case& c : cases) {
        const QString package = Make7z(Work("bad.7z"), {{"Config/AppInfo.xml", c.description}});
        EXPECT_EQ(c.expected, CToolPackage(m_program.path()).Examine(package, 0, nullptr, nullptr)) << c.label;
    }
    // An archive that unpacks but holds no Config/AppInfo.xml counts as a bad description, not as
    // a failed archive.
    EXPECT_EQ(TOOL_PACKAGE_BAD_DESCRIPTION,
              CToolPackage(m_program.path()).Examine(Make7z(Work("none.7z"), {{"readme.txt", "x"}}), 0, nullptr, nullptr));
    EXPECT_TRUE(ProgramFiles().isEmpty());
}

TEST_F(ToolPackageTest, EntriesThatLeaveTheFolderRefuseThePackage)
{
    // The absolute entry aims at the work folder, so a file that did escape would land where the
    // test can look for it.
    const QString outside = m_work.path() + QStringLiteral("/escaped.txt");
    struct Case {
        const char* label;
        QString entry;
    } cases[] = {
        {"parent folder", QStringLiteral("../../escaped.txt")},
        {"inner parent", QStringLiteral("User/../../escaped.txt")},
        {"absolute", outside},
        {"backslash parent", QStringLiteral("..\\escaped.txt")},
    };
    for (const Case& c : cases) {
        PackageEntries entries = GoodPackage("NetTool", "R1.0.0.2");
        // The bad entry is added to an otherwise good package, so it alone can be the reason for
        // the refusal.
        entries.push_back({c.entry, "evil"});
        const QString package = MakeRawZip(Work("evil.zip"), entries);
        EXPECT_EQ(SEVENZIP_UNSAFE, CSevenZip::CheckEntries(package)) << c.label;
        EXPECT_EQ(TOOL_PACKAGE_UNSAFE, CToolPackage(m_program.path()).Examine(package, 0, nullptr, nullptr)) << c.label;
        AppInf record;
        // Install gets a record made by hand and so has to refuse by its own check. It must not
        // rely on Examine having been called for the same file before.
        record.name = u"NetTool";
        EXPECT_EQ(TOOL_PACKAGE_UNSAFE, CToolPackage(m_program.path()).Install(package, record, kManual, nullptr))
            << c.label;
        // The name is used again for the next case, which must not start with the archive of this
        // one.
        QFile::remove(Work("evil.zip"));
    }
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_TRUE(ProgramFiles().isEmpty());
}

TEST_F(ToolPackageTest, LinksInsideThePackageRefuseIt)
{
    // Both formats are tried because each stores links in its own way, and the listing has to
    // reveal them in either.
    for (const char* archive : {"link.7z", "link.zip"}) {
        const QString package =
            Make7z(Work(archive), GoodPackage("NetTool", "R1.0.0.2"), QStringLiteral("NetTool_Language.xml.lnk"),
                   QStringLiteral("/etc/passwd"));
        // Without this check an archive that was never made would be a different failure from the
        // one under test.
        ASSERT_TRUE(QFileInfo::exists(package)) << archive;
        AppInf record;
        record.name = u"NetTool";
        EXPECT_EQ(TOOL_PACKAGE_UNSAFE, CToolPackage(m_program.path()).Install(package, record, kManual, nullptr))
            << archive;
    }
    EXPECT_TRUE(ProgramFiles().isEmpty());
}

TEST_F(ToolPackageTest, AProgramFolderLinkedElsewhereIsNotWrittenThrough)
{
    QTemporaryDir elsewhere;
    // The folder has to go first, since symlink fails when the name is taken. Removing it works
    // because nothing has been installed in it yet.
    QDir(m_program.path()).rmdir(QStringLiteral("Config"));
    ASSERT_EQ(0, ::symlink(QFile::encodeName(elsewhere.path()).constData(),
                           QFile::encodeName(Program("Config")).constData()));
    const QString package = Make7z(Work("good.7z"), GoodPackage("NetTool", "R1.0.0.2"));
    AppInf record;
    // Examine still succeeds, because the package itself is good. The fault lies in the target
    // folder, which is Install's business.
    ASSERT_EQ(TOOL_PACKAGE_OK, CToolPackage(m_program.path()).Examine(package, 0, &record, nullptr));
    EXPECT_EQ(TOOL_PACKAGE_UNSAFE, CToolPackage(m_program.path()).Install(package, record, kManual, nullptr));
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // One linked folder refuses the whole install: the program, which would not pass through the
    // link, is not put in place either.
    EXPECT_FALSE(QFileInfo::exists(Program("NetTool.exe")));
}

// Packages that hold more than a tool: refused from their listing before
// anything is unpacked (archives that declare gigabytes in a few bytes), or
// while they unpack (a description whose real size passes its bound, a
// gzip stream that claims less than it holds). Each bound from both sides:
// a package just within it is not refused for its size.
TEST_F(ToolPackageTest, PackagesPastAToolsBoundsAreRefused)
{
    using sevenziptest::DeclaredEntry;
    const uint64_t entry = ToolPackageLimits::kMaxEntryBytes;
    // Writes an archive whose listing states the given sizes. The stream is a temporary, so the
    // file is complete and closed before its path is returned.
    auto declared = [this](const QString& file, const std::vector<DeclaredEntry>& entries) {
        const QString path = Work(file);
        std::ofstream(path.toStdString(), std::ios::binary) << sevenziptest::DeclaredArchive(entries);
        return path;
    };
    // The description is one of the entries, so count - 1 empty ones plus it make exactly count.
    // This lets the cases hit kMaxEntries and one more precisely.
    auto many = [&](size_t count) {
        std::vector<DeclaredEntry> entries = sevenziptest::EmptyEntries(count - 1);
        entries.push_back({"Config/AppInfo.xml", 100});
        return entries;
    };
    // A description padded to about bytes.
    auto padded = [this](const QString& file, uint64_t bytes) {
        // The padding sits in an XML comment, so the description stays well-formed and only its
        // size is tested. The result can miss the wanted size by a few bytes, which is why the
        // cases keep 4096 and 8192 bytes away from the bound. The wanted size must be larger than
        // the plain description, or the subtraction would wrap.
        QByteArray xml = AppInfoXml("NetTool", "R1.0.0.2");
        xml.append("<!--")
            .append(QByteArray(static_cast<int>(bytes - static_cast<uint64_t>(xml.size()) - 7), 'p'))
            .append("-->\n");
        return Make7z(Work(file), {{"Config/AppInfo.xml", xml}});
    };
    const QString gzip = Work("gzip.7z");
    ASSERT_TRUE(sevenziptest::ForgedGzip(gzip.toStdString(), 8u << 20, 100));
    // The sums are exact: 100 + entry + (entry - 99) is 2 * entry + 1, one byte too many in all,
    // while entry - 100 gives just 2 * entry. Where a declared archive is within its bounds the
    // result is FAILED and not TOO_LARGE, since it passes the size check and then cannot be
    // unpacked into a tool. The padded packages end in FAILED on Install because they hold a
    // description but no program.
    const struct
    {
        const char* what;
        QString package;
        int examined;  // what Examine gives
        int installed; // what Install of a good record gives
    } cases[] = {
        {"a description of 1 GiB", declared("d.7z", {{"Config/AppInfo.xml", uint64_t(1) << 30}}),
         TOOL_PACKAGE_TOO_LARGE, TOOL_PACKAGE_TOO_LARGE},
        {"a tool of 1 GiB", declared("t.7z", {{"Config/AppInfo.xml", 100}, {"NetTool.exe", uint64_t(1) << 30}}),
         TOOL_PACKAGE_TOO_LARGE, TOOL_PACKAGE_TOO_LARGE},
        {"a file one byte past its bound", declared("e.7z", {{"Config/AppInfo.xml", 100}, {"NetTool.exe", entry + 1}}),
         TOOL_PACKAGE_TOO_LARGE, TOOL_PACKAGE_TOO_LARGE},
        {"files one byte past the bound in all",
         declared("s.7z", {{"Config/AppInfo.xml", 100}, {"a", entry}, {"b", entry - 99}}), TOOL_PACKAGE_TOO_LARGE,
         TOOL_PACKAGE_TOO_LARGE},
        {"files at both bounds", declared("w.7z", {{"Config/AppInfo.xml", 100}, {"a", entry}, {"b", entry - 100}}),
         TOOL_PACKAGE_FAILED, TOOL_PACKAGE_FAILED},
        {"one entry too many", declared("m.7z", many(ToolPackageLimits::kMaxEntries + 1)), TOOL_PACKAGE_TOO_LARGE,
         TOOL_PACKAGE_TOO_LARGE},
        {"entries up to the bound", declared("n.7z", many(ToolPackageLimits::kMaxEntries)), TOOL_PACKAGE_FAILED,
         TOOL_PACKAGE_FAILED},
        {"a description past its own bound", padded("p.7z", ToolPackageLimits::kMaxDescriptionBytes + 4096),
         TOOL_PACKAGE_TOO_LARGE, TOOL_PACKAGE_FAILED},
        {"a description just within it", padded("q.7z", ToolPackageLimits::kMaxDescriptionBytes - 8192),
         TOOL_PACKAGE_OK, TOOL_PACKAGE_FAILED},
        {"a gzip stream named .7z", gzip, TOOL_PACKAGE_FAILED, TOOL_PACKAGE_FAILED},
    };
    // The record is filled in by hand so that Install can be tried even on packages for which
    // Examine gives no record.
    AppInf good;
    good.name = u"NetTool";
    good.version = u"R1.0.0.2";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.package.isEmpty());
        AppInf record;
        CToolVersion version;
        EXPECT_EQ(c.examined, CToolPackage(m_program.path()).Examine(c.package, 0, &record, &version));
        EXPECT_EQ(c.installed, CToolPackage(m_program.path()).Install(c.package, good, kManual, nullptr));
        // Checked after every case, so a file left by one package is not blamed on a later one.
        EXPECT_TRUE(ProgramFiles().isEmpty()) << ProgramFiles().join(' ').toStdString();
    }
}

TEST_F(ToolPackageTest, MissingSevenZipIsReportedAsSuch)
{
    const QString package = Make7z(Work("good.7z"), GoodPackage("NetTool", "R1.0.0.2"));
    // The package is built before the switch, so the archive is good and only the missing program
    // can be the cause. The separate code NO_7Z tells this apart from a broken package.
    CSevenZip::SetProgram(QStringLiteral("/nonexistent/7z"));
    EXPECT_EQ(TOOL_PACKAGE_NO_7Z, CToolPackage(m_program.path()).Examine(package, 0, nullptr, nullptr));
    AppInf record;
    record.name = u"NetTool";
    EXPECT_EQ(TOOL_PACKAGE_NO_7Z, CToolPackage(m_program.path()).Install(package, record, kManual, nullptr));
}

TEST_F(ToolPackageTest, ABrokenArchiveFails)
{
    QFile broken(Work("broken.7z"));
    broken.open(QIODevice::WriteOnly);
    broken.write("7z but not really");
    // Closing writes the buffered text out, so Examine reads the whole file.
    broken.close();
    // A file that is no archive gives FAILED. BAD_DESCRIPTION is kept for archives that can be
    // opened but hold no usable description.
    EXPECT_EQ(TOOL_PACKAGE_FAILED, CToolPackage(m_program.path()).Examine(Work("broken.7z"), 0, nullptr, nullptr));
}

TEST_F(ToolPackageTest, MissingPicturesInstallTheToolAndReportThem)
{
    PackageEntries entries = GoodPackage("NetTool", "R1.0.0.2");
    // The last entry is a picture, and taking it away leaves the tool's other files complete.
    entries.pop_back();
    int imagesFailed = 0;
    ASSERT_EQ(TOOL_PACKAGE_OK, Install(Make7z(Work("noimg.7z"), entries), "NetTool", &imagesFailed));
    // A missing picture is counted and does not stop the install, unlike a missing program or
    // manual. The start value 0 makes sure the 1 comes from Install.
    EXPECT_EQ(1, imagesFailed);
    EXPECT_TRUE(QFileInfo::exists(Program("NetTool.exe")));
}

TEST_F(ToolPackageTest, UpgradeReplacesTheFilesOfTheInstalledVersion)
{
    // The third argument becomes the content of the program file, so reading NetTool.exe shows
    // which version is in place.
    ASSERT_EQ(TOOL_PACKAGE_OK, Install(Make7z(Work("v1.7z"), GoodPackage("NetTool", "R1.0.0.1", "v1")), "NetTool"));
    ASSERT_EQ(TOOL_PACKAGE_OK, Install(Make7z(Work("v2.7z"), GoodPackage("NetTool", "R1.0.0.2", "v2")), "NetTool"));
    EXPECT_EQ("v2", ReadAll(Program("NetTool.exe")));
    EXPECT_EQ("%PDF manual R1.0.0.2", ReadAll(Program("User/NetTool_Operation Manual.pdf")));
    // No temporary or backup copies are left.
    for (const QString& file : ProgramFiles())
        EXPECT_FALSE(file.endsWith(".new") || file.endsWith(".old")) << file.toStdString();
}

TEST_F(ToolPackageTest, FailedUpgradeKeepsTheInstalledVersion)
{
    ASSERT_EQ(TOOL_PACKAGE_OK, Install(Make7z(Work("v1.7z"), GoodPackage("NetTool", "R1.0.0.1", "v1")), "NetTool"));
    const QStringList before = ProgramFiles();
    PackageEntries entries = GoodPackage("NetTool", "R1.0.0.2", "v2");
    // Entry 4 is the manual. The description is untouched, so Examine accepts the package and the
    // failure comes from Install.
    entries.erase(entries.begin() + 4); // no manual
    EXPECT_EQ(TOOL_PACKAGE_FAILED, Install(Make7z(Work("v2.7z"), entries), "NetTool"));
    // Equal lists mean that no new, temporary or backup file remains. The content is checked next,
    // because a replaced program would have the same name.
    EXPECT_EQ(before, ProgramFiles());
    EXPECT_EQ("v1", ReadAll(Program("NetTool.exe")));

    // A target that cannot be replaced (a folder in its place) puts back what was replaced.
    ASSERT_TRUE(QFile::remove(Program("User/NetTool_Operation Manual.pdf")));
    // A folder under the manual's name stops that file from being put in place when the rest of
    // the package is complete.
    ASSERT_TRUE(QDir().mkpath(Program("User/NetTool_Operation Manual.pdf")));
    // The exact code is left open, and what counts is that the install does not report success.
    EXPECT_NE(TOOL_PACKAGE_OK, Install(Make7z(Work("v2b.7z"), GoodPackage("NetTool", "R1.0.0.2", "v2")), "NetTool"));
    EXPECT_EQ("v1", ReadAll(Program("NetTool.exe")));
    EXPECT_EQ("<Setting/>\nR1.0.0.1", ReadAll(Program("Config/NetTool_Configuration.xml")));
}

TEST_F(ToolPackageTest, APackageWithoutItsProgramTouchesNothing)
{
    PackageEntries entries = GoodPackage("NetTool", "R1.0.0.2");
    // Entry 3 is the program. Without it the other files are of no use, so not one of them,
    // pictures included, may be put in place.
    entries.erase(entries.begin() + 3);
    EXPECT_EQ(TOOL_PACKAGE_FAILED, Install(Make7z(Work("noexe.7z"), entries), "NetTool"));
    EXPECT_TRUE(ProgramFiles().isEmpty());
}

// The first tool of a user goes into a tools folder not made yet: a package
// refused for a missing file leaves no folder of its own behind.
TEST_F(ToolPackageTest, ARefusedFirstInstallLeavesNoFolder)
{
    PackageEntries entries = GoodPackage("NetTool", "R1.0.0.2");
    entries.erase(entries.begin() + 4); // no manual
    const QString package = Make7z(Work("noman.7z"), entries);
    // Unlike the fixture's own folder, this one does not exist yet, so Install would have to make
    // it together with its subfolders.
    const QString tools = Program("Tools");
    AppInf record;
    ASSERT_EQ(TOOL_PACKAGE_OK, CToolPackage(tools).Examine(package, 0, &record, nullptr));
    EXPECT_EQ(TOOL_PACKAGE_FAILED, CToolPackage(tools).Install(package, record, kManual, nullptr));
    EXPECT_FALSE(QFileInfo::exists(tools));
    // Refused at a later file: what it made goes, a folder that was there before stays.
    ASSERT_TRUE(QDir().mkpath(tools + "/User/NetTool_Operation Manual.pdf"));
    const QString whole = Make7z(Work("whole.7z"), GoodPackage("NetTool", "R1.0.0.2"));
    // The earlier record can be used again because both packages have the same description.
    EXPECT_NE(TOOL_PACKAGE_OK, CToolPackage(tools).Install(whole, record, kManual, nullptr));
    // User stays because Install did not make it. Config, Resource and any file put in place
    // before the failure must be gone.
    EXPECT_EQ(QStringList({"User"}), QDir(tools).entryList(QDir::AllEntries | QDir::NoDotAndDotDot));
}

// The shipped description names the manual as the shipped translation makes
// it, so a package made from the description installs.
TEST_F(ToolPackageTest, APackageMadeFromTheShippedDescriptionInstalls)
{
    const QString described = QString::fromUtf8(ReadAll(QStringLiteral(QUILLON_RUNTIME "/Config/AppInfo.xml")));
    // Here <Name> is literal text in the description, standing for the tool's name. The group
    // takes what follows the underscore up to the closing quote, so "User/<Name>_Guide.pdf" would
    // give Guide.pdf.
    const QRegularExpressionMatch manual =
        QRegularExpression(QStringLiteral("\"User/<Name>_([^\"]+)\"")).match(described);
    ASSERT_TRUE(manual.hasMatch()) << described.toStdString();
    tinyxml2::XMLDocument language;
    ASSERT_EQ(tinyxml2::XML_SUCCESS, language.LoadFile(QUILLON_RUNTIME "/Language.xml"));
    QString translated;
    for (auto* text = language.RootElement()->FirstChildElement("Text"); text; text = text->NextSiblingElement("Text"))
        if (text->Attribute("name", "Operation Manual.pdf"))
            translated = QString::fromUtf8(text->Attribute("value"));
    EXPECT_EQ(translated, manual.captured(1));

    PackageEntries entries = GoodPackage("NetTool", "R1.0.0.2");
    // The package takes its manual name from the description, while Install below is given the one
    // from the translation. The two meet only if both shipped files agree.
    entries[4].first = "User/NetTool_" + manual.captured(1);
    const QString package = Make7z(Work("shipped.7z"), entries);
    AppInf record;
    ASSERT_EQ(TOOL_PACKAGE_OK, CToolPackage(m_program.path()).Examine(package, 0, &record, nullptr));
    EXPECT_EQ(TOOL_PACKAGE_OK,
              CToolPackage(m_program.path()).Install(package, record, translated.toStdU16String(), nullptr));
    EXPECT_TRUE(QFileInfo::exists(Program("User/NetTool_" + translated)));
}

TEST_F(ToolPackageTest, RemoveAppFilesKeepsThePictures)
{
    ASSERT_EQ(TOOL_PACKAGE_OK, Install(Make7z(Work("v1.7z"), GoodPackage("NetTool", "R1.0.0.1")), "NetTool"));
    CToolPackage(m_program.path()).RemoveAppFiles(u"NetTool", kManual);
    // The program, language file, configuration and manual go. The pictures stay, and so the list
    // names exactly those four.
    EXPECT_EQ(QStringList({"Resource/tool_dis.png", "Resource/tool_hov.png", "Resource/tool_nor.png",
                           "Resource/tool_pre.png"}),
              ProgramFiles());
    // A manual name from a translation cannot point elsewhere.
    QFile outside(Work("keep.pdf"));
    outside.open(QIODevice::WriteOnly);
    outside.close();
    // Both temporary folders lie side by side in the system's folder for such files, so the last
    // part of the work folder's path is enough to name it from next door.
    CToolPackage(m_program.path()).RemoveAppFiles(u"x", u"../../" + QFileInfo(m_work.path()).fileName().toStdU16String() + u"/keep.pdf");
    EXPECT_TRUE(outside.exists());
}

} // namespace
