// Cell values and worksheets.
#include "spreadsheet/SpreadsheetParts.h"

namespace spreadsheet {

using namespace detail;

// ---- values ---------------------------------------------------------------

CellValue CellValue::Text(std::string t)
{
    CellValue v;
    v.type = CellType::Text;
    v.text = std::move(t);
    return v;
}

CellValue CellValue::Number(double n)
{
    CellValue v;
    v.type = CellType::Number;
    v.number = n;
    return v;
}

// Only the member that the type tag selects carries meaning; number and text stay at their
// defaults here.
CellValue CellValue::Bool(bool b)
{
    CellValue v;
    v.type = CellType::Bool;
    v.boolean = b;
    return v;
}

std::string CellValue::ToString() const
{
    switch (type) {
    case CellType::Text: return text;
    case CellType::Number: return NumberText(number);
    case CellType::Bool: return boolean ? "true" : "false";
    default: return std::string();
    }
}

// Values of different types are unequal even when they print alike, so the number 1 differs from
// the text "1". Two empty values are equal, numbers compare exactly, and a NaN equals nothing,
// itself included.
bool CellValue::operator==(const CellValue& o) const
{
    if (type != o.type)
        return false;
    switch (type) {
    case CellType::Text: return text == o.text;
    case CellType::Number: return number == o.number;
    case CellType::Bool: return boolean == o.boolean;
    default: return true;
    }
}

// Letters are a base 26 without a zero digit, hence the minus one before both the remainder and
// the division. For 52: 51 % 26 = 25 gives Z, 51 / 26 = 1 gives A in front, so "AZ". Zero or a
// negative column yields an empty string.
std::string ColumnName(int column)
{
    std::string s;
    while (column > 0) {
        int r = (column - 1) % 26;
        s.insert(s.begin(), static_cast<char>('A' + r));
        column = (column - 1) / 26;
    }
    return s;
}

// Borrows the cell reference parser by adding a row, so "AB" is parsed as "AB1" and the row is
// thrown away. 0 means the letters did not parse; it can't clash with a real column, as those
// start at 1.
int ColumnNumber(const std::string& letters)
{
    int row = 0, column = 0;
    return ParseReference((letters + "1").c_str(), row, column) ? column : 0;
}

// ---- sheets ---------------------------------------------------------------

bool Worksheet::Valid(int row, int column) const
{
    // Rows and columns count from 1. The last column, 16384, is XFD in the letters of ColumnName.
    return row >= 1 && column >= 1 && row <= 1048576 && column <= 16384;
}

namespace {

// Binary search that relies on every row being sorted by column. It returns the first slot at or
// after the column, so a caller wanting an exact cell must still compare the column, while
// WidestValues uses the result as the start of a range. Being a template, it serves const and
// non-const rows alike.
template <class Cells>
auto ColumnIn(Cells& cells, int column)
{
    return std::lower_bound(cells.begin(), cells.end(), column,
                            [](const auto& slot, int c) { return slot.column < c; });
}

} // namespace

// Finds or creates the slot, adding the row too if it is missing, and marks the sheet dirty even
// when nothing new is made. Callers check Valid first. Use the reference at once: a later insert
// into the same row may move its slots.
Worksheet::Slot& Worksheet::At(int row, int column)
{
    m_dirty = true;
    Row& cells = m_rows[row];
    auto at = ColumnIn(cells, column);
    if (at == cells.end() || at->column != column) {
        Slot slot;
        slot.column = column;
        // Inserting at the search position keeps the row sorted, which each later ColumnIn depends
        // on.
        at = cells.insert(at, slot);
    }
    return *at;
}

const Worksheet::Slot* Worksheet::Find(int row, int column) const
{
    auto r = m_rows.find(row);
    if (r == m_rows.end())
        return nullptr;
    auto at = ColumnIn(r->second, column);
    return at == r->second.end() || at->column != column ? nullptr : &*at;
}

// The view points into m_texts or the shared table and copies nothing. Writing another text can
// move or repack m_texts, so a caller that keeps the text must copy it, as ValueOf does.
std::string_view Worksheet::TextOf(const Slot& slot) const
{
    if (slot.type != static_cast<uint8_t>(CellType::Text))
        return std::string_view();
    // For a shared text, at is an index into the shared table; for an own text it is a byte offset
    // into m_texts. An index beyond the table reads as empty text.
    if (slot.shared)
        return m_shared && slot.at < m_shared->Count() ? m_shared->At(slot.at) : std::string_view();
    return std::string_view(m_texts).substr(slot.at, slot.length);
}

CellValue Worksheet::ValueOf(const Slot& slot) const
{
    switch (static_cast<CellType>(slot.type)) {
    case CellType::Text:
        return CellValue::Text(std::string(TextOf(slot)));
    case CellType::Number: {
        double d;
        // A number keeps the raw bytes of its double in at, as Assign wrote them, so at must not
        // be read as an offset or index before the type is checked.
        std::memcpy(&d, &slot.at, sizeof d);
        return CellValue::Number(d);
    }
    case CellType::Bool:
        return CellValue::Bool(slot.boolean);
    default:
        return CellValue();
    }
}

void Worksheet::PutText(Slot& slot, std::string_view text)
{
    slot.type = static_cast<uint8_t>(CellType::Text);
    slot.shared = false;
    slot.at = m_texts.size();
    slot.length = static_cast<uint32_t>(text.size());
    m_texts.append(text.data(), text.size());
}

// Empties a slot but keeps its column, by which the row is sorted, and its style, which outlives
// the value. The text bytes stay in m_texts and are only counted as garbage for Assign to reclaim.
void Worksheet::Release(Slot& slot)
{
    if (slot.type == static_cast<uint8_t>(CellType::Text) && !slot.shared)
        m_textGarbage += slot.length;
    // The formula's entry is emptied rather than erased, because other slots hold positions in
    // m_formulas that an erase would shift. The swap also gives up the string's memory. Indexes
    // are one-based, 0 meaning no formula.
    if (slot.formula)
        std::string().swap(m_formulas[slot.formula - 1]);
    const int column = slot.column;
    const uint32_t style = slot.style;
    slot = Slot();
    slot.column = column;
    slot.style = style;
}

void Worksheet::Assign(Slot& slot, const CellValue& value)
{
    // Must come before the new value is stored: it needs the old type and length to count the
    // garbage, and it resets the slot. It also drops a formula the cell had.
    Release(slot);
    switch (value.type) {
    case CellType::Text:
        PutText(slot, value.text);
        break;
    case CellType::Number:
        slot.type = static_cast<uint8_t>(CellType::Number);
        std::memcpy(&slot.at, &value.number, sizeof value.number);
        break;
    case CellType::Bool:
        slot.type = static_cast<uint8_t>(CellType::Bool);
        slot.boolean = value.boolean;
        break;
    default:
        break;
    }
    // Texts written over and over (a result column during a run) leave their
    // old bytes behind: the block is packed again once they are most of it.
    if (m_textGarbage > 4096 && m_textGarbage * 2 > m_texts.size()) {
        // With 10000 bytes of which 6000 are garbage, 12000 exceeds 10000 and the block shrinks to
        // 4000. The floor of 4096 spares small blocks constant repacking. The slot just written
        // must already sit in m_rows, or its offset would not be moved with the others.
        std::string packed;
        packed.reserve(m_texts.size() - m_textGarbage);
        for (auto& r : m_rows)
            for (Slot& s : r.second)
                if (s.type == static_cast<uint8_t>(CellType::Text) && !s.shared) {
                    const size_t at = packed.size();
                    packed.append(m_texts, s.at, s.length);
                    s.at = at;
                }
        m_texts.swap(packed);
        m_textGarbage = 0;
    }
}

// Stores each distinct style text once and hands out its one-based position, leaving 0 for no
// style. The size is taken after the push, so the first style gets 1, and StyleText subtracts one
// again.
uint32_t Worksheet::StyleIndex(const std::string& style)
{
    if (style.empty())
        return 0;
    auto found = m_styleIndex.find(style);
    if (found != m_styleIndex.end())
        return found->second;
    m_styles.push_back(style);
    const uint32_t index = static_cast<uint32_t>(m_styles.size());
    m_styleIndex.emplace(style, index);
    return index;
}

const std::string& Worksheet::StyleText(const Slot& slot) const
{
    static const std::string none;
    return slot.style ? m_styles[slot.style - 1] : none;
}

const std::string& Worksheet::FormulaText(const Slot& slot) const
{
    static const std::string none;
    return slot.formula ? m_formulas[slot.formula - 1] : none;
}

bool Worksheet::FormulaWithoutValue(int row, int column) const
{
    const Slot* slot = Find(row, column);
    return slot && slot->formula && !HoldsValue(*slot);
}

bool Worksheet::IsDateNumber(int row, int column) const
{
    const Slot* slot = Find(row, column);
    if (!slot || slot->type != static_cast<uint8_t>(CellType::Number) || !slot->style || !m_book)
        return false;
    const std::string& style = StyleText(*slot);
    char* end = nullptr;
    const long n = std::strtol(style.c_str(), &end, 10);
    // The style text must be a decimal number from end to end: "14" qualifies, "14x" stops before
    // the end and "x" consumes nothing. The upper bound also keeps the cast to int within range.
    return end != style.c_str() && *end == 0 && n >= 0 && n < 65536 && m_book->IsDateStyle(static_cast<int>(n));
}

void Worksheet::SetStyle(int row, int column, int style)
{
    // Creates the cell if needed, so a cell can carry a style without a value. The style is kept
    // as decimal text, the form IsDateNumber parses back.
    if (Valid(row, column) && style >= 0)
        At(row, column).style = StyleIndex(std::to_string(style));
}

// Makes a run boundary fall just before the column. m_columns maps the first column of a run to
// its settings and last column, and runs don't overlap. A run 1-10 split at 4 becomes 1-3 and
// 4-10; nothing changes if a run already starts there or none covers it.
void Worksheet::SplitColumnsAt(int column)
{
    auto at = m_columns.upper_bound(column);
    if (at == m_columns.begin())
        return;
    --at;
    if (at->first < column && at->second.last >= column) {
        // Copied before the front part is shortened, so the tail keeps the old last column.
        Columns tail = at->second;
        at->second.last = column - 1;
        m_columns.emplace(column, std::move(tail));
    }
}

// Applies the edit to exactly first through last. Splitting at both ends first keeps neighbours
// untouched, and gaps get fresh runs. With only a run 5-6 present, editing 2-8 visits 2-4, 5-6 and
// 7-8.
template <class Edit>
void Worksheet::EditColumns(int first, int last, Edit edit)
{
    SplitColumnsAt(first);
    if (last < 16384)
        SplitColumnsAt(last + 1);
    for (int column = first; column <= last;) {
        auto at = m_columns.lower_bound(column);
        if (at == m_columns.end() || at->first != column) {
            // A gap up to the next run or the range's end.
            Columns run;
            run.last = at != m_columns.end() && at->first <= last ? at->first - 1 : last;
            at = m_columns.emplace(column, std::move(run)).first;
        }
        edit(at->second);
        column = at->second.last + 1;
    }
    m_columnsChanged = true;
    m_dirty = true;
}

void Worksheet::SetColumnStyle(int first, int last, int style)
{
    if (!Valid(1, first) || !Valid(1, last) || first > last || style < 0)
        return;
    EditColumns(first, last, [style](Columns& run) { run.style = style; });
}

namespace {

// Columns of the text as a spreadsheet program lays it out: a character of
// the wide East Asian forms takes two; of several lines the longest counts.
int DisplayWidth(std::string_view text)
{
    // Two letters, a newline and two wide characters give lines of 2 and 4, so the result is 4.
    int widest = 0, line = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = p[i];
        unsigned cp = c;
        size_t n = 1;
        // Decodes UTF-8 by the lead byte: E4 B8 80 becomes 0x4E00. A sequence cut off by the end
        // of the text falls through and its bytes count one by one, so nothing is read past the
        // end.
        if (c >= 0xF0 && i + 3 < text.size()) {
            cp = ((c & 0x07u) << 18) | ((p[i + 1] & 0x3Fu) << 12) | ((p[i + 2] & 0x3Fu) << 6) | (p[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < text.size()) {
            cp = ((c & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            cp = ((c & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu);
            n = 2;
        }
        i += n;
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF && cp != 0x303F) ||
                          (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                          (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                          (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1F64F) ||
                          (cp >= 0x1F900 && cp <= 0x1F9FF) || (cp >= 0x20000 && cp <= 0x3FFFD);
        line += wide ? 2 : 1;
    }
    // The last line has no newline after it to record its width, so it is compared here.
    return std::max(widest, line);
}

// A column width for characters of the default font (its digits 7 pixels
// wide, 5 pixels of margins), in the file's unit, at most the 255 a
// spreadsheet program takes.
double FittedWidth(int characters)
{
    // Rounds down to a whole 256th: 10 characters give 75 / 7 = 10.714, stored as 2742 / 256 =
    // 10.7109375.
    const double width = std::floor((characters * 7.0 + 5.0) / 7.0 * 256.0) / 256.0;
    return std::min(width, 255.0);
}

} // namespace

std::vector<int> Worksheet::WidestValues(int first, int last) const
{
    // -1 marks a column without any value, distinct from 0, which a text of just a newline yields.
    // The range must have first <= last, since it sizes the vector.
    std::vector<int> widest(static_cast<size_t>(last - first + 1), -1);
    for (const auto& r : m_rows)
        for (auto at = ColumnIn(r.second, first); at != r.second.end() && at->column <= last; ++at) {
            if (!HoldsValue(*at) || (at->type == static_cast<uint8_t>(CellType::Text) && at->length == 0))
                continue;
            int& w = widest[static_cast<size_t>(at->column - first)];
            const CellType type = static_cast<CellType>(at->type);
            w = std::max(w, type == CellType::Text ? DisplayWidth(TextOf(*at))
                                                   : static_cast<int>(ValueOf(*at).ToString().size()));
        }
    return widest;
}

void Worksheet::AutoFitColumns(int first, int last)
{
    if (!Valid(1, first) || !Valid(1, last) || first > last)
        return;
    // A fit is resolved at the save over the whole sheet: the same columns
    // asked again (after every appended row) add nothing.
    for (const auto& fit : m_pendingFits)
        if (fit.first <= first && last <= fit.second)
            return;
    m_pendingFits.emplace_back(first, last);
    m_columnsChanged = true;
    m_dirty = true;
}

// Turns the pending fits into stored widths, measured from the values present now. Taking the list
// away first leaves it empty, so ColumnWidth reads the stored runs afterwards. Columns without
// values keep the width they had.
void Worksheet::ResolveFits()
{
    std::vector<std::pair<int, int>> fits;
    fits.swap(m_pendingFits);
    for (const auto& fit : fits) {
        const std::vector<int> widest = WidestValues(fit.first, fit.second);
        for (int column = fit.first; column <= fit.second; ++column) {
            const int characters = widest[static_cast<size_t>(column - fit.first)];
            if (characters < 0)
                continue;
            EditColumns(column, column, [characters](Columns& run) {
                run.width = FittedWidth(characters);
                run.customWidth = run.bestFit = true;
            });
        }
    }
}

// Answers as if the pending fits were already resolved, without storing anything. A covering fit
// means a walk over all rows on each call. 0 stands for an invalid column, one in no run, or a
// negative stored width.
double Worksheet::ColumnWidth(int column) const
{
    if (!Valid(1, column))
        return 0;
    for (auto fit = m_pendingFits.rbegin(); fit != m_pendingFits.rend(); ++fit)
        if (fit->first <= column && column <= fit->second) {
            const int characters = WidestValues(column, column)[0];
            if (characters >= 0)
                return FittedWidth(characters);
            // One covering fit is enough: any other would measure the same column and find no
            // value either. The stored width then decides.
            break;
        }
    auto at = m_columns.upper_bound(column);
    if (at == m_columns.begin())
        return 0;
    --at;
    return at->second.last >= column ? std::max(at->second.width, 0.0) : 0;
}

CellValue Worksheet::Cell(int row, int column) const
{
    const Slot* slot = Find(row, column);
    return slot ? ValueOf(*slot) : CellValue();
}

void Worksheet::SetValue(int row, int column, const CellValue& value)
{
    if (!Valid(row, column))
        return;
    Assign(At(row, column), value);
    if (value.type == CellType::Empty) {
        // Emptying a cell may shrink the range, which can't be told without a full walk, so Used
        // must recompute it. Writing a value can only grow it.
        m_usedValid = false;
    } else if (m_usedValid) {
        // Grow the known range instead of walking every cell again.
        if (m_used.rows == 0) {
            m_used = UsedRange{row, column, 1, 1};
        } else {
            // The far edges are worked out before firstRow and firstColumn change, as they derive
            // from them. A range of rows 2-3 and columns 2-3 with a write at row 5, column 1
            // becomes rows 2-5, columns 1-3: 4 rows and 3 columns.
            int lastRow = std::max(m_used.firstRow + m_used.rows - 1, row);
            int lastCol = std::max(m_used.firstColumn + m_used.columns - 1, column);
            m_used.firstRow = std::min(m_used.firstRow, row);
            m_used.firstColumn = std::min(m_used.firstColumn, column);
            m_used.rows = lastRow - m_used.firstRow + 1;
            m_used.columns = lastCol - m_used.firstColumn + 1;
        }
    }
}

void Worksheet::SetText(int row, int column, const std::string& text)
{
    // As in spreadsheet programs, an empty text empties the cell.
    SetValue(row, column, text.empty() ? CellValue() : CellValue::Text(text));
}

void Worksheet::SetNumber(int row, int column, double value)
{
    // NaN and infinities are stored as their text, so number cells written here are always finite.
    SetValue(row, column, std::isfinite(value) ? CellValue::Number(value) : CellValue::Text(NumberText(value)));
}

void Worksheet::SetBool(int row, int column, bool value)
{
    SetValue(row, column, CellValue::Bool(value));
}

// Unlike setting an empty value, this never creates a slot and removes the existing one, unless a
// style must be kept.
void Worksheet::ClearCell(int row, int column)
{
    auto r = m_rows.find(row);
    if (r == m_rows.end())
        return;
    auto c = ColumnIn(r->second, column);
    if (c == r->second.end() || c->column != column)
        return;
    m_dirty = true;
    m_usedValid = false;
    Release(*c);
    if (!c->style)
        r->second.erase(c);
}

// Looks strictly after the given row, relying on m_rows being ordered. Start with 0 and pass each
// result back in until 0 returns; no valid row has that number.
int Worksheet::NextRowWithValue(int row) const
{
    for (auto r = m_rows.upper_bound(row); r != m_rows.end(); ++r)
        for (const Slot& c : r->second)
            if (HoldsValue(c) && !(c.type == static_cast<uint8_t>(CellType::Text) && c.length == 0))
                return r->first;
    return 0;
}

// Returns the bounding box of the cells holding values, cached until a cell is emptied or cleared.
// The cache is filled even though the method is const.
UsedRange Worksheet::Used() const
{
    if (m_usedValid)
        return m_used;
    UsedRange u;
    int minRow = 0, maxRow = 0, minCol = 0, maxCol = 0;
    for (const auto& r : m_rows)
        for (const Slot& c : r.second) {
            if (!HoldsValue(c))
                continue;
            // 0 serves as "none seen yet", which works because rows and columns start at 1.
            if (!minRow || r.first < minRow)
                minRow = r.first;
            maxRow = std::max(maxRow, r.first);
            if (!minCol || c.column < minCol)
                minCol = c.column;
            maxCol = std::max(maxCol, c.column);
        }
    if (minRow) {
        u.firstRow = minRow;
        u.firstColumn = minCol;
        u.rows = maxRow - minRow + 1;
        u.columns = maxCol - minCol + 1;
    }
    // A sheet without values is cached as well; SetValue recognises it by its zero rows and starts
    // the range at the first cell written.
    m_used = u;
    m_usedValid = true;
    return u;
}


} // namespace spreadsheet
