#include "main/MainFramePage.h"

namespace {

std::multimap<int, MainFramePageEntry>& Table()
{
    static std::multimap<int, MainFramePageEntry> table;
    return table;
}

} // namespace

bool RegisterMainFramePage(int index, int step, MainFramePageFactory factory)
{
    auto& table = Table();
    for (auto it = table.begin(); index >= 0 && it != table.end(); ++it) {
        if (it->second.index == index) {
            table.erase(it);
            break;
        }
    }
    table.emplace(step, MainFramePageEntry{index, std::move(factory)});
    return true;
}

const std::multimap<int, MainFramePageEntry>& GetRegisteredMainFramePages()
{
    return Table();
}
