// Fleet files: any text is either a fleet or refused with a message.
#include "corvalink/FleetLoader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    corvalink::DeviceList devices;
    std::string error;
    bool ok = corvalink::CFleetLoader::LoadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz",
                                                devices, error);
    if (ok != error.empty() || (!ok && !devices.empty()))
        std::abort();
    return 0;
}
