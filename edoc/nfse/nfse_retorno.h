#pragma once
// What the NFS-e page reads of a send answer line besides the answer record: an RPS the service
// already holds, named by its number and series, and the handle of a line. Answers are outside
// input: any text reads.
#include <optional>
#include <string>

namespace korva::edoc {

// The RPS number and series of a line that reports it already exists ("EspdManNFSeJaExiste",
// any case): the texts after "rps(" and "série(" up to the next ")"; nothing for another line.
struct TRpsExistente {
  std::string numero;
  std::string serie;
};
std::optional<TRpsExistente> rpsJaExiste(const std::string& linha);

// The handle of a line: the text before its first delimiter (empty without one).
std::string handleLinhaNFSe(const std::string& linha, const std::string& delimitador);

}  // namespace korva::edoc
