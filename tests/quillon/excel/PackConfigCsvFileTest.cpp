/*
 * Exercises the CSV classes for the package, device and face result lists against real files in
 * temporary directories. The tests write through a class or put down raw text by hand, then look
 * at the bytes on disk, the records read back or the captured trace. A writer is driven in a fixed
 * order: header or append call first, then the rows, then Close, with the result of each step
 * checked. Readers report failure through their result, so a file that holds few usable lines and
 * a file that cannot be read are told apart.
 */
#include "excel/PackConfigCsvFile.h"

#include "devicerecord/DeviceInfo.h"
#include "excel/CsvResultFile.h"
#include "excel/DeviceListCsvFile.h"
#include "support/FileTestSupport.h"
#include "support/WriterFaultTestSupport.h"

#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

PackConfigItemPtr Item(const char* type, const char* model, const char* version, const char* path)
{
    auto item = std::make_shared<TAG_PACKCONFIG_ITEM>();
    std::memset(item.get(), 0, sizeof *item);
    CopyFixedUtf8(item->szType, type);
    CopyFixedUtf8(item->szModel, model);
    CopyFixedUtf8(item->szVersion, version);
    CopyFixedUtf8(item->szPackConfigPath, path);
    return item;
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(PackConfigCsv, RoundTripsFieldsThatWouldBreakALine)
{
    sectest::TempDir dir;
    const std::string path = dir / "pack.csv";
    // The first row carries a comma and quotes inside a field, the second starts each field with a
    // character that a spreadsheet may take for a formula, and the third has a line break inside a
    // field and ends in two empty fields.
    const std::vector<PackConfigItemPtr> written = {
        Item("IPC", "IPC-HFW, \"outdoor\"", "2.800", "/packs/a,b.bin"),
        Item("=cmd|' /C calc'!A0", "+1", "-2", "@SUM(1)"),
        Item("NVR", "multi\nline", "", ""),
    };
    {
        // The inner scope ends the writer before the file is read. Close is checked as a step of
        // its own because accepted rows alone do not prove that the file was finished.
        CPackConfigCsvFile out(path);
        ASSERT_TRUE(out.WritePackConfigHeader());
        for (const auto& i : written)
            ASSERT_TRUE(out.WritePackConfigRow(i));
        ASSERT_TRUE(out.Close());
    }
    const std::string text = sectest::ReadFile(path);
    // In the file an apostrophe stands before a leading =, +, - or @, so +1 is stored as '+1
    // inside its quotes. The reader has to take it off again, since the loop at the end compares
    // with the texts as they were before writing.
    EXPECT_NE(text.find("\"'=cmd|' /C calc'!A0\",\"'+1\",\"'-2\",\"'@SUM(1)\""), std::string::npos) << text;
    // It begins as the device list file does: the UTF-8 byte order mark, then the quoted header.
    const std::string devices = dir / "devices.csv";
    CDeviceListCsvFile list(devices);
    ASSERT_TRUE(list.WriteDeviceHeader());
    ASSERT_TRUE(list.Close());
    EXPECT_EQ(text.substr(0, 4), "\xEF\xBB\xBF\"");
    EXPECT_EQ(sectest::ReadFile(devices).substr(0, 4), text.substr(0, 4));
    std::vector<PackConfigItemPtr> read;
    ASSERT_TRUE(CPackConfigCsvFile(path).ReadPackConfigList(read));
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_STREQ(read[i]->szType, written[i]->szType);
        EXPECT_STREQ(read[i]->szModel, written[i]->szModel);
        EXPECT_STREQ(read[i]->szVersion, written[i]->szVersion);
        EXPECT_STREQ(read[i]->szPackConfigPath, written[i]->szPackConfigPath);
    }
}

TEST(PackConfigCsv, ShortLinesAreSkippedAndMissingFilesStayMissing)
{
    sectest::TempDir dir;
    const std::string path = dir / "pack.csv";
    // After the header come a line of three fields, which is dropped, a line of five, whose extra
    // field is ignored, a blank line, which is dropped, and a line with a type of 40 letters. That
    // leaves two records, and the long type is cut to 31 letters.
    sectest::WriteFile(path, "Type,Model,Version,PackConfig Path\nIPC,M,V\nIPC,M,V,/p.bin,extra\n\n" +
                                 std::string(40, 'T') + ",M,V,/q\n");
    std::vector<PackConfigItemPtr> read;
    ASSERT_TRUE(CPackConfigCsvFile(path).ReadPackConfigList(read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_STREQ(read[0]->szPackConfigPath, "/p.bin");
    EXPECT_EQ(std::string(read[1]->szType), std::string(31, 'T'));

    const std::string missing = dir / "missing.csv";
    EXPECT_FALSE(CPackConfigCsvFile(missing).ReadPackConfigList(read));
    // Reading must not create the file it failed to open.
    EXPECT_NE(access(missing.c_str(), F_OK), 0);
    EXPECT_FALSE(CPackConfigCsvFile(dir / "no/folder.csv").WritePackConfigHeader());
}

// Every list written line by line (package list, face results, person list)
// replaces its file whole or keeps the old one, appends included.
TEST(CsvLineWriter, KeepsTheOldFileOrWritesAWholeNewOne)
{
    sectest::TempDir dir;
    const std::string folder = dir / "lists";
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/list.csv";
    const std::string before = "Type,Model,Version,PackConfig Path\r\nold,old,old,old\r\n";
    const int rows = 2000;
    auto write = [&]() {
        CPackConfigCsvFile out(path);
        // Since ok is part of the loop condition, the first refused row ends the writing, and a
        // later success cannot hide it.
        bool ok = out.WritePackConfigHeader();
        for (int i = 0; ok && i < rows; ++i)
            ok = out.WritePackConfigRow(Item("IPC", "model", std::to_string(i).c_str(), "/packs/p.bin"));
        // Close stands before ok so that it runs even when a row has failed; the other way round
        // the && would skip it.
        return out.Close() && ok;
    };
    auto whole = [&](const std::string& text) {
        // The new header is quoted and the old one is not, so the text Type", cannot be found in
        // the old file. The last row must be number 1999, that is rows - 1, with its line ending,
        // which rules out a file cut short.
        return text.find("Type\",") != std::string::npos && EndsWith(text, "\r\n\"IPC\",\"model\",\"1999\",\"/packs/p.bin\"\r\n");
    };
    // The size passed, 2000 * 30 = 60000 bytes, is less than a finished list takes: its shortest
    // row is already 34 bytes long.
    writerfault::ExpectOldOrNew(path, before, rows * 30, write, whole);

    // Appending rows: the old rows and every new one, or the old file as it was.
    auto append = [&]() {
        CCsvResultFile out(path);
        bool ok = out.OpenForAppend();
        ERROR_FACE_INFO info;
        std::memset(&info, 0, sizeof info);
        CopyFixedUtf8(info.szIP, "10.0.0.1");
        for (int i = 0; ok && i < rows; ++i) {
            CopyFixedUtf8(info.szUserID, std::to_string(i).c_str());
            ok = out.WriteFaceResultRow(info);
        }
        return out.Close() && ok;
    };
    writerfault::ExpectOldOrNew(path, before, rows * 20, append, [&](const std::string& text) {
        // Searching backwards from position 0 makes this a test of how the text starts: the old
        // lines must stand there byte for byte, still unquoted, ahead of the appended ones.
        return text.rfind(before, 0) == 0 && EndsWith(text, "\r\n\"10.0.0.1\",\"1999\",\"\"\r\n");
    });
}

// Each field of a device line leaves its trace entry, by index; the
// password column stays empty there as in the file.
TEST(DeviceListCsv, EveryFieldOfADeviceLineIsTraced)
{
    sectest::TempDir dir;
    DEVICE_INFO device{};
    SearchDeviceRecord& r = device.searchRecord;
    std::strcpy(r.devUser, "installer");
    std::strcpy(r.devPassword, "Secret99");
    std::strcpy(r.deviceType, "IPC");
    // The trace entry for this field is expected to end after CAM-4, so the text behind the
    // carriage return must not show up in it.
    std::strcpy(r.detailType, "CAM-4\rsecond line");
    std::strcpy(r.ip, "10.0.0.7");
    r.port = 37778;
    std::strcpy(r.mac, "02:00:00:00:00:07");
    std::strcpy(r.serialNumber, "SN7");
    std::strcpy(r.version, "2.1");
    std::strcpy(r.subnetMask, "255.255.0.0");
    std::strcpy(r.gateway, "10.0.0.254");
    sectest::TraceCapture trace;
    CDeviceListCsvFile list(dir / "devices.csv");
    ASSERT_TRUE(list.WriteDeviceHeader());
    ASSERT_TRUE(list.WriteDeviceRow(&r));
    ASSERT_TRUE(list.Close());
    const std::string text = trace.Text();
    const char* const fields[] = {"installer", "", "IPC", "CAM-4", "10.0.0.7", "37778", "02:00:00:00:00:07",
                                  "SN7", "2.1", "255.255.0.0", "10.0.0.254"};
    for (int i = 0; i < 11; ++i)
        EXPECT_NE(text.find("m_qFile->write  " + std::to_string(i) + " : " + fields[i] + "\n"), std::string::npos)
            << i << "\n" << text;
    // Index 11 is traced as well, although its value is not checked, and index 12 must not occur:
    // the entries run from 0 to 11.
    EXPECT_NE(text.find("m_qFile->write  11 : "), std::string::npos) << text;
    EXPECT_EQ(text.find("m_qFile->write  12"), std::string::npos);
    EXPECT_EQ(text.find("Secret99"), std::string::npos);
}

TEST(DeviceListCsv, OlderTenColumnLayout)
{
    sectest::TempDir dir;
    const std::string path = dir / "old.csv";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The first row holds a quoted comma and an apostrophe before =1.0, both undone on reading.
    // The second has a word for its port, which reads as 0, and a status spelled differently from
    // the first row's, which reads as 255 where the first gives 2. The third has nine fields.
    std::fputs("Type,Model,IP,Port,MAC,Serial No.,Version,Subnet Mask,Gateway,Initial Status\r\n"
               "IPC,\"CAM,1\",10.0.0.1,37777,02:00:00:00:00:01,SN1,'=1.0,255.0.0.0,10.0.0.254,Initialized\r\n"
               "IPC,CAM,10.0.0.2,port,02:00:00:00:00:02,SN2,1.0,255.0.0.0,10.0.0.254,Initialised\r\n"
               "IPC,CAM,10.0.0.3,80,02:00:00:00:00:03,SN3,1.0,255.0.0.0,10.0.0.254\r\n"
               "\r\n",
               f);
    std::fclose(f);
    std::vector<DEVICE_INFO> devices;
    ASSERT_TRUE(CDeviceListCsvFile(path).ReadDeviceListBasic(devices));
    ASSERT_EQ(devices.size(), 2u); // nine fields and the blank line give nothing
    EXPECT_STREQ(devices[0].searchRecord.detailType, "CAM,1");
    EXPECT_STREQ(devices[0].searchRecord.detailTypeLong, "CAM,1");
    EXPECT_STREQ(devices[0].searchRecord.version, "=1.0");
    EXPECT_EQ(devices[0].searchRecord.port, 37777);
    EXPECT_EQ(devices[0].searchRecord.initStatus, 2);
    EXPECT_EQ(devices[1].searchRecord.port, 0);
    EXPECT_EQ(devices[1].searchRecord.initStatus, 255);
    EXPECT_FALSE(CDeviceListCsvFile(dir / "missing.csv").ReadDeviceListBasic(devices));
    EXPECT_EQ(::access((dir / "missing.csv").c_str(), F_OK), -1);
}

// A pipe where a list is imported is refused at once, never waited on until
// a writer comes: the device list and the package list.
TEST(DeviceListCsv, APipeIsRefusedWithoutWaiting)
{
    sectest::TempDir dir;
    DeviceInfoList devices;
    EXPECT_TRUE(sectest::ReadsAPipeWithoutWaiting(
        dir / "devices.csv", [&]() { CDeviceListCsvFile(dir / "devices.csv").ReadDeviceList(devices); }));
    EXPECT_TRUE(devices.empty());
    std::vector<PackConfigItemPtr> items;
    // Starting from true makes the check at the end meaningful: only a call that came back with
    // false can have changed it.
    bool read = true;
    EXPECT_TRUE(sectest::ReadsAPipeWithoutWaiting(
        dir / "packs.csv", [&]() { read = CPackConfigCsvFile(dir / "packs.csv").ReadPackConfigList(items); }));
    EXPECT_FALSE(read);
}
