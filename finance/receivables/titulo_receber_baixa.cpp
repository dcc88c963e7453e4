// The receivable detail's settlement views: "Histórico Recebimento", every settlement of the
// receivable from bank and cash receipts, post-dated cheques, invoice settlements (approved and
// awaiting approval) and a bare write-off; and "Hist. Cancelamento Baixa", its cancelled
// settlements. Nothing here writes to the database.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "frame/sorting/title_sort.h"

namespace korva::finance {

namespace {

// The receipt currency's symbol of an invoice settlement: the receivable's index when it is one of
// the two foreign currencies, else the national one.
const char* const kCifraFatura =
    "(SELECT I.CIFRA FROM korva_fin.indice I, korva.config_korva C WHERE I.CODIGO_INDICE = "
    "CASE WHEN T.CODIGO_INDICE IN (NVL(C.MOEDA_ESTRANGEIRA2, -1), NVL(C.MOEDA_ESTRANGEIRA1, -1)) "
    "THEN T.CODIGO_INDICE ELSE C.MOEDA_NACIONAL END)";

// Builds one UNION ALL of five SELECTs: bank and cash receipts, post-dated cheques, approved
// invoice settlements, those awaiting approval, and the bare write-off. The columns are matched by
// position and the first SELECT names them, so a column added to one must be added to all five at
// the same place, with a compatible type.
std::string SqlBaixa() {
  // The column list shared by the two invoice SELECTs, which differ only in their source table,
  // the situation text and the "P" filter. Both must use the aliases F, T and TB for it to fit.
  // NVL keeps a sum from turning null: an ACRESCIMO1 of 5 with a null ACRESCIMO2 gives 5 + 0 = 5,
  // while without NVL the result would be null.
  const std::string fatura = std::string(R"(T.NUMERO_TITULO DOCUMENTO, TO_DATE(NULL) DATA_LIQUIDACAO,
       0 BANCO, '' AGENCIA, '0' CONTA, F.DATA, F.USUARIO, F.DATA_CRIACAO, F.CODIGO_TIPO_BAIXA TIPO_BAIXA,
       TB.DESCRICAO DESCRICAO_BAIXA, F.VALOR_BRUTO VALOR, NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0) ACRESCIMOS,
       NVL(F.DESCONTO1, 0) + NVL(F.DESCONTO2, 0) DESCONTOS, F.VALOR_LIQUIDO,
       korva_fin.pkg_titulo_receber.codigo_transacao(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO,
       )") + kCifraFatura + R"( CIFRA, F.VALOR_COTACAO, F.NUMERO_COMPROVANTE_RETENCAO, F.DATA_PAGAMENTO,
       F.NUMERO_FATURA, SUBSTR(F.OBSERVACAO, 1, 240) OBSERVACAO)";
  // The (+) outer joins keep a receipt with no bank movement: it shows bank 0, account '0' and its
  // own date as the credit date. The cheque SELECT gives one row per linked cheque. The 'BAI'
  // SELECT needs a settlement date and no row in the three receipt tables, so a receivable settled
  // by one bank receipt appears once, from the first SELECT, and not again as a write-off.
  // TO_DATE(NULL) gives the empty date columns the date type that the union requires.
  return std::string(R"(SELECT /*PRG #4049*/ * FROM (
SELECT MB.CODIGO_ESPECIE_MOVIMENTO ESPECIE, NVL(MB.DOCUMENTO, '0') DOCUMENTO, NVL(MB.DATA, R.DATA) DATA_LIQUIDACAO,
       NVL(AG.CODIGO_BANCO, 0) BANCO, AG.CODIGO_AGENCIA AGENCIA, NVL(CC.NUMERO_CONTA, '0') CONTA, R.DATA, R.USUARIO,
       R.DATA_CRIACAO, R.CODIGO_TIPO_BAIXA TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA, R.VALOR_BRUTO VALOR,
       NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS, NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS,
       R.VALOR_LIQUIDO,
       korva_fin.pkg_titulo_receber.codigo_transacao(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO,
       I.CIFRA, R.VALOR_COTACAO, '' NUMERO_COMPROVANTE_RETENCAO, TO_DATE(NULL) DATA_PAGAMENTO, '' NUMERO_FATURA,
       '' OBSERVACAO, 'Aprovação' SITUACAO
  FROM korva_fin.recebimento_titulo R, korva_fin.movimento_bancario MB, korva_fin.conta_corrente CC,
       korva_fin.agencia AG, korva_fin.tipo_baixa TB, korva_fin.indice I
 WHERE MB.SEQUENCIAL_MOVIMENTO_BANCARIO(+) = R.SEQUENCIAL_MOVIMENTO_BANCARIO
   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = MB.SEQUENCIAL_CONTA_CORRENTE
   AND AG.SEQUENCIAL_AGENCIA(+) = CC.SEQUENCIAL_AGENCIA
   AND TB.CODIGO_TIPO_BAIXA(+) = R.CODIGO_TIPO_BAIXA
   AND I.CODIGO_INDICE(+) = R.MOEDA_RECEBIMENTO
   AND R.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT 'PRE' ESPECIE, TO_CHAR(CP.NUMERO_CHEQUE) DOCUMENTO, TO_DATE(NULL) DATA_LIQUIDACAO, CP.CODIGO_BANCO BANCO,
       CP.CODIGO_AGENCIA AGENCIA, CP.NUMERO_CONTA CONTA, RC.DATA, RC.USUARIO, RC.DATA_CRIACAO,
       RC.CODIGO_TIPO_BAIXA TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA, RC.VALOR_BRUTO VALOR,
       NVL(RC.ACRESCIMO1, 0) + NVL(RC.ACRESCIMO2, 0) ACRESCIMOS, NVL(RC.DESCONTO1, 0) + NVL(RC.DESCONTO2, 0) DESCONTOS,
       RC.VALOR_LIQUIDO,
       (SELECT MAX(TT.CODIGO_TRANSACAO) FROM korva_fin.transacao_baixas_efetuadas TE, korva_fin.transacao_tipo_baixa TT
         WHERE TT.ID_TRANSACAO_TIPO_BAIXA = TE.ID_TRANSACAO_TIPO_BAIXA
           AND TE.ID_RECEBIMENTO_TITULO_CHEQUE = RC.ID_RECEBIMENTO_TITULO_CHEQUE) ID_TRANSACAO_LIQUIDACAO,
       I.CIFRA, RC.VALOR_COTACAO, '' NUMERO_COMPROVANTE_RETENCAO, TO_DATE(NULL) DATA_PAGAMENTO, '' NUMERO_FATURA,
       '' OBSERVACAO, 'Aprovação' SITUACAO
  FROM korva_fin.recebimento_titulo_cheque RC, korva_fin.link_recebimento_cheque L, korva_fin.cheque_pre CP,
       korva_fin.tipo_baixa TB, korva_fin.indice I
 WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = RC.ID_RECEBIMENTO_TITULO_CHEQUE
   AND CP.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE
   AND TB.CODIGO_TIPO_BAIXA(+) = RC.CODIGO_TIPO_BAIXA
   AND I.CODIGO_INDICE(+) = RC.MOEDA_RECEBIMENTO
   AND RC.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT 'FAT' ESPECIE, )") + fatura + R"(, 'Aprovação' SITUACAO
  FROM korva_fin.recebimento_fatura F, korva_fin.titulo_receber T, korva_fin.tipo_baixa TB
 WHERE T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER
   AND TB.CODIGO_TIPO_BAIXA(+) = F.CODIGO_TIPO_BAIXA
   AND F.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT 'FAT' ESPECIE, )" + fatura + R"(, 'Aguardando Aprovação' SITUACAO
  FROM korva_ger.recebimento_fatura_wf F, korva_fin.titulo_receber T, korva_fin.tipo_baixa TB
 WHERE T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER
   AND TB.CODIGO_TIPO_BAIXA(+) = F.CODIGO_TIPO_BAIXA
   AND F.SITUACAO = 'P'
   AND F.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT 'BAI' ESPECIE, T.NUMERO_TITULO DOCUMENTO, TO_DATE(NULL) DATA_LIQUIDACAO, 0 BANCO, '' AGENCIA, '0' CONTA,
       T.DATA_BAIXA DATA, T.USUARIO_BAIXA USUARIO, T.DATA_CRIACAO, T.CODIGO_TIPO_BAIXA TIPO_BAIXA,
       TB.DESCRICAO DESCRICAO_BAIXA, T.VALOR, 0 ACRESCIMOS, 0 DESCONTOS, T.VALOR_RECEBIDO VALOR_LIQUIDO,
       korva_fin.pkg_titulo_receber.codigo_transacao(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO,
       I.CIFRA, 0 VALOR_COTACAO, '' NUMERO_COMPROVANTE_RETENCAO, TO_DATE(NULL) DATA_PAGAMENTO, '' NUMERO_FATURA,
       '' OBSERVACAO, 'Aprovação' SITUACAO
  FROM korva_fin.titulo_receber T, korva_fin.tipo_baixa TB, korva_fin.indice I
 WHERE TB.CODIGO_TIPO_BAIXA(+) = T.CODIGO_TIPO_BAIXA
   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE
   AND T.DATA_BAIXA IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM korva_fin.recebimento_fatura X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM korva_fin.recebimento_titulo X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM korva_fin.recebimento_titulo_cheque X
                    WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND T.SEQUENCIAL_TITULO_RECEBER = :sequencial
) ORDER BY DATA, BANCO)";
}

// The parameter bears the name of the list's key field, which ties it to the master data source
// set in construirCancelamentos. Renaming either one would break that link. The oldest
// cancellation comes first.
const char* const kSqlHistCancelamentoBaixa =
    "SELECT /*PRG #4049*/ SEQUENCIAL_TITULO_RECEBER, DATA_CANCELAMENTO, USUARIO, DATA_BAIXA, VALOR "
    "FROM korva_fin.v_cancelamento_tit_receber WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE ORDER BY DATA_CANCELAMENTO";

}  // namespace

// Builds the tab, its query and its grid but leaves the query closed; ReabreBaixa opens it for a
// given receivable.
void TF_Titulo_Receber_Novo_Detalhe::construirBaixas() {
  TabSheet2 = Add<TTabSheet>("TabSheet2", PageControl1);
  TabSheet2->Caption = "Histórico Recebimento";
  Q_Baixa.Name = "Q_Baixa";
  Q_Baixa.SQL.SetText(SqlBaixa());
  // The format is applied after every opening, because the fields are looked up in the opened
  // result. The names must match the aliases in SqlBaixa. With this mask 1234.5 shows as 1,234.50
  // and zero as 0.00, with the separators of the user's locale.
  Q_Baixa.AfterOpen = [](data::DataSet& d) {
    for (const char* campo : {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_COTACAO"})
      d.FieldByName(campo).DisplayFormat = "##,###,##0.00";
  };
  // The chain runs from query to data source to grid, so reopening Q_Baixa is enough to refresh
  // the rows shown.
  DS_Baixa.SetDataSet(&Q_Baixa);
  DBGridBaixa = Add<TDBGrid>("DBGridBaixa", TabSheet2);
  DBGridBaixa->SetDataSource(&DS_Baixa);
  // The rows come from a union of several tables and serve for viewing only.
  DBGridBaixa->ReadOnly = true;
  // Each pair is a result column and its heading, and the order here is the order on screen, which
  // differs from that of the SELECT. A column renamed in SqlBaixa must be renamed here too.
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"DATA", "Recebimento"}, {"DATA_LIQUIDACAO", "Crédito Conta"}, {"TIPO_BAIXA", "Tipo Baixa"},
           {"DESCRICAO_BAIXA", "Descrição"}, {"ESPECIE", "Espécie"}, {"DOCUMENTO", "Documento"}, {"BANCO", "Banco"},
           {"AGENCIA", "Agência"}, {"CONTA", "Conta"}, {"SITUACAO", "Situação"},
           {"ID_TRANSACAO_LIQUIDACAO", "Código Transação"}, {"CIFRA", "Moeda"}, {"VALOR", "Valor"},
           {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"}, {"VALOR_LIQUIDO", "Valor Líquido"},
           {"VALOR_COTACAO", "Cotação"}, {"USUARIO", "Usuário"}, {"DATA_CRIACAO", "Data Criação"},
           {"NUMERO_COMPROVANTE_RETENCAO", "Comprov. Retenção"}, {"DATA_PAGAMENTO", "Data Pagto"},
           {"NUMERO_FATURA", "Fatura"}, {"OBSERVACAO", "Observação"}})
    DBGridBaixa->AddColumn(campo, titulo);
  // A click on a heading sorts the grid by that column, in place of the query's order by date and
  // bank. The handler holds a pointer to this form, so it must not outlive it.
  DBGridBaixa->OnTitleClick = [this](TColumn* column) { OrdenaPorColuna(DBGridBaixa, column); };
}

// Builds the cancellation tab in the same way, but its query takes its key from the list's data
// source, where Q_Baixa is given its key by hand in ReabreBaixa.
void TF_Titulo_Receber_Novo_Detalhe::construirCancelamentos() {
  TabSheet9 = Add<TTabSheet>("TabSheet9", PageControl1);
  TabSheet9->Caption = "Hist. Cancelamento Baixa";
  Q_HistCancelamentoBaixa.Name = "Q_HistCancelamentoBaixa";
  Q_HistCancelamentoBaixa.SQL.SetText(kSqlHistCancelamentoBaixa);
  // Follows the list's current receivable.
  Q_HistCancelamentoBaixa.SetDataSource(&lista_.DS_Titulo_Receber);
  // A shorter mask with the same result as the one for settlements: 1500 shows as 1,500.00. It too
  // is set again on each opening.
  Q_HistCancelamentoBaixa.AfterOpen = [](data::DataSet& d) { d.FieldByName("VALOR").DisplayFormat = ",0.00"; };
  DS_HistCancelamentoBaixa.SetDataSet(&Q_HistCancelamentoBaixa);
  DBGridHistCancelamentoBaixa = Add<TDBGrid>("DBGridHistCancelamentoBaixa", TabSheet9);
  DBGridHistCancelamentoBaixa->SetDataSource(&DS_HistCancelamentoBaixa);
  // Cancelled settlements are a record of the past, shown without editing.
  DBGridHistCancelamentoBaixa->ReadOnly = true;
  DBGridHistCancelamentoBaixa->AddColumn("DATA_CANCELAMENTO", "Cancelamento");
  DBGridHistCancelamentoBaixa->AddColumn("USUARIO", "Usuário");
  DBGridHistCancelamentoBaixa->AddColumn("DATA_BAIXA", "Baixa");
  DBGridHistCancelamentoBaixa->AddColumn("VALOR", "Valor");
}

// The query is closed first so that the new key takes effect on opening. The one assignment serves
// all five SELECTs, which share the parameter name. FormShow calls this before it decides on the
// currency index, since that step looks at whether Q_Baixa has rows. A receivable without
// settlements leaves the query open and empty.
void TF_Titulo_Receber_Novo_Detalhe::ReabreBaixa() {
  Q_Baixa.Close();
  Q_Baixa.ParamByName("sequencial").SetValue(Titulo().FieldByName("CHAVE").Value());
  Q_Baixa.Open();
}

}  // namespace korva::finance
