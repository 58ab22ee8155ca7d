#pragma once
// Certificate files of a folder by the device each belongs to: the subject's
// common name up to its first "_" is the device's GB28181 ID.
#include <map>
#include <string>

// The subject common name of a PEM or DER certificate file; false when the
// file holds no certificate (or no common name).
bool ReadCertificateCommonName(const std::string& path, std::string* name);
// Walks the folder and its subfolders for ".pem", ".cer", ".der" and ".crt"
// files (a later file of the same device replaces an earlier one; files whose
// common name has no "_" are skipped). False when the folder cannot be read.
bool ScanCertificateFolder(const std::string& folder, std::map<std::string, std::string>* files);
