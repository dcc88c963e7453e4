// The receivable detail's "Comissão" tab: the agents' commission entries of the list's current
// receivable, and the titles its commission was moved to by conversions whose settlement type
// reverses the commission.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "platform/data/query.h"

namespace korva::finance {

namespace {

// The quoted aliases become the field names, accents included; the display formats and
// kColunasComissao look fields up by exactly these names. :CHAVE takes its value from the field of
// that name in the list's current record. The outer join keeps entries whose agent has no
// representante row, with "Razão Social" empty.
const char* const kSqlComissao = R"(SELECT /*PRG #4049*/ V.ID_CONTA_CORRENTE_AGENTE "Conta Corrente Agente",
       V.CODIGO_EMPRESA "Empresa", V.DATA_CRIACAO "Criação", V.DATA_LIBERACAO "Liberação", V.STATUS "Status",
       V.ID_ESPECIE_COMISSAO "Cód. Especie Comissão", V.DESCRICAO_ESPECIE_COMISSAO "Descrição Espec. Comissão",
       V.DOCUMENTO "Documento", V.VALOR_BASE "Valor Base", V.ALIQUOTA_COMISSAO "Aliquota",
       V.VALOR_COMISSAO "Comissão", V.ID_TIPO_COMISSAO "Tipo Comissão",
       V.DESCRICAO_TIPO_COMISSAO "Descrição Tipo Comissão", V.OPERACAO "Operação", V.SEQUENCIAL_PEDIDO "Pedido",
       V.CODIGO_INSTRUCAO "Cód. Instrução", V.DESCRICAO_INSTRUCAO "Descrição Instrução",
       V.SEQUENCIAL_TITULO_PAGAR "Titulo Pagar", V.DATA_EMISSAO_TITULO_PAGAR "Emissão Titulo Pagar",
       V.DATA_VENCIMENTO_TITULO_PAGAR "Vencimento Titulo Pagar", V.CODIGO_REPRESENTANTE "Agente",
       R.RAZAO_SOCIAL "Razão Social"
  FROM korva_fin.v_titulo_conta_corrente_agente V, korva_fin.representante R
 WHERE R.CODIGO_REPRESENTANTE (+) = V.CODIGO_REPRESENTANTE
   AND V.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY V.ID_CONTA_CORRENTE_AGENTE)";

// The destination titles of the conversions in which the receivable is an origin settled with a
// commission-reversing type.
const char* const kSqlComissaoTransferida = R"(SELECT /*PRG #4049*/ T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER
  FROM korva_fin.v_titulo_receber T
 WHERE T.SEQUENCIAL_TITULO_RECEBER IN (
       SELECT D.SEQUENCIAL_TITULO_DESTINO
         FROM korva_fin.item_conversao_receber O, korva_fin.item_conversao_receber D,
              korva_fin.titulo_receber TORI, korva_fin.tipo_baixa TB
        WHERE O.SEQUENCIAL_TITULO_ORIGEM = :p_sequencial_titulo_origem
          AND D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO
          AND D.SEQUENCIAL_TITULO_DESTINO IS NOT NULL
          AND D.SEQUENCIAL_TITULO_DESTINO <> :p_sequencial_titulo_origem
          AND TORI.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_ORIGEM
          AND TB.CODIGO_TIPO_BAIXA = TORI.CODIGO_TIPO_BAIXA
          AND TB.GERAR_ESTORNO_COMISSAO = 2)
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER)";

// The grid's order of the commission columns.
const char* const kColunasComissao[] = {
    "Conta Corrente Agente", "Empresa", "Criação", "Liberação", "Status", "Agente", "Razão Social",
    "Cód. Especie Comissão", "Descrição Espec. Comissão", "Documento", "Valor Base", "Aliquota", "Comissão",
    "Tipo Comissão", "Descrição Tipo Comissão", "Operação", "Pedido", "Cód. Instrução", "Descrição Instrução",
    "Titulo Pagar", "Emissão Titulo Pagar", "Vencimento Titulo Pagar"};

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::construirComissao() {
  TabSheet8 = Add<TTabSheet>("TabSheet8", PageControl1);
  TabSheet8->Caption = "Comissão";
  Q_Comissao.Name = "Q_Comissao";
  Q_Comissao.SQL.SetText(kSqlComissao);
  // Follows the list's current receivable; the list opens it with its own query.
  Q_Comissao.SetDataSource(&lista_.DS_Titulo_Receber);
  // The fields are found by their aliases once the query is open, so renaming one of these two in
  // the SELECT has to be repeated here.
  Q_Comissao.AfterOpen = [](data::DataSet& d) {
    d.FieldByName("Valor Base").DisplayFormat = ",0.00";
    d.FieldByName("Comissão").DisplayFormat = ",0.00";
  };
  DS_Comissao.SetDataSet(&Q_Comissao);
  DBGridComissao = Add<TDBGrid>("DBGridComissao", TabSheet8);
  DBGridComissao->SetDataSource(&DS_Comissao);
  DBGridComissao->ReadOnly = true;
  // The same text serves as field name and heading, so an entry must match an alias of
  // kSqlComissao. The order is the array's own: "Agente" and "Razão Social" are selected last but
  // shown right after "Status".
  for (const char* coluna : kColunasComissao) DBGridComissao->AddColumn(coluna, coluna);

  PanelComissaoTransferida = Add<TPanel>("PanelComissaoTransferida", TabSheet8);
  PanelComissaoTransferida->Caption = "Comissão transferida para o(s) Título(s)";
  LabelComissaoTransferida = Add<TLabel>("LabelComissaoTransferida", PanelComissaoTransferida);
  Q_Comissao_Transferida.Name = "Q_Comissao_Transferida";
  Q_Comissao_Transferida.SQL.SetText(kSqlComissaoTransferida);
  // Comes last because it uses the panel created above; the panel stays collapsed until a transfer
  // is found.
  RecolheComissaoTransferida();
}

void TF_Titulo_Receber_Novo_Detalhe::RecolheComissaoTransferida() {
  // The alignment goes first: while the panel is aligned to fill the tab, the layout decides its
  // size and would override the height of 0.
  PanelComissaoTransferida->Align = alNone;
  PanelComissaoTransferida->Height = 0;
  PanelComissaoTransferida->Visible = false;
}

// Finds the conversions where this receivable is an origin, then the destinations on any line of
// those conversions. If title 10 is an origin in conversion 5, whose lines have destinations 20
// and 21, the panel lists both, provided the settlement type of title 10 has
// GERAR_ESTORNO_COMISSAO = 2. Title 10 itself is left out, and a title reached through two
// conversions appears once because of the IN.
void TF_Titulo_Receber_Novo_Detalhe::CarregaComissaoTransferida() {
  // Collapsing before the query runs means that a receivable without transfers, or a query that
  // fails, does not keep showing the previous receivable's titles.
  RecolheComissaoTransferida();
  Q_Comissao_Transferida.Close();
  Q_Comissao_Transferida.ParamByName("p_sequencial_titulo_origem").SetValue(Titulo().FieldByName("CHAVE").Value());
  Q_Comissao_Transferida.Open();
  if (Q_Comissao_Transferida.IsEmpty()) return;
  std::string titulos;
  // Builds one entry per title, such as "A-1, chave 20", ended by a carriage return that breaks
  // the line in the label.
  for (Q_Comissao_Transferida.First(); !Q_Comissao_Transferida.Eof(); Q_Comissao_Transferida.Next())
    titulos += Q_Comissao_Transferida.FieldByName("NUMERO_TITULO").AsString() + ", chave " +
               Q_Comissao_Transferida.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString() + "\r";
  LabelComissaoTransferida->Caption = titulos;
  PanelComissaoTransferida->Visible = true;
  // Filling the tab gives the panel its size back after the height of 0 set by
  // RecolheComissaoTransferida.
  PanelComissaoTransferida->Align = alClient;
}

}  // namespace korva::finance
