#include "vdpproject/ui/VDPTreeCtrlModel.h"

#include <QTreeWidget>

#include <vector>

namespace {
QTreeWidgetItem* Q(VdpItem item) { return static_cast<QTreeWidgetItem*>(item); }
} // namespace

CVDPTreeCtrlModel::CVDPTreeCtrlModel(CSFTreeCtrl* tree) : m_tree(tree), m_widget(dynamic_cast<QTreeWidget*>(tree)) {}

int CVDPTreeCtrlModel::ChildCount(VdpItem item) const
{
    if (!item)
        return m_widget ? m_widget->topLevelItemCount() : 0;
    return Q(item)->childCount();
}

VdpItem CVDPTreeCtrlModel::Child(VdpItem item, int index) const
{
    if (!item)
        return m_widget ? m_widget->topLevelItem(index) : nullptr;
    return Q(item)->child(index);
}

VdpItem CVDPTreeCtrlModel::Parent(VdpItem item) const { return item ? Q(item)->parent() : nullptr; }
QString CVDPTreeCtrlModel::Label(VdpItem item) const { return item ? Q(item)->text(0) : QString(); }
QString CVDPTreeCtrlModel::Key(VdpItem item) const { return m_tree->GetItemDataEx(item); }
void CVDPTreeCtrlModel::SetKey(VdpItem item, const QString& key) { m_tree->SetItemDataEx(item, key); }
QString CVDPTreeCtrlModel::Tag(VdpItem item) const { return item ? Q(item)->whatsThis(0) : QString(); }
void CVDPTreeCtrlModel::SetTag(VdpItem item, const QString& tag) { m_tree->SetMenuExTag(item, tag); }

int CVDPTreeCtrlModel::CheckState(VdpItem item) const
{
    if (!item)
        return 0;
    switch (Q(item)->checkState(0)) {
    case Qt::Checked:
        return 2;
    case Qt::PartiallyChecked:
        return 1;
    default:
        return 0;
    }
}

// Checking through the control also selects; the page shows checks, not selections.
void CVDPTreeCtrlModel::SetChecked(VdpItem item, bool checked)
{
    m_tree->SetCheck(item, checked ? 1 : 0);
    if (m_widget)
        m_widget->clearSelection();
}

void CVDPTreeCtrlModel::SetBranchChecked(VdpItem item, bool checked)
{
    m_tree->SetCheckedAuto(1);
    m_tree->SetCheck(item, checked ? 1 : 0);
    m_tree->SetCheckedAuto(0);
    if (m_widget)
        m_widget->clearSelection();
}

void CVDPTreeCtrlModel::SetDescendantsChecked(VdpItem item, bool checked)
{
    if (!item)
        return;
    std::vector<QTreeWidgetItem*> pending{Q(item)};
    while (!pending.empty()) {
        QTreeWidgetItem* parent = pending.back();
        pending.pop_back();
        for (int i = 0; i < parent->childCount(); ++i) {
            QTreeWidgetItem* child = parent->child(i);
            // Items without a box (a bound device's) keep none.
            if (child->data(0, Qt::CheckStateRole).isValid() &&
                child->checkState(0) != (checked ? Qt::Checked : Qt::Unchecked))
                m_tree->SetCheck(child, checked ? 1 : 0);
            pending.push_back(child);
        }
    }
    if (m_widget)
        m_widget->clearSelection();
}

void CVDPTreeCtrlModel::SetExpanded(VdpItem item, bool expanded) { m_tree->SetExpang(item, expanded); }

VdpItem CVDPTreeCtrlModel::Insert(const QString& label, VdpItem parent, VdpItem after)
{
    const std::u16string text = label.toStdU16String();
    void* where = parent ? parent : SFTREE_ROOT;
    void* position = after == VDP_INSERT_LAST ? SFTREE_LAST : after == VDP_INSERT_FIRST ? (parent ? parent : nullptr) : after;
    return m_tree->InsertItem(text.c_str(), where, position);
}

void CVDPTreeCtrlModel::Delete(VdpItem item) { m_tree->DeleteItem(item, nullptr); }
int CVDPTreeCtrlModel::ItemCount() const { return static_cast<int>(m_tree->GetCount()); }
