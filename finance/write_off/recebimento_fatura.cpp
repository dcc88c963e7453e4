#include "finance/write_off/recebimento_fatura.h"

#include "platform/base/exceptions.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

const char* const kColunas[] = {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA",
                                "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1",
                                "DESCONTO2", "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",
                                "CONTA_DESCONTO2", "OBSERVACAO"};

const char* const kSqlInsereRecebimentoFatura =
    "INSERT INTO korva_fin.recebimento_fatura (SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA,\n"
    "  VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,\n"
    "  CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO)\n"
    "VALUES (:SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO,\n"
    "  :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1,\n"
    "  :CONTA_DESCONTO2, :OBSERVACAO)";

const char* const kSqlClientesDoTrabalho =
    "SELECT COUNT(DISTINCT tr.codigo_cliente) FROM WORK_RECEBIMENTO w, korva_fin.titulo_receber tr\n"
    " WHERE tr.sequencial_titulo_receber = w.sequencial_titulo_receber";

}  // namespace

void GravaRecebimentoFatura(const data::DataSet& linha) {
  data::Query query;
  query.SQL.SetText(kSqlInsereRecebimentoFatura);
  for (const char* coluna : kColunas) query.ParamByName(coluna).SetValue(linha.FieldByName(coluna).Value());
  // The date goes as a date-time and the remark as text, whatever the field's own type.
  const auto& data = linha.FieldByName("DATA");
  if (!data.IsNull()) query.ParamByName("DATA").SetAsDateTime(data.AsDateTime());
  query.ParamByName("OBSERVACAO").SetAsString(linha.FieldByName("OBSERVACAO").AsString());
  query.ExecSQL();
}

int ClientesDoTrabalho() {
  data::Query query;
  query.SQL.SetText(kSqlClientesDoTrabalho);
  query.Open();
  return query.Fields(0).AsInteger();
}

void VerificaMesmoCliente() {
  if (ClientesDoTrabalho() <= 1) return;
  MessageDlg("ATENÇÃO: Os titulos devem ser do mesmo cliente !", mtError, {mbOK});
  Abort();
}

}  // namespace korva::finance
