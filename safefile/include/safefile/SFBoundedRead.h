// Reading a whole outside file without letting it cost more than a real one:
// a file larger than its kind ever is, or no regular file at all (a device
// that never ends, a pipe, a folder), is refused before any of it is read.
// Paths are UTF-8.
#pragma once

#include <cstddef>
#include <string>

namespace SF_SOFT_BASE {

enum class ReadFault { None, Missing, NotRegular, TooLarge, Unreadable };

// Reads the file at path into out when it is a regular file of at most
// maxBytes; out is empty on any fault.
ReadFault ReadBoundedFile(const std::string &path, size_t maxBytes, std::string &out);

// Whether path names a regular file that can be opened for reading, asked
// without waiting on a pipe or a device (None when it does): for the readers
// that stream a file, before they open it.
ReadFault RegularFileFault(const std::string &path);

// The fault as the end of a message: "is larger than 2 MB", "is not a file".
std::string ReadFaultText(ReadFault fault, size_t maxBytes);

// Whether text holds at most maxTags tags ('<'): what a document tree built
// of it may cost, checked before one is built.
bool TagsWithin(const char *text, size_t size, size_t maxTags);
inline bool TagsWithin(const std::string &text, size_t maxTags)
{
    return TagsWithin(text.data(), text.size(), maxTags);
}

} // namespace SF_SOFT_BASE
