#pragma once
// The NF-e and NFC-e (layout 4.00) as the service builds them from a TX2 note: the shape of the
// document from the official schema (nfe_v4.00.xsd), each field placed by its layout id — the
// letters and number after the "_" of its name say the group (B ide, C05 to C16 emit/enderEmit,
// N the item's ICMS …), the name the element in it —, the group of each tax chosen by its
// CST or CSOSN. As the service does, it writes the key's Id with the "NFe" prefix whatever prefix
// the TX2 gives it ("NFCE" of a consumer note), the version 4.00 when the TX2 gives none, and
// leaves out the recipient of a consumer note that does not identify its consumer.
#include <memory>
#include <string>

#include "services/edoc/documento_xml.h"
#include "services/edoc/lote_tx2.h"
#include "services/edoc/modelo_xml.h"

namespace korva::services {

class LeiauteNFe {
 public:
  // The layout of the schema folder, read once per process.
  static const LeiauteNFe& Da(const std::string& pastaEsquemas);

  // The note's elements; `desconhecido` receives the first TX2 field the layout has no place for.
  std::unique_ptr<NoDocumento> Monta(const LoteDocumento& nota, std::string* desconhecido = nullptr) const;
  // The unsigned NFe element (with its namespace), without declaration.
  std::string Xml(const NoDocumento& nota) const;

  const ElementoModelo& Raiz() const { return raiz_; }

 private:
  explicit LeiauteNFe(const std::string& pastaEsquemas);
  LugarCampo Localiza(const CampoTx2& campo, const BlocoTx2& bloco) const;

  ElementoModelo raiz_;
  const ElementoModelo* infNFe_ = nullptr;
};

}  // namespace korva::services
