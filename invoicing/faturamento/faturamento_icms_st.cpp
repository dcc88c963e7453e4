// The retained ICMS-ST check of the invoicing run: whether the load list has items whose ICMS
// group asks for the ICMS-ST withheld earlier, whether the inbound notes of the company cover the
// quantities of its products, and the audit row written when the user invoices without cover.
#include "frame/korva_lookups.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_run_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/format.h"

namespace korva::invoicing {

int TF_Faturamento::UtilizaICMSSTRet(double ARomaneio) {
  data::Query itens;
  itens.SQL.SetText(kSqlUtilizaICMSSTRet);
  itens.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(ARomaneio);
  itens.Open();
  return itens.FieldByName("QUANTIDADE").AsInteger();
}

bool TF_Faturamento::VerificaICMSRetido(double ASequencial) {
  data::Query produtos;
  produtos.SQL.SetText(kSqlProdutosRomaneio);
  produtos.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(ASequencial);
  produtos.Open();
  const double empresaEscolhida = NumeroOuZero(combo_empresas->KeyValue());
  for (; !produtos.Eof(); produtos.Next())
    if (!ExisteQtdSuficiente(produtos.FieldByName("QUANTIDADE").AsFloat(),
                             RetornaMaterial(produtos.FieldByName("SEQUENCIAL_PRODUTO").AsFloat()), empresaEscolhida))
      return false;
  return true;
}

bool TF_Faturamento::ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa) {
  data::Query entradas;
  entradas.SQL.SetText(kSqlQuantidadeICMSSTRetido);
  entradas.ParamByName("CODIGO_MATERIAL").SetAsFloat(AMaterial);
  entradas.ParamByName("CODIGO_EMPRESA").SetAsFloat(AEmpresa);
  entradas.Open();
  if (entradas.FieldByName("QUANTIDADE").IsNull()) return AQtd <= 0;
  return entradas.FieldByName("QUANTIDADE").AsFloat() >= AQtd;
}

double TF_Faturamento::RetornaMaterial(double ASequencial) {
  data::Query material;
  material.SQL.SetText(kSqlMaterialProduto);
  material.ParamByName("SEQUENCIAL_PRODUTO").SetAsFloat(ASequencial);
  material.Open();
  return material.IsEmpty() ? 0 : material.FieldByName("CODIGO_MATERIAL").AsFloat();
}

bool TF_Faturamento::GeraLogKorva(double sequencial) {
  if (NumeroOuZero(ValorConfig("ativa_log_auditoria")) != 0) {
    data::Query log;
    log.SQL.SetText(kSqlLogICMSSTRetido);
    log.ParamByName("OBSERVACAO")
        .SetAsString("SEQUENCIAL_ROMANEIO " + FloatToStr(sequencial) +
                     " - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi encontrado "
                     "quantidade suficiente de alguns produtos nas Notas de Entrada.");
    log.ExecSQL();
  }
  return false;
}

}  // namespace korva::invoicing
