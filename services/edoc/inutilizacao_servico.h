#pragma once
// The number voidings the document service asks of the tax authority, answered as the authority
// answers them, and kept in the service's folder as it keeps its batches, so that a service
// started again on its folder still knows what it voided.
//
// An NF-e or NFC-e range is the authority's inutNFe (layout 4.00): built from the request (the
// service writes the year with two digits, the series and numbers as sent), signed, and checked
// against the official inutNFe_v4.00.xsd (a number of 1 to 999 999 999 and a series of 0 to 999
// without leading zeros, a justification of 15 to 255 characters without blanks at its ends:
// 215 naming what fails); then the authority's rules: a year after this one (453), a final
// number below the initial one (242), a number the service authorised, cancelled or denied
// (241), a number already voided (256). Granted (102), it is kept as the procInutNFe (valid
// against procInutNFe_v4.00.xsd, "<Id>-procInutNFe.xml") and its record ("<Id>.inutilizacao").
// A CT-e range takes the same numbers, series and justification, and is the CT-e's inutCTe
// (layout 3.00, the last CT-e layout of the voiding; no registry ships its schema): built by a
// compact model of its elements (the issuer's CNPJ, the state, the model 57), signed, and kept
// granted as "<Id>-procInutCTe.xml". A service note's (the city's own numbering) takes only
// digits, the order and a justification of 15 characters.
#include <functional>
#include <string>
#include <vector>

#include "services/edoc/assinatura_xml.h"
#include "services/edoc/document_service.h"

namespace korva::services {

// A range asked: the fields of the request.
struct PedidoInutilizacao {
  std::string kind;  // "nfe", "nfce", "nfse", "cte"
  std::string cnpj, ano, serie, inicial, final, justificativa;
};

// The authority's answer: the protocol on a grant, else the refusal's status and text.
struct RespostaInutilizacao {
  std::string cstat;
  std::string xmotivo;
  std::string protocolo;
  bool Concedida() const { return cstat == "102"; }
};

class InutilizacoesServico {
 public:
  // What the service lends the voidings: its certificate, its protocols (of a state code), whether
  // it used a number of a kind, CNPJ and series, and the state code of a CNPJ's notes.
  struct Servico {
    std::function<const CertificadoServico&()> certificado;
    std::function<std::string(const std::string& codigoUF)> protocolo;
    std::function<bool(const std::string& kind, const std::string& cnpj, const std::string& serie, long long inicial,
                       long long final)>
        numeroUtilizado;
    std::function<std::string(const std::string& cnpj)> codigoUF;
  };

  // Keeps the voidings in `pasta` from now on and reads those it holds (its "*.inutilizacao"
  // records). A service that never calls it keeps nothing on disk.
  void Carrega(const std::string& pasta);
  RespostaInutilizacao Inutiliza(const PedidoInutilizacao& pedido, const Servico& servico);
  // Whether the number of the kind, CNPJ and series lies in a range voided.
  bool Inutilizado(const std::string& kind, const std::string& cnpj, const std::string& serie, long long numero) const;
  const std::vector<Inutilizacao>& Lista() const { return inutilizacoes_; }

 private:
  std::string pasta_;
  std::vector<Inutilizacao> inutilizacoes_;
};

}  // namespace korva::services
