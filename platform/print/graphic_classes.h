#pragma once
// The report engine's list of graphic classes: the picture kinds a report image may hold, each
// under a name ("JPEG", "PNG") with the class that reads it. A library's units register the
// classes they need as it loads; registering a name that is already listed replaces its class.
#include <string>
#include <string_view>
#include <vector>

namespace korva::print {

struct GraphicClass {
  std::string ClassName;
  // Whether the bytes hold a picture of this class (by their signature).
  bool (*Recognises)(std::string_view bytes) = nullptr;
};

// The class that reads JPEG pictures.
GraphicClass JpegImageClass();

class GraphicClassRegistry {
 public:
  // Replaces the class of a listed name, else adds the name.
  void Register(const std::string& name, GraphicClass graphicClass);
  // nullptr when the name is not listed.
  const GraphicClass* Find(const std::string& name) const;
  // The listed name whose class recognises the bytes; "" when none does.
  std::string NameOf(std::string_view bytes) const;
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    std::string name;
    GraphicClass graphicClass;
  };
  std::vector<Entry> entries_;
};

// The library's one list.
GraphicClassRegistry& GraphicClasses();

}  // namespace korva::print
