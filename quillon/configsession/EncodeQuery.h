#pragma once
// One encode value asked of a device, as the encoding page names it. Each
// value reads only some of the fields; the session adds the channel's video
// standard itself.
#include <string>
#include <utility>

struct EncodeQuery {
    explicit EncodeQuery(std::string valueName) : name(std::move(valueName)) {}

    // The main stream's format element (0 normal, then motion and alarm where the device has them).
    EncodeQuery& MainFormat(int v)
    {
        mainFormat = v;
        return *this;
    }
    // The compression the page shows for the main stream; it picks the resolution list.
    EncodeQuery& MainCompression(std::string v)
    {
        mainCompression = std::move(v);
        return *this;
    }
    // Handed on to the encoding object, which no value reads.
    EncodeQuery& MainReserved(int v)
    {
        mainReserved = v;
        return *this;
    }
    // The sub stream's format element.
    EncodeQuery& ExtraFormat(int v)
    {
        extraFormat = v;
        return *this;
    }
    EncodeQuery& ExtraCompression(std::string v)
    {
        extraCompression = std::move(v);
        return *this;
    }
    EncodeQuery& ExtraReserved(int v)
    {
        extraReserved = v;
        return *this;
    }
    // The caller's mark, handed back unchanged with the answer.
    EncodeQuery& Flag(bool v)
    {
        flag = v;
        return *this;
    }

    std::string name;
    int mainFormat = 0;
    std::string mainCompression;
    int mainReserved = 0;
    int extraFormat = 0;
    std::string extraCompression;
    int extraReserved = 0;
    bool flag = false;
};
