#pragma once
// The device list page's filter as data: address family tab, initialisation
// state boxes, device types of the type panel and the search text. The page
// fills it from its controls and asks it per device.
#include "corvalink/corvalink.h"
#include <set>
#include <string>

class CDeviceListFilter
{
public:
    // 4, 6, 10 (both) or 0 (neither).
    void SetIPVersionFilter(int filter) { m_ipVersion = filter; }
    // 1 "UnInit" checked, plus 2 "Init" checked.
    void SetInitFilter(int boxes) { m_initBoxes = boxes; }
    // Type names as GetDeviceTypeName gives them; empty: every type.
    void SetDeviceTypes(std::set<std::string> types) { m_types = std::move(types); }
    // UTF-8; compared without regard to ASCII letter case.
    void SetSearchText(const std::string& text);

    int GetIPVersionFilter() const { return m_ipVersion; }
    int GetInitFilter() const { return m_initBoxes; }
    const std::string& GetSearchText() const { return m_text; }

    bool Matches(const SearchDeviceRecord& record) const;

private:
    int m_ipVersion = 10;
    int m_initBoxes = 3;
    std::set<std::string> m_types;
    std::string m_text; // upper case
};
