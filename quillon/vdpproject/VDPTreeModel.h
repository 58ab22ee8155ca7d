// In this file: CVDPMemoryTree.
#pragma once
// What the building tree logic needs of a tree: items with a label, a key
// (the node key), a menu tag, a check state and an expanded state, in a
// parent-child order. The page's tree control serves it; tests and the
// benchmark use the tree in memory below.
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

typedef void* VdpItem;
// Insert positions besides "right behind that child".
#define VDP_INSERT_FIRST (reinterpret_cast<VdpItem>(static_cast<uintptr_t>(1)))
#define VDP_INSERT_LAST (reinterpret_cast<VdpItem>(static_cast<uintptr_t>(2)))

class IVDPTreeModel
{
public:
    virtual ~IVDPTreeModel() = default;
    // Children of an item; of the top level for a null item.
    virtual int ChildCount(VdpItem item) const = 0;
    virtual VdpItem Child(VdpItem item, int index) const = 0;
    // Null for a top-level item.
    virtual VdpItem Parent(VdpItem item) const = 0;
    virtual QString Label(VdpItem item) const = 0;
    virtual QString Key(VdpItem item) const = 0;
    virtual void SetKey(VdpItem item, const QString& key) = 0;
    virtual QString Tag(VdpItem item) const = 0;
    virtual void SetTag(VdpItem item, const QString& tag) = 0;
    // 0 unchecked, 1 partly checked, 2 checked.
    virtual int CheckState(VdpItem item) const = 0;
    virtual void SetChecked(VdpItem item, bool checked) = 0;
    // The item and its whole branch.
    virtual void SetBranchChecked(VdpItem item, bool checked) = 0;
    virtual void SetExpanded(VdpItem item, bool expanded) = 0;
    // A new item below parent (null: top level): as first child
    // (VDP_INSERT_FIRST), as last (VDP_INSERT_LAST) or right behind the child after.
    virtual VdpItem Insert(const QString& label, VdpItem parent, VdpItem after) = 0;
    // Removes the item with its branch.
    virtual void Delete(VdpItem item) = 0;
    // 0 for an empty tree, else a positive count (callers tell only the two apart).
    virtual int ItemCount() const = 0;
};

// Every item in tree order (each item before its children).
std::vector<VdpItem> TreeItems(const IVDPTreeModel& tree);

// A tree held in memory.
class CVDPMemoryTree : public IVDPTreeModel
{
public:
    CVDPMemoryTree();
    ~CVDPMemoryTree() override;
    int ChildCount(VdpItem item) const override;
    VdpItem Child(VdpItem item, int index) const override;
    VdpItem Parent(VdpItem item) const override;
    QString Label(VdpItem item) const override;
    QString Key(VdpItem item) const override;
    void SetKey(VdpItem item, const QString& key) override;
    QString Tag(VdpItem item) const override;
    void SetTag(VdpItem item, const QString& tag) override;
    int CheckState(VdpItem item) const override;
    void SetChecked(VdpItem item, bool checked) override;
    void SetBranchChecked(VdpItem item, bool checked) override;
    void SetExpanded(VdpItem item, bool expanded) override;
    bool IsExpanded(VdpItem item) const;
    VdpItem Insert(const QString& label, VdpItem parent, VdpItem after) override;
    void Delete(VdpItem item) override;
    int ItemCount() const override;

private:
    struct Node;
    Node* N(VdpItem item) const { return item ? static_cast<Node*>(item) : m_top.get(); }
    std::unique_ptr<Node> m_top;
    int m_count = 0;
};
