// The system's folders stand on each other in the order the top CMakeLists.txt links them: a
// file may include headers of its own folder and of the folders its folder is linked on, never of
// a folder above it. A header placed too high (a signature that screens and layouts share, kept
// among the layouts) would let a screen include upwards and tie the lower library to the upper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string folder;
  std::set<std::string> deps;  // the korva_ targets it links on directly
};

// korva_layer(<name> <folder> DEPS ...) lines of the top CMakeLists.txt, by target name.
std::map<std::string, Layer> ReadLayers(const fs::path& root) {
  std::ifstream in(root / "CMakeLists.txt");
  std::stringstream text;
  text << in.rdbuf();
  std::map<std::string, Layer> layers;
  const std::regex call(R"(korva_layer\(\s*(\w+)\s+(\S+)([^)]*)\))");
  const std::string source = text.str();
  for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
    Layer layer{(*it)[2].str(), {}};
    std::istringstream words((*it)[3].str());
    for (std::string word; words >> word;)
      if (word.rfind("korva_", 0) == 0) layer.deps.insert(word.substr(6));
    layers[(*it)[1].str()] = layer;
  }
  return layers;
}

// Every layer reachable from `name` through its links, itself included.
std::set<std::string> Reachable(const std::map<std::string, Layer>& layers, const std::string& name) {
  std::set<std::string> seen;
  std::vector<std::string> open{name};
  while (!open.empty()) {
    std::string next = open.back();
    open.pop_back();
    if (!seen.insert(next).second) continue;
    auto found = layers.find(next);
    if (found != layers.end())
      for (const std::string& dep : found->second.deps) open.push_back(dep);
  }
  return seen;
}

// The layer whose folder holds `path` (relative to the source root), the deepest folder winning;
// empty when no layer holds it.
std::string LayerOf(const std::map<std::string, Layer>& layers, const std::string& path) {
  std::string best;
  size_t bestLength = 0;
  for (const auto& [name, layer] : layers) {
    const std::string prefix = layer.folder + "/";
    if (path.rfind(prefix, 0) == 0 && prefix.size() > bestLength) {
      best = name;
      bestLength = prefix.size();
    }
  }
  return best;
}

TEST(LayerIncludes, NoFileIncludesAHeaderOfAFolderAboveIt) {
  const fs::path root = KORVA_SOURCE_DIR;
  const auto layers = ReadLayers(root);
  ASSERT_TRUE(layers.count("frame") && layers.count("invoicing") && layers.count("layouts"))
      << "the layer list of CMakeLists.txt was not read";

  const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
  std::vector<std::string> upwards;
  for (const auto& [name, layer] : layers) {
    const std::set<std::string> allowed = Reachable(layers, name);
    for (const auto& entry : fs::recursive_directory_iterator(root / layer.folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      if (LayerOf(layers, file) != name) continue;  // a nested layer's file is checked as its own
      std::ifstream in(entry.path());
      int lineNumber = 0;
      for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string target = LayerOf(layers, match[1].str());
        if (!target.empty() && !allowed.count(target))
          upwards.push_back(file + ":" + std::to_string(lineNumber) + " includes " + match[1].str());
      }
    }
  }
  std::string listed;
  for (const std::string& line : upwards) listed += "\n  " + line;
  EXPECT_TRUE(upwards.empty()) << "includes that run up the layers:" << listed;
}

}  // namespace
