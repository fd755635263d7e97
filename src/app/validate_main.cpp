// Checks every scene and prefab file of an assets folder; exit 0 only when all are sound.
#include <cstdio>
#include <filesystem>

#include "game/GameTypes.h"
#include "platform/services/AssetDir.h"
#include "tools/Validate.h"

int main(int argc, char** argv) {
  sb::RegisterGameTypes();
  std::filesystem::path root = argc > 1 ? argv[1] : sb::BuiltInAssetDir();
  if (!std::filesystem::is_directory(root)) {
    std::fprintf(stderr, "%s: not a folder\n", root.string().c_str());
    return 2;
  }
  auto problems = sb::ValidateTree(root);
  for (auto& p : problems) std::printf("%s\n", p.c_str());
  if (problems.empty()) std::printf("all scene and prefab files are sound\n");
  return problems.empty() ? 0 : 1;
}
