#pragma once
// The device's packed log read in pieces: the request, its answer and the
// piece buffer that the answer points into.
#include "configsession/DevConfigRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

struct DeviceLogRead
{
    static constexpr int32_t kPiece = 1048576;

    DeviceLogRead() : buffer(static_cast<size_t>(kPiece), '\0')
    {
        std::memset(&in, 0, sizeof(in));
        in.dwSize = sizeof(in);
        CopyFixedUtf8(in.szFileName, "log.tar.gz");
        in.nOffset = 0;
        in.nLength = 1; // the first answer carries the file's size
        std::memset(&out, 0, sizeof(out));
        out.dwSize = sizeof(out);
        out.pBuffer = buffer.data();
        out.nBufferSize = kPiece;
    }
    DeviceLogRead(const DeviceLogRead&) = delete;
    DeviceLogRead& operator=(const DeviceLogRead&) = delete;

    bool Read(int32_t handle, int waitMs) { return NetReadDeviceFile(handle, &in, &out, waitMs) == 1; }
    // Asks for the size again, with room for a whole piece.
    bool ReadSizeAgain(int32_t handle)
    {
        in.nLength = kPiece;
        return Read(handle, 30000);
    }
    // The piece that follows the first `written` bytes of `total`, into a cleared buffer.
    bool ReadNext(int32_t handle, int64_t written, int64_t total)
    {
        in.nOffset = static_cast<int32_t>(written);
        in.nLength = static_cast<int32_t>(std::min<int64_t>(total - written, kPiece));
        std::fill(buffer.begin(), buffer.end(), '\0');
        return Read(handle, 5000);
    }

    NET_IN_READ_DEVICE_FILE in;
    NET_OUT_READ_DEVICE_FILE out;
    std::vector<char> buffer;
};
