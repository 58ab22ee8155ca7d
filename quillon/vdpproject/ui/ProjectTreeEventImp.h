#pragma once
// The building tree of the project configuration page: the imported project
// devices by project, (issue,) building, unit and kind, one item per device
// labelled with its address and with its serial number as tooltip. A search
// box above it hands its text to the page's filter. Interface thread only.
#include "excel/ProjectRecords.h"
#include "vdpproject/ui/SearchTreeRow.h"
#include "widgets/SFWidgetFacade.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

// What the panel asks of its page.
class IProjectTreePage
{
public:
    virtual ~IProjectTreePage() = default;
    virtual bool IsOperating() const = 0;
    virtual void FilterProjectTree(std::string keyword) = 0;
    virtual void ShowDeviceResultDetails(int32_t item, const std::u16string& text) = 0;
};

enum PROJECT_TREE_ID {
    PROJECT_TREE_ID_VIEW = 1536,
    PROJECT_TREE_ID_SEARCH_EDIT = 1537,
    PROJECT_TREE_ID_TREE = 1538,
    PROJECT_TREE_ID_SEARCH = 1063,
};

class CProjectTreeEventImp : public ISFViewEvent,
                             public ISFTreeCtrlEvent,
                             public ISFEditCtrlEvent,
                             public std::enable_shared_from_this<CProjectTreeEventImp>
{
public:
    static std::shared_ptr<CProjectTreeEventImp> CreateInstance(const std::weak_ptr<IProjectTreePage>& page,
                                                                void* parentWindow);
    explicit CProjectTreeEventImp(const std::weak_ptr<IProjectTreePage>& page);
    ~CProjectTreeEventImp() override;

    CSFView* GetWnd() const { return m_pView; }
    CSFTreeCtrl* GetTreeCtrl() const { return m_pTree; }
    CSFEditCtrl* GetSearchEdit() const { return m_row.search; }

    int OnCreate() override;
    void OnSize(unsigned int type, int width, int height) override;
    void OnItemDbClick(void* item, POINT& point) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;

    // Adds a device under its project; returns its item's number (0: none).
    // Item numbers stay valid until the tree is emptied.
    int32_t AddProjectDevice(const std::string& projectName, const PROJECT_DEVICE_INFO_EX* device, int unused = 0);
    void ClearTree();
    void ClearSearchText();
    void OnSearch();

    // The tree item of an item number (null when the tree no longer holds it).
    void* Item(int32_t number) const;
    int32_t NumberOf(void* item) const;
    // The device items a run walks: below each project, its items of data 2
    // and, below every other child, the items three levels down (four with
    // the issue level).
    std::vector<void*> DeviceItems(int32_t language) const;

    SF_BEGIN_MSG_MAP(CProjectTreeEventImp)
        SF_ON_COMMAND(PROJECT_TREE_ID_SEARCH, OnSearch)
    SF_END_MSG_MAP()

private:
    void* FindOrInsert(const QString& text, void* parent);
    void* Insert(const QString& text, void* parent);
    int32_t Number(void* item);

    std::weak_ptr<IProjectTreePage> m_page;
    CSFView* m_pView = nullptr;
    SearchTreeRow m_row;
    CSFTreeCtrl* m_pTree = nullptr;
    std::map<int32_t, void*> m_items;
    std::map<void*, int32_t> m_numbers;
    int32_t m_nextNumber = 1;
    // Every item this panel made, by parent and text, so that a lookup costs
    // no walk over the parent's children (an import of thousands of devices
    // in one unit); and the items below which an item without text stands.
    QHash<QPair<quintptr, QString>, void*> m_children;
    QSet<void*> m_emptyTextBelow;
};
