// The CGI web service of the virtual devices whose address is a loopback
// address (127.0.0.0/8): HTTP on the device's web port and HTTPS on its
// HTTPS port, Digest logins against its accounts (Basic only over HTTPS), the
// CGI vocabulary of the README, its web faults and a log of the requests.
// Devices on any other address serve nothing: no socket leaves loopback.
#ifndef CORVALINK_WEBSERVICE_H
#define CORVALINK_WEBSERVICE_H

#include "corvalink/FleetLoader.h"
#include "corvalink/NetModule.h"

#include <string>

namespace corvalink {

// The servers that the fleet's loopback devices need. A fleet not yet in use
// needs no lock: a large one's is made where it was read, off the lock.
WebFleet WebFleetOf(const DeviceList& devices);
// Loads the network module ahead of a fleet that needs it (off the lock).
void WebPrepare(const WebFleet& fleet);
// Starts the servers that fleet needs and stops those no device needs any
// more; fleet then holds what was served before, for the caller to free once
// it has let go of the lock (a site-sized fleet takes a while to free).
// Called with the library's lock held: it never waits for a request under
// way, only for the listening threads, and costs no more than the servers open.
void WebSyncFleet(WebFleet& fleet);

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
