/*
 * Shows devices as table rows and keeps m_devices, the records behind those rows, in step with
 * them. InsertDevices asks the page whether a device matches, then InsertDevice applies the bound
 * filter and refuses a serial already listed. Row numbers change when the table is sorted or
 * refilled, so the serial in the row is what ties it to a device, and results and button clicks
 * are resolved through it. A header sort empties the table and fills it again from the same
 * records.
 */
#include "vdpproject/ui/VDPListCtrlView.h"

#include <QSet>

#include "base/SFTraceLog.h"
#include "doorphone/DoorPhoneKey.h"
#include "helper/DevTypeHelper.h"
#include "helper/DeviceWebUrl.h"
#include "helper/DottedIPv4.h"
#include "helper/LangText.h"
#include "helper/ui/DesktopOpen.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/SkinnedControls.h"
#include "vdpproject/VDPProjectTypes.h"
#include "widgets/SFButton.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QDebug>
#include <QSet>
#include <QWidget>

#include <algorithm>

namespace {

const int kColumns = 7;
// Shares of the list width, in the order of kHeaders. They add up to 0.91: at a width of 1000 the
// columns take 910 and 90 stay free.
const double kShares[kColumns] = {0.06, 0.05, 0.1, 0.2, 0.2, 0.2, 0.1};
const char16_t* const kHeaders[kColumns] = {u"", u"NO.", u"Model", u"DevPoNode", u"Serial No.", u"IP", u"Operate"};

// One opener shared by all lists, held in a function-local static so that it is constructed on
// first use. While it is empty, OpenWebPage goes through OpenOnDesktop.
std::function<bool(const QUrl&)>& UrlOpener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

// Direction of the next address sort, shared by every list.
bool s_ipAscending = false;

} // namespace

void CVDPListCtrlView::SetUrlOpener(std::function<bool(const QUrl&)> opener) { UrlOpener() = std::move(opener); }

std::shared_ptr<CVDPListCtrlView> CVDPListCtrlView::CreateInstance(const std::weak_ptr<IVDPListPage>& page,
                                                                   void* parentWindow)
{
    auto list = std::make_shared<CVDPListCtrlView>(page);
    list->m_pView = CreateSFView(list.get());
    list->m_pView->SetBGClr(0xFFFFFF);
    list->m_pView->SetFrameClr(0xFFFFFF, 1);
    list->m_pView->Create(nullptr, u"VDPListCtrl", kStyleChildVisible, RECT{0, 0, 800, 600}, parentWindow, 1733);
    return list;
}

CVDPListCtrlView::CVDPListCtrlView(const std::weak_ptr<IVDPListPage>& page) : m_page(page) {}

// The list owns its window and deletes it here; if there is none, deleting null does nothing.
CVDPListCtrlView::~CVDPListCtrlView() { delete static_cast<QWidget*>(GetUIWnd()); }

int CVDPListCtrlView::OnCreate()
{
    m_pList = CreateSFListCtrl(this);
    ListCtrlStyle style = DeviceListSkin(40, 40);
    m_pList->SetSkin(&style);
    m_pList->Create(kStyleVisibleReportList, RECT{0, 0, 300, 300}, GetUIWnd(), 1020, true);
    m_pList->SetHeaderSortEnable(1);
    m_pList->SetSortIndicatorShown(1);
    m_pList->SetShowGrid(0);
    m_pList->SetExtendedStyle(kListExFullRowSelect);
    ImageRadioBox check;
    GetCheckBoxImages(&check);
    m_pList->InsertColumnCheck(0, check);
    for (int c = 0; c < kColumns; ++c)
        m_pList->InsertColumn(c, GetLangText(kHeaders[c]), 0, -1, -1);
    SetSortEnable(true);
    return 1;
}

void CVDPListCtrlView::OnSize(unsigned int, int width, int height)
{
    if (!m_pList)
        return;
    m_pList->MoveWindow(0, 0, width, height);
    for (int c = 0; c < kColumns; ++c)
        m_pList->SetColumnWidth(c, static_cast<int>(width * kShares[c]));
}

// Returns the text of a cell, or an empty string when there is no list yet. The buffer has one
// unit more than the limit passed on, so the text stays terminated. Other methods read serials
// back through here.
QString CVDPListCtrlView::Cell(int row, int column) const
{
    char16_t text[65] = {};
    if (m_pList)
        m_pList->GetItemText(row, column, text, 64);
    return QString::fromStdU16String(text);
}

// Adds one row at the end, unless the filter or a duplicate serial rules the device out. type
// decides whether the row gets a Web button, and conflict whether it is coloured as an address
// conflict.
void CVDPListCtrlView::InsertDevice(const DeviceInfoPtr& device, bool conflict, int type)
{
    auto page = m_page.lock();
    if (!m_pList || !device || !page)
        return;
    // Done before the checks below, so ticks are cleared even when the device is then not added.
    m_pList->SetAllCheck(0);
    const int filter = page->GetListFilterIndex();
    // Filter 0 lets through devices that are not bound and 1 those that are; with another value
    // both kinds pass. With filter 1, a device whose bound flag is false stops here.
    if ((filter == 0 || filter == 1) && filter != (device->doorPhone.bound ? 1 : 0))
        return;
    const std::string serial = FixedText(device->searchRecord.serialNumber);
    for (const DeviceInfoPtr& d : m_devices)
        if (FixedText(d->searchRecord.serialNumber) == serial)
            return;
    // Recorded together with the row: the duplicate check above and the lookup in OnHeaderSort
    // both depend on m_devices matching the table.
    m_devices.push_back(device);
    const int row = m_pList->GetItemCount();
    m_pList->InsertItem(row, u"");
    ImageRadioBox check;
    GetCheckBoxImages(&check);
    m_pList->SetItemCheckWidget(row, 0, check);
    // Numbers shown to the user start at 1, so row 0 reads 1.
    SetListItemNumber(m_pList, row, 1, row + 1);
    const SearchDeviceRecord& r = device->searchRecord;
    SetListItemUtf8Text(m_pList, row, 2, FixedText(r.detailType).c_str(), true);
    SetListItemUtf8Text(m_pList, row, VDP_LIST_COLUMN_SERIAL, serial.c_str(), true);
    SetListItemUtf8Text(m_pList, row, VDP_LIST_COLUMN_IP, FixedText(r.ip).c_str(), true);
    SetListItemUtf8Text(m_pList, row, VDP_LIST_COLUMN_NODE,
                        FormatNodePath(device->doorPhone.node.Get(), 14).toUtf8().constData(), true);
    if (type == kVdpGroupStation) {
        // A text button of its own in the row; the list reports its click.
        CSFButton* web = CreateSFButton(this);
        web->Create(GetLangText(u"Web"), WS_VISIBLE, RECT{0, 0, 76, 23}, m_pView->GetUIWnd(), VDP_LIST_BUTTON_WEB);
        web->SetToolTipText(GetLangText(u"Web"));
        web->SetTextColor(kTextLinkBlue);
        web->SetTextAlign(0);
        m_pList->AddOperateCtrl(row, VDP_LIST_COLUMN_OPERATE, 3, 5, web);
    }
    m_pList->SetTableItemColor(row);
    if (conflict)
        m_pList->SetRowColor(row);
}

// m_devices is emptied with the table; otherwise InsertDevice would take the same serials for
// duplicates and the list would stay empty on a refill.
void CVDPListCtrlView::ClearRows()
{
    if (!m_pList)
        return;
    m_pList->DeleteAllItems();
    m_pList->SetAllCheck(0);
    m_pList->SetHeaderSortEnable(1);
    m_pList->SetSortIndicatorShown(0);
    m_devices.clear();
}

// Applies the page's own match before InsertDevice, which by itself checks just the bound filter
// and duplicates. A device whose group is not the station group is passed on as a monitor and gets
// no Web button.
void CVDPListCtrlView::InsertDevices(DeviceInfoList devices)
{
    auto page = m_page.lock();
    if (!page)
        return;
    for (const DeviceInfoPtr& d : devices)
        if (page->MatchListDevice(*d))
            InsertDevice(d, d->addressConflict,
                         GetDeviceGroupType(FixedText(d->searchRecord.deviceType)) == kVdpGroupStation
                             ? kVdpGroupStation
                             : kVdpGroupMonitor);
}

// Pairs each ticked row with its serial, so that SetRowResult can later tell whether the row still
// shows the same device.
VDPRowMap CVDPListCtrlView::TickedRows() const
{
    VDPRowMap rows;
    if (!m_pList)
        return rows;
    for (int row = 0; row < m_pList->GetItemCount(); ++row)
        if (m_pList->IsCheck(row))
            rows[row] = Cell(row, VDP_LIST_COLUMN_SERIAL);
    return rows;
}

// Finds the rows of the given serials in one pass over the table; serials without a row are left
// out of the map.
VDPRowMap CVDPListCtrlView::RowsOf(const QStringList& serials) const
{
    VDPRowMap rows;
    if (!m_pList)
        return rows;
    const QSet<QString> wanted(serials.begin(), serials.end());
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        const QString serial = Cell(row, VDP_LIST_COLUMN_SERIAL);
        if (wanted.contains(serial))
            rows[row] = serial;
    }
    return rows;
}

// Makes the ticks match the run exactly: rows in the map are ticked, the others unticked. Result
// buttons of an earlier run are taken off the rows in the map, while other rows keep theirs.
void CVDPListCtrlView::TakeRunRows(const VDPRowMap& rows)
{
    if (!m_pList)
        return;
    for (int row = 0; row < m_pList->GetItemCount(); ++row)
        m_pList->SetCheck(row, rows.count(row) ? 1 : 0);
    for (const auto& row : rows)
        m_pList->DeleteOneOperateBtn(row.first, VDP_LIST_COLUMN_SERIAL, VDP_LIST_BUTTON_RESULT);
}

// A row counts as bound when its node cell has text; the bound flag of the record is not looked
// at.
VDPRowMap CVDPListCtrlView::GetBoundRows() const
{
    VDPRowMap rows;
    if (!m_pList)
        return rows;
    for (int row = 0; row < m_pList->GetItemCount(); ++row)
        if (!Cell(row, VDP_LIST_COLUMN_NODE).isEmpty())
            rows[row] = Cell(row, VDP_LIST_COLUMN_SERIAL);
    return rows;
}

// Writes the node path into a row. With a row of 0 or more just the cell changes. With a negative
// row the device is found by the serial in node, and the room in its record is updated as well, so
// that a later refill shows the new room.
void CVDPListCtrlView::UpdateDevNodeInfo(const _VDP_NODE_DEVINFO& node, int row)
{
    if (!m_pList)
        return;
    if (row < 0) {
        const std::string serial = FixedText(node.szDevice);
        for (const DeviceInfoPtr& d : m_devices)
            if (FixedText(d->searchRecord.serialNumber) == serial) {
                CopyFixedUtf8(d->doorPhone.node.Edit().szRoom, FixedText(node.szRoom));
                break;
            }
        const std::u16string wide = QString::fromStdString(serial).toStdU16String();
        // An empty serial is not looked up, since it could match a row whose serial cell is blank.
        row = serial.empty() ? -1 : m_pList->GetRowByText(VDP_LIST_COLUMN_SERIAL, wide.c_str());
        if (row < 0) {
            SF_TRACE_LOG(2, "UpdateDevNodeInfo failed!Info:%s", serial.c_str());
            return;
        }
    }
    const QString path = FormatNodePath(node, 14);
    qDebug() << "update list Idx:" << row << "\tdata:" << path;
    SetListItemUtf8Text(m_pList, row, VDP_LIST_COLUMN_NODE, path.toUtf8().constData(), true);
}

// The table may have been sorted or refilled since the run took its rows, so the serial is
// compared too. If row 3 was taken for device A and now shows B, nothing is drawn and false tells
// the caller so.
bool CVDPListCtrlView::SetRowResult(int row, const QString& serial, int code)
{
    if (!m_pList || row < 0 || row >= m_pList->GetItemCount() || Cell(row, VDP_LIST_COLUMN_SERIAL) != serial)
        return false;
    ImageButtonStyle skin = ResultButtonSkin(code == 0);
    // Removing the old button first keeps a second result for the same row from adding another
    // beside it.
    m_pList->DeleteOneOperateBtn(row, VDP_LIST_COLUMN_SERIAL, VDP_LIST_BUTTON_RESULT);
    m_pList->AddOneOperateBtn(row, VDP_LIST_COLUMN_SERIAL, VDP_LIST_BUTTON_RESULT, GetLangText(u"Result"), skin, 16,
                              16, 120);
    // The result code stays with the row as its item data; code 0 is the one drawn with the
    // success skin.
    m_pList->SetItemData(row, static_cast<unsigned long>(code), 0);
    return true;
}

void CVDPListCtrlView::SetSortEnable(bool enable)
{
    if (!m_pList)
        return;
    // The tick, number and Operate columns are left out, as they hold nothing to sort by.
    for (int column : {2, 4, 5, 3})
        m_pList->SetColumnSortEnable(column, enable ? 1 : 0);
}

// Refills the table, so numbers run from 1 again and Web buttons are made anew; ticks are cleared.
// The argument carries the address of the column number, and null counts as no column. For columns
// other than the address the rows keep the order the table shows now.
void CVDPListCtrlView::OnHeaderSort(uintptr_t columnPointer, uintptr_t)
{
    const int column = columnPointer ? *reinterpret_cast<const int*>(columnPointer) : -1;
    // The order has to be read before ClearRows, which empties both the table and m_devices.
    DeviceInfoList order;
    for (int row = 0; row < (m_pList ? m_pList->GetItemCount() : 0); ++row) {
        const std::string serial = Cell(row, VDP_LIST_COLUMN_SERIAL).toStdString();
        for (const DeviceInfoPtr& d : m_devices)
            if (FixedText(d->searchRecord.serialNumber) == serial) {
                order.push_back(d);
                break;
            }
    }
    ClearRows();
    if (column == VDP_LIST_COLUMN_IP) {
        const bool ascending = s_ipAscending;
        std::stable_sort(order.begin(), order.end(), [&](const DeviceInfoPtr& a, const DeviceInfoPtr& b) {
            const std::string ka = Ipv4SortKey(FixedText(a->searchRecord.ip));
            const std::string kb = Ipv4SortKey(FixedText(b->searchRecord.ip));
            return ascending ? ka < kb : kb < ka;
        });
        // Turned over after each address sort: the first one runs from high to low, the next from
        // low to high.
        s_ipAscending = !s_ipAscending;
    }
    InsertDevices(order);
}

void CVDPListCtrlView::OpenWebPage(const QString& address, int port)
{
    // Only a parsed address becomes a URL, handed to the browser directly:
    // nothing from the device reaches a shell.
    const QUrl url = DeviceWebUrl(address, port);
    // An address that yields no URL ends here without a message.
    if (url.isEmpty())
        return;
    if (UrlOpener())
        UrlOpener()(url);
    else
        OpenOnDesktop(url.toString(QUrl::FullyEncoded).toStdU16String(), nullptr);
}

// The click brings a row, which is turned into a serial. Web looks that serial up in the page's
// device list for the address and port, and does nothing if the device has left it; Result passes
// the serial to the page.
void CVDPListCtrlView::OnButton(int id, int row)
{
    auto page = m_page.lock();
    if (!page)
        return;
    const QString serial = Cell(row, VDP_LIST_COLUMN_SERIAL);
    if (id == VDP_LIST_BUTTON_WEB) {
        for (const DeviceInfoPtr& d : page->GetDeviceList())
            if (QString::fromUtf8(FixedText(d->searchRecord.serialNumber).c_str()) == serial) {
                OpenWebPage(QString::fromUtf8(FixedText(d->searchRecord.ip).c_str()), d->searchRecord.webPort);
                return;
            }
    } else if (id == VDP_LIST_BUTTON_RESULT) {
        page->ShowDeviceResultDetails(serial.toUtf8().toStdString());
    }
}
