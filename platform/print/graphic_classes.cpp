#include "platform/print/graphic_classes.h"

namespace korva::print {

namespace {

bool IsJpeg(std::string_view bytes) {
  return bytes.size() > 3 && bytes.substr(0, 3) == std::string_view("\xFF\xD8\xFF", 3);
}

}  // namespace

GraphicClass JpegImageClass() { return {"TJPEGImage", &IsJpeg}; }

void GraphicClassRegistry::Register(const std::string& name, GraphicClass graphicClass) {
  for (Entry& entry : entries_) {
    if (entry.name == name) {
      entry.graphicClass = std::move(graphicClass);
      return;
    }
  }
  entries_.push_back({name, std::move(graphicClass)});
}

const GraphicClass* GraphicClassRegistry::Find(const std::string& name) const {
  for (const Entry& entry : entries_)
    if (entry.name == name) return &entry.graphicClass;
  return nullptr;
}

std::string GraphicClassRegistry::NameOf(std::string_view bytes) const {
  for (const Entry& entry : entries_)
    if (entry.graphicClass.Recognises != nullptr && entry.graphicClass.Recognises(bytes)) return entry.name;
  return "";
}

std::vector<std::string> GraphicClassRegistry::Names() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

GraphicClassRegistry& GraphicClasses() {
  static GraphicClassRegistry registry;
  return registry;
}

}  // namespace korva::print
