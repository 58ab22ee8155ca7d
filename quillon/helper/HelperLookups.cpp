#include "helper/HelperLookups.h"

#include <cstdio>
#include <cstring>

namespace {
const unsigned kMaskFlags = 128;

// A caller's mask is often a byte array inside a record, at any alignment: its
// words are copied, never loaded through a word pointer.
uint32_t ReadMaskWord(const void* mask, unsigned word)
{
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const unsigned char*>(mask) + word * sizeof(value), sizeof(value));
    return value;
}

void WriteMaskWord(void* mask, unsigned word, uint32_t value)
{
    std::memcpy(static_cast<unsigned char*>(mask) + word * sizeof(value), &value, sizeof(value));
}
} // namespace

void ClearMask(void* mask)
{
    if (mask)
        std::memset(mask, 0, 128);
}

// Flags beyond the 128 the mask holds are ignored rather than written past it.
void SetMaskBit(void* mask, const unsigned int& index)
{
    if (!mask || index >= kMaskFlags)
        return;
    WriteMaskWord(mask, index / 4, ReadMaskWord(mask, index / 4) | (1u << (index % 4)));
}

void ClearMaskBit(void* mask, const unsigned int& index)
{
    if (!mask || index >= kMaskFlags)
        return;
    WriteMaskWord(mask, index / 4, ReadMaskWord(mask, index / 4) & ~(1u << (index % 4)));
}

bool TestMaskBit(const void* mask, const unsigned int& index)
{
    if (!mask || index >= kMaskFlags)
        return false;
    return (ReadMaskWord(mask, index / 4) >> (index % 4)) & 1u;
}

char GetNumberSeparator(int language)
{
    return language == 1 ? '-' : '#';
}

namespace {
const TextValueRow kSipServers[] = {
    {u"/", 0},           {u"ZDO", 1},         {u"Express/Zemlo", 2}, {u"ZDNC", 3},
    {u"ZYCOO", 4},       {u"Third Party", 5}, {u"3CX System", 6},    {u"Asterisk", 7},
};
const TextValueRow kSipServersOther[] = {
    {u"/", 0}, {u"ZDO", 1}, {u"PrivateSIP", 2}, {u"ZDNS", 3},
};
} // namespace

const TextValueRow* GetTextValueTable(int language)
{
    return language == 0 ? kSipServers : kSipServersOther;
}

int GetTextValueTableSize(int language)
{
    return language == 0 ? 8 : 4;
}

int LoginErrorToResultCode(int error)
{
    return error + 2;
}

bool FindJsonKeyPath(const std::string& key, const std::string& nodeName, const Json::Value& node,
                     std::list<std::string>& path, int& kind)
{
    auto indexed = [](const std::string& name, Json::ArrayIndex i) {
        char text[64];
        std::snprintf(text, sizeof(text), "%s[%u]", name.c_str(), i);
        return std::string(text);
    };
    if (node.isObject()) {
        for (const std::string& name : node.getMemberNames()) {
            const Json::Value& member = node[name];
            if (name == key) {
                path.push_back(key);
                Json::ValueType type = member.type();
                kind = type == Json::booleanValue ? 2 : (type == Json::intValue || type == Json::uintValue ? 1 : 0);
                return true;
            }
            if (member.isObject()) {
                if (FindJsonKeyPath(key, name, member, path, kind)) {
                    path.push_back(name);
                    return true;
                }
            } else if (member.isArray()) {
                for (Json::ArrayIndex i = 0; i < member.size(); ++i)
                    if (FindJsonKeyPath(key, name, member[i], path, kind)) {
                        path.push_back(indexed(name, i));
                        return true;
                    }
            }
        }
    } else if (node.isArray()) {
        for (Json::ArrayIndex i = 0; i < node.size(); ++i)
            if (FindJsonKeyPath(key, nodeName, node[i], path, kind)) {
                path.push_back(indexed(nodeName, i));
                return true;
            }
    }
    return false;
}
