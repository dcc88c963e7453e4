#pragma once
// ZIP packages, as office documents keep their parts (OpenDocument text files): reading every
// part of a package (stored or deflated) and writing a package whose parts are deflated, except
// those asked to be stored (an OpenDocument "mimetype" comes first and uncompressed).
#include <string>
#include <vector>

namespace korva::print {

struct ZipPart {
  std::string name;
  std::string data;
  bool stored = false;  // written without compression
};

// The parts in the order of the package's central directory. Raises Exception for a text that
// is no ZIP package, a part compressed by another method, or a damaged part.
std::vector<ZipPart> ReadZip(const std::string& package);
// True when the text starts as a ZIP package does.
bool LooksLikeZip(const std::string& package);
std::string WriteZip(const std::vector<ZipPart>& parts);

}  // namespace korva::print
