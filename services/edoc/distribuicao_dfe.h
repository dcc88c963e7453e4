#pragma once
// The distribution of the documents the tax authority addressed to the companies (DF-e), which
// the electronic-document service asks the authority for and keeps in the XML store of received
// documents. The synchronisation request (POST nfe/envia with the field arquivo "Documento=dfe")
// is answered in the authority's status codes, each followed by the delimiter d:
//   "138" + d + "Documento localizado"         documents of the company were handed to the store,
//                                               at most 50 a request (the rest at the next one)
//   "137" + d + "Nenhum documento localizado"  nothing new for the company
//   "656" + d + "Rejeição: Consumo Indevido …"  the company asked again within an hour of a 137
// The documents the authority holds are the XML files of a folder: authorised NF-e (nfeProc),
// each addressed to the recipient its note names (dest: CNPJ, or CPF), and their events
// (procEventoNFe), addressed as their note. A document is handed over by writing it, under its
// file name, into the store's "notas" folder (where korva-host mde-service reads its notes); one
// the store already holds under that name is not handed again.
#include <cstddef>
#include <map>
#include <string>

namespace korva::services {

class DistribuicaoDFe {
 public:
  static constexpr long long kEsperaSegundos = 3600;
  static constexpr size_t kMaximoPorPedido = 50;

  // `autoridade`: the folder of the documents the authority holds ("" for none); `repositorio`:
  // the XML store's folder ("" when the service keeps no store).
  void SetPastas(std::string autoridade, std::string repositorio);
  bool TemRepositorio() const { return !repositorio_.empty(); }

  // The answer to the synchronisation of the company `cnpj` at `agora` (seconds since the epoch).
  // Needs the store (TemRepositorio). Raises std::runtime_error when the store cannot be written.
  std::string Sincroniza(const std::string& cnpj, const std::string& delimitador, long long agora);

  // What a restart keeps: when each company's last synchronisation found nothing, as the values
  // "dfe.<cnpj>" of the service's state file; Recupera takes one such value back (false for any
  // other name).
  void Guarda(std::map<std::string, std::string>& estado) const;
  bool Recupera(const std::string& campo, const std::string& valor);

 private:
  std::string autoridade_, repositorio_;
  std::map<std::string, long long> semDocumentos_;  // by CNPJ: the moment of its last 137
};

}  // namespace korva::services
