// The cloud upgrade's device-list file: what is written reads back the same,
// texts that could break a line or a spreadsheet are escaped, bad lines are
// refused, and the writer keeps the old file on a full disk or a kill.
#include "cloudupgrade/CloudDeviceListFile.h"
#include "cloudupgrade/CloudPackageFile.h"
#include "support/FileTestSupport.h"
#include "support/WriterFaultTestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

namespace {

// A device with a value in most columns. Its name holds a comma, so each file made from it depends
// on the escaping: a raw comma would shift the columns after it.
CloudListEntry Entry()
{
    CloudListEntry e;
    e.type = "IPC";
    e.detailType = "CLOUDCAM";
    e.name = "gate, north";
    e.ip = "10.46.0.1";
    e.port = 37777;
    e.mac = "02:00:00:00:46:00";
    e.serial = "SN460";
    e.version = "V1.0.0";
    e.checkResult = true;
    e.hasNewVersion = true;
    e.newVersion = "V2.0.0";
    e.check.stuOut.HasNewVersion = 1;
    std::strcpy(e.check.stuOut.NewVersion, "V2.0.0");
    std::strcpy(e.check.stuIn.DevClass, "CLOUDCAM");
    e.check.stuIn.BuildTime[0] = 2024;
    e.check.stuIn.BuildTime[1] = 2;
    e.check.stuIn.BuildTime[2] = 3;
    e.downloadStatus = 3;
    e.upgradeFileName = "fw-cam.bin";
    e.xml = "<root></root>";
    return e;
}

TEST(CloudDeviceList, TextsRoundTripThroughEscapes)
{
    // The text 50%44 holds what reads as an escaped comma, so its percent sign must be escaped
    // too, or it would come back as "50,". The texts that begin with an apostrophe must keep it,
    // even where it is the whole text.
    const char* texts[] = {"a,b", "100%", "50%44", "line\r\nbreak", "=SUM(A1)", "+1", "-2", "@x", "'=x", "''", "'",
                           "plain", "门口"};
    for (const char* text : texts) {
        CloudListEntry e = Entry();
        e.name = text;
        e.xml = text;
        const std::string file = FormatCloudDeviceList({e}, CloudDeviceListCaptions());
        // One header line and one device line, whatever the texts hold.
        size_t lines = 0;
        for (char c : file)
            lines += c == '\n';
        // A raw line break in "line\r\nbreak" would make this 3 or more.
        EXPECT_EQ(lines, 2u) << text;
        // A cell starts after a line break or after a comma, so these two searches cover an equals
        // sign at the start of a cell in the device line.
        EXPECT_EQ(file.find("\n=", 0), std::string::npos) << text;
        EXPECT_EQ(file.find(",=", 0), std::string::npos) << text;
        std::vector<CloudListEntry> read;
        ASSERT_EQ(ParseCloudDeviceList(file, read), CLOUD_LIST_OK) << text;
        ASSERT_EQ(read.size(), 1u);
        // The comparison allows for a name cut at 31 bytes. The texts here are shorter, so each is
        // still compared whole, while xml is expected without a cut.
        EXPECT_EQ(read[0].name, std::string(text).substr(0, 31)) << text;
        EXPECT_EQ(read[0].xml, text);
    }
    // The number after the percent sign is the decimal character code, 44 being the comma.
    EXPECT_EQ(UnescapeCloudText("a%44b"), "a,b") << "files of old read the same";
}

TEST(CloudDeviceList, ReadsEveryColumnBack)
{
    std::vector<CloudListEntry> read;
    ASSERT_EQ(ParseCloudDeviceList(FormatCloudDeviceList({Entry()}, CloudDeviceListCaptions()), read), CLOUD_LIST_OK);
    ASSERT_EQ(read.size(), 1u);
    const CloudListEntry& e = read[0];
    EXPECT_EQ(e.ip, "10.46.0.1");
    EXPECT_EQ(e.port, 37777);
    EXPECT_EQ(e.mac, "02:00:00:00:46:00");
    EXPECT_EQ(e.serial, "SN460");
    EXPECT_TRUE(e.hasNewVersion);
    EXPECT_EQ(e.newVersion, "V2.0.0");
    EXPECT_EQ(e.downloadStatus, 3);
    EXPECT_EQ(e.upgradeFileName, "fw-cam.bin");
    EXPECT_STREQ(e.check.stuIn.DevClass, "CLOUDCAM");
    EXPECT_EQ(e.check.stuIn.BuildTime[0], 2024u);
    EXPECT_EQ(e.check.stuIn.BuildTime[2], 3u);
}

TEST(CloudDeviceList, BadFilesAreRefusedAndNamesCutToBareFiles)
{
    std::vector<CloudListEntry> read;
    const std::string good = FormatCloudDeviceList({Entry()}, CloudDeviceListCaptions());
    EXPECT_EQ(ParseCloudDeviceList("", read), CLOUD_LIST_BAD_HEADER);
    EXPECT_EQ(ParseCloudDeviceList("a,b,c,\r\n", read), CLOUD_LIST_BAD_HEADER);
    // The + 1 keeps the line break, so a device line can be appended directly.
    const std::string header = good.substr(0, good.find('\n') + 1);
    int line = 0;
    // The header is valid, so the refusal comes from the device line, which stops after its fifth
    // field.
    EXPECT_EQ(ParseCloudDeviceList(header + "IPC,X,,10.0.0.1,80\r\n", read, &line), CLOUD_LIST_BAD_LINE);
    EXPECT_EQ(line, 2);
    EXPECT_TRUE(read.empty());
    for (const char* name : {"../fw.bin", "/etc/passwd", "a/b.bin", "..", "x\\y"}) {
        std::string text = good;
        // 10 is the length of fw-cam.bin. Each name put in its place is free of commas, so the
        // column count stays right and the line is still accepted; only the file name is emptied.
        text.replace(text.find("fw-cam.bin"), 10, name);
        ASSERT_EQ(ParseCloudDeviceList(text, read), CLOUD_LIST_OK) << name;
        EXPECT_EQ(read[0].upgradeFileName, "") << name;
    }
    // The name is the last part of the path, without the query.
    EXPECT_EQ(PackageFileName("https://127.0.0.1:9/packages/fw.bin?x=1"), "fw.bin");
    // A last part of two dots would name the parent folder, so it gives no name at all.
    EXPECT_EQ(PackageFileName("https://127.0.0.1:9/packages/.."), "");
}

TEST(CloudDeviceList, WritingLeavesTheProcessLocaleAlone)
{
    // A null locale only asks for the current one. The answer is copied into a string because a
    // later setlocale call may overwrite the buffer it points to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    sectest::TempDir dir;
    ASSERT_TRUE(WriteCloudDeviceList(dir / "list.csv", {Entry()}, CloudDeviceListCaptions()));
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(CloudDeviceList, WriterKeepsTheOldFileOrWritesTheWholeNewOne)
{
    sectest::TempDir dir;
    const std::string path = dir / "CloudUpgradeTemplate.csv";
    // A list without devices is just the header line, which is easy to tell from the new file with
    // its 200 devices.
    const std::string before = FormatCloudDeviceList({}, CloudDeviceListCaptions());
    sectest::WriteFile(path, before);
    std::vector<CloudListEntry> many(200, Entry());
    writerfault::ExpectOldOrNew(
        path, before, FormatCloudDeviceList(many, CloudDeviceListCaptions()).size(),
        [&] { return WriteCloudDeviceList(path, many, CloudDeviceListCaptions()); },
        [&](const std::string& text) {
            std::vector<CloudListEntry> read;
            // The number of devices is compared as well as the parse result, since a file cut at
            // the end of a line could still parse with fewer devices.
            return ParseCloudDeviceList(text, read) == CLOUD_LIST_OK && read.size() == many.size();
        });
}

} // namespace
