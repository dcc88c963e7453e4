// A cheque reader's CMC-7 readings on the serial port as the cheque editor takes them: the bytes
// cut into packets by the reader's framing, each packet read as a CMC-7 line. A packet that is not
// 30 digits once its separators are taken out is no reading; any other gives the bank, agency,
// cheque and account from their fixed positions of that line.
//
// Input: "start NUL stop NUL stream" (start and stop cut to 4 bytes; an empty stop is refused).
#include "finance/receipts/leitura_cmc7.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/os/serial_port.h"

using namespace korva;
using namespace korva::finance;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> parts = fuzz::Parts(fuzz::Text(data, size), '\0');
  if (parts.size() < 3) return 0;
  std::string stream;
  for (size_t i = 2; i < parts.size(); ++i) stream += (i > 2 ? std::string(1, '\0') : "") + parts[i];
  std::vector<std::string> packets;
  if (!fuzz::Read([&] {
        os::PacketSplitter splitter(parts[0].substr(0, 4), parts[1].substr(0, 4));
        packets = splitter.Feed(stream);
      }))
    return 0;
  for (const std::string& packet : packets) {
    const std::optional<LeituraCMC7> leitura = LeLinhaCMC7(packet);
    if (!leitura) continue;
    const std::string& linha = leitura->linha;
    if (linha.size() != kTamanhoCMC7) fuzz::Finding("a line of " + std::to_string(linha.size()) + " bytes was read");
    if (linha.find_first_not_of("0123456789") != std::string::npos) fuzz::Finding("the line is not all digits: " + linha);
    if (leitura->banco != linha.substr(0, 3) || leitura->agencia != linha.substr(3, 4) ||
        leitura->cheque != linha.substr(11, 6) || leitura->conta != linha.substr(23, 6))
      fuzz::Finding("the parts are not the line's positions: " + linha);
  }
  return 0;
}
