// The invoice's totals kept in step with its header amounts and its written items.
#include "platform/base/exceptions.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlSomasItens = R"(SELECT NVL(SUM(VALOR_ICMS_ST), 0),
       NVL(SUM(VALOR_FRETE), 0),
       NVL(SUM(VALOR_IMPOSTO_IMPORTACAO), 0)
  FROM korva_mat.ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

void EmEdicao(data::Query& nota) {
  if (nota.State() != data::dsEdit && nota.State() != data::dsInsert) nota.Edit();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::Valor_Total(TObject* /*Sender*/) {
  // An import invoice under the CAT 108 ordinance keeps the total it was given.
  if (v_nf_importacao_cat108) return;
  data::Query& nota = *MainTable;
  EmEdicao(nota);
  const auto valor = [&nota](const char* coluna) { return nota.FieldByName(coluna).AsFloat(); };
  double total = 0;
  try {
    total = valor("TOTAL_PRODUTOS") - valor("DESCONTOS") + valor("FRETE") + valor("DESPESAS_ACESSORIAS") +
            valor("VALOR_IPI") + valor("SUBSTITUICAO_ICMS") + valor("VALOR_SERVICO");
  } catch (const Exception&) {
    // A value that does not convert leaves no total.
    total = 0;
  }
  nota.FieldByName("VALOR_TOTAL").SetAsFloat(total);
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaValorNota() {
  // Only items already written count.
  data::Query somas;
  somas.SQL.SetText(kSqlSomasItens);
  somas.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  somas.Open();
  data::Query& nota = *MainTable;
  EmEdicao(nota);
  nota.FieldByName("SUBSTITUICAO_ICMS").SetAsFloat(somas.Fields(0).AsFloat());
  nota.FieldByName("FRETE").SetAsFloat(somas.Fields(1).AsFloat());
  nota.FieldByName("VALOR_IMPOSTO_IMPORTACAO").SetAsFloat(somas.Fields(2).AsFloat());
  GravaCabecalho();
}

}  // namespace korva::purchasing
