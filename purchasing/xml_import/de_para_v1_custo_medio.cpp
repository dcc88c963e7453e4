// The average unit cost of the items of a committed first-generation import: the browser's
// invoice row is put on the new invoice, and each item of it is costed by the inbound item form's
// rule for this import and written back with its cost, its DIFAL and its depreciation base. The
// items are written directly, not through the inbound-invoice detail, whose item save costs an
// item by the other rule.
#include "platform/base/exceptions.h"
#include "platform/data/update_sql.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/xml_import/f_nota_entrada_de_para.h"

namespace korva::purchasing {

namespace {

// The invoice's items as the item form costs them: with the invoice's company and totals.
constexpr const char* kSqlItensCusto = R"(SELECT I.*, M.ID_CLASSIFICACAO_FISCAL, N.CODIGO_EMPRESA,
       N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA,
       N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA
  FROM KORVA_MAT.ITEM_ENTRADA I, KORVA_MAT.NOTA_ENTRADA N, KORVA_MAT.MATERIAL M
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND M.CODIGO_MATERIAL(+) = I.CODIGO_MATERIAL
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)";

constexpr const char* kSqlGravaCusto = R"(UPDATE KORVA_MAT.ITEM_ENTRADA
   SET VALOR_UNITARIO = :VALOR_UNITARIO,
       FORMA_CALCULO_DIFAL = :FORMA_CALCULO_DIFAL,
       VALOR_DIFERENCIAL_ALIQUOTA = :VALOR_DIFERENCIAL_ALIQUOTA,
       BASE_DIFERENCIAL_ALIQUOTA = :BASE_DIFERENCIAL_ALIQUOTA,
       VALOR_BASE_DEPRECIACAO_BEM = :VALOR_BASE_DEPRECIACAO_BEM
 WHERE SEQUENCIAL_ITEM_ENTRADA = :OLD_SEQUENCIAL_ITEM_ENTRADA)";

}  // namespace

void AtualizaCustoMedioImportacaoV1(double nota, double empresa) {
  data::Query& notas = PoeListaNaNotaImportada(nota, empresa);
  TF_Nota_Entrada_Detalhe_Item_Novo* itemForm = F_Nota_Entrada_Novo->Detalhe()->ItemForm();
  if (itemForm == nullptr)
    throw Exception("Tela de itens da nota de entrada não disponível para o recálculo do custo médio unitário.");
  data::UpdateSql grava;
  grava.ModifySQL.SetText(kSqlGravaCusto);
  data::Query itens;
  itens.Name = "Q_Item_Entrada";
  itens.SQL.SetText(kSqlItensCusto);
  itens.SetUpdateObject(&grava);
  itens.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  itens.Open();
  for (itens.First(); !itens.Eof(); itens.Next()) {
    itens.Edit();
    itemForm->Valor_Unitario_DePara(itens, notas);
    itens.Post();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos::atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada) {
  if (!geraCustoMedio) return;
  AtualizaCustoMedioImportacaoV1(SQ_NotaEntrada, CodigoEmpresa);
}

}  // namespace korva::purchasing
