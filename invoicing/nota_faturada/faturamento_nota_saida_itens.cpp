// The outbound-note editor's items: the item buttons with their audit lines, the new-item
// defaults, the checks of a posted item (product, tariff price, ICMS group), the weight
// recomputation of "METODO_B" and the release of butcher-distributed lots of a deleted item.
#include "frame/korva_audit.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/nota_faturada/f_faturamento_nota_saida.h"
#include "invoicing/nota_faturada/f_faturamento_nota_saida_item.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/faturamento_nota_saida_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

using namespace nota_saida;

double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

bool MetodoB() { return VarToStr(ValorConfig("calculo_faturamento")) == "METODO_B"; }

// The item fields every item audit line shows.
std::string CamposItem(data::DataSet& item) {
  return item.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsString() + " - Quantidade: " + item.FieldByName("QUANTIDADE").AsString() +
         " - Peso: " + item.FieldByName("PESO").AsString() + " - Total: " + item.FieldByName("VALOR_TOTAL").AsString();
}

}  // namespace

void TF_Faturamento_Nota_Saida::GravaLogItem(const std::string& texto, const std::string& acao) {
  log = texto + " - Usuário: " + UsuarioAtual() + " - Data: " + DateToStr(DataServidor());
  GravaLogAuditoria(log, acao, "F_Faturamento_Nota_Saida");
}

void TF_Faturamento_Nota_Saida::RecalculaPeso() {
  if (!MetodoB()) return;
  data::Query& nota = Nota();
  const Variant chave = nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
  // The header's pending changes are saved first, so that neither the server's weights nor the
  // refresh lose them; the note being edited stays the current one and goes back into edit.
  const bool editando = nota.State() != data::DataSetState::dsBrowse;
  if (editando) Grava();
  ExecutaSQL("Begin KORVA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(:SEQUENCIAL); Commit; End; ", {{"SEQUENCIAL", chave}});
  nota.Close();
  nota.Open();
  nota.Locate("SEQUENCIAL_NOTA_SAIDA", chave);
  if (editando) nota.Edit();
}

void TF_Faturamento_Nota_Saida::b_adicionaClick(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  // 1.
  GravaLogItem("(Inclusão - Itens NF) - Nota Saída: " + nota.FieldByName("NOTA_SAIDA").AsString() +
                   " - Valor Total: " + nota.FieldByName("VALOR_TOTAL").AsString(),
               "insert");
  // 2.
  GravaEEdita();
  // 3 to 5.
  item_->NovoRegistro(Q_Item_Saida);
  Atualiza_Totais();
  RecalculaPeso();
}

void TF_Faturamento_Nota_Saida::b_modificaClick(TObject* /*Sender*/) {
  if (!Q_Item_Saida.Active() || Q_Item_Saida.IsEmpty()) return;
  GravaLogItem("(Alteração - Itens NF) - ID Item Saida Produto: " + CamposItem(Q_Item_Saida), "update");
  item_->AlteraRegistro(Q_Item_Saida);
  Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::b_excluiClick(TObject* /*Sender*/) {
  if (!Q_Item_Saida.Active() || Q_Item_Saida.IsEmpty()) return;
  GravaLogItem("(Exclusão - Itens NF [Antes]) - ID Item Saida Produto: " + CamposItem(Q_Item_Saida), "delete");
  id_item_excluido = Numero(Q_Item_Saida.FieldByName("ID_ITEM_SAIDA_PRODUTO").Value());
  item_->ExcluiRegistro(Q_Item_Saida);
  Atualiza_Totais();
  RecalculaPeso();
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaNewRecord(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_ITEM_SAIDA_PRODUTO").SetAsFloat(ProximoValorSequencia("korva_ven.sq_item_saida_produto"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  DataSet.FieldByName("VALOR_UNITARIO").SetAsFloat(0);
  DataSet.FieldByName("QUANTIDADE").SetAsFloat(0);
  DataSet.FieldByName("DESCONTO").SetAsFloat(0);
  DataSet.FieldByName("DESCRICAO_TIPO_UNIDADE").SetAsString("Peso");
  if (MetodoB()) {
    DataSet.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("U");
    DataSet.FieldByName("PESO").SetAsFloat(0);
  } else {
    DataSet.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("P");
  }
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaBeforePost(data::DataSet& DataSet) {
  // 1.
  const Variant produto = BuscaValor("korva_ven.produto", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "",
                                     DataSet.FieldByName("CODIGO_PRODUTO").Value());
  DataSet.FieldByName("SEQUENCIAL_PRODUTO").SetValue(produto);
  // 2.
  DataSet.FieldByName("DESCRICAO_TIPO_UNIDADE")
      .SetAsString(DataSet.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == "U" ? "Unidade" : "Peso");
  // 3.
  if (DataSet.FieldByName("VALOR_UNITARIO_PAUTA").IsNull()) {
    const Variant pauta = ValorSQL(kSqlValorPauta, {{"PRODUTO", produto}, {"TABELA", ValorConfig("TABELA_PAUTA")}});
    DataSet.FieldByName("VALOR_UNITARIO_PAUTA").SetAsFloat(Numero(pauta));
  }
  // 4.
  if (!DataSet.FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull() && !DataSet.FieldByName("ALIQUOTA_ICMS").IsNull() &&
      !DataSet.FieldByName("ALIQUOTA_REDUCAO").IsNull())
    return;
  data::Query grupo;
  grupo.Name = "Q_Grupo_Icms";
  grupo.SQL.SetText(kSqlGrupoIcms);
  ReabreCom(grupo, {{"PRODUTO", produto},
                    {"CATEGORIA", Nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()},
                    {"CLIENTE", Nota().FieldByName("CODIGO_CLIENTE").Value()}});
  if (grupo.IsEmpty()) {
    MessageDlg("Grupo Icms não encontrado para o produto!", mtInformation, {mbOK});
    Abort();
  }
  DataSet.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(grupo.FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
  DataSet.FieldByName("ALIQUOTA_ICMS").SetValue(grupo.FieldByName("ALIQUOTA").Value());
  DataSet.FieldByName("ALIQUOTA_REDUCAO").SetValue(grupo.FieldByName("REDUCAO").Value());
}

// The weights are recomputed once the item form has written the row (TF_Faturamento_Nota_Saida_Item::
// Grava): run here, the server would read the note without the item and its commit would end the
// item's save transaction half-way.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterPost(data::DataSet& DataSet) {
  GravaLogItem("(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: " + CamposItem(DataSet), "update");
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterDelete(data::DataSet& /*DataSet*/) {
  if (F_Faturamento == nullptr || !Frigorifico()) return;
  data::Query& romaneio = F_Faturamento->Q_Romaneio;
  if (!(Numero(romaneio.FieldByName("MARCHANT").Value()) > 0 || romaneio.FieldByName("DISTRIBUIR").AsString() == "C"))
    return;
  // The butcher-distributed order lots of the item go back to the distribution.
  ExecutaSQL(kSqlLiberaLotesPedido, {{"ID_ITEM_SAIDA_PRODUTO", Variant(id_item_excluido)}});
}

}  // namespace korva::invoicing
