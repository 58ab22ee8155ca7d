#pragma once
// The cloud upgrade page as the main window holds it, seen from a test whose
// file also names the batch upgrade page (their headers cannot meet).
#include "main/MainFramePage.h"

#include <memory>

class QWidget;
class CSFListCtrl;
class CSFButton;

struct CloudPageProbe {
    bool isCloudPage = false;
    QWidget* view = nullptr;
    bool contentsBuilt = false;
    bool hasLogic = false;
    CSFListCtrl* list = nullptr; // null until built
    int ipColumn = 0;
};

// Builds nothing.
CloudPageProbe ProbeCloudPage(const std::shared_ptr<IMainFramePage>& page);
// The page's check button and its dialogs (made when missing).
CSFButton* CloudCheckButton(const std::shared_ptr<IMainFramePage>& page);
bool CloudDialogsMade(const std::shared_ptr<IMainFramePage>& page);
