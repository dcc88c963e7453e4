#pragma once
// What the fuzz targets share: reading an input as text and parts, running a reader so that the
// errors it reports count as handled and anything else stops the run, and stopping on a broken
// property with a message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korva::fuzz {

// The input as one text (any bytes).
std::string Text(const uint8_t* data, size_t size);

// The input cut at every `separator` byte (no part when the input is empty).
std::vector<std::string> Parts(std::string_view text, char separator);

// Stops the run: prints the broken property and aborts, which libFuzzer and the seed replay
// both report with the input that led there.
[[noreturn]] void Finding(const std::string& what);

// Runs a reader of outside input. A reader may refuse its input by raising a std::exception (the
// module's exported entry points catch and show those); that counts as handled. Whatever else it
// does wrong (a crash, a sanitizer report, a non-standard exception) stops the run.
template <class Reader>
bool Read(Reader&& reader) {
  try {
    reader();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace korva::fuzz
