#pragma once
// Shared by the fuzz targets: a scratch folder per process (in memory where the system offers
// one) and a check that stops the run loudly, which a fuzzer and a replay both report.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace sb::fuzz {

// A fresh folder for this process, removed at exit.
inline std::filesystem::path ScratchDir(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                      ? fs::path("/dev/shm")
                      : fs::temp_directory_path();
  fs::path dir = base / ("snackbox-fuzz-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  static std::vector<fs::path> made;
  made.push_back(dir);
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit([] {
      std::error_code e;
      for (auto& d : made) fs::remove_all(d, e);
    });
  }
  return dir;
}

inline void WriteFile(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), std::streamsize(bytes.size()));
}

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace sb::fuzz
