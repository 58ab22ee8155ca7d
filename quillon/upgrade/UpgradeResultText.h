#pragma once
// The texts of an upgrade's result codes (0 success, 1 to 6 the failures, 7 and
// up a failed login), shared by the batch and the cloud upgrade pages.
const char16_t* UpgradeResultText(int code);
// The device refused the account (wrong password, no such user).
bool IsUpgradeAccountRefused(int code);
