// The XML import screen's lookups of the mapping grid: the search dialog of each lookup kind, the
// CFOP rule of the current row and the entry CFOPs it allows, the button columns of the "PARA"
// side and F3 in the grid's cells.
//
// The lists are handed to the search dialog as whole statements; the few values they name are
// the screen's own numbers (written as numbers) and the row's material (a quoted literal), and
// the purchase orders of the memo go through the IN-list scratch table, never into the text.
#include <string>

#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

namespace {

// The set of korva.clausula_in that holds the purchase orders of the memo ("year/number").
constexpr int kOrdensListadas = 97;
// The 97 is written out here and in kSqlMateriaisComOrdem, so both must change together with
// kOrdensListadas. The condition expects the order table under the alias O and the set already
// filled by ListaOrdens.
constexpr const char* kOrdemListada =
    "O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (SELECT C.CARACTER FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 97)";

// A material on a listed order appears once with that order and again with an empty order from the
// second half. Oracle sorts nulls last in ascending order, so the ordered materials head the list.
constexpr const char* kSqlMateriaisComOrdem = R"(SELECT * FROM (
SELECT M.CODIGO_MATERIAL "Código",
       SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 15) "Ordem Compra",
       M.NOME "Descrição"
  FROM KORVA_MAT.V_MATERIAL M, KORVA_MAT.ITEM_COMPRA I, KORVA_MAT.ORDEM_COMPRA O
 WHERE I.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA
   AND M.SITUACAO = 'D'
   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (SELECT C.CARACTER FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 97)
UNION ALL
SELECT M.CODIGO_MATERIAL, NULL, M.NOME
  FROM KORVA_MAT.V_MATERIAL M
 WHERE M.SITUACAO = 'D')
 ORDER BY 2, 1)";

constexpr const char* kSqlMateriais = R"(SELECT V.CODIGO_MATERIAL "Código Material", M.CODIGO_PRODUTO_IMPORTACAO "Código Produto",
       V.NOME "Descrição"
  FROM KORVA_MAT.V_MATERIAL V, KORVA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = V.CODIGO_MATERIAL
   AND V.SITUACAO = 'D'
 ORDER BY 1)";

constexpr const char* kSqlIcms = R"(SELECT S.CODIGO_SITUACAO_TRIBUTARIA "Código", S.DESCRICAO "Descrição"
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA S
 ORDER BY 1)";

constexpr const char* kSqlIpi = R"(SELECT S.CODIGO_SITUACAO_IPI "Código", S.DESCRICAO "Descrição"
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI S
 WHERE S.OPERACAO = 'E'
 ORDER BY 1)";

constexpr const char* kSqlPisCofins = R"(SELECT S.CODIGO_SITUACAO_PIS_COFINS "Código", S.DESCRICAO "Descrição"
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S
 WHERE S.OPERACAO = 'E'
 ORDER BY 1)";

constexpr const char* kSqlFornecedores = R"(SELECT F.CODIGO_FORNECEDOR "Código", F.RAZAO_SOCIAL "Razão Social"
  FROM KORVA_MAT.FORNECEDOR F
 ORDER BY 1)";

// Ends in its WHERE clause with no ORDER BY, because EntradasDaFamilia and ListaCFOP append
// further AND conditions to it.
constexpr const char* kSqlEntradas = R"(SELECT N.CODIGO_NATUREZA_OPERACAO "Código", N.NOME "Descrição"
  FROM KORVA_MAT.NATUREZA_OPERACAO N
 WHERE N.OPERACAO = 'E')";

// A purchase request of direct application for the material among the listed orders' processes.
constexpr const char* kSqlRequisicaoAplicacaoDireta = R"(SELECT 1
  FROM KORVA_MAT.ORDEM_COMPRA O, KORVA_MAT.SOLICITACAO_COMPRA S
 WHERE O.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND S.ANO_PROCESSO_COMPRA = O.ANO_PROCESSO_COMPRA
   AND S.NUMERO_PROCESSO_COMPRA = O.NUMERO_PROCESSO_COMPRA
   AND S.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND S.TIPO = 2
   AND )";

// Only the existence of a row counts: montaRegraCFOP and ListaCFOP both take it as permission to
// offer the entry CFOPs without a limit by state.
constexpr const char* kSqlExcecaoUfCfop = R"(SELECT 1
  FROM KORVA_MAT.CATEGORIA_EXCECAO_UF_CFOP E
 WHERE E.UF = :UF
   AND E.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

// The entry CFOPs whose code begins with `digito`.
std::string EntradasDaFamilia(char digito) {
  // For '1' the list keeps codes such as 1102 and leaves out 2102.
  return std::string(kSqlEntradas) + "\n   AND SUBSTR(TO_CHAR(N.CODIGO_NATUREZA_OPERACAO), 1, 1) = '" + digito + "'";
}

// The first character of a code written as a number ("0" for an empty or unreadable code).
char PrimeiroDigito(const std::string& codigo) { return IntToStr(StrToIntDef(Trim(codigo), 0))[0]; }

// Changes the state, unlike the function of the same name in de_para_v3_ordem_compra.cpp, which
// only tests it. It can be called repeatedly, and a row being inserted stays in insert.
void EmEdicao(data::DataSet& dataSet) {
  if (dataSet.State() != data::dsEdit && dataSet.State() != data::dsInsert) dataSet.Edit();
}

// Does nothing on a row that is not being edited, so callers need not know whether storing a field
// has already posted it.
void Posta(data::DataSet& dataSet) {
  if (dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert) dataSet.Post();
}

// The memo's orders in the IN-list scratch table; false when the memo lists none.
bool ListaOrdens(const TMemo& memo) {
  // Emptied first, even when the memo turns out blank, so that orders from an earlier lookup do
  // not stay in the set.
  LimpaClausulaIn(kOrdensListadas);
  bool listadas = false;
  for (int i = 0; i < memo.Lines.Count(); ++i) {
    const std::string linha = Trim(memo.Lines[i]);
    if (linha.empty()) continue;
    // The trimmed line is stored as it stands and must equal the order's year/number text for the
    // statements to match it.
    InsereClausulaIn(kOrdensListadas, Variant(linha));
    listadas = true;
  }
  return listadas;
}

// A "PARA" tax button: nothing while the automatic entry taxes decide the codes; otherwise the
// lookup of the kind, and the chosen code stored (its check and change run) and the row posted.
void BotaoPara(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, int tipo, const char* campo) {
  // Leaves through Abort before the dialog opens, so the row is not touched.
  if (tela.vImpostoEntradaAutomatico) Abort();
  const std::string codigo = tela.pesquisaCampoGrid(tipo);
  // No choice leaves the row as it was, not even put into edit.
  if (codigo.empty()) return;
  data::MemoryDataSet& linha = tela.RxMemoryData;
  EmEdicao(linha);
  linha.FieldByName(campo).SetAsString(codigo);
  Posta(linha);
}

}  // namespace

// Connects columns to handlers by field name. The column found is used without a check, so each
// field named here must have a column in its grid. The handlers capture the form itself and must
// not outlive it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaPesquisasGrade() {
  TGridView* grid = cxGridDBBandedTableView1;
  const auto botao = [grid](const char* campo, std::function<void(TObject*, int)> handler) {
    grid->ColumnByFieldName(campo)->Properties.OnButtonClick = std::move(handler);
  };
  botao("ProdutoPara", [this](TObject* s, int i) { cxGrid1DBBandedTableView1Column2PropertiesButtonClick(s, i); });
  botao("UnidadeMaterial",
        [this](TObject* s, int i) { cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(s, i); });
  botao("CodigoAlmoxarifado",
        [this](TObject* s, int i) { cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(s, i); });
  botao("CfopPara", [this](TObject* s, int i) { cxGrid1DBBandedTableView1Column8PropertiesButtonClick(s, i); });
  botao("IcmsPara", [this](TObject* s, int i) { cxGrid1DBBandedTableView1Column10PropertiesButtonClick(s, i); });
  botao("IpiPara", [this](TObject* s, int i) { cxGrid1DBBandedTableView1Column12PropertiesButtonClick(s, i); });
  botao("CofinsPara", [this](TObject* s, int i) { cxGrid1DBBandedTableView1Column14PropertiesButtonClick(s, i); });
  // F3 is caught for the whole view and passed on to the focused column's button handler, so a
  // column wired above answers to the key without extra code.
  grid->OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) {
    cxGrid1DBBandedTableView1EditKeyDown(s, key, shift);
  };
  cxGrid2DBTableView1->ColumnByFieldName("Fornecedor")->Properties.OnButtonClick = [this](TObject* s, int i) {
    cxGrid2DBTableView1FornedeorPropertiesButtonClick(s, i);
  };
  cxGrid2DBTableView1->OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) {
    cxGrid2DBTableView1KeyDown(s, key, shift);
  };
}

// Opens the dialog of one lookup kind and returns the chosen code as text; it writes nothing to
// the grid, which is left to the callers. They treat an empty result as no choice, and an unknown
// kind gives the same. The material comes from the current row of the mapping grid, so that row
// must be the one being edited when kinds 5, 7 or 10 are asked for.
std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::pesquisaCampoGrid(int tipo) {
  const std::string material = Trim(RxMemoryData.FieldByName("ProdutoPara").AsString());
  switch (tipo) {
    case 0:
      // This call also fills the scratch set that the statement with orders reads, so it has to
      // run before that dialog opens.
      if (!ListaOrdens(*Memo_OrdemCompra)) return abrePesquisaGlobal(kSqlMateriais, 3);
      return abrePesquisaGlobal(kSqlMateriaisComOrdem, 2);
    // The CFOP statement is built anew at each call, because for an NF-e it depends on the current
    // row's CfopDe.
    case 1: return abrePesquisaGlobal(ListaCFOP(), 2);
    case 2: return abrePesquisaGlobal(kSqlIcms, 2);
    case 3: return abrePesquisaGlobal(kSqlIpi, 2);
    case 4: return abrePesquisaGlobal(kSqlPisCofins, 2);
    case 5:
      // Offers the company's warehouses that have a stock row for the material; the quantity in
      // that row is not tested.
      return abrePesquisaGlobal(R"(SELECT A.CODIGO_ALMOXARIFADO "Código", A.NOME "Descrição"
  FROM KORVA_MAT.V_ALMOXARIFADO A
 WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND EXISTS (SELECT 1 FROM KORVA_MAT.ESTOQUE E
                WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
                  AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL)
 ORDER BY 1)",
                                2, {{"CODIGO_EMPRESA", Variant(CodigoEmpresa)}, {"CODIGO_MATERIAL", Variant(material)}});
    case 6: return abrePesquisaGlobal(kSqlFornecedores, 2);
    case 7:
      // Only units that the material has a conversion for are listed, so a material without
      // conversions gets an empty list.
      return abrePesquisaGlobal(R"(SELECT U.CODIGO_UNIDADE_MEDIDA "Código", U.DESCRICAO "Descrição"
  FROM KORVA_MAT.UNIDADE_MEDIDA U
 WHERE U.CODIGO_UNIDADE_MEDIDA IN (SELECT C.UNIDADE_MEDIDA_CONVERSAO FROM KORVA_MAT.CONVERSAO_UNIDADE C
                                    WHERE C.CODIGO_MATERIAL = :CODIGO_MATERIAL)
 ORDER BY 1)",
                                2, {{"CODIGO_MATERIAL", Variant(material)}});
    case 8: return abrePesquisaGlobal(SqlContasDistribuicao(), 2);
    case 9: return abrePesquisaGlobal(SqlObjetosCustoDistribuicao(), 2);
    case 10:
      // The note names a customer and the screen a supplier; they are matched through the entity
      // both share. The note must also contain the row's material and belong to a category marked
      // REMESSA_ARMAZENAGEM.
      return abrePesquisaGlobal(R"(SELECT N.NOTA_SAIDA "Nota Saída", N.DATA_SAIDA "Data Saída"
  FROM KORVA_MAT.NOTA_SAIDA N
 INNER JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
 INNER JOIN KORVA_FIN.CLIENTE L ON L.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 INNER JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = L.ID_ENTIDADE
 WHERE N.SITUACAO = 'I'
   AND C.REMESSA_ARMAZENAGEM = 1
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I
                INNER JOIN KORVA_VEN.PRODUTO D ON D.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                  AND D.CODIGO_MATERIAL = :CODIGO_MATERIAL)
 ORDER BY 2)",
                                2, {{"CODIGO_FORNECEDOR", Variant(codigo_fornecedor)}, {"CODIGO_MATERIAL", Variant(material)}});
    default: return "";
  }
}

// Leaves its result in the form's fields, a flag and a statement for each document kind, and
// ListaCFOP calls it before reading them. The NF-e branch does not touch the CT-e fields.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::montaRegraCFOP() {
  if (EspecieImportacao == "NFe") {
    const char digito = PrimeiroDigito(RxMemoryData.FieldByName("CfopDe").AsString());
    // Turns the sender's outgoing family into the matching entry family: CfopDe 5102 gives '1',
    // 6102 gives '2' and 7102 gives '3'. Any other start, including the '0' of an empty or
    // unreadable code, gives 0 and so no rule.
    const char familia = digito == '5' ? '1' : digito == '6' ? '2' : digito == '7' ? '3' : 0;
    ExisteRegraNFE = familia != 0;
    // Without a rule the statement keeps its earlier text, so it may only be used when
    // ExisteRegraNFE is true.
    if (ExisteRegraNFE) SQLRegraCFOPNFE = EntradasDaFamilia(familia);
    return;
  }
  // A CT-e: the family follows the carrier's and the company's states. The lists consult only
  // the NF-e rule, so a CT-e takes the general list.
  ExisteRegraNFE = false;
  ExisteRegraCTE = true;
  // "EX" has to be tested first: it also differs from the company's state and would otherwise fall
  // into family 2.
  if (UF == "EX") {
    SQLRegraCFOPCTE = EntradasDaFamilia('3');
  } else if (UF != UfDestinatario) {
    SQLRegraCFOPCTE = EntradasDaFamilia('2');
  } else {
    bool excecao = false;
    // The exception table is consulted only when the screen permits it and the states are equal;
    // in the other cases the family is already settled.
    if (vPermiteTrasporteInterestadual == 1) {
      data::Query query;
      query.SQL.SetText(kSqlExcecaoUfCfop);
      query.ParamByName("UF").SetAsString(UfDestinatario);
      // A category that is blank or not a number is looked up as 0.
      query.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(StrToIntDef(Trim(edt_CategoriaEntrada->Text()), 0));
      query.Open();
      excecao = !query.IsEmpty();
    }
    // An exception opens the whole entry list, without a limit to one family.
    SQLRegraCFOPCTE = excecao ? std::string(kSqlEntradas) : EntradasDaFamilia('1');
  }
}

// Picks the statement in a fixed order: the NF-e family rule, then a state exception for the
// category, and last the comparison of the supplier's state with the company's. A CT-e always
// reaches the later two, since the NF-e flag is cleared for it.
std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ListaCFOP() {
  montaRegraCFOP();
  // The flag was recomputed just above for the current row, so a rule from another row cannot be
  // taken here.
  if (ExisteRegraNFE) return SQLRegraCFOPNFE;
  data::Query fornecedor;
  fornecedor.SQL.SetText(
      "SELECT F.UF FROM KORVA_MAT.FORNECEDOR F, KORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE "
      "AND E.CPF_CNPJ = :CPF_CNPJ");
  fornecedor.ParamByName("CPF_CNPJ").SetAsString(CNPJEmitente);
  fornecedor.Open();
  const std::string ufEmpresa =
      BuscaValor("korva_fis.empresa", "UF", "CODIGO_EMPRESA", "", Variant(CodigoEmpresa)).AsString();
  // A supplier that is not found counts as outside the state.
  const bool dentro = !fornecedor.IsEmpty() && fornecedor.FieldByName("UF").AsString() == ufEmpresa;
  if (vPermiteTrasporteInterestadual == 1) {
    data::Query excecao;
    excecao.SQL.SetText(kSqlExcecaoUfCfop);
    excecao.ParamByName("UF").SetAsString(UfDestinatario);
    excecao.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(StrToIntDef(Trim(edt_CategoriaEntrada->Text()), 0));
    excecao.Open();
    // An exception overrides the comparison of states made above.
    if (!excecao.IsEmpty()) return kSqlEntradas;
  }
  // A supplier in SP with a company in SP gives 'DE'; a supplier in MG with the same company gives
  // 'FE'.
  return std::string(kSqlEntradas) + "\n   AND N.TIPO_NATUREZA = '" + (dentro ? "DE" : "FE") + "'";
}

// Relies on the scratch set, so ListaOrdens must have run just before with the current memo.
// Requests are matched through the order's purchase process, not through its items, and one of
// TIPO 2 for the material is enough.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RequisicaoAplicacaoDireta(const std::string& material) const {
  data::Query requisicao;
  // The first text ends in "AND " and is complete only with the order condition added.
  requisicao.SQL.SetText(std::string(kSqlRequisicaoAplicacaoDireta) + kOrdemListada);
  requisicao.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(codFornec);
  requisicao.ParamByName("CODIGO_MATERIAL").SetAsString(material);
  requisicao.Open();
  return !requisicao.IsEmpty();
}

// Stores the chosen material, then settles its application: the material's own setting first, then
// the listed orders' requests, which can turn 0 into 1 but never 1 into 0. The result decides
// whether a cost distribution is proposed and how it is shown.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column2PropertiesButtonClick(TObject*, int) {
  const std::string codigo = pesquisaCampoGrid(0);
  if (codigo.empty()) return;
  data::MemoryDataSet& linha = RxMemoryData;
  EmEdicao(linha);
  linha.FieldByName("ProdutoPara").SetAsString(codigo);
  // Repeated because storing the code runs the field's own handling, and the assignments below
  // need the row in edit whatever state that left it in.
  EmEdicao(linha);
  const Variant direta = BuscaValor("korva_mat.material", "APLICACAO_DIRETA", "CODIGO_MATERIAL", "", Variant(codigo));
  // A material without a value for this setting is treated as not directly applied.
  linha.FieldByName("AplicacaoDireta").SetAsInteger(direta.IsNullOrEmpty() ? 0 : direta.AsInteger());
  // Fills the scratch set again from the memo, right before RequisicaoAplicacaoDireta reads it,
  // and tells whether any order is listed.
  const bool ordens = ListaOrdens(*Memo_OrdemCompra);
  if (linha.FieldByName("AplicacaoDireta").AsInteger() == 0 && ordens) {
    if (RequisicaoAplicacaoDireta(codigo)) linha.FieldByName("AplicacaoDireta").SetAsInteger(1);
  }
  // Read back after both sources have had their say. The proposal below adds nothing when the
  // material already has shares, so choosing the same material again does not double them.
  const bool aplicacaoDireta = linha.FieldByName("AplicacaoDireta").AsInteger() == 1;
  // A directly applied material takes its cost distribution from the listed orders.
  if (aplicacaoDireta && ordens) geraDistribuicaoOrdemCompra(StrToFloatDef(codigo, 0));
  Posta(linha);
  MostraDistribuicao(codigo, aplicacaoDireta);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column8PropertiesButtonClick(TObject*, int) {
  BotaoPara(*this, 1, "CfopPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column10PropertiesButtonClick(TObject*, int) {
  BotaoPara(*this, 2, "IcmsPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column12PropertiesButtonClick(TObject*, int) {
  BotaoPara(*this, 3, "IpiPara");
}

// The list of kind 4 holds joint PIS/COFINS codes, and the choice is stored in CofinsPara alone.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column14PropertiesButtonClick(TObject*, int) {
  BotaoPara(*this, 4, "CofinsPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject*,
                                                                                                           int) {
  const std::string unidade = pesquisaCampoGrid(7);
  if (unidade.empty()) return;
  data::MemoryDataSet& linha = RxMemoryData;
  EmEdicao(linha);
  linha.FieldByName("UnidadeMaterial").SetAsString(unidade);
  const std::string codigo = Trim(linha.FieldByName("ProdutoPara").AsString());
  // The conversion factor depends on material and unit together, so it is refreshed with the unit
  // just chosen and skipped while the row has no material.
  if (!codigo.empty()) AtualizaFatorConversao(codigo, unidade);
  Posta(linha);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(
    TObject*, int) {
  const std::string almoxarifado = pesquisaCampoGrid(5);
  if (almoxarifado.empty()) return;
  EmEdicao(RxMemoryData);
  // The row stays in edit here; unlike the unit and tax buttons, this handler does not post it.
  RxMemoryData.FieldByName("CodigoAlmoxarifado").SetAsString(almoxarifado);
}

// F3 stands in for the button of the focused column, but only for an NF-e with manual entry taxes.
// The test covers the whole grid, so with automatic taxes the key does not open the material or
// warehouse lookup either, although their buttons have no such check.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1EditKeyDown(TObject* /*Sender*/, Word& Key,
                                                                                TShiftState /*Shift*/) {
  if (Key != VK_F3 || EspecieImportacao != "NFe" || vImpostoEntradaAutomatico) return;
  TGridColumn* coluna = cxGridDBBandedTableView1->FocusedColumn();
  // Calling an empty std::function throws, so columns without a button handler are passed over.
  if (coluna == nullptr || !coluna->Properties.OnButtonClick) return;
  // The handlers wired in LigaPesquisasGrade ignore both sender and index, so 0 serves for all of
  // them.
  coluna->Properties.OnButtonClick(coluna, 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1FornedeorPropertiesButtonClick(TObject*, int) {
  // An advance title is not edited.
  if (!RxMTitulos.Active() || RxMTitulos.IsEmpty() || RxMTitulos.FieldByName("Adiantamento").AsInteger() == 1) return;
  // Kind 6 lists all suppliers and does not depend on the mapping grid's row.
  const std::string fornecedor = pesquisaCampoGrid(6);
  if (fornecedor.empty()) return;
  EmEdicao(RxMTitulos);
  // Leaves the title in edit, as the warehouse button does with its row.
  RxMTitulos.FieldByName("Fornecedor").SetAsString(fornecedor);
}

// Answers to F3 only in the supplier column and, unlike the mapping grid, for every document kind
// and tax setting. It goes through the button's handler, so the check for advance titles and for
// an empty list applies to the key as well.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1KeyDown(TObject* /*Sender*/, Word& Key,
                                                                       TShiftState /*Shift*/) {
  if (Key != VK_F3) return;
  TGridColumn* coluna = cxGrid2DBTableView1->FocusedColumn();
  if (coluna == nullptr || coluna->FieldName != "Fornecedor") return;
  cxGrid2DBTableView1FornedeorPropertiesButtonClick(coluna, 0);
}

}  // namespace korva::purchasing
