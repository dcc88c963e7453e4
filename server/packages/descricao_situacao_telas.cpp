// Stand-in of korva_nfe.descricao_situacao_telas(situacao IN OUT, cor_label OUT): the caption and
// the caption colour of a situation box of the issued-notes screens. In: the box's letter ('E'
// notes in emission, 'A' issued, 'C' cancelled, 'R' denied). Out: the caption in SITUACAO and
// the name of its font colour ("clWindowText") in COR_LABEL. Any other letter comes back as it
// went in, coloured "clWindowText".
#include <string>

#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

struct SituacaoTela {
  const char* letra;
  const char* legenda;
  const char* cor;
};

constexpr SituacaoTela kSituacoes[] = {
    {"E", "Em Emissão", "clGreen"},
    {"A", "Emitidas", "clWindowText"},
    {"C", "Canceladas", "clRed"},
    {"R", "Denegadas", "clPurple"},
};

void DescricaoSituacaoTelas(sql::Connection&, std::vector<Variant>& args) {
  const std::string letra = args.at(0).IsNullOrEmpty() ? std::string() : args.at(0).AsString();
  args.at(1) = Variant(std::string("clWindowText"));
  for (const SituacaoTela& situacao : kSituacoes) {
    if (letra != situacao.letra) continue;
    args.at(0) = Variant(std::string(situacao.legenda));
    args.at(1) = Variant(std::string(situacao.cor));
  }
}

}  // namespace

void RegisterDescricaoSituacaoTelas() {
  sql::ServerObjects::Instance().RegisterProcedure(
      {"KORVA_NFE.DESCRICAO_SITUACAO_TELAS",
       {{"SITUACAO", sql::ParamDirection::InOut}, {"COR_LABEL", sql::ParamDirection::Out}},
       DescricaoSituacaoTelas});
}

}  // namespace korva::server
