#include "excel/SaveBatchToExcel.h"
#include "excel/WorkbookTemplates.h"

#include "devicerecord/DeviceInfo.h"

#include "support/FileTestSupport.h"
#include "support/SpreadsheetTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

namespace {

// A batch workbook as a user fills it: sheets 1 (upgrade), 4 (IP change) and
// 5 (passwords) with data, the other sheets with only their headers, a note
// beside the rows and a bold header that must survive the write-back.
std::string MakeBatchBook(const sectest::TempDir& dir)
{
    const std::string path = dir / "batch.xlsx";
    std::string out = sheettest::RunOpenpyxl(
        dir.path(),
        "from openpyxl.styles import Font\n"
        "wb = openpyxl.Workbook()\n"
        "names = ['Upgrade','AllowList','BlockList','ModifyIP','Password','Encode','Common']\n"
        "wb.active.title = names[0]\n"
        "for n in names[1:]: wb.create_sheet(n)\n"
        "for ws in wb.worksheets: ws['A1'] = 'IP'; ws['A1'].font = Font(bold=True)\n"
        "up = wb['Upgrade']\n"
        "up.append(['10.0.0.1', 37777, 'admin', 'pw', '/fw/a.bin'])\n"
        "up.append(['10.0.0.2', '80', 'u' * 40, 'pw', 'f' * 300])\n"
        "up['H2'] = 'note to keep'\n"
        "ip = wb['ModifyIP']\n"
        "ip.append(['10.0.0.3', 37777, 'admin', '0012', '10.0.1.3', '255.255.0.0', '10.0.0.254'])\n"
        "ip.append(['10.0.0.4'])\n"
        "ip.append(['10.0.0.5', 1, 'u' * 32, 'p' * 33, 'x' * 70])\n"
        "ip.append(['10.0.0.6', None, 'u' * 31, 'p' * 32])\n"
        "pw = wb['Password']\n"
        "pw.append(['10.0.0.7', 37777, 'admin', 'old', True, 'newpass1', 'FALSE', 'q', 'a', 'second12'])\n"
        "pw.append(['10.0.0.8', 37777, 'admin', 'old', 1, None, 'yes', None, None, None])\n"
        "pw.append(['10.0.0.9', 37777, 'admin', 'old', 0, None, '0', None, None, None])\n"
        "wb.save('" + path + "')\nprint('ok')\n");
    EXPECT_EQ(out, "ok\n");
    return path;
}

} // namespace

TEST(SaveBatchToExcel, ReadsTheRowsWithTheirChecks)
{
    sectest::TempDir dir;
    const std::string path = MakeBatchBook(dir);
    CSaveBatchToExcel book(false);
    EXPECT_EQ(book.CheckExcelInstalled(), 0);
    ASSERT_TRUE(book.OpenExcel(path));

    ModifyIpRows ip;
    book.ReadModifyIPSheet(ip);
    ASSERT_EQ(ip.size(), 4u);
    EXPECT_STREQ(ip[0].szIP, "10.0.0.3");
    EXPECT_EQ(ip[0].nPort, 37777);
    EXPECT_STREQ(ip[0].szPassword, "0012");
    EXPECT_STREQ(ip[0].szNewGateway, "10.0.0.254");
    EXPECT_STREQ(ip[0].szExcelPath, path.c_str());
    EXPECT_EQ(ip[0].nResultCode, 0u);
    // an address-only row gives empty fields
    EXPECT_EQ(ip[1].nPort, 0);
    EXPECT_STREQ(ip[1].szUserName, "");
    // both too long: the password's code wins; long texts hold their first 63 bytes
    EXPECT_EQ(ip[2].bResultOk, 0);
    EXPECT_EQ(ip[2].nResultCode, kBatchPasswordTooLong);
    EXPECT_EQ(std::string(ip[2].szNewIP), std::string(63, 'x'));
    EXPECT_EQ(ip[3].nResultCode, 0u); // 31-byte user and 32-byte password pass

    PasswordRows pw;
    book.ReadPasswordSheet(pw);
    ASSERT_EQ(pw.size(), 3u);
    EXPECT_EQ(pw[0].bModifyPassword, 1);
    EXPECT_EQ(pw[0].bModifySecond, 0); // the text "FALSE"
    EXPECT_STREQ(pw[0].szNewPassword, "newpass1");
    EXPECT_STREQ(pw[0].szSecondParam1, "q");
    EXPECT_STREQ(pw[0].szSecondParam2, "a");
    EXPECT_STREQ(pw[0].szSecondNewPassword, "second12");
    EXPECT_EQ(pw[1].bModifyPassword, 1);
    EXPECT_EQ(pw[1].bModifySecond, 0); // "yes" is neither 0 nor 1: the row is refused
    EXPECT_EQ(pw[1].nResultCode, kBatchBadSecondSwitch);
    EXPECT_EQ(pw[2].bModifyPassword, 0);
    EXPECT_EQ(pw[2].bModifySecond, 0);

    UpgradeRows up;
    book.ReadUpgradeSheet(up);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_STREQ(up[0]->szUpgradeFile, "/fw/a.bin");
    EXPECT_EQ(up[1]->nPort, 80);
    EXPECT_EQ(up[1]->nRowError, kBatchUserNameTooLong);
    EXPECT_EQ(up[1]->bResultOk, 0);
    EXPECT_EQ(up[1]->nResultCode, 0u);
    EXPECT_EQ(std::string(up[1]->szUpgradeFile).size(), 255u);

    // header-only and missing sheets give nothing and keep the list
    book.CloseExcel();
    ASSERT_TRUE(book.OpenExcel(dir / "new.xlsx"));
    book.ReadModifyIPSheet(ip);
    EXPECT_EQ(ip.size(), 4u);
}

TEST(SaveBatchToExcel, WritesResultsBackKeepingTheUsersWorkbook)
{
    sectest::TempDir dir;
    const std::string path = MakeBatchBook(dir);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ModifyIpRows ip;
    PasswordRows pw;
    UpgradeRows up;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        ASSERT_TRUE(book.SaveAs(path)); // the batch tab saves first to see that nobody holds it
        book.ReadModifyIPSheet(ip);
        book.ReadPasswordSheet(pw);
        book.ReadUpgradeSheet(up);
    }
    ip[0].bResultOk = 1;
    ip[1].nResultCode = 0x80000019;
    ip[3].nResultCode = 3; // a login error number
    pw[0].bResultOk = 0;
    pw[0].nResultCode = 0x80000064;
    pw[0].bSecondResultOk = 1;
    pw[0].nSecondResultCode = kBatchChangeNotRequested;
    pw[1].bResultOk = 1;
    pw[1].nResultCode = kBatchChangeNotRequested;
    pw[1].bSecondResultOk = 1;
    pw[2].bResultOk = 1;
    pw[2].nResultCode = 0x12345;
    CopyFixedUtf8(pw[0].szNewPassword, "Gen=erated1");
    up[0]->bResultOk = 1;
    up[1]->nResultCode = 0x800001F8;

    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(ip[0].szExcelPath));
    book.WriteModifyIPResult(ip);
    book.WriteCreatPwdResult(pw);
    book.WriteModifyPwdResult(pw);
    book.WriteUpgradeResult(up);
    ASSERT_TRUE(book.SaveAs(ip[0].szExcelPath));
    book.CloseExcel();
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u); // the user's workbook keeps its mode

    std::string out = sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + path +
                                                              "')\n"
                                                              "print(wb.sheetnames)\n"
                                                              "print([c.value for c in wb['ModifyIP']['H'][1:]])\n"
                                                              "print([c.value for c in wb['Password']['F'][1:]])\n"
                                                              "print([c.value for c in wb['Password']['K'][1:]])\n"
                                                              "print([c.value for c in wb['Password']['L'][1:]])\n"
                                                              "print([c.value for c in wb['Upgrade']['F'][1:]])\n"
                                                              "up = wb['Upgrade']\n"
                                                              "print(up['H2'].value, up['A1'].font.b, up['B2'].value, "
                                                              "wb['Password']['E2'].value)\n");
    EXPECT_EQ(out, "['Upgrade', 'AllowList', 'BlockList', 'ModifyIP', 'Password', 'Encode', 'Common']\n"
                   "['Setting Success', 'not authorized', 'Password length more than 32 characters', "
                   "'Incorrect user name or password']\n"
                   "['Gen=erated1', None, None]\n"
                   "['password error', None, 'Setting Success']\n"
                   "[None, 'Setting Success', 'Other errors']\n"
                   "['Success', 'File send Timeout,Please check the network']\n"
                   "note to keep True 37777 True\n");
}

// Devices keep user names, passwords and the OSD custom title in the local
// code page: the sheets' UTF-8 cells arrive there, and the length checks count
// its bytes (an 11-character Chinese user name is 22 bytes, within 31).
TEST(SaveBatchToExcel, AccountsAndTitlesAreReadInTheLocalCodePage)
{
    sectest::TempDir dir;
    const std::string path = dir / "local.xlsx";
    const std::string out = sheettest::RunOpenpyxl(
        dir.path(),
        "wb = openpyxl.Workbook()\n"
        "names = ['Upgrade','AllowList','BlockList','ModifyIP','Password','Encode','Osd']\n"
        "wb.active.title = names[0]\n"
        "for n in names[1:]: wb.create_sheet(n)\n"
        "for ws in wb.worksheets: ws['A1'] = 'IP'\n"
        "ip = wb['ModifyIP']\n"
        "ip.append(['10.0.0.1', 37777, '张' * 11, '密码Ab#1'])\n"
        "ip.append(['10.0.0.2', 37777, '张' * 15 + 'a', '张' * 16])\n"
        "ip.append(['10.0.0.3', 37777, '张' * 16, 'pw'])\n"
        "ip.append(['10.0.0.4', 37777, 'admin', '张' * 16 + 'a'])\n"
        "pw = wb['Password']\n"
        "pw.append(['10.0.0.5', 37777, '管理', 'old', 1, '新密码Ab1', 1, '用户', '旧', '第二Ab12'])\n"
        "o = wb['Osd']\n"
        "o.append(['10.0.0.6', 1, 'admin', 'pw', 1, 0, 'Gate', 0, 0, 1, 0, 0, 'Café 大门', 'b'])\n"
        "wb.save('" + path + "')\nprint('ok')\n");
    ASSERT_EQ(out, "ok\n");
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));

    ModifyIpRows ip;
    book.ReadModifyIPSheet(ip);
    ASSERT_EQ(ip.size(), 4u);
    auto zhang = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += "\xD5\xC5";
        return text;
    };
    const std::string eleven = zhang(11), fifteen = zhang(15), sixteen = zhang(16);
    EXPECT_EQ(eleven, ip[0].szUserName);
    EXPECT_STREQ("\xC3\xDC\xC2\xEB" "Ab#1", ip[0].szPassword);
    // 31 bytes of user and 32 of password pass; 32 and 33 do not.
    struct Case { size_t row; uint32_t code; };
    for (const Case& c : {Case{0, 0u}, Case{1, 0u}, Case{2, kBatchUserNameTooLong}, Case{3, kBatchPasswordTooLong}})
        EXPECT_EQ(c.code, ip[c.row].nResultCode) << c.row;
    EXPECT_EQ(fifteen + "a", ip[1].szUserName);
    EXPECT_EQ(sixteen, ip[1].szPassword);

    PasswordRows pw;
    book.ReadPasswordSheet(pw);
    ASSERT_EQ(pw.size(), 1u);
    EXPECT_STREQ("\xB9\xDC\xC0\xED", pw[0].szUserName);
    EXPECT_STREQ("\xD0\xC2\xC3\xDC\xC2\xEB" "Ab1", pw[0].szNewPassword);
    EXPECT_STREQ("\xD3\xC3\xBB\xA7", pw[0].szSecondParam1);
    EXPECT_STREQ("\xBE\xC9", pw[0].szSecondParam2);
    EXPECT_STREQ("\xB5\xDA\xB6\xFE" "Ab12", pw[0].szSecondNewPassword);

    OsdRows osd;
    book.ReadOSDSheet(osd);
    ASSERT_EQ(osd.size(), 1u);
    EXPECT_STREQ("Caf\xA8\xA6 \xB4\xF3\xC3\xC5|b|||", osd[0].szCustomTitle);
    EXPECT_STREQ("Gate", osd[0].szChannelTitle);

    // A password in the local code page goes back into the sheet as the user typed it.
    book.WriteCreatPwdResult(pw);
    ASSERT_TRUE(book.SaveAs(path));
    book.CloseExcel();
    EXPECT_EQ("新密码Ab1\n", sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + path +
                                                                      "')\nprint(wb['Password']['F2'].value)\n"));
}

// Python that puts raw bytes into the saved workbook's XML in place of
// markers, as a file made by another program may hold them: 936 bytes, a lone
// lead byte and a UTF-8 character cut short.
std::string PutRawBytes(const std::string& path)
{
    return "import zipfile, shutil\n"
           "raw = {b'RAWGBK': b'\\xd5\\xc5', b'RAWLEAD': b'a\\x81', b'RAWCUT': b'a\\xe5\\xa4'}\n"
           "with zipfile.ZipFile('" + path + "') as zin, zipfile.ZipFile('" + path + ".raw', 'w') as zout:\n"
           "    for item in zin.infolist():\n"
           "        data = zin.read(item.filename)\n"
           "        for k, v in raw.items(): data = data.replace(k, v)\n"
           "        zout.writestr(item, data)\n"
           "shutil.move('" + path + ".raw', '" + path + "')\n";
}

// A user or password cell whose text the device's code page cannot hold, or
// that is no valid text, refuses its row at that cell, as a too long one does;
// nothing of it is kept with '?' in its place.
TEST(SaveBatchToExcel, CellsTheDevicesCodePageCannotHoldAreRefusedAtTheirCells)
{
    sectest::TempDir dir;
    const std::string path = dir / "refused.xlsx";
    const std::string out = sheettest::RunOpenpyxl(
        dir.path(),
        "wb = openpyxl.Workbook()\n"
        "names = ['Upgrade','AllowList','BlockList','ModifyIP','Password','Encode','Osd']\n"
        "wb.active.title = names[0]\n"
        "for n in names[1:]: wb.create_sheet(n)\n"
        "for ws in wb.worksheets: ws['A1'] = 'IP'\n"
        "ip = wb['ModifyIP']\n"
        "ip.append(['10.0.0.1', 37777, 'admin', '\\U0001F600' * 8])\n"
        "ip.append(['10.0.0.2', 37777, '管理\\U0001F600', 'pw'])\n"
        "ip.append(['10.0.0.3', 37777, 'RAWGBK', 'pw'])\n"
        "ip.append(['10.0.0.4', 37777, 'RAWLEAD', 'pw'])\n"
        "ip.append(['10.0.0.5', 37777, 'admin', 'RAWCUT'])\n"
        "ip.append(['10.0.0.6', 37777, 'Café', '密码Ab#1'])\n"
        "pw = wb['Password']\n"
        "pw.append(['10.0.0.7', 37777, 'admin', 'pw', 1, '\\U0001F600' * 8, 0])\n"
        "pw.append(['10.0.0.8', 37777, 'admin', 'pw', 0, None, 1, 'oper\\u20a9', 'old', 'New#1234'])\n"
        "pw.append(['10.0.0.9', 37777, 'admin', 'pw', 0, None, 1, 'oper', 'old', 'New\\U0001F600'])\n"
        "o = wb['Osd']\n"
        "o.append(['10.0.1.1', 1, 'admin', 'pw', 1, 0, '门\\U0001F6AA', 0, 0, 1, 0, 0])\n"
        "o.append(['10.0.1.2', 1, 'admin', 'pw', 1, 0, 'a' + '大' * 30, 0, 0, 1, 0, 0])\n"
        "o.append(['10.0.1.3', 1, 'admin', 'pw', 1, 0, 'Gate', 0, 0, 1, 0, 0, '门', 'b', '\\U0001F600'])\n"
        "o.append(['10.0.1.4', 1, 'admin', 'pw', 1, 0, 'Gate', 0, 0, 1, 0, 0, '门', None, None, None, 'RAWCUT'])\n"
        "wb.save('" + path + "')\n" + PutRawBytes(path) + "print('ok')\n");
    ASSERT_EQ(out, "ok\n");
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));

    ModifyIpRows ip;
    book.ReadModifyIPSheet(ip);
    ASSERT_EQ(ip.size(), 6u);
    const uint32_t expected[] = {BatchTextNotLocal(4), BatchTextNotLocal(3), BatchTextNotLocal(3),
                                 BatchTextNotLocal(3), BatchTextNotLocal(4), 0};
    for (size_t i = 0; i < ip.size(); ++i) {
        EXPECT_EQ(expected[i], ip[i].nResultCode) << i;
        EXPECT_EQ(nullptr, std::strchr(ip[i].szUserName, '?')) << i;
        EXPECT_EQ(nullptr, std::strchr(ip[i].szPassword, '?')) << i;
    }
    EXPECT_STREQ("", ip[0].szPassword);
    EXPECT_STREQ("Caf\xA8\xA6", ip[5].szUserName);
    EXPECT_STREQ("\xC3\xDC\xC2\xEB" "Ab#1", ip[5].szPassword);

    PasswordRows pw;
    book.ReadPasswordSheet(pw);
    ASSERT_EQ(pw.size(), 3u);
    EXPECT_EQ(BatchTextNotLocal(6), pw[0].nResultCode);
    EXPECT_STREQ("", pw[0].szNewPassword);
    EXPECT_EQ(BatchTextNotLocal(8), pw[1].nResultCode);
    EXPECT_EQ(BatchTextNotLocal(10), pw[2].nResultCode);

    // The channel name stays UTF-8 in its 64 bytes, cut between characters.
    OsdRows osd;
    book.ReadOSDSheet(osd);
    ASSERT_EQ(osd.size(), 4u);
    EXPECT_EQ(BatchTextNotLocal(7), osd[0].nResultCode);
    EXPECT_EQ(0u, osd[1].nResultCode);
    // A custom title cell (M to Q) likewise, from the first one to the last.
    EXPECT_EQ(BatchTextNotLocal(15), osd[2].nResultCode);
    EXPECT_EQ(BatchTextNotLocal(17), osd[3].nResultCode);
    for (size_t i = 2; i < 4; ++i)
        EXPECT_STREQ("", osd[i].szCustomTitle) << i;
    std::string twenty = "a";
    for (int i = 0; i < 20; ++i)
        twenty += "\xE5\xA4\xA7";
    EXPECT_EQ(twenty, osd[1].szChannelTitle);

    // The result names the cell.
    ip[5].bResultOk = 1;
    book.WriteModifyIPResult(ip);
    book.WriteModifyPwdResult(pw);
    book.WriteOsdResult(osd);
    ASSERT_TRUE(book.SaveAs(path));
    book.CloseExcel();
    const std::string tail = " cannot be written in the device's code page (GBK).\n";
    EXPECT_EQ("The text of the cell D2" + tail + "The text of the cell C3" + tail + "The text of the cell C4" + tail +
                  "The text of the cell C5" + tail + "The text of the cell D6" + tail + "Setting Success\n" +
                  "The text of the cell F2" + tail + "The text of the cell H3" + tail + "The text of the cell J4" +
                  tail + "The text of the cell G2" + tail + "The text of the cell O4" + tail +
                  "The text of the cell Q5" + tail,
              sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + path +
                                                     "')\n"
                                                     "for c in wb['ModifyIP']['H'][1:]: print(c.value)\n"
                                                     "for c in ['K2', 'K3', 'K4']: print(wb['Password'][c].value)\n"
                                                     "for c in ['R2', 'R4', 'R5']: print(wb['Osd'][c].value)\n"));
}

TEST(SaveBatchToExcel, RowsBelowALowerHeaderAreAllReadAndAnswered)
{
    // The user's sheets start with two empty rows: the header is row 3, the devices rows 4 to 6.
    sectest::TempDir dir;
    const std::string path = dir / "lower.xlsx";
    ASSERT_EQ(sheettest::RunOpenpyxl(
                  dir.path(),
                  "wb = openpyxl.Workbook()\n"
                  "names = ['Upgrade','AllowList','BlockList','ModifyIP','Password']\n"
                  "wb.active.title = names[0]\n"
                  "for n in names[1:]: wb.create_sheet(n)\n"
                  "for ws in wb.worksheets:\n"
                  "    ws.cell(row=3, column=1, value='IP')\n"
                  "    for i in (1, 2, 3): ws.append(['10.0.3.%d' % i, 37777, 'admin', 'pw', 1, 'new-pass'])\n"
                  "wb.save('" + path + "')\nprint('ok')\n"),
              "ok\n");
    ModifyIpRows ip;
    PasswordRows pw;
    UpgradeRows up;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        book.ReadModifyIPSheet(ip);
        book.ReadPasswordSheet(pw);
        book.ReadUpgradeSheet(up);
    }
    const std::vector<std::string> ips = {"10.0.3.1", "10.0.3.2", "10.0.3.3"};
    ASSERT_EQ(ip.size(), 3u);
    ASSERT_EQ(pw.size(), 3u);
    ASSERT_EQ(up.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ip[i].szIP, ips[i]);
        EXPECT_EQ(pw[i].szIP, ips[i]);
        EXPECT_EQ(up[i]->szIP, ips[i]);
        ip[i].bResultOk = pw[i].bResultOk = up[i]->bResultOk = 1;
    }
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    book.WriteModifyIPResult(ip);
    book.WriteModifyPwdResult(pw);
    book.WriteUpgradeResult(up);
    ASSERT_TRUE(book.SaveAs(path));
    book.CloseExcel();
    // Each device's result beside its own row; the rows above stay empty.
    EXPECT_EQ(sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + path +
                                                     "')\n"
                                                     "print([c.value for c in wb['ModifyIP']['H'][:6]])\n"
                                                     "print([c.value for c in wb['Password']['K'][:6]])\n"
                                                     "print([c.value for c in wb['Upgrade']['F'][:6]])\n"),
              "[None, None, None, 'Setting Success', 'Setting Success', 'Setting Success']\n"
              "[None, None, None, 'Setting Success', 'Setting Success', 'Setting Success']\n"
              "[None, None, None, 'Success', 'Success', 'Success']\n");
}

TEST(SaveBatchToExcel, ResultCodesFindTheirTexts)
{
    const std::vector<std::pair<uint32_t, int>> net = {
        {0x80000000u + 208, 24}, {0x80000000u + 227, 43}, {0x80000000u + 230, -1}, {0x81000005u, 44},
        {0x80000000u + 1, 47},   {0x80000000u + 2, 0},    {0x80000000u + 152, 11}, {0x80000000u + 19, 18},
        {0x80000000u + 228, 45}, {0x80000000u + 504, 17}, {12, 1},                 {2, 47},
    };
    for (const auto& c : net)
        EXPECT_EQ(CSaveBatchToExcel::GetNetErrorTextIndex(c.first), c.second) << std::hex << c.first;
    EXPECT_EQ(CSaveBatchToExcel::GetLoginErrorTextIndex(3), 49);
    EXPECT_EQ(CSaveBatchToExcel::GetLoginErrorTextIndex(11), 51);
    EXPECT_EQ(std::u16string(BatchResultTexts[47]), u"Other errors");
    EXPECT_EQ(std::u16string(BatchResultTexts[60]), u"Error checking returned data");
}

TEST(SaveBatchToExcel, AnEmptyCgiRowHoldsNoProtocolEither)
{
    const std::pair<int32_t, bool> cases[] = {{0, true}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        DEVICE_CFG_CGICMD_TEMPLATE row;
        std::memset(&row, 0, sizeof row);
        row.nPort = -1;
        row.nProtocol = c.first;
        row.bEmptyRow = !c.second;
        MarkEmptyCgiRow(&row);
        EXPECT_EQ(row.bEmptyRow != 0, c.second) << c.first;
    }
    DEVICE_CFG_CGICMD_TEMPLATE port;
    std::memset(&port, 0, sizeof port);
    port.nPort = 0; // a port of 0 was typed: not empty
    MarkEmptyCgiRow(&port);
    EXPECT_FALSE(port.bEmptyRow);
}

TEST(SaveBatchToExcel, CgiWorkbooksReadCheckAndWriteBack)
{
    sectest::TempDir dir;
    const std::string path = dir / "cgi.xlsx";
    ASSERT_EQ(sheettest::RunOpenpyxl(
                  dir.path(),
                  "wb = openpyxl.Workbook()\n"
                  "ws = wb.active\n"
                  "ws.append(['IP','Port','User','Password','Command','Protocol'])\n"
                  "ws.append(['10.0.0.1', 80, 'admin', 'pw', '/cgi-bin/magicBox.cgi?action=reboot', 0])\n"
                  "ws.append(['abc', None, None, None, '/cgi', None])\n"
                  "ws.append(['10.0.0.2', 80, 'u' * 32, 'pw', None, 'HTTP'])\n"
                  "ws.append(['10.0.0.3', 443, 'admin', 'pw', '/c', 'abc'])\n"
                  "ws.append(['10.0.0.4', 443, 'admin', 'pw', '/c', '5'])\n"
                  "ws.append([])\n"
                  "ws.append(['10.0.0.5', 443, 'admin', 'pw', '/c', 'https'])\n"
                  // Only a protocol and a note: blank, its result cell left alone.
                  "ws.append([None, None, None, None, None, 'HTTP', None, 'note'])\n"
                  // A command without an address is no blank row: it is answered.
                  "ws.append([None, None, None, None, '/cgi-bin/x.cgi?action=y'])\n"
                  "for n in range(2, 7): wb.create_sheet('S%d' % n)\n"
                  "cfg = wb.create_sheet('Config')\n"
                  "cfg.append(['IP','Port','User','Password','Command'])\n"
                  "cfg.append(['10.0.0.6', 80, 'admin', 'p' * 33, '/x'])\n"
                  "cfg.append([None, None, None, None, None, 'keep'])\n"
                  "cfg.append(['10.0.0.7', None, 'admin', 'pw', '/y'])\n"
                  "cfg.append([None, None, None, None, '/z'])\n"
                  "wb.save('" +
                      path + "')\nprint('ok')\n"),
              "ok\n");
    CgiRows cmd, cfg;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        book.ReadCgiCommandSheet(cmd);
        book.ReadCgiConfigSheet(cfg);
    }
    ASSERT_EQ(cmd.size(), 8u);      // the empty row is not read
    EXPECT_EQ(cmd[0].nProtocol, 1); // the number 0 is an explicit HTTP choice
    EXPECT_EQ(cmd[0].nCgiResult, 0);
    EXPECT_EQ(cmd[1].nPort, -1);
    EXPECT_EQ(cmd[1].nProtocol, 2);
    EXPECT_EQ(cmd[1].nCgiResult, kCgiDataFormatError);
    EXPECT_FALSE(cmd[1].bEmptyRow);
    EXPECT_EQ(cmd[2].nProtocol, 1);
    EXPECT_EQ(cmd[2].nCgiResult, kCgiDataFormatError); // the empty command is checked last
    EXPECT_EQ(cmd[3].nProtocol, 2); // a word other than HTTP never selects it
    EXPECT_EQ(cmd[3].nCgiResult, kCgiDataFormatError);
    EXPECT_EQ(cmd[4].nProtocol, 2);
    EXPECT_EQ(cmd[4].nCgiResult, 0);
    EXPECT_STREQ(cmd[5].szIP, "10.0.0.5");
    EXPECT_EQ(cmd[5].nProtocol, 2);
    EXPECT_EQ(cmd[5].nCgiResult, 0);
    EXPECT_STREQ(cmd[0].szCgiCommand, "/cgi-bin/magicBox.cgi?action=reboot");
    EXPECT_EQ(cmd[6].nProtocol, 1);
    EXPECT_TRUE(cmd[6].bEmptyRow);
    EXPECT_FALSE(cmd[7].bEmptyRow);
    EXPECT_EQ(cmd[7].nCgiResult, kCgiDataFormatError);

    ASSERT_EQ(cfg.size(), 4u);
    EXPECT_EQ(cfg[0].nResultCode, kBatchPasswordTooLong);
    EXPECT_TRUE(cfg[1].bEmptyRow);
    EXPECT_EQ(cfg[2].nPort, -1);
    EXPECT_EQ(cfg[2].nProtocol, 0);
    EXPECT_FALSE(cfg[3].bEmptyRow) << "a configuration row with a command but no address is skipped unanswered";

    cmd[0].bResultOk = 1; // records 4 and 5 keep code 0, whose text is the request logic's "Success"
    cfg[2].nResultCode = 3;
    cfg[3].nResultCode = 0x80000007; // the run's answer to a row without a port
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(cmd[0].szExcelPath));
    book.WriteCgiCommandResult(cmd);
    book.WriteCgiConfigResult(cfg);
    ASSERT_TRUE(book.SaveAs(path));
    std::string out = sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + path +
                                                              "')\n"
                                                              "print([c.value for c in wb.active['G'][1:]])\n"
                                                              "print([c.value for c in wb['Config']['F'][1:]])\n");
    EXPECT_EQ(out, "['Setting Success', 'Data format error.', 'Data format error.', 'Data format error.', "
                   "'Success', None, 'Success', None, 'Data format error.']\n"
                   "['Password length more than 32 characters', 'keep', 'Incorrect user name or password', "
                   "'User preferences is wrong']\n");
}

// The CGI command sheet's account and command, and the configuration sheet's
// account, are read in the local code page, their lengths counted in its bytes;
// a cell it cannot hold is refused and named.
TEST(SaveBatchToExcel, CgiAccountsAndCommandsAreInTheLocalCodePage)
{
    sectest::TempDir dir;
    const std::string path = dir / "cgi.xlsx";
    ASSERT_EQ(sheettest::RunOpenpyxl(
                  dir.path(),
                  "wb = openpyxl.Workbook()\n"
                  "ws = wb.active\n"
                  "ws.append(['IP','Port','User','Password','Command','Protocol'])\n"
                  "ws.append(['10.0.0.1', 80, '张' * 15 + 'a', '张' * 16, '/cgi-bin/a.cgi?Name=大门', 1])\n"
                  "ws.append(['10.0.0.2', 80, '张' * 16, 'pw', '/c', 1])\n"
                  "ws.append(['10.0.0.3', 80, 'admin', '张' * 16 + 'a', '/c', 1])\n"
                  "ws.append(['10.0.0.4', 80, '\\U0001F600', 'pw', '/c', 1])\n"
                  "ws.append(['10.0.0.5', 80, 'admin', '\\U0001F600' * 8, '/c', 1])\n"
                  "ws.append(['10.0.0.6', 80, 'admin', 'pw', '/cgi-bin/a.cgi?x=\\U0001F600', 1])\n"
                  "ws.append(['10.0.0.7', 80, 'RAWLEAD', 'pw', '/c', 1])\n"
                  "for n in range(2, 7): wb.create_sheet('S%d' % n)\n"
                  "cfg = wb.create_sheet('Config')\n"
                  "cfg.append(['IP','Port','User','Password','Command'])\n"
                  "cfg.append(['10.0.1.1', 80, '管理员', '密码Ab12', '/x'])\n"
                  "cfg.append([None, None, None, '\\U0001F600'])\n"
                  "cfg.append(['10.0.1.3', 80, '张' * 16, 'pw', '/y'])\n"
                  "cfg.append(['10.0.1.4', 80, 'admin', 'pw', '/z' + '大' * 1400])\n"
                  "wb.save('" + path + "')\n" + PutRawBytes(path) + "print('ok')\n"),
              "ok\n");
    CgiRows cmd, cfg;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        book.ReadCgiCommandSheet(cmd);
        book.ReadCgiConfigSheet(cfg);
    }
    ASSERT_EQ(cmd.size(), 7u);
    // 31 bytes of user and 32 of password pass; 32 and 33 do not.
    const int32_t codes[] = {0, kCgiUserNameTooLong, kCgiPasswordTooLong, kCgiTextNotLocal + 3,
                             kCgiTextNotLocal + 4, kCgiTextNotLocal + 5, kCgiTextNotLocal + 3};
    for (size_t i = 0; i < cmd.size(); ++i) {
        EXPECT_EQ(codes[i], cmd[i].nCgiResult) << i;
        EXPECT_EQ(nullptr, std::strchr(cmd[i].szUserName, '?')) << i;
        EXPECT_EQ(nullptr, std::strchr(cmd[i].szPassword, '?')) << i;
    }
    std::string zhang;
    for (int i = 0; i < 16; ++i)
        zhang += "\xD5\xC5";
    EXPECT_EQ(zhang.substr(0, 30) + "a", cmd[0].szUserName);
    EXPECT_EQ(zhang, cmd[0].szPassword);
    EXPECT_STREQ("/cgi-bin/a.cgi?Name=\xB4\xF3\xC3\xC5", cmd[0].szCgiCommand);
    EXPECT_STREQ("", cmd[5].szCgiCommand); // never sent with '?' for the emoji

    ASSERT_EQ(cfg.size(), 4u);
    EXPECT_STREQ("\xB9\xDC\xC0\xED\xD4\xB1", cfg[0].szUserName);
    EXPECT_STREQ("\xC3\xDC\xC2\xEB" "Ab12", cfg[0].szPassword);
    EXPECT_EQ(0u, cfg[0].nResultCode);
    // Only a password the code page cannot hold: refused, not a blank row.
    EXPECT_FALSE(cfg[1].bEmptyRow);
    EXPECT_EQ(BatchTextNotLocal(4), cfg[1].nResultCode);
    EXPECT_EQ(kBatchUserNameTooLong, cfg[2].nResultCode);
    // This workbook's command is UTF-8: a long one is cut between characters.
    std::string big = "/z";
    for (int i = 0; i < 1364; ++i)
        big += "\xE5\xA4\xA7";
    EXPECT_EQ(big, cfg[3].szCgiCommand);

    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    book.WriteCgiCommandResult(cmd);
    book.WriteCgiConfigResult(cfg);
    ASSERT_TRUE(book.SaveAs(path));
    book.CloseExcel();
    const std::string tail = " cannot be written in the device's code page (GBK).\n";
    EXPECT_EQ("Success\nUser name length more than 31 characters\nPassword length more than 32 characters\n"
              "The text of the cell C5" + tail + "The text of the cell D6" + tail + "The text of the cell E7" + tail +
              "The text of the cell C8" + tail + "The text of the cell D3" + tail,
              sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + path +
                                                     "')\n"
                                                     "for c in wb.active['G'][1:]: print(c.value)\n"
                                                     "print(wb['Config']['F3'].value)\n"));
}

TEST(WorkbookTemplates, TemplatesHoldEachSheetWhereItsReaderLooks)
{
    sectest::TempDir dir;
    const std::string batch = dir / "BatchModeTemplate.xlsx";
    const std::string cgi = dir / "BatchCGITemplate.xlsx";
    std::string error;
    ASSERT_TRUE(WriteBatchModeTemplate(batch, &error)) << error;
    ASSERT_TRUE(WriteBatchCgiTemplate(cgi, &error)) << error;
    EXPECT_FALSE(WriteBatchCgiTemplate(dir / "no/such/dir.xlsx", &error));
    EXPECT_FALSE(error.empty());

    std::string out = sheettest::RunOpenpyxl(dir.path(), "for f in ['" + batch + "', '" + cgi +
                                                              "']:\n"
                                                              "  wb = openpyxl.load_workbook(f)\n"
                                                              "  print([(ws.title, ws.max_column, ws.max_row) "
                                                              "for ws in wb.worksheets])\n"
                                                              "print(wb.active['F1'].value)\n");
    EXPECT_EQ(out, "[('Upgrade', 6, 1), ('Allow List', 17, 1), ('Block List', 17, 1), ('Modify IP', 8, 1), "
                   "('Password', 12, 1), ('Encode', 8, 1), ('Common Config', 12, 1), ('Reboot', 10, 1), "
                   "('GB28181', 29, 1), ('Analyse Rule', 11, 1)]\n"
                   "[('CGI', 7, 1)]\nProtocol\n");

    // a user fills the template; the readers take the rows under the headers
    {
        spreadsheet::Workbook book;
        ASSERT_TRUE(book.OpenExisting(batch));
        book.SheetByName("Modify IP")->SetText(2, 1, "10.1.1.1");
        book.SheetByName("Password")->SetText(2, 1, "10.1.1.2");
        book.SheetByName("Password")->SetBool(2, 5, true);
        // one server, channel and alarm input, and one channel of rules, as the headers show
        spreadsheet::Worksheet* gb = book.SheetByName("GB28181");
        gb->SetText(2, 1, "10.1.1.3");
        gb->SetNumber(2, 14, 1);
        gb->SetNumber(2, 23, 1);
        gb->SetNumber(2, 26, 1);
        book.SheetByName("Analyse Rule")->SetNumber(2, 6, 1);
        ASSERT_TRUE(book.SaveAs(batch));
    }
    CSaveBatchToExcel session(false);
    ASSERT_TRUE(session.OpenExcel(batch));
    ModifyIpRows ip;
    PasswordRows pw;
    UpgradeRows up;
    session.ReadModifyIPSheet(ip);
    session.ReadPasswordSheet(pw);
    session.ReadUpgradeSheet(up);
    ASSERT_EQ(ip.size(), 1u);
    EXPECT_STREQ(ip[0].szIP, "10.1.1.1");
    ASSERT_EQ(pw.size(), 1u);
    EXPECT_EQ(pw[0].bModifyPassword, 1);
    EXPECT_TRUE(up.empty());
    VspGaysRows gb;
    session.ReadVspGaysSheet(gb);
    ASSERT_EQ(gb.size(), 1u);
    EXPECT_EQ(gb[0].nResultColumn, 29);
    AnalyseRuleRows rules;
    session.ReadAnalyseRuleSheet(rules, BATCH_ANALYSE_OPTIONS{1, 1, 1});
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].nResultColumn, 11);
    CgiRows cgiRows;
    ASSERT_TRUE(session.OpenExcel(cgi));
    session.ReadCgiCommandSheet(cgiRows);
    EXPECT_TRUE(cgiRows.empty());
}

TEST(SaveBatchToExcel, AllowAndBlockListsUseTheirOwnSheets)
{
    sectest::TempDir dir;
    const std::string path = dir / "ranges.xlsx";
    std::string error;
    ASSERT_TRUE(WriteBatchModeTemplate(path, &error)) << error;
    {
        spreadsheet::Workbook book;
        ASSERT_TRUE(book.OpenExisting(path));
        spreadsheet::Worksheet* allow = book.Sheet(2);
        allow->SetText(2, 1, "10.0.0.1");
        allow->SetNumber(2, 2, 37777);
        allow->SetText(2, 9, "192.168.0.1");
        allow->SetText(2, 10, "192.168.0.99");
        allow->SetText(3, 1, "10.0.0.2");
        allow->SetText(3, 5, std::string(70, '1'));
        book.Sheet(3)->SetText(2, 1, "10.0.0.3");
        book.Sheet(3)->SetText(2, 16, "1.1.1.1");
        ASSERT_TRUE(book.SaveAs(path));
    }
    IpFilterRows allow, block;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        book.ReadAllowListSheet(allow);
        book.ReadBlockListSheet(block);
    }
    ASSERT_EQ(allow.size(), 2u);
    ASSERT_EQ(block.size(), 1u);
    EXPECT_EQ(allow[0].nPort, 37777);
    EXPECT_STREQ(allow[0].szSectionIP[0], "");
    EXPECT_STREQ(allow[0].szSectionIP[4], "192.168.0.1");
    EXPECT_STREQ(allow[0].szSectionIP[5], "192.168.0.99");
    EXPECT_EQ(std::string(allow[1].szSectionIP[0]), std::string(63, '1'));
    EXPECT_STREQ(block[0].szSectionIP[11], "1.1.1.1");

    allow[0].nResultCode = 0x800000e3;
    allow[1].nResultCode = 0x800000e4;
    block[0].nResultCode = 3;
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    book.WriteAllowListResult(allow);
    book.WriteBlockListResult(block);
    EXPECT_EQ(book.Workbook()->Sheet(2)->CellText(2, 17),
              "The Section6_S IP addres greater than Section6_E IP addres!");
    EXPECT_EQ(book.Workbook()->Sheet(2)->CellText(3, 17), "Other errors");
    EXPECT_EQ(book.Workbook()->Sheet(3)->CellText(2, 17), "Incorrect user name or password");
    EXPECT_EQ(book.Workbook()->Sheet(3)->CellText(3, 17), "");
}

TEST(SaveBatchToExcel, OnlyRowsThatHoldSomethingAreReadAndAnswered)
{
    // A few kilobytes that once made a million-row walk on every sheet: a
    // header, two devices far apart and the last cell of the sheet.
    sectest::TempDir dir;
    const std::string path = dir / "far.xlsx";
    {
        spreadsheet::Workbook book;
        book.NewWorkbook("S1");
        for (int n = 2; n <= 10; ++n)
            book.AddSheet("S" + std::to_string(n));
        for (int n = 1; n <= 10; ++n) {
            book.Sheet(n)->SetText(1, 1, "IP");
            book.Sheet(n)->SetText(1048576, 16384, "far");
        }
        book.Sheet(4)->SetText(2, 1, "10.0.0.1");
        book.Sheet(4)->SetText(100000, 1, "10.0.0.2");
        ASSERT_TRUE(book.SaveAs(path));
    }
    ModifyIpRows rows;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        book.ReadModifyIPSheet(rows);
        EXPECT_FALSE(book.SheetTooLong());
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_STREQ(rows[0].szIP, "10.0.0.1");
    EXPECT_STREQ(rows[1].szIP, "10.0.0.2");
    EXPECT_STREQ(rows[2].szIP, "");
    for (auto& r : rows)
        r.bResultOk = 1;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        book.WriteModifyIPResult(rows);
        ASSERT_TRUE(book.SaveAs(path));
    }
    spreadsheet::Workbook back;
    ASSERT_TRUE(back.OpenExisting(path));
    spreadsheet::Worksheet* sheet = back.Sheet(4);
    for (int row : {2, 100000, 1048576})
        EXPECT_EQ(sheet->CellText(row, 8), "Setting Success") << row;
    EXPECT_EQ(sheet->NextRowWithValue(2), 100000); // nothing was written in between
}

TEST(SaveBatchToExcel, SheetsLongerThanARunAreRefused)
{
    sectest::TempDir dir;
    const std::string path = dir / "long.xlsx";
    const int rows = static_cast<int>(CSaveBatchToExcel::kMaxBatchRows);
    {
        spreadsheet::Workbook book;
        book.NewWorkbook("S1");
        for (int n = 2; n <= 4; ++n)
            book.AddSheet("S" + std::to_string(n));
        for (int n : {1, 4}) {
            book.Sheet(n)->SetText(1, 1, "IP");
            for (int r = 2; r <= rows + (n == 4 ? 2 : 1); ++r)
                book.Sheet(n)->SetText(r, 1, "10.0.0.1");
        }
        ASSERT_TRUE(book.SaveAs(path));
    }
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    ModifyIpRows ip;
    book.ReadModifyIPSheet(ip);
    EXPECT_TRUE(book.SheetTooLong());
    EXPECT_TRUE(ip.empty());
    UpgradeRows up;
    book.ReadUpgradeSheet(up); // exactly as many rows as a run takes
    EXPECT_FALSE(book.SheetTooLong());
    EXPECT_EQ(up.size(), CSaveBatchToExcel::kMaxBatchRows);
}

// A number in a text column is the user's digits only when nothing of them is
// lost; any other number refuses the sheet, naming its first such cell.
TEST(SaveBatchToExcel, NumbersInTextColumnsAreReadOnlyAsTheDigitsTyped)
{
    struct Case
    {
        const char* what;
        spreadsheet::CellValue password; // cell D3 of the IP-change sheet
        const char* read;
        bool refused;
    } cases[] = {
        {"text kept as typed", spreadsheet::CellValue::Text("0012"), "0012", false},
        {"whole number", spreadsheet::CellValue::Number(12), "12", false},
        {"1E5 taken as a number", spreadsheet::CellValue::Number(100000), "100000", false},
        {"negative", spreadsheet::CellValue::Number(-7), "-7", false},
        {"fifteen digits", spreadsheet::CellValue::Number(999999999999999.0), "999999999999999", false},
        {"sixteen digits", spreadsheet::CellValue::Number(1e15), "", true},
        {"1E20", spreadsheet::CellValue::Number(1e20), "", true},
        {"fraction", spreadsheet::CellValue::Number(1.5), "", true},
    };
    sectest::TempDir dir;
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = dir / ("typed" + std::to_string(n++) + ".xlsx");
        {
            spreadsheet::Workbook book;
            book.NewWorkbook("Upgrade");
            for (const char* name : {"Allow List", "Block List", "Modify IP"})
                book.AddSheet(name);
            spreadsheet::Worksheet* sheet = book.Sheet(4);
            sheet->SetText(1, 1, "IP");
            sheet->SetText(2, 1, "10.0.0.1");
            sheet->SetText(2, 4, "first");
            sheet->SetText(3, 1, "10.0.0.2");
            sheet->SetValue(3, 4, c.password);
            sheet->SetNumber(3, 6, 2.5); // a later refused cell is not the one named
            ASSERT_TRUE(book.SaveAs(path));
        }
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        ModifyIpRows rows;
        book.ReadModifyIPSheet(rows);
        ASSERT_EQ(rows.size(), 2u) << c.what;
        EXPECT_STREQ(rows[1].szPassword, c.read) << c.what;
        // The mask cell F3 (2.5) is refused in every case; D3 comes first when it is.
        const std::string named = c.refused ? "D3" : "F3";
        EXPECT_NE(book.RefusedCell().find("The cell " + named + " of the sheet Modify IP"), std::string::npos)
            << c.what << ": " << book.RefusedCell();
        // Opening the workbook again starts without a refusal.
        ASSERT_TRUE(book.OpenExcel(path));
        EXPECT_EQ(book.RefusedCell(), "") << c.what;
    }
}

// The password sheet's switches hold 0 or 1 (as a value, a number or a text,
// TRUE and FALSE too); anything else refuses its row with a result that names
// the cell, so that a typed "N" never changes a password.
TEST(SaveBatchToExcel, PasswordSwitchesAreZeroOrOneOrRefuseTheirRow)
{
    using spreadsheet::CellValue;
    struct Case
    {
        CellValue value;
        int32_t flag;
        bool refused;
    } cases[] = {
        {CellValue(), 0, false},
        {CellValue::Number(0), 0, false},
        {CellValue::Number(1), 1, false},
        {CellValue::Bool(true), 1, false},
        {CellValue::Bool(false), 0, false},
        {CellValue::Text("0"), 0, false},
        {CellValue::Text("1"), 1, false},
        {CellValue::Text("TRUE"), 1, false},
        {CellValue::Text("false"), 0, false},
        {CellValue::Text("N"), 0, true},
        {CellValue::Text("yes"), 0, true},
        {CellValue::Text("2"), 0, true},
        {CellValue::Number(2), 0, true},
        {CellValue::Number(0.5), 0, true},
    };
    sectest::TempDir dir;
    const std::string path = dir / "switches.xlsx";
    ASSERT_TRUE(WriteBatchModeTemplate(path, nullptr));
    {
        spreadsheet::Workbook book;
        ASSERT_TRUE(book.OpenExisting(path));
        spreadsheet::Worksheet* sheet = book.SheetByName("Password");
        // Row 2 + 2k tries the case in "Modify Password" (E), row 3 + 2k in "Modify Second" (G).
        int row = 2;
        for (const Case& c : cases) {
            for (int column : {5, 7}) {
                sheet->SetText(row, 1, "10.0.0." + std::to_string(row));
                sheet->SetValue(row, column, c.value);
                sheet->SetNumber(row, column == 5 ? 7 : 5, 1);
                ++row;
            }
        }
        // Both switches bad: the row names both cells.
        sheet->SetText(row, 1, "10.0.0.99");
        sheet->SetText(row, 5, "N");
        sheet->SetText(row, 7, "off");
        ASSERT_TRUE(book.SaveAs(path));
    }
    PasswordRows rows;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        book.ReadPasswordSheet(rows);
    }
    ASSERT_EQ(rows.size(), 2 * (sizeof cases / sizeof cases[0]) + 1);
    EXPECT_EQ(rows.back().nResultCode, kBatchBadBothSwitches);
    for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
        const Case& c = cases[k];
        const DEVICE_MODIFYPWDTEMPLATE& first = rows[2 * k];
        const DEVICE_MODIFYPWDTEMPLATE& second = rows[2 * k + 1];
        EXPECT_EQ(first.bModifyPassword, c.flag) << k;
        EXPECT_EQ(first.bModifySecond, 1) << k;
        EXPECT_EQ(first.nResultCode, c.refused ? kBatchBadPasswordSwitch : 0u) << k;
        EXPECT_EQ(second.bModifySecond, c.flag) << k;
        EXPECT_EQ(second.bModifyPassword, 1) << k;
        EXPECT_EQ(second.nResultCode, c.refused ? kBatchBadSecondSwitch : 0u) << k;
    }
    // The run leaves refused rows as read; their result names the cell.
    rows[0].bResultOk = 1;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        book.WriteModifyPwdResult(rows);
        ASSERT_TRUE(book.SaveAs(path));
    }
    spreadsheet::Workbook book;
    ASSERT_TRUE(book.OpenExisting(path));
    spreadsheet::Worksheet* sheet = book.SheetByName("Password");
    EXPECT_EQ(sheet->CellText(20, 11), "The cell E20 must hold 0 or 1."); // "N"
    EXPECT_EQ(sheet->CellText(21, 11), "The cell G21 must hold 0 or 1.");
    EXPECT_EQ(sheet->CellText(30, 11), "The cells E30 and G30 must hold 0 or 1.");
    EXPECT_EQ(sheet->CellText(2, 11), "Setting Success");
}

namespace {

// Every batch reader, by the sheet it reads; each returns the rows it read.
struct BatchReader
{
    const char* name;
    int sheet;
    std::function<size_t(CSaveBatchToExcel&)> read;
};

template <typename Rows, typename Read>
std::function<size_t(CSaveBatchToExcel&)> Reads(Read read)
{
    return [read](CSaveBatchToExcel& book) {
        Rows rows;
        read(book, rows);
        return rows.size();
    };
}

std::vector<BatchReader> BatchReaders()
{
    return {
        {"upgrade", 1, Reads<UpgradeRows>([](CSaveBatchToExcel& b, UpgradeRows& r) { b.ReadUpgradeSheet(r); })},
        {"cgi command", 1, Reads<CgiRows>([](CSaveBatchToExcel& b, CgiRows& r) { b.ReadCgiCommandSheet(r); })},
        {"allow list", 2, Reads<IpFilterRows>([](CSaveBatchToExcel& b, IpFilterRows& r) { b.ReadAllowListSheet(r); })},
        {"block list", 3, Reads<IpFilterRows>([](CSaveBatchToExcel& b, IpFilterRows& r) { b.ReadBlockListSheet(r); })},
        {"modify ip", 4, Reads<ModifyIpRows>([](CSaveBatchToExcel& b, ModifyIpRows& r) { b.ReadModifyIPSheet(r); })},
        {"password", 5, Reads<PasswordRows>([](CSaveBatchToExcel& b, PasswordRows& r) { b.ReadPasswordSheet(r); })},
        {"encode", 6, Reads<EncodeRows>([](CSaveBatchToExcel& b, EncodeRows& r) { b.ReadEncodeSheet(r); })},
        {"common config", 7,
         Reads<F6ConfigRows>([](CSaveBatchToExcel& b, F6ConfigRows& r) { b.ReadF6ConfigSheet(r, {}, 1); })},
        {"cgi config", 7, Reads<CgiRows>([](CSaveBatchToExcel& b, CgiRows& r) { b.ReadCgiConfigSheet(r); })},
        {"osd", 7, Reads<OsdRows>([](CSaveBatchToExcel& b, OsdRows& r) { b.ReadOSDSheet(r); })},
        {"reboot", 8, Reads<RebootRows>([](CSaveBatchToExcel& b, RebootRows& r) { b.ReadRebootSheet(r); })},
        {"sheet 8", 8, Reads<Sheet8Rows>([](CSaveBatchToExcel& b, Sheet8Rows& r) { b.ReadSheet8(r); })},
        {"gb28181", 9, Reads<VspGaysRows>([](CSaveBatchToExcel& b, VspGaysRows& r) { b.ReadVspGaysSheet(r); })},
        {"analyse rule", 10, Reads<AnalyseRuleRows>([](CSaveBatchToExcel& b, AnalyseRuleRows& r) {
             b.ReadAnalyseRuleSheet(r, BATCH_ANALYSE_OPTIONS{1, 1, 1});
         })},
        {"time", 10, Reads<TimeRows>([](CSaveBatchToExcel& b, TimeRows& r) { b.ReadTimeSheet(r); })},
    };
}

} // namespace

// A workbook of another kind, or one that lists no device, gives no rows and
// says why, whichever operation reads it; only rows under the header run.
TEST(SaveBatchToExcel, EveryReaderNamesWhyASheetGaveNoRows)
{
    sectest::TempDir dir;
    std::string error;
    const std::string project = dir / "project.xlsx";
    const std::string blank = dir / "blank.xlsx";
    const std::string filled = dir / "filled.xlsx";
    const std::string untitled = dir / "untitled.xlsx";
    ASSERT_TRUE(WriteProjectTemplate(project, false, &error)) << error;
    ASSERT_TRUE(WriteBatchModeTemplate(blank, &error)) << error;
    ASSERT_TRUE(WriteBatchModeTemplate(filled, &error)) << error;
    {
        // One device two rows below the header of every sheet; the header
        // row of the untitled copy names something else than the address.
        spreadsheet::Workbook book;
        ASSERT_TRUE(book.OpenExisting(filled));
        for (int n = 1; n <= 10; ++n) {
            book.Sheet(n)->SetText(3, 1, "10.0.0." + std::to_string(n));
            book.Sheet(n)->SetNumber(3, 2, 37777);
        }
        ASSERT_TRUE(book.SaveAs(filled));
        for (int n = 1; n <= 10; ++n)
            book.Sheet(n)->SetText(1, 1, "Name");
        ASSERT_TRUE(book.SaveAs(untitled));
    }
    struct Book
    {
        std::string path;
        // The project workbook has two sheets, neither of them a batch sheet.
        std::function<BatchSheetFault(int sheet)> fault;
        size_t rows;
    } books[] = {
        {project, [](int sheet) { return sheet <= 2 ? BatchSheetFault::NoHeader : BatchSheetFault::NoSheet; }, 0},
        {untitled, [](int) { return BatchSheetFault::NoHeader; }, 0},
        {blank, [](int) { return BatchSheetFault::NoDeviceRows; }, 0},
        {filled, [](int) { return BatchSheetFault::None; }, 1},
    };
    for (const Book& b : books) {
        for (const BatchReader& reader : BatchReaders()) {
            CSaveBatchToExcel book(false);
            ASSERT_TRUE(book.OpenExcel(b.path));
            EXPECT_EQ(reader.read(book), b.rows) << reader.name << " " << b.path;
            EXPECT_EQ(book.SheetFault(), b.fault(reader.sheet)) << reader.name << " " << b.path;
            EXPECT_EQ(book.FaultSheet(), reader.sheet) << reader.name;
            EXPECT_FALSE(book.SheetTooLong()) << reader.name;
        }
    }
}

// Every reader takes a port as a whole number from 1 to 65535 (or an empty
// cell); anything else refuses the workbook, naming the cell.
TEST(SaveBatchToExcel, EveryReaderRefusesAPortOutOfItsRuleAtItsCell)
{
    struct Case
    {
        const char* value; // Python, in B3 of every sheet
        bool refused;
    } cases[] = {
        {"37777", false},
        {"'37778'", false},
        {"65535", false},
        {"None", false},
        {"1.5", true},
        {"'1.50'", true},
        {"70000", true},
        {"0", true},
        {"True", true},
        {"'=1+1'", true},
        {"datetime.date(2026, 1, 2)", true},
    };
    sectest::TempDir dir;
    const std::string blank = dir / "template.xlsx";
    ASSERT_TRUE(WriteBatchModeTemplate(blank, nullptr));
    std::string script = "import datetime\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        script += "wb = openpyxl.load_workbook('" + blank +
                  "')\nfor ws in wb.worksheets:\n    ws['A3'] = '10.0.0.3'\n"
                  "    ws['B3'] = " +
                  cases[i].value + "\nwb.save('" + (dir / std::to_string(i)) + ".xlsx')\n";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    for (size_t i = 0; i < std::size(cases); ++i)
        for (const BatchReader& reader : BatchReaders()) {
            SCOPED_TRACE(std::string(cases[i].value) + " " + reader.name);
            CSaveBatchToExcel book(false);
            ASSERT_TRUE(book.OpenExcel(dir / std::to_string(i) + ".xlsx"));
            EXPECT_EQ(reader.read(book), 1u);
            if (cases[i].refused)
                EXPECT_NE(book.RefusedCell().find("The cell B3 of the sheet "), std::string::npos)
                    << book.RefusedCell();
            else
                EXPECT_EQ(book.RefusedCell(), "");
        }
}

// A workbook whose path does not fit a row's record (a few Chinese folder
// names) is refused by every reader before a row is read: the results would
// go back to the cut path, a new workbook. A path of 255 bytes is taken.
TEST(SaveBatchToExcel, APathTooLongForTheWriteBackIsRefusedByEveryReader)
{
    sectest::TempDir dir;
    for (const size_t length : {size_t(255), size_t(256)}) {
        // "批量配置" is 12 bytes; the rest of the length is filled with 'd'.
        std::string folder = dir.path() + "/";
        while (folder.size() + 12 + 8 < length)
            folder += "批量配置";
        folder += std::string(length - folder.size() - 7, 'd') + "/";
        ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700)) << folder;
        const std::string path = folder + "b.xlsx";
        ASSERT_EQ(length, path.size());
        ASSERT_TRUE(WriteBatchModeTemplate(path, nullptr));
        {
            spreadsheet::Workbook book;
            ASSERT_TRUE(book.OpenExisting(path));
            for (int n = 1; n <= 10; ++n)
                book.Sheet(n)->SetText(2, 1, "10.0.0.2");
            ASSERT_TRUE(book.SaveAs(path));
        }
        for (const BatchReader& reader : BatchReaders()) {
            SCOPED_TRACE(std::to_string(length) + " " + reader.name);
            CSaveBatchToExcel book(false);
            ASSERT_TRUE(book.OpenExcel(path));
            EXPECT_EQ(reader.read(book), length > 255 ? 0u : 1u);
            EXPECT_EQ(book.SheetFault(), length > 255 ? BatchSheetFault::PathTooLong : BatchSheetFault::None);
        }
    }
    EXPECT_EQ(0u, BatchSheetFaultText(BatchSheetFault::PathTooLong, 7, "Common Config")
                      .find(u"The workbook's path is longer than 255 bytes"));
}

// A cell holding an empty text (other tools and formulas such as
// =IF(...,"",...) write them) reads as an empty cell: a port of that kind
// refuses no workbook, and an empty protocol takes HTTPS.
TEST(SaveBatchToExcel, AnEmptyTextReadsAsAnEmptyCell)
{
    sectest::TempDir dir;
    const std::string path = dir / "empty-texts.xlsx";
    ASSERT_TRUE(WriteBatchModeTemplate(path, nullptr));
    {
        spreadsheet::Workbook book;
        ASSERT_TRUE(book.OpenExisting(path));
        for (int n = 1; n <= 10; ++n) {
            book.Sheet(n)->SetText(3, 1, "10.0.0.3");
            book.Sheet(n)->SetValue(3, 2, spreadsheet::CellValue::Text(""));
        }
        book.Sheet(1)->SetText(3, 5, "configManager.cgi?action=getConfig&name=NTP");
        book.Sheet(1)->SetValue(3, 6, spreadsheet::CellValue::Text(""));
        ASSERT_TRUE(book.SaveAs(path));
    }
    {
        spreadsheet::Workbook book;
        ASSERT_TRUE(book.OpenExisting(path));
        ASSERT_EQ(book.Sheet(7)->Cell(3, 2).type, spreadsheet::CellType::Text); // what another tool writes
    }
    for (const BatchReader& reader : BatchReaders()) {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        EXPECT_EQ(reader.read(book), 1u) << reader.name;
        EXPECT_EQ(book.RefusedCell(), "") << reader.name;
    }
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    CgiRows commands;
    book.ReadCgiCommandSheet(commands);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].nPort, -1);
    EXPECT_EQ(commands[0].nProtocol, CGI_PROTOCOL_HTTPS);
    EXPECT_EQ(commands[0].nCgiResult, 0);
    F6ConfigRows common;
    book.ReadF6ConfigSheet(common, {}, 1);
    ASSERT_EQ(common.size(), 1u);
    EXPECT_EQ(common[0]->nPort, -1);
    EncodeRows encode;
    book.ReadEncodeSheet(encode);
    ASSERT_EQ(encode.size(), 1u);
    EXPECT_EQ(encode[0].nPort, 0);
    EXPECT_EQ(book.RefusedCell(), "");
}

// A formula whose result the file does not keep is refused at its cell also
// where a reader takes a number or a switch, not read as 0.
TEST(SaveBatchToExcel, AFormulaWithoutItsResultIsRefusedInNumberAndSwitchCells)
{
    const struct
    {
        const char* reader;
        const char* cell; // in row 3 of the reader's sheet
    } cases[] = {
        {"password", "E3"}, {"password", "G3"}, {"encode", "G3"},  {"osd", "F3"},   {"reboot", "E3"},
        {"reboot", "H3"},   {"time", "E3"},     {"time", "G3"},    {"gb28181", "E3"}, {"gb28181", "J3"},
        {"analyse rule", "E3"},
    };
    sectest::TempDir dir;
    const std::string blank = dir / "template.xlsx";
    ASSERT_TRUE(WriteBatchModeTemplate(blank, nullptr));
    std::vector<BatchReader> readers = BatchReaders();
    auto reader = [&](const std::string& name) {
        return *std::find_if(readers.begin(), readers.end(), [&](const BatchReader& r) { return r.name == name; });
    };
    std::string script;
    for (size_t i = 0; i < std::size(cases); ++i)
        script += "wb = openpyxl.load_workbook('" + blank + "')\nws = wb.worksheets[" +
                  std::to_string(reader(cases[i].reader).sheet - 1) + "]\nws['A3'] = '10.0.0.3'\nws['" +
                  cases[i].cell + "'] = '=1+1'\nwb.save('" + (dir / std::to_string(i)) + ".xlsx')\n";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].reader) + " " + cases[i].cell);
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(dir / std::to_string(i) + ".xlsx"));
        EXPECT_EQ(reader(cases[i].reader).read(book), 1u);
        EXPECT_EQ(book.RefusedCell().rfind("The cell " + std::string(cases[i].cell) +
                                               " of the sheet ",
                                           0),
                  0u)
            << book.RefusedCell();
        EXPECT_NE(book.RefusedCell().find("holds a formula whose result the file does not keep"), std::string::npos)
            << book.RefusedCell();
    }
}

// A switch cell holding a date is refused at its cell, not taken as its day
// number: 1900-01-01 is the number 1, which would switch the title or the
// reboot on.
TEST(SaveBatchToExcel, ADateInASwitchCellIsRefusedNotTakenAsOne)
{
    const struct
    {
        const char* reader;
        const char* cell; // in row 3 of the reader's sheet
    } cases[] = {{"osd", "E3"}, {"osd", "J3"}, {"reboot", "E3"}, {"reboot", "F3"}, {"time", "E3"}};
    sectest::TempDir dir;
    const std::string blank = dir / "template.xlsx";
    ASSERT_TRUE(WriteBatchModeTemplate(blank, nullptr));
    std::vector<BatchReader> readers = BatchReaders();
    auto reader = [&](const std::string& name) {
        return *std::find_if(readers.begin(), readers.end(), [&](const BatchReader& r) { return r.name == name; });
    };
    std::string script = "import datetime\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        script += "wb = openpyxl.load_workbook('" + blank + "')\nws = wb.worksheets[" +
                  std::to_string(reader(cases[i].reader).sheet - 1) + "]\nws['A3'] = '10.0.0.3'\nws['" +
                  cases[i].cell + "'] = datetime.date(1900, 1, 1)\nwb.save('" + (dir / std::to_string(i)) +
                  ".xlsx')\n";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].reader) + " " + cases[i].cell);
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(dir / std::to_string(i) + ".xlsx"));
        EXPECT_EQ(reader(cases[i].reader).read(book), 1u);
        EXPECT_EQ(book.RefusedCell().rfind("The cell " + std::string(cases[i].cell) + " of the sheet ", 0), 0u)
            << book.RefusedCell();
        EXPECT_NE(book.RefusedCell().find("must hold 0 or 1"), std::string::npos) << book.RefusedCell();
    }
}

// The header is the sheet's first row with a value; its first cell names the address column.
TEST(SaveBatchToExcel, TheHeaderNamesTheAddressColumn)
{
    sectest::TempDir dir;
    const struct
    {
        const char* title;
        bool header;
    } cases[] = {
        {"IP", true},   {" ip ", true},  {"IP Address", true}, {"IPv4", true},
        {"IPC", false}, {"Name", false}, {"I", false},         {"", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string path = dir / ("title" + std::to_string(n++) + ".xlsx");
        {
            spreadsheet::Workbook book;
            book.NewWorkbook("Upgrade");
            spreadsheet::Worksheet* sheet = book.Sheet(1);
            // rows above the header hold nothing
            if (*c.title)
                sheet->SetText(2, 1, c.title);
            sheet->SetText(2, 2, "Port");
            sheet->SetText(3, 1, "10.0.0.1");
            ASSERT_TRUE(book.SaveAs(path));
        }
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        UpgradeRows rows;
        book.ReadUpgradeSheet(rows);
        EXPECT_EQ(rows.size(), c.header ? 1u : 0u) << c.title;
        EXPECT_EQ(book.SheetFault(), c.header ? BatchSheetFault::None : BatchSheetFault::NoHeader) << c.title;
        if (c.header) {
            EXPECT_STREQ(rows[0]->szIP, "10.0.0.1") << c.title;
        }
    }
}
