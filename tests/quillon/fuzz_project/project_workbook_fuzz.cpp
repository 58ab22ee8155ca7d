// The door-phone project workbook reader, deep: the input describes a project
// sheet whose cells are mostly what the reader accepts (kinds, serial numbers,
// addresses, levels and numbers from small sets that collide, so that units,
// rooms, masters and fence stations meet), with now and then a raw text in any
// cell. The sheet is read in both layouts into a list that already holds a
// project, read again (a re-import), and every device's relations are worked
// out as a run does; then the list is written back.
#include "excel/ProjectRelationIndex.h"
#include "excel/ProjectWorkbook.h"
#include "excel/SaveToExcel.h"

#include "FuzzTempFile.h"

#include <string>

namespace {

struct Input
{
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool More() const { return at < size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::string Raw()
    {
        const size_t n = std::min<size_t>(Byte() % 40, size - std::min(size, at));
        std::string text(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return text;
    }
    // One of the choices, or (for a high selector) a raw text.
    std::string Pick(std::initializer_list<const char*> choices)
    {
        const uint8_t b = Byte();
        if (b >= 0xF0)
            return Raw();
        return *(choices.begin() + b % choices.size());
    }
};

void MakeSheet(spreadsheet::Worksheet& sheet, Input& in)
{
    sheet.SetText(1, 1, "Project");
    for (int row = 2; row <= 4; ++row)
        sheet.SetText(row, 3, in.Pick({"Y", "N", "Y", "y", ""}));
    sheet.SetText(11, 3, "Fence Station");
    for (int row = 12; in.More() && row < 12 + 400; ++row) {
        const uint8_t kind = in.Byte();
        if (kind % 16 != 15)
            sheet.SetText(row, 3 + kind % 4, in.Pick({"ZDO-F", "ZDO-U", "ZDH-M", "ZDO-V", "X", "ZDO ZDH"}));
        std::vector<std::string> cells = {
            in.Pick({"gate", "", "a machine address"}),                                      // 7
            in.Pick({"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", ""}),                   // 8 serial
            in.Pick({"10.0.0.1", "10.0.0.2", "10.0.0.9", "1.2.3.256"}),                      // 9 IP
            in.Pick({"255.255.255.0", "mask"}),                                              // 10
            in.Pick({"10.0.0.254", ""}),                                                     // 11
            in.Pick({"80", "0", "", "-1", "37777"}),                                         // 12 port
            in.Pick({"admin", "", "u"}),                                                     // 13
            in.Pick({"pw", "", "p"}),                                                        // 14
            in.Pick({"1", "2", "/", ""}),                                                    // 15
            in.Pick({"1", "2", "/", ""}),                                                    // 16
            in.Pick({"1", "2", "/", ""}),                                                    // 17
            in.Pick({"101", "102", "8001", "8001#101", "9001", "1#2#", "#1", "101#", ""}),   // 18
            in.Pick({"/", "0", "1", "", "101"}),                                             // 19
            in.Pick({"/", "call", ""}),                                                      // 20
            in.Pick({"Y", "N", "NA", "/", "x"}),                                             // 21
            in.Pick({"10.0.0.1", "10.0.0.250", "bad"}),                                      // 22
            in.Pick({"reg", ""}),                                                            // 23
            in.Pick({"5060", "0", "-5", ""}),                                                // 24
            in.Pick({"b", ""}),                                                              // 25
            in.Pick({"c", ""}),                                                              // 26
            in.Pick({"ZDO", "Private", "Express/Zemlo", "ZYC00", "ZYCOO", "Asterisk", "?"}), // 27
            in.Pick({"d", ""}),                                                              // 28
            in.Pick({"ra", ""}),                                                             // 29
            in.Pick({"rb", ""}),                                                             // 30
        };
        for (size_t c = 0; c < cells.size(); ++c)
            if (!cells[c].empty())
                sheet.SetText(row, 7 + static_cast<int>(c), cells[c]);
        // Now and then a number instead of a text, or a cell far out.
        const uint8_t extra = in.Byte();
        if (extra % 8 == 7)
            sheet.SetNumber(row, 7 + in.Byte() % 24, static_cast<int8_t>(in.Byte()));
        if (extra == 0xFF)
            sheet.SetText(row + in.Byte(), 1 + in.Byte() % 40, in.Raw());
    }
}

void Relate(const ProjectDeviceList& devices, bool area)
{
    const CProjectRelationIndex index(devices, area);
    for (PROJECT_DEVICE_INFO_EX d : devices) {
        index.FillRelations(d);
        index.StationCount(d);
        PROJECT_MASTZDHINFO master{};
        index.FindMaster(d, master);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-project.xlsx");
    {
        Input in{data, size};
        spreadsheet::Workbook book;
        book.NewWorkbook("Notes");
        book.AddSheet("Project");
        MakeSheet(*book.Sheet(2), in);
        if (!book.SaveAs(path))
            return 0;
    }
    CSaveToExcel book(false);
    if (!book.OpenExcel(path))
        return 0;
    for (int language : {0, 1}) {
        ProjectDeviceList devices;
        int32_t row = 0, column = 0;
        std::string reason;
        CProjectWorkbook(book).ReadExcelForProject_SIP(devices, row, column, "first", language, &reason);
        CProjectWorkbook(book).ReadExcelForProject_SIP(devices, row, column, "second", language, &reason);
        CProjectWorkbook(book).ReadExcelForProject_SIP(devices, row, column, "second", language, &reason);
        Relate(devices, language != 0);
        book.UseActiveSheet();
        CProjectWorkbook(book).WriteExcelForProject_SIP(devices, language);
    }
    return 0;
}
