// Workbooks: opening, sheets, styles and saving.
#include "spreadsheet/SpreadsheetParts.h"

namespace spreadsheet {

using namespace detail;

// ---- workbook -------------------------------------------------------------

namespace {

// The zip writer's output: every byte goes through the checked writes of the
// replace, at the writer's own offsets (it goes back to fill in headers).
struct ZipSink
{
    // Borrowed from SaveAs, which opens it before the zip writer starts and commits or discards it
    // after the writer is closed.
    SF_SOFT_BASE::CSFReplaceFile* file;
    // Where the next write lands. It can lie before `end`: after 130 bytes are out, a seek to 14
    // and a write of 12 bytes leave pos at 26 and end at 130, so a later seek from the end still
    // lands at 130.
    uint64_t pos = 0;
    uint64_t end = 0;
    // Sticky: once a write fails, later ones return 0 without touching the file, and SaveAs checks
    // it once more after closing the archive.
    bool failed = false;
};

// Routes the zip library's file calls to the sink. The path given to zipOpen2_64 is ignored, and
// the "stream" handed back to the other callbacks is the sink itself, passed in as opaque. The
// sink must therefore outlive the archive handle.
void FillZipSink(zlib_filefunc64_def& io, ZipSink* sink)
{
    io.zopen64_file = [](voidpf opaque, const void*, int) -> voidpf { return opaque; };
    // Nothing is read back, since the archive is created from scratch and not appended to.
    io.zread_file = [](voidpf, voidpf, void*, uLong) -> uLong { return 0; };
    io.zwrite_file = [](voidpf, voidpf stream, const void* buf, uLong size) -> uLong {
        auto* s = static_cast<ZipSink*>(stream);
        if (s->failed || !s->file->WriteAt(s->pos, buf, size)) {
            s->failed = true;
            // Fewer bytes than asked for is how the library learns of a failed write.
            return 0;
        }
        s->pos += size;
        s->end = std::max(s->end, s->pos);
        return size;
    };
    io.ztell64_file = [](voidpf, voidpf stream) -> ZPOS64_T { return static_cast<ZipSink*>(stream)->pos; };
    io.zseek64_file = [](voidpf, voidpf stream, ZPOS64_T offset, int origin) -> long {
        auto* s = static_cast<ZipSink*>(stream);
        if (origin == ZLIB_FILEFUNC_SEEK_SET)
            s->pos = offset;
        else if (origin == ZLIB_FILEFUNC_SEEK_CUR)
            s->pos += offset;
        else if (origin == ZLIB_FILEFUNC_SEEK_END)
            s->pos = s->end + offset;
        else
            return -1;
        return 0;
    };
    // Closing the archive leaves the target alone. SaveAs decides between Commit and Discard only
    // after it has checked the result.
    io.zclose_file = [](voidpf, voidpf) -> int { return 0; };
    io.zerror_file = [](voidpf, voidpf stream) -> int { return static_cast<ZipSink*>(stream)->failed ? 1 : 0; };
    io.opaque = sink;
}

} // namespace

// A part as the file holds it (deflated or stored), with what its unpacked
// bytes must come to.
struct PackedPart
{
    // The entry's data as it lies in the archive, compressed when method is Z_DEFLATED and plain
    // when it is 0.
    std::string bytes;
    int method = 0;
    // Kept only to be handed to the zip writer with the raw copy; unpacking does not need it.
    int level = 0;
    uint32_t crc = 0;
    // Length of the unpacked data, not of `bytes`. Unpack compares its result with it, and SaveAs
    // hands it to the raw close of the entry.
    uint64_t size = 0;
};

// The part's unpacked bytes; false when they are not what the package says.
bool Unpack(const PackedPart& packed, std::string& out)
{
    out.clear();
    if (packed.method == 0) {
        if (packed.bytes.size() != packed.size)
            return false;
        out = packed.bytes;
    } else {
        out.reserve(static_cast<size_t>(packed.size));
        z_stream z;
        std::memset(&z, 0, sizeof z);
        // The negative window size selects raw deflate: a zip entry carries no zlib header or
        // checksum of its own, which is why the CRC is compared by hand at the end.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return false;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.bytes.data()));
        z.avail_in = static_cast<uInt>(packed.bytes.size());
        char buf[65536];
        int rc = Z_OK;
        // The sizes in the directory are not trusted: stop once the data
        // outgrows them.
        while (rc == Z_OK && out.size() <= packed.size) {
            // Each turn adds at most 64 KiB, so the output overshoots the stated size by no more
            // than one buffer. With a stated size of 100 and a stream that yields a full buffer,
            // the loop stops at 65536 bytes with rc still Z_OK, and the part is refused because
            // the stream did not reach its end.
            z.next_out = reinterpret_cast<Bytef*>(buf);
            z.avail_out = sizeof buf;
            rc = inflate(&z, Z_NO_FLUSH);
            out.append(buf, sizeof buf - z.avail_out);
            if (rc == Z_BUF_ERROR && z.avail_in == 0)
                break;
        }
        // Runs before the result is judged, so the decoder's memory is released on failure too.
        inflateEnd(&z);
        if (rc != Z_STREAM_END)
            return false;
    }
    // A stream that ends properly must still match in length and in checksum. A stored part goes
    // through the same checksum.
    return out.size() == packed.size &&
           crc32(0, reinterpret_cast<const Bytef*>(out.data()), static_cast<uInt>(out.size())) == packed.crc;
}

// The package behind an open workbook. A part's bytes are in `parts`, in `packed`, or, for a sheet
// as loaded, in both: packed then holds the whole sheet and parts only its frame without rows.
// SaveAs takes a rewritten text first, then the packed form, then parts, so whoever changes a part
// must see that no stale packed form of it remains.
struct Workbook::Impl
{
    // A name stands here once. SaveAs walks this list, so a part missing from it would not be
    // written.
    std::vector<std::string> order;          // part names in package order
    std::map<std::string, std::string> parts; // part name -> bytes
    // Parts held as the file had them, written back so while unchanged: the
    // sheets (whose parts keep only what surrounds the rows) and the shared
    // texts, and every part nothing reads. Memory then follows the text the
    // cells hold, not the parts it came from.
    std::map<std::string, PackedPart> packed;
    // Other parts are found from here: relationship targets are resolved against its folder, and
    // its relationship part is named after it.
    std::string workbookPart;
    tinyxml2::XMLDocument workbook;
    tinyxml2::XMLDocument workbookRels;
    tinyxml2::XMLDocument contentTypes;
    // Set when a sheet is added or the active sheet changes. SaveAs then prints all three trees
    // above; otherwise their parts go out with the bytes they were read with.
    bool structureChanged = false;
    int activeTab = 0;
    SharedTexts sharedStrings;
    // Which cell styles show dates, worked out once per style sheet.
    std::vector<bool> dateStyles;
    bool dateStylesKnown = false;

    void Put(const std::string& name, std::string bytes)
    {
        // Replacing a known part keeps its place in the package order; only a new name is
        // appended.
        if (!parts.count(name) && !packed.count(name))
            order.push_back(name);
        parts[name] = std::move(bytes);
    }
    // Brings a packed part into parts; false when there is none or it is damaged.
    bool Unpacked(const std::string& name)
    {
        auto found = packed.find(name);
        // A part unpacked earlier, or put there directly, counts as success, so callers may ask
        // repeatedly.
        if (found == packed.end())
            return parts.count(name) != 0;
        std::string bytes;
        // On failure the part stays in packed. Load relies on this to tell a damaged part (still
        // packed) from one that does not exist.
        if (!Unpack(found->second, bytes))
            return false;
        parts[name] = std::move(bytes);
        packed.erase(found);
        return true;
    }
};

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

// Drops whatever a half-finished Load has built and returns false, so that Load can report and
// leave in one statement. References into m_impl or m_sheets are dead afterwards. SaveAs has its
// own failure path, which keeps the workbook open.
bool Workbook::Fail(const std::string& message)
{
    m_error = message;
    m_impl.reset();
    m_sheets.clear();
    m_open = false;
    return false;
}

// Ends the life of each Worksheet pointer handed out by this workbook. The last error and the
// event handlers stay.
void Workbook::Close()
{
    m_impl.reset();
    m_sheets.clear();
    m_open = false;
}

void Workbook::NewWorkbook(const std::string& firstSheet)
{
    Close();
    m_error.clear();
    m_impl.reset(new Impl);
    m_impl->Put("[Content_Types].xml", kNewContentTypes);
    m_impl->Put("_rels/.rels", kNewRootRels);
    // Empty for now, as is the relationship part below: both are put here to fix their place in
    // the order. Their text comes from the trees, which SaveAs prints because structureChanged is
    // set.
    m_impl->Put("xl/workbook.xml", std::string());
    m_impl->Put("xl/_rels/workbook.xml.rels", std::string());
    m_impl->Put("xl/styles.xml", kNewStyles);
    m_impl->workbookPart = "xl/workbook.xml";
    m_impl->workbook.Parse(kNewWorkbook);
    m_impl->workbookRels.Parse(kNewWorkbookRels);
    m_impl->contentTypes.Parse(kNewContentTypes);
    m_impl->structureChanged = true;
    // Must come before AddSheet, which refuses to work on a closed workbook.
    m_open = true;
    // A name that AddSheet rejects, such as an empty one or "a/b", falls back to "Sheet1", so a
    // new workbook has a sheet in any case.
    if (!AddSheet(firstSheet))
        AddSheet("Sheet1");
}

bool Workbook::Open(const std::string& path, const Limits& limits)
{
    struct stat st;
    // Only a path that does not exist gives a new workbook. Other stat errors, such as a folder
    // without search permission, go on to OpenExisting and are reported there.
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
        NewWorkbook();
        return true;
    }
    return OpenExisting(path, limits);
}

bool Workbook::OpenExisting(const std::string& path, const Limits& limits)
{
    Close();
    m_error.clear();
    if (!Load(path, limits))
        return false;
    // Taken over only after a successful load; SaveAs later reads its own output back under these
    // same limits.
    m_limits = limits;
    m_open = true;
    return true;
}

// Fills m_impl and m_sheets but leaves m_open to the caller. It works in passes: hold each entry
// as packed, unpack and parse the package's own parts, read the shared texts, then read the
// sheets. The order matters, because sheets are found through the workbook's relationships and
// their cells may name shared texts by number.
bool Workbook::Load(const std::string& path, const Limits& limits)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return Fail("The workbook \"" + path + "\" cannot be read.");
    // Keeps directories, pipes and devices away from the zip library; opening a pipe could block.
    if (!S_ISREG(st.st_mode))
        return Fail("\"" + path + "\" is not a workbook file.");
    unzFile zf = unzOpen64(path.c_str());
    if (!zf)
        return Fail("\"" + path + "\" is not a workbook (it is not an .xlsx file).");
    // Closes the archive on each of the returns below.
    std::unique_ptr<void, int (*)(unzFile)> guard(zf, unzClose);
    unz_global_info64 gi;
    if (unzGetGlobalInfo64(zf, &gi) != UNZ_OK)
        return Fail("\"" + path + "\" is damaged.");
    if (gi.number_entry > limits.maxEntries)
        return Fail("\"" + path + "\" holds too many parts to be opened safely.");
    m_impl.reset(new Impl);
    uint64_t total = 0;
    size_t count = 0;
    for (int rc = unzGoToFirstFile(zf); rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
        // The entry count in the archive's header was checked above, but the entries walked are
        // counted as well, since the two need not agree.
        if (++count > limits.maxEntries)
            return Fail("\"" + path + "\" holds too many parts to be opened safely.");
        unz_file_info64 info;
        char name[512];
        if (unzGetCurrentFileInfo64(zf, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            return Fail("\"" + path + "\" is damaged.");
        // Judged by the stated sizes before anything is read. With a total limit of 64 MiB, two
        // parts of 40 MiB fail at the second: 40 + 40 is more than 64. Unpack later holds each
        // part it unpacks to its stated size.
        if (info.uncompressed_size > limits.maxEntryBytes ||
            total + info.uncompressed_size > limits.maxTotalBytes)
            return Fail("\"" + path + "\" unpacks to more than can be opened safely.");
        // Held as the file has it; each part is unpacked when it is read.
        PackedPart packed;
        // Bit 0 of the flags marks an encrypted entry. The final argument 1 opens the entry raw:
        // reads return the compressed bytes, and method and level are filled in for the copy on
        // save.
        if ((info.flag & 1) != 0 || unzOpenCurrentFile2(zf, &packed.method, &packed.level, 1) != UNZ_OK)
            return Fail("\"" + path + "\" is damaged or encrypted.");
        // Deflate may enlarge data a little, so a packed size slightly above the unpacked one is
        // accepted. The 1 MiB allowance also bounds the reserve below, which uses the stated
        // packed size.
        if ((packed.method != 0 && packed.method != Z_DEFLATED) ||
            info.compressed_size > info.uncompressed_size + (uint64_t(1) << 20)) {
            unzCloseCurrentFile(zf);
            return Fail("\"" + path + "\" is damaged or encrypted.");
        }
        packed.bytes.reserve(static_cast<size_t>(info.compressed_size));
        char buf[65536];
        int n;
        bool over = false;
        while ((n = unzReadCurrentFile(zf, buf, sizeof buf)) > 0) {
            if (packed.bytes.size() + n > info.compressed_size) {
                over = true;
                break;
            }
            packed.bytes.append(buf, n);
        }
        unzCloseCurrentFile(zf);
        // A negative n is a read error. The bytes must come to exactly the stated packed size,
        // neither more nor fewer.
        if (n < 0 || over || packed.bytes.size() != info.compressed_size)
            return Fail("\"" + path + "\" is damaged.");
        packed.crc = static_cast<uint32_t>(info.crc);
        packed.size = info.uncompressed_size;
        total += info.uncompressed_size;
        std::string partName = name;
        // Gives names the form ResolveTarget produces, so that lookups by relationship target
        // match.
        if (!partName.empty() && partName[0] == '/')
            partName.erase(0, 1);
        // Folder entries hold no data and are left out, so a saved file does not have them.
        if (partName.empty() || partName.back() == '/')
            continue;
        // If a name occurs twice, the later entry's bytes win while the name keeps its first
        // place, and the part is written once.
        if (!m_impl->packed.count(partName) && !m_impl->parts.count(partName))
            m_impl->order.push_back(partName);
        m_impl->parts.erase(partName);
        m_impl->packed[partName] = std::move(packed);
    }
    Impl& im = *m_impl;
    const std::string damaged = "\"" + path + "\" is not a valid workbook: ";
    // The package's own parts are read into trees: bound what each may cost first.
    for (const char* part : {"_rels/.rels", "[Content_Types].xml"}) {
        // False from Unpacked with the part still packed means damage. False with nothing packed
        // means the part is absent, which is judged further down.
        if (!im.Unpacked(part) && im.packed.count(part))
            return Fail("\"" + path + "\" is damaged.");
        if (im.parts.count(part) && !SF_SOFT_BASE::TagsWithin(im.parts[part], kMaxTreeTags))
            return Fail("\"" + path + "\" holds more package entries than can be opened safely.");
    }

    // The main part is what the package's relationships name.
    im.workbookPart = "xl/workbook.xml";
    auto rootRels = im.parts.find("_rels/.rels");
    if (rootRels != im.parts.end()) {
        tinyxml2::XMLDocument rels;
        // A relationship part that does not parse is passed over and the usual name set above is
        // used. If several entries match, the last one counts.
        if (rels.Parse(rootRels->second.data(), rootRels->second.size()) == tinyxml2::XML_SUCCESS && rels.RootElement())
            for (auto* r = rels.RootElement()->FirstChildElement(); r; r = r->NextSiblingElement())
                if (EndsWith(r->Attribute("Type"), "/officeDocument") && r->Attribute("Target"))
                    im.workbookPart = ResolveTarget("", r->Attribute("Target"));
    }
    for (const std::string& part : {im.workbookPart, RelsOf(im.workbookPart)})
        if (!im.Unpacked(part) && im.packed.count(part))
            return Fail("\"" + path + "\" is damaged.");
    auto wb = im.parts.find(im.workbookPart);
    if (wb == im.parts.end())
        return Fail(damaged + "it has no workbook part.");
    auto wbRelsPart = im.parts.find(RelsOf(im.workbookPart));
    if (!SF_SOFT_BASE::TagsWithin(wb->second, kMaxTreeTags) ||
        (wbRelsPart != im.parts.end() && !SF_SOFT_BASE::TagsWithin(wbRelsPart->second, kMaxTreeTags)))
        return Fail("\"" + path + "\" holds more package entries than can be opened safely.");
    if (im.workbook.Parse(wb->second.data(), wb->second.size()) != tinyxml2::XML_SUCCESS || !im.workbook.RootElement())
        return Fail(damaged + "its workbook part does not parse.");
    auto ct = im.parts.find("[Content_Types].xml");
    if (ct == im.parts.end() || im.contentTypes.Parse(ct->second.data(), ct->second.size()) != tinyxml2::XML_SUCCESS ||
        !im.contentTypes.RootElement())
        return Fail(damaged + "its content types are missing.");
    // Holds the targets already resolved: "worksheets/sheet1.xml" in the relationships of
    // xl/workbook.xml is kept as "xl/worksheets/sheet1.xml", the same form as the keys of packed.
    std::map<std::string, std::pair<std::string, std::string>> relTargets; // id -> (type, part)
    auto wbRels = im.parts.find(RelsOf(im.workbookPart));
    if (wbRels != im.parts.end()) {
        if (im.workbookRels.Parse(wbRels->second.data(), wbRels->second.size()) != tinyxml2::XML_SUCCESS ||
            !im.workbookRels.RootElement())
            return Fail(damaged + "its relationships do not parse.");
        for (auto* r = im.workbookRels.RootElement()->FirstChildElement(); r; r = r->NextSiblingElement())
            if (r->Attribute("Id") && r->Attribute("Target") && r->Attribute("Type"))
                relTargets[r->Attribute("Id")] = {r->Attribute("Type"),
                                                  ResolveTarget(im.workbookPart, r->Attribute("Target"))};
    } else {
        im.workbookRels.Parse(kNewWorkbookRels);
    }

    // Both totals live outside the loops and are passed by reference to each read, so that the
    // limits can apply to the workbook as a whole and not to each sheet by itself.
    size_t cells = 0;
    uint64_t textBytes = 0;
    for (const auto& rel : relTargets) {
        if (!EndsWith(rel.second.first.c_str(), "/sharedStrings"))
            continue;
        auto ss = im.packed.find(rel.second.second);
        // A relationship whose target is not in the package is passed over; the table of shared
        // texts then stays empty.
        if (ss == im.packed.end())
            continue;
        // Unpacked for the read only: the part is written back as the file has it.
        std::string bytes;
        if (!Unpack(ss->second, bytes))
            return Fail("\"" + path + "\" is damaged.");
        if (!SF_SOFT_BASE::TagsWithin(bytes, limits.maxTags))
            return Fail("\"" + path + "\" holds more shared texts than can be opened safely.");
        std::string why;
        const SheetReadResult read = ReadSharedStrings(bytes, limits, cells, im.sharedStrings, why);
        if (read == SheetReadResult::TooLarge)
            return Fail("\"" + path + "\" holds more cells than can be opened safely.");
        if (read != SheetReadResult::Ok)
            return Fail(damaged + "its shared texts do not parse (" + why + ").");
    }
    // Trims spare capacity once the table is complete. Nothing is added to it later: new texts are
    // written inline, so the numbers held by cells stay right.
    im.sharedStrings.Fit();

    // The number is taken as found, even if it is out of range; ActiveSheet checks it on use.
    if (auto* views = Child(im.workbook.RootElement(), "bookViews"))
        if (auto* view = Child(views, "workbookView"))
            im.activeTab = view->IntAttribute("activeTab", 0);
    const tinyxml2::XMLElement* sheets = Child(im.workbook.RootElement(), "sheets");
    if (!sheets)
        return Fail(damaged + "it lists no sheets.");
    for (auto* s = sheets->FirstChildElement(); s; s = s->NextSiblingElement()) {
        const char* id = RelId(s);
        if (!IsNamed(s, "sheet") || !id || !s->Attribute("name"))
            continue;
        auto rel = relTargets.find(id);
        if (rel == relTargets.end() || rel->second.first != kRelWorksheet)
            continue; // chart sheets and the like are kept as they are
        // Unlike an entry of another kind, a listed worksheet whose part is absent makes the whole
        // load fail, so a sheet is not silently dropped.
        auto part = im.packed.find(rel->second.second);
        if (part == im.packed.end())
            return Fail(damaged + "sheet \"" + s->Attribute("name") + "\" is missing.");
        std::string bytes;
        if (!Unpack(part->second, bytes))
            return Fail("\"" + path + "\" is damaged.");
        std::unique_ptr<Worksheet> ws(new Worksheet);
        ws->m_name = s->Attribute("name");
        ws->m_part = rel->second.second;
        ws->m_book = this;
        // Points into the Impl, which lives on the heap as long as the workbook is open, so the
        // address stays good while sheets are added.
        ws->m_shared = &im.sharedStrings;
        // Millions of elements that are no cells are refused before they are read.
        if (!SF_SOFT_BASE::TagsWithin(bytes, limits.maxTags))
            return Fail("\"" + path + "\" has a sheet of more elements than can be opened safely.");
        std::string why;
        switch (ReadSheet(bytes, limits, im.sharedStrings, cells, textBytes, *ws, why)) {
        case SheetReadResult::Ok:
            break;
        case SheetReadResult::TooLarge:
            return Fail("\"" + path + "\" " + why);
        case SheetReadResult::BadReference:
            return Fail(damaged + "sheet \"" + ws->m_name + "\" " + why);
        default:
            return Fail(damaged + "sheet \"" + ws->m_name + "\" does not parse (" + why + ").");
        }
        // What surrounds the rows, for a save that writes the rows anew.
        im.parts[ws->m_part] = SpliceRows(bytes, std::string());
        // Reached only once the sheet has been read in full. Its packed form stays, so a save can
        // copy the sheet untouched while no cell of it has changed.
        m_sheets.push_back(std::move(ws));
    }
    if (m_sheets.empty())
        return Fail(damaged + "it has no worksheet.");
    return true;
}

// The workbook owns the sheet. The pointer survives AddSheet, because the list holds pointers and
// not the sheets themselves, but not Close or another Open. On a closed workbook the count is 0,
// so the answer is null.
Worksheet* Workbook::Sheet(int number)
{
    if (number < 1 || number > SheetCount())
        return nullptr;
    return m_sheets[number - 1].get();
}

// Names are compared byte for byte, so "Sheet1" and "sheet1" are different here.
Worksheet* Workbook::SheetByName(const std::string& name)
{
    for (auto& s : m_sheets)
        if (s->m_name == name)
            return s.get();
    return nullptr;
}

Worksheet* Workbook::ActiveSheet()
{
    if (!m_open || m_sheets.empty())
        return nullptr;
    int tab = m_impl->activeTab;
    // An index the file gives outside the list falls back to the first sheet.
    return m_sheets[(tab >= 0 && tab < SheetCount()) ? tab : 0].get();
}

bool Workbook::SetActiveSheet(int number)
{
    if (!m_open || number < 1 || number > SheetCount())
        return false;
    Impl& im = *m_impl;
    tinyxml2::XMLElement* root = im.workbook.RootElement();
    tinyxml2::XMLElement* views = nullptr;
    for (auto* c = root->FirstChildElement(); c; c = c->NextSiblingElement())
        if (IsNamed(c, "bookViews"))
            views = c;
    if (!views) {
        views = im.workbook.NewElement("bookViews");
        root->InsertFirstChild(views);
    }
    tinyxml2::XMLElement* view = views->FirstChildElement();
    if (!view) {
        view = im.workbook.NewElement("workbookView");
        views->InsertEndChild(view);
    }
    // The file counts from 0: sheet 2 is stored as activeTab="1". The tree and im.activeTab are
    // set together, since ActiveSheet reads only the latter and a save prints only the former.
    view->SetAttribute("activeTab", number - 1);
    im.activeTab = number - 1;
    im.structureChanged = true;
    return true;
}

namespace {

// New elements take the prefix the file gave its own.
std::string Named(const tinyxml2::XMLElement* like, const char* local)
{
    // With a list called "x:fonts", the local name "font" gives "x:font"; with plain "fonts" it
    // stays "font". Without the prefix the new element would fall outside the file's namespace.
    std::string prefix = like->Name();
    size_t colon = prefix.find(':');
    return colon == std::string::npos ? std::string(local) : prefix.substr(0, colon + 1) + local;
}

// Counts a list's items into its count attribute.
int Recount(tinyxml2::XMLElement* list)
{
    int n = 0;
    for (auto* c = list->FirstChildElement(); c; c = c->NextSiblingElement())
        ++n;
    list->SetAttribute("count", n);
    // A caller that has just appended an item takes this minus one as the item's index.
    return n;
}

} // namespace

// Finds the style sheet through the workbook's relationships, parses it into a temporary tree and
// hands that to the callback. A result of 0 or more is the index of a cell format and makes the
// tree the new style part. A negative result drops the tree, so a callback may give up halfway
// without leaving a trace.
int Workbook::EditCellStyles(
    const std::function<int(tinyxml2::XMLDocument&, tinyxml2::XMLElement*, tinyxml2::XMLElement*)>& edit)
{
    if (!m_open)
        return -1;
    Impl& im = *m_impl;
    std::string part;
    for (auto* r = im.workbookRels.RootElement()->FirstChildElement(); r; r = r->NextSiblingElement()) {
        const char* type = r->Attribute("Type");
        const char* target = r->Attribute("Target");
        if (type && target && std::strcmp(type, kRelStyles) == 0)
            part = ResolveTarget(im.workbookPart, target);
    }
    // Moves the part from packed to parts, which is what lets the edited text reach the file:
    // SaveAs prefers a packed form over the one in parts.
    if (part.empty() || !im.Unpacked(part))
        return -1;
    auto found = im.parts.find(part);
    tinyxml2::XMLDocument doc;
    if (!SF_SOFT_BASE::TagsWithin(found->second, kMaxStyleTags) ||
        doc.Parse(found->second.data(), found->second.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
        return -1;
    tinyxml2::XMLElement* xfs = nullptr;
    for (auto* c = doc.RootElement()->FirstChildElement(); c; c = c->NextSiblingElement())
        if (IsNamed(c, "cellXfs"))
            xfs = c;
    if (!xfs)
        return -1;
    const int style = edit(doc, doc.RootElement(), xfs);
    if (style >= 0) {
        // No change flag is needed, because SaveAs writes whatever parts holds for a part with no
        // packed form. The date cache is dropped, since its entries are indexed by the list that
        // has just changed.
        im.parts[part] = Print(doc);
        im.dateStylesKnown = false;
    }
    return style;
}

namespace {

// A number format code that shows a date or a time: d, m, y, h or s outside
// quoted texts, bracketed parts ([Red], [$-409]) and escaped characters.
bool IsDateFormatCode(const char* code)
{
    // Examples: `[Red]0.00` and `0 "days"` show no date, as their letters lie in brackets or
    // quotes; `[h]:mm` does, through the m after the bracket. A missing code (null) counts as no
    // date.
    bool quoted = false;
    int bracket = 0;
    for (const char* p = code; p && *p; ++p) {
        const char c = *p;
        if (quoted) {
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            ++bracket;
        } else if (c == ']') {
            // A stray closing bracket leaves the depth at 0 and does not take it negative, which
            // would hide the letters after it.
            bracket = bracket > 0 ? bracket - 1 : 0;
        } else if (c == '\\' || c == '_' || c == '*') {
            // The character after a backslash, "_" or "*" is literal, padding or fill, so it is
            // skipped. The test keeps p from stepping past the terminator when the code ends here.
            if (p[1])
                ++p;
        } else if (!bracket && std::strchr("dmyhsDMYHS", c)) {
            return true;
        }
    }
    return false;
}

// Numbers a file may use without listing a format code: 14 to 22 are dates and times of day, 45 to
// 47 are minute and second forms.
bool IsBuiltInDateFormat(int id) { return (id >= 14 && id <= 22) || (id >= 45 && id <= 47); }

} // namespace

// The first call reads the style sheet and fills the cache in m_impl, so this const method does
// change state. Later calls are a plain lookup until EditCellStyles drops the cache.
bool Workbook::IsDateStyle(int style) const
{
    if (!m_open || style < 0)
        return false;
    Impl& im = *m_impl;
    if (!im.dateStylesKnown) {
        // Set before the reading, so a missing or unreadable style sheet is tried once and
        // afterwards answers false for each style.
        im.dateStylesKnown = true;
        im.dateStyles.clear();
        std::string part;
        for (auto* r = im.workbookRels.RootElement() ? im.workbookRels.RootElement()->FirstChildElement() : nullptr;
             r; r = r->NextSiblingElement()) {
            const char* type = r->Attribute("Type");
            const char* target = r->Attribute("Target");
            if (type && target && std::strcmp(type, kRelStyles) == 0)
                part = ResolveTarget(im.workbookPart, target);
        }
        if (part.empty() || !im.Unpacked(part))
            return false;
        auto found = im.parts.find(part);
        tinyxml2::XMLDocument doc;
        if (found == im.parts.end() || !SF_SOFT_BASE::TagsWithin(found->second, kMaxStyleTags) ||
            doc.Parse(found->second.data(), found->second.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
            return false;
        // Asked before the built-in numbers, so a file that lists its own code for, say, number 14
        // is judged by that code.
        std::map<int, bool> custom; // format number -> shows a date
        const tinyxml2::XMLElement* xfs = nullptr;
        for (auto* c = doc.RootElement()->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (IsNamed(c, "numFmts"))
                for (auto* f = c->FirstChildElement(); f; f = f->NextSiblingElement())
                    custom[f->IntAttribute("numFmtId", -1)] = IsDateFormatCode(f->Attribute("formatCode"));
            if (IsNamed(c, "cellXfs"))
                xfs = c;
        }
        for (auto* c = xfs ? xfs->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
            const int id = c->IntAttribute("numFmtId", 0);
            auto f = custom.find(id);
            // One entry per cell format in file order, so the position equals the style number
            // used by cells.
            im.dateStyles.push_back(f != custom.end() ? f->second : IsBuiltInDateFormat(id));
        }
    }
    // A style number past the end of the list counts as no date.
    return static_cast<size_t>(style) < im.dateStyles.size() && im.dateStyles[static_cast<size_t>(style)];
}

// Appends a font and a cell format that uses it, without looking for an equal pair. Each
// successful call makes the style sheet longer, so a caller should keep the number and reuse it.
int Workbook::AddFontStyle(bool italic, uint32_t rgb)
{
    return EditCellStyles([&](tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* root, tinyxml2::XMLElement* xfs) {
        tinyxml2::XMLElement* fonts = nullptr;
        for (auto* c = root->FirstChildElement(); c; c = c->NextSiblingElement())
            if (IsNamed(c, "fonts"))
                fonts = c;
        if (!fonts)
            return -1;
        tinyxml2::XMLElement* font = doc.NewElement(Named(fonts, "font").c_str());
        if (italic)
            font->InsertEndChild(doc.NewElement(Named(fonts, "i").c_str()));
        char color[9];
        // The leading FF is full opacity: 0x0000FF becomes "FF0000FF". The mask holds the text to
        // eight characters, which with the terminator fills the buffer exactly.
        std::snprintf(color, sizeof color, "FF%06X", rgb & 0xFFFFFFu);
        tinyxml2::XMLElement* c = doc.NewElement(Named(fonts, "color").c_str());
        c->SetAttribute("rgb", color);
        font->InsertEndChild(c);
        tinyxml2::XMLElement* sz = doc.NewElement(Named(fonts, "sz").c_str());
        sz->SetAttribute("val", 11);
        font->InsertEndChild(sz);
        tinyxml2::XMLElement* name = doc.NewElement(Named(fonts, "name").c_str());
        name->SetAttribute("val", "Calibri");
        font->InsertEndChild(name);
        fonts->InsertEndChild(font);
        // Fonts are named by their position from 0, so the one just appended has the new count
        // minus one.
        const int fontId = Recount(fonts) - 1;
        tinyxml2::XMLElement* xf = doc.NewElement(Named(xfs, "xf").c_str());
        xf->SetAttribute("numFmtId", 0);
        xf->SetAttribute("fontId", fontId);
        xf->SetAttribute("fillId", 0);
        xf->SetAttribute("borderId", 0);
        xf->SetAttribute("xfId", 0);
        // Tells a reader to take the font of this format and not that of the base style named by
        // xfId.
        xf->SetAttribute("applyFont", 1);
        xfs->InsertEndChild(xf);
        return Recount(xfs) - 1;
    });
}

int Workbook::TextStyle()
{
    // Carries the index of an existing format out of the callback, whose own result must be
    // negative to leave the style sheet untouched. In a new workbook the second format already has
    // number format 49 and no other settings: found becomes 1, EditCellStyles returns -1, and the
    // result is 1.
    int found = -1;
    const int style = EditCellStyles([&](tinyxml2::XMLDocument& doc, tinyxml2::XMLElement*, tinyxml2::XMLElement* xfs) {
        int index = 0;
        // Only a format with the default font, fill and border is accepted, so that using it as a
        // text style changes nothing else about the look of a cell.
        for (auto* c = xfs->FirstChildElement(); c; c = c->NextSiblingElement(), ++index)
            if (IsNamed(c, "xf") && c->IntAttribute("numFmtId", 0) == 49 && c->IntAttribute("fontId", 0) == 0 &&
                c->IntAttribute("fillId", 0) == 0 && c->IntAttribute("borderId", 0) == 0) {
                found = index;
                return -1; // nothing to write
            }
        tinyxml2::XMLElement* xf = doc.NewElement(Named(xfs, "xf").c_str());
        xf->SetAttribute("numFmtId", 49);
        xf->SetAttribute("fontId", 0);
        xf->SetAttribute("fillId", 0);
        xf->SetAttribute("borderId", 0);
        xf->SetAttribute("xfId", 0);
        xf->SetAttribute("applyNumberFormat", 1);
        xfs->InsertEndChild(xf);
        return Recount(xfs) - 1;
    });
    return found >= 0 ? found : style;
}

// A sheet exists only if four things agree: its entry in the workbook's list, the relationship
// that the entry names, the content type of the part, and the part itself. All checks that can
// return null come before the first change, so a refusal leaves the workbook as it was. The length
// limit of 31 counts UTF-8 bytes.
Worksheet* Workbook::AddSheet(const std::string& name)
{
    if (!m_open || name.empty() || name.size() > 31 || SheetByName(name) ||
        name.find_first_of("[]:*?/\\") != std::string::npos)
        return nullptr;
    Impl& im = *m_impl;
    std::string part;
    for (int n = SheetCount() + 1;; ++n) {
        part = "xl/worksheets/sheet" + std::to_string(n) + ".xml";
        if (!im.parts.count(part))
            break;
    }
    std::string id;
    for (int n = 1;; ++n) {
        id = "rIdSheet" + std::to_string(n);
        bool taken = false;
        for (auto* r = im.workbookRels.RootElement()->FirstChildElement(); r; r = r->NextSiblingElement())
            taken = taken || (r->Attribute("Id") && id == r->Attribute("Id"));
        if (!taken)
            break;
    }
    // Sheet ids need only be unique and may have gaps: with 1 and 4 in use the new one is 5.
    unsigned maxSheetId = 0;
    tinyxml2::XMLElement* root = im.workbook.RootElement();
    tinyxml2::XMLElement* sheets = nullptr;
    for (auto* c = root->FirstChildElement(); c; c = c->NextSiblingElement())
        if (IsNamed(c, "sheets"))
            sheets = c;
    if (!sheets)
        return nullptr;
    for (auto* s = sheets->FirstChildElement(); s; s = s->NextSiblingElement())
        maxSheetId = std::max(maxSheetId, s->UnsignedAttribute("sheetId", 0));
    // The id attribute must carry the prefix the file binds to the relationships namespace, which
    // need not be "r". The offset 6 skips "xmlns:". If no prefix is bound, "r" is declared on the
    // root element.
    std::string prefix;
    for (auto* a = root->FirstAttribute(); a; a = a->Next())
        if (std::strncmp(a->Name(), "xmlns:", 6) == 0 && std::strcmp(a->Value(), kRelDoc) == 0)
            prefix = a->Name() + 6;
    if (prefix.empty()) {
        prefix = "r";
        root->SetAttribute("xmlns:r", kRelDoc);
    }
    std::string sheetTag = sheets->Name();
    sheetTag.pop_back(); // "sheets" -> "sheet", with the file's own prefix
    tinyxml2::XMLElement* s = im.workbook.NewElement(sheetTag.c_str());
    s->SetAttribute("name", name.c_str());
    s->SetAttribute("sheetId", maxSheetId + 1);
    s->SetAttribute((prefix + ":id").c_str(), id.c_str());
    sheets->InsertEndChild(s);
    tinyxml2::XMLElement* rel = im.workbookRels.NewElement("Relationship");
    rel->SetAttribute("Id", id.c_str());
    rel->SetAttribute("Type", kRelWorksheet);
    // The leading slash makes the target absolute, so it holds wherever the workbook part lies;
    // ResolveTarget strips it again on load.
    rel->SetAttribute("Target", ("/" + part).c_str());
    im.workbookRels.RootElement()->InsertEndChild(rel);
    tinyxml2::XMLElement* ov = im.contentTypes.NewElement("Override");
    ov->SetAttribute("PartName", ("/" + part).c_str());
    ov->SetAttribute("ContentType", kSheetContent);
    im.contentTypes.RootElement()->InsertEndChild(ov);
    // The blank sheet serves as the frame into which SaveAs splices the rows.
    im.Put(part, kNewSheet);
    im.structureChanged = true;
    std::unique_ptr<Worksheet> ws(new Worksheet);
    ws->m_name = name;
    ws->m_part = part;
    ws->m_book = this;
    ws->m_shared = &im.sharedStrings;
    ws->m_dirty = true;
    m_sheets.push_back(std::move(ws));
    return m_sheets.back().get();
}

// Builds all changed parts in memory, writes the package to a temporary file, loads that file
// again as a test, and only then puts it in place. The package held in m_impl takes over the new
// texts after the commit, so a failed save leaves the target as it was and the sheets still marked
// as changed, and the caller may try again.
bool Workbook::SaveAs(const std::string& path, bool ownerOnly)
{
    // Unlike Workbook::Fail, this keeps the workbook open with its cells. The exception event
    // comes before the after-save event.
    auto fail = [&](const std::string& message) {
        m_error = message;
        if (onException)
            onException(1, "Workbook", message, std::string());
        if (onAfterSave)
            onAfterSave(false);
        return false;
    };
    if (!m_open)
        return fail("No workbook is open.");
    Impl& im = *m_impl;
    // Part name to new text. It takes precedence over both packed and parts when the package is
    // written.
    std::map<std::string, std::string> rewritten;
    if (im.structureChanged) {
        rewritten[im.workbookPart] = Print(im.workbook);
        rewritten[RelsOf(im.workbookPart)] = Print(im.workbookRels);
        rewritten["[Content_Types].xml"] = Print(im.contentTypes);
    }
    for (auto& ws : m_sheets) {
        // A clean sheet is copied in its packed form. A new sheet, or one rewritten by an earlier
        // save, has no packed form and is built from its cells each time.
        if (!ws->m_dirty && im.packed.count(ws->m_part))
            continue;
        const std::string& original = im.parts[ws->m_part];
        std::string rows;
        for (const auto& r : ws->m_rows) {
            // A row without cells is still written when it has attributes of its own, such as a
            // height. The map and the slots are sorted, which gives the ascending order the format
            // expects.
            if (r.second.empty() && !ws->m_rowAttributes.count(r.first))
                continue;
            rows += "<row r=\"" + std::to_string(r.first) + "\"";
            auto ra = ws->m_rowAttributes.find(r.first);
            if (ra != ws->m_rowAttributes.end())
                rows += ra->second;
            rows += ">";
            for (const Worksheet::Slot& st : r.second) {
                // Column 27 of row 3 gives the reference "AA3".
                rows += "<c r=\"" + ColumnName(st.column) + std::to_string(r.first) + "\"";
                const std::string& style = ws->StyleText(st);
                if (!style.empty()) {
                    rows += " s=\"";
                    AppendCellText(rows, style);
                    rows += "\"";
                }
                std::string f;
                const std::string& formula = ws->FormulaText(st);
                if (!formula.empty()) {
                    f = "<f>";
                    AppendCellText(f, formula);
                    f += "</f>";
                }
                switch (static_cast<CellType>(st.type)) {
                case CellType::Text:
                    // Tested before the shared case: the stored result of a formula stands as
                    // plain text in the cell, marked "str", even if the slot names a shared text.
                    if (!f.empty()) {
                        rows += " t=\"str\">" + f + "<v>";
                        AppendCellText(rows, ws->TextOf(st));
                        rows += "</v></c>";
                    } else if (st.shared) {
                        // Still the file's shared text, whose part is kept as it was.
                        rows += " t=\"s\"><v>" + std::to_string(st.at) + "</v></c>";
                    } else {
                        // Texts set by the program go into the cell itself, so the shared texts
                        // part can stay as it was. The space attribute keeps leading and trailing
                        // blanks.
                        rows += " t=\"inlineStr\"><is><t xml:space=\"preserve\">";
                        AppendCellText(rows, ws->TextOf(st));
                        rows += "</t></is></c>";
                    }
                    break;
                case CellType::Number: {
                    double number;
                    // The slot keeps the number's 64 bits in an integer field; copying the bytes
                    // is the well-defined way to get the double back.
                    std::memcpy(&number, &st.at, sizeof number);
                    rows += ">" + f + "<v>" + NumberText(number) + "</v></c>";
                    break;
                }
                case CellType::Bool:
                    rows += " t=\"b\">" + f + "<v>" + (st.boolean ? "1" : "0") + "</v></c>";
                    break;
                default:
                    // An empty cell is still written for the sake of its style, or of a formula
                    // that has no stored result.
                    rows += f.empty() ? "/>" : ">" + f + "</c>";
                }
            }
            rows += "</row>";
        }
        // Must run before the column list is written, so that the list carries the fitted widths.
        // The fits are worked out from the cells as they stand at this save.
        ws->ResolveFits();
        std::string columns;
        if (ws->m_columnsChanged) {
            for (const auto& c : ws->m_columns) {
                const Worksheet::Columns& run = c.second;
                // A run over columns 2 to 4 with style 3 and no width becomes min="2" max="4"
                // width="9.140625" style="3": the width is written out even when the run has none.
                columns += "<col min=\"" + std::to_string(c.first) + "\" max=\"" + std::to_string(run.last) +
                           "\" width=\"" + (run.width >= 0 ? NumberText(run.width) : std::string("9.140625")) + "\"";
                if (run.style >= 0)
                    columns += " style=\"" + std::to_string(run.style) + "\"";
                if (run.customWidth)
                    columns += " customWidth=\"1\"";
                if (run.bestFit)
                    columns += " bestFit=\"1\"";
                columns += run.others + "/>";
            }
            if (!columns.empty())
                columns = "<cols>" + columns + "</cols>";
        }
        // An empty result means the rows could not be placed in the sheet's own frame. The blank
        // sheet's frame is tried next, which keeps rows and columns but not what surrounded them,
        // and only if that fails too does the save stop.
        std::string xml = SpliceRows(original, rows, columns);
        if (xml.empty())
            xml = SpliceRows(kNewSheet, rows, columns);
        if (xml.empty())
            return fail("The sheet \"" + ws->m_name + "\" could not be written.");
        rewritten[ws->m_part] = xml;
    }

    // Written through a temporary file beside the target, synced and renamed
    // over it once complete and readable; a link is written through.
    ::unlink((path + ".saving").c_str()); // what earlier versions left after a kill
    SF_SOFT_BASE::CSFReplaceFile out(path, ownerOnly ? 0600 : 0666);
    auto cannot = [&]() {
        // Read before Discard, so that the clean-up cannot change the error that gets reported.
        const int error = out.Error();
        out.Discard();
        return fail("\"" + path + "\" cannot be written" + (error ? std::string(": ") + std::strerror(error) : "") +
                    ".");
    };
    if (!out.Open())
        return cannot();
    ZipSink sink{&out};
    zlib_filefunc64_def io;
    FillZipSink(io, &sink);
    zipFile zf = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, &io);
    if (!zf)
        return cannot();
    // Once this is false, no further writer call is made for any entry, but the archive is still
    // closed below to release the writer.
    bool ok = true;
    for (const std::string& name : im.order) {
        auto re = rewritten.find(name);
        zip_fileinfo zi;
        std::memset(&zi, 0, sizeof zi);
        auto pk = re == rewritten.end() ? im.packed.find(name) : im.packed.end();
        if (pk != im.packed.end()) {
            // Unchanged: copied as the file had it, never unpacked.
            const PackedPart& p = pk->second;
            // The 1 after the level opens the entry raw, so the bytes are stored as given and not
            // deflated a second time. The writer then cannot know the unpacked size and checksum,
            // which is why the raw close below supplies them.
            ok = ok && zipOpenNewFileInZip2_64(zf, name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, p.method,
                                               p.level, 1, p.size >= 0xffffffffu ? 1 : 0) == ZIP_OK;
            ok = ok && (p.bytes.empty() ||
                        zipWriteInFileInZip(zf, p.bytes.data(), static_cast<unsigned>(p.bytes.size())) == ZIP_OK);
            ok = ok && zipCloseFileInZipRaw64(zf, p.size, p.crc) == ZIP_OK;
            if (!ok)
                break;
            continue;
        }
        // What is left has no packed form: either a new text from above or a part that was
        // unpacked earlier, such as an edited style sheet.
        const std::string& bytes = re != rewritten.end() ? re->second : im.parts[name];
        ok = ok && zipOpenNewFileInZip64(zf, name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6,
                                         bytes.size() >= 0xffffffffu ? 1 : 0) == ZIP_OK;
        ok = ok && (bytes.empty() || zipWriteInFileInZip(zf, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK);
        ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
        if (!ok)
            break;
    }
    // zipClose stands first in the chain so that it runs even when ok is already false; it frees
    // the writer and writes the archive's directory. A write that fails there also shows in
    // sink.failed.
    ok = zipClose(zf, nullptr) == ZIP_OK && ok && !sink.failed;
    if (ok) {
        // Never put a file in place that this layer cannot open again.
        Workbook check;
        // Applies the limits this workbook was opened with, so a sheet that has grown beyond them
        // fails here while the target is still untouched. The sheets must also come back in the
        // same number, order and names.
        ok = check.Load(out.TempPath(), m_limits) && check.m_sheets.size() == m_sheets.size();
        for (size_t i = 0; ok && i < m_sheets.size(); ++i)
            ok = check.m_sheets[i]->m_name == m_sheets[i]->m_name;
    }
    if (!ok || !out.Commit())
        return cannot();
    // The saved file is now what this workbook holds. A sheet keeps only what
    // surrounds its rows, and the next save writes its rows again.
    for (auto& r : rewritten) {
        // The old packed form has to go, or the next save would copy it in place of the new
        // content.
        im.packed.erase(r.first);
        const bool sheet = std::any_of(m_sheets.begin(), m_sheets.end(),
                                       [&r](const std::unique_ptr<Worksheet>& ws) { return ws->m_part == r.first; });
        // A sheet's frame is already in parts and its rows are in the cells, so keeping the full
        // text as well would only cost memory. Other parts take their new text.
        if (!sheet)
            im.parts[r.first] = std::move(r.second);
    }
    for (auto& ws : m_sheets)
        ws->m_dirty = false;
    im.structureChanged = false;
    m_error.clear();
    // Raised last, when the flags and the error text are settled, so a handler sees the workbook
    // in its saved state.
    if (onAfterSave)
        onAfterSave(true);
    return true;
}

} // namespace spreadsheet
