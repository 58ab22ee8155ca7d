#pragma once
// The device list of the door-phone project page: one row per listed door
// station or indoor monitor (number, model, the node it is bound to, serial
// number, address), a "Web" button for door stations and, after a run, a
// result button. Interface thread only.
#include "devicerecord/DeviceInfo.h"
#include "vdpproject/VDPConfigLogicEventImp.h"
#include "widgets/SFWidgetFacade.h"

#include <QUrl>

#include <functional>
#include <memory>

class IVDPListPage
{
public:
    virtual ~IVDPListPage() = default;
    virtual DeviceInfoList GetDeviceList() const = 0;
    virtual int GetListFilterIndex() const = 0;
    // Whether a device passes the list's filter (choice and search text).
    virtual bool MatchListDevice(const DEVICE_INFO& device) = 0;
    virtual void ShowDeviceResultDetails(const std::string& serial) = 0;
};

enum { VDP_LIST_COLUMN_NODE = 3, VDP_LIST_COLUMN_SERIAL = 4, VDP_LIST_COLUMN_IP = 5, VDP_LIST_COLUMN_OPERATE = 6 };
enum { VDP_LIST_BUTTON_WEB = 1747, VDP_LIST_BUTTON_RESULT = 2138 };

class CVDPListCtrlView : public ISFViewEvent,
                         public ISFListCtrlEvent,
                         public ISFButtonEvent,
                         public std::enable_shared_from_this<CVDPListCtrlView>
{
public:
    static std::shared_ptr<CVDPListCtrlView> CreateInstance(const std::weak_ptr<IVDPListPage>& page,
                                                            void* parentWindow);
    explicit CVDPListCtrlView(const std::weak_ptr<IVDPListPage>& page);
    ~CVDPListCtrlView() override;

    CSFView* GetWnd() const { return m_pView; }
    CSFListCtrl* GetListCtrl() const { return m_pList; }
    int OnCreate() override;
    void OnSize(unsigned int type, int width, int height) override;
    void OnButton(int id, int row) override;

    void InsertDevice(const DeviceInfoPtr& device, bool conflict, int type);
    void ClearRows();
    // Each device that passes the page's filter, in order.
    void InsertDevices(DeviceInfoList devices);
    // The ticked rows; their results stay.
    VDPRowMap TickedRows() const;
    // The rows of these serial numbers.
    VDPRowMap RowsOf(const QStringList& serials) const;
    // A run starts with these rows: they alone are ticked, and their results
    // of an earlier run go.
    void TakeRunRows(const VDPRowMap& rows);
    VDPRowMap GetBoundRows() const;
    // row -1: the row of the record's device.
    void UpdateDevNodeInfo(const _VDP_NODE_DEVINFO& node, int row);
    bool SetRowResult(int row, const QString& serial, int code);
    void SetSortEnable(bool enable);
    void OnHeaderSort(uintptr_t column, uintptr_t);
    const DeviceInfoList& Devices() const { return m_devices; }
    QString Cell(int row, int column) const;

    // Where a device's web page goes (tests take it; the desktop's browser by default).
    static void SetUrlOpener(std::function<bool(const QUrl&)> opener);

    SF_BEGIN_MSG_MAP(CVDPListCtrlView)
        SF_ON_NOTIFY(9, 1020, OnHeaderSort)
    SF_END_MSG_MAP()

private:
    void OpenWebPage(const QString& address, int port);

    std::weak_ptr<IVDPListPage> m_page;
    CSFView* m_pView = nullptr;
    CSFListCtrl* m_pList = nullptr;
    DeviceInfoList m_devices;
};
