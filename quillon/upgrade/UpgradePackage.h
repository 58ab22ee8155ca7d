#pragma once
// Checks of the packages a batch upgrade sends: firmware packages by length
// and header, Android packages by extension, and the size rule that picks
// the 64-bit progress form. Paths are UTF-8; their length counts bytes.
#include <cstdint>
#include <string>

// The longest package path a record keeps.
constexpr size_t kMaxPackagePathBytes = 259;

struct PackageCheck {
    bool ok = false;
    const char16_t* message = nullptr; // translation key of the refusal
    const char16_t* title = nullptr;   // "Error" or "Attention"
};

// A firmware package: readable, at least 8 bytes, and a header the devices
// know. Refused otherwise, with the message to show.
PackageCheck CheckUpgradePackage(const std::string& path);

// An Android package: the path fits, the file exists and its extension is
// exactly "apk" (application) or "zip" (all-in-one).
PackageCheck CheckAppPackage(const std::string& path, bool application);

// Whether the header's first eight bytes are of a firmware package.
bool IsFirmwareHeader(const unsigned char header[8]);

// 1: the upgrade reports 64-bit sizes. Above 2147483647 bytes always; from
// 100 MiB on when the upgrade mode is the fast one; a package whose size
// cannot be read gives 0.
int32_t UpgradeLargeFileFlag(const std::string& path, bool fastMode);
