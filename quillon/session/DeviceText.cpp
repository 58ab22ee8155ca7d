#include "session/DeviceText.h"

#include "security/WipeSecret.h"
#include "tamblix/tamblix.h"

#include <cstring>
#include <memory>
#include <new>

size_t DeviceTextLength(const char* buffer, size_t size) { return buffer ? strnlen(buffer, size) : 0; }

int ParseDeviceText(const char* name, const char* buffer, size_t size, void* record, uint32_t recordSize,
                    int32_t* returned)
{
    if (!buffer || size == 0)
        return 0;
    const size_t length = DeviceTextLength(buffer, size);
    if (length < size)
        return CORVA_ParseData(name, buffer, record, recordSize, returned);
    std::unique_ptr<char[]> copy(new (std::nothrow) char[length + 1]);
    if (!copy)
        return 0;
    std::memcpy(copy.get(), buffer, length);
    copy[length] = '\0';
    const int result = CORVA_ParseData(name, copy.get(), record, recordSize, returned);
    WipeSecret(copy.get(), length + 1);
    return result;
}
