/*
 * Shows one order's card-transaction history without letting the user edit it. The constructor
 * ties the query to the data source, and the data source to the grid and the memo, but opens
 * nothing. FormShow binds VSequencialPedido and opens the query, so the key must be set before the
 * form is shown; opening in turn fires the handler that formats the amount.
 */
#include "integrations/card_payment/f_historico_transacao_pagamento.h"
#include "platform/ui/form_classes.h"

namespace korva::integrations {

namespace {

// The letters decoded are those the recording functions write. The outer join (+) keeps rows that
// have no reason: InsereHistorico does not set `motivo`, so an inner join would hide them.
constexpr const char* kSqlHistorico =
    "SELECT h.id_historico_transacao_cartao,\n"
    "       DECODE(h.operacao, 'A', 'Pré-Autorização Crédito', 'C', 'Cancelamento', 'P', 'Consulta Pré-Autorização',\n"
    "              'F', 'Consulta Faturamento', 'V', 'Captura de Valor') operacao,\n"
    "       h.data, h.data_evento, h.vigencia_autorizacao, h.valor,\n"
    "       DECODE(h.status, 1, 'Pendente', 2, 'Pago', 3, 'Negado', 4, 'Expirado', 5, 'Cancelado',\n"
    "              6, 'Não Finalizado', 7, 'Autorizado', 'Chargeback') status,\n"
    "       m.significado motivo\n"
    "  FROM korva_ven.historico_transacao_cartao h, korva_ven.motivo_autorizacao_pagamento m\n"
    " WHERE m.codigo_resposta(+) = h.motivo\n"
    "   AND h.sequencial_pedido = :sequencial_pedido\n"
    " ORDER BY h.data, h.data_evento";

}  // namespace

KORVA_REGISTER_FORM(TF_HistoricoTransacaoPagamento);

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Histórico Transação Pagamento";
  Q_HistoricoTransacaoPagamento.Name = "Q_HistoricoTransacaoPagamento";
  Q_HistoricoTransacaoPagamento.SQL.SetText(kSqlHistorico);
  Q_HistoricoTransacaoPagamento.AfterOpen = [this](data::DataSet& dataSet) {
    Q_HistoricoTransacaoPagamentoAfterOpen(dataSet);
  };
  DS_HistoricoTransacaoPagamento.Name = "DS_HistoricoTransacaoPagamento";
  DS_HistoricoTransacaoPagamento.SetDataSet(&Q_HistoricoTransacaoPagamento);

  cxGridHistorico = Add<TGridView>("cxGridHistorico");
  cxGridHistorico->SetDataSource(&DS_HistoricoTransacaoPagamento);
  cxGridHistorico->Editable = false;
  const std::pair<const char*, const char*> colunas[] = {
      {"OPERACAO", "Operação"}, {"DATA", "Data"},     {"DATA_EVENTO", "Data Evento"}, {"VIGENCIA_AUTORIZACAO", "Vigência"},
      {"VALOR", "Valor"},       {"STATUS", "Status"},
  };
  for (const auto& [campo, titulo] : colunas) {
    // Each column's component name is the grid's name plus the field, such as
    // "cxGridHistoricoVALOR", so a field listed twice would repeat a name.
    TGridColumn* coluna = Add<TGridColumn>(std::string("cxGridHistorico") + campo, cxGridHistorico);
    coluna->FieldName = campo;
    coluna->Caption = titulo;
    coluna->Editing = false;
  }

  // Shares the grid's data source, so it shows the reason of the row currently selected.
  DBMemoMotivo = Add<TDBMemo>("DBMemoMotivo");
  DBMemoMotivo->SetDataSource(&DS_HistoricoTransacaoPagamento);
  DBMemoMotivo->SetDataField("MOTIVO");
  DBMemoMotivo->ReadOnly = true;
}

void TF_HistoricoTransacaoPagamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Closing first makes each showing run the query again with the current key, even if the form
  // was shown before.
  Q_HistoricoTransacaoPagamento.Close();
  Q_HistoricoTransacaoPagamento.ParamByName("sequencial_pedido").SetAsFloat(VSequencialPedido);
  Q_HistoricoTransacaoPagamento.Open();
}

void TF_HistoricoTransacaoPagamento::Q_HistoricoTransacaoPagamentoAfterOpen(data::DataSet& DataSet) {
  // Set after each opening, when the result's fields are there to be found; 1234.5 then shows with
  // a thousands separator and two decimals.
  DataSet.FieldByName("VALOR").DisplayFormat = ",0.00";
}

}  // namespace korva::integrations
