// The virtual devices' firmware upgrades (entries in CorvaUpgrade.h).
#ifndef CORVALINK_UPGRADESIM_H
#define CORVALINK_UPGRADESIM_H

#include <json/json.h>

#include <string>

namespace corvalink {

// Empty when the value is a valid upgrade setting, else what is wrong with it.
std::string CheckUpgradeFaults(const Json::Value& value);
// Ends every upgrade (library cleanup); no upgrade callback runs afterwards.
void StopAllUpgrades();
// Ends every cloud download; no download callback runs afterwards.
void StopAllCloudDownloads();

} // namespace corvalink

#endif // CORVALINK_UPGRADESIM_H
