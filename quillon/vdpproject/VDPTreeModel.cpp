// In this file: CVDPMemoryTree.
#include "vdpproject/VDPTreeModel.h"

#include <algorithm>

std::vector<VdpItem> TreeItems(const IVDPTreeModel& tree)
{
    std::vector<VdpItem> items;
    std::vector<VdpItem> stack;
    for (int i = tree.ChildCount(nullptr) - 1; i >= 0; --i)
        stack.push_back(tree.Child(nullptr, i));
    while (!stack.empty()) {
        VdpItem item = stack.back();
        stack.pop_back();
        items.push_back(item);
        for (int i = tree.ChildCount(item) - 1; i >= 0; --i)
            stack.push_back(tree.Child(item, i));
    }
    return items;
}

struct CVDPMemoryTree::Node {
    QString label, key, tag;
    int check = 0;
    bool expanded = false;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
};

CVDPMemoryTree::CVDPMemoryTree() : m_top(new Node) {}
CVDPMemoryTree::~CVDPMemoryTree() = default;

int CVDPMemoryTree::ChildCount(VdpItem item) const { return static_cast<int>(N(item)->children.size()); }

VdpItem CVDPMemoryTree::Child(VdpItem item, int index) const
{
    const auto& c = N(item)->children;
    return index >= 0 && index < static_cast<int>(c.size()) ? c[static_cast<size_t>(index)].get() : nullptr;
}

VdpItem CVDPMemoryTree::Parent(VdpItem item) const
{
    Node* p = item ? N(item)->parent : nullptr;
    return p == m_top.get() ? nullptr : p;
}

QString CVDPMemoryTree::Label(VdpItem item) const { return item ? N(item)->label : QString(); }
QString CVDPMemoryTree::Key(VdpItem item) const { return item ? N(item)->key : QString(); }
void CVDPMemoryTree::SetKey(VdpItem item, const QString& key)
{
    if (item)
        N(item)->key = key;
}
QString CVDPMemoryTree::Tag(VdpItem item) const { return item ? N(item)->tag : QString(); }
void CVDPMemoryTree::SetTag(VdpItem item, const QString& tag)
{
    if (item)
        N(item)->tag = tag;
}
int CVDPMemoryTree::CheckState(VdpItem item) const { return item ? N(item)->check : 0; }
void CVDPMemoryTree::SetChecked(VdpItem item, bool checked)
{
    if (item)
        N(item)->check = checked ? 2 : 0;
}

void CVDPMemoryTree::SetBranchChecked(VdpItem item, bool checked)
{
    if (!item)
        return;
    std::vector<Node*> stack{N(item)};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->check = checked ? 2 : 0;
        for (auto& c : n->children)
            stack.push_back(c.get());
    }
    // The ancestors follow their children, as a tree with check propagation does.
    for (Node* p = N(item)->parent; p && p != m_top.get(); p = p->parent) {
        bool all = true, none = true;
        for (auto& c : p->children) {
            all = all && c->check == 2;
            none = none && c->check == 0;
        }
        p->check = all ? 2 : none ? 0 : 1;
    }
}

void CVDPMemoryTree::SetExpanded(VdpItem item, bool expanded)
{
    if (item)
        N(item)->expanded = expanded;
}
bool CVDPMemoryTree::IsExpanded(VdpItem item) const { return item && N(item)->expanded; }

VdpItem CVDPMemoryTree::Insert(const QString& label, VdpItem parent, VdpItem after)
{
    Node* p = N(parent);
    std::unique_ptr<Node> n(new Node);
    n->label = label;
    n->parent = p;
    Node* raw = n.get();
    auto& c = p->children;
    if (after == VDP_INSERT_FIRST) {
        c.insert(c.begin(), std::move(n));
    } else {
        auto it = std::find_if(c.begin(), c.end(), [&](const std::unique_ptr<Node>& x) { return x.get() == after; });
        c.insert(it == c.end() ? c.end() : it + 1, std::move(n));
    }
    ++m_count;
    return raw;
}

void CVDPMemoryTree::Delete(VdpItem item)
{
    if (!item)
        return;
    Node* n = N(item);
    int removed = 0;
    std::vector<Node*> stack{n};
    while (!stack.empty()) {
        Node* x = stack.back();
        stack.pop_back();
        ++removed;
        for (auto& c : x->children)
            stack.push_back(c.get());
    }
    auto& siblings = n->parent->children;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                  [&](const std::unique_ptr<Node>& x) { return x.get() == n; }),
                   siblings.end());
    m_count -= removed;
}

int CVDPMemoryTree::ItemCount() const { return m_count; }
