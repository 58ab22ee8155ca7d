#include "upgrade/ui/UpgradeFilterEventImp.h"

#include "helper/LangText.h"
#include "widgets/SFWindowStyles.h"

#include <QWidget>

CUpgradeFilterEventImp::CUpgradeFilterEventImp(std::weak_ptr<CUpgradeEventImp> page) : m_page(std::move(page)) {}

CUpgradeFilterEventImp::~CUpgradeFilterEventImp()
{
    // The view's window and its toggles report to this object: they go with it.
    delete static_cast<QWidget*>(ISFViewEvent::GetUIWnd());
}

std::shared_ptr<CUpgradeFilterEventImp> CUpgradeFilterEventImp::Create(std::weak_ptr<CUpgradeEventImp> page,
                                                                       void* parent)
{
    auto bar = std::make_shared<CUpgradeFilterEventImp>(std::move(page));
    bar->InitView(parent);
    return bar;
}

void CUpgradeFilterEventImp::InitView(void* parent)
{
    m_pView = CreateSFView(this);
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->SetFrameClr(0xFFFFFF, 1);
    m_pView->Create(nullptr, u"UpgradeFilter", kStyleChildVisible, RECT{0, 70, 180, 680}, parent, 116);
}

int CUpgradeFilterEventImp::OnCreate()
{
    void* wnd = ISFViewEvent::GetUIWnd();
    m_pIPv4 = CreateSFRadioBox(this);
    m_pIPv4->Create(GetLangText(u"IPV4"), kStyleTabStop, RECT{0, 0, 180, 40}, wnd, 1010);
    m_pIPv4->SetTextOffset(-20);
    m_pIPv4->SetCheck(1);
    m_pIPv6 = CreateSFRadioBox(this);
    m_pIPv6->Create(GetLangText(u"IPV6"), kStyleTabStop, RECT{0, 40, 180, 80}, wnd, 1011);
    m_pIPv6->SetTextOffset(-20);
    m_pIPv6->SetCheck(0);
    return 1;
}

int CUpgradeFilterEventImp::GetIpVersion() const
{
    const bool v4 = m_pIPv4 && m_pIPv4->GetCheck();
    const bool v6 = m_pIPv6 && m_pIPv6->GetCheck();
    if (v4 && !v6)
        return 4;
    if (v6 && !v4)
        return 6;
    return 0;
}
