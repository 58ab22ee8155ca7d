// The device list CSV file and the page's export and import.
#include "support/DeviceListPageTestSupport.h"
#include "excel/DeviceListCsvFile.h"
#include "helper/DevTypeHelper.h"
#include "support/FileSizeLimit.h"
#include "support/WriterFaultTestSupport.h"
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {
// Has to be called before the page's export or import, because the file dialog blocks that call
// until it is closed. The handler types the path into the dialog's own name field, which it finds
// by object name, and so relies on Qt's widget dialog. It calls accept through the meta-object
// because QFileDialog keeps that method protected.
void ChooseFileWhenShown(const QString& path)
{
    WhenModalShown([path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(nullptr, dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The same, answering the question whether to replace the existing file with yes.
void ChooseExistingFileWhenShown(const QString& path)
{
    // The replace question opens while the file dialog is still inside accept, so the handler that
    // filled in the name cannot answer it. A separate timer looks every 5 ms for a visible message
    // box and clicks Yes. Use this where the target file exists: the timer ends itself after that
    // click and has no parent to delete it.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer]() {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!question || !question->isVisible())
            return;
        // Stopped before the click, so no later tick can answer another box. Deletion is deferred
        // because this code runs inside the timer's own timeout signal.
        timer->stop();
        timer->deleteLater();
        question->button(QMessageBox::Yes)->click();
    });
    timer->start();
    ChooseFileWhenShown(path);
}

// Reads in binary mode, so the CRLF line ends and the UTF-8 mark reach the checks byte for byte. A
// file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

// A field is written in quotes with inner quotes doubled, and a text starting with =, +, - or @
// gets an apostrophe in front. A text that already starts with an apostrophe and then such a sign
// gets one more, so that reading can take exactly one away: '=kept is written as ''=kept and comes
// back as '=kept. The text 'abc has no sign after its apostrophe and stays as it is.
TEST(DeviceListCsv, FieldsRoundTripAndFormulasAreDefused)
{
    struct Case
    {
        std::string text, written;
    } cases[] = {
        {"plain", "\"plain\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "\"'+1\""},
        {"-2", "\"'-2\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"'=kept", "\"''=kept\""},
        {"'abc", "\"'abc\""},
        {"a,b", "\"a,b\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.written, CDeviceListCsvFile::EncodeField(c.text)) << c.text;
        size_t pos = 0;
        std::vector<std::string> fields;
        // The second field x shows that the first one ends at its closing quote: a,b must come
        // back as one field, and the empty text as an empty field rather than none.
        ASSERT_TRUE(CDeviceListCsvFile::ParseRecord(c.written + ",x\r\n", pos, fields));
        ASSERT_EQ(2u, fields.size());
        EXPECT_EQ(c.text, fields[0]) << c.written;
    }
}

TEST(DeviceListCsv, UnwritableFileAndUnreadableFile)
{
    // The folder does not exist, so the file can be neither created nor opened. Both the header
    // write and Close must report it, and reading must leave the list empty instead of adding a
    // partial device.
    CDeviceListCsvFile missingFolder("/nonexistent-folder/devices.csv");
    EXPECT_FALSE(missingFolder.WriteDeviceHeader());
    EXPECT_FALSE(missingFolder.Close());
    DeviceInfoList devices;
    missingFolder.ReadDeviceList(devices);
    EXPECT_TRUE(devices.empty());
}

TEST(DeviceListCsv, ExportKeepsTheOldFileOrWritesAWholeNewOne)
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/devices.csv").toStdString();
    SearchDeviceRecord record;
    // Zeroing the record leaves the text fields not set below as empty strings.
    std::memset(&record, 0, sizeof record);
    CopyFixedUtf8(record.deviceType, "IPC");
    auto write = [&]() {
        CDeviceListCsvFile file(path);
        bool ok = file.WriteDeviceHeader();
        for (int i = 0; ok && i < 500; ++i) {
            CopyFixedUtf8(record.ip, ("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256)).c_str());
            ok = file.WriteDeviceRow(&record);
        }
        // Close stands first so that it runs even after a failed row; with the operands swapped, a
        // failed write would skip it. Both results count, since an error may first show when the
        // file is closed.
        return file.Close() && ok;
    };
    // A new file counts as whole when it holds the address of the last row and ends with a
    // complete line, so a file cut anywhere before its end is refused.
    writerfault::ExpectOldOrNew(path, "the user's earlier export\r\n", 500 * 60, write, [](const std::string& text) {
        return text.find("\"10.0.1.243\"") != std::string::npos && text.size() > 2 &&
               text.compare(text.size() - 2, 2, "\r\n") == 0;
    });
}

TEST(DeviceListCsv, RowsAreCheckedOneByOne)
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/rows.csv").toStdString();
    // The port decides between Device and Bad: 1 and 65535 are the accepted ends, while 0, 65536,
    // a sign, trailing letters or an empty field make the row Bad. The state column is not judged
    // here, so the third line with state x is still a Device. A line with too few columns is
    // Short.
    struct Case
    {
        const char* line;
        CDeviceListCsvFile::Row row;
    } cases[] = {
        {"admin,,IPC,M,10.0.0.1,37777,02:00:00:00:00:01,SN,1.0,255.0.0.0,10.0.0.254,Initialized", CDeviceListCsvFile::Row::Device},
        {"admin,,IPC,M,10.0.0.1,1,02:00:00:00:00:01,SN,1.0,255.0.0.0,10.0.0.254,Initialized", CDeviceListCsvFile::Row::Device},
        {"admin,,IPC,M,10.0.0.1,65535,02:00:00:00:00:01,SN,1.0,255.0.0.0,10.0.0.254,x", CDeviceListCsvFile::Row::Device},
        {"admin,,IPC,M,10.0.0.1,0,02:00:00:00:00:01,SN,1.0,255.0.0.0,10.0.0.254,Initialized", CDeviceListCsvFile::Row::Bad},
        {"admin,,IPC,M,10.0.0.1,65536,02:00:00:00:00:01,SN,1.0,255.0.0.0,10.0.0.254,Initialized", CDeviceListCsvFile::Row::Bad},
        {"admin,,IPC,M,10.0.0.1,-80,02:00:00:00:00:01,SN,1.0,255.0.0.0,10.0.0.254,Initialized", CDeviceListCsvFile::Row::Bad},
        {"admin,,IPC,M,10.0.0.1,80x,02:00:00:00:00:01,SN,1.0,255.0.0.0,10.0.0.254,Initialized", CDeviceListCsvFile::Row::Bad},
        {"admin,,IPC,M,10.0.0.1,,02:00:00:00:00:01,SN,1.0,255.0.0.0,10.0.0.254,Initialized", CDeviceListCsvFile::Row::Bad},
        {"admin,,IPC,M,10.0.0.1,37777", CDeviceListCsvFile::Row::Short},
    };
    std::ofstream out(path, std::ios::binary);
    // The mark and the header line must not come back as a row: the first row read below has to be
    // the first case.
    out << "\xEF\xBB\xBFheader\r\n";
    for (const Case& c : cases)
        out << c.line << "\r\n\r\n"; // blank lines are no rows
    out << "\"" << std::string(100000, 'x') << "\"\r\n"; // one overlong record, not held whole
    out.close();

    CDeviceListCsvFile file(path);
    ASSERT_TRUE(file.OpenForReading());
    DeviceInfoPtr device;
    for (const Case& c : cases) {
        EXPECT_EQ(c.row, file.ReadDeviceRow(device)) << c.line;
        // The same pointer is passed for each row, so this also checks that a Bad or Short row
        // clears the device left by the row before it.
        EXPECT_EQ(c.row == CDeviceListCsvFile::Row::Device, device != nullptr) << c.line;
    }
    // The overlong record is a single column and therefore Short. Reading then reaches End, which
    // shows that the rest of its 100000 characters did not turn up as further rows.
    EXPECT_EQ(CDeviceListCsvFile::Row::Short, file.ReadDeviceRow(device));
    EXPECT_EQ(CDeviceListCsvFile::Row::End, file.ReadDeviceRow(device));
    EXPECT_EQ(0u, file.SkipRemainingRows());
    // Skipped, the good and bad device lines count; the short and the overlong one do not.
    CDeviceListCsvFile again(path);
    ASSERT_TRUE(again.OpenForReading());
    // Three Device rows and five Bad ones make 8. A fresh file object is needed because the first
    // one has already been read to its end.
    EXPECT_EQ(8u, again.SkipRemainingRows());
}

// A user name the 16-byte field cannot hold whole also goes whole into the
// long field, whose flag then says it counts; one that fits leaves both alone.
TEST(DeviceListCsv, LongUserNamesFillTheLongField)
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/users.csv").toStdString();
    // Fifteen characters and the closing zero just fill the 16 bytes. installer.north1 has 16
    // characters, so the short field loses the final 1 and the long field keeps the whole name.
    // Seventy characters exceed the long field too: it keeps 63, and its flag is still set.
    struct Case
    {
        std::string user;
        int longValid;
        std::string shortField, longField;
    } cases[] = {
        {std::string(15, 'u'), 0, std::string(15, 'u'), ""},
        {"installer.north1", 1, "installer.north", "installer.north1"},
        {std::string(70, 'w'), 1, std::string(15, 'w'), std::string(63, 'w')},
    };
    std::ofstream out(path, std::ios::binary);
    // This file has no UTF-8 mark and no quotes, so it also shows that plain comma-separated text
    // is read.
    out << "header\r\n";
    for (const Case& c : cases)
        out << c.user << ",,IPC,M,10.0.0.1,37777,02:00:00:00:00:01,SN,1.0,255.0.0.0,10.0.0.254,Initialized\r\n";
    out.close();
    CDeviceListCsvFile file(path);
    ASSERT_TRUE(file.OpenForReading());
    for (const Case& c : cases) {
        DeviceInfoPtr device;
        ASSERT_EQ(CDeviceListCsvFile::Row::Device, file.ReadDeviceRow(device)) << c.user;
        const SearchDeviceRecord& r = device->searchRecord;
        EXPECT_EQ(c.longValid, r.devUserLongValid) << c.user;
        EXPECT_EQ(c.shortField, FixedText(r.devUser)) << c.user;
        EXPECT_EQ(c.longField, FixedText(r.devUserLong)) << c.user;
    }
}

// The model is written up to its first carriage return.
TEST(DeviceListCsv, ExportCutsTheModelAtItsFirstCarriageReturn)
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/models.csv").toStdString();
    SearchDeviceRecord record;
    std::memset(&record, 0, sizeof record);
    CopyFixedUtf8(record.deviceType, "IPC");
    CopyFixedUtf8(record.ip, "10.0.0.7");
    CDeviceListCsvFile file(path);
    ASSERT_TRUE(file.WriteDeviceHeader());
    // The record is reused, so the second model must replace the first completely. In the first
    // one the cut falls at the earlier of two carriage returns and leaves IPC-A240; the second has
    // none and is written whole.
    for (const char* model : {"IPC-A240\rrev2\r", "IPC-B310"}) {
        CopyFixedUtf8(record.detailType, model);
        ASSERT_TRUE(file.WriteDeviceRow(&record));
    }
    ASSERT_TRUE(file.Close());
    const std::string text = ReadFile(path);
    // Searching for three neighbouring columns at once also checks that type, model and address
    // stand next to each other in this order.
    EXPECT_NE(std::string::npos, text.find("\"IPC\",\"IPC-A240\",\"10.0.0.7\"")) << text;
    EXPECT_NE(std::string::npos, text.find("\"IPC\",\"IPC-B310\",\"10.0.0.7\"")) << text;
    EXPECT_EQ(std::string::npos, text.find("rev2")) << text;
}

TEST_F(PageTest, ExportOverAFileReplacesItWholeOrNotAtAll)
{
    SearchFleet(MakeFleet(3), 3);
    // Export takes the checked rows, and with none checked it would stop with a message before any
    // file dialog opens.
    for (int row = 0; row < host->page->GetRowCount(); ++row)
        host->page->GetListCtrl()->SetCheck(row, 1);
    QTemporaryDir dir;
    const std::string file = (dir.path() + "/devices.csv").toStdString();
    const std::string old = "the user's earlier export\r\n";
    std::ofstream(file, std::ios::binary) << old;

    g_messages.clear();
    ChooseExistingFileWhenShown(QString::fromStdString(file));
    {
        // The limit holds for this block, so the export fails partway through its rows, while the
        // second export below runs without it.
        FileSizeLimit full(300); // room for the header, not for every device
        host->page->OnBtnExport();
    }
    EXPECT_EQ(std::vector<std::string>{"Attention: Export device list failed!"}, g_messages);
    EXPECT_EQ(old, ReadFile(file));
    // Hidden files are listed as well, so a temporary file left behind by the failed export would
    // show up even if its name began with a dot.
    EXPECT_EQ(QStringList{"devices.csv"}, QDir(dir.path()).entryList(QDir::Files | QDir::Hidden));

    g_messages.clear();
    // The old file is still there after the failure, so the replace question comes up again and
    // needs its answer.
    ChooseExistingFileWhenShown(QString::fromStdString(file));
    host->page->OnBtnExport();
    EXPECT_EQ(std::vector<std::string>{"Attention: Export device list succeed!"}, g_messages);
    EXPECT_EQ(std::string::npos, ReadFile(file).find("earlier"));
    EXPECT_EQ(QStringList{"devices.csv"}, QDir(dir.path()).entryList(QDir::Files | QDir::Hidden));
}

TEST_F(PageTest, DeviceAddedByHandExportsItsAccountNeverItsPassword)
{
    SearchFleet(MakeFleet(2), 2);
    // A reference to the listed device itself, so the changes below are what the export sees. With
    // the account in the search record emptied, the name in the file has to come from userName.
    DEVICE_INFO& byHand = *host->list->GetDeviceList()[0];
    byHand.addedByHand = 1;
    CopyFixedUtf8(byHand.searchRecord.devUser, "");
    CopyFixedUtf8(byHand.userName, "installer");
    CopyFixedUtf8(byHand.password, "Secret-99");
    for (int row = 0; row < host->page->GetRowCount(); ++row)
        host->page->GetListCtrl()->SetCheck(row, 1);
    QTemporaryDir dir;
    const std::string file = (dir.path() + "/devices.csv").toStdString();
    ChooseFileWhenShown(QString::fromStdString(file));
    host->page->OnBtnExport();
    DeviceInfoList read;
    CDeviceListCsvFile(file).ReadDeviceList(read);
    ASSERT_EQ(2u, read.size());
    std::vector<std::string> users;
    for (const auto& d : read)
        users.push_back(FixedText(d->searchRecord.devUser));
    // Sorted because the order of rows in the file is not what this test checks.
    std::sort(users.begin(), users.end());
    EXPECT_EQ((std::vector<std::string>{"admin", "installer"}), users);
    // The raw text of the file is searched, so the password would be found in whichever column it
    // had been written.
    EXPECT_EQ(std::string::npos, ReadFile(file).find("Secret-99"));
}

TEST_F(PageTest, ExportThenImportGivesTheSameListWithoutPasswords)
{
    // Three cameras and one that is not initialised yet.
    SearchFleet(MakeFleet(3, 10,
                          ",{\"mac\":\"02:51:4c:00:09:01\",\"ip\":\"192.168.1.90\",\"deviceType\":\"IPC\","
                          "\"subnetMask\":\"255.255.0.0\",\"gateway\":\"192.168.0.1\",\"initialized\":false}"),
                4);
    // A device text that a spreadsheet would run as a formula.
    CopyFixedUtf8(host->list->GetDeviceList()[0]->searchRecord.serialNumber, "=cmd|' /C calc'!A0");

    g_messages.clear();
    // Nothing is checked yet, so the export has to end with its message before a file dialog
    // opens; that is why none is prepared here.
    host->page->OnBtnExport();
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Attention: Please select devices to export.", g_messages[0]);

    for (int row = 0; row < host->page->GetRowCount(); ++row)
        host->page->GetListCtrl()->SetCheck(row, 1);
    QTemporaryDir dir;
    g_messages.clear();
    // The name is given without a suffix, and the file is then expected under devices.csv.
    ChooseFileWhenShown(dir.path() + "/devices");
    host->page->OnBtnExport();
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Attention: Export device list succeed!", g_messages[0]);
    const std::string file = (dir.path() + "/devices.csv").toStdString();
    const std::string text = ReadFile(file);
    EXPECT_EQ(std::string::npos, text.find("Admin123456"));
    EXPECT_NE(std::string::npos, text.find("\"'=cmd|' /C calc'!A0\""));
    // Each fact in its own column, as other copies and spreadsheets read the file.
    ASSERT_EQ(0u, text.rfind("\xEF\xBB\xBF", 0)); // UTF-8, marked for spreadsheets
    // Starts behind the three bytes of the UTF-8 mark, which would otherwise become part of the
    // first column name.
    size_t pos = 3;
    std::vector<std::string> header, row;
    ASSERT_TRUE(CDeviceListCsvFile::ParseRecord(text, pos, header));
    EXPECT_EQ((std::vector<std::string>{"Default UserName", "Default Password", "Type", "Model", "IP", "Port", "MAC",
                                        "Serial No.", "Version", "Subnet Mask", "Gateway", "Initial Status"}),
              header);
    // ParseRecord moves pos on to the next record, so the loop walks the rows until it meets the
    // uninitialised camera or the file ends. The size test comes first because row[4] must not be
    // read in a shorter row. The order of the rows in the file does not matter this way.
    while (CDeviceListCsvFile::ParseRecord(text, pos, row) && (row.size() < 5 || row[4] != "192.168.1.90")) {
    }
    ASSERT_EQ(12u, row.size());
    EXPECT_EQ("IPC", row[2]);
    EXPECT_EQ("02:51:4c:00:09:01", row[6]);
    EXPECT_EQ("255.255.0.0", row[9]);
    EXPECT_EQ("192.168.0.1", row[10]);
    EXPECT_EQ("Not initialized", row[11]);

    const std::vector<std::string> before = Rows();
    // What the file carries of each device, field by field.
    auto facts = [this]() {
        std::vector<std::string> all;
        for (const auto& d : host->list->GetDeviceList()) {
            const SearchDeviceRecord& r = d->searchRecord;
            all.push_back(FixedText(r.deviceType) + "|" + FixedText(r.detailType) + "|" + FixedText(r.ip) + "|" +
                          std::to_string(r.port) + "|" + FixedText(r.mac) + "|" + FixedText(r.serialNumber) + "|" +
                          FixedText(r.version) + "|" + FixedText(r.subnetMask) + "|" + FixedText(r.gateway) + "|" +
                          (IsDeviceUninitialized(r.initStatus) ? "uninitialised" : "initialised"));
        }
        return all;
    };
    const std::vector<std::string> known = facts();
    // Walks a copy of the list, because each removal changes the list itself.
    for (const auto& d : DeviceInfoList(host->list->GetDeviceList()))
        host->list->RemoveDevicesByMac(QString::fromStdString(FixedText(d->searchRecord.mac)).toStdU16String());
    // Brings the page's rows in line with the emptied list, so that the rows found after the
    // import can come from nowhere but the file.
    host->list->ReinsertAllDevices();
    ASSERT_EQ(0, host->page->GetRowCount());

    g_messages.clear();
    ChooseFileWhenShown(QString::fromStdString(file));
    host->page->OnBtnImport();
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Attention: Import device list completed.Successfully import 4 devices.", g_messages[0]);
    EXPECT_EQ(before, Rows());
    // Includes the serial number that was written with an apostrophe in front of its = sign, so
    // the import must have taken that apostrophe off again.
    EXPECT_EQ(known, facts());

    // The same file again only refreshes the listed devices.
    g_messages.clear();
    // The devices are now listed under the same MAC addresses, so none counts as imported and the
    // message reports the collision instead.
    ChooseFileWhenShown(QString::fromStdString(file));
    host->page->OnBtnImport();
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Attention: Import device list completed.Successfully import 0 devices.The List has device mac "
              "collision.",
              g_messages[0]);
}

TEST_F(PageTest, ImportReportsBadRowsAndEmptyFiles)
{
    QTemporaryDir dir;
    const std::string header = "\"Default UserName\",\"Default Password\",\"Type\",\"Model\",\"IP\",\"Port\",\"MAC\","
                               "\"Serial No.\",\"Version\",\"Subnet Mask\",\"Gateway\",\"Initial Status\"\r\n";
    const std::string good = "admin,,IPC,IPC-A120,192.168.1.20,37777,02:00:00:00:01:01,SN1,1.0,255.255.255.0,"
                             "192.168.1.1,Initialized\r\n";
    const std::string badIp = "admin,,IPC,IPC-A120,192.168.1.256,37777,02:00:00:00:01:02,SN2,1.0,255.255.255.0,"
                              "192.168.1.1,Initialized\r\n";
    const std::string badState = "admin,,IPC,IPC-A120,192.168.1.22,37777,02:00:00:00:01:03,SN3,1.0,255.255.255.0,"
                                 "192.168.1.1,Maybe\r\n";
    const std::string path = (dir.path() + "/in.csv").toStdString();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the import opens it. The address ending in 256 and the state Maybe make the second
    // and third rows fail.
    std::ofstream(path) << header << good << badIp << badState;
    ChooseFileWhenShown(QString::fromStdString(path));
    host->page->OnBtnImport();
    ASSERT_EQ(1u, g_messages.size());
    // Two rows fail for different reasons, yet the message carries one remark, the one about the
    // missing state. The bad address on its own would give the device info error.
    EXPECT_EQ("Attention: Import device list completed.Successfully import 1 devices.The List has device lack of "
              "initialization information.",
              g_messages[0]);
    EXPECT_EQ(std::vector<std::string>{"192.168.1.20 02:00:00:00:01:01"}, Rows());

    // A port outside 1-65535 or a cut line is an error in the device information.
    const std::string badPort = "admin,,IPC,IPC-B2431,192.168.1.23,70000,02:00:00:00:01:04,SN4,1.0,255.255.255.0,"
                                "192.168.1.1,Initialized\r\n";
    // The two lines fail in different ways. The bad port stands in a row with every column, so the
    // import completes with 0 devices and a remark. The cut line is no device row at all, and a
    // file with nothing else in it is reported as a failed import.
    for (const std::string& line : {badPort, std::string("admin,,IPC\r\n")}) {
        // Opening the file again empties it, so each pass imports the header and one line.
        std::ofstream(path) << header << line;
        g_messages.clear();
        ChooseFileWhenShown(QString::fromStdString(path));
        host->page->OnBtnImport();
        EXPECT_EQ(std::vector<std::string>{line == badPort
                                               ? "Attention: Import device list completed.Successfully import 0 "
                                                 "devices.The List has device info error."
                                               : "Attention: File import failed, please check whether the file is "
                                                 "opened or whether there is canonical format data."},
                  g_messages);
    }
    // The one row is the camera from the first import: neither failed import added a device or
    // removed one.
    EXPECT_EQ(1, host->page->GetRowCount());

    const std::string empty = (dir.path() + "/empty.csv").toStdString();
    std::ofstream(empty) << header;
    g_messages.clear();
    ChooseFileWhenShown(QString::fromStdString(empty));
    host->page->OnBtnImport();
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Attention: File import failed, please check whether the file is opened or whether there is canonical "
              "format data.",
              g_messages[0]);

    // No import while a search runs.
    host->list->StartSearch(0, 0, "");
    g_messages.clear();
    host->page->OnBtnImport();
    EXPECT_EQ(std::vector<std::string>{"Attention: Searching,please wait..."}, g_messages);
    Pump();
}

// The list knows an import runs from its file dialog on, and no longer once
// the import has ended, whichever way: cancelled, an empty file, devices taken.
TEST_F(PageTest, ImportFlagHoldsFromTheDialogToTheEnd)
{
    QTemporaryDir dir;
    const std::string header = "\"Default UserName\",\"Default Password\",\"Type\",\"Model\",\"IP\",\"Port\","
                               "\"MAC\",\"Serial No.\",\"Version\",\"Subnet Mask\",\"Gateway\","
                               "\"Initial Status\"\r\n";
    const std::string empty = (dir.path() + "/empty.csv").toStdString();
    std::ofstream(empty) << header;
    const std::string one = (dir.path() + "/one.csv").toStdString();
    std::ofstream(one) << header
                       << "admin,,IPC,IPC-A120,192.168.1.31,37777,02:00:00:00:03:01,SN31,1.0,255.255.255.0,"
                          "192.168.1.1,Initialized\r\n";
    // The cases share one list and their order matters: the cancelled and the empty import leave
    // it at 0 rows, and the last one brings it to 1.
    struct Case
    {
        std::string path; // empty: the dialog is cancelled
        size_t rows;
    } cases[] = {{"", 0}, {empty, 0}, {one, 1}};
    for (const Case& c : cases) {
        EXPECT_FALSE(host->list->GetImportFlag());
        // Starts as false, so the check after the import also fails when the dialog did not appear
        // and the handler did not run.
        bool flagInDialog = false;
        // Capturing by reference works because OnBtnImport does not return until the dialog is
        // closed, while c and flagInDialog still exist.
        WhenModalShown([&](QWidget* w) {
            flagInDialog = host->list->GetImportFlag();
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(nullptr, dialog);
            if (c.path.empty()) {
                QMetaObject::invokeMethod(dialog, "reject");
                return;
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(c.path));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        host->page->OnBtnImport();
        EXPECT_TRUE(flagInDialog) << c.path;
        EXPECT_FALSE(host->list->GetImportFlag()) << c.path;
        EXPECT_EQ(c.rows, Rows().size()) << c.path;
    }
}

// The suffix is matched by case, so devices.CSV gets a second one. A .csv within a folder name is
// enough for the path to stay unchanged, and a bare name without a folder gives an empty string.
TEST(ExportFileName, SuffixRules)
{
    EXPECT_EQ("/tmp/devices.csv", CSearchDevEventImp::MakeExportFileName("/tmp/devices"));
    EXPECT_EQ("/tmp/devices.CSV.csv", CSearchDevEventImp::MakeExportFileName("/tmp/devices.CSV"));
    EXPECT_EQ("/tmp/a.csv.d/devices", CSearchDevEventImp::MakeExportFileName("/tmp/a.csv.d/devices"));
    EXPECT_EQ("", CSearchDevEventImp::MakeExportFileName("devices"));
}

// The remark "Too many devices" says the file held more than 1000 devices
// (lines with every column); the import takes the first 1000 good ones.
TEST_F(PageTest, ImportTakesAtMostAThousandDevices)
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/many.csv").toStdString();
    const auto line = [](int i, const std::string& ip) {
        char mac[32];
        std::snprintf(mac, sizeof(mac), "02:00:00:00:%02x:%02x", i / 256, i % 256);
        return "admin,,IPC,IPC-A120," + ip + ",37777," + mac + ",SN" + std::to_string(i) +
               ",1.0,255.255.0.0,10.1.0.1,Initialized\r\n";
    };
    const auto ip = [](int i) { return "10.1." + std::to_string(i / 256) + "." + std::to_string(i % 256); };
    const std::string prefix = "Attention: Import device list completed.Successfully import ";
    const std::string tooMany = "Too many devices, some devices failed to import";
    // The limit has two sides. The remark depends on how many full lines the file has, good or
    // bad: 1001 lines give it even when one has a bad address and all 1000 good ones are taken.
    // With 1000 lines and one bad address, 999 devices are imported and the remark names the error
    // instead. A cut line does not count, so 1000 devices and a cut line bring no remark.
    const struct
    {
        const char* what;
        int devices;
        int badAddressAt; // -1: none
        std::string tail; // after the device lines
        int imported;
        std::string remark;
    } cases[] = {
        {"1000 devices", 1000, -1, "", 1000, ""},
        {"1000 devices and a cut line", 1000, -1, "admin,,IPC,IPC-A120\r\n", 1000, ""},
        {"1001 devices", 1001, -1, "", 1000, tooMany},
        {"1003 devices", 1003, -1, "", 1000, tooMany},
        {"1001 device lines, the first without an address", 1001, 0, "", 1000, tooMany},
        {"1001 device lines, the last without an address", 1001, 1000, "", 1000, tooMany},
        {"999 devices and one without an address", 1000, 500, "", 999, "The List has device info error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case uses the same MAC addresses again, so devices left from the case before would
        // be reported as collisions and not counted as imported. The addresses are gathered into a
        // vector of their own before any device is removed.
        host->list->RemoveDevicesByMacs([&] {
            std::vector<std::u16string> all;
            for (const DeviceInfoPtr& d : host->list->GetDeviceList())
                all.push_back(SF_SOFT_BASE::Utf8ToWide(FixedText(d->searchRecord.mac)));
            return all;
        }());
        host->list->ReinsertAllDevices();
        Pump();
        ASSERT_TRUE(host->list->GetDeviceList().empty());
        {
            // The block closes the file, and so flushes it, before the import reads it.
            std::ofstream out(path);
            out << "\"Default UserName\",\"Default Password\",\"Type\",\"Model\",\"IP\",\"Port\",\"MAC\","
                   "\"Serial No.\",\"Version\",\"Subnet Mask\",\"Gateway\",\"Initial Status\"\r\n";
            // The index counts from 0, so 1000 means the last of 1001 lines. The octet 300 makes
            // the address invalid while the line keeps all its columns.
            for (int i = 0; i < c.devices; ++i)
                out << line(i, i == c.badAddressAt ? "10.1.0.300" : ip(i));
            out << c.tail;
        }
        g_messages.clear();
        ChooseFileWhenShown(QString::fromStdString(path));
        host->page->OnBtnImport();
        ASSERT_EQ(1u, g_messages.size());
        // Compares the whole message, so a case with an empty remark also checks that nothing
        // follows the word devices and its full stop.
        EXPECT_EQ(prefix + std::to_string(c.imported) + " devices." + c.remark, g_messages[0]);
        // The list and the page are counted separately, so a device that was taken in but not
        // shown would be noticed.
        EXPECT_EQ(static_cast<size_t>(c.imported), host->list->GetDeviceList().size());
        EXPECT_EQ(c.imported, host->page->GetRowCount());
    }
}
