// Loading a scene in-process (the load and the first frame, whose first activations build what
// the scene shows), beside parsing the same JSON files with nlohmann alone (the scene file and
// every prefab file it reaches, each read and parsed once).
//
// `--levels 1,19,76` also loads variants of the gameplay scene whose level list holds that many
// levels (the real ones repeated, in a copy of the assets folder): each load beside the load of
// the real scene in the same run, which it should match within 20 %.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BenchUtil.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/scene/World.h"
#include "platform/services/AssetDir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The prefabs a load reads: those of instances built on demand go to `deferred`, in order.
void CollectPrefabs(const nlohmann::json& j, std::set<std::string>& out,
                    std::vector<std::string>& deferred) {
  if (j.is_object()) {
    auto it = j.find("prefab");
    if (it != j.end() && it->is_string()) {
      if (j.value("deferred", false))
        deferred.push_back(it->get<std::string>());
      else
        out.insert(it->get<std::string>());
    }
    for (auto& [k, v] : j.items()) CollectPrefabs(v, out, deferred);
  } else if (j.is_array()) {
    for (auto& v : j) CollectPrefabs(v, out, deferred);
  }
}

// The load and the first frame, in milliseconds; negative when the scene did not load.
double LoadMs(const fs::path& root, const std::string& scene, size_t* objects) {
  sb::HeadlessServices svc;
  svc.settings.SetInt("FirstPlay", 1);
  svc.settings.SetInt("Level_Number", 1);
  sb::World w(svc.services());
  w.SetAssetRoot(root);
  double t0 = bench::NowMs();
  if (!w.LoadSceneNow(scene)) return -1;
  w.StepFixed();
  double ms = bench::NowMs() - t0;
  if (objects) *objects = w.objectCount();
  return ms;
}

// A gameplay scene listing `count` levels: the real list repeated, each copy under its own name.
nlohmann::json GameplayWith(const nlohmann::json& real, size_t count) {
  nlohmann::json out = real;
  for (auto& o : out["objects"]) {
    if (o.value("name", "") == "Levels" && o.contains("children")) {
      nlohmann::json kids = nlohmann::json::array();
      const auto& have = o["children"];
      for (size_t i = 0; i < count; ++i) {
        nlohmann::json k = have[i % have.size()];
        k["name"] = k.value("name", "Level") + "_" + std::to_string(i);
        kids.push_back(std::move(k));
      }
      o["children"] = std::move(kids);
    }
  }
  // The level controller's records point at the renamed roots, in the same order.
  std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& j) {
    if (j.is_object()) {
      if (j.contains("AllLevelsData") && j["AllLevelsData"].is_array()) {
        nlohmann::json recs = nlohmann::json::array();
        const auto& have = j["AllLevelsData"];
        for (size_t i = 0; i < count; ++i) {
          nlohmann::json r = have[i % have.size()];
          std::string ref = r["Levels"]["ref"].get<std::string>();
          r["Levels"]["ref"] = ref + "_" + std::to_string(i);
          recs.push_back(std::move(r));
        }
        j["AllLevelsData"] = std::move(recs);
      }
      for (auto& [k, v] : j.items()) walk(v);
    } else if (j.is_array()) {
      for (auto& v : j) walk(v);
    }
  };
  walk(out);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene = "04Gameplay";
  int runs = 15;
  std::vector<size_t> counts;
  std::vector<std::string> plain;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
      std::stringstream list(argv[++i]);
      for (std::string n; std::getline(list, n, ',');) counts.push_back(std::stoul(n));
    } else {
      plain.emplace_back(argv[i]);
    }
  }
  if (!plain.empty()) scene = plain[0];
  if (plain.size() > 1) runs = std::stoi(plain[1]);
  sb::RegisterGameTypes();
  fs::path root = sb::BuiltInAssetDir();

  // The files the load reads: the scene's, and of its deferred instances the first one's (the
  // level played).
  std::set<std::string> files;
  std::string sceneFile;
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
    sceneFile = entry->file;
    std::set<std::string> todo{entry->file};
    bool first = true;
    while (!todo.empty()) {
      std::string f = *todo.begin();
      todo.erase(todo.begin());
      if (!files.insert(f).second) continue;
      std::set<std::string> more;
      std::vector<std::string> deferred;
      CollectPrefabs(nlohmann::json::parse(ReadFile(root / f)), more, deferred);
      if (first && !deferred.empty()) more.insert(deferred.front());
      first = false;
      for (auto& m : more)
        if (!files.count(m)) todo.insert(m);
    }
  }

  // Variants in a copy of the assets folder (the loader keeps to its own folder).
  fs::path copy;
  if (!counts.empty()) {
    copy = fs::temp_directory_path() / ("snackbox-load-bench-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::copy(root, copy, fs::copy_options::recursive);
    nlohmann::json real = nlohmann::json::parse(ReadFile(root / sceneFile));
    auto catalogue = nlohmann::json::parse(ReadFile(root / "scenes/catalogue.json"));
    for (size_t n : counts) {
      std::string name = "LoadBench" + std::to_string(n);
      std::ofstream(copy / "scenes" / (name + ".json")) << GameplayWith(real, n).dump();
      catalogue["scenes"].push_back({{"name", name}, {"file", "scenes/" + name + ".json"}});
    }
    std::ofstream(copy / "scenes/catalogue.json") << catalogue.dump();
  }

  std::vector<double> load, parse;
  std::vector<std::vector<double>> variants(counts.size());
  size_t objects = 0;
  for (int i = 0; i < runs; ++i) {
    double t0 = bench::NowMs();
    for (auto& f : files) {
      auto j = nlohmann::json::parse(ReadFile(root / f));
      if (j.is_discarded()) return 1;
    }
    parse.push_back(bench::NowMs() - t0);
    double ms = LoadMs(root, scene, &objects);
    if (ms < 0) {
      std::fprintf(stderr, "%s did not load\n", scene.c_str());
      return 1;
    }
    load.push_back(ms);
    for (size_t v = 0; v < counts.size(); ++v) {
      double vms = LoadMs(copy, "LoadBench" + std::to_string(counts[v]), nullptr);
      if (vms < 0) {
        std::fprintf(stderr, "the variant with %zu levels did not load\n", counts[v]);
        return 1;
      }
      variants[v].push_back(vms);
    }
  }
  if (!copy.empty()) fs::remove_all(copy);
  std::printf("%s: %zu files, %zu objects after the first frame\n", scene.c_str(), files.size(),
              objects);
  std::string what = "load of " + scene + " vs nlohmann parse";
  bench::Row(what.c_str(), bench::Median(load), "ms", bench::Median(parse), "parse", 2.0, true);
  for (size_t v = 0; v < counts.size(); ++v) {
    std::string vwhat = "load with " + std::to_string(counts[v]) + " levels vs the real scene";
    bench::Row(vwhat.c_str(), bench::Median(variants[v]), "ms", bench::Median(load), "real scene",
               "ratio", 0.8, 1.2);
  }
  return 0;
}
