#pragma once
// What other pages use of the password reset: the QR and request-file dialogs
// (CreateFindPasswordDlg, CreateFindPasswordXmlDlg) and what they ask of the
// page that owns them (IPwdResetDialogOwner).
#include "pwdreset/ui/IPwdResetDialogOwner.h"
#include "pwdreset/ui/PwdResetQRDlg.h"
#include "pwdreset/ui/PwdResetXmlDlg.h"
