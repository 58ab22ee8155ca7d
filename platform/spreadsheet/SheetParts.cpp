// Reading a sheet part and its shared texts into cells, and splicing new rows
// into a sheet part.
#include "spreadsheet/SpreadsheetParts.h"

namespace spreadsheet {

using namespace detail;

namespace {

// The leading integer of an attribute as the tree reader took it; fallback
// when there is none.
int LeadingInt(const std::string* text, int fallback)
{
    if (!text)
        return fallback;
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(text->c_str(), &end, 10);
    if (end == text->c_str())
        return fallback;
    if (errno == ERANGE || n > INT32_MAX || n < INT32_MIN)
        return n < 0 ? INT32_MIN : INT32_MAX;
    return static_cast<int>(n);
}

// Collects the text of an inline or shared text: its own <t>, then the <t>
// of each run, as a spreadsheet program shows them. Fed with the items below
// the element ("is" or "si") at depth `base`.
class RichText
{
public:
    void Reset(size_t base)
    {
        m_base = base;
        m_plain.clear();
        m_runs.clear();
        m_sawPlain = false;
        m_inRun = false;
        m_sawRunText = false;
        m_capture = nullptr;
    }
    void Start(const xml::Stream& in)
    {
        const size_t d = in.Depth();
        if (d == m_base + 1 && in.Is("t") && !m_sawPlain) {
            m_sawPlain = true;
            m_capture = &m_plain;
            m_captureDepth = d;
        } else if (d == m_base + 1 && in.Is("r")) {
            m_inRun = true;
            m_sawRunText = false;
        } else if (d == m_base + 2 && m_inRun && in.Is("t") && !m_sawRunText) {
            m_sawRunText = true;
            m_capture = &m_runs;
            m_captureDepth = d;
        }
    }
    void Text(const xml::Stream& in)
    {
        if (m_capture && in.Depth() == m_captureDepth) {
            if (m_capture->empty())
                *m_capture = in.Content();
            else
                *m_capture += in.Content();
        }
    }
    void End(const xml::Stream& in)
    {
        const size_t d = in.Depth();
        if (m_capture && d + 1 == m_captureDepth)
            m_capture = nullptr;
        if (m_inRun && d == m_base)
            m_inRun = false;
    }
    // Taken once: a large text is moved out, not copied.
    std::string Take()
    {
        if (m_runs.empty())
            return std::move(m_plain);
        return m_plain + m_runs;
    }

private:
    size_t m_base = 0;
    size_t m_captureDepth = 0;
    std::string m_plain;
    std::string m_runs;
    std::string* m_capture = nullptr;
    bool m_sawPlain = false;
    bool m_inRun = false;
    bool m_sawRunText = false;
};

// Runs item(kind, stream) on every item of a part until it returns other
// than Ok; a part that does not parse is Damaged with the reason in why.
template <class Item>
SheetReadResult Walk(const std::string& bytes, std::string& why, Item item)
{
    xml::Stream in(bytes.data(), bytes.size());
    for (;;) {
        const xml::Stream::Kind kind = in.Next();
        if (kind == xml::Stream::Done)
            return SheetReadResult::Ok;
        if (kind == xml::Stream::Error) {
            why = in.ErrorText();
            return SheetReadResult::Damaged;
        }
        const SheetReadResult r = item(kind, in);
        if (r != SheetReadResult::Ok)
            return r;
    }
}

// At most the text a part holds, about: its bytes outside tags (a character
// section or comment holding "<" makes it less; it only sizes a block).
size_t BytesOutsideTags(const std::string& bytes)
{
    size_t outside = 0;
    for (size_t at = 0; at < bytes.size();) {
        const size_t open = bytes.find('<', at);
        if (open == std::string::npos)
            return outside + bytes.size() - at;
        outside += open - at;
        const size_t close = bytes.find('>', open);
        if (close == std::string::npos)
            break;
        at = close + 1;
    }
    return outside;
}

} // namespace

namespace detail {

SheetReadResult ReadSharedStrings(const std::string& bytes, const Limits& limits, size_t& cells, SharedTexts& out,
                                  std::string& why)
{
    out.Expect(out.bytes.size() + BytesOutsideTags(bytes));
    RichText text;
    bool inItem = false;
    return Walk(bytes, why, [&](xml::Stream::Kind kind, const xml::Stream& in) {
        if (kind == xml::Stream::Start) {
            if (in.Depth() == 2 && in.Is("si")) {
                if (++cells > limits.maxCells)
                    return SheetReadResult::TooLarge;
                inItem = true;
                text.Reset(2);
            } else if (inItem) {
                text.Start(in);
            }
        } else if (kind == xml::Stream::Text) {
            if (inItem)
                text.Text(in);
        } else if (inItem) {
            text.End(in);
            if (in.Depth() == 1) {
                inItem = false;
                if (!out.Add(Unescape(text.Take())))
                    return SheetReadResult::TooLarge;
            }
        }
        return SheetReadResult::Ok;
    });
}

} // namespace detail


// Reads a sheet part item by item into its cells (a friend of Worksheet).
struct SheetReader
{
    using Slot = Worksheet::Slot;

    static SheetReadResult Read(const std::string& bytes, const Limits& limits, const SharedTexts& texts,
                                size_t& cells, uint64_t& textBytes, Worksheet& ws, std::string& why)
    {
        bool inData = false, dataSeen = false, inRow = false, inCell = false, inInline = false, inColumns = false;
        int row = 0, nextRow = 1, nextCol = 1, column = 0;
        std::vector<Slot> rowCells; // of the row being read
        Slot cell;
        std::string style, type, value, formula, attribute;
        bool sawValue = false, sawFormula = false, sawInline = false;
        std::string* capture = nullptr;
        RichText inlineText;
        auto tooLarge = [&](const char* what) {
            why = what;
            return SheetReadResult::TooLarge;
        };
        const SheetReadResult result = Walk(bytes, why, [&](xml::Stream::Kind kind, const xml::Stream& in) {
            const size_t depth = in.Depth();
            if (kind == xml::Stream::Start) {
                if (!inData) {
                    if (depth == 2 && !dataSeen && in.Is("sheetData"))
                        inData = dataSeen = true;
                    else if (depth == 2 && in.Is("cols"))
                        inColumns = true;
                    else if (depth == 3 && inColumns && in.Is("col"))
                        ReadColumns(in, ws);
                } else if (depth == 3) {
                    if (!in.Is("row"))
                        return SheetReadResult::Ok;
                    row = in.Attribute("r", attribute) ? LeadingInt(&attribute, nextRow) : nextRow;
                    if (row < 1 || row > limits.maxRow)
                        return tooLarge("has a sheet too large to be opened safely.");
                    nextRow = row + 1;
                    nextCol = 1;
                    inRow = true;
                    rowCells.clear();
                    std::string attrs;
                    for (size_t i = 0; i < in.AttributeCount(); ++i) {
                        const std::string_view name = in.AttributeName(i);
                        if (name == "r" || name == "spans")
                            continue;
                        std::string v;
                        AppendCellText(v, in.AttributeValue(i));
                        attrs += " " + std::string(name) + "=\"" + v + "\"";
                    }
                    if (!attrs.empty())
                        ws.m_rowAttributes[row] = attrs;
                } else if (depth == 4 && inRow) {
                    if (!in.Is("c"))
                        return SheetReadResult::Ok;
                    int cr = row;
                    column = nextCol;
                    if (in.Attribute("r", attribute))
                        if (!ParseReference(attribute.c_str(), cr, column) || cr != row) {
                            why = "has a bad cell reference.";
                            return SheetReadResult::BadReference;
                        }
                    if (column < 1 || column > limits.maxColumn)
                        return tooLarge("has a sheet too large to be opened safely.");
                    nextCol = column + 1;
                    if (++cells > limits.maxCells)
                        return tooLarge("holds more cells than can be opened safely.");
                    inCell = true;
                    cell = Slot();
                    cell.column = column;
                    style.clear();
                    in.Attribute("s", style);
                    if (!in.Attribute("t", type))
                        type = "n";
                    value.clear();
                    formula.clear();
                    sawValue = sawFormula = sawInline = false;
                } else if (depth == 5 && inCell) {
                    if (in.Is("f") && !sawFormula) {
                        sawFormula = true;
                        capture = &formula;
                    } else if (in.Is("v") && !sawValue) {
                        sawValue = true;
                        capture = &value;
                    } else if (in.Is("is") && !sawInline) {
                        sawInline = inInline = true;
                        inlineText.Reset(5);
                    }
                } else if (inInline) {
                    inlineText.Start(in);
                }
            } else if (kind == xml::Stream::Text) {
                if (capture && depth == 5)
                    *capture += in.Content();
                else if (inInline)
                    inlineText.Text(in);
            } else {
                if (inInline)
                    inlineText.End(in);
                if (depth == 4) {
                    capture = nullptr;
                    inInline = false;
                } else if (depth == 3 && inCell) {
                    inCell = false;
                    const SheetReadResult r =
                        Finish(type, value, formula, sawInline, inlineText, texts, limits, textBytes, cell, ws, why);
                    if (r != SheetReadResult::Ok)
                        return r;
                    cell.style = ws.StyleIndex(style);
                    if (Worksheet::HoldsValue(cell) || cell.style || cell.formula)
                        rowCells.push_back(cell);
                } else if (depth == 2 && inRow) {
                    inRow = false;
                    Store(ws, row, rowCells);
                } else if (depth == 1) {
                    inData = inColumns = false;
                }
            }
            return SheetReadResult::Ok;
        });
        ws.m_texts.shrink_to_fit();
        return result;
    }

    // One run of the column list. The runs of a sound file come in order
    // and do not overlap; a run that breaks this, or whose numbers are no
    // columns, is left out (as a spreadsheet program mends such a file).
    static void ReadColumns(const xml::Stream& in, Worksheet& ws)
    {
        std::string text;
        auto number = [&](const char* name, int& value) {
            if (!in.Attribute(name, text))
                return false;
            char* end = nullptr;
            errno = 0;
            const long n = std::strtol(text.c_str(), &end, 10);
            if (end == text.c_str() || *end || errno == ERANGE || n < 0 || n > INT32_MAX)
                return false;
            value = static_cast<int>(n);
            return true;
        };
        auto flag = [&](const char* name) { return in.Attribute(name, text) && (text == "1" || text == "true"); };
        int first = 0, last = 0;
        if (!number("min", first) || !number("max", last) || first < 1 || first > last || !ws.Valid(1, last))
            return;
        if (!ws.m_columns.empty() && ws.m_columns.rbegin()->second.last >= first)
            return;
        Worksheet::Columns run;
        run.last = last;
        if (in.Attribute("style", text) && !number("style", run.style))
            return;
        if (in.Attribute("width", text)) {
            char* end = nullptr;
            const double width = std::strtod(text.c_str(), &end);
            if (end == text.c_str() || *end || !(width >= 0 && width <= 255))
                return;
            run.width = width;
        }
        run.customWidth = flag("customWidth");
        run.bestFit = flag("bestFit");
        for (size_t i = 0; i < in.AttributeCount(); ++i) {
            const std::string_view name = in.AttributeName(i);
            if (name == "min" || name == "max" || name == "style" || name == "width" || name == "customWidth" ||
                name == "bestFit")
                continue;
            run.others += " " + std::string(name) + "=\"";
            AppendCellText(run.others, in.AttributeValue(i));
            run.others += "\"";
        }
        ws.m_columns.emplace(first, std::move(run));
    }

    // A row's cells into the sheet, by column; of a column named twice the
    // later cell counts, as a spreadsheet program reads it.
    static void Store(Worksheet& ws, int row, std::vector<Slot>& cells)
    {
        if (cells.empty())
            return;
        std::stable_sort(cells.begin(), cells.end(),
                         [](const Slot& a, const Slot& b) { return a.column < b.column; });
        auto found = ws.m_rows.find(row);
        if (found == ws.m_rows.end()) {
            Worksheet::Row& stored = ws.m_rows.emplace_hint(ws.m_rows.end(), row, Worksheet::Row())->second;
            stored.reserve(cells.size());
            for (const Slot& c : cells) {
                if (!stored.empty() && stored.back().column == c.column)
                    stored.back() = c;
                else
                    stored.push_back(c);
            }
            stored.shrink_to_fit();
            return;
        }
        // A row given twice: its cells join the row.
        for (const Slot& c : cells) {
            auto at = std::lower_bound(found->second.begin(), found->second.end(), c.column,
                                       [](const Slot& s, int column) { return s.column < column; });
            if (at != found->second.end() && at->column == c.column)
                *at = c;
            else
                found->second.insert(at, c);
        }
    }

    // The cell's value by its type, as the file gives it.
    static SheetReadResult Finish(const std::string& type, const std::string& value, const std::string& formula,
                                  bool sawInline, RichText& inlineText, const SharedTexts& texts, const Limits& limits,
                                  uint64_t& textBytes, Slot& cell, Worksheet& ws, std::string& why)
    {
        if (!formula.empty()) {
            ws.m_formulas.push_back(formula);
            cell.formula = static_cast<uint32_t>(ws.m_formulas.size());
        }
        const bool hasValue = !value.empty();
        if (type == "s") {
            if (hasValue) {
                char* end = nullptr;
                errno = 0;
                const unsigned long idx = std::strtoul(value.c_str(), &end, 10);
                if (*end || errno == ERANGE || idx >= texts.Count()) {
                    why = "refers to a missing text.";
                    return SheetReadResult::BadReference;
                }
                cell.type = static_cast<uint8_t>(CellType::Text);
                cell.shared = true;
                cell.at = idx;
                cell.length = static_cast<uint32_t>(texts.At(idx).size());
            }
        } else if (type == "inlineStr") {
            ws.PutText(cell, sawInline ? Unescape(inlineText.Take()) : std::string());
        } else if (type == "str" || type == "e") {
            if (hasValue)
                ws.PutText(cell, Unescape(value));
        } else if (type == "b") {
            if (hasValue) {
                cell.type = static_cast<uint8_t>(CellType::Bool);
                cell.boolean = value != "0";
            }
        } else if (hasValue) {
            char* end = nullptr;
            const double d = std::strtod(value.c_str(), &end);
            if (*end || !std::isfinite(d)) {
                ws.PutText(cell, value);
            } else {
                cell.type = static_cast<uint8_t>(CellType::Number);
                std::memcpy(&cell.at, &d, sizeof d);
            }
        }
        // A shared text counts for every cell that names it: a reader copies it for each.
        textBytes += cell.type == static_cast<uint8_t>(CellType::Text) ? cell.length : 0;
        if (textBytes > limits.maxTextBytes) {
            why = "has cells whose texts come to more than can be opened safely.";
            return SheetReadResult::TooLarge;
        }
        return SheetReadResult::Ok;
    }
};


namespace detail {

SheetReadResult ReadSheet(const std::string& bytes, const Limits& limits, const SharedTexts& texts, size_t& cells,
                          uint64_t& textBytes, Worksheet& ws, std::string& why)
{
    return SheetReader::Read(bytes, limits, texts, cells, textBytes, ws, why);
}

// A sheet part with its rows replaced: the dimension goes (it would be stale;
// readers compute it when it is absent) and the sheet data holds `rows`; a
// column list given replaces the part's own. Everything else stays byte for
// byte. Empty when the part does not parse.
std::string SpliceRows(const std::string& original, const std::string& rows, const std::string& columns)
{
    xml::Stream in(original.data(), original.size());
    std::vector<std::pair<size_t, size_t>> drop; // dimension elements, and column lists replaced
    size_t dimensionBegin = 0, dataBegin = 0, dataTagEnd = 0, dataEnd = 0, rootEnd = 0, rootBegin = 0, rootTagEnd = 0;
    bool inDimension = false, inData = false, dataSeen = false, selfClosed = false, rootSelfClosed = false;
    std::string dataName, rootName;
    for (;;) {
        const xml::Stream::Kind kind = in.Next();
        if (kind == xml::Stream::Error)
            return std::string();
        if (kind == xml::Stream::Done)
            break;
        if (kind == xml::Stream::Start && in.Depth() == 1) {
            rootBegin = in.Begin();
            rootTagEnd = in.Finish();
            rootSelfClosed = in.SelfClosing();
            rootName = std::string(in.Name());
        } else if (kind == xml::Stream::Start && in.Depth() == 2) {
            if (in.Is("dimension") || (in.Is("cols") && !columns.empty())) {
                inDimension = true;
                dimensionBegin = in.Begin();
            } else if (in.Is("sheetData") && !dataSeen) {
                inData = dataSeen = true;
                dataBegin = in.Begin();
                dataTagEnd = in.Finish();
                selfClosed = in.SelfClosing();
                dataName = std::string(in.Name());
            }
        } else if (kind == xml::Stream::End && in.Depth() == 1) {
            if (inDimension) {
                drop.push_back({dimensionBegin, in.Finish()});
                inDimension = false;
            } else if (inData) {
                dataEnd = in.Finish();
                inData = false;
            }
        } else if (kind == xml::Stream::End && in.Depth() == 0) {
            rootEnd = in.Begin();
        }
    }
    // "<tag .../>" (or "<tag/>") opened as "<tag ...>".
    auto opened = [&original](size_t begin, size_t end) {
        std::string open = original.substr(begin, end - begin);
        open.resize(open.size() - 2);
        while (!open.empty() && (open.back() == ' ' || open.back() == '\t' || open.back() == '\n' ||
                                 open.back() == '\r'))
            open.pop_back();
        return open + '>';
    };
    if (rootSelfClosed) {
        // An empty sheet: its columns and rows go inside the root, not after it.
        return original.substr(0, rootBegin) + opened(rootBegin, rootTagEnd) + columns + "<sheetData>" + rows +
               "</sheetData></" + rootName + ">" + original.substr(rootTagEnd);
    }
    std::string data;
    size_t dataAt = rootEnd, dataUntil = rootEnd;
    if (dataSeen) {
        const std::string open =
            selfClosed ? opened(dataBegin, dataTagEnd) : original.substr(dataBegin, dataTagEnd - dataBegin);
        data = open + rows + "</" + dataName + ">";
        dataAt = dataBegin;
        dataUntil = dataEnd;
    } else {
        data = "<sheetData>" + rows + "</sheetData>";
    }
    drop.push_back({dataAt, dataUntil});
    std::sort(drop.begin(), drop.end());
    std::string out;
    out.reserve(original.size() + rows.size());
    size_t at = 0;
    for (const auto& d : drop) {
        out.append(original, at, d.first - at);
        if (d.first == dataAt && d.second == dataUntil)
            out += columns + data;
        at = d.second;
    }
    out.append(original, at, std::string::npos);
    return out;
}

} // namespace detail

} // namespace spreadsheet
