// The receivable detail's "Negociação" tab: the bordero under which the receivable was negotiated
// with a bank, a factoring company, an associated company or an agent. Read-only; shown only when
// the receivable has a bordero in its current portfolio.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"

namespace korva::finance {

namespace {

// Bank, agency, account, product and factoring company are outer joined, since a bordero has just
// some of them. The portfolio is not: when carteira_atual gives no known portfolio, there is no
// row, and ReabreBordero hides the tab. The CASE expressions give NULL where the code is missing,
// so that no lone "Agência: " or dash is displayed.
const char* const kSqlBordero = R"(SELECT /*PRG #4049*/ B.SEQUENCIAL_BORDERO, B.SEQUENCIAL_AGENCIA, B.CODIGO_BANCO,
       B.CODIGO_BANCO || ' ' || BC.NOME NOME_BANCO, B.CODIGO_EMPRESA_COLIGADA, B.CODIGO_FACTORING,
       CA.CODIGO_CARTEIRA || ' ' || CA.DESCRICAO CARTEIRA, B.CODIGO_EMPRESA, B.TAXA, B.DATA, B.CUSTO_REGISTRO,
       B.CODIGO_REPRESENTANTE,
       (SELECT COUNT(*) FROM korva_fin.titulo_receber X WHERE X.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO) QTD_TITULOS,
       CASE WHEN AG.SEQUENCIAL_AGENCIA IS NOT NULL THEN 'Agência: ' || AG.CODIGO_AGENCIA || ' ' || CC.NOME END
         CONTA_CORRENTE,
       CASE WHEN PF.ID_PRODUTO_FINANCEIRO IS NOT NULL THEN PF.ID_PRODUTO_FINANCEIRO || ' - ' || PF.DESCRICAO END
         PRODUTO_FINANCEIRO,
       0 VALOR_TAXA_BANCO, B.VALOR_BRUTO, B.VALOR_JUROS, B.VALOR_TARIFA, B.RECOMPRA, B.OUTRAS_TAXAS,
       NVL(B.VALOR_LIQUIDO, 0) VALOR_LIQUIDO,
       CASE WHEN F.CODIGO_FACTORING IS NOT NULL THEN F.CODIGO_FACTORING || ' ' || F.RAZAO_SOCIAL END FACTORING
  FROM korva_fin.bordero B, korva_fin.banco BC, korva_fin.carteira CA, korva_fin.agencia AG,
       korva_fin.conta_corrente CC, korva_fin.produto_financeiro PF, korva_fin.factoring F
 WHERE BC.CODIGO_BANCO(+) = B.CODIGO_BANCO
   AND CA.CODIGO_CARTEIRA = korva_fin.carteira_atual(:SEQUENCIAL_TITULO_RECEBER)
   AND AG.SEQUENCIAL_AGENCIA(+) = B.SEQUENCIAL_AGENCIA
   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE
   AND PF.ID_PRODUTO_FINANCEIRO(+) = B.ID_PRODUTO_FINANCEIRO
   AND F.CODIGO_FACTORING(+) = B.CODIGO_FACTORING
   AND B.SEQUENCIAL_BORDERO = :SEQUENCIAL)";

// The captions and columns of the tab, in its order.
struct Linha {
  // Ending of both component names: "Juros" makes LabelJuros and DBTextJuros.
  const char* nome;
  const char* rotulo;
  // Has to be a column name or alias returned by kSqlBordero, since the text control is bound to
  // it by name.
  const char* coluna;
};
constexpr Linha kLinhas[] = {
    {"Bordero", "Borderô", "SEQUENCIAL_BORDERO"},
    {"Data", "Data ", "DATA"},
    {"Carteira", "Carteira ", "CARTEIRA"},
    {"QtdTitulos", "Quantidade Títulos ", "QTD_TITULOS"},
    {"Factoring", "Factoring ", "FACTORING"},
    {"TaxaFactoring", "Taxa ", "TAXA"},
    {"CustoRegistro", "Custo Registro ", "CUSTO_REGISTRO"},
    {"Banco", "Banco ", "NOME_BANCO"},
    {"ContaCorrente", "Conta Corrente ", "CONTA_CORRENTE"},
    {"ProdutoFinanceiro", "Produto Financeiro ", "PRODUTO_FINANCEIRO"},
    {"ValorBruto", "Valor Bruto ", "VALOR_BRUTO"},
    {"TaxaBanco", "Taxa ", "VALOR_TAXA_BANCO"},
    {"Juros", "Juros ", "VALOR_JUROS"},
    {"Tarifa", "Tarifa ", "VALOR_TARIFA"},
    {"Recompra", "Recompra ", "RECOMPRA"},
    {"OutrasTaxas", "Outras Taxas ", "OUTRAS_TAXAS"},
    {"ValorLiquido", "Valor Líquido ", "VALOR_LIQUIDO"},
};

}  // namespace

// Has to run before ReabreBordero, which relies on the statement, the AfterOpen handler and the
// tab made here. The tab starts hidden and stays so until a bordero has been found.
void TF_Titulo_Receber_Novo_Detalhe::construirBordero() {
  TabSheet4 = Add<TTabSheet>("TabSheet4", PageControl1);
  TabSheet4->Caption = "Negociação";
  TabSheet4->TabVisible = false;
  Q_Bordero.Name = "Q_Bordero";
  Q_Bordero.SQL.SetText(kSqlBordero);
  Q_Bordero.AfterOpen = [this](data::DataSet& d) { Q_BorderoAfterOpen(d); };
  DS_Bordero.SetDataSet(&Q_Bordero);
  RB_Banco = Add<TRadioButton>("RB_Banco", TabSheet4);
  RB_Banco->Caption = "Banco";
  // The two buttons are disabled because they only display a state: Q_BorderoAfterOpen sets them
  // from the bordero, and the user cannot change it.
  RB_Banco->Enabled = false;
  RB_Factoring = Add<TRadioButton>("RB_Factoring", TabSheet4);
  RB_Factoring->Caption = "Factoring";
  RB_Factoring->Enabled = false;
  for (const Linha& linha : kLinhas) {
    Add<TLabel>(std::string("Label") + linha.nome, TabSheet4)->Caption = linha.rotulo;
    TDBText* texto = Add<TDBText>(std::string("DBText") + linha.nome, TabSheet4);
    texto->SetDataSource(&DS_Bordero);
    texto->SetDataField(linha.coluna);
  }
  CB_RetornadoCarteira = Add<TCheckBox>("CB_RetornadoCarteira", TabSheet4);
  CB_RetornadoCarteira->Caption = "Título retornado para a Carteira de Cobrança";
  CB_RetornadoCarteira->Enabled = false;
}

// Call it when the current receivable changes. Open runs Q_BorderoAfterOpen, so the formats and
// radio buttons are settled before the tab is shown or hidden.
void TF_Titulo_Receber_Novo_Detalhe::ReabreBordero() {
  data::Query& titulo = Titulo();
  Q_Bordero.Close();
  // A receivable without a bordero binds NULL here; no row equals NULL, so the result is empty and
  // the tab is hidden.
  Q_Bordero.ParamByName("SEQUENCIAL").SetValue(titulo.FieldByName("SEQUENCIAL_BORDERO").Value());
  Q_Bordero.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(titulo.FieldByName("CHAVE").Value());
  Q_Bordero.Open();
  TabSheet4->TabVisible = !Q_Bordero.IsEmpty();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_BorderoAfterOpen(data::DataSet& DataSet) {
  // Each name must exist in kSqlBordero. With this format 1234.5 is displayed with a thousands
  // separator and two decimals, and 0 as zero with two decimals.
  for (const char* campo : {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA",
                            "RECOMPRA", "OUTRAS_TAXAS", "VALOR_LIQUIDO"})
    DataSet.FieldByName(campo).DisplayFormat = "##,###,##0.00";
  // Both are cleared first, because the return below would otherwise leave the choice of the
  // previously displayed bordero standing.
  RB_Banco->SetChecked(false);
  RB_Factoring->SetChecked(false);
  // An empty result and a bordero with an associated company both end here with neither button
  // checked. After this the bank is tested first, so a bordero with both codes counts as the
  // bank's.
  if (DataSet.IsEmpty() || !DataSet.FieldByName("CODIGO_EMPRESA_COLIGADA").IsNull()) return;
  // A bordero of an associated company is neither the bank's nor a factoring company's.
  if (!DataSet.FieldByName("CODIGO_BANCO").IsNull())
    RB_Banco->SetChecked(true);
  else if (!DataSet.FieldByName("CODIGO_FACTORING").IsNull())
    RB_Factoring->SetChecked(true);
}

// Reads the receivable and not the bordero, so it does not depend on Q_Bordero being open. NULL is
// tested before the conversion and counts as not returned; of the numbers, 1 alone checks the box.
void TF_Titulo_Receber_Novo_Detalhe::MostraRetornadoCarteira() {
  const data::Field& retornado = Titulo().FieldByName("RETORNADO_CARTEIRA_COBRANC");
  CB_RetornadoCarteira->SetChecked(!retornado.IsNull() && retornado.AsInteger() == 1);
}

}  // namespace korva::finance
