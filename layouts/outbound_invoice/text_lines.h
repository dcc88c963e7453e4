#pragma once
// Long texts of the outbound-invoice forms, word-wrapped to the width of their box.
#include <string>
#include <vector>

namespace korva::layouts {

// QuebraTextoEmLinhas: the text's lines joined into one (JuntaLinhas), then wrapped at `width`:
// a line breaks after the last blank or tab that keeps it within the width, a word longer than
// the width stays whole on a line of its own, and a passage between single or double quotes is
// never broken.
std::vector<std::string> QuebraTextoEmLinhas(const std::string& text, int width);

}  // namespace korva::layouts
