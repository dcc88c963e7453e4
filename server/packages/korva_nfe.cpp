// Stand-ins of the korva_nfe functions and of the korva_nfe.pkg_nota_fiscal members the
// e-document manager calls, plus korva.so_numero, which its settings query uses.
//
// korva_nfe.descricao_situacao(letter [, kind]): the text of an NF-e situation letter (D, P, A,
//   G, C, E); Null for any other value. Kind 'NS' names an outbound note's own state instead,
//   kind 'NE' an inbound invoice's situation (A, D, V, O, L, F, C, R).
// korva_nfe.pkg_nota_fiscal.setarformaemissao(p_id_nota, p_forma_emissao, p_justificativa):
//   stores the note's emission form; for a contingency form (not 1) also the reason and the
//   moment of entering contingency, which the normal form clears.
// korva.so_numero(text): the digits of a text.
#include <string>

#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

// The states of an outbound note itself (kind 'NS'): null while typed, G closed for issue,
// I issued, C cancelled, R denied.
Variant DescricaoSituacaoNotaSaida(const Variant& situacao) {
  const std::string letra = situacao.IsNullOrEmpty() ? std::string() : situacao.AsString();
  if (letra.empty()) return Variant(std::string("Em Digitação"));
  if (letra == "G") return Variant(std::string("Em Emissão"));
  if (letra == "I") return Variant(std::string("Emitida"));
  if (letra == "C") return Variant(std::string("Cancelada"));
  if (letra == "R") return Variant(std::string("Denegada"));
  return Variant::Null();
}

// The situations of an inbound invoice (kind 'NE').
Variant DescricaoSituacaoNotaEntrada(const Variant& situacao) {
  const std::string letra = situacao.IsNullOrEmpty() ? std::string() : situacao.AsString();
  if (letra == "A") return Variant(std::string("Aberta"));
  if (letra == "D") return Variant(std::string("Divergente"));
  if (letra == "V") return Variant(std::string("Advertência"));
  if (letra == "O") return Variant(std::string("Ag. Análise"));
  if (letra == "L") return Variant(std::string("Analisado"));
  if (letra == "F") return Variant(std::string("Fechada"));
  if (letra == "C") return Variant(std::string("Cancelada"));
  if (letra == "R") return Variant(std::string("Denegada"));
  return Variant::Null();
}

Variant DescricaoSituacao(sql::Connection&, const std::vector<Variant>& args) {
  if (args.size() > 1 && !args[1].IsNullOrEmpty() && args[1].AsString() == "NS")
    return DescricaoSituacaoNotaSaida(args[0]);
  if (args.size() > 1 && !args[1].IsNullOrEmpty() && args[1].AsString() == "NE")
    return DescricaoSituacaoNotaEntrada(args[0]);
  if (args.empty() || args[0].IsNullOrEmpty()) return Variant::Null();
  const std::string letra = args[0].AsString();
  if (letra == "D") return Variant(std::string("Digitação"));
  if (letra == "P") return Variant(std::string("Processamento"));
  if (letra == "A") return Variant(std::string("Autorizada"));
  if (letra == "G") return Variant(std::string("Denegada"));
  if (letra == "C") return Variant(std::string("Cancelada"));
  if (letra == "E") return Variant(std::string("Encerrada"));
  return Variant::Null();
}

void SetarFormaEmissao(sql::Connection& connection, std::vector<Variant>& args) {
  const bool contingencia = !args.at(1).IsNullOrEmpty() && args.at(1).AsInteger() != 1;
  connection.Execute(
      contingencia ? "UPDATE korva_nfe.nota_fiscal SET forma_emissao = :forma, justificativa_contingencia = :just, "
                     "data_contingencia = SYSDATE WHERE id_nota_fiscal = :id"
                   : "UPDATE korva_nfe.nota_fiscal SET forma_emissao = :forma, justificativa_contingencia = NULL, "
                     "data_contingencia = NULL WHERE id_nota_fiscal = :id",
      contingencia ? std::vector<std::pair<std::string, Variant>>{{"FORMA", args.at(1)}, {"JUST", args.at(2)}, {"ID", args.at(0)}}
                   : std::vector<std::pair<std::string, Variant>>{{"FORMA", args.at(1)}, {"ID", args.at(0)}});
}

Variant SoNumero(sql::Connection&, const std::vector<Variant>& args) {
  if (args.empty() || args[0].IsNullOrEmpty()) return Variant::Null();
  std::string digitos;
  for (char c : args[0].AsString())
    if (c >= '0' && c <= '9') digitos += c;
  if (digitos.empty()) return Variant::Null();
  return Variant(digitos);
}

}  // namespace

void RegisterKorvaNfe() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_NFE.DESCRICAO_SITUACAO", sql::ColumnKind::Text, DescricaoSituacao});
  registry.RegisterProcedure({"KORVA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO",
                              {{"P_ID_NOTA", sql::ParamDirection::In},
                               {"P_FORMA_EMISSAO", sql::ParamDirection::In},
                               {"P_JUSTIFICATIVA", sql::ParamDirection::In}},
                              SetarFormaEmissao});
  if (!registry.FindFunction("KORVA.SO_NUMERO"))
    registry.RegisterFunction({"KORVA.SO_NUMERO", sql::ColumnKind::Text, SoNumero});
}

}  // namespace korva::server
