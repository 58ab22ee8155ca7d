// The CGI web service of the virtual devices whose address is a loopback
// address (127.0.0.0/8): HTTP on the device's web port and HTTPS on its
// HTTPS port, Digest logins against its accounts (Basic only over HTTPS), the
// CGI vocabulary of the README, its web faults and a log of the requests.
// Devices on any other address serve nothing: no socket leaves loopback.
#ifndef CORVALINK_WEBSERVICE_H
#define CORVALINK_WEBSERVICE_H

#include "corvalink/FleetLoader.h"

#include <string>

namespace corvalink {

// Starts the servers that the fleet's loopback devices need and stops those no
// device needs any more. Called with the library's lock held: it never waits
// for a request under way, only for the listening threads.
void WebSyncFleet(const DeviceList& devices);

// Opens the web service of the device at ip when it is not open (a fleet of
// many loopback devices opens them only as they are asked for, a bounded
// number at a time). Called with the library's lock held.
void WebDemand(const std::string& ip);

// The request log as a JSON array (oldest first), and its reset.
std::string WebLogJson();
void WebClearLog();

// One CGI request of the vocabulary, answered from the device (the caller holds
// the lock): the status and the reply text. path is "/cgi-bin/…", query the
// decoded pairs in order.
struct WebAnswer {
  int status = 200;
  std::string text;
};
WebAnswer WebAnswerCgi(VirtualDevice& dev, const std::string& path,
                       const std::vector<std::pair<std::string, std::string>>& query);

} // namespace corvalink

#endif // CORVALINK_WEBSERVICE_H
