#pragma once
// The encoding-settings object of a login (the encode library's
// CSFConfigDevice, one per login handle), as the session calls it. Every call
// comes from loop 3.
#include "configsession/DevConfigRecords.h"

#include <json/json.h>

#include <functional>
#include <memory>
#include <string>

class IEncodeConfig {
public:
    virtual ~IEncodeConfig() = default;
    // The request as the session's worker got it; its video standard picks the NTSC sizes.
    virtual bool QueryConfig(int channel, const QUERYCONFIG& query, const std::string& name, Json::Value& out) = 0;
    virtual bool SetConfig(int channel, int mainFormat, int ntscSizes, int extraFormat, int copyToFormats,
                           std::string& name, Json::Value value) = 0;
    virtual bool CommitConfig() = 0;
    virtual bool CommitConfigByLoginID(long loginHandle) = 0;
};

// Makes the object for a login handle; sends nothing.
typedef std::function<std::shared_ptr<IEncodeConfig>(long loginHandle)> EncodeConfigFactory;

// The factory that sessions use (tests install their own); empty until the
// encode library's object is bound.
void SetEncodeConfigFactory(EncodeConfigFactory factory);
EncodeConfigFactory GetEncodeConfigFactory();
