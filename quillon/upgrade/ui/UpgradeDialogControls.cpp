#include "upgrade/ui/UpgradeDialogControls.h"

#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFWindowStyles.h"

namespace {
std::function<bool()> g_deletionAnswer;
} // namespace

void CreateUpgradeDialog(ISFDialogEvent* sink, void* parent, int width, int height, const char16_t* title,
                         CSFDialog*& made)
{
    // A copy: building the controls reuses the translation buffers.
    const std::u16string caption = title ? title : u"";
    DialogStyle style;
    SetDialogFrameStyle(&style);
    CSFDialog* dialog = CreateSFDialog(sink, parent, 0);
    made = dialog;
    dialog->SetSkin(&style);
    dialog->MoveWindow(0, 0, width, height);
    dialog->Create(caption.c_str(), nullptr);
    dialog->SetWindowTextW(caption.c_str());
    dialog->CenterWindow(nullptr);
    dialog->SetDrawBackGround(1);
    dialog->ShowWindow(0);
}

CSFStatic* CreateUpgradeLabel(const char16_t* text, const RECT& rect, void* window)
{
    CSFStatic* label = CreateSFStatic(nullptr);
    label->Create(GetLangText(text), WS_VISIBLE, rect, window, 0);
    label->SetTextAlignFlag(2);
    return label;
}

CSFComboBox* CreateUpgradeTypeBox(unsigned int id, const RECT& rect, void* window, ISFComboBoxEvent* sink)
{
    return CreateDialogComboBox(id, rect, window, sink, {u"Main Program", u"SCM Program"});
}

CSFCheckBox* CreateClearConfigBox(unsigned int id, const RECT& rect, void* window, ISFCheckBoxEvent* sink)
{
    CSFCheckBox* box = CreateSFCheckBox(sink);
    ImageCheckBox skin = TwoStateSkin<ImageCheckBox>(u"Select_Check.png", u"Select_unCheck.png", u"", u"");
    box->SetSkin(&skin);
    box->Create("", WS_VISIBLE, rect, window, id);
    box->SetCheck(0);
    return box;
}

UpgradeSetting ReadUpgradeSetting(int deviceKind, CSFComboBox* type, CSFCheckBox* clear)
{
    UpgradeSetting setting;
    setting.deviceKind = deviceKind;
    setting.upgradeType = type ? type->GetCurSel() : -1;
    int checked = 0;
    if (clear)
        clear->GetCheck(&checked);
    setting.clearConfig = checked != 0 && setting.upgradeType == VDP_UPGRADE_MAIN_PROGRAM;
    return setting;
}

bool ConfirmConfigDeletion(const UpgradeSetting& setting, void* parent)
{
    if (!setting.clearConfig)
        return true;
    if (g_deletionAnswer)
        return g_deletionAnswer();
    const std::u16string text =
        GetLangTextString(u"The configuration of the devices will be deleted before the upgrade and cannot be "
                          u"restored. Are you sure?");
    const std::u16string title = GetLangTextString(u"Attention");
    return ShowMessageBox(text.c_str(), title.c_str(), parent, 1, 0) == 1;
}

void SetConfigDeletionQuestion(std::function<bool()> answer)
{
    g_deletionAnswer = std::move(answer);
}
