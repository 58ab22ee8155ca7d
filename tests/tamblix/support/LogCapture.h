// The library's diagnostic log opened into a folder of the test's own for as
// long as the object lives, so a test can read what a converter logged.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Utils/Log.h"

namespace tamblixtest {

class LogCapture {
 public:
  LogCapture() {
    static std::atomic<int> serial{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("tamblix_capture_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
    std::filesystem::remove_all(dir_);
    LogSettings s{};
    std::snprintf(s.path, sizeof s.path, "%s/capture.log", dir_.c_str());
    s.level = 3;
    open_ = LogInit(&s) == 0;
  }
  ~LogCapture() {
    LogClose();
    LogRemoveModule((dir_ / "capture.log").c_str());
    std::filesystem::remove_all(dir_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Open() const { return open_; }

  // Everything logged so far; the logger is closed on the first call.
  std::string Text() {
    LogClose();
    std::ifstream in(dir_ / "capture.log", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path dir_;
  bool open_ = false;
};

}  // namespace tamblixtest
