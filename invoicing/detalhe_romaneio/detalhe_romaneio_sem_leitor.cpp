// The items without reader of companies whose line of business is "OUTR" ("Pedido Sem Leitor"):
// per item the user types the shipped units and the gross weight with packaging; the form derives
// the net weight from the product's packaging, writes the item at once and marks the order shipped
// when all its items are.
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_controles.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_queries.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_sem_leitor_queries.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

using detalhe::Campo;
using detalhe::Coluna;
using detalhe::Rotulo;

void TF_Faturamento_Detalhe_Romaneio::construirSemLeitorMorvaldi() {
  TTabSheet* pagina = TabPedidoSemLeitorMorvaldi;
  dbgItensSemLeitorMorvaldi = Add<TGridView>("dbgItensSemLeitorMorvaldi", pagina);
  TGridView* grade = dbgItensSemLeitorMorvaldi;
  grade->SetDataSource(&DS_ItensSemLeitorMorvaldi);
  Coluna(*this, grade, "dbgItensSemLeitorMorvaldiPEDIDO", "SEQUENCIAL_PEDIDO", "Pedido");
  Coluna(*this, grade, "dbgItensSemLeitorMorvaldiPRODUTO", "CODIGO_PRODUTO", "Produto");
  Coluna(*this, grade, "dbgItensSemLeitorMorvaldiDESCRICAO", "DESCRICAO_PRODUTO", "Descrição");
  Coluna(*this, grade, "dbgItensSemLeitorMorvaldiUND", "DESCRICAO_TIPO_UNIDADE_MEDIDA", "Und.");
  dbgItensSemLeitorMorvaldiQTD_PEDIDO =
      Coluna(*this, grade, "dbgItensSemLeitorMorvaldiQTD_PEDIDO", "QUANTIDADE_PEDIDO", "Qtd. Pedido");
  // Items sold by weight show their ordered quantity with three decimals, the others without.
  dbgItensSemLeitorMorvaldiQTD_PEDIDO->OnGetDisplayText = [grade](TGridColumn*, int registro, std::string& texto) {
    const Variant quantidade = grade->RecordFieldValue(registro, "QUANTIDADE_PEDIDO");
    if (VarIsNull(quantidade)) return;
    const bool peso = VarToStr(grade->RecordFieldValue(registro, "TIPO_UNIDADE_MEDIDA")) == "P";
    texto = FormatFloat(peso ? ",0.000" : ",0", quantidade.AsDouble());
  };
  dbgItensSemLeitorMorvaldiPESO_BRUTO =
      Coluna(*this, grade, "dbgItensSemLeitorMorvaldiPESO_BRUTO", "PESO_BRUTO", "Expedido (Kg)", true);
  dbgItensSemLeitorMorvaldiQUANTIDADE =
      Coluna(*this, grade, "dbgItensSemLeitorMorvaldiQUANTIDADE", "QUANTIDADE_EXPEDIDA", "Quantidade", true);
  Coluna(*this, grade, "dbgItensSemLeitorMorvaldiPESO_EMBALAGEM", "PESO_EMBALAGEM", "Peso Embalagem");

  pnlTotalMorvaldi = Add<TPanel>("pnlTotalMorvaldi", pagina);
  Rotulo(*this, "lblTotalMorvaldi", pnlTotalMorvaldi, "Total");
  Rotulo(*this, "lblTotalUnd", pnlTotalMorvaldi, "Und");
  Rotulo(*this, "lblTotalPeso", pnlTotalMorvaldi, "Peso");
  const struct {
    const char* name;
    const char* campo;
    const char* hint;
  } totais[] = {
      {"DBText_PedidoUnd", "QUANTIDADE_PEDIDO_UND", "Total Pedido Unidade"},
      {"DBText_ExpedidoUnd", "QUANTIDADE_EXPEDIDO_UND", "Total Expedido Unidade"},
      {"DBText_PedidoPeso", "QUANTIDADE_PEDIDO_PESO", "Total Pedido Peso"},
      {"DBText_ExpedidoPeso", "QUANTIDADE_EXPEDIDO_PESO", "Total Expedido Peso"},
  };
  for (const auto& total : totais)
    Campo<TDBText>(*this, total.name, pnlTotalMorvaldi, total.campo, &DS_TotalItensMorvaldi)->Hint = total.hint;
}

void TF_Faturamento_Detalhe_Romaneio::construirSemLeitorConsultas() {
  Q_ItensSemLeitorMorvaldi.Name = "Q_ItensSemLeitorMorvaldi";
  Q_ItensSemLeitorMorvaldi.SQL.SetText(kSqlItensSemLeitorMorvaldi);
  // The rows are written by their own statement when posted; the cache only keeps what was typed.
  Upd_ItensSemLeitorMorvaldi.Name = "Upd_ItensSemLeitorMorvaldi";
  Upd_ItensSemLeitorMorvaldi.ModifySQL.SetText("/* written by the item's own update when posted */");
  Q_ItensSemLeitorMorvaldi.SetUpdateObject(&Upd_ItensSemLeitorMorvaldi);
  Q_ItensSemLeitorMorvaldi.SetCachedUpdates(true);
  Q_ItensSemLeitorMorvaldi.AfterOpen = [](data::DataSet& dataSet) {
    for (const char* campo : {"PESO_BRUTO", "PESO_EXPEDIDO", "PESO_EMBALAGEM"})
      dataSet.FieldByName(campo).DisplayFormat = ",0.000";
    dataSet.FieldByName("QUANTIDADE_EXPEDIDA").DisplayFormat = ",0";
  };
  Q_ItensSemLeitorMorvaldi.BeforeInsert = [](data::DataSet&) { Abort(); };
  Q_ItensSemLeitorMorvaldi.BeforePost = [this](data::DataSet& dataSet) { Q_ItensSemLeitorMorvaldiBeforePost(dataSet); };
  Q_ItensSemLeitorMorvaldi.AfterPost = [this](data::DataSet& dataSet) { Q_ItensSemLeitorMorvaldiAfterPost(dataSet); };
  DS_ItensSemLeitorMorvaldi.SetDataSet(&Q_ItensSemLeitorMorvaldi);

  Q_TotalItensMorvaldi.Name = "Q_TotalItensMorvaldi";
  Q_TotalItensMorvaldi.SQL.SetText(kSqlTotalItensMorvaldi);
  Q_TotalItensMorvaldi.AfterOpen = [](data::DataSet& dataSet) {
    dataSet.FieldByName("QUANTIDADE_PEDIDO_UND").DisplayFormat = ",0";
    dataSet.FieldByName("QUANTIDADE_EXPEDIDO_UND").DisplayFormat = ",0.00";
    for (const char* campo : {"QUANTIDADE_PEDIDO_PESO", "QUANTIDADE_EXPEDIDO_PESO"})
      dataSet.FieldByName(campo).DisplayFormat = ",0.000";
  };
  DS_TotalItensMorvaldi.SetDataSet(&Q_TotalItensMorvaldi);

  Q_VerificaItensSemLeitorMorvaldi.Name = "Q_VerificaItensSemLeitorMorvaldi";

  Q_Pedido.Name = "Q_Pedido";
  Q_Pedido.SQL.SetText(kSqlPedidoMorvaldi);
  Upd_Pedido.Name = "Upd_Pedido";
  Upd_Pedido.ModifySQL.SetText(kSqlUpdPedidoMorvaldi);
  Q_Pedido.SetUpdateObject(&Upd_Pedido);
  Q_Pedido.SetCachedUpdates(true);
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorMorvaldiBeforePost(data::DataSet& DataSet) {
  DataSet.FieldByName("PESO_EXPEDIDO").SetValue(DataSet.FieldByName("PESO_BRUTO").AsVariant());
  const double quantidade = Valor(DataSet, "QUANTIDADE_EXPEDIDA");
  if (quantidade <= 0) Recusa("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!", mtWarning);
  const Variant item = DataSet.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant();
  const double embalagem =
      NumeroOuZero(ValorConsulta(kSqlPesoEmbalagemItem, {{"QUANTIDADE", Variant(quantidade)}, {"SEQUENCIAL_ITEM_PEDIDO", item}}));
  ExecutaComando(kSqlGravaItemSemLeitorMorvaldi, {{"PESO", Variant(Valor(DataSet, "PESO_EXPEDIDO"))},
                                                  {"QUANTIDADE", Variant(quantidade)},
                                                  {"EMBALAGEM", Variant(embalagem)},
                                                  {"SEQUENCIAL_ITEM_PEDIDO", item}});
  ReabreConsulta(Q_TotalItensMorvaldi,
                 {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorMorvaldiAfterPost(data::DataSet& DataSet) {
  const Variant pedido = DataSet.FieldByName("SEQUENCIAL_PEDIDO").AsVariant();
  ReabreConsulta(Q_VerificaItensSemLeitorMorvaldi,
                 {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()},
                  {"SEQUENCIAL_PEDIDO", pedido}});
  const bool faltam = Valor(Q_VerificaItensSemLeitorMorvaldi, "TOTAL") > Valor(Q_VerificaItensSemLeitorMorvaldi, "TOTAL_EXPEDIDO");
  ReabreConsulta(Q_Pedido, {{"SEQUENCIAL_PEDIDO", pedido}});
  if (!Q_Pedido.IsEmpty()) {
    Q_Pedido.Edit();
    Q_Pedido.FieldByName("EXPEDIDO").SetAsInteger(faltam ? 0 : 1);
    Q_Pedido.Post();
    Q_Pedido.ApplyUpdates();
    Q_Pedido.CommitUpdates();
  }
  AtualizaItensSemLeitorMorvaldi();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaItensSemLeitorMorvaldi() {
  const Variant item = Q_ItensSemLeitorMorvaldi.Active() && !Q_ItensSemLeitorMorvaldi.IsEmpty()
                           ? Q_ItensSemLeitorMorvaldi.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant()
                           : Variant::Null();
  ReabreConsulta(Q_ItensSemLeitorMorvaldi,
                 {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  if (!VarIsNull(item)) Q_ItensSemLeitorMorvaldi.Locate("SEQUENCIAL_ITEM_PEDIDO", item);
}

void TF_Faturamento_Detalhe_Romaneio::RegravaItensSemLeitorMorvaldi() {
  if (PageControl1->ActivePage() != TabPedidoSemLeitorMorvaldi) return;
  const Variant romaneio = Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant();
  ReabreConsulta(Q_ItensSemLeitorMorvaldi, {{"SEQUENCIAL_ROMANEIO", romaneio}});
  ReabreConsulta(Q_TotalItensMorvaldi, {{"SEQUENCIAL_ROMANEIO", romaneio}});
  for (Q_ItensSemLeitorMorvaldi.First(); !Q_ItensSemLeitorMorvaldi.Eof(); Q_ItensSemLeitorMorvaldi.Next()) {
    Q_ItensSemLeitorMorvaldi.Edit();
    Q_ItensSemLeitorMorvaldi.Post();
  }
  Q_TotalItensMorvaldi.First();
}

// Which items-without-reader tab the load list shows: none without such items, otherwise the
// gross-weight one for companies of line of business "OUTR" and the plain one for the others.
void TF_Faturamento_Detalhe_Romaneio::ExibeItensSemLeitor() {
  TabPedidoSemLeitor->TabVisible = false;
  TabPedidoSemLeitorMorvaldi->TabVisible = false;
  const Variant romaneio = Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant();
  if (NumeroOuZero(ValorConsulta(kSqlPossuiItemSemLeitor, {{"SEQUENCIAL_ROMANEIO", romaneio}})) <= 0) return;
  if (vRamoAtividade != "OUTR") {
    TabPedidoSemLeitor->TabVisible = true;
  } else {
    TabPedidoSemLeitorMorvaldi->TabVisible = true;
    ReabreConsulta(Q_ItensSemLeitorMorvaldi, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    ReabreConsulta(Q_TotalItensMorvaldi, {{"SEQUENCIAL_ROMANEIO", romaneio}});
  }
  GroupBox4->Visible = true;
}

}  // namespace korva::invoicing
