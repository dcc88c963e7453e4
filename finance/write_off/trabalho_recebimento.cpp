#include "finance/write_off/trabalho_recebimento.h"

#include "finance/write_off/conta_baixa.h"
#include "platform/data/query.h"

namespace korva::finance {

namespace {

// A table of the session's own rows: clerks receiving at once each keep their write-off apart, and
// a receipt screen opening on another session leaves this one's rows as they are.
const char* const kSqlCriaWorkRecebimento =
    "CREATE GLOBAL TEMPORARY TABLE WORK_RECEBIMENTO (\n"
    "  SEQUENCIAL_MOVIMENTO_BANCARIO NUMBER,\n"
    "  SEQUENCIAL_CHEQUE_PRE NUMBER,\n"
    "  SEQUENCIAL_TITULO_RECEBER NUMBER,\n"
    "  CONTA_ACRESCIMO1 NUMBER,\n"
    "  CODIGO_TIPO_BAIXA NUMBER(3),\n"
    "  VALOR_BRUTO NUMBER(12,2),\n"
    "  VALOR_LIQUIDO NUMBER(12,2),\n"
    "  ACRESCIMO1 NUMBER(8,2),\n"
    "  ACRESCIMO2 NUMBER(8,2),\n"
    "  DESCONTO1 NUMBER(8,2),\n"
    "  DESCONTO2 NUMBER(8,2),\n"
    "  DATA DATE,\n"
    "  CONTA_ACRESCIMO2 NUMBER,\n"
    "  CONTA_DESCONTO1 NUMBER,\n"
    "  CONTA_DESCONTO2 NUMBER,\n"
    "  OBSERVACAO VARCHAR2(512)) ON COMMIT PRESERVE ROWS";

const char* const kSqlInsereWorkRecebimento =
    "INSERT INTO WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE,\n"
    "  SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,\n"
    "  ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1,\n"
    "  CONTA_DESCONTO2, OBSERVACAO)\n"
    "VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_CHEQUE_PRE, :SEQUENCIAL_TITULO_RECEBER,\n"
    "  DECODE(:ACRESCIMO1, 0, NULL, :CONTA_ACRESCIMO1), :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO,\n"
    "  :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, TRUNC(:DATA),\n"
    "  DECODE(:ACRESCIMO2, 0, NULL, :CONTA_ACRESCIMO2), DECODE(:DESCONTO1, 0, NULL, :CONTA_DESCONTO1),\n"
    "  DECODE(:DESCONTO2, 0, NULL, :CONTA_DESCONTO2), :OBSERVACAO)";

void Executa(const std::string& sql) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ExecSQL();
}

}  // namespace

void RecriaWorkRecebimento() {
  // The table is made once for all sessions (made again, it stays as it is; a plain table of the
  // same name, left in a database by an older version, is hidden behind it).
  Executa(kSqlCriaWorkRecebimento);
  LimpaWorkRecebimento();
}

void LimpaWorkRecebimento() { Executa("delete from work_recebimento"); }

void GravaLinhaTrabalho(const ValoresBaixa& valores, double codigo_tipo_baixa, TDateTime data, double empresa,
                        const std::string& observacao) {
  data::Query query;
  query.SQL.SetText(kSqlInsereWorkRecebimento);
  query.ParamByName("SEQUENCIAL_MOVIMENTO_BANCARIO").SetAsFloat(valores.sequencial_movimento_bancario);
  query.ParamByName("SEQUENCIAL_CHEQUE_PRE").SetAsFloat(valores.sequencial_cheque_pre);
  query.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(valores.sequencial_titulo_receber);
  query.ParamByName("CODIGO_TIPO_BAIXA").SetAsFloat(codigo_tipo_baixa);
  query.ParamByName("VALOR_BRUTO").SetAsFloat(valores.valor_bruto);
  query.ParamByName("VALOR_LIQUIDO").SetAsFloat(valores.valor_liquido);
  query.ParamByName("ACRESCIMO1").SetAsFloat(valores.acrescimo1);
  query.ParamByName("ACRESCIMO2").SetAsFloat(valores.acrescimo2);
  query.ParamByName("DESCONTO1").SetAsFloat(valores.desconto1);
  query.ParamByName("DESCONTO2").SetAsFloat(valores.desconto2);
  query.ParamByName("DATA").SetAsDateTime(data);
  query.ParamByName("CONTA_ACRESCIMO1").SetValue(ChaveContaBaixa(valores.conta_ca1, empresa));
  query.ParamByName("CONTA_ACRESCIMO2").SetValue(ChaveContaBaixa(valores.conta_ca2, empresa));
  query.ParamByName("CONTA_DESCONTO1").SetValue(ChaveContaBaixa(valores.conta_cd1, empresa));
  query.ParamByName("CONTA_DESCONTO2").SetValue(ChaveContaBaixa(valores.conta_cd2, empresa));
  if (observacao.empty()) {
    query.ParamByName("OBSERVACAO").SetValue(Variant::Null());
  } else {
    query.ParamByName("OBSERVACAO").SetAsString(observacao);
  }
  query.ExecSQL();
}

}  // namespace korva::finance
