// The manual-invoice item form's look-ups: product or service, the four situation codes, the
// CFOP, and the asset write-off type, cost object, location and responsible person. A look-up
// writes the chosen code into its column and runs the code edit's exit; a cancelled search
// changes nothing. F3 in a code edit clicks its button.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"

namespace korva::invoicing {

namespace {

// The description is column 1 and the code column 2, so b_produtoClick asks for result field 2.
// Pesquisa leaves :wordsearch unset, and the query must keep that name for the dialog's word
// search.
constexpr const char* kSqlPesquisaProduto = R"(/*PRG# 4489*/
SELECT DESCRICAO "Descrição", CODIGO_PRODUTO "Código"
  FROM korva_ven.PRODUTO
 WHERE DESCRICAO LIKE :wordsearch ESCAPE '\')";

// Here the code comes first, so the result field is 1. The TIPO_MATERIAL = 'S' filter is the one
// ValidaProdutoServico applies, so a service picked here also passes that check.
constexpr const char* kSqlPesquisaServico = R"(/*PRG# 4489*/
SELECT CODIGO_MATERIAL "Código", NOME "Descrição"
  FROM korva_mat.MATERIAL
 WHERE TIPO_MATERIAL = 'S'
   AND NOME LIKE :wordsearch ESCAPE '\')";

// The codes as the item keeps them: the origin digit and the two-digit situation ("061").
constexpr const char* kSqlPesquisaSituacao = R"(/*PRG# 4489*/
SELECT CASE WHEN CODIGO_SITUACAO_TRIBUTARIA < 1000 THEN LPAD(CODIGO_SITUACAO_TRIBUTARIA, 3, '0')
            ELSE TO_CHAR(CODIGO_SITUACAO_TRIBUTARIA) END "Situação Tributária",
       DESCRICAO "Descrição"
  FROM korva_fis.SITUACAO_TRIBUTARIA)";

// The OPERACAO = 'S' filter matches the one EntradaProduto uses when it reads the description of
// an IPI situation.
constexpr const char* kSqlPesquisaSituacaoIPI = R"(/*PRG #7424*/
SELECT CODIGO_SITUACAO_IPI "Situação Tributária", DESCRICAO "Descrição"
  FROM korva_fis.SITUACAO_TRIBUTARIA_IPI
 WHERE OPERACAO = 'S'
 ORDER BY CODIGO_SITUACAO_IPI)";

// LPAD makes the code two digits wide as text, so 1 is offered and stored as "01".
constexpr const char* kSqlPesquisaSituacaoPisCofins = R"(/*PRG# 4489*/
SELECT LPAD(CODIGO_SITUACAO_PIS_COFINS, 2, '0') "Situação Tributária", DESCRICAO "Descrição"
  FROM korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE OPERACAO = 'S')";

// The same rows as above for the F_PesquisaGlobal5 dialog, sorted on the padded alias.
constexpr const char* kSqlPesquisaSituacaoPisCofins5 = R"(/*PRG# 4489*/
SELECT LPAD(CODIGO_SITUACAO_PIS_COFINS, 2, '0') "Código", DESCRICAO "Descrição"
  FROM korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE OPERACAO = 'S'
 ORDER BY "Código")";

// It must end without a WHERE: the SpeedButton1 handler may append one that uses the alias T.
constexpr const char* kSqlPesquisaTipoBaixa = R"(/*PRG# 4489*/
SELECT T.DESCRICAO "Descrição", T.ID_TIPO_BAIXA_BEM "Código"
  FROM korva_fis.TIPO_BAIXA_BEM T)";

// The ATIVO = 1 condition is repeated in the exit of DBEdit27, so search and description agree on
// which cost objects count.
constexpr const char* kSqlPesquisaObjetoCusto = R"(/*PRG# 4489*/
SELECT DESCRICAO "Objeto Custo", CODIGO_OBJETO_CUSTO "Código"
  FROM korva_ger.OBJETO_CUSTO
 WHERE ATIVO = 1)";

// Offers the locations of the item's cost object and those tied to none. With a null cost object
// the equality is never true, so only the untied locations remain.
constexpr const char* kSqlPesquisaLocal = R"(/*PRG# 4489*/
SELECT L.DESCRICAO "Local", L.ID_LOCAL "Código"
  FROM korva_fis.LOCAL L
 WHERE ((L.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO) OR (L.CODIGO_OBJETO_CUSTO IS NULL)) )";

constexpr const char* kSqlPesquisaFuncionario = R"(/*PRG# 4489*/
SELECT CODIGO_FUNCIONARIO "Código", NOME "Nome"
  FROM korva_rh.FUNCIONARIO)";

// Runs the global search dialog on `sql`; Null when the user cancels.
Variant Pesquisa(const std::string& sql, int resultado, bool porPalavra) {
  // The dialog is shared by the look-ups, so text, result field and word search are all set before
  // each Open; a setting left out would carry over from the previous search. Result fields count
  // from 1.
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = porPalavra;
  return F_PesquisaGlobal->Open();
}

// A hidden or disabled edit cannot take the focus, so it is skipped and the look-up still opens.
void Foca(TWinControl* edit) {
  if (edit->CanFocus()) edit->SetFocus();
}

}  // namespace

// TIPO selects the query, the result field and the column written, and these three must change
// together. Sai(DBEdit9) then runs DBEdit9Exit, so a picked code goes through the same check and
// defaults as a typed one.
void TF_Nota_Avulsa_Detalhe_Item::b_produtoClick(TObject* /*Sender*/) {
  const bool servico = texto("TIPO") == "S";
  const Variant codigo = Pesquisa(servico ? kSqlPesquisaServico : kSqlPesquisaProduto, servico ? 1 : 2, true);
  if (codigo.IsNull()) return;
  escreve(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO", codigo);
  Sai(DBEdit9);
}

void TF_Nota_Avulsa_Detalhe_Item::ligarPesquisas() {
  b_produto->OnClick = [this](TObject* sender) { b_produtoClick(sender); };

  // A look-up of the tax pages: the code edit of the page shown takes the focus first.
  const auto consulta = [this](TDBEdit* impostos, TDBEdit* complemento, const std::string& sql, const char* coluna,
                               TDBEdit* saida) {
    // One column has an edit on each of two pages. The focus follows the visible page, but the
    // exit run afterwards is that of `saida`, whichever page started the search.
    Foca(tsImpostos->TabVisible ? impostos : complemento);
    const Variant codigo = Pesquisa(sql, 1, false);
    if (codigo.IsNull()) return;
    escreve(coluna, codigo);
    Sai(saida);
  };
  // The lambda captures `consulta` by copy because the click handlers outlive this method, where
  // `consulta` is a local.
  const auto situacao = [this, consulta](TObject*) {
    consulta(DBEdit25, DBEdit47, kSqlPesquisaSituacao, "CODIGO_SITUACAO_TRIBUTARIA", DBEdit25);
  };
  b_situacao->OnClick = situacao;
  SpeedButton8->OnClick = situacao;
  const auto situacaoIPI = [this, consulta](TObject*) {
    consulta(DBEdit18, DBEdit48, kSqlPesquisaSituacaoIPI, "SITUACAO_TRIBUTARIA_IPI", DBEdit18);
  };
  SpeedButton4->OnClick = situacaoIPI;
  SpeedButton9->OnClick = situacaoIPI;
  // PIS and COFINS pass one edit for both pages, so the focus does not depend on which page is
  // visible.
  b_situacao_pis->OnClick = [this, consulta](TObject*) {
    consulta(DBEdit29, DBEdit29, kSqlPesquisaSituacaoPisCofins, "SITUACAO_TRIBUTARIA_PIS", DBEdit29);
  };
  b_situacao_cofins->OnClick = [this, consulta](TObject*) {
    consulta(DBEdit40, DBEdit40, kSqlPesquisaSituacaoPisCofins, "SITUACAO_TRIBUTARIA_COFINS", DBEdit40);
  };
  // Writes the same PIS column as b_situacao_pis, but runs the exit of DBEdit43 and uses the
  // sorted query.
  SpeedButton7->OnClick = [this](TObject*) {
    Foca(DBEdit43);
    const Variant codigo = F_PesquisaGlobal5->Open(kSqlPesquisaSituacaoPisCofins5, 1, 2, 1, pgWordSearch);
    if (codigo.IsNull()) return;
    escreve("SITUACAO_TRIBUTARIA_PIS", codigo);
    Sai(DBEdit43);
  };
  const auto naturezaOperacao = [this](TObject*) {
    Foca(EditCFOP());
    std::string sql =
        "SELECT /*PRG# 4489*/ CODIGO_NATUREZA_OPERACAO \"Código\", UPPER(NOME) \"Nome\" "
        "FROM korva_mat.NATUREZA_OPERACAO WHERE OPERACAO = 'S'";
    // With the check on, the list is narrowed by comparing the two states, equality first: SP and
    // SP give 'DE', SP and EX give 'EI', SP and RJ give 'FE'. With it off, all operations of kind
    // 'S' are offered.
    if (cabecalho_.valida_cfop == 1) {
      std::string ufEmpresa, ufParceiro;
      UFsDaNota(ufEmpresa, ufParceiro);
      sql += ufEmpresa == ufParceiro ? " AND TIPO_NATUREZA = 'DE'"
             : ufParceiro == "EX"    ? " AND TIPO_NATUREZA = 'EI'"
                                     : " AND TIPO_NATUREZA = 'FE'";
    }
    // Appended last because the optional AND has to stay inside the WHERE clause.
    sql += " ORDER BY NOME";
    const Variant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
    if (codigo.IsNull()) return;
    escreve("CODIGO_NATUREZA_OPERACAO", codigo);
    Sai(DBEdit15);
  };
  b_NaturezaOperacao->OnClick = naturezaOperacao;
  B_CFOPComplemento->OnClick = naturezaOperacao;

  // The asset write-off type, cost object, location and responsible person.
  SpeedButton1->OnClick = [this](TObject*) {
    Foca(DBEdit26);
    // The filter brings its own WHERE and a leading space, since the base query ends right after
    // the alias T.
    const std::string filtro = operacao_controle_patrimonial == "T" ? " WHERE T.CLASSIFICACAO = 'T' " : "";
    const Variant codigo = Pesquisa(std::string(kSqlPesquisaTipoBaixa) + filtro, 2, false);
    if (codigo.IsNull()) return;
    escreve("ID_TIPO_BAIXA_BEM", codigo);
    Sai(DBEdit26);
  };
  // Refreshes the description from the code now in the item, for typed and picked codes alike. The
  // condition must stay the same as the search filter, here without the alias.
  DBEdit26->OnExit = [this](TObject*) {
    const std::string condicao = operacao_controle_patrimonial == "T" ? "CLASSIFICACAO = 'T'" : "";
    escreve("DESC_TIPO_BAIXA", BuscaValor("KORVA_FIS.TIPO_BAIXA_BEM", "Descricao", "ID_TIPO_BAIXA_BEM", condicao,
                                          item().FieldByName("ID_TIPO_BAIXA_BEM").Value()));
  };
  SpeedButton5->OnClick = [this](TObject*) {
    Foca(DBEdit27);
    const Variant codigo = Pesquisa(kSqlPesquisaObjetoCusto, 2, false);
    if (codigo.IsNull()) return;
    escreve("CODIGO_OBJETO_CUSTO_BEM", codigo);
    Sai(DBEdit27);
  };
  DBEdit27->OnExit = [this](TObject*) {
    escreve("DESC_OBJETO_CUSTO", BuscaValor("KORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "ATIVO = 1",
                                            item().FieldByName("CODIGO_OBJETO_CUSTO_BEM").Value()));
  };
  SpeedButton3->OnClick = [this](TObject*) {
    Foca(DBEdit28);
    // Pesquisa cannot be used here: the parameter has to be bound after the text that declares it
    // is set and before Open.
    F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaLocal);
    F_PesquisaGlobal->Query.ParamByName("CODIGO_OBJETO_CUSTO")
        .SetValue(item().FieldByName("CODIGO_OBJETO_CUSTO_BEM").Value());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const Variant codigo = F_PesquisaGlobal->Open();
    if (codigo.IsNull()) return;
    escreve("ID_LOCAL_BEM", codigo);
    Sai(DBEdit28);
  };
  // The description is read by location alone, without the cost object condition of the search.
  DBEdit28->OnExit = [this](TObject*) {
    escreve("DESC_LOCAL",
            BuscaValor("KORVA_FIS.LOCAL", "DESCRICAO", "ID_LOCAL", "", item().FieldByName("ID_LOCAL_BEM").Value()));
  };
  SpeedButton6->OnClick = [this](TObject*) {
    Foca(DBEdit8);
    const Variant codigo = Pesquisa(kSqlPesquisaFuncionario, 2, false);
    if (!codigo.IsNull()) escreve("RESPONSAVEL_BEM", codigo);
  };

  // F3 in a code edit clicks its look-up button (the asset edits and the complementary CFOP only
  // while their button is enabled).
  const auto f3 = [](TDBEdit* edit, TControl* botao, bool soHabilitado) {
    // Enabled is read at each key press, so a button enabled or disabled later is respected
    // without wiring the edit again.
    edit->OnKeyDown = [botao, soHabilitado](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && (!soHabilitado || botao->Enabled)) botao->Click();
    };
  };
  f3(DBEdit9, b_produto, false);
  f3(DBEdit25, b_situacao, false);
  f3(DBEdit47, SpeedButton8, false);
  f3(DBEdit18, SpeedButton4, false);
  f3(DBEdit48, SpeedButton9, false);
  f3(DBEdit43, SpeedButton7, false);
  f3(DBEdit29, b_situacao_pis, false);
  f3(DBEdit40, b_situacao_cofins, false);
  f3(DBEdit15, b_NaturezaOperacao, false);
  f3(DBEdit46, B_CFOPComplemento, true);
  f3(DBEdit26, SpeedButton1, true);
  f3(DBEdit27, SpeedButton5, true);
  f3(DBEdit28, SpeedButton3, true);
  f3(DBEdit8, SpeedButton6, true);
  // These two buttons get no click handler in this method; F3 merely forwards to whatever handler
  // they hold when the key is pressed.
  f3(edtAlmoxarifado, btnAlmoxarifadoEstoque, false);
  f3(edtRubro, btnRubro, false);
}

}  // namespace korva::invoicing
