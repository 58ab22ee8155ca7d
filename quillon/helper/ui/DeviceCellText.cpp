#include "helper/ui/DeviceCellText.h"

#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"
#include "helper/DevTypeHelper.h"
#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"

#include <cstring>
#include <string>

namespace {

using Block = CDeviceShownTexts::Block;

// The device type: a text no cell shows, kept to tell when the type name is stale.
constexpr size_t kDeviceType = 8;
static_assert(static_cast<size_t>(DeviceCell::RowKey) < kDeviceType && kDeviceType < CDeviceShownTexts::kCount,
              "a slot for every text");

constexpr size_t Slot(DeviceCell cell) { return static_cast<size_t>(cell); }
constexpr uint16_t Bit(size_t slot) { return static_cast<uint16_t>(1u << slot); }

bool IsPlain(const char* text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

// A UTF-8 text as SetListItemUtf8Text puts it into a cell: each byte of a
// plain text is its character, any other goes through the converter.
QString CellText(const char* text, size_t length)
{
    if (IsPlain(text, length))
        return QString::fromLatin1(text, static_cast<int>(length));
    const std::string utf8(text, length);
    SF_SOFT_BASE::CSFStreamConvert wide(utf8.c_str(), SF_SOFT_BASE::kCodePageUtf8);
    return QStringFromSF(wide.GetWideChar());
}
QString CellText(const std::string& text) { return CellText(text.data(), text.size()); }

// The text, made from a plain field (see FieldText), was made from the field
// as it is now: the same characters up to the field's terminator or its end.
// (Compared a block at a time: every page's cell of every device asks.)
bool Holds(const QString& text, const char* field, size_t size)
{
    const size_t length = strnlen(field, size);
    return length == static_cast<size_t>(text.size()) && text == QLatin1String(field, static_cast<int>(length));
}

// The text of a field, made again when the field changed; texts made from it
// (dependents) are then made again too. Texts that many devices share (types,
// models, versions) are shared through the item-text table.
const QString& FieldText(Block& block, size_t slot, const char* field, size_t size, bool shared,
                         uint16_t dependents = 0)
{
    QString& text = block.texts[slot];
    if ((block.made & Bit(slot)) && Holds(text, field, size))
        return text;
    const size_t length = strnlen(field, size);
    QString made = CellText(field, length);
    text = shared ? SFSharedText(made) : made;
    // Only a plain field's text is kept as made: any other is made again at
    // each use (its characters are not the field's bytes).
    const uint16_t kept = IsPlain(field, length) ? Bit(slot) : 0;
    block.made = static_cast<uint16_t>(((block.made & ~Bit(slot)) | kept) & ~dependents);
    return text;
}

template <size_t N>
const QString& FieldText(Block& block, DeviceCell cell, const char (&field)[N], bool shared, uint16_t dependents = 0)
{
    return FieldText(block, Slot(cell), field, N, shared, dependents);
}

} // namespace

const QString* DeviceIpText(const DEVICE_INFO& device, const std::string& address)
{
    const QString& ip = DeviceCellText(device, DeviceCell::Ip);
    const bool plain = device.shown.Get().made & Bit(Slot(DeviceCell::Ip));
    return plain && address.size() < sizeof device.searchRecord.ip && Holds(ip, address.c_str(), address.size() + 1)
               ? &ip
               : nullptr;
}

std::u16string DeviceRowKey(const std::string& mac, const std::string& ip)
{
    return SF_SOFT_BASE::Utf8ToWide(LowerAscii(mac) + '\n' + ip);
}

const QString& DeviceCellText(const DEVICE_INFO& device, DeviceCell cell)
{
    Block& block = device.shown.Get();
    const SearchDeviceRecord& r = device.searchRecord;
    constexpr uint16_t typeName = Bit(Slot(DeviceCell::TypeName));
    constexpr uint16_t rowKey = Bit(Slot(DeviceCell::RowKey));
    switch (cell) {
    case DeviceCell::Ip: return FieldText(block, cell, r.ip, false, rowKey);
    case DeviceCell::Mac: return FieldText(block, cell, r.mac, false, rowKey);
    case DeviceCell::Version:
        return FieldText(block, cell, r.version, true, Bit(Slot(DeviceCell::MarkedVersion)));
    case DeviceCell::Model: return FieldText(block, cell, r.detailType, true, typeName);
    case DeviceCell::ModelLong: return FieldText(block, cell, r.detailTypeLong, true);
    case DeviceCell::TypeName: {
        FieldText(block, kDeviceType, r.deviceType, sizeof r.deviceType, true, typeName);
        FieldText(block, DeviceCell::Model, r.detailType, true, typeName);
        break;
    }
    case DeviceCell::MarkedVersion:
        FieldText(block, DeviceCell::Version, r.version, true, Bit(Slot(DeviceCell::MarkedVersion)));
        break;
    case DeviceCell::RowKey:
        FieldText(block, DeviceCell::Ip, r.ip, false, rowKey);
        FieldText(block, DeviceCell::Mac, r.mac, false, rowKey);
        break;
    }
    // A text made from others, made again whenever one of them was.
    const size_t slot = Slot(cell);
    QString& text = block.texts[slot];
    if (block.made & Bit(slot))
        return text;
    switch (cell) {
    case DeviceCell::TypeName:
        text = SFSharedText(CellText(GetDeviceTypeName(FixedText(r.deviceType), FixedText(r.detailType))));
        break;
    case DeviceCell::MarkedVersion: {
        std::string version = FixedText(r.version);
        if (!version.empty() && version[0] != 'V' && version[0] != 'v')
            version = "V" + version;
        text = SFSharedText(CellText(CutUtf8(version, 128)));
        break;
    }
    default: // the row key
        text = QStringFromSF(DeviceRowKey(FixedText(r.mac), FixedText(r.ip)).c_str());
        break;
    }
    block.made = static_cast<uint16_t>(block.made | Bit(slot));
    return text;
}
