#pragma once
// The login account of the search settings, which found devices are given
// (from the settings store; the password is never logged or exported), and
// what a refused login tells about it.
#include <string>

// The configured login account, UTF-8.
std::string GetSearchLoginUser();
std::string GetSearchLoginPassword();
// The account is the configured one above.
bool IsSearchLoginAccount(const std::string& userName, const std::string& password);

// What a result adds when a device refused the account it was given: the user
// name tried (never the password) and, when that is the account above, where
// the user types it.
std::u16string RefusedAccountNote(const std::string& userName, const std::string& password);
// Its first sentence alone: the user name tried (UTF-8), or that there was none.
std::u16string TriedAccountNote(const std::string& userName);
