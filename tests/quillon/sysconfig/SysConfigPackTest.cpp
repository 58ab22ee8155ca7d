// Configuration packages: export beside a list, import of the matching
// package, and the file checks of both.
#include "SysConfigFixture.h"

#include "support/FileTestSupport.h"
#include "support/WriterFaultTestSupport.h"

#include "excel/PackConfigCsvFile.h"
#include "sysconfig/ConfigLogic.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <unistd.h>
#include <fstream>

class SysConfigPack : public SysConfigFixture
{
protected:
    std::string Path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }
    std::vector<PackConfigItemPtr> ReadList(const std::string& path)
    {
        std::vector<PackConfigItemPtr> rows;
        CPackConfigCsvFile(path).ReadPackConfigList(rows);
        return rows;
    }
    QTemporaryDir dir;
};

TEST(SysConfigPackPath, PackageNameTakesOnlyAnIPv4Address)
{
    EXPECT_EQ("/tmp/x/DeviceConfig127.0.0.1.backup", CConfigLogic::PackageFilePath("/tmp/x/list.csv", "127.0.0.1"));
    EXPECT_EQ("DeviceConfig10.1.2.3.backup", CConfigLogic::PackageFilePath("list.csv", "10.1.2.3"));
    for (const char* bad : {"../../etc/passwd", "1.2.3.4/../x", "", "fe80::1", "1.2.3"})
        EXPECT_EQ("", CConfigLogic::PackageFilePath("/tmp/x/list.csv", bad)) << bad;
}

TEST_F(SysConfigPack, ExportWritesAPackagePerDeviceAndOneRowPerKind)
{
    const std::string list = Path("list.csv");
    Add(1, "IPC");
    Add(2, "IPC");
    Add(13, "NVR");
    Add(17, "IPC"); // off line: no package, no row
    ui->SetPackConfigExportPath(list);
    Run(SYSCONFIG_EXPORT_PACKCONFIG);
    EXPECT_EQ(0, ui->GetConfigStatus());
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(2));
    EXPECT_EQ(1, Result(13));
    for (int n : {1, 2, 13})
        EXPECT_TRUE(QFile::exists(QString::fromStdString(Path(("DeviceConfig" + Ip(n) + ".backup").c_str())))) << n;
    const auto rows = ReadList(list);
    ASSERT_EQ(2u, rows.size()) << "the two cameras share type, model and version";
    EXPECT_STREQ("IPC", rows[0]->szType);
    EXPECT_STREQ("IPC-A120", rows[0]->szModel);
    EXPECT_STREQ("V2.800", rows[0]->szVersion);
    EXPECT_EQ(Path("DeviceConfig127.0.10.1.backup"), rows[0]->szPackConfigPath);
    EXPECT_STREQ("NVR-8", rows[1]->szModel);
    EXPECT_TRUE(view->messages.empty());
}

TEST_F(SysConfigPack, ExportKeepsTheOldFilesOrWritesWholeNewOnes)
{
    const std::string list = Path("list.csv");
    const std::string package = Path(("DeviceConfig" + Ip(1) + ".backup").c_str());
    Add(1, "IPC");
    ui->SetPackConfigExportPath(list);
    Run(SYSCONFIG_EXPORT_PACKCONFIG);
    const std::string exported = sectest::ReadFile(package);
    const std::string listed = sectest::ReadFile(list);
    ASSERT_FALSE(exported.empty());
    auto write = [&]() {
        Run(SYSCONFIG_EXPORT_PACKCONFIG);
        return Result(1) == 1;
    };
    writerfault::ExpectOldOrNew(package, "old package", exported.size(), write,
                                [&](const std::string& bytes) { return bytes == exported; });
    writerfault::ExpectOldOrNew(list, "old list", listed.size(), write,
                                [&](const std::string& bytes) { return bytes == listed; });
}

// The device gave its package but it cannot be stored: the device fails, its
// row is listed all the same, and the list that cannot be written says so.
TEST_F(SysConfigPack, ExportIntoAFolderThatCannotBeWrittenFailsAndSaysSo)
{
    const std::string list = Path("missing/list.csv");
    Add(1, "IPC");
    ui->SetPackConfigExportPath(list);
    Run(SYSCONFIG_EXPORT_PACKCONFIG);
    EXPECT_EQ(102, Result(1));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(list)));
    EXPECT_EQ(std::vector<std::u16string>{u"Write Pack Config To Xlsx Failed."}, view->messages);
}

// An export in which every login fails lists nothing and says nothing.
TEST_F(SysConfigPack, ExportWithoutAnyLoginWritesNoListAndNoMessage)
{
    const std::string list = Path("list.csv");
    Add(17, "IPC"); // off line
    ui->SetPackConfigExportPath(list);
    Run(SYSCONFIG_EXPORT_PACKCONFIG);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(list)));
    EXPECT_TRUE(view->messages.empty());
}

// The package is opened for reading and writing: one that cannot be written
// (read-only for a user, or a folder in its place) is not found.
TEST_F(SysConfigPack, ImportTakesOnlyAPackageThatCanBeWritten)
{
    const std::string list = Path("list.csv");
    Add(1, "IPC");
    ui->SetPackConfigExportPath(list);
    Run(SYSCONFIG_EXPORT_PACKCONFIG);
    auto rows = ReadList(list);
    ASSERT_EQ(1u, rows.size());
    const std::string package = rows[0]->szPackConfigPath;
    const std::string folder = Path("folder.backup");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    std::strncpy(rows[0]->szPackConfigPath, folder.c_str(), sizeof rows[0]->szPackConfigPath - 1);
    ui->ResetConfigList();
    Add(1, "IPC");
    ui->SetPackConfigImportList(rows);
    Run(SYSCONFIG_IMPORT_PACKCONFIG);
    EXPECT_EQ(104, Result(1));
    if (geteuid() != 0) { // the owner of every file may write it
        ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(package), QFileDevice::ReadOwner));
        rows = ReadList(list);
        ui->ResetConfigList();
        Add(1, "IPC");
        ui->SetPackConfigImportList(rows);
        Run(SYSCONFIG_IMPORT_PACKCONFIG);
        EXPECT_EQ(104, Result(1));
    }
    EXPECT_EQ(0, Calls("NetImportPackConfig"));
}

// A device whose version cannot be read still has the list searched: without
// a row of its kind it is not found, not failed.
TEST_F(SysConfigPack, ImportWithoutAVersionSearchesTheList)
{
    // The state record carries no version; the device drops off after it.
    const std::string zeros(2 * 1004, '0');
    ASSERT_EQ(1, CorvaLoadFleetText((R"({"devices":[
        {"mac":"02:00:00:00:00:01","ip":"127.0.10.1","deviceType":"IPC","model":"IPC-A120","version":"",
         "accounts":[{"user":"admin","password":"Admin123456"}],"stateRecords":{"15":")" +
                                     zeros + R"("},"faults":{"dropAfterCalls":1}}]})")
                                        .c_str()));
    auto item = std::make_shared<TAG_PACKCONFIG_ITEM>();
    std::memset(item.get(), 0, sizeof *item);
    std::strcpy(item->szType, "NVR");
    std::strcpy(item->szModel, "NVR-8");
    Add(1, "IPC");
    ui->SetPackConfigImportList({item});
    Run(SYSCONFIG_IMPORT_PACKCONFIG);
    EXPECT_EQ(1, Calls("NetQueryDevInfo"));
    EXPECT_EQ(104, Result(1));
}

TEST_F(SysConfigPack, ImportRestoresTheExportedConfigurationAndRebootsRecorders)
{
    const std::string list = Path("list.csv");
    Add(1, "IPC");
    Add(13, "NVR");
    ui->SetPackConfigExportPath(list);
    Run(SYSCONFIG_EXPORT_PACKCONFIG);
    Change(1, "General", R"({"MachineName":"changed"})");
    Change(13, "General", R"({"MachineName":"changed"})");

    ui->ResetConfigList();
    Add(1, "IPC");
    Add(13, "NVR");
    Add(16, "ZAL"); // no row for its kind
    ui->SetPackConfigImportList(ReadList(list));
    Run(SYSCONFIG_IMPORT_PACKCONFIG);
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(13));
    EXPECT_EQ(104, Result(16));
    EXPECT_EQ("factory1", State(1)["configs"]["General"]["MachineName"].asString());
    EXPECT_EQ("factory13", State(13)["configs"]["General"]["MachineName"].asString());
    EXPECT_EQ(0, State(1)["reboots"].asInt()) << "a camera is not restarted";
    EXPECT_EQ(1, State(13)["reboots"].asInt());
}

TEST_F(SysConfigPack, ImportRefusesAnotherModelsPackageAndOversizedFiles)
{
    const std::string big = Path("big.backup");
    {
        std::ofstream out(big, std::ios::binary);
        out << std::string(1048577, 'x');
    }
    const std::string other = Path("other.backup");
    {
        std::ofstream out(other, std::ios::binary);
        out << R"({"format":"corvalink-pack-1","model":"IPC-B200","configs":{}})";
    }
    auto row = [](const char* model, const std::string& path) {
        auto item = std::make_shared<TAG_PACKCONFIG_ITEM>();
        std::memset(item.get(), 0, sizeof *item);
        std::strcpy(item->szType, "IPC");
        std::strcpy(item->szModel, model);
        std::strcpy(item->szVersion, "V2.800");
        std::strncpy(item->szPackConfigPath, path.c_str(), sizeof item->szPackConfigPath - 1);
        return item;
    };
    Add(1, "IPC");
    ui->SetPackConfigImportList({row("IPC-A120", big)});
    Run(SYSCONFIG_IMPORT_PACKCONFIG);
    EXPECT_EQ(103, Result(1));
    EXPECT_EQ(0, Calls("NetImportPackConfig")) << "nothing cut and sent";

    ui->ResetConfigList();
    Add(1, "IPC");
    ui->SetPackConfigImportList({row("IPC-A120", other)});
    Run(SYSCONFIG_IMPORT_PACKCONFIG);
    EXPECT_EQ(103, Result(1));
}

// The end of an import is posted as the import's, not as an export's.
TEST_F(SysConfigPack, EachRunsEndIsPostedByItsOwnTask)
{
    const std::string list = Path("list.csv");
    Add(1, "IPC");
    ui->SetPackConfigExportPath(list);
    auto tasks = std::make_unique<TaskTraceCapture>();
    Run(SYSCONFIG_EXPORT_PACKCONFIG);
    auto rows = ReadList(list);
    ui->ResetConfigList();
    Add(1, "IPC");
    ui->SetPackConfigImportList(rows);
    Run(SYSCONFIG_IMPORT_PACKCONFIG);
    const std::vector<std::string> lines = tasks->Traced();
    tasks.reset();
    std::vector<std::string> ends;
    for (const std::string& line : lines)
        if (line.find("<&CConfigUILogic::Task_PackConfig_Ret> called by <") != std::string::npos) {
            const size_t by = line.find("called by <") + 11;
            ends.push_back(line.substr(by, line.find('>', by) - by));
            EXPECT_NE(std::string::npos, line.find("at file configlogic,")) << line;
        }
    EXPECT_EQ((std::vector<std::string>{"CConfigLogic::Task_ExportPackConfig", "CConfigLogic::Task_ImportPackConfig"}),
              ends);
}
