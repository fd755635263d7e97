// Fuzz target: the settings file as found on disk. Whatever the bytes, loading keeps them (read
// whole, or kept aside unchanged), and the store then saves and reads back.
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "platform/services/FileSettings.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir = sb::fuzz::ScratchDir("settings");
  const fs::path file = dir / "settings.json";
  std::string bytes(reinterpret_cast<const char*>(data), size);
  sb::fuzz::WriteFile(file, bytes);

  sb::FileSettings first(file);
  if (!first.setAside().empty() && Read(first.setAside()) != bytes)
    sb::fuzz::Fail("the file kept aside differs from the one found");
  auto loaded = first.values();
  first.SetInt("FuzzProbe", 12345);
  if (!first.lastWriteOk()) sb::fuzz::Fail("the store could not save");

  sb::FileSettings again(file);
  if (!again.setAside().empty()) sb::fuzz::Fail("a file the store wrote was refused");
  loaded["FuzzProbe"] = 12345;
  if (again.values() != loaded) sb::fuzz::Fail("values changed across a save");
  std::error_code ec;
  if (!first.setAside().empty()) fs::remove(first.setAside(), ec);
  return 0;
}
