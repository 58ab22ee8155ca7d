// What "7z l -slt" says about a package, read whole and in pieces: both reads
// agree, a refusal never comes later than the bound that caused it, and what
// is accepted is within the limits and names only safe paths.
#include "othertool/SevenZipListing.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    SevenZipLimits limits;
    limits.maxEntries = 1 + data[0] % 8;
    limits.maxEntryBytes = 1000;
    limits.maxTotalBytes = 2500;
    const size_t piece = 1 + data[0] % 13;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;

    CSevenZipListReader whole(limits);
    whole.Feed(text, length);
    const int wholeResult = whole.Finish();

    CSevenZipListReader pieces(limits);
    for (size_t at = 0; at < length; at += piece)
        if (!pieces.Feed(text + at, length - at < piece ? length - at : piece))
            break;
    const int piecesResult = pieces.Finish();

    if (wholeResult != piecesResult || whole.Entries() != pieces.Entries() ||
        whole.TotalBytes() != pieces.TotalBytes())
        std::abort();
    if (whole.Entries() > limits.maxEntries + 1 || whole.TotalBytes() > limits.maxTotalBytes)
        std::abort();
    if (wholeResult == SEVENZIP_LISTING_OK &&
        (whole.Entries() == 0 || whole.Entries() > limits.maxEntries || whole.LargestBytes() > limits.maxEntryBytes))
        std::abort();
    if (wholeResult == SEVENZIP_LISTING_UNSAFE && CSevenZipListReader::IsSafeEntryPath(whole.RefusedPath()) &&
        !whole.RefusedPath().empty() && whole.RefusedPath().size() < 256)
        std::abort();
    return 0;
}
