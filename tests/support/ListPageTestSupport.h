#pragma once

#include <QCoreApplication>
#include <QHeaderView>
#include <QTest>
#include <string>
#include <vector>

#include "widgets/SFEventBase.h"
#include "widgets/SFListCtrl.h"
#include "widgets/SFListItemNotice.h"
#include "widgets/SFQTListCtrl.h"
#include "widgets/SFQTView.h"
#include "widgets/SFView.h"

// A page that owns one list: it logs what reaches its sink and, through its
// message map, what reaches its view, in arrival order.
class ListPage : public ISFViewEvent, public ISFListCtrlEvent
{
public:
    static const unsigned int kListId = 1020;
    static const int kButtonId = 501;

    ListPage()
    {
        view = new CSFQTView(this);
        view->resize(800, 600);
        facade = CreateSFListCtrl(this);
        list = dynamic_cast<CSFQTListCtrl*>(facade);
        RECT rc{0, 0, 600, 400};
        facade->Create(0, rc, view, kListId, false);
    }
    ~ListPage() override { delete view; }

    void Selection_OnMouseRelease(int selected) override { log.push_back("sink:release " + std::to_string(selected)); }
    void SelectChanged(int id, int index, void*) override
    {
        log.push_back("sink:select " + std::to_string(id) + " " + std::to_string(index));
    }
    void OnButton(int id, int row) override
    {
        log.push_back("sink:button " + std::to_string(id) + " " + std::to_string(row));
    }
    void SetAlarmInfo(int* types, int* contacts, int* modes, int* entryDelays, int* exitDelays) override
    {
        alarm.assign(types, types + 8);
        alarm.insert(alarm.end(), contacts, contacts + 8);
        alarm.insert(alarm.end(), modes, modes + 8);
        alarm.insert(alarm.end(), entryDelays, entryDelays + 8);
        alarm.insert(alarm.end(), exitDelays, exitDelays + 8);
    }

    void OnHeaderCheck() { log.push_back("map:command 2132"); }
    void OnRowCheck() { log.push_back("map:command 2133"); }
    void OnButtonCommand() { log.push_back("map:command " + std::to_string(kButtonId)); }
    void OnItemClick(uintptr_t value, uintptr_t)
    {
        auto* n = reinterpret_cast<ListItemNotice*>(value);
        log.push_back("map:click " + std::to_string(n->iItem) + " " + std::to_string(n->iSubItem));
    }
    void OnItemDblClick(uintptr_t value, uintptr_t)
    {
        auto* n = reinterpret_cast<ListItemNotice*>(value);
        log.push_back("map:dblclick " + std::to_string(n->iItem) + " " + std::to_string(n->iSubItem));
    }
    void OnSorted(uintptr_t value, uintptr_t)
    {
        sortingDuringNotice = facade->IsSorting();
        log.push_back("map:sorted " + std::to_string(*reinterpret_cast<int*>(value)));
    }
    void OnEdited(uintptr_t value, uintptr_t)
    {
        auto* n = reinterpret_cast<ListItemNotice*>(value);
        log.push_back("map:edited " + std::to_string(n->iItem) + " " + std::to_string(n->iSubItem));
    }

    SF_BEGIN_MSG_MAP(ListPage)
    SF_ON_COMMAND(2132, OnHeaderCheck)
    SF_ON_COMMAND(2133, OnRowCheck)
    SF_ON_COMMAND(501, OnButtonCommand)
    SF_ON_NOTIFY(2, 1020, OnItemClick)
    SF_ON_NOTIFY(3, 1020, OnItemDblClick)
    SF_ON_NOTIFY(9, 1020, OnSorted)
    SF_ON_NOTIFY(10, 1020, OnEdited)
    SF_END_MSG_MAP()

    // Clicks a header section in its middle, as a user would.
    void ClickHeader(int col)
    {
        QHeaderView* header = list->horizontalHeader();
        const int x = header->sectionViewportPosition(col) + header->sectionSize(col) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    }

    // Drops what Qt deleted later, so that stale pointers would show.
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    CSFQTView* view = nullptr;
    CSFListCtrl* facade = nullptr;
    CSFQTListCtrl* list = nullptr;
    std::vector<std::string> log;
    std::vector<int> alarm;
    int sortingDuringNotice = -1;
};
