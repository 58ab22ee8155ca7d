#include "devicelist/DeviceListFilter.h"
#include "devicerecord/DeviceInfo.h"
#include "helper/DevTypeHelper.h"
#include "helper/TextConvert.h"

namespace {
std::string Upper(std::string text)
{
    ToUpperAscii(text);
    return text;
}
} // namespace

void CDeviceListFilter::SetSearchText(const std::string& text)
{
    m_text = Upper(text);
}

bool CDeviceListFilter::Matches(const SearchDeviceRecord& record) const
{
    if (record.ipVersion != m_ipVersion && m_ipVersion != 10)
        return false;
    const int state = IsDeviceInitialized(record) ? 2 : 1;
    if ((m_initBoxes & 1) != state && (m_initBoxes & 2) != state)
        return false;
    if (!m_types.empty() &&
        !m_types.count(GetDeviceTypeName(FixedText(record.deviceType), FixedText(record.detailType))))
        return false;
    if (m_text.empty())
        return true;
    const std::string fields[] = {
        Upper(FixedText(record.gateway)), Upper(FixedText(record.serialNumber)), Upper(FixedText(record.mac)),
        FixedText(record.deviceType),     Upper(FixedText(record.version)),      Upper(FixedText(record.ip)),
        Upper(FixedText(record.detailType)),
    };
    for (const std::string& field : fields)
        if (field.find(m_text) != std::string::npos)
            return true;
    return false;
}
