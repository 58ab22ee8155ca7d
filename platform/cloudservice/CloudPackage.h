// The firmware package of the cloud upgrade service: a short header that names
// the device model and version it is for and the MD5 of the firmware that
// follows. The virtual devices check both before they take a package.
#ifndef CLOUDSERVICE_CLOUDPACKAGE_H
#define CLOUDSERVICE_CLOUDPACKAGE_H

#include <string>

namespace cloudservice {

std::string MakeCloudPackage(const std::string& model, const std::string& version, const std::string& firmware);

} // namespace cloudservice

#endif
