/*
 * Turns the orders listed in the screen's memo into bound parameters, splits a directly applied
 * line's cost over accounts and cost objects by those orders, and links a saved invoice to them.
 * The database steps read the memo through OrdensListadas and build their text with
 * PreparaComOrdens, so the memo is their source for the order list. Shares are only appended to
 * RxMDistribuicaoCusto, never replaced, so a caller has to make sure beforehand that the material
 * has none yet. The direct-order flag on the screen must also be set before the save's
 * distribution, which reads it and does not compute it.
 */
#include "purchasing/xml_import/de_para_v3_ordens.h"

#include "frame/utils/number_utils.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::purchasing {

namespace {

// The listed orders' items of one material with the account and cost object they charge:
// the purchase requests of the items, or (direct orders) the items' cost split.
constexpr const char* kSqlCustoSolicitacoes = R"(SELECT S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO,
       E.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO, SUM(I.VALOR_TOTAL) VALOR
  FROM KORVA_MAT.ITEM_COMPRA I
  LEFT JOIN KORVA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
  LEFT JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = S.CODIGO_EMPENHO
  LEFT JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = S.CODIGO_OBJETO_CUSTO
 WHERE I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (/*ORDENS*/)
 GROUP BY S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO, E.DESCRICAO, O.DESCRICAO
 ORDER BY S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO)";

// The inner join to the cost split means an item without cost rows gives no group here, while the
// statement above keeps an item without a request as a group with no account and no cost object.
constexpr const char* kSqlCustoOrdemDireta = R"(SELECT C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO,
       E.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO, SUM(C.VALOR) VALOR
  FROM KORVA_MAT.ITEM_COMPRA_CUSTO C
 INNER JOIN KORVA_MAT.ITEM_COMPRA I ON I.ID_ITEM_COMPRA = C.ID_ITEM_COMPRA
  LEFT JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO
  LEFT JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO
 WHERE I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (/*ORDENS*/)
 GROUP BY C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, E.DESCRICAO, O.DESCRICAO
 ORDER BY C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO)";

// Returns year and number as separate columns, so the insert need not split the memo's text; a
// memo line that matches no order gives no row and therefore no link.
constexpr const char* kSqlOrdensListadas = R"(SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA
  FROM KORVA_MAT.ORDEM_COMPRA O
 WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (/*ORDENS*/)
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA)";

// The link of one order; an invoice entered before the start of the orders' update on closing
// (or without that start) updates the order at once.
constexpr const char* kSqlInsereOrdemCompra = R"(DECLARE
  V_INICIO DATE;
BEGIN
  INSERT INTO KORVA_MAT.ORDEM_COMPRA_ENTREGUE
    (SEQUENCIAL_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)
  VALUES
    (KORVA_MAT.SQ_ORDEM_COMPRA_ENTREGUE.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA);
  SELECT MAX(K.INICIO_BAIXA_OC_FECHAMENTO) INTO V_INICIO FROM KORVA.CONFIG_KORVA K;
  IF V_INICIO IS NULL OR :P_DATA_ENTRADA < V_INICIO THEN
    KORVA_MAT.PKG_NOTA_ENTRADA.AtualizaOrdemCompra(:SEQUENCIAL_NOTA_ENTRADA);
  END IF;
END;)";

}  // namespace

// Keeps the memo's order and any repeated lines; the trimming matters because the statements
// compare the text exactly with year/number.
std::vector<std::string> OrdensListadas(const TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  std::vector<std::string> ordens;
  const auto& linhas = tela.Memo_OrdemCompra->Lines;
  for (int i = 0; i < linhas.Count(); ++i)
    if (!Trim(linhas[i]).empty()) ordens.push_back(Trim(linhas[i]));
  return ordens;
}

void PreparaComOrdens(data::Query& query, const std::string& sql, const std::vector<std::string>& ordens) {
  std::string lista;
  // Names count from 1: two orders give ":ORDEM_1, :ORDEM_2".
  for (size_t i = 0; i < ordens.size(); ++i) lista += (i == 0 ? ":ORDEM_" : ", :ORDEM_") + std::to_string(i + 1);
  // An empty IN () is not valid SQL, while IN (NULL) is accepted and is true for no row.
  if (lista.empty()) lista = "NULL";
  query.Close();
  query.SQL.SetText(StringReplace(sql, "/*ORDENS*/", lista, rfReplaceAll));
  // The text has to be set before this, since it is what introduces the parameters; for the same
  // reason callers bind their own, such as CODIGO_MATERIAL, only after this function returns.
  for (size_t i = 0; i < ordens.size(); ++i) query.ParamByName("ORDEM_" + std::to_string(i + 1)).SetAsString(ordens[i]);
}

void DistribuiLinhaPelasOrdens(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const std::string& material,
                               bool custoDaOrdem, bool comImpostos, data::DataSet* origem) {
  data::Query grupos;
  grupos.Name = "Q_DistribuicaoOrdemCompra";
  PreparaComOrdens(grupos, custoDaOrdem ? kSqlCustoOrdemDireta : kSqlCustoSolicitacoes, OrdensListadas(tela));
  grupos.ParamByName("CODIGO_MATERIAL").SetAsString(material);
  grupos.Open();
  double total = 0;
  // A first pass for the total: the groups' values serve only as weights, and the amounts that get
  // split come from the invoice line.
  for (grupos.First(); !grupos.Eof(); grupos.Next()) total += grupos.FieldByName("VALOR").AsFloat();
  // `origem` replaces only the row that amounts, id_item and warehouse are read from; the orders
  // still come from the memo and the material from the argument.
  data::DataSet& linha = origem != nullptr ? *origem : tela.RxMemoryData;
  data::MemoryDataSet& dist = tela.RxMDistribuicaoCusto;
  const auto valor = [&linha](const char* campo) { return linha.FieldByName(campo).AsFloat(); };
  for (grupos.First(); !grupos.Eof(); grupos.Next()) {
    // With groups of 300 and 100 the weights are 0.75 and 0.25. A total of 0 avoids the division
    // and still adds one row per group, each with value 0.
    const double rateio = total != 0 ? grupos.FieldByName("VALOR").AsFloat() / total : 0;
    const auto parte = [&](const char* campo) { return Arredondar(2, rateio * valor(campo)); };
    dist.Append();
    dist.FieldByName("id_item").SetValue(linha.FieldByName("id_item").AsVariant());
    dist.FieldByName("ProdutoPara").SetAsString(material);
    dist.FieldByName("CodigoAlmoxarifado").SetValue(linha.FieldByName("CodigoAlmoxarifado").AsVariant());
    dist.FieldByName("CodigoContaContabil").SetValue(grupos.FieldByName("CODIGO_EMPENHO").AsVariant());
    if (!grupos.FieldByName("DESCRICAO_EMPENHO").IsNull())
      dist.FieldByName("ContaContabil").SetAsString(grupos.FieldByName("DESCRICAO_EMPENHO").AsString());
    // A group without a cost object leaves both cost object fields unset.
    if (grupos.FieldByName("CODIGO_OBJETO_CUSTO").AsFloat() > 0) {
      dist.FieldByName("CodigoObjetoCusto").SetAsString(grupos.FieldByName("CODIGO_OBJETO_CUSTO").AsString());
      dist.FieldByName("ObjetoCusto").SetAsString(grupos.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString());
    }
    // Each amount is weighted and rounded on its own before the sum. For a line of value 200 and
    // discount 10, without expenses or freight, the weight 0.75 gives 150 - 7.50 = 142.50.
    double valorParte = parte("ProdutoValor") - parte("DescontoItem") + parte("DespesasAcessorias") + parte("ValorFrete");
    if (comImpostos) valorParte += parte("ValorIPI") + parte("VALOR_ICMS_ST_RETIDO");
    dist.FieldByName("Valor").SetAsFloat(valorParte);
    dist.Post();
  }
}

void GeraDistribuicaoOrdemCompra(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, bool comImpostos) {
  data::MemoryDataSet& grade = tela.RxMemoryData;
  // Moving the cursor is what selects the line to split, because no `origem` is passed; the grid
  // is left at its end afterwards.
  for (grade.First(); !grade.Eof(); grade.Next())
    if (grade.FieldByName("AplicacaoDireta").AsInteger() == 1)
      DistribuiLinhaPelasOrdens(tela, Trim(grade.FieldByName("ProdutoPara").AsString()), tela.ordemCompraDireta != 0,
                                comImpostos);
  // Scrolling the grid showed each line's shares; the save goes on with all of them.
  tela.RxMDistribuicaoCusto.SetFiltered(false);
}

// Runs one insert per order found, so an empty memo links nothing; the statement text is set once
// and only its parameters change.
void GravaOrdensCompra(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota) {
  data::Query ordens;
  PreparaComOrdens(ordens, kSqlOrdensListadas, OrdensListadas(tela));
  ordens.Open();
  data::Query insere;
  insere.Name = "Q_InsereOrdemCompra";
  insere.SQL.SetText(kSqlInsereOrdemCompra);
  for (; !ordens.Eof(); ordens.Next()) {
    insere.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    insere.ParamByName("ANO_ORDEM_COMPRA").SetValue(ordens.FieldByName("ANO_ORDEM_COMPRA").AsVariant());
    insere.ParamByName("NUMERO_ORDEM_COMPRA").SetValue(ordens.FieldByName("NUMERO_ORDEM_COMPRA").AsVariant());
    // The time of day is dropped, so the comparison with the configured start is made by entry
    // day.
    insere.ParamByName("P_DATA_ENTRADA").SetAsDateTime(DateOf(tela.edt_Data->Date()));
    insere.ExecSQL();
  }
}

}  // namespace korva::purchasing
