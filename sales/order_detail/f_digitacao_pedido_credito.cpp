// The client's credit position in the order detail: the group "Situação do Cliente " over
// Q_Credito_Cliente (live figures, or the latest replicated history refreshed once per client),
// its layout, the head-office variant, and the two limit checks the item and order saves ask.
#include <algorithm>
#include <chrono>
#include <thread>

#include "frame/forms/figuras_credito.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/order_detail/pedido_credito_sql.h"

namespace korva {

namespace {

// Adds a text control under pai and binds it to one field of ds, so the value follows the current
// row without any code here copying it.
TDBText* Texto(TF_DigitacaoPedidoDetalhe& f, const char* nome, TWinControl* pai, data::DataSource* ds,
               const char* campo) {
  TDBText* t = f.Add<TDBText>(nome, pai);
  t->SetDataSource(ds);
  t->SetDataField(campo);
  return t;
}

// Null and an empty string both count as missing.
bool Vazio(const data::Field& f) { return f.IsNull() || f.AsString().empty(); }

}  // namespace

// Sets up the queries, the refresh procedure and the controls of the client group. It has to run
// before AbreCreditoCliente, which copies the SQL texts stored here and lays out the panels
// created here.
void TF_DigitacaoPedidoDetalhe::ConstroiCredito() {
  DsQ_Credito_Cliente.SetDataSet(&Q_Credito_Cliente);
  Q_Credito_Cliente.Name = "Q_Credito_Cliente";
  // Q_CreditoCliente and Q_CreditoClienteRPL serve here only as holders of the two SQL texts.
  // AbreCreditoCliente copies one of them into Q_Credito_Cliente, the query that the controls are
  // bound to, so the bindings survive a change of source.
  Q_CreditoCliente.SQL.SetText(sales::kSqlCreditoCliente);
  Q_CreditoClienteRPL.SQL.SetText(sales::kSqlCreditoClienteRPL);
  prcAtualizaHistCreditoCliente.StoredProcName = "KORVA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE";
  prcAtualizaHistCreditoCliente.CreateParam(data::ftFloat, "P_CODIGO_CLIENTE", data::ptInput);
  prcAtualizaHistCreditoCliente.CreateParam(data::ftFloat, "P_ATUALIZOU", data::ptInputOutput);
  prcAtualizaHistCreditoCliente.CreateParam(data::ftFloat, "P_EMPRESA_LOCAL", data::ptInput);
  Q_Categoria.SQL.SetText(
      "SELECT /*PRG# 270*/ BLOQUEIO_POR_LIMITE, NECESSITA_APROVACAO, SUB_OPERACAO, GERAR_NOTA_REMESSA,\n"
      "       INFORMAR_QTDE_AUX_MOV_ESTOQUE, UTILIZA_COTA_ESTOQUE\n"
      "  FROM korva_ven.categoria_pedido WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO");
  // The flags are derived again at each opening of the category, including the one made by
  // UltrapassouLimiteCredito.
  Q_Categoria.AfterOpen = [this](data::DataSet&) { Q_CategoriaAfterOpen(); };

  gbSituacaoCliente = Add<TGroupBox>("gbSituacaoCliente", Panel_Cabecalho);
  gbSituacaoCliente->Caption = "Situação do Cliente ";
  pnlSituacao = Add<TPanel>("pnlSituacao", gbSituacaoCliente);
  data::DataSource* ds = &DsQ_Credito_Cliente;
  // Each row gives a caption, its label, and a pair of controls ending in C and R with the field
  // that each shows. ExibeLimitesRede shows one control of a pair at a time. Only the limit per
  // order reads different fields for the two, VALOR_LIMITE_PEDIDO and VALOR_LIMITE_PEDIDO_REDE.
  const FiguraCredito linhas[] = {
      {"Limite Crédito", "lbldbLimiteCreditoC", dbLimiteCreditoC, "dbLimiteCreditoC", dbLimiteCreditoR,
       "dbLimiteCreditoR", "VALOR_CREDITO_TOTAL", "VALOR_CREDITO_TOTAL"},
      {"Tolerância Categ.", "lbldbTolLimiteCreditoC", dbTolLimiteCreditoC, "dbTolLimiteCreditoC", dbTolLimiteCreditoR,
       "dbTolLimiteCreditoR", "VALOR_TOLERANCIA_CTG", "VALOR_TOLERANCIA_CTG"},
      {"Débito", "lbldbDebitoC", dbDebitoC, "dbDebitoC", dbDebitoR, "dbDebitoR", "VALOR_DEBITO_FINANCEIRO",
       "VALOR_DEBITO_FINANCEIRO"},
      {"Saldo", "lbldbSaldoC", dbSaldoC, "dbSaldoC", dbSaldoR, "dbSaldoR", "VALOR_DISPONIVEL_EXIBICAO",
       "VALOR_DISPONIVEL_EXIBICAO"},
      {"Limite p/ Pedido", "Label20", dbLimitePedidoC, "dbLimitePedidoC", dbLimitePedidoR,
       "dbLimitePedidoR", "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE"},
      {"Pedidos Pendentes", "lbldbPedPendenteC", dbPedPendenteC, "dbPedPendenteC", dbPedPendenteR, "dbPedPendenteR",
       "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_PED_EXIBICAO"},
  };
  // The caption of the limit per order or per day (Label20) names its figure in the panel.
  Label20 = ConstroiFigurasCredito(*this, *pnlSituacao, *ds, linhas)[4];
  Label20->OtherCaptions = {"Limite p/ Pedido", "Limite p/ Dia"};
  DBText6 = Texto(*this, "DBText6", pnlSituacao, ds, "DESCRICAO_SITUACAO");
  dbObsAtualizacaoLimiteCredito =
      Texto(*this, "dbObsAtualizacaoLimiteCredito", pnlSituacao, ds, "OBSERVACAO_ATUALIZACAO");
  pnlVencimentos = Add<TPanel>("pnlVencimentos", gbSituacaoCliente);
  dbSitVencimento = Texto(*this, "dbSitVencimento", pnlVencimentos, ds, "VENCIMENTOS");
  B_SolicitaCredito = Add<TSpeedButton>("B_SolicitaCredito", pnlVencimentos);
  B_SolicitaCredito->Caption = "Solicitar &Crédito";
  B_SolicitaCredito->Height = 25;
  pnlSituacaoPagamento = Add<TPanel>("pnlSituacaoPagamento", gbSituacaoCliente);
  pnlSituacaoPagamento->Height = 30;
  pnlSituacaoPagamento->Visible = false;
  // Unlike the other texts of the group, this one reads the order's own row, not the credit row.
  // Its panel starts hidden, and AjustaPainelSituacaoCliente adds its height only while it is
  // visible.
  dbCartaoSituacao = Texto(*this, "dbCartaoSituacao", pnlSituacaoPagamento, &DS_MainTable, "DESCRICAO_CARTAO_SITUACAO");
}

// The category's flags: the auxiliary stock quantity is asked only under the invoicing method
// METODO_M; the commercial stock quota whenever the category uses it.
void TF_DigitacaoPedidoDetalhe::Q_CategoriaAfterOpen() {
  const bool metodoM = ValorConfig("calculo_faturamento").AsString() == "METODO_M";
  // The category's number is kept as it is, not reduced to yes or no: a 2 stays 2 under METODO_M,
  // while under another method, or without a category row, the result is 0.
  vExigeInfQtdeAuxiliar =
      !Q_Categoria.IsEmpty() && metodoM ? Q_Categoria.FieldByName("INFORMAR_QTDE_AUX_MOV_ESTOQUE").AsInteger() : 0;
  vValidarCotaEstoqueComercial =
      !Q_Categoria.IsEmpty() && Q_Categoria.FieldByName("UTILIZA_COTA_ESTOQUE").AsInteger() == 1;
}

// Clients are not kept per company: the entity code alone finds the client.
void TF_DigitacaoPedidoDetalhe::AbreCliente() {
  Q_Cliente.Close();
  Q_Cliente.ParamByName("CODIGO_ENTIDADE").SetValue(Campo("CODIGO_ENTIDADE_CLIENTE").AsVariant());
  Q_Cliente.Open();
}

// Reads the client and then the credit row, choosing the source by vUtilizaLimiteCreditoRpl.
// Opening the query also fires Q_Credito_ClienteAfterOpen, which sets the colours and buttons.
// Without a client the method returns with Q_Credito_Cliente closed, so callers must test Active()
// before they rely on a row.
void TF_DigitacaoPedidoDetalhe::AbreCreditoCliente() {
  AjustaPainelSituacaoCliente();
  Q_Credito_Cliente.Close();
  AbreCliente();
  if (Q_Cliente.IsEmpty()) return;

  // Only the value 1 selects the replicated history; null, empty or another number selects the
  // live figures.
  const double rpl = vUtilizaLimiteCreditoRpl.IsNullOrEmpty() ? 0 : vUtilizaLimiteCreditoRpl.AsDouble();
  if (rpl != 1) {
    Q_Credito_Cliente.SQL.SetText(Q_CreditoCliente.SQL.Text());
  } else {
    Q_Credito_Cliente.SQL.SetText(Q_CreditoClienteRPL.SQL.Text());
    // The refresh runs once and is then skipped until vExecutouAtualizacaoLimiteCredCliente is
    // cleared, so later reopenings of the panel don't pay for the procedure call again.
    if (!vExecutouAtualizacaoLimiteCredCliente && !Vazio(Campo("CODIGO_ENTIDADE_CLIENTE"))) {
      prcAtualizaHistCreditoCliente.ParamByName("P_CODIGO_CLIENTE").SetValue(Q_Cliente.FieldByName("CODIGO_CLIENTE").Value());
      prcAtualizaHistCreditoCliente.ParamByName("P_EMPRESA_LOCAL").SetValue(Campo("CODIGO_EMPRESA").AsVariant());
      data::Database& banco = data::DatabaseByName("Data_Base");
      // Up to three attempts about a second apart; a failed refresh leaves the last history row.
      for (int tentativa = 0; tentativa < 3; ++tentativa) {
        bool atualizou = false;
        try {
          if (!banco.InTransaction()) banco.StartTransaction();
          // P_ATUALIZOU goes in and comes back. It is reset before each call so that a 1 read
          // afterwards was set by this attempt.
          prcAtualizaHistCreditoCliente.ParamByName("P_ATUALIZOU").SetAsFloat(0);
          prcAtualizaHistCreditoCliente.ExecProc();
          atualizou = prcAtualizaHistCreditoCliente.ParamByName("P_ATUALIZOU").AsFloat() == 1;
        } catch (const Exception&) {
          // The pause follows only an exception. A call that returns normally without reporting 1
          // goes to the next attempt at once.
          std::this_thread::sleep_for(std::chrono::milliseconds(PausaAtualizacaoCredito));
        }
        if (banco.InTransaction()) banco.Commit();
        if (atualizou) break;
      }
      // Set even when no attempt succeeded, so a refresh that keeps failing doesn't delay each
      // reopening. btnAtualizaLimiteCreditoClick can clear it to allow another round.
      vExecutouAtualizacaoLimiteCredCliente = true;
    }
  }
  // Parameters are filled only now because the SQL text was replaced above, and they belong to the
  // text in use. SEQUENCIAL_PEDIDO is looked up with FindParam and skipped when the chosen text
  // doesn't have it.
  Q_Credito_Cliente.ParamByName("CODIGO_CLIENTE").SetValue(Q_Cliente.FieldByName("CODIGO_CLIENTE").Value());
  if (data::Param* p = Q_Credito_Cliente.GetParams().FindParam("SEQUENCIAL_PEDIDO"))
    p->SetAsFloat(Campo("SEQUENCIAL_PEDIDO").AsFloat());
  Q_Credito_Cliente.ParamByName("DATA_ENTREGA").SetValue(Campo("DATA_ENTREGA").AsVariant());
  Q_Credito_Cliente.ParamByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
      .SetValue(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsVariant());
  Q_Credito_Cliente.ParamByName("CODIGO_EMPRESA").SetValue(Campo("CODIGO_EMPRESA").AsVariant());
  Q_Credito_Cliente.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant());
  Q_Credito_Cliente.Open();
}

// Stacks the heights from what is visible. With the credit button shown, pnlVencimentos is 35
// high; without it, 35 - 25 = 10. With that panel at 35 and the payment panel at 30, the group is
// 168 + 30 + 35 = 233 high, and gbConsultaSefaz is moved to start right below it.
void TF_DigitacaoPedidoDetalhe::AjustaPainelSituacaoCliente() {
  pnlVencimentos->Height = B_SolicitaCredito->Visible ? 35 : 35 - B_SolicitaCredito->Height;
  pnlSituacao->Height = 116;
  gbSituacaoCliente->Height = 168 + (pnlSituacaoPagamento->Visible ? pnlSituacaoPagamento->Height : 0) +
                              (pnlVencimentos->Visible ? pnlVencimentos->Height : 0);
  gbConsultaSefaz->Top = gbSituacaoCliente->Top + gbSituacaoCliente->Height;
}

// Switches between the client's own figures and those of its network. The network applies when the
// client row has a CGC_MATRIZ and isn't marked to ignore the head office's limit; a closed or
// empty client query counts as no network.
void TF_DigitacaoPedidoDetalhe::ExibeLimitesRede() {
  const bool rede = Q_Cliente.Active() && !Q_Cliente.IsEmpty() && !Q_Cliente.FieldByName("CGC_MATRIZ").IsNull() &&
                    Q_Cliente.FieldByName("IGNORAR_LIMITE_CREDITO_MATRIZ").AsInteger() != 1;
  for (TDBText* r : {dbLimiteCreditoR, dbTolLimiteCreditoR, dbDebitoR, dbSaldoR, dbLimitePedidoR, dbPedPendenteR})
    r->Visible = rede;
  for (TDBText* c : {dbLimiteCreditoC, dbTolLimiteCreditoC, dbSaldoC, dbLimitePedidoC, dbPedPendenteC}) c->Visible = !rede;
  if (rede) {
    dbDebitoC->Visible = false;
    data::Field* origem = MainTable->FindField("SEQUENCIAL_PEDIDO_ORIGEM");
    // Distribution over the network is open only to an order that has no order of origin; a table
    // without that field is treated the same way. The check mark itself is left as it was.
    ckbDistribuicaoRede->Enabled = origem == nullptr || origem->IsNull();
  } else {
    dbDebitoC->Visible = true;
    ckbDistribuicaoRede->SetChecked(false);
    ckbDistribuicaoRede->Enabled = false;
  }
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(bool atualizaItem, double valorPendente) {
  return UltrapassouLimiteCredito(atualizaItem ? &Q_Item_Pedido : nullptr, valorPendente);
}

// True when the pending value exceeds the available balance and both the category and the client
// block on the limit. When item is given, the balance is also stored in LIMITE_CREDITO_CLIENTE,
// and the row is left in edit or insert state because nothing is posted here.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(data::DataSet* item, double valorPendente) {
  // Orders with the charge kind CT skip the check altogether, so the item isn't touched either.
  if (Campo("TIPO_ESPECIE_COBRANCA").AsString() == "CT") return false;
  const double rpl = vUtilizaLimiteCreditoRpl.IsNullOrEmpty() ? 0 : vUtilizaLimiteCreditoRpl.AsDouble();
  // Live figures are read again at each check, since they may have moved since the panel was
  // opened. In the other mode a row that is already open is reused.
  if (!Q_Credito_Cliente.Active() || rpl == 0) AbreCreditoCliente();
  const double disponivel =
      Q_Credito_Cliente.Active() ? Q_Credito_Cliente.FieldByName("VALOR_DISPONIVEL").AsFloat() : 0.0;
  if (item != nullptr) {
    if (item->State() != data::dsEdit && item->State() != data::dsInsert) item->Edit();
    item->FieldByName("LIMITE_CREDITO_CLIENTE").SetAsFloat(disponivel);
  }
  Q_Categoria.Close();
  Q_Categoria.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant());
  Q_Categoria.Open();
  const bool bloqueiaCategoria = !Q_Categoria.IsEmpty() && Q_Categoria.FieldByName("BLOQUEIO_POR_LIMITE").AsInteger() == 1;
  const bool bloqueiaCliente =
      Q_Credito_Cliente.Active() && Q_Credito_Cliente.FieldByName("BLOQUEIO_LIMITE_CLIENTE").AsInteger() == 1;
  // Reaching the balance exactly is allowed: with 500.00 available, a pending 500.00 gives false
  // and 500.01 gives true. With the credit query closed, bloqueiaCliente is false and so is the
  // result.
  return bloqueiaCategoria && bloqueiaCliente && valorPendente > disponivel;
}

// Compares the order's total plus the pending value with the limit per order. A limit of 0 means
// that there is none: with a limit of 1000 and a total of 900, a pending 100 passes and 150
// exceeds it.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double valorPendente) {
  if (Campo("TIPO_ESPECIE_COBRANCA").AsString() == "CT") return false;
  if (!Q_Credito_Cliente.Active()) AbreCreditoCliente();
  double limite = 0;
  try {
    const double doCliente = Q_Credito_Cliente.FieldByName("VALOR_LIMITE_PEDIDO").AsFloat();
    // The client's own limit comes first, and the network's is used only when the client's is
    // exactly 0. A negative client limit matches neither branch and leaves 0, which means no
    // limit.
    if (doCliente > 0) limite = doCliente;
    else if (doCliente == 0) limite = std::max(0.0, Q_Credito_Cliente.FieldByName("VALOR_LIMITE_PEDIDO_REDE").AsFloat());
  } catch (const Exception&) {
    limite = 0;  // an unreadable limit counts as none
  }
  return limite > 0 && limite < Campo("VALOR_TOTAL").AsFloat() + valorPendente;
}

}  // namespace korva
