#pragma once
// The building tree logic's view of the page's tree control: items are the
// control's items, keys its item data, tags its menu tags.
#include "vdpproject/VDPTreeModel.h"
#include "widgets/SFTreeCtrl.h"

class QTreeWidget;

class CVDPTreeCtrlModel : public IVDPTreeModel
{
public:
    explicit CVDPTreeCtrlModel(CSFTreeCtrl* tree);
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
    // Everything below item takes its tick; the nodes above it stay as they are.
    void SetDescendantsChecked(VdpItem item, bool checked);
    void SetExpanded(VdpItem item, bool expanded) override;
    VdpItem Insert(const QString& label, VdpItem parent, VdpItem after) override;
    void Delete(VdpItem item) override;
    int ItemCount() const override;

private:
    CSFTreeCtrl* m_tree;
    QTreeWidget* m_widget;
};
