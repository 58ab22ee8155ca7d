// Door-phone project workbooks: the project sheet (import and export) and the
// batch-bind sheet (import and export).
#include "excel/ProjectWorkbook.h"

#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"

#include "excel/CellText.h"
#include "excel/ProjectRelationIndex.h"
#include "doorphone/DoorPhoneKey.h"
#include "doorphone/DoorPhoneLookups.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "log/Log.h"

#include <cstring>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace excel_text;

void PROJECT_DEVICE_INFO_EX::Clear()
{
    static_cast<PROJECT_DEVICE_HEAD&>(*this) = PROJECT_DEVICE_HEAD();
    lstUnitPeer.clear();
    lstRoomZDO.clear();
    pMasterZDH = std::make_shared<PROJECT_MASTZDHINFO>();
    std::memset(pMasterZDH.get(), 0, sizeof *pMasterZDH);
}

namespace {

std::string Lang(const char16_t* key) { return SF_SOFT_BASE::WideToUtf8(GetLangTextString(key)); }

#define Trace(...)                                                                                                     \
    do {                                                                                                               \
        TraceLogLocation(__FILE__, __LINE__, 2);                                                                       \
        TraceLogPrint(0, __VA_ARGS__);                                                                                 \
    } while (0)

// The cell text "/" marks a value that does not apply.
bool NotApplicable(const std::string& text) { return text.empty() || text == "/"; }

// Project sheet columns; from column 15 on the standard layout lies one to
// the left of the area layout, which has the area number there.
struct ProjectColumns
{
    bool area;
    int operator()(int areaColumn) const { return area || areaColumn < 15 ? areaColumn : areaColumn - 1; }
};

// Follows the place of a refused cell in the import's message.
const char16_t* const kNumberNotText =
    u" The cell holds a number where a text belongs, and the number may no longer be what was typed. Format the "
    u"cell as text, type the value again and save the workbook.";

const char16_t* const kFormulaWithoutResult =
    u" The cell holds a formula whose result the file does not keep. Type the value itself and save the workbook.";
const char16_t* const kBadPort = u" A port is a whole number from 1 to 65535.";
const char16_t* const kLevelTooLong = u" The cell takes at most %1 bytes (%1 digits or letters).";

const char* const kStandardKinds[] = {"/",     "ZDO",         "Express/Zemlo", "ZDNC",
                                      "ZYCOO", "Third Party", "3CX System",    "Asterisk"};

int32_t SipKindFromText(const std::string& text, bool area)
{
    static const char* const kArea[] = {"ZDO", "Private", "ZDNC", "ZYC00", "Third Party", "3CX System", "Asterisk"};
    static const char* const kStandard[] = {"ZDO",         "Express/Zemlo", "ZDNC",    "ZYC00",
                                            "Third Party", "3CX System",    "Asterisk"};
    const char* const* table = area ? kArea : kStandard;
    for (int i = 0; i < 7; ++i)
        if (text == table[i])
            return i + 1;
    // What the export writes reads back as the kind it came from.
    if (text == kStandardKinds[4])
        return 4;
    if (area) {
        const TextValueRow* kinds = GetTextValueTable(1);
        for (int i = 2; i < GetTextValueTableSize(1); ++i)
            if (text == SF_SOFT_BASE::WideToUtf8(kinds[i].text) ||
                text == SF_SOFT_BASE::WideToUtf8(GetLangTextString(kinds[i].text)))
                return kinds[i].value;
    }
    return 0;
}

// "%1", "%2" ... of a translated text replaced by the values.
std::string Fill(std::string text, const std::vector<std::string>& values)
{
    for (size_t i = values.size(); i-- > 0;) {
        const std::string place = "%" + std::to_string(i + 1);
        for (size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + values[i].size())) {
            text.replace(at, place.size(), values[i]);
        }
    }
    return text;
}

std::string LevelOrSlash(const char* field, size_t size)
{
    const std::string text = BoundedText(field, size);
    return text.empty() ? std::string("/") : text;
}

// Merges the new rows (from firstNew on) into the list: each takes the place
// of the oldest record still holding its serial number, at the end of the
// list. In place, with one look-up per row: a large workbook costs neither a
// walk over the list per row nor a second copy of its devices.
void MergeBySerial(ProjectDeviceList& list, size_t firstNew)
{
    struct Serial
    {
        size_t first = 0; // the oldest place still taken
        std::vector<size_t> places;
    };
    std::vector<bool> gone(list.size(), false);
    std::unordered_map<std::string, Serial> serials;
    for (size_t i = 0; i < list.size(); ++i) {
        Serial& same = serials[FixedText(list[i].szSN)];
        if (i >= firstNew) {
            list[i].nMergeState = 0;
            if (same.first < same.places.size())
                gone[same.places[same.first++]] = true;
        }
        same.places.push_back(i);
    }
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (!gone[i]) {
            if (kept != i)
                list[kept] = std::move(list[i]);
            ++kept;
        }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

// The door stations of each unit among the rows read so far, and those that
// serve each indoor monitor, counted as CProjectRelationIndex counts them, row
// by row: a device given more stations than it holds refuses the workbook at
// the row that passes the bound, before the rest of the sheet is read. A row
// takes the place of an earlier row of its serial number, as the merge does.
// The list's own devices and a SIP server's project-wide unit can only add to
// these counts; the check over the merged list after the sheet sees them.
class StationTally
{
public:
    struct Refusal
    {
        bool monitor = false;
        int row = 0;
        std::string number, building, unit;
        size_t count = 0; // the monitor's stations, or the unit's
    };

    explicit StationTally(bool area) : m_area(area) {}

    // False, with the refusal, when the row makes a device pass its bound.
    bool Add(const PROJECT_DEVICE_INFO_EX& d, int row, Refusal& refusal)
    {
        const std::string serial = FixedText(d.szSN);
        auto earlier = m_rows.find(serial);
        if (earlier != m_rows.end()) {
            Count(earlier->second, -1);
            m_rows.erase(earlier);
        }
        std::string key;
        AppendPart(key, m_area ? FixedText(d.szAreaNum) : std::string());
        AppendPart(key, FixedText(d.szBuildingNum));
        AppendPart(key, FixedText(d.szUnitNum));
        Unit& unit = m_units[key];
        unit.building = LevelOrSlash(d.szBuildingNum, sizeof d.szBuildingNum);
        unit.unit = LevelOrSlash(d.szUnitNum, sizeof d.szUnitNum);
        Entry entry{&unit, d.nDevType, row,
                    FixedText(d.nDevType == PROJECT_ROOM_ZDO ? d.szSecondNumber : d.szNumber)};
        Count(entry, +1);
        const Entry& added = m_rows.emplace(serial, std::move(entry)).first->second;
        return Check(added, refusal);
    }

private:
    struct Numbered
    {
        size_t villas = 0, rooms = 0;
        std::set<int> monitorRows;
    };
    struct Unit
    {
        std::string building, unit; // as the refusal names them
        size_t stations = 0;        // door stations of every kind
        size_t unitStations = 0;
        std::unordered_map<std::string, Numbered> numbers; // by the number a monitor has or a station serves
    };
    struct Entry
    {
        Unit* unit;
        int32_t type;
        int row;
        std::string number;
    };

    static void AppendPart(std::string& key, const std::string& part)
    {
        key += std::to_string(part.size());
        key += ':';
        key += part;
    }

    void Count(const Entry& e, int step)
    {
        Unit& u = *e.unit;
        auto add = [step](size_t& n) { n = step > 0 ? n + 1 : n - 1; };
        if (e.type == PROJECT_INDOOR_MONITOR) {
            std::set<int>& rows = u.numbers[e.number].monitorRows;
            if (step > 0)
                rows.insert(e.row);
            else
                rows.erase(e.row);
            add(m_monitors);
            return;
        }
        add(u.stations);
        if (e.type == PROJECT_UNIT_ZDO)
            add(u.unitStations);
        else if (e.type == PROJECT_VILLA_ZDO)
            add(u.numbers[e.number].villas);
        else if (e.type == PROJECT_ROOM_ZDO)
            add(u.numbers[e.number].rooms);
        else if (e.type == PROJECT_FENCE_STATION)
            add(m_fences);
    }

    size_t Serving(const Unit& u, const Numbered& n) const { return m_fences + u.unitStations + n.villas + n.rooms; }

    // Whether a monitor of this unit and number passes its bound.
    bool CheckMonitors(const Unit& u, const std::string& number, const Numbered& n, Refusal& refusal) const
    {
        if (n.monitorRows.empty() || Serving(u, n) <= kMaxZdoStations)
            return true;
        refusal = Refusal{true, *n.monitorRows.begin(), number, u.building, u.unit, Serving(u, n)};
        return false;
    }
    bool CheckUnit(const Unit& u, Refusal& refusal) const
    {
        for (const auto& n : u.numbers)
            if (!CheckMonitors(u, n.first, n.second, refusal))
                return false;
        return true;
    }

    bool Check(const Entry& e, Refusal& refusal) const
    {
        const Unit& u = *e.unit;
        if (e.type != PROJECT_INDOOR_MONITOR && u.stations - 1 > kMaxCallAddresses) {
            refusal = Refusal{false, e.row, std::string(), u.building, u.unit, u.stations - 1};
            return false;
        }
        switch (e.type) {
        case PROJECT_INDOOR_MONITOR:
        case PROJECT_VILLA_ZDO:
        case PROJECT_ROOM_ZDO: {
            auto n = u.numbers.find(e.number);
            return n == u.numbers.end() || CheckMonitors(u, e.number, n->second, refusal);
        }
        case PROJECT_UNIT_ZDO:
            return CheckUnit(u, refusal);
        case PROJECT_FENCE_STATION:
            // Serves every monitor of the project: while there is one, at
            // most kMaxZdoStations fence stations pass here before it is refused.
            if (m_monitors == 0)
                return true;
            for (const auto& other : m_units)
                if (!CheckUnit(other.second, refusal))
                    return false;
            return true;
        default:
            return true;
        }
    }

    bool m_area;
    size_t m_fences = 0;
    size_t m_monitors = 0;
    std::unordered_map<std::string, Unit> m_units;
    std::unordered_map<std::string, Entry> m_rows; // by serial number
};

std::string TooManyStations(bool monitor, int row, const std::string& number, const std::string& building,
                            const std::string& unit, size_t count)
{
    return monitor ? Fill(Lang(u"ProjectMonitorTooManyStations"),
                          {std::to_string(row), number, building, unit, std::to_string(count),
                           std::to_string(kMaxZdoStations)})
                   : Fill(Lang(u"ProjectUnitTooManyStations"), {std::to_string(row), building, unit,
                                                                std::to_string(count + 1),
                                                                std::to_string(kMaxCallAddresses)});
}

} // namespace

int32_t CProjectWorkbook::ReadExcelForProject_SIP(ProjectDeviceList& devices, int32_t& errorRow, int32_t& errorColumn,
                                                  const std::string& projectName, int32_t language,
                                                  std::string* reason)
{
    if (reason)
        reason->clear();
    const bool area = language != 0;
    const ProjectColumns col{area};
    m_session.SetSheet(m_session.Book() ? m_session.Book()->Sheet(2) : nullptr);
    if (!m_session.Sheet()) {
        TraceLogLocation(__FILE__, __LINE__, 2);
        TraceLogPrint(0, "%sReadExcelForProject_SIP Query ActiveSheet Failed!", area ? "" : "GetErrInfo::");
        return PROJECT_NO_SHEET;
    }
    spreadsheet::Worksheet& sheet = *m_session.Sheet();
    auto text = [&](int row, int column) {
        std::string t;
        TypedText(sheet.Cell(row, column), t);
        return t;
    };
    // A number that may no longer be what was typed, or a formula whose
    // result the file does not keep, is refused at its cell.
    auto refused = [&](int row, int first, int last) {
        std::string t;
        for (int column = first; column <= last; ++column)
            if (sheet.FormulaWithoutValue(row, column) || !TypedText(sheet.Cell(row, column), t))
                return column;
        return 0;
    };
    auto fail = [&](int row, int column) {
        errorRow = row;
        errorColumn = column;
        return 0;
    };
    // Another kind of workbook is named as such, not as a bad cell of a plan.
    const int headerRow = sheet.Used().firstRow + 10;
    bool titled = false;
    for (int c = 3; c <= 6 && !titled; ++c)
        titled = !text(headerRow, c).empty();
    if (!titled) {
        Trace("ReadExcelForProject_SIP no header row %d!", headerRow);
        return PROJECT_NO_HEADER;
    }
    if (sheet.NextRowWithValue(headerRow) == 0) {
        Trace("ReadExcelForProject_SIP no device rows!");
        return PROJECT_NO_DEVICE_ROWS;
    }

    int32_t flags[3] = {0, 0, 0}; // area, building, unit
    for (int level = area ? 0 : 1; level < 3; ++level) {
        const std::string t = sheet.CellText(2 + level, 3);
        if (t != "Y" && t != "N") {
            if (area && level == 1)
                Trace("ReadExcelForProject_SIP Building Enable %s!", t.c_str());
            if (area && level == 2)
                Trace("ReadExcelForProject_SIP Unit Enable %s!", t.c_str());
            return fail(2 + level, 3);
        }
        flags[level] = t == "Y" ? 1 : 0;
    }

    spreadsheet::UsedRange used = sheet.Used();
    const int last = used.firstRow + used.rows - 1;
    int32_t extNumPresent = 0;
    // The list's own devices, then the rows: one list, made once at its size.
    size_t filled = 0;
    for (int row = sheet.NextRowWithValue(used.firstRow + 10); row != 0; row = sheet.NextRowWithValue(row))
        ++filled;
    ProjectDeviceList merged;
    merged.reserve(devices.size() + filled);
    merged.insert(merged.end(), devices.begin(), devices.end());
    const size_t firstNew = merged.size();
    std::vector<int> addedRows;
    StationTally tally(area);
    for (int row = used.firstRow + 11; used.rows > 0 && row <= last; ++row) {
        if (const int column = refused(row, 3, col(30))) {
            Trace("ReadExcelForProject_SIP a number in column %d is no text!", column);
            if (reason)
                *reason = Lang(sheet.FormulaWithoutValue(row, column) ? kFormulaWithoutResult : kNumberNotText);
            return fail(row, column);
        }
        PROJECT_DEVICE_INFO_EX d;
        d.Clear();
        int nameColumn = 0;
        std::string name;
        for (int c = 3; c <= 6 && nameColumn == 0; ++c) {
            name = text(row, c);
            if (!name.empty())
                nameColumn = c;
        }
        if (nameColumn == 0) {
            Trace("ReadExcelForProject_SIP Device Type %s!", name.c_str());
            return fail(row, 6);
        }
        d.nDevType = nameColumn - 3;
        if (HoldsControlCharacter(name)) {
            Trace("ReadExcelForProject_SIP a control character in the device name!");
            return fail(row, nameColumn);
        }
        PutText(d.szDevName, name);
        const std::string kept = FixedText(d.szDevName);
        const bool zdo = kept.find("ZDO") != std::string::npos, zdh = kept.find("ZDH") != std::string::npos;
        if (!zdo && !zdh) {
            if (area)
                Trace("ReadExcelForProject_SIP strDevType %s!", kept.c_str());
            else
                Trace("GetErrInfo::ReadExcelForProject_SIP strDevType %s not match!", kept.c_str());
            return fail(row, nameColumn);
        }
        PutText(d.szProjectName, projectName);
        if (zdo && nameColumn == 5) {
            Trace("ReadExcelForProject_SIP strDevType1 %s, ZDDType %d!", kept.c_str(), d.nDevType);
            return fail(row, nameColumn);
        }
        if (zdh && nameColumn != 5) {
            Trace("ReadExcelForProject_SIP strDevType2 %s, ZDDType %d!", kept.c_str(), d.nDevType);
            return fail(row, nameColumn);
        }
        // The door stations keep this name in their code page: one it cannot
        // hold is refused at its cell rather than sent with '?'.
        const std::string machine = text(row, 7);
        std::string localMachine;
        if (!LocalCellText(machine, localMachine)) {
            Trace("ReadExcelForProject_SIP machine address not in the device's code page!");
            return fail(row, 7);
        }
        PutText(d.szMachineAddr, machine);
        const std::string sn = text(row, 8);
        if (sn.empty()) {
            Trace("ReadExcelForProject_SIP SN %s!", sn.c_str());
            return fail(row, 8);
        }
        PutText(d.szSN, sn);
        const char* const addressNames[] = {"IP", "strNetMask", "strGetaway"};
        char* const addressFields[] = {d.szIP, d.szNetMask, d.szGateway};
        for (int k = 0; k < 3; ++k) {
            const std::string t = text(row, 9 + k);
            if (!IsValidIPv4(t.c_str())) {
                Trace("ReadExcelForProject_SIP %s %s!", addressNames[k], t.c_str());
                return fail(row, 9 + k);
            }
            CopyBoundedText(addressFields[k], 64, t.c_str(), FieldCode::Utf8);
        }
        // A port is a whole number from 1 to 65535 ("1.50", "TRUE" or 70000 is
        // none); an empty cell or a 0 gives the web port 80.
        auto port = [&](int column, int32_t& value) {
            int n = 0;
            if (!CellPort(sheet.Cell(row, column), sheet.IsDateNumber(row, column), n))
                return false;
            value = n;
            return true;
        };
        d.nPort = 80;
        const spreadsheet::CellValue portCell = sheet.Cell(row, 12);
        const bool zero = (portCell.type == spreadsheet::CellType::Number && portCell.number == 0 &&
                           !sheet.IsDateNumber(row, 12)) ||
                          (portCell.type == spreadsheet::CellType::Text && !portCell.text.empty() &&
                           portCell.text.find_first_not_of('0') == std::string::npos);
        if (!BlankCell(portCell) && !zero && !port(12, d.nPort)) {
            Trace("ReadExcelForProject_SIP Port %s!", text(row, 12).c_str());
            if (reason)
                *reason = Lang(kBadPort);
            return fail(row, 12);
        }
        // An account that does not fit is refused rather than cut into a
        // different login; the texts stay out of the trace.
        const std::string user = text(row, 13), password = text(row, 14);
        if (user.size() > 32 || password.size() > 32) {
            Trace("ReadExcelForProject_SIP %s too long!", user.size() > 32 ? "user name" : "password");
            return fail(row, user.size() > 32 ? 13 : 14);
        }
        // The devices keep the account in their code page: a character it lacks
        // would log in as '?', so the cell is refused.
        for (int column : {13, 14}) {
            std::string local;
            if (!LocalCellText(column == 13 ? user : password, local)) {
                Trace("ReadExcelForProject_SIP %s not in the device's code page!",
                      column == 13 ? "user name" : "password");
                return fail(row, column);
            }
        }
        PutText(d.szUserName, user);
        PutText(d.szPassword, password);
        d.bAreaEnable = flags[0];
        d.bBuildingEnable = flags[1];
        d.bUnitEnable = flags[2];
        // A number longer than its field is refused, not cut into another one.
        struct Level
        {
            bool used;
            int column;
            char* field;
            size_t size;
        } levels[] = {{area && d.bAreaEnable != 0, 15, d.szAreaNum, sizeof d.szAreaNum},
                      {d.bBuildingEnable != 0, col(16), d.szBuildingNum, sizeof d.szBuildingNum},
                      {d.bUnitEnable != 0, col(17), d.szUnitNum, sizeof d.szUnitNum}};
        for (const Level& level : levels) {
            if (!level.used)
                continue;
            const std::string t = text(row, level.column);
            if (t.size() > level.size - 1) {
                Trace("ReadExcelForProject_SIP level of column %d too long!", level.column);
                if (reason)
                    *reason = Fill(Lang(kLevelTooLong), {std::to_string(level.size - 1)});
                return fail(row, level.column);
            }
            CopyBoundedText(level.field, level.size, t.c_str(), FieldCode::Utf8);
        }

        const std::string number = text(row, col(18));
        if (!CheckZDONumber(d.nDevType, number)) {
            Trace("ReadExcelForProject_SIP CheckZDONumber strTmp %s, ZDDType %d!", number.c_str(), d.nDevType);
            return fail(row, col(18));
        }
        const size_t hash = number.find('#');
        if (hash != std::string::npos) {
            d.nDevType = PROJECT_ROOM_ZDO;
            PutText(d.szNumber, number.substr(0, hash));
            PutText(d.szSecondNumber, number.substr(hash + 1));
        } else {
            PutText(d.szNumber, number);
        }
        if (d.nDevType == PROJECT_UNIT_ZDO || d.nDevType == PROJECT_ROOM_ZDO) {
            const std::string t = text(row, col(21));
            if (t != "Y" && t != "N" && t != "NA") {
                Trace("ReadExcelForProject_SIP MAINZDO strTmp %s!", t.c_str());
                return fail(row, col(21));
            }
            d.bMainZDO = t == "Y" ? 1 : 0;
        }
        if (d.nDevType != PROJECT_ROOM_ZDO) {
            const std::string t = text(row, col(19));
            if (!NotApplicable(t)) {
                PutText(d.szSecondNumber, t);
                if (d.nDevType != PROJECT_VILLA_ZDO)
                    extNumPresent = 1;
            }
        }
        const std::string call = text(row, col(20));
        if (!NotApplicable(call))
            PutText(d.szCallText, call);
        const std::string sipIp = text(row, col(22));
        if (!IsValidIPv4(sipIp.c_str())) {
            Trace("ReadExcelForProject_SIP SipSvrIP strTmp %s!", sipIp.c_str());
            return fail(row, col(22));
        }
        PutText(d.szSipSvrIP, sipIp);
        d.bSipServer = std::strcmp(d.szSipSvrIP, d.szIP) == 0 ? 1 : 0;
        // The SIP account and name reach the devices whole or not at all: a
        // control character (a NUL would cut the copy) refuses its cell.
        for (int column : {col(23), col(25), col(26), col(28)})
            if (HoldsControlCharacter(text(row, column))) {
                Trace("ReadExcelForProject_SIP a control character in column %d!", column);
                return fail(row, column);
            }
        PutText(d.szSipTextA, text(row, col(23)));
        if (!port(col(24), d.nSipSvrPort)) {
            TraceLogLocation(__FILE__, __LINE__, 2);
            TraceLogPrint(0, "ReadExcelForProject_SIP SipSvrPort strTmp %d!", CellInt(sheet.Cell(row, col(24))));
            if (reason)
                *reason = Lang(kBadPort);
            return fail(row, col(24));
        }
        PutText(d.szSipTextB, text(row, col(25)));
        PutText(d.szSipTextC, text(row, col(26)));
        PutText(d.szSipTextD, text(row, col(28)));
        d.nSipSvrKind = SipKindFromText(text(row, col(27)), area);
        if (area && d.nSipSvrKind == SIP_SERVER_DOOR_STATION) {
            d.bAreaEnable = d.bBuildingEnable = d.bUnitEnable = 0;
            std::memset(d.szAreaNum, 0, sizeof d.szAreaNum);
            std::memset(d.szBuildingNum, 0, sizeof d.szBuildingNum);
            std::memset(d.szUnitNum, 0, sizeof d.szUnitNum);
        }
        PutText(d.szRelationA, text(row, col(29)));
        PutText(d.szRelationB, text(row, col(30)));
        StationTally::Refusal refusal;
        if (!tally.Add(d, row, refusal)) {
            Trace("ReadExcelForProject_SIP %s of row %d has %zu door stations!", refusal.monitor ? "monitor" : "station",
                  refusal.row, refusal.count);
            if (reason)
                *reason = TooManyStations(refusal.monitor, refusal.row, refusal.number, refusal.building, refusal.unit,
                                          refusal.count);
            return fail(refusal.row, col(17));
        }
        merged.push_back(std::move(d));
        addedRows.push_back(row);
    }

    // Where each new device came from, for a refusal that names its row.
    const std::string project = CutUtf8(projectName, 255);
    std::unordered_map<std::string, int> rowOf;
    for (size_t i = firstNew; i < merged.size(); ++i)
        rowOf[FixedText(merged[i].szSN)] = addedRows[i - firstNew];
    std::vector<int>().swap(addedRows);
    MergeBySerial(merged, firstNew);

    // A device that is its own SIP server takes the numbering off its whole project.
    std::unordered_set<std::string> serverProjects;
    for (const PROJECT_DEVICE_INFO_EX& d : merged)
        if (d.bSipServer)
            serverProjects.insert(FixedText(d.szProjectName));
    if (!serverProjects.empty())
        for (PROJECT_DEVICE_INFO_EX& d : merged) {
            if (!serverProjects.count(FixedText(d.szProjectName)))
                continue;
            if (area) {
                d.bAreaEnable = 0;
                std::memset(d.szAreaNum, 0, sizeof d.szAreaNum);
            }
            d.bBuildingEnable = d.bUnitEnable = 0;
            std::memset(d.szBuildingNum, 0, sizeof d.szBuildingNum);
            std::memset(d.szUnitNum, 0, sizeof d.szUnitNum);
        }

    // The relations. A device given more door stations than it holds refuses
    // the workbook: its unit (or the project's fence stations) must be split.
    // The peer lists themselves are filled when a device is configured
    // (CProjectRelationIndex::FillRelations), so that the list costs memory in
    // proportion to its devices, not to the square of a unit's.
    const CProjectRelationIndex relations(merged, area);
    for (PROJECT_DEVICE_INFO_EX& d : merged) {
        d.lstUnitPeer.clear();
        d.lstRoomZDO.clear();
        d.pMasterZDH = std::make_shared<PROJECT_MASTZDHINFO>();
        std::memset(d.pMasterZDH.get(), 0, sizeof *d.pMasterZDH);
        d.bExtNumPresent = extNumPresent;
        relations.FindMaster(d, *d.pMasterZDH);
        if (FixedText(d.szProjectName) != project)
            continue;
        const bool monitor = d.nDevType == PROJECT_INDOOR_MONITOR;
        const size_t count = relations.StationCount(d);
        if (count <= (monitor ? kMaxZdoStations : kMaxCallAddresses))
            continue;
        auto row = rowOf.find(FixedText(d.szSN));
        const int rowNumber = row == rowOf.end() ? 0 : row->second;
        Trace("ReadExcelForProject_SIP %s of row %d has %zu door stations!", monitor ? "monitor" : "station", rowNumber,
              count);
        if (reason)
            *reason = TooManyStations(monitor, rowNumber, FixedText(d.szNumber),
                                      LevelOrSlash(d.szBuildingNum, sizeof d.szBuildingNum),
                                      LevelOrSlash(d.szUnitNum, sizeof d.szUnitNum), count);
        return fail(rowNumber, col(17));
    }
    devices.swap(merged);
    return 1;
}

void CProjectWorkbook::WriteExcelForProject_SIP(const ProjectDeviceList& devices, int32_t language)
{
    if (!m_session.Sheet() || devices.empty())
        return;
    spreadsheet::Worksheet& sheet = *m_session.Sheet();
    const bool area = language == 1;
    auto yn = [](int32_t flag) { return std::string(flag ? "Y" : "N"); };
    auto orSlash = [](const std::string& t) { return t.empty() ? std::string("/") : t; };
    const PROJECT_DEVICE_INFO_EX& head = devices.front();
    if (area)
        sheet.SetText(2, 3, yn(head.bAreaEnable));
    sheet.SetText(3, 3, yn(head.bBuildingEnable));
    sheet.SetText(4, 3, yn(head.bUnitEnable));
    // Every cell written holds a text, and keeps what the user types over it
    // as text: "01" stays building 01.
    const int textStyle = m_session.Book() ? m_session.Book()->TextStyle() : -1;
    for (int r = area ? 2 : 3; r <= 4; ++r)
        sheet.SetStyle(r, 3, textStyle);

    spreadsheet::UsedRange used = sheet.Used();
    int row = used.rows == 0 ? 0 : used.firstRow + used.rows - 1;
    // The area layout takes its kind texts from the short table.
    const TextValueRow* kinds = GetTextValueTable(1);
    const int kindCount = GetTextValueTableSize(1);
    for (const PROJECT_DEVICE_INFO_EX& d : devices) {
        ++row;
        const std::string name = FixedText(d.szDevName);
        int nameColumn = 0;
        switch (d.nDevType) {
        case PROJECT_FENCE_STATION:
            nameColumn = 3;
            break;
        case PROJECT_UNIT_ZDO:
            nameColumn = 4;
            break;
        case PROJECT_INDOOR_MONITOR:
            nameColumn = 5;
            break;
        case PROJECT_VILLA_ZDO:
            nameColumn = 6;
            break;
        case PROJECT_ROOM_ZDO:
            nameColumn = area ? 6 : 4;
            break;
        default:
            break;
        }
        if (nameColumn)
            sheet.SetText(row, nameColumn, name);
        sheet.SetText(row, 7, FixedText(d.szMachineAddr));
        sheet.SetText(row, 8, FixedText(d.szSN));
        sheet.SetText(row, 9, FixedText(d.szIP));
        sheet.SetText(row, 10, FixedText(d.szNetMask));
        sheet.SetText(row, 11, FixedText(d.szGateway));
        // No port of its own is written as 0, which reads back as the web port.
        if (d.nPort >= 0 && d.nPort <= 65535)
            sheet.SetText(row, 12, std::to_string(d.nPort));
        sheet.SetText(row, 13, FixedText(d.szUserName));
        sheet.SetText(row, 14, FixedText(d.szPassword));
        // The login password, the register password (text A) and the SIP
        // password (text D) all make the file owner-only.
        if (d.szPassword[0] != 0 || d.szSipTextA[0] != 0 || d.szSipTextD[0] != 0)
            m_session.NoteWrotePassword();
        auto level = [&](int32_t enabled, const char* number) {
            return d.nDevType == PROJECT_FENCE_STATION || enabled ? std::string(number) : std::string("/");
        };
        int c = 15;
        if (area)
            sheet.SetText(row, c++, d.bAreaEnable ? FixedText(d.szAreaNum) : std::string("/"));
        sheet.SetText(row, c++, level(d.bBuildingEnable, d.szBuildingNum));
        sheet.SetText(row, c++, level(d.bUnitEnable, d.szUnitNum));
        const std::string number = FixedText(d.szNumber), second = FixedText(d.szSecondNumber);
        if (!area && d.nDevType == PROJECT_ROOM_ZDO) {
            sheet.SetText(row, c++,
                          JoinRoomNumber(QString::fromStdString(number), QString::fromStdString(second)).toStdString());
            sheet.SetText(row, c++, "/");
        } else {
            sheet.SetText(row, c++, orSlash(number));
            sheet.SetText(row, c++, orSlash(second));
        }
        sheet.SetText(row, c++, orSlash(FixedText(d.szCallText)));
        sheet.SetText(row, c++, yn(d.bMainZDO));
        sheet.SetText(row, c++, FixedText(d.szSipSvrIP));
        sheet.SetText(row, c++, FixedText(d.szSipTextA));
        sheet.SetText(row, c++, std::to_string(d.nSipSvrPort));
        sheet.SetText(row, c++, FixedText(d.szSipTextB));
        sheet.SetText(row, c++, FixedText(d.szSipTextC));
        std::string kind;
        if (area) {
            // The area layout's table knows kinds 0 to 3; the others take the
            // standard layout's texts, which the import knows too.
            if (d.nSipSvrKind >= 0 && d.nSipSvrKind < kindCount)
                kind = Lang(kinds[d.nSipSvrKind].text);
            else
                kind = d.nSipSvrKind >= 0 && d.nSipSvrKind < 8 ? kStandardKinds[d.nSipSvrKind] : "/";
        } else {
            kind = d.nSipSvrKind >= 0 && d.nSipSvrKind < 8 ? kStandardKinds[d.nSipSvrKind] : "/";
        }
        sheet.SetText(row, c++, kind);
        sheet.SetText(row, c++, FixedText(d.szSipTextD));
        for (int column = 3; column < c; ++column)
            sheet.SetStyle(row, column, textStyle);
    }
}

namespace {

const char16_t* const kZdoKindKeys[] = {u"Fence Station", u"Unit ZDO(Main)", u"Unit ZDO(Sub)", u"UnitConfirm",
                                        u"UnitVilla"};

} // namespace

int32_t CProjectWorkbook::ReadBatchBindSheet(VdpNodeList& nodes, int32_t& errorRow, int32_t& errorColumn,
                                             bool& areaEnable, bool& buildingEnable, bool& unitEnable, bool levelsKnown,
                                             std::string& errorText)
{
    errorText.clear();
    m_session.SetSheet(m_session.Book() ? m_session.Book()->Sheet(1) : nullptr);
    if (!m_session.Sheet())
        return 0;
    spreadsheet::Worksheet& sheet = *m_session.Sheet();
    auto text = [&](int row, int column) {
        std::string t;
        TypedText(sheet.Cell(row, column), t);
        return t;
    };
    auto fail = [&](int row, int column, const char16_t* key) {
        errorRow = row;
        errorColumn = column;
        if (key)
            errorText = Lang(key);
        return 0;
    };
    std::string kindTexts[5];
    for (int k = 0; k < 5; ++k)
        kindTexts[k] = Lang(kZdoKindKeys[k]);

    spreadsheet::UsedRange used = sheet.Used();
    const int last = used.firstRow + used.rows - 1;
    // Another kind of workbook, or one without rows, is named as such.
    if (used.rows == 0 || text(used.firstRow, 1) != "Serial No." || text(used.firstRow, 2) != "Door Station Kind") {
        Trace("ReadBatchBindSheet no header row!");
        errorText = Lang(u"BindWorkbookNoHeader");
        return BIND_NO_HEADER;
    }
    const size_t before = nodes.size();
    for (int row = used.firstRow + 1; used.rows > 0 && row <= last; ++row) {
        // Only the row under the titles teaches the levels; when it has no
        // serial number it is skipped and the levels stay as given.
        const bool firstDataRow = row == used.firstRow + 1;
        _VDP_NODE_DEVINFO n;
        std::memset(&n, 0, sizeof n);
        n.nNodeKind = VDP_NODE_PLAIN;
        // A number that may no longer be what was typed is refused at its cell.
        for (int column = 1; column <= 8; ++column) {
            std::string t;
            if (sheet.FormulaWithoutValue(row, column)) {
                Trace("a formula without its result in column %d!", column);
                return fail(row, column, kFormulaWithoutResult);
            }
            if (!TypedText(sheet.Cell(row, column), t)) {
                Trace("a number in column %d is no text!", column);
                return fail(row, column, kNumberNotText);
            }
        }
        const std::string sn = text(row, 1);
        if (sn.empty()) {
            TraceLogLocation(__FILE__, __LINE__, 2);
            TraceLogPrint(0, "SN empty! nRow:%d, nCol:%d", row, 1);
            continue;
        }
        if (sn != "/")
            PutText(n.szDevice, sn);
        const std::string kind = text(row, 2);
        for (int k = 0; k < 5; ++k)
            if (kind == kindTexts[k]) {
                n.nNodeKind = k;
                break;
            }
        const bool rules = levelsKnown || !firstDataRow;
        struct Level
        {
            bool& enabled;
            char* field;
            const char16_t* key;
            const char* trace;
        };
        Level levels[] = {{areaEnable, n.szArea, u"TableAreaNumNotEmpty", "area"},
                          {buildingEnable, n.szBuilding, u"TableBuildingNumNotEmpty", "building"},
                          {unitEnable, n.szUnit, u"TableUnitNumNotEmpty", "unit"}};
        for (int k = 0; k < 3; ++k) {
            const std::string t = text(row, 3 + k);
            if (rules && levels[k].enabled && t.empty()) {
                TraceLogLocation(__FILE__, __LINE__, 2);
                if (k == 0)
                    TraceLogPrint(0, "area No. nRow:%d, nCol:%d!", row, 3);
                else
                    TraceLogPrint(0, "%s No. %s!", levels[k].trace, t.c_str());
                return fail(row, 3 + k, levels[k].key);
            }
            if (t != "/")
                CopyBoundedText(levels[k].field, 128, t.c_str(), FieldCode::Utf8);
        }
        if (!rules) {
            areaEnable = n.szArea[0] != 0;
            buildingEnable = n.szBuilding[0] != 0;
            unitEnable = n.szUnit[0] != 0;
        }
        const std::string floor = text(row, 6), room = text(row, 7), ext = text(row, 8);
        if (n.nNodeKind == VDP_NODE_PLAIN) {
            if (floor.empty()) {
                Trace("floor No. %s!", floor.c_str());
                return fail(row, 6, u"TableFloorNumNotEmpty");
            }
            if (room.empty()) {
                Trace("room No. %s!", room.c_str());
                return fail(row, 7, u"TableRoomNumNotEmpty");
            }
            if (ext.empty()) {
                Trace("extend No. %s!", ext.c_str());
                errorRow = row;
                errorColumn = 8;
            }
            if (floor != "/")
                PutText(n.szFloor, floor);
            if (room != "/")
                PutText(n.szRoom, room);
            if (!NotApplicable(ext))
                PutText(n.szRoomEx, ext);
        } else {
            if (room.empty()) {
                Trace("room No. %s!", room.c_str());
                return fail(row, 7, u"TableRoomNumNotEmpty");
            }
            if (room != "/")
                PutText(n.szRoom, room);
            // A villa station's extension is made of its floor: keep it, as a
            // confirm station's floor and extension are kept.
            if (n.nNodeKind == VDP_NODE_CONFIRM_STATION || n.nNodeKind == VDP_NODE_VILLA_STATION) {
                if (!NotApplicable(floor))
                    PutText(n.szFloor, floor);
            }
            if (n.nNodeKind == VDP_NODE_CONFIRM_STATION) {
                if (!NotApplicable(ext))
                    PutText(n.szRoomEx, ext);
            }
        }
        if (!areaEnable)
            std::memset(n.szArea, 0, sizeof n.szArea);
        if (!buildingEnable)
            std::memset(n.szBuilding, 0, sizeof n.szBuilding);
        if (!unitEnable)
            std::memset(n.szUnit, 0, sizeof n.szUnit);
        nodes.push_back(n);
    }
    if (nodes.size() == before) {
        Trace("ReadBatchBindSheet no device rows!");
        errorText = Lang(u"BindWorkbookNoDevices");
        return BIND_NO_DEVICE_ROWS;
    }
    return 1;
}

bool CProjectWorkbook::WriteVdpDeviceSheet(const VdpNodeList& nodes)
{
    m_session.SetSheet(m_session.Book() ? m_session.Book()->Sheet(1) : nullptr);
    if (!m_session.Sheet())
        return false;
    spreadsheet::Worksheet& sheet = *m_session.Sheet();
    auto orSlash = [](const std::string& t) { return t.empty() ? std::string("/") : t; };
    // Each cell keeps what the user types over it as text: serial 000123 and
    // building 01 stay as typed.
    const int textStyle = m_session.Book()->TextStyle();
    int row = 2;
    for (const _VDP_NODE_DEVINFO& n : nodes) {
        for (int column = 1; column <= 8; ++column)
            sheet.SetStyle(row, column, textStyle);
        sheet.SetText(row, 1, FixedText(n.szDevice));
        sheet.SetText(row, 2, Lang(IsStationKind(n.nNodeKind) ? kZdoKindKeys[n.nNodeKind] : u"ZDH"));
        sheet.SetText(row, 3, orSlash(FixedText(n.szArea)));
        sheet.SetText(row, 4, orSlash(FixedText(n.szBuilding)));
        sheet.SetText(row, 5, orSlash(FixedText(n.szUnit)));
        sheet.SetText(row, 6, orSlash(FixedText(n.szFloor)));
        sheet.SetText(row, 7, orSlash(FixedText(n.szRoom)));
        sheet.SetText(row, 8, orSlash(FixedText(n.szRoomEx)));
        ++row;
    }
    return true;
}

bool CProjectWorkbook::WriteIpAddressCaption()
{
    if (!m_session.UseActiveSheet())
        return false;
    if (m_session.Sheet())
        m_session.Sheet()->SetText(11, 9, "IP Address");
    return true;
}

int CProjectWorkbook::CheckZDONumber(int, std::string number)
{
    if (number.empty() || number.size() >= 64)
        return 0;
    size_t hash = number.find('#');
    if (hash == std::string::npos)
        return 1;
    return (hash == 0 || hash == number.size() - 1) ? 0 : 1;
}

std::string CProjectWorkbook::ByteToBitString(unsigned char value)
{
    std::string bits;
    for (int i = 0; i < 8; ++i)
        bits += (value >> i) & 1 ? '1' : '0';
    return bits;
}
