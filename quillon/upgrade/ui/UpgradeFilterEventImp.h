#pragma once
// The IP-version choice of the batch upgrade page's device filter: two
// toggles in a view of their own that the page keeps hidden, so the choice
// stays at IPv4 only. Interface thread only.
#include "widgets/SFWidgetFacade.h"

#include <memory>

class CUpgradeEventImp;

class CUpgradeFilterEventImp : public ISFViewEvent, public ISFRadioBoxEvent, public ISFEditCtrlEvent
{
public:
    explicit CUpgradeFilterEventImp(std::weak_ptr<CUpgradeEventImp> page);
    ~CUpgradeFilterEventImp() override;

    static std::shared_ptr<CUpgradeFilterEventImp> Create(std::weak_ptr<CUpgradeEventImp> page, void* parent);
    void InitView(void* parent);
    CSFView* GetView() const { return m_pView; }

    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int, int, int) override {}

    // 4 IPv4 only, 6 IPv6 only, 0 no IP-version filter.
    int GetIpVersion() const;

    CSFRadioBox* GetIPv4Toggle() const { return m_pIPv4; }
    CSFRadioBox* GetIPv6Toggle() const { return m_pIPv6; }

private:
    CSFView* m_pView = nullptr;
    std::weak_ptr<CUpgradeEventImp> m_page;
    CSFRadioBox* m_pIPv4 = nullptr;
    CSFRadioBox* m_pIPv6 = nullptr;
};
