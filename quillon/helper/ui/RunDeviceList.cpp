#include "helper/ui/RunDeviceList.h"

#include "base/SFFixedText.h"
#include "helper/LangText.h"
#include "helper/ui/DeviceCellText.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFWindowStyles.h"

using namespace rundevicelist;

CSFListCtrl* CreateRunDeviceList(ISFListCtrlEvent* sink, void* window, unsigned int id, const char16_t* progressKey,
                                 const char16_t* const (&headers)[kColMac])
{
    CSFListCtrl* list = CreateSFListCtrl(sink);
    ListCtrlStyle style = PageListSkin(40, 40);
    style.extraColor1 = u"727272";
    style.itemTextColor = u"B9B9B9";
    list->SetSkin(&style);
    list->Create(kStyleVisibleReportList, RECT{0, 0, 300, 300}, window, id, true);
    list->SetShowGrid(0);
    list->SetUpProcessText(GetLangText(progressKey));
    list->SetExtendedStyle(kListExFullRowSelect);
    list->InsertColumn(kColCheck, u"", 0, -1, -1);
    list->InsertColumnCheck(kColCheck, RowCheckImages());
    for (int column = 1; column <= kColMac; ++column)
        list->InsertColumn(column, *headers[column - 1] ? GetLangText(headers[column - 1]) : u"",
                           column == kColMac ? 1 : 0, -1, -1);
    return list;
}

int AppendRunDeviceRow(CSFListCtrl* list, const DEVICE_INFO& device)
{
    const int row = list->GetItemCount();
    list->InsertItem(row, u"");
    list->SetItemCheckWidget(row, kColCheck, RowCheckImages());
    SetListItemNumber(list, row, kColNumber, row + 1);
    list->SetItemText(row, kColModel, DeviceCellText(device, DeviceCell::Model));
    list->SetItemText(row, kColIp, DeviceCellText(device, DeviceCell::Ip));
    list->SetItemText(row, kColVersion, DeviceCellText(device, DeviceCell::Version));
    return row;
}

void EndRunDeviceRow(CSFListCtrl* list, int row, const DEVICE_INFO& device, bool conflict)
{
    list->SetTableItemColor(row);
    if (conflict)
        list->SetRowColor(row);
    list->SetItemText(row, kColMac, DeviceCellText(device, DeviceCell::Mac));
}

void SetRunDeviceCells(CSFListCtrl* list, int row, const DEVICE_INFO& device)
{
    list->SetItemText(row, kColModel, DeviceCellText(device, DeviceCell::Model));
    list->SetItemText(row, kColIp, DeviceCellText(device, DeviceCell::Ip));
    list->SetItemText(row, kColVersion, DeviceCellText(device, DeviceCell::Version));
    list->SetItemText(row, kColMac, DeviceCellText(device, DeviceCell::Mac));
}

std::vector<int> TickedRunDeviceRows(CSFListCtrl* list)
{
    std::vector<int> rows;
    const int count = list ? list->GetItemCount() : 0;
    for (int row = 0; row < count; ++row)
        if (list->IsCheck(row))
            rows.push_back(row);
    return rows;
}

int SharedGroupOfRows(const std::vector<int>& rows, const std::function<int(int row)>& groupOf)
{
    int group = 0;
    for (int row : rows) {
        const int own = groupOf(row);
        if (own < 0)
            continue;
        if (group == 0)
            group = own;
        else if (own != group)
            return -1;
    }
    return group;
}
