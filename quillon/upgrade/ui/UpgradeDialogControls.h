#pragma once
// Controls the two upgrade dialogs share: the labels, the upgrade-type box
// and the clear-config box, and the confirmation that deleting a door
// phone's configuration needs.
#include "upgrade/UpgradeSetting.h"
#include "widgets/SFWidgetFacade.h"

#include <functional>

// A hidden dialog in the standard frame, centred on its parent; its controls
// are built by the sink's OnInitDialog, which finds the dialog already in made.
void CreateUpgradeDialog(ISFDialogEvent* sink, void* parent, int width, int height, const char16_t* title,
                         CSFDialog*& made);
CSFStatic* CreateUpgradeLabel(const char16_t* text, const RECT& rect, void* window);
// Items "Main Program", "SCM Program"; "Main Program" selected.
CSFComboBox* CreateUpgradeTypeBox(unsigned int id, const RECT& rect, void* window, ISFComboBoxEvent* sink);
CSFCheckBox* CreateClearConfigBox(unsigned int id, const RECT& rect, void* window, ISFCheckBoxEvent* sink);

// The door-phone options as the controls show them: the configuration is
// cleared only when its box is shown (the main program) and checked.
UpgradeSetting ReadUpgradeSetting(int deviceKind, CSFComboBox* type, CSFCheckBox* clear);

// Asks before a setting that deletes the devices' configuration; true to go
// on. Settings that delete nothing pass without a question. The question is
// a message box unless a test puts its own answer in place.
bool ConfirmConfigDeletion(const UpgradeSetting& setting, void* parent);
void SetConfigDeletionQuestion(std::function<bool()> answer);
