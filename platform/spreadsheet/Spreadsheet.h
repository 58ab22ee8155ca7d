#pragma once
// Workbooks as the program's spreadsheet code sees them: a workbook of named
// sheets, cells addressed by row and column (from 1), the used range, save
// and save-as with an after-save and an exception event. Backed by real .xlsx
// files. Opening keeps every part of the package it does not understand, and
// a sheet is rewritten only when a cell of it changed, so a user's other
// sheets, styles and cells survive a save.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace spreadsheet {

// What a workbook may unpack to; a file beyond any of them is refused.
struct Limits
{
    size_t maxEntries = 4096;
    uint64_t maxEntryBytes = 64ull << 20;
    // The largest workbook the program reads, a batch-operation workbook,
    // comes to some 56 MiB unpacked with three sheets of 10,000 device rows
    // (what a reader takes of a sheet) filled to every field's width.
    uint64_t maxTotalBytes = 64ull << 20;
    size_t maxCells = 1000000;
    // Tags of one sheet or of the shared texts, counted before it is read: a
    // million cells of inline text take some six million.
    size_t maxTags = 8000000;
    // The text that the cells come to, a shared text counted once for every
    // cell that names it: what a reader that takes each cell's text copies.
    // Such a sheet's widest rows (17 values of at most 64 bytes each) come to
    // 10.4 MiB: room for three of them.
    uint64_t maxTextBytes = 32ull << 20;
    int maxRow = 1048576;
    int maxColumn = 16384;
};

enum class CellType { Empty, Text, Number, Bool };

struct CellValue
{
    CellType type = CellType::Empty;
    std::string text;  // Text (UTF-8)
    double number = 0; // Number
    bool boolean = false;

    static CellValue Text(std::string t);
    static CellValue Number(double n);
    static CellValue Bool(bool b);
    // The value as text: numbers without a needless fraction ("8001"),
    // booleans "true"/"false", empty for an empty cell.
    std::string ToString() const;
    bool operator==(const CellValue& o) const;
};

struct UsedRange
{
    int firstRow = 1; // of the first cell holding a value; 1 on an empty sheet
    int firstColumn = 1;
    int rows = 0;
    int columns = 0;
};

class Workbook;
struct SharedTexts;

class Worksheet
{
public:
    const std::string& Name() const { return m_name; }
    CellValue Cell(int row, int column) const;
    std::string CellText(int row, int column) const { return Cell(row, column).ToString(); }
    // A text is always stored as text: "0012" keeps its zeros and "=1+1"
    // stays a text, never a formula.
    void SetText(int row, int column, const std::string& text);
    void SetNumber(int row, int column, double value);
    void SetBool(int row, int column, bool value);
    void SetValue(int row, int column, const CellValue& value);
    void ClearCell(int row, int column);
    // Gives a cell a style of Workbook::AddFontStyle or TextStyle; its value stays.
    void SetStyle(int row, int column, int style);
    // Gives columns first to last the style a cell typed into them takes (a
    // spreadsheet program's column format); the file's widths and other
    // column settings stay.
    void SetColumnStyle(int first, int last, int style);
    // Fits columns first to last to their widest value, as a spreadsheet
    // program's AutoFit does, in its unit of the default font's digit width
    // (a wide character counts two) with the cell's margins. The widths are
    // worked out from what the columns hold when the workbook is next saved,
    // so fitting after every appended row costs nothing; a column that holds
    // nothing keeps its width.
    void AutoFitColumns(int first, int last);
    // The width a spreadsheet program shows the column at, in that unit
    // (the file's or a fitted one); 0 for the sheet's default width (and for
    // a column the file gives no width).
    double ColumnWidth(int column) const;
    UsedRange Used() const;
    // The first row after `row` with a cell that holds a value (an empty text
    // holds none); 0 when there is none. Readers walk these rows, never every
    // row of the used range, which one far cell makes a million rows long.
    int NextRowWithValue(int row) const;
    // A formula whose result the file does not store (a program that wrote
    // the formula without working it out): the cell reads as empty.
    bool FormulaWithoutValue(int row, int column) const;
    // A number shown as a date or a time (a typed "1/2" becomes such a number).
    bool IsDateNumber(int row, int column) const;

private:
    friend class Workbook;
    friend struct SheetReader;
    // One cell in 32 bytes. Its text lies in the sheet's text block, or is a
    // shared text of the workbook named by its number: a text that a thousand
    // cells name is held once, as in the file.
    struct Slot
    {
        int32_t column = 0;
        uint32_t style = 0;   // 1 + index in m_styles (kept as found); 0: none
        uint32_t formula = 0; // 1 + index in m_formulas (kept as found); 0: none
        uint32_t length = 0;  // bytes of the text
        uint8_t type = 0;     // CellType
        bool shared = false;  // the text is shared text number `at`
        bool boolean = false;
        uint64_t at = 0;      // the text's offset in m_texts, the shared text's number, or the number's bits
    };
    using Row = std::vector<Slot>; // by column
    bool Valid(int row, int column) const;
    Slot& At(int row, int column);
    const Slot* Find(int row, int column) const;
    CellValue ValueOf(const Slot& slot) const;
    std::string_view TextOf(const Slot& slot) const;
    void Assign(Slot& slot, const CellValue& value);
    void Release(Slot& slot); // drops its value and formula
    void PutText(Slot& slot, std::string_view text);
    uint32_t StyleIndex(const std::string& style);
    const std::string& StyleText(const Slot& slot) const;
    const std::string& FormulaText(const Slot& slot) const;
    static bool HoldsValue(const Slot& slot) { return slot.type != static_cast<uint8_t>(CellType::Empty); }

    std::string m_name;
    std::string m_part; // package part name, e.g. xl/worksheets/sheet1.xml
    std::map<int, Row> m_rows;
    std::string m_texts;      // the cells' own texts, one after another
    size_t m_textGarbage = 0; // bytes of m_texts no cell uses any more
    std::vector<std::string> m_styles;
    std::map<std::string, uint32_t> m_styleIndex;
    std::vector<std::string> m_formulas;
    const SharedTexts* m_shared = nullptr;      // the workbook's
    std::map<int, std::string> m_rowAttributes; // row -> attributes other than r/spans
    // A run of columns of the sheet's column list.
    struct Columns
    {
        int last = 0;
        int style = -1;   // none
        double width = -1; // none: the default width
        bool customWidth = false;
        bool bestFit = false;
        std::string others; // further attributes as found (hidden, outline level), written back
    };
    // Splits the runs so that first..last is covered by runs of its own
    // (made where there are none) and edits each of them.
    template <class Edit>
    void EditColumns(int first, int last, Edit edit);
    void SplitColumnsAt(int column);
    // The widest value of each column first..last in display characters; -1 for an empty one.
    std::vector<int> WidestValues(int first, int last) const;
    // Works the pending fits out into widths.
    void ResolveFits();
    std::map<int, Columns> m_columns;               // first column -> its run
    std::vector<std::pair<int, int>> m_pendingFits; // first and last column
    bool m_columnsChanged = false;                  // the column list is written anew on save
    mutable UsedRange m_used;                   // kept while m_usedValid
    mutable bool m_usedValid = false;
    bool m_dirty = false;
    Workbook* m_book = nullptr;
};

class Workbook
{
public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // The layer is built in, so a workbook can always be used.
    static bool Available() { return true; }

    // Opens the workbook at path. A path with no file gives a new workbook of
    // one sheet "Sheet1", which SaveAs writes. Any other fault (not a
    // workbook, too large, damaged) returns false with LastError set and
    // leaves this object closed. The file itself is only read.
    bool Open(const std::string& path, const Limits& limits = Limits());
    // Like Open, but a missing file is an error too.
    bool OpenExisting(const std::string& path, const Limits& limits = Limits());
    // A new workbook of one empty sheet.
    void NewWorkbook(const std::string& firstSheet = "Sheet1");
    bool IsOpen() const { return m_open; }
    void Close();

    int SheetCount() const { return static_cast<int>(m_sheets.size()); }
    Worksheet* Sheet(int number); // from 1; null when out of range
    Worksheet* SheetByName(const std::string& name);
    Worksheet* ActiveSheet();
    // Appends a sheet; null when the name is empty, too long or taken.
    Worksheet* AddSheet(const std::string& name);
    // The sheet a spreadsheet program shows first (from 1).
    bool SetActiveSheet(int number);
    // A cell style with its own font (italic, colour as 0xRRGGBB); -1 when
    // the workbook has no style sheet to add it to.
    int AddFontStyle(bool italic, uint32_t rgb);
    // The cell style that keeps what is typed as text (number format 49), found
    // among the workbook's styles or added; -1 when it has no style sheet.
    int TextStyle();
    // Whether the cell style (its number in the style sheet's cell formats)
    // shows a number as a date or a time.
    bool IsDateStyle(int style) const;

    // Writes the workbook to path (through a file beside it that replaces
    // the target only when complete). ownerOnly makes a new file mode 0600,
    // for files that hold passwords; a replaced file keeps its own mode. Raises the after-save event with the
    // outcome, and the exception event on a failure.
    bool SaveAs(const std::string& path, bool ownerOnly = false);

    const std::string& LastError() const { return m_error; }

    std::function<void(bool)> onAfterSave;
    std::function<void(int, const std::string&, const std::string&, const std::string&)> onException;

private:
    struct Impl;
    bool Load(const std::string& path, const Limits& limits);
    Limits m_limits; // what the workbook was opened with; a save must read back within them
    bool Fail(const std::string& message);
    // Edits the cell styles (cellXfs) of the style sheet; -1 when there is none.
    int EditCellStyles(
        const std::function<int(tinyxml2::XMLDocument&, tinyxml2::XMLElement* root, tinyxml2::XMLElement* xfs)>& edit);

    std::unique_ptr<Impl> m_impl;
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
    bool m_open = false;
    std::string m_error;
};

// Column letters of a number from 1 ("A", "Z", "AA") and back (0 when bad).
std::string ColumnName(int column);
int ColumnNumber(const std::string& letters);

} // namespace spreadsheet
