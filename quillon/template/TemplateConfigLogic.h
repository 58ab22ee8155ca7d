#pragma once
// Worker half of applying a template (loop 3): one device per task, its
// sections written channel by channel, every result posted to loop 1.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "template/ITemplateConfigResultSink.h"
#include "template/TemplateConfigRecords.h"
#include "template/TemplateInfo.h"

class CTemplateXmlFile;

class CTemplateConfigLogic {
public:
    explicit CTemplateConfigLogic(const std::weak_ptr<ITemplateConfigResultSink>& owner);

    void Task_StartConfig(int device, std::string ip, std::string user, std::string password, int port,
                          std::string mac, int p2p, TemplateApplyDataPtr data);
    void Task_Stop();
    // The page's apply option, kept beside the run (set from loop 1).
    void SetApplyOption(int option) { m_nApplyOption = option; }
    int GetApplyOption() const { return m_nApplyOption; }

    static const int32_t kAttrWaitMs = 15000;
    static const int32_t kTimeWaitMs = 5000;
    static const int32_t kStateWaitMs = 1000;
    static const int32_t kCommandWaitMs = 5000;
    static const int32_t kJsonReadWaitMs = 3000;
    static const int32_t kJsonWriteWaitMs = 8000;

    // The profile a device's picture settings go to: 0 day, 1 night, 2 normal.
    // deviceSeconds < 0 means the clock could not be read (day profile).
    static int ProfileIndexFor(const TEMPLATE_FILEMANAGE_INFO& info, int deviceSeconds);

private:
    struct Device {
        int index;
        std::string ip, mac;
        int32_t handle;
    };
    void SetFileManage(const Device& d, const TEMPLATE_FILEMANAGE_INFO& info);
    void SetVideoColor(const Device& d, const TEMPLATE_VIDEOCOLOR_INFO& info);
    void SetBLCMode(const Device& d, const TEMPLATE_BLC_INFO& info);
    void SetDayNightMode(const Device& d, const TEMPLATE_DAYNIGHT_INFO& info);
    void Code_Config(const Device& d, CTemplateXmlFile& file);
    // Channels the steps write: those the state query reports connected (state
    // 2), or every channel when the query failed.
    bool ChannelWanted(int channel) const;
    // Reads a command record for the channel with the profile in word 1, lets
    // change fill it, writes it back; ok of the write (0 when the read failed).
    int ReadChangeWrite(const Device& d, uint32_t command, int channel, std::vector<int32_t>& words,
                        const std::function<void(std::vector<int32_t>&)>& change);
    void Post(const char* origin, const char* target, std::function<void(ITemplateConfigResultSink&)> call);

    std::weak_ptr<ITemplateConfigResultSink> m_owner;
    int m_channelCount = 0;
    std::vector<int32_t> m_channelStates;  // empty: query failed
    bool m_haveStates = false;
    std::atomic<int> m_nApplyOption{0};
};
