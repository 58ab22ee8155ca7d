/*
 * Casts the main window's shared page pointer to the cloud upgrade class and reads its state, so a
 * null pointer or a page of another type gives the default probe, a null button or false.
 */
#include "CloudPageProbe.h"

#include "cloudupgrade/ui/CloudUpgradeEventImp.h"

#include <QWidget>

CloudPageProbe ProbeCloudPage(const std::shared_ptr<IMainFramePage>& page)
{
    CloudPageProbe probe;
    auto cloud = std::dynamic_pointer_cast<CCloudUpgradeEventImp>(page);
    if (!cloud)
        return probe;
    probe.isCloudPage = true;
    probe.view = dynamic_cast<QWidget*>(cloud->GetView());
    probe.contentsBuilt = cloud->IsContentsBuilt();
    probe.hasLogic = cloud->GetUILogic() != nullptr;
    probe.list = cloud->GetBuiltListCtrl();
    probe.ipColumn = CCloudUpgradeEventImp::kColIp;
    return probe;
}

CSFButton* CloudCheckButton(const std::shared_ptr<IMainFramePage>& page)
{
    auto cloud = std::dynamic_pointer_cast<CCloudUpgradeEventImp>(page);
    return cloud ? cloud->GetCheckButton() : nullptr;
}

bool CloudDialogsMade(const std::shared_ptr<IMainFramePage>& page)
{
    auto cloud = std::dynamic_pointer_cast<CCloudUpgradeEventImp>(page);
    // The account dialog is not asked for when the wait dialog comes back null.
    return cloud && cloud->GetWaitDialog() && cloud->GetAccountDlg();
}
