// The session's encoding object is the encode library's CSFConfigDevice, one
// per login handle.
#include "configsession/IEncodeConfig.h"

#include "base/SFFixedText.h"

#include "quendrel/CSFConfigDevice.h"

namespace {

class CQuendrelEncodeConfig : public IEncodeConfig {
public:
    explicit CQuendrelEncodeConfig(long loginHandle) : m_device(loginHandle) {}
    bool QueryConfig(int channel, const QUERYCONFIG& query, const std::string& name, Json::Value& out) override
    {
        std::string value = name;
        return m_device.QueryConfig(channel, query.nMainFormat, FixedText(query.szMainCompression),
                                    query.nVideoStandard, query.nMainReserved, query.nExtraFormat,
                                    FixedText(query.szExtraCompression), query.nExtraReserved, value, out);
    }
    bool SetConfig(int channel, int mainFormat, int ntscSizes, int extraFormat, int copyToFormats, std::string& name,
                   Json::Value value) override
    {
        return m_device.SetConfig(channel, mainFormat, ntscSizes, extraFormat, copyToFormats, name, value);
    }
    bool CommitConfig() override { return m_device.CommitConfig(); }
    bool CommitConfigByLoginID(long loginHandle) override { return m_device.CommitConfigByLoginID(loginHandle); }

private:
    CSFConfigDevice m_device;
};

const bool g_bound = [] {
    SetEncodeConfigFactory([](long loginHandle) { return std::make_shared<CQuendrelEncodeConfig>(loginHandle); });
    return true;
}();

} // namespace
