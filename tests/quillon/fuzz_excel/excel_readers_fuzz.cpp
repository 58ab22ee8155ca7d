// The workbook readers of the batch, door-phone, GB28181 and device-record
// sheets, and the result writers that follow the columns the readers found.
// The input is a list of cells for a workbook of ten sheets (the zip and XML
// layer below has a target of its own): per cell a sheet byte, a row byte, a
// column byte and a kind byte, then the value (text: a length byte and the
// bytes; number: four bytes; boolean: none).
#include "excel/SaveBatchToExcel.h"
#include "excel/DeviceListSheet.h"
#include "excel/DeviceRecordSheet.h"
#include "excel/Gb28181Workbook.h"
#include "excel/ProjectWorkbook.h"
#include "excel/SaveToExcel.h"

#include "FuzzTempFile.h"

#include <cstring>

namespace {

// Fill turns the input into workbook cells; the target saves that workbook and hands the same path
// first to the project, binding, GB28181 and record readers, then, opened afresh, to the batch
// readers. Each batch sheet is read before its result is written, on the same open book, and the
// rows collected by the read are passed to the writer. Results are not compared with anything.
void Fill(spreadsheet::Workbook& book, const uint8_t* data, size_t size)
{
    size_t i = 0;
    while (i + 4 <= size) {
        // Remainders keep each coordinate in range: bytes 11, 48, 64, 3 give sheet 2, row 1,
        // column 1 and kind 0, a text.
        spreadsheet::Worksheet* sheet = book.Sheet(1 + data[i] % 10);
        const int row = 1 + data[i + 1] % 48;
        const int column = 1 + data[i + 2] % 64;
        const uint8_t kind = data[i + 3] % 3;
        i += 4;
        if (kind == 0 && i < size) {
            // The stated length is cut to what is left: length byte 200 with 5 bytes after it
            // yields a 5-byte text.
            const size_t n = std::min<size_t>(data[i], size - i - 1);
            sheet->SetText(row, column, std::string(reinterpret_cast<const char*>(data + i + 1), n));
            i += 1 + n;
        } else if (kind == 1 && i + 4 <= size) {
            int32_t n;
            // Copied bytewise, since data + i may not be aligned for an int32_t.
            std::memcpy(&n, data + i, 4);
            sheet->SetNumber(row, column, n);
            i += 4;
        } else {
            // i has already moved on, so data[i - 1] is the kind byte: 2 gives false, 5 gives
            // true. A text or number cut off by the end of the input lands here too.
            sheet->SetBool(row, column, (data[i - 1] & 4) != 0);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-sheets.xlsx");
    {
        spreadsheet::Workbook book;
        book.NewWorkbook("S1");
        // Ten sheets in all, matching the 1 to 10 that Fill picks from.
        for (int s = 2; s <= 10; ++s)
            book.AddSheet("S" + std::to_string(s));
        Fill(book, data, size);
        if (!book.SaveAs(path))
            return 0;
    }
    {
        CSaveToExcel book(false);
        if (!book.OpenExcel(path))
            return 0;
        // Both layouts share one open book, so the second pass reads it after the first pass has
        // written.
        for (int language : {0, 1}) {
            ProjectDeviceList devices;
            int32_t row = 0, column = 0;
            CProjectWorkbook(book).ReadExcelForProject_SIP(devices, row, column, "fuzz", language);
            book.UseActiveSheet();
            CProjectWorkbook(book).WriteExcelForProject_SIP(devices, language);
        }
        VdpNodeList nodes;
        int32_t row = 0, column = 0;
        bool area = false, building = false, unit = false;
        std::string error;
        CProjectWorkbook(book).ReadBatchBindSheet(nodes, row, column, area, building, unit, size % 2 == 0, error);
        CProjectWorkbook(book).WriteVdpDeviceSheet(nodes);
        Gb28181TemplateMap gb;
        CGb28181Sheet(book).ReadGB28181Template(gb, size % 3 == 0);
        std::vector<DEVICE_INFO> devices;
        CloudCheckMap checks;
        RemoteDeviceMap remotes;
        CDeviceRecordSheet(book).ReadDeviceRecordSheet(devices, checks, remotes);
        CDeviceListSheet(book).ReadDeviceList(devices);
    }
    CSaveBatchToExcel book(false);
    if (!book.OpenExcel(path))
        return 0;
    ModifyIpRows ip;
    book.ReadModifyIPSheet(ip);
    book.WriteModifyIPResult(ip);
    PasswordRows pw;
    book.ReadPasswordSheet(pw);
    book.WriteModifyPwdResult(pw);
    UpgradeRows up;
    book.ReadUpgradeSheet(up);
    book.WriteUpgradeResult(up);
    IpFilterRows allow;
    book.ReadAllowListSheet(allow);
    book.WriteAllowListResult(allow);
    CgiRows cgi;
    book.ReadCgiCommandSheet(cgi);
    book.WriteCgiCommandResult(cgi);
    EncodeRows encode;
    book.ReadEncodeSheet(encode);
    book.WriteEncodeResult(encode, 0);
    F6ConfigRows f6;
    book.ReadF6ConfigSheet(f6, {"diff_each_other", "except_empty", "length8"}, 1 + size % 8);
    book.WriteF6ConfigResult(f6);
    // The two low bits become two separate flags, so 0 to 3 covers each combination; 2 gives {1,
    // 0, 1}.
    for (uint8_t options = 0; options < 4; ++options) {
        AnalyseRuleRows analyse;
        BATCH_ANALYSE_OPTIONS o = {1, static_cast<uint8_t>(options & 1), static_cast<uint8_t>(options >> 1)};
        book.ReadAnalyseRuleSheet(analyse, o);
        book.WriteSettingResult(analyse);
    }
    VspGaysRows gays;
    book.ReadVspGaysSheet(gays);
    book.WriteVspGaysResult(gays);
    OsdRows osd;
    book.ReadOSDSheet(osd);
    book.WriteOsdResult(osd);
    RebootRows reboot;
    book.ReadRebootSheet(reboot);
    book.WriteRebootResult(reboot);
    Sheet8Rows older;
    book.ReadSheet8(older);
    book.WriteSheet8Result(older);
    TimeRows times;
    book.ReadTimeSheet(times);
    book.WriteTimeResult(times);
    return 0;
}
