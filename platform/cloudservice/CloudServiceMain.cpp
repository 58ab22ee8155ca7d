// quillon-cloudservice --ip 127.0.0.1 --port N --cert F --key F --catalogue F
// Serves the cloud upgrade stand-in until it is ended (SIGINT or SIGTERM).
#include "cloudservice/CloudService.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {
// Written by the signal handler and read by main's wait loop; volatile sig_atomic_t is a type that
// a handler may write without undefined behaviour.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
} // namespace

int main(int argc, char** argv) {
  std::string ip = "127.0.0.1", cert, key, catalogue;
  int port = 0;
  // Options come as name and value pairs, so i steps by two; an option given twice keeps its last
  // value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--ip") ip = value;
    else if (name == "--port") port = std::atoi(value.c_str());
    else if (name == "--cert") cert = value;
    else if (name == "--key") key = value;
    else if (name == "--catalogue") catalogue = value;
    else {
      std::fprintf(stderr, "unknown option %s\n", name.c_str());
      return 2;
    }
  }
  cloudservice::CCloudService service;
  if (!catalogue.empty()) {
    std::ifstream in(catalogue);
    Json::Value value;
    std::string error;
    Json::CharReaderBuilder builder;
    // LoadCatalogue runs only when the parse succeeded, and whichever of the two fails leaves its
    // reason in error for the message below.
    if (!Json::parseFromStream(builder, in, &value, &error) || !service.LoadCatalogue(value, &error)) {
      std::fprintf(stderr, "catalogue %s: %s\n", catalogue.c_str(), error.c_str());
      return 2;
    }
  }
  std::string error;
  if (!service.Start(ip, port, cert, key, &error)) {
    std::fprintf(stderr, "cloud service: %s\n", error.c_str());
    return 1;
  }
  // Printed after Start because with port 0 the port is not known earlier; the flush sends the
  // line out at once when stdout is a pipe, which is buffered in blocks.
  std::printf("%s\n", service.BaseUrl().c_str());
  std::fflush(stdout);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  while (!g_stop) ::pause();
  service.Stop();
  return 0;
}
