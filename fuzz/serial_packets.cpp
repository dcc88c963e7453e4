// Bytes a serial device sends (a cheque reader's framed CMC-7 readings, a scanner's lines) cut
// into packets. However the bytes arrive in reads, the packets are the same as when they arrive
// at once, and none holds its stop string.
//
// Input: "start NUL stop NUL stream" (start and stop cut to 4 bytes; an empty stop is refused);
// the stream is fed whole, then in reads whose sizes come from its own bytes.
#include <algorithm>

#include "fuzz/support/fuzz_support.h"
#include "platform/os/serial_port.h"

using namespace korva;

namespace {

std::vector<std::string> FeedInReads(os::PacketSplitter& splitter, const std::string& stream) {
  std::vector<std::string> packets;
  for (size_t at = 0; at < stream.size();) {
    const size_t size = 1 + static_cast<unsigned char>(stream[at]) % 7;
    for (std::string& packet : splitter.Feed(stream.substr(at, size))) packets.push_back(std::move(packet));
    at += size;
  }
  return packets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> parts = fuzz::Parts(fuzz::Text(data, size), '\0');
  if (parts.size() < 3) return 0;
  const std::string start = parts[0].substr(0, 4);
  const std::string stop = parts[1].substr(0, 4);
  std::string stream;
  for (size_t i = 2; i < parts.size(); ++i) stream += (i > 2 ? std::string(1, '\0') : "") + parts[i];

  std::vector<std::string> whole;
  if (!fuzz::Read([&] {
        os::PacketSplitter splitter(start, stop);
        whole = splitter.Feed(stream);
      }))
    return 0;
  os::PacketSplitter splitter(start, stop);
  if (FeedInReads(splitter, stream) != whole) fuzz::Finding("packets depend on how the bytes arrive");
  for (const std::string& packet : whole)
    if (packet.find(stop) != std::string::npos) fuzz::Finding("a packet holds its stop string");
  return 0;
}
