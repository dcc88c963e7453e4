// The fixed asset of an inbound item as the item's posting keeps it: an edited item updates the
// asset carrying its initial code; a new item of an acquisition or transfer category has its
// assets generated (by the server once the item is written, or at once under the next free code
// when its initial code was taken meanwhile).
#include "frame/korva_queries.h"
#include "platform/base/format.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

// Keeps the fixed asset of an invoice item in step with the fields of detalhe_.Q_Item_Entrada. Two
// independent paths lead to the database: atualizaDadosBemPatrimonio resolves the asset through
// buscaIdBem and overwrites its row, while GerarBem settles an initial code, calls the server
// package and creates the assets itself only on a code conflict. GerarBem keeps the code it works
// with in codBemNew and copies it back to the item only while that dataset is being edited or
// inserted.
constexpr const char* kSqlAtualizaBem = R"(UPDATE korva_fis.BEM
   SET DESCRICAO = :DESCRICAO_BEM,
       COMPLEMENTO = :COMPLEMENTO_BEM,
       ID_CATEGORIA = :ID_CATEGORIA_BEM,
       ID_MARCA_BEM = :ID_MARCA_BEM,
       ID_MODELO_BEM = :ID_MODELO_BEM,
       VALOR_AQUISICAO = :VALOR_UNITARIO_ITEM,
       VALOR_BASE_DEPRECIACAO = :VALOR_BASE_DEPRECIACAO_BEM,
       VALOR_DEPRECIACAO_ACUMULADA = :VALOR_DEPRECIACAO_ACUMULADA,
       VIDA_UTIL = :VIDA_UTIL_BEM,
       TAXA_DEPRECIACAO = :TAXA_DEPRECIACAO_BEM,
       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO_BEM,
       ID_LOCAL = :ID_LOCAL_BEM,
       RESPONSAVEL = :RESPONSAVEL_BEM,
       OBSERVACAO_LOCAL = :OBSERVACAO_LOCAL_BEM,
       VALOR_BASE_CIAP = :VALOR_BASE_CIAP_BEM,
       CREDITA_PIS = :CREDITA_PIS,
       ALIQUOTA_PIS = :ALIQUOTA_PIS,
       CREDITA_COFINS = :CREDITA_COFINS,
       ALIQUOTA_COFINS = :ALIQUOTA_COFINS,
       NUMERO_PARCELA_CIAP = :NUMERO_PARCELA_CIAP_BEM,
       VALOR_ORIGINAL_CIAP = :VALOR_ORIGINAL_CIAP_BEM
 WHERE ID_BEM = :ID_BEM)";

// Assets of this very item are not counted. NVL turns an asset without an item into -1, so it
// still counts as a holder of the code; a plain comparison with null would drop it.
constexpr const char* kSqlCodigoBemTomado = R"(SELECT COUNT(*) FROM korva_fis.BEM
 WHERE CODIGO_BEM = :CODIGO_BEM
   AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :ITEM)";

// The binds are passed by position to the procedure, so their order here must follow its parameter
// list.
constexpr const char* kSqlIncluirBem = R"(BEGIN
  korva_mat.pkg_item_entrada.incluir_bem(:SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :SEQUENCIAL_ITEM_ENTRADA, :DESCRICAO_BEM,
    :COMPLEMENTO_BEM, :ID_CATEGORIA_BEM, :ID_MARCA_BEM, :ID_MODELO_BEM, :VALOR_TOTAL, :VALOR_BASE_DEPRECIACAO_BEM,
    :VIDA_UTIL_BEM, :TAXA_DEPRECIACAO_BEM, :VALOR_DEPRECIACAO_ACUMULADA, :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM,
    :RESPONSAVEL_BEM, :ID_BEM, :OBSERVACAO_LOCAL_BEM, :CODIGO_BEM_INICIAL, :VALOR_BASE_CIAP, :CREDITA_PIS,
    :ALIQUOTA_PIS, :CREDITA_COFINS, :ALIQUOTA_COFINS, :ID_AGREGADO, :NUMERO_PARCELA_CIAP_BEM,
    :VALOR_ORIGINAL_CIAP_BEM);
END;)";

// Each name serves twice, as a field of the item and as a bind of kSqlAtualizaBem. A column added
// to the UPDATE needs its entry here as well, and the other way round; ID_BEM is left out because
// it is looked up separately.
constexpr const char* kColunasBem[] = {
    "DESCRICAO_BEM", "COMPLEMENTO_BEM", "ID_CATEGORIA_BEM", "ID_MARCA_BEM", "ID_MODELO_BEM", "VALOR_UNITARIO_ITEM",
    "VALOR_BASE_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA", "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM",
    "CODIGO_OBJETO_CUSTO_BEM", "ID_LOCAL_BEM", "RESPONSAVEL_BEM", "OBSERVACAO_LOCAL_BEM", "VALOR_BASE_CIAP_BEM",
    "CREDITA_PIS", "ALIQUOTA_PIS", "CREDITA_COFINS", "ALIQUOTA_COFINS", "NUMERO_PARCELA_CIAP_BEM",
    "VALOR_ORIGINAL_CIAP_BEM"};

}  // namespace

// An asset code is looked up within one company, so both values are needed to find the row.
double TF_Nota_Entrada_Detalhe_Item_Novo::buscaIdBem(double codigoBem, double codigoEmpresa) {
  const Variant id = ValorSQL("SELECT ID_BEM FROM korva_fis.BEM WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_BEM = :CODIGO",
                              {{"EMPRESA", Variant(codigoEmpresa)}, {"CODIGO", Variant(codigoBem)}});
  // 0 stands for "no such asset"; callers get no other sign of it.
  return id.IsNullOrEmpty() ? 0 : id.AsDouble();
}

// Finds the asset by the item's initial code and the invoice's company, then overwrites all the
// columns of kSqlAtualizaBem, so a field that is null on the item also becomes null on the asset.
void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio() {
  data::Query& item = detalhe_.Q_Item_Entrada;
  const double idBem = buscaIdBem(item.FieldByName("CODIGO_BEM_INICIAL").AsFloat(),
                                  detalhe_.Lista().Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsFloat());
  // The key goes in first and the loop appends the rest; a lookup without result arrives here as
  // 0.
  ParametrosSQL parametros{{"ID_BEM", Variant(idBem)}};
  for (const char* coluna : kColunasBem) parametros.emplace_back(coluna, item.FieldByName(coluna).Value());
  ExecutaSQL(kSqlAtualizaBem, parametros);
}

// Returns true on each path, also when there was nothing to generate, so the result does not tell
// whether assets were created.
bool TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem() {
  // 1. and 2.
  if (controle_patrimonial != 1 || (vOperacaoControlePatrimonial != 'A' && vOperacaoControlePatrimonial != 'T'))
    return true;
  data::Query& item = detalhe_.Q_Item_Entrada;
  // Only description, category, brand and model decide whether asset data was entered; a value in
  // another asset field alone does not count.
  const bool semDados = item.FieldByName("DESCRICAO_BEM").AsString().empty() &&
                        item.FieldByName("ID_CATEGORIA_BEM").IsNull() && item.FieldByName("CODIGO_MARCA_BEM").IsNull() &&
                        item.FieldByName("CODIGO_MODELO_BEM").IsNull();
  // With GERAR_CIAP_BEM at 1 the work goes on even if those four fields are empty.
  if (semDados && item.FieldByName("GERAR_CIAP_BEM").AsInteger() != 1) return true;
  // Taken once for both write-backs below, since the item's field is only written in these two
  // states.
  const bool editando = item.State() == data::dsEdit || item.State() == data::dsInsert;
  // An item without initial code takes the code its field proposes when entered.
  codBemNew = item.FieldByName("CODIGO_BEM_INICIAL").IsNull() ? "" : FloatToStr(item.FieldByName("CODIGO_BEM_INICIAL").AsFloat());
  if (codBemNew.empty()) {
    codBemNew = ProximoCodigoBem();
    // Outside edit or insert the proposed code lives only in codBemNew, which the following steps
    // use.
    if (editando) item.FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(StrToFloat(codBemNew));
  }
  // Both procedures and the conflict test below identify the item by this key.
  const Variant chave = item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value();
  // 3. and 4.
  ExecutaSQL("BEGIN korva_mat.pkg_item_entrada.gera_item_entrada_bem(:SEQUENCIAL_ITEM_ENTRADA, :QUANTIDADE_NEW); END;",
             {{"SEQUENCIAL_ITEM_ENTRADA", chave}, {"QUANTIDADE_NEW", item.FieldByName("QUANTIDADE_UND").Value()}});
  // Both package calls come before the conflict test, so the count sees the asset table as they
  // leave it.
  ExecutaSQL("BEGIN korva_mat.pkg_item_entrada.excluir_bem(:SEQUENCIAL_ITEM_ENTRADA); END;",
             {{"SEQUENCIAL_ITEM_ENTRADA", chave}});
  // 5. The initial code was taken meanwhile: the next free code, with the assets created at once.
  const Variant tomado = ValorSQL(kSqlCodigoBemTomado, {{"CODIGO_BEM", Variant(codBemNew)}, {"ITEM", chave}});
  // Example: the item holds code 1520 and an asset of another item has it too, so the count is 1
  // and a new code is drawn. With a count of 0 nothing is inserted here.
  if (!tomado.IsNullOrEmpty() && tomado.AsInteger() > 0) {
    codBemNew = ProximoCodigoBem();
    // A null text field is passed as an unset Variant instead of an empty string.
    const auto texto = [&](const char* campo) {
      const data::Field& f = item.FieldByName(campo);
      return f.IsNull() ? Variant() : Variant(f.AsString());
    };
    const auto numero = [&](const char* campo) { return item.FieldByName(campo).Value(); };
    // The unit price of the item feeds the bind VALOR_TOTAL, and the newly drawn code, not the
    // item's field, feeds CODIGO_BEM_INICIAL.
    ExecutaSQL(kSqlIncluirBem,
               {{"SEQUENCIAL_NOTA_ENTRADA", numero("SEQUENCIAL_NOTA_ENTRADA")},
                {"QUANTIDADE", numero("QUANTIDADE_UND")},
                {"SEQUENCIAL_ITEM_ENTRADA", chave},
                {"DESCRICAO_BEM", texto("DESCRICAO_BEM")},
                {"COMPLEMENTO_BEM", texto("COMPLEMENTO_BEM")},
                {"ID_CATEGORIA_BEM", numero("ID_CATEGORIA_BEM")},
                {"ID_MARCA_BEM", numero("ID_MARCA_BEM")},
                {"ID_MODELO_BEM", numero("ID_MODELO_BEM")},
                {"VALOR_TOTAL", numero("VALOR_UNITARIO_ITEM")},
                {"VALOR_BASE_DEPRECIACAO_BEM", numero("VALOR_BASE_DEPRECIACAO_BEM")},
                {"VIDA_UTIL_BEM", numero("VIDA_UTIL_BEM")},
                {"TAXA_DEPRECIACAO_BEM", numero("TAXA_DEPRECIACAO_BEM")},
                {"VALOR_DEPRECIACAO_ACUMULADA", numero("VALOR_DEPRECIACAO_ACUMULADA")},
                {"CODIGO_OBJETO_CUSTO_BEM", texto("CODIGO_OBJETO_CUSTO_BEM")},
                {"ID_LOCAL_BEM", texto("ID_LOCAL_BEM")},
                {"RESPONSAVEL_BEM", texto("RESPONSAVEL_BEM")},
                {"ID_BEM", numero("ID_BEM")},
                {"OBSERVACAO_LOCAL_BEM", texto("OBSERVACAO_LOCAL_BEM")},
                {"CODIGO_BEM_INICIAL", Variant(codBemNew)},
                {"VALOR_BASE_CIAP", numero("VALOR_BASE_CIAP_BEM")},
                {"CREDITA_PIS", numero("CREDITA_PIS")},
                {"ALIQUOTA_PIS", numero("ALIQUOTA_PIS")},
                {"CREDITA_COFINS", numero("CREDITA_COFINS")},
                {"ALIQUOTA_COFINS", numero("ALIQUOTA_COFINS")},
                {"ID_AGREGADO", texto("ID_AGREGADO")},
                {"NUMERO_PARCELA_CIAP_BEM", numero("NUMERO_PARCELA_CIAP_BEM")},
                {"VALOR_ORIGINAL_CIAP_BEM", numero("VALOR_ORIGINAL_CIAP_BEM")}});
    // Done after the insert, so the item shows the code its assets were created under.
    if (editando) item.FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(StrToFloat(codBemNew));
  }
  return true;
}

}  // namespace korva::purchasing
