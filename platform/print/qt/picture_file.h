#pragma once
// A picture file in any format Qt reads (GIF, BMP, PNG, JPEG …), as PNG bytes the PDF writer
// takes.
#include <optional>
#include <string>

namespace korva::print::qt {

// None when the file does not exist or holds no picture Qt can read.
std::optional<std::string> PictureFileAsPng(const std::string& path);

}  // namespace korva::print::qt
