#pragma once
// How a page follows the device list: one call makes the page's mirror
// (DeviceListNotice.h) and registers it with the list. The mirror holds the
// page weakly, so a page that goes applies nothing more; the list holds the
// mirror weakly, so the page's member keeps it (and the following) alive.
#include "devicestore/DeviceListNotice.h"
#include "devicestore/DeviceListUILogic.h"
#include <memory>

// Which of the list's two lists the page shows.
enum class FollowedList
{
    Devices,   // the found devices (AddObserver)
    ResetList, // the password-reset list (AddResetListObserver)
};

// Makes mirror follow list for page, starting shown or hidden; apply gets each
// notice of changes on loop 1, rebuild each rebuild the page asks for
// (FilterPage) and onEvent, when given, the list's events. A mirror made
// before only takes the new shown state; no list leaves a page without one as
// it is. True when mirror was made now.
template <class Page>
bool FollowDeviceList(std::shared_ptr<CDeviceListMirror>& mirror, const std::shared_ptr<CDeviceListUILogic>& list,
                      const std::weak_ptr<Page>& page, void (Page::*apply)(const DeviceListNotice&),
                      void (Page::*rebuild)(const DeviceListNotice&), bool shown,
                      FollowedList which = FollowedList::Devices, void (Page::*onEvent)(DeviceListEvent) = nullptr)
{
    if (mirror) {
        mirror->SetShown(shown);
        return false;
    }
    if (!list)
        return false;
    auto call = [page](void (Page::*member)(const DeviceListNotice&)) {
        return [page, member](const DeviceListNotice& notice) {
            if (auto p = page.lock())
                ((*p).*member)(notice);
        };
    };
    CDeviceListMirror::Event event;
    if (onEvent)
        event = [page, onEvent](DeviceListEvent e) {
            if (auto p = page.lock())
                ((*p).*onEvent)(e);
        };
    mirror = std::make_shared<CDeviceListMirror>(call(apply), call(rebuild), shown, std::move(event));
    if (which == FollowedList::ResetList)
        list->AddResetListObserver(mirror);
    else
        list->AddObserver(mirror);
    return true;
}
