// The items of the load list's orders shipped without a barcode reader ("Pedidos Sem Leitor") and
// the credit situation of the current item's customer ("Situação do Cliente "). Every posted item
// is written at once, after it passed the customer's available credit and its limit per order or
// per day.
#include <chrono>
#include <cmath>
#include <thread>

#include "frame/korva_lookups.h"
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_controles.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_itens_queries.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_queries.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

using detalhe::Botao;
using detalhe::Campo;
using detalhe::Coluna;
using detalhe::Rotulo;

namespace {

// Shows the warning and then leaves through Abort's exception, so nothing after a call runs.
// Raised from Q_Item_PedidoBeforePost, it calls off the post: the row is not written and
// Q_Item_PedidoAfterPost does not follow.
[[noreturn]] void Advertencia(const std::string& mensagem) {
  MessageBox(mensagem, ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
  Abort();
}

}  // namespace

void TF_Faturamento_Detalhe_Romaneio::construirItens() {
  cxGridItens = Add<TGridView>("cxGridItens", TabPedidoSemLeitor);
  cxGridItens->SetDataSource(&DS_Item_Pedido);
  cxGridItens->ShowFooter = true;
  cxGridItens->ShowGroupByBox = false;
  Coluna(*this, cxGridItens, "cxGridItensPEDIDO", "DESCRICAO_PEDIDO", "Pedido")->Visible = false;
  Coluna(*this, cxGridItens, "cxGridItensCODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto");
  Coluna(*this, cxGridItens, "cxGridItensDESCRICAO", "DESCRICAO", "Descrição");
  cxGridItensEM_FALTA = Coluna(*this, cxGridItens, "cxGridItensEM_FALTA", "CANCELADO", "Em Falta", true);
  cxGridItensEM_FALTA->Properties.Kind = TGridColumnKind::CheckBox;
  cxGridItensEM_FALTA->Properties.ImmediatePost = false;
  cxGridItensNR_LOTE = Coluna(*this, cxGridItens, "cxGridItensNR_LOTE", "NUMERO_LOTE_PRODUTO", "Nr. Lote");
  cxGridItensQUANTIDADE = Coluna(*this, cxGridItens, "cxGridItensQUANTIDADE", "QUANTIDADE_EXPEDIDO", "Quantidade", true);
  cxGridItensPESO = Coluna(*this, cxGridItens, "cxGridItensPESO", "QUANTIDADE_PESO", "Peso", true);
  // Both columns are summed in the footer and per order group; quantities show two decimals and
  // weights three.
  for (auto [coluna, formato] : {std::pair{cxGridItensQUANTIDADE, "#,##0.00"}, std::pair{cxGridItensPESO, "#,##0.000"}}) {
    coluna->FooterKind = skSum;
    coluna->FooterFormat = formato;
    coluna->GroupKind = skSum;
    coluna->GroupFormat = formato;
  }
  Coluna(*this, cxGridItens, "cxGridItensUND", "CODIGO_UNIDADE_MEDIDA", "Und");
  cxGridItensPESO_BRUTO = Coluna(*this, cxGridItens, "cxGridItensPESO_BRUTO", "QUANTIDADE_PESO_BRUTO", "Peso Bruto");
  // Groups the rows by order. Index 0 is the hidden cxGridItensPEDIDO column, so that column has
  // to stay the first one created above.
  cxGridItens->Columns(0)->SetGroupIndex(0);

  btnObterPeso = Botao(*this, "btnObterPeso", TabPedidoSemLeitor, "Obter Peso",
                       "Obter Peso Líquido da Pesagem Balanção informada");
  btnObterPeso->OnClick = [this](TObject* sender) { btnObterPesoClick(sender); };
  Rotulo(*this, "lblValorTotal", TabPedidoSemLeitor, "Valor Total");
  DBText_ValorTotal = Campo<TDBText>(*this, "DBText_ValorTotal", TabPedidoSemLeitor, "VALOR_TOTAL", &DS_TotalItem);
}

void TF_Faturamento_Detalhe_Romaneio::construirItensConsultas() {
  Q_Item_Pedido.Name = "Q_Item_Pedido";
  Q_Item_Pedido.SQL.SetText(kSqlItemPedido);
  Upd_Item_Pedido.Name = "Upd_Item_Pedido";
  Upd_Item_Pedido.ModifySQL.SetText(kSqlUpdItemPedido);
  Q_Item_Pedido.SetUpdateObject(&Upd_Item_Pedido);
  // With cached updates a post only changes the local row; Q_Item_PedidoAfterPost sends it to the
  // database. The update object gets a modify statement only, which fits a grid that neither keeps
  // inserted rows nor needs to write them.
  Q_Item_Pedido.SetCachedUpdates(true);
  Q_Item_Pedido.AfterOpen = [this](data::DataSet& dataSet) {
    dataSet.FieldByName("QUANTIDADE_EXPEDIDO").DisplayFormat = ",0.00";
    for (const char* campo : {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
      dataSet.FieldByName(campo).DisplayFormat = ",0.000";
    // Attached on opening, once the field can be found by name. The handler never writes CANCELADO
    // itself, so it does not trigger itself again.
    dataSet.FieldByName("CANCELADO").OnChange = [this](data::Field& campo) { ItemEmFaltaChange(campo); };
  };
  // The grid adds no items: a row inserted by the user is dropped at once.
  Q_Item_Pedido.AfterInsert = [](data::DataSet& dataSet) { dataSet.Cancel(); };
  Q_Item_Pedido.BeforePost = [this](data::DataSet& dataSet) { Q_Item_PedidoBeforePost(dataSet); };
  Q_Item_Pedido.AfterPost = [this](data::DataSet& dataSet) { Q_Item_PedidoAfterPost(dataSet); };
  // ExibeLimiteRede reads fields of the current row and therefore needs one; HabilitaColunasItens
  // checks for an empty query by itself and must also run then.
  Q_Item_Pedido.AfterScroll = [this](data::DataSet& dataSet) {
    if (!dataSet.IsEmpty()) ExibeLimiteRede();
    HabilitaColunasItens();
  };
  DS_Item_Pedido.SetDataSet(&Q_Item_Pedido);

  Q_TotalItem.Name = "Q_TotalItem";
  Q_TotalItem.SQL.SetText(kSqlTotalItem);
  Q_TotalItem.AfterOpen = [](data::DataSet& dataSet) {
    dataSet.FieldByName("VALOR_TOTAL").DisplayFormat = ",0.00";
    for (const char* campo : {"QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"}) dataSet.FieldByName(campo).DisplayFormat = ",0.000";
  };
  DS_TotalItem.SetDataSet(&Q_TotalItem);

  Q_Cliente.Name = "Q_Cliente";
  Q_Cliente.SQL.SetText(kSqlClienteRomaneio);
  // Gets no statement here: AbreCreditoCliente copies in the text of Q_CreditoCliente or
  // Q_CreditoClienteRPL, which serve as holders of the two variants. Both variants have to return
  // every column formatted in AfterOpen below, or opening fails on the missing field.
  Q_Credito_Cliente.Name = "Q_Credito_Cliente";
  Q_CreditoCliente.Name = "Q_CreditoCliente";
  Q_CreditoCliente.SQL.SetText(kSqlCreditoClienteRomaneio);
  Q_CreditoClienteRPL.Name = "Q_CreditoClienteRPL";
  Q_CreditoClienteRPL.SQL.SetText(kSqlCreditoClienteRPLRomaneio);
  Q_Credito_Cliente.AfterOpen = [](data::DataSet& dataSet) {
    for (const char* campo :
         {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL", "VALOR_CREDITO_TOTAL",
          "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG",
          "VALOR_DEBITO_PEDIDOS_PENDENTES", "VALOR_DEBITO_PED_EXIBICAO"})
      dataSet.FieldByName(campo).DisplayFormat = "#,###,###,##0.00";
  };
  DS_Credito_Cliente.SetDataSet(&Q_Credito_Cliente);
  prcAtualizaHistCreditoCliente.Name = "prcAtualizaHistCreditoCliente";
  prcAtualizaHistCreditoCliente.StoredProcName = "KORVA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE";
  prcAtualizaHistCreditoCliente.CreateParam(data::ftFloat, "P_CODIGO_CLIENTE", data::ptInput);
  prcAtualizaHistCreditoCliente.CreateParam(data::ftFloat, "P_ATUALIZOU", data::ptInputOutput);
  prcAtualizaHistCreditoCliente.CreateParam(data::ftFloat, "P_EMPRESA_LOCAL", data::ptInput);
  Q_Categoria.Name = "Q_Categoria";
  Q_Categoria.SQL.SetText(kSqlCategoriaLimite);
  Q_Pedidos_Dia.Name = "Q_Pedidos_Dia";
  Q_Pedidos_Dia.SQL.SetText(kSqlPedidosDia);
}

// --- rounding and totals ---

double TF_Faturamento_Detalhe_Romaneio::ArredondaCasas(unsigned char casas, double valor) {
  // Round half to even, the processor's default rounding.
  if (casas == 2) return std::nearbyint(valor * 100) / 100;
  // A tie goes to the even digit: 0.03125 becomes 312.5, is rounded to 312 and comes back as
  // 0.0312.
  if (casas == 4) return std::nearbyint(valor * 10000) / 10000;
  // Only 2 and 4 places are handled; with any other count the value comes back unrounded.
  return valor;
}

// Sums on the server, so an edited item counts only after its update has been applied.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalItens() {
  ReabreConsulta(Q_TotalItem, {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
}

// Restarts the order's total from the stored items, which still hold the old value of the item
// being posted. Because of this fresh start, a post that was refused and is tried again does not
// add its difference twice. The item must already be in edit or insert state, since a field is
// written.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalPedidoFechamento() {
  const Variant total = ValorConsulta(kSqlTotalPedidoFechamento,
                                      {{"SEQUENCIAL_PEDIDO", Q_Item_Pedido.FieldByName("SEQUENCIAL_PEDIDO").AsVariant()}});
  Q_Item_Pedido.FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO").SetAsFloat(NumeroOuZero(total));
}

// Lets the server derive the gross weight from the product, the net weight and the shipped
// quantity. It may put the row into edit state and leaves it there, without posting.
void TF_Faturamento_Detalhe_Romaneio::CalculaPesoBrutoItem() {
  if (!Q_Item_Pedido.Active()) return;
  if (!EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Edit();
  const Variant bruto =
      ValorConsulta(kSqlPesoBrutoItem, {{"SEQUENCIAL_PRODUTO", Q_Item_Pedido.FieldByName("SEQUENCIAL_PRODUTO").AsVariant()},
                                        {"QUANTIDADE_PESO", Q_Item_Pedido.FieldByName("QUANTIDADE_PESO").AsVariant()},
                                        {"QUANTIDADE_EXPEDIDO", Q_Item_Pedido.FieldByName("QUANTIDADE_EXPEDIDO").AsVariant()}});
  Q_Item_Pedido.FieldByName("QUANTIDADE_PESO_BRUTO").SetValue(bruto);
}

// --- posting an item ---

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost(data::DataSet& DataSet) {
  if (!v_pedido_exportacao && Valor(DataSet, "INF_PESO_BRUTO_FECHA_ROMANEIO") == 0) CalculaPesoBrutoItem();
  AtualizaTotalPedidoFechamento();

  // Items sold by unit are priced by shipped quantity, unless the unit is KG; all others go by
  // weight. Ten units at 5.00 give 50.00, while 12.345 kg at 7.10 give 87.6495, stored as 87.65.
  const bool porUnidade = DataSet.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == "U" &&
                          DataSet.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() != "KG";
  const double novo = Valor(DataSet, "VALOR_UNITARIO") *
                      Valor(DataSet, porUnidade ? "QUANTIDADE_EXPEDIDO" : "QUANTIDADE_PESO");
  if (novo > 0) DataSet.FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO").SetAsFloat(ArredondaCasas(2, novo));
  data::Field& totalPedido = DataSet.FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO");
  // Swaps the item's old value for the new one in the stored total. With a total of 1000.00 and an
  // item going from 200.00 to 250.00, the order becomes 1050.00; if the total was 1000.00 when
  // read, valorPendente is 50.00.
  totalPedido.SetAsFloat(totalPedido.AsFloat() + novo -
                         NumeroOuZero(DataSet.FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO").OldValue()));
  const double valorPendente = ArredondaCasas(2, totalPedido.AsFloat() - NumeroOuZero(totalPedido.OldValue()));

  // An edit that keeps or lowers the order's value skips the limits, so a quantity can still be
  // reduced for a customer who is already over them.
  const bool verifica = DataSet.State() == data::dsInsert || (DataSet.State() == data::dsEdit && valorPendente > 0);
  if (!verifica) return;

  // Closing forces the credit check below to open the figures again for the current item instead
  // of reusing those of an earlier one.
  Q_Credito_Cliente.Close();
  ReabreConsulta(Q_Cliente, {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  const std::string tipoLimite = Q_Cliente.IsEmpty() ? "" : Q_Cliente.FieldByName("TIPO_LIMITE_PEDIDO").AsString();
  if (tipoLimite == "P") Label20->Caption = "Limite p/ Pedido";
  if (tipoLimite == "D") Label20->Caption = "Limite p/ Dia";

  if (UltrapassouLimiteCreditoCliente(valorPendente))
    Advertencia("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
  // Every kind other than "D", an empty one included, is held to the limit per order.
  if (tipoLimite != "D") {
    if (UltrapassouLimitePedido(valorPendente)) Advertencia("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
  } else if (UltrapassouLimiteDia(valorPendente)) {
    Advertencia("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
  }
}

// The order matters: the update has to reach the database before the totals and the credit are
// read again. Clearing the flag lets AbreCreditoCliente refresh the replicated history once more,
// now that the item has changed.
void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(data::DataSet& /*DataSet*/) {
  Q_Item_Pedido.ApplyUpdates();
  Q_Item_Pedido.CommitUpdates();
  AtualizaTotalItens();
  vExecutouAtualizacaoLimiteCredCliente = false;
  AbreCreditoCliente();
}

// "Em Falta" clicked: a missing item ships nothing and is labelled; unmarked, it is ordered again.
void TF_Faturamento_Detalhe_Romaneio::ItemEmFaltaChange(data::Field& Sender) {
  data::DataSet& item = Sender.GetDataSet();
  if (NumeroOuZero(Sender.AsVariant()) == 0) {
    if (!EmEdicao(item)) item.Edit();
    // Only the ordered quantities come back. The shipped quantity and the weight keep the zeros
    // set when the item was marked, until they are entered again.
    item.FieldByName("ROTULO").Clear();
    item.FieldByName("EXPEDIDO").SetAsInteger(0);
    item.FieldByName("QUANTIDADE_FATURAR").SetValue(item.FieldByName("QUANTIDADE_ORIGINAL").AsVariant());
    item.FieldByName("QUANTIDADE").SetValue(item.FieldByName("QUANTIDADE_ORIGINAL").AsVariant());
  } else if (Sender.AsInteger() == 1) {
    if (!EmEdicao(item)) item.Edit();
    for (const char* campo : {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
      item.FieldByName(campo).SetAsInteger(0);
    // A missing item counts as dealt with, hence EXPEDIDO 1 with all quantities zero. Its value
    // falls to zero as well, so posting it does not run the limit checks.
    item.FieldByName("EXPEDIDO").SetAsInteger(1);
    item.FieldByName("ROTULO").SetAsString("CANCELADO");
  }
  HabilitaColunasItens();
}

void TF_Faturamento_Detalhe_Romaneio::HabilitaColunasItens() {
  // The button's caption is what tells an open load list from a closed one, so a change to that
  // text, its "&" included, must be repeated here.
  const bool aberto = btnEncerrar->Caption != "&Reabrir Romaneio";
  const bool cancelado = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty() &&
                         Q_Item_Pedido.FieldByName("CANCELADO").AsInteger() == 1;
  for (TGridColumn* coluna : {cxGridItensQUANTIDADE, cxGridItensPESO, cxGridItensEM_FALTA})
    coluna->Editing = aberto && !cancelado;
}

// --- the customer's credit ---

void TF_Faturamento_Detalhe_Romaneio::AbreCreditoCliente() {
  Q_Credito_Cliente.Close();
  if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;
  const Variant cliente = Q_Item_Pedido.FieldByName("CODIGO_CLIENTE").AsVariant();
  if (VarIsNull(cliente) ||
      VarIsNull(BuscaValor("korva_fin.cliente", "codigo_cliente", "codigo_cliente", "", cliente)))
    return;

  if (NumeroOuZero(vUtilizaLimiteCreditoRpl) != 1) {
    Q_Credito_Cliente.SQL.SetText(Q_CreditoCliente.SQL.Text());
  } else {
    Q_Credito_Cliente.SQL.SetText(Q_CreditoClienteRPL.SQL.Text());
    // The history is refreshed once and then reused until a post clears the flag, since every
    // refresh may cost several procedure calls and pauses.
    if (!vExecutouAtualizacaoLimiteCredCliente && !Trim(VarToStr(cliente)).empty()) {
      prcAtualizaHistCreditoCliente.ParamByName("P_CODIGO_CLIENTE").SetValue(cliente);
      prcAtualizaHistCreditoCliente.ParamByName("P_EMPRESA_LOCAL")
          .SetValue(Q_Item_Pedido.FieldByName("CODIGO_EMPRESA").AsVariant());
      // Up to three attempts a pause apart; a failed refresh leaves the figures of the latest history.
      for (int tentativa = 0; tentativa < 3; ++tentativa) {
        bool atualizou = false;
        try {
          data::Transaction transacao(data::DatabaseByName("Data_Base"));
          prcAtualizaHistCreditoCliente.ParamByName("P_ATUALIZOU").SetAsFloat(0);
          prcAtualizaHistCreditoCliente.ExecProc();
          transacao.Commit();
          atualizou = prcAtualizaHistCreditoCliente.ParamByName("P_ATUALIZOU").AsFloat() == 1;
        } catch (const Exception&) {
          // The pause blocks the calling thread, so PausaAtualizacaoCredito adds directly to the
          // time the user waits.
          std::this_thread::sleep_for(std::chrono::milliseconds(PausaAtualizacaoCredito));
        }
        if (atualizou) break;
      }
      // Set even if all attempts failed, so that later openings do not go through the same waits
      // again.
      vExecutouAtualizacaoLimiteCredCliente = true;
    }
  }
  Q_Credito_Cliente.ParamByName("CODIGO_CLIENTE").SetValue(cliente);
  // Only the replicated statement has this parameter, to take the viewed order out of the
  // history's debt; the live one lacks it, so it is looked up rather than assumed.
  if (data::Param* pedido = Q_Credito_Cliente.GetParams().FindParam("SEQUENCIAL_PEDIDO")) {
    pedido->SetDataType(data::ftFloat);
    pedido->SetValue(Q_Item_Pedido.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  }
  Q_Credito_Cliente.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      .SetValue(Q_Item_Pedido.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant());
  Q_Credito_Cliente.Open();
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteCreditoCliente(double valorPendente) {
  if (!Q_Credito_Cliente.Active() || NumeroOuZero(vUtilizaLimiteCreditoRpl) == 0) AbreCreditoCliente();
  // A customer without a row of its own has no credit figures to exceed.
  if (!Q_Credito_Cliente.Active() || Q_Credito_Cliente.IsEmpty()) return false;
  const double disponivel = Valor(Q_Credito_Cliente, "VALOR_DISPONIVEL");
  ReabreConsulta(Q_Categoria, {{"SEQUENCIAL_CATEGORIA_PEDIDO",
                                Q_Item_Pedido.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant()}});
  const bool bloqueiaCategoria = !Q_Categoria.IsEmpty() && Q_Categoria.FieldByName("BLOQUEIO_POR_LIMITE").AsInteger() == 1;
  const bool bloqueiaCliente = Q_Credito_Cliente.FieldByName("BLOQUEIO_LIMITE_CLIENTE").AsInteger() == 1;
  // Both the order's category and the customer must have blocking switched on; a category that is
  // not found does not block.
  return bloqueiaCategoria && bloqueiaCliente && valorPendente > disponivel;
}

namespace {

// The customer's order limit; none (0) when the figures cannot be read.
double LimitePedido(TF_Faturamento_Detalhe_Romaneio& form) {
  try {
    if (!form.Q_Credito_Cliente.Active()) form.AbreCreditoCliente();
    if (!form.Q_Credito_Cliente.Active() || form.Q_Credito_Cliente.IsEmpty()) return 0;
    return Valor(form.Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO");
  } catch (const Exception&) {
    return 0;  // an unreadable limit counts as no limit
  }
}

}  // namespace

// The parameter is not needed because Q_Item_PedidoBeforePost has already put the new item value
// into the order's total, so this must run after that step. A limit of zero means none, and a
// total equal to the limit passes.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimitePedido(double /*valorPendente*/) {
  const double limite = LimitePedido(*this);
  if (limite <= 0) return false;
  return limite < Valor(Q_Item_Pedido, "VALOR_TOTAL_PEDIDO_FECHAMENTO");
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteDia(double valorPendente) {
  const Variant emissao = Q_Item_Pedido.FieldByName("DATA_EMISSAO").AsVariant();
  // The date loses its time of day, 45000.75 becoming 45000. The current order is left out of the
  // day's sum because its own value is added in the final comparison; otherwise it would count
  // twice.
  ReabreConsulta(Q_Pedidos_Dia, {{"P_CODIGO_CLIENTE", Q_Item_Pedido.FieldByName("CODIGO_CLIENTE").AsVariant()},
                                 {"P_SEQUENCIAL_PEDIDO", Q_Item_Pedido.FieldByName("SEQUENCIAL_PEDIDO").AsVariant()},
                                 {"P_DATA_EMISSAO", VarIsNull(emissao) ? emissao : Variant(std::floor(emissao.AsDouble()))}});
  const double totalDia = Q_Pedidos_Dia.IsEmpty() ? 0 : Valor(Q_Pedidos_Dia, "VALOR_TOTAL");
  const double saldo = LimitePedido(*this) - totalDia;
  if (saldo <= 0) return false;
  // With a limit of 3000 and other orders worth 1200, 1800 remain: a VALOR_TOTAL of 1500 plus an
  // increase of 400 is refused.
  return saldo < Valor(Q_Item_Pedido, "VALOR_TOTAL") + valorPendente;
}

// Switches between the network's and the customer's own column, the network's needing a head
// office that is not set to be ignored. Only the display changes: the order and day checks read
// VALOR_LIMITE_PEDIDO either way. The caller must make sure there is a current item.
void TF_Faturamento_Detalhe_Romaneio::ExibeLimiteRede() {
  const bool rede = !Trim(Q_Item_Pedido.FieldByName("CGC_MATRIZ").AsString()).empty() &&
                    Q_Item_Pedido.FieldByName("IGNORAR_LIMITE_CREDITO_MATRIZ").AsInteger() != 1;
  for (TDBText* texto : {dbLimitePedidoR, dbLimiteCreditoR, dbToleranciaR, dbDebitoR, dbPedidosPendentesR, dbSaldoR})
    texto->Visible = rede;
  for (TDBText* texto : {dbLimitePedidoC, dbLimiteCreditoC, dbToleranciaC, dbDebitoC, dbPedidosPendentesC, dbSaldoC})
    texto->Visible = !rede;
  lblColunaRede->Visible = rede;
  lblColunaCliente->Visible = !rede;
}

}  // namespace korva::invoicing
