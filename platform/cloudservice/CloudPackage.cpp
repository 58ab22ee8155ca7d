/*
 * Builds the package as header lines, a blank line and the unchanged firmware; the MD5 covers the
 * firmware alone, not the header.
 */
#include "cloudservice/CloudPackage.h"

#include <Poco/DigestEngine.h>
#include <Poco/MD5Engine.h>

namespace cloudservice {

std::string MakeCloudPackage(const std::string& model, const std::string& version, const std::string& firmware) {
  Poco::MD5Engine md5;
  md5.update(firmware);
  return "QCLOUDPKG 1\nmodel=" + model + "\nversion=" + version + "\nmd5=" +
         Poco::DigestEngine::digestToHex(md5.digest()) + "\n\n" + firmware;
}

} // namespace cloudservice
