// The fixed asset of an inbound item as the item's posting keeps it: an edited item updates the
// asset carrying its initial code; a new item of an acquisition or transfer category creates its
// assets.
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlAtualizaBem = R"(UPDATE korva_fis.BEM
   SET DESCRICAO = :DESCRICAO_BEM,
       COMPLEMENTO = :COMPLEMENTO_BEM,
       ID_CATEGORIA = :ID_CATEGORIA_BEM,
       ID_MARCA_BEM = :ID_MARCA_BEM,
       ID_MODELO_BEM = :ID_MODELO_BEM,
       VALOR_AQUISICAO = :VALOR_UNITARIO_ITEM,
       VALOR_BASE_DEPRECIACAO = :VALOR_BASE_DEPRECIACAO_BEM,
       VALOR_DEPRECIACAO_ACUMULADA = :VALOR_DEPRECIACAO_ACUMULADA,
       VIDA_UTIL = :VIDA_UTIL_BEM,
       TAXA_DEPRECIACAO = :TAXA_DEPRECIACAO_BEM,
       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO_BEM,
       ID_LOCAL = :ID_LOCAL_BEM,
       RESPONSAVEL = :RESPONSAVEL_BEM,
       OBSERVACAO_LOCAL = :OBSERVACAO_LOCAL_BEM,
       VALOR_BASE_CIAP = :VALOR_BASE_CIAP_BEM,
       CREDITA_PIS = :CREDITA_PIS,
       ALIQUOTA_PIS = :ALIQUOTA_PIS,
       CREDITA_COFINS = :CREDITA_COFINS,
       ALIQUOTA_COFINS = :ALIQUOTA_COFINS,
       NUMERO_PARCELA_CIAP = :NUMERO_PARCELA_CIAP_BEM,
       VALOR_ORIGINAL_CIAP = :VALOR_ORIGINAL_CIAP_BEM
 WHERE ID_BEM = :ID_BEM)";

constexpr const char* kColunasBem[] = {
    "DESCRICAO_BEM", "COMPLEMENTO_BEM", "ID_CATEGORIA_BEM", "ID_MARCA_BEM", "ID_MODELO_BEM", "VALOR_UNITARIO_ITEM",
    "VALOR_BASE_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA", "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM",
    "CODIGO_OBJETO_CUSTO_BEM", "ID_LOCAL_BEM", "RESPONSAVEL_BEM", "OBSERVACAO_LOCAL_BEM", "VALOR_BASE_CIAP_BEM",
    "CREDITA_PIS", "ALIQUOTA_PIS", "CREDITA_COFINS", "ALIQUOTA_COFINS", "NUMERO_PARCELA_CIAP_BEM",
    "VALOR_ORIGINAL_CIAP_BEM"};

}  // namespace

double TF_Nota_Entrada_Detalhe_Item_Novo::buscaIdBem(double codigoBem, double codigoEmpresa) {
  const Variant id = ValorSQL("SELECT ID_BEM FROM korva_fis.BEM WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_BEM = :CODIGO",
                              {{"EMPRESA", Variant(codigoEmpresa)}, {"CODIGO", Variant(codigoBem)}});
  return id.IsNullOrEmpty() ? 0 : id.AsDouble();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio() {
  data::Query& item = detalhe_.Q_Item_Entrada;
  const double idBem = buscaIdBem(item.FieldByName("CODIGO_BEM_INICIAL").AsFloat(),
                                  detalhe_.Lista().Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsFloat());
  ParametrosSQL parametros{{"ID_BEM", Variant(idBem)}};
  for (const char* coluna : kColunasBem) parametros.emplace_back(coluna, item.FieldByName(coluna).Value());
  ExecutaSQL(kSqlAtualizaBem, parametros);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem() {
  if (controle_patrimonial != 1 || (vOperacaoControlePatrimonial != 'A' && vOperacaoControlePatrimonial != 'T'))
    return true;
  data::Query& item = detalhe_.Q_Item_Entrada;
  const bool semDados = item.FieldByName("DESCRICAO_BEM").AsString().empty() &&
                        item.FieldByName("ID_CATEGORIA_BEM").IsNull() && item.FieldByName("CODIGO_MARCA_BEM").IsNull() &&
                        item.FieldByName("CODIGO_MODELO_BEM").IsNull();
  if (semDados && item.FieldByName("GERAR_CIAP_BEM").AsInteger() != 1) return true;
  // The generation of a new item's assets (codes, units and CIAP parcels) is not part of this
  // library: the posting stops rather than write an item whose assets do not exist.
  MessageDlg("Geração dos bens patrimoniais do item não disponível.", mtError, {mbOK});
  Abort();
}

}  // namespace korva::purchasing
