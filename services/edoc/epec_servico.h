#pragma once
// The EPEC contingency as the document service and the tax authority's national EPEC service
// handle it. While the service's NF-e mode is EPEC, an NF-e of emission form 4 (tpEmis) is not
// sent to its state's authority: the service registers for it the EPEC event (110140, at the
// national environment, cOrgao 91) with the note's issue, kind, issuer and recipient, total and
// ICMS values, built by the event layout and checked against the official e110140 and envEPEC
// schemas, kept as the authority's procEventoNFe ("<key>-110140-01-procEventoNFe.xml"), and
// answers the note registered in EPEC (status 124). The note itself is transmitted to its
// state's authority only once the service is back in its normal mode (by a resolve or a new
// send): it is authorised when its EPEC was registered and its data are the EPEC's, refused with
// 468 (no EPEC) or 467 (data differing from the EPEC) otherwise.
#include <map>
#include <optional>
#include <string>

#include "services/edoc/evento_nfe.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

class RegistroEPEC {
 public:
  // Keeps the EPEC events in `pasta` from now on and reads those it holds.
  void Carrega(const std::string& pasta);

  // The EPEC event of the note registered (136, with its protocol) or refused (the schema's 215).
  EventoRecebido Registra(const LoteDocumento& nota, const CertificadoServico& certificado,
                          const std::string& protocolo);
  bool Registrado(const std::string& chave) const { return eventos_.count(chave) > 0; }
  // The procEventoNFe of the key's EPEC; nullptr when it has none.
  const std::string* Evento(const std::string& chave) const {
    auto registrado = eventos_.find(chave);
    return registrado == eventos_.end() ? nullptr : &registrado->second;
  }
  // Why the state's authority refuses the note of emission form 4 it receives: 468 without EPEC,
  // 467 when its data differ from the EPEC's; nullopt when it may be authorised.
  std::optional<EventoRecebido> RecusaDaNota(const LoteDocumento& nota) const;

 private:
  std::string pasta_;
  std::map<std::string, std::string> eventos_;  // by key, the procEventoNFe
};

// The note's emission form is EPEC's (tpEmis 4).
inline bool NotaEmEPEC(const LoteDocumento& nota) { return nota.Campo("TPEMIS_B22") == "4"; }

}  // namespace korva::services
