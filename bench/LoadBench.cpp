// Loading the gameplay scene in-process, beside parsing the same JSON files with nlohmann alone
// (the scene file and every prefab file it reaches, each read and parsed once).
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "BenchUtil.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/scene/World.h"
#include "platform/services/AssetDir.h"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void CollectPrefabs(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    auto it = j.find("prefab");
    if (it != j.end() && it->is_string()) out.insert(it->get<std::string>());
    for (auto& [k, v] : j.items()) CollectPrefabs(v, out);
  } else if (j.is_array()) {
    for (auto& v : j) CollectPrefabs(v, out);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene = argc > 1 ? argv[1] : "04Gameplay";
  int runs = argc > 2 ? std::stoi(argv[2]) : 15;
  sb::RegisterGameTypes();
  std::filesystem::path root = sb::BuiltInAssetDir();

  // The files the scene reaches.
  std::set<std::string> files;
  {
    sb::HeadlessServices svc;
    sb::World w(svc.services());
    w.SetAssetRoot(root);
    auto index = w.catalogue().IndexOf(scene);
    const sb::SceneEntry* entry = index ? w.catalogue().At(*index) : nullptr;
    if (!entry) {
      std::fprintf(stderr, "no scene %s\n", scene.c_str());
      return 1;
    }
    std::set<std::string> todo{entry->file};
    while (!todo.empty()) {
      std::string f = *todo.begin();
      todo.erase(todo.begin());
      if (!files.insert(f).second) continue;
      std::set<std::string> more;
      CollectPrefabs(nlohmann::json::parse(ReadFile(root / f)), more);
      for (auto& m : more)
        if (!files.count(m)) todo.insert(m);
    }
  }

  std::vector<double> load, parse;
  size_t objects = 0;
  for (int i = 0; i < runs; ++i) {
    double t0 = bench::NowMs();
    for (auto& f : files) {
      auto j = nlohmann::json::parse(ReadFile(root / f));
      if (j.is_discarded()) return 1;
    }
    parse.push_back(bench::NowMs() - t0);

    sb::HeadlessServices svc;
    sb::World w(svc.services());
    w.SetAssetRoot(root);
    double t1 = bench::NowMs();
    if (!w.LoadSceneNow(scene)) {
      std::fprintf(stderr, "%s did not load\n", scene.c_str());
      return 1;
    }
    load.push_back(bench::NowMs() - t1);
    objects = w.objectCount();
  }
  std::printf("%s: %zu files, %zu objects after load\n", scene.c_str(), files.size(), objects);
  std::string what = "load of " + scene + " vs nlohmann parse";
  bench::Row(what.c_str(), bench::Median(load), "ms", bench::Median(parse), "parse", 2.0, true);
  return 0;
}
