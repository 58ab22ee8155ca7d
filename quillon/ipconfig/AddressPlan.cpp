/*
 * Turns a start address, mask and gateway into the list of addresses a run may give out, and
 * checks those inputs beforehand. Texts become 32-bit numbers with the first octet in the top
 * byte, so the segment tests are plain bit operations. The input check measures capacity by
 * running the plan itself, so both skip the same addresses.
 */
#include "ipconfig/AddressPlan.h"

#include "helper/InputCheck.h"
#include "helper/TextConvert.h"

namespace {

bool ReadAddress(const std::string& text, uint32_t& value)
{
    return IsValidIPv4(text.c_str()) && IpStringToUIntStrict(text, value);
}

// A mask is ones followed by zeros.
bool IsMask(uint32_t mask)
{
    const uint32_t hosts = ~mask;
    return (hosts & (hosts + 1)) == 0;
}

} // namespace

std::string AddressText(uint32_t a)
{
    return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." + std::to_string((a >> 8) & 255) +
           "." + std::to_string(a & 255);
}

std::vector<std::string> PlanAddresses(const std::string& start, const std::string& mask, const std::string& gateway,
                                       int count)
{
    std::vector<std::string> out;
    uint32_t s = 0, m = 0, g = 0;
    if (!ReadAddress(start, s) || !ReadAddress(mask, m) || !ReadAddress(gateway, g) || !IsMask(m))
        return out;
    if ((s & m) != (g & m))
        return out;
    const uint32_t network = s & m;
    const uint32_t broadcast = network | ~m;
    for (uint64_t a = s; a <= broadcast && static_cast<int>(out.size()) < count; ++a) {
        const uint32_t address = static_cast<uint32_t>(a);
        if (address == network || address == broadcast || address == g)
            continue;
        out.push_back(AddressText(address));
    }
    return out;
}

std::u16string CheckModifyIPInput(const std::string& start, const std::string& mask, const std::string& gateway,
                                  int count)
{
    uint32_t s = 0, m = 0, g = 0;
    if (!ReadAddress(start, s) || !ReadAddress(mask, m) || !ReadAddress(gateway, g))
        return u"The IP address, the gateway or the mask is not valid!";
    // The start must be a host of the gateway's segment, and not the gateway.
    if (!IsMask(m) || !IsSameNetSegment(start, mask, gateway) || s == g || s == (s & m) || s == ((s & m) | ~m))
        return u"The IP address, the gateway or the mask is not match!";
    const int fits = static_cast<int>(PlanAddresses(start, mask, gateway, count).size());
    if (fits < count) {
        const std::string n = std::to_string(fits);
        return u"This network segment can only set up " + std::u16string(n.begin(), n.end()) + u" device(s)";
    }
    return std::u16string();
}
