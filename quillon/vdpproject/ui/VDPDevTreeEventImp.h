#pragma once
// The device tree panel of the door-phone project page: the door stations and
// indoor monitors the page received, by kind ("ZDO", "ZDH"), binding (bound or
// not), model and serial number, with a search box that hands its text to the
// page's filter. Interface thread only.
#include "devicerecord/DeviceInfo.h"
#include "vdpproject/ui/SearchTreeRow.h"
#include "widgets/SFWidgetFacade.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// What the panel asks of its page.
class IVDPDevTreePage
{
public:
    virtual ~IVDPDevTreePage() = default;
    virtual DeviceInfoList GetDeviceList() const = 0;
    virtual bool IsConfiguring() const = 0;
    virtual bool IsSearching() const = 0;
    virtual void FilterDevices(const std::string& text, int filter) = 0;
};

class CVDPDevTreeEventImp : public ISFViewEvent,
                            public ISFTreeCtrlEvent,
                            public ISFEditCtrlEvent,
                            public std::enable_shared_from_this<CVDPDevTreeEventImp>
{
public:
    static std::shared_ptr<CVDPDevTreeEventImp> CreateInstance(const std::weak_ptr<IVDPDevTreePage>& page,
                                                               void* parentWindow);
    explicit CVDPDevTreeEventImp(const std::weak_ptr<IVDPDevTreePage>& page);
    ~CVDPDevTreeEventImp() override;

    CSFView* GetWnd() const { return m_pView; }
    CSFTreeCtrl* GetTreeCtrl() const { return m_pTree; }
    CSFEditCtrl* GetSearchEdit() const { return m_row.search; }

    int OnCreate() override;
    void OnSize(unsigned int type, int width, int height) override;
    int OnItemClick(void* item, unsigned int flags) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;

    // kind "ZDO" or "ZDH"; key "<type>_<bound>_<n>"; tooltip "Ip:<address>".
    void AddDevice(const QString& kind, const QString& serial, const QString& key, const QString& tooltip);
    // Moves each listed device to the other group (bound / not bound).
    void SwitchBindState(const QStringList& serials);
    QStringList GetCheckedDevices(bool& station, bool& other) const;
    void ClearDevices();
    void ClearSearchText();
    void OnSearch();

    SF_BEGIN_MSG_MAP(CVDPDevTreeEventImp)
        SF_ON_COMMAND(1063, OnSearch)
    SF_END_MSG_MAP()

private:
    std::weak_ptr<IVDPDevTreePage> m_page;
    CSFView* m_pView = nullptr;
    SearchTreeRow m_row;
    CSFTreeCtrl* m_pTree = nullptr;
    std::map<QString, bool> m_known;
};
