// The bank pages built over the page engine, each played on a new modality row of the payables
// fixture: the kinds' codes and defaults, the sub-pages and panels they show, and each page's own
// handlers and refusals.
#include <gtest/gtest.h>

#include "frame/filters/db_combo_box.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "tests/finance/modality/modalidade_fixture.h"

namespace korva::test {
namespace {

// A boleto barcode of Banco do Brasil whose general check digit is wrong.
constexpr const char* kCodigoBarraErrado = "00192150000000500000000001234567000000001117";

// Each test body runs as a step inside the modal callback of the modality form, while the click
// that opened the form is still in progress. The helpers bring a row onto its bank's page, and the
// body then chooses kinds and compares the row's columns with the state of the controls. Most
// tests walk a single row through several kinds, so a choice starts from what the previous one
// left and the order of the steps matters.
class PaginasBancoTest : public ModalidadeTest {
 protected:
  // The base constructor has already inserted banks 1, 341, 33 and 104, so the codes added here
  // must differ from those.
  PaginasBancoTest() {
    // Each string fills the first three columns, and the electronic remittance value is appended
    // to all of them. Bank 237 is the only one of these five with the layout 'PAGFOR', which leads
    // to the page TabBradesco. The CNAB 240 test changes that column to reach the bank's other
    // page.
    for (const char* banco : {"356, 'BANCO REAL', 'CNAB 240'", "409, 'UNIBANCO', 'CNAB 240'",
                              "745, 'CITIBANK', 'CNAB 240'", "399, 'HSBC', 'CNAB 240'", "237, 'BRADESCO', 'PAGFOR'"})
      db_.Execute(std::string("INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, "
                              "remessa_pagamento_eletronico) VALUES (") +
                  banco + ", 'PAGFOR')");
    // Type 50 is marked as the default of bank 341, and no layout for splitting a typed line is
    // inserted with it. One test relies on the default being proposed, another on the missing
    // layout being reported.
    db_.Execute("INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
                "VALUES (50, 341, 'ITAU PADRAO', 1)");
    // The banks whose kinds and purposes are database views, each with the kinds the tests choose.
    for (const char* banco : {"756, 'SICOOB'", "41, 'BANRISUL'", "637, 'SOFISA'", "422, 'SAFRA'"})
      db_.Execute(std::string("INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, "
                              "remessa_pagamento_eletronico) VALUES (") +
                  banco + ", 'CNAB 240', 'PAGFOR')");
    // A row holds the bank, the kind's code and its description. Tests choose a kind by
    // description, so descriptions must stay distinct within a bank. Codes are text and may be
    // letters, as with bank 422.
    const char* formas[][3] = {
        {"756", "01", "CREDITO EM CONTA"}, {"756", "03", "DOC"},     {"756", "41", "TED OUTRA TITULARIDADE"},
        {"756", "30", "TITULOS SICOOB"},   {"756", "11", "CONTAS"},  {"756", "16", "DARF NORMAL"},
        {"756", "17", "GPS"},              {"41", "05", "POUPANCA"}, {"41", "41", "TED"},
        {"41", "45", "PIX"},               {"41", "17", "GPS"},      {"637", "04", "CREDITO 04"},
        {"637", "47", "PIX QR"},           {"637", "45", "PIX"},     {"637", "30", "TITULOS"},
        {"422", "CHQ", "CHEQUE"},          {"422", "TED", "TED"},    {"422", "COB", "COBRANCA"},
        {"422", "CC", "CONTA"}};
    // The values are joined straight into the SQL text, so an apostrophe in a description would
    // end its literal early.
    for (const auto& forma : formas)
      db_.Execute(std::string("INSERT INTO korva_fin.v_descricao_modalidade_pagto (codigo_banco, modalidade_pagamento, "
                              "descricao_modalidade) VALUES (") +
                  forma[0] + ", '" + forma[1] + "', '" + forma[2] + "')");
    // The PIX tests expect this type and key to be copied from supplier 13 into the modality row,
    // so changing them here means changing those expectations too.
    db_.Execute("UPDATE korva_mat.fornecedor SET tipo_chave = '02', chave_pix = 'DELTA@DELTA.COM' "
                "WHERE codigo_fornecedor = 13");
  }
  // A payable with one stored modality row (`colunas` = `valores` besides its keys), opened for
  // change in its form, in `passo`.
  void ModalidadeGravada(const std::string& colunas, const std::string& valores,
                         const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& passo) {
    // Supplier 13 is used because its PIX key is set in the constructor.
    const double chave = InsereTitulo("D", Hoje(10), "codigo_fornecedor = 13");
    // The key is a double. It is cast to an integer first because std::to_string would write a
    // double with six decimals. `colunas` and `valores` must agree in number and order. The row id
    // is fixed at 1, so a second call in the same test would insert that id again.
    db_.Execute("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, " +
                colunas + ") VALUES (1, " + std::to_string(static_cast<long long>(chave)) + ", " + valores + ")");
    // The qualifier is needed: the static Lista declared below hides the inherited Lista() by
    // name, whatever its parameters.
    TF_Titulo_Pagar& lista = ModalidadeTest::Lista();
    lista.Show();
    lista.cb_Vencidos->SetChecked(true);
    lista.cb_Liquidados->SetChecked(true);
    lista.B_Pesquisa->Click();
    // A failed ASSERT leaves only this helper. The calling test continues with `passo` never run,
    // but the failure has been recorded.
    ASSERT_TRUE(lista.Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(chave)));
    // Expectations inside `passo` count only if the form opens. Without this flag, a form that
    // never appeared would let the test pass with nothing checked.
    bool mostrada = false;
    // Each handler is registered before the click that opens its form, the outer one first. The
    // captures by reference hold because both forms open and close before B_Altera's click
    // returns, which is also why `mostrada` can be read straight after it.
    driver_.OnShowModal<TF_Titulo_Pagar_Detalhe>([this, &passo, &mostrada](TF_Titulo_Pagar_Detalhe& d) {
      driver_.OnShowModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&passo, &mostrada](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        mostrada = true;
        passo(m);
        // What `passo` changed is discarded before the form closes, so these tests leave the
        // stored row as it was inserted.
        m.Linha().Cancel();
        m.Close();
      });
      d.PageControl1->SelectPage(d.TabModalidade);
      // This opens the stored row, where NovaModalidade adds one. No bank is typed here, so the
      // page and sub-page shown must come from the row's own columns.
      d.b_ModificaModalidade->Click();
      d.Close();
    });
    lista.B_Altera->Click();
    EXPECT_TRUE(mostrada) << "the modality form was not shown";
  }
  // Serves the pages whose kinds come from the database view through a lookup combo; Escolhe
  // serves those with a fixed list. `combo` must name a TDBLookupComboBox, since Controle returns
  // null for another type and the result is used directly.
  static void Lista(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* combo, const char* forma) {
    Controle<TDBLookupComboBox>(m, combo)->SelectText(forma);
  }

  // A new row of paying bank `banco` in its form, in `passo`; the row is dropped afterwards.
  void NaPagina(int banco, const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& passo) {
    // Every call inserts its own payable, so a test may call this twice and work on two separate
    // payables.
    const double chave = InsereTitulo("D", Hoje(10), "codigo_fornecedor = 13");
    NovaModalidade(chave, [banco, &passo](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
      // Banco writes the bank's code and runs the exit handler of its edit, so the bank's page is
      // already laid out when `passo` starts.
      Banco(m, banco);
      passo(m);
      // Cancel drops a row still being inserted. A row that `passo` has already saved stays in the
      // table, which the save test counts on when it finds two rows after its second call.
      m.Linha().Cancel();
      m.Close();
    });
  }
  // `forma` has to be the text of an item in the combo, which for some kinds of bank 237 includes
  // a trailing tab.
  static void Escolhe(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* combo, const char* forma) {
    Controle<TDBComboBox>(m, combo)->Choose(forma);
  }
  // The value goes directly into the row, so no edit's exit handler runs. A test that wants the
  // page to react calls OnExit itself afterwards.
  static void Poe(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* coluna, const char* valor) {
    m.Linha().FieldByName(coluna).SetValue(Variant(valor));
  }
  // Asks for null itself, where Coluna returns only the text of the column.
  static bool Nulo(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* coluna) {
    return m.Linha().FieldByName(coluna).IsNull();
  }
  static std::string Ativa(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* paginas) {
    return Controle<TPageControl>(m, paginas)->ActivePage()->Name();
  }
  // A tab is hidden through TabVisible and other controls through Visible, so the tab sheet is
  // tried first. The flag is the control's own setting: a visible tab need not be the active one,
  // which Ativa checks.
  static bool Visivel(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* nome) {
    if (auto* aba = Controle<TTabSheet>(m, nome)) return aba->TabVisible;
    return Controle<TControl>(m, nome)->Visible;
  }
};

// The kinds are chosen one after another on the same row. What one kind fills, locks or hides is
// what the next must clear, open or show again.
TEST_F(PaginasBancoTest, RealKindsSetTheirCodesDefaultsAndSubPages) {
  NaPagina(356, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TabReal"));
    // A credit to an account pays into a Real account whatever bank was typed.
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "341");
    Escolhe(m, "dbFormaLancamentoReal", "Crédito em Conta Corrente");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "01");
    EXPECT_EQ(Coluna(m, "CODIGO_BANCO_FORNECEDOR"), "356");
    EXPECT_EQ(Ativa(m, "pgFormaLancReal"), "TabCreditoCCReal");
    // The bank is fixed at 356 by the kind, so its edit is closed to typing.
    EXPECT_FALSE(Controle<TControl>(m, "dbeCodBancoFornReal")->Enabled);
    EXPECT_EQ(Coluna(m, "RAZAO_SOCIAL_FAVORECIDO"), "DELTA LTDA");
    // A DARF Simples: revenue code and gross revenue, no favoured party.
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - DARF Simples");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "18");
    EXPECT_EQ(Coluna(m, "CODIGO_RECEITA_TRIBUTO"), "6106");
    EXPECT_EQ(Coluna(m, "VALOR_RECEITA_BRUTA_ACUMULADA"), "0");
    // 22 is the purpose for bills and taxes and 98 the one for "diversos". The barcode kind
    // further down can take either.
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "22");
    // The name was DELTA LTDA after the account credit, so null here proves that the tax kind
    // emptied it and not that it was never filled.
    EXPECT_TRUE(Nulo(m, "RAZAO_SOCIAL_FAVORECIDO"));
    EXPECT_TRUE(Nulo(m, "TIPO_PESSOA_FAVORECIDO"));
    EXPECT_EQ(Ativa(m, "pgFormaLancReal"), "TabTributoReal");
    EXPECT_EQ(Controle<TLabel>(m, "lbl_DBEdit53")->Caption, "Exercício (\"DDMMAAAA\")");
    for (const char* painel : {"pnlDataExercicio", "pnlReceitaTributoReal", "pnlValorOutrasEntidadesReal"})
      EXPECT_TRUE(Visivel(m, painel)) << painel;
    EXPECT_FALSE(Visivel(m, "pnlIeTributoReal"));
    // The GPS locks the reference number; the DARF Normal opens it again.
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - GPS (Guia da Previdência Social)");
    // The control is shared by the tax kinds. A lock set by one kind must be undone by the next,
    // or the clerk could not type the reference of a DARF Normal.
    EXPECT_FALSE(Controle<TControl>(m, "dbeReferenciaTributo")->Enabled);
    EXPECT_EQ(Controle<TLabel>(m, "lbl_DBEdit53")->Caption, "Exercício (\"MMAAAA\")");
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - DARF Normal");
    EXPECT_TRUE(Controle<TControl>(m, "dbeReferenciaTributo")->Enabled);
    // The DPVAT is the IPVA sub-page without its instalment and with the notification 5.
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - DPVAT SP");
    EXPECT_EQ(Ativa(m, "pgFormaLancReal"), "TabIpvaReal");
    EXPECT_EQ(Coluna(m, "NUMERO_PARCELA_NOTIFICACAO"), "5");
    EXPECT_FALSE(Visivel(m, "pnlParcelaIpvaReal"));
    // Both kinds use the same sub-page, so the panel hidden for the DPVAT must come back or the
    // instalment of an IPVA could not be entered.
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - IPVA SP");
    EXPECT_TRUE(Visivel(m, "pnlParcelaIpvaReal"));
    // The bank's own boletos keep the favoured party and pay "diversos".
    Poe(m, "RAZAO_SOCIAL_FAVORECIDO", "FAVORECIDO");
    // The taxes above left the name empty, so it is typed by hand first. Finding FAVORECIDO, and
    // not DELTA LTDA, shows that the kind neither clears the name nor takes it again from the
    // supplier.
    Escolhe(m, "dbFormaLancamentoReal", "Liquidação de Títulos do Próprio Banco");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "98");
    EXPECT_EQ(Coluna(m, "RAZAO_SOCIAL_FAVORECIDO"), "FAVORECIDO");
    EXPECT_EQ(Ativa(m, "pgFormaLancReal"), "TabDupBancariaReal");
    EXPECT_FALSE(Controle<TControl>(m, "rgTipoServicoDupReal")->Enabled);
  });
}

TEST_F(PaginasBancoTest, RealBillsByBarcodePayFgtsOrDiversos) {
  NaPagina(356, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    // Starting from 0 makes the first choice count as an ordinary bill, and makes the later click
    // tick the box instead of clearing it.
    Poe(m, "PAGAMENTO_FGTS", "0");
    Escolhe(m, "dbFormaLancamentoReal", "Pagamento de Contas e Tributos com Código de Barras");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "98");
    EXPECT_TRUE(Visivel(m, "ckPagFGTSReal"));
    EXPECT_FALSE(Visivel(m, "TabTributoReal"));
    // The click alone brings up the tax tab with the FGTS panel. The kind is not chosen again, and
    // the panels of the other taxes stay hidden.
    Controle<TDBCheckBox>(m, "ckPagFGTSReal")->Click();
    EXPECT_TRUE(Visivel(m, "TabTributoReal"));
    EXPECT_TRUE(Visivel(m, "pnlFGTSReal"));
    EXPECT_FALSE(Visivel(m, "pnlDataExercicio"));
    // Chosen again with FGTS already ticked, the kind pays contas e tributos.
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - DARF Normal");
    // The purpose is decided when the kind is chosen, from the tick held in the row. The same kind
    // gave 98 with PAGAMENTO_FGTS at 0 and gives 22 now, even after passing through another kind.
    Escolhe(m, "dbFormaLancamentoReal", "Pagamento de Contas e Tributos com Código de Barras");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "22");
  });
}

TEST_F(PaginasBancoTest, UnibancoKindsAndItsGpsSearches) {
  NaPagina(409, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TabUnibanco"));
    Escolhe(m, "dbFormaLancamentoUnb", "Crédito em Conta Corrente do Unibanco");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "02");
    EXPECT_EQ(Coluna(m, "CODIGO_BANCO_FORNECEDOR"), "409");
    EXPECT_EQ(Coluna(m, "CODIGO_COMPENSACAO"), "5");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "2");
    auto* camara = Controle<TRadioGroup>(m, "rgCamaraCompensacaoUnb");
    auto* servico = Controle<TRadioGroup>(m, "rgTipoServicoUnb");
    // Items are opened and closed one by one while the group stays usable, so the clerk can pick
    // only what the kind accepts. The account credit leaves service item 0 open and closes 4; the
    // payment order then closes 0 and opens 5.
    EXPECT_FALSE(camara->ItemEnabled(2));
    EXPECT_TRUE(servico->ItemEnabled(0));
    EXPECT_FALSE(servico->ItemEnabled(4));
    Escolhe(m, "dbFormaLancamentoUnb", "Ordem Pagamento/Cheque Administrativo");
    EXPECT_FALSE(servico->ItemEnabled(0));
    EXPECT_TRUE(servico->ItemEnabled(5));
    // The GPS is identified by CPF on this page and shows its document type and code search.
    Escolhe(m, "dbFormaLancamentoUnb", "Tributo - GPS (Guia da Previdência Social)");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "07");
    EXPECT_EQ(Coluna(m, "TIPO_CONTRIBUINTE"), "1");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "6");
    EXPECT_EQ(Ativa(m, "pgFormaLancUnb"), "TabTributoUnb");
    EXPECT_TRUE(Visivel(m, "pnlTipoDocumentoTribUnb"));
    EXPECT_TRUE(Visivel(m, "psqCodPagGPSUnb"));
    EXPECT_FALSE(Visivel(m, "pnlReceitaTributoUnb"));
    // This page asks for the year before the month, while the GPS of bank 356 is captioned MMAAAA.
    // The two captions cannot be exchanged.
    EXPECT_EQ(Controle<TLabel>(m, "lbl_DBEdit76")->Caption, "Exercício (AAAAMM)");
    // The code search gives the code, the document type search the code's identifier type.
    auto pesquisa = CreateForm<TF_PesquisaGlobal>();
    // The page's search buttons reach the search form through this global pointer, so it must be
    // set before either of them is clicked.
    F_PesquisaGlobal = pesquisa.get();
    // Prepares the answer to the next search and must therefore be called before the click. It
    // places the query on the given code and closes the form with mrOk, as a clerk choosing that
    // row would.
    const auto escolhe = [this](const char* codigo) {
      driver_.OnShowModal<TF_PesquisaGlobal>([codigo](TF_PesquisaGlobal& p) {
        EXPECT_FALSE(p.WordSearch);
        ASSERT_TRUE(p.Query.Locate("Código", Variant(codigo)));
        p.ModalResult = mrOk;
      });
    };
    escolhe("2100");
    Controle<TSpeedButton>(m, "psqCodPagGPSUnb")->Click();
    EXPECT_EQ(Coluna(m, "CODIGO_RECEITA_TRIBUTO"), "2100");
    escolhe("1007");
    // The row chosen is 1007 but the column receives 7: this button stores the identifier type
    // belonging to the code, whereas the one above stores the code itself.
    Controle<TSpeedButton>(m, "psqTipoDocUnb")->Click();
    EXPECT_EQ(Coluna(m, "TIPO_DOCUMENTO"), "7");
    // The global does not own the form. `pesquisa` destroys it when this lambda ends, so the
    // pointer is cleared to keep it from dangling into later tests.
    F_PesquisaGlobal = nullptr;
    // The DARF Simples shows the gross revenue and hides the GPS search.
    Escolhe(m, "dbFormaLancamentoUnb", "Tributo - DARF Simples");
    EXPECT_EQ(Coluna(m, "CODIGO_RECEITA_TRIBUTO"), "6106");
    EXPECT_TRUE(Visivel(m, "pnlReceitaTributoUnb"));
    EXPECT_FALSE(Visivel(m, "psqCodPagGPSUnb"));
    EXPECT_FALSE(Controle<TControl>(m, "dbeReferenciaTributoUnb")->Enabled);
  });
}

TEST_F(PaginasBancoTest, AWrongBarcodeKeepsTheFocusOnItsOwnPagesEdit) {
  NaPagina(409, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    Escolhe(m, "dbFormaLancamentoUnb", "Pagamento de Títulos de Outros Bancos");
    auto* codigo = Controle<TEdit>(m, "edtCodBarUnb");
    // The fifth digit is the general check digit. Over the other 43 digits, weights 2 to 9
    // repeated from the right add up to 363, which leaves 0 modulo 11, and for that remainder the
    // digit is 1. The constant has 2 there. The barcode stored in the observation test for bank 33
    // is the same one with its right digit.
    codigo->SetText(kCodigoBarraErrado);
    // The box and its answer are registered before the exit handler runs, because the handler
    // shows the message while it is executing.
    driver_.ExpectMessage("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!",
                          mrOk);
    // EAbort is the silent exception: the message has already told the clerk, and the exception
    // only stops the exit from completing.
    EXPECT_THROW(codigo->OnExit(codigo), EAbort);
    // Every bank page has a barcode edit of its own, so the focus has to return to the one that
    // was being left.
    EXPECT_EQ(m.ActiveControl(), codigo);
  });
}

TEST_F(PaginasBancoTest, CitibankChecksOnlyItsBoletoKindAndNamesTheChequesBranch) {
  NaPagina(745, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TabCitibank"));
    Escolhe(m, "dbFormaLancamentoCtb", "Cheque administrativo");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "073");
    // The branch belongs to the administrative cheque alone, so its panel goes again when a DOC is
    // chosen below.
    EXPECT_TRUE(Visivel(m, "pnlFilialCCCtb"));
    auto* filial = Controle<TDBEdit>(m, "dbeFilialCitiBank");
    auto* nome = Controle<TLabel>(m, "lblFilialCitiBank");
    Poe(m, "CODIGO_FILIAL", "011");
    filial->OnExit(filial);
    EXPECT_EQ(nome->Caption, "PORTO ALEGRE");
    // A branch the list lacks stays in the row, unnamed.
    Poe(m, "CODIGO_FILIAL", "999");
    // The lookup changes only the label. The old name must go, or 999 would be shown next to PORTO
    // ALEGRE.
    filial->OnExit(filial);
    EXPECT_EQ(nome->Caption, "");
    EXPECT_EQ(Coluna(m, "CODIGO_FILIAL"), "999");
    // Every kind change empties the purpose, the chamber and the INSS code; only the cheque
    // keeps its branch.
    Poe(m, "FINALIDADE_DOC", "20");
    Poe(m, "CODIGO_COMPENSACAO", "018");
    Poe(m, "CODIGO_FILIAL", "001");
    // Choosing the same kind again still runs its clearing. The three columns were filled just
    // before, so it can be seen which of them survives.
    Escolhe(m, "dbFormaLancamentoCtb", "Cheque administrativo");
    EXPECT_EQ(Coluna(m, "CODIGO_FILIAL"), "001");
    EXPECT_TRUE(Nulo(m, "FINALIDADE_DOC"));
    EXPECT_TRUE(Nulo(m, "CODIGO_COMPENSACAO"));
    Escolhe(m, "dbFormaLancamentoCtb", "DOC COMPE");
    EXPECT_TRUE(Nulo(m, "CODIGO_FILIAL"));
    EXPECT_FALSE(Visivel(m, "pnlFilialCCCtb"));
    // The boleto sub-page checks a barcode only for its boleto kind.
    auto* codigo = Controle<TEdit>(m, "edtCodBarCtb");
    codigo->SetText(kCodigoBarraErrado);
    // The row is still a DOC here, so the wrong barcode leaves the edit with no message and no
    // exception. The same text is refused once the boleto kind is chosen.
    codigo->OnExit(codigo);
    Escolhe(m, "dbFormaLancamentoCtb", "Pagamento de título bancário (Ficha de Compensação)");
    EXPECT_EQ(Ativa(m, "pgFormaLancCtb"), "TabDupBancariaCtb");
    driver_.ExpectMessage("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!",
                          mrOk);
    EXPECT_THROW(codigo->OnExit(codigo), EAbort);
  });
}

TEST_F(PaginasBancoTest, OldPagForKindsChooseTheirSubPageAndAmountLock) {
  NaPagina(237, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TabBradesco"));
    auto* valor = Controle<TDBEdit>(m, "DBEdit1");
    Escolhe(m, "DBComboBox1", "TED CIP");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "07");
    EXPECT_EQ(Coluna(m, "CAMPO_LIVRE"), "C");
    // The lock depends on the kind. It has to be lifted for the TED STR and set again for the
    // payment order at the end.
    EXPECT_TRUE(valor->ReadOnly);
    EXPECT_EQ(Ativa(m, "PageControl2"), "TabSheet_doc");
    EXPECT_EQ(Controle<TTabSheet>(m, "TabSheet_doc")->Caption, "TED CIP");
    EXPECT_TRUE(Visivel(m, "AdrockDBDateTimeEdit4"));
    Poe(m, "CAMPO_LIVRE", "D");
    Escolhe(m, "DBComboBox1", "TED STR");
    // The type D was typed by hand and survives the change of kind; the choice does not put C over
    // it.
    EXPECT_EQ(Coluna(m, "CAMPO_LIVRE"), "D");
    EXPECT_FALSE(valor->ReadOnly);
    // The same holder pays through the payable's two purposes only.
    auto* tipo = Controle<TDBRadioGroup>(m, "AdrockRadioGroup2");
    tipo->SetItemIndex(1);
    tipo->OnClick(tipo);
    // The two purpose groups replace each other: with the same holder chosen, the group of two
    // items is shown and the general one is hidden.
    EXPECT_TRUE(Visivel(m, "AdrockRadioGroup4"));
    EXPECT_FALSE(Visivel(m, "AdrockRadioGroup3"));
    EXPECT_EQ(Controle<TRadioGroup>(m, "AdrockRadioGroup4")->Items.Count(), 2);
    // Leaving the time keeps a chosen type and puts 'C' in an empty one.
    auto* hora = Controle<TDBEdit>(m, "AdrockDBDateTimeEdit4");
    hora->OnExit(hora);
    EXPECT_EQ(Coluna(m, "CAMPO_LIVRE"), "D");
    m.Linha().FieldByName("CAMPO_LIVRE").Clear();
    hora->OnExit(hora);
    EXPECT_EQ(Coluna(m, "CAMPO_LIVRE"), "C");
    // The DOC's account type has two digits: a one-digit type turns into '01'.
    Poe(m, "TIPO_CONTA", "2");
    auto* finalidade = Controle<TDBRadioGroup>(m, "AdrockRadioGroup3");
    // The handler replaces the value and does not pad it: 2 becomes 01, not 02.
    finalidade->OnExit(finalidade);
    EXPECT_EQ(Coluna(m, "TIPO_CONTA"), "01");
    Escolhe(m, "DBComboBox1", "Crédito Conta Corrente");
    EXPECT_EQ(Coluna(m, "TIPO_DOCUMENTO"), "05");
    EXPECT_EQ(Ativa(m, "PageControl2"), "TabSheet_cc");
    EXPECT_TRUE(Visivel(m, "AdrockRadioGroup5"));
    EXPECT_FALSE(Visivel(m, "AdrockDBDateTimeEdit1"));
    Escolhe(m, "DBComboBox1", "Cheque OP - Ordem Pagamento");
    EXPECT_EQ(Ativa(m, "PageControl2"), "TabSheet_ChequeOp");
    EXPECT_TRUE(valor->ReadOnly);
  });
}

TEST_F(PaginasBancoTest, OldPagForDdaAndThirdPartyBoletoFollowTheSupplierBank) {
  NaPagina(237, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    Escolhe(m, "DBComboBox1", "Rastreamento de Titulo (DDA)");
    EXPECT_EQ(Ativa(m, "PageControl2"), "TabDDA");
    auto* banco = Controle<TDBEdit>(m, "DBEdit115");
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "237");
    // Leaving the edit does two things: it looks up the bank's name and decides on Panel14, which
    // is hidden for the paying bank's own code 237 and shown for another bank such as 341.
    banco->OnExit(banco);
    EXPECT_FALSE(Visivel(m, "Panel14"));
    EXPECT_EQ(Coluna(m, "BANCO_CREDITO"), "BRADESCO");
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "341");
    banco->OnExit(banco);
    EXPECT_TRUE(Visivel(m, "Panel14"));
    EXPECT_EQ(Coluna(m, "BANCO_CREDITO"), "ITAU");
    // The third party's boleto takes the bank's default barcode type before it shows.
    Escolhe(m, "DBComboBox1", "Título de Terceiro (Boleto Bancário)");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "31");
    // The supplier bank is still 341 from the step above, so the type proposed is number 50, the
    // default the constructor gave that bank. The label takes its description from the same
    // record.
    EXPECT_EQ(Coluna(m, "ID_TIPO_CODBAR"), "50");
    EXPECT_EQ(Controle<TLabel>(m, "lblTipoCodBar")->Caption, "ITAU PADRAO");
    EXPECT_EQ(Controle<TLabel>(m, "lbbanco")->Caption, "ITAU");
    EXPECT_EQ(Ativa(m, "PageControl2"), "TabSheet_terceiro");
  });
}

TEST_F(PaginasBancoTest, HsbcKindsLayTheCreditSubPageOut) {
  NaPagina(399, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TabHSBC"));
    // The federal taxes lock the service type on 95 and the account, and ask the INSS code.
    Escolhe(m, "DBComboBox2", "Arrecadação de Tributos Federais");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "34");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "95");
    // The purpose is imposed by the kind, so the group is made read-only while still showing the
    // value 95.
    EXPECT_TRUE(Controle<TDBRadioGroup>(m, "AdrockDBRadioGroup12")->ReadOnly);
    // A tax is not paid into an account, so all four account edits are closed. The menu colour
    // shows the clerk that they cannot be typed in.
    for (const char* conta : {"DBEdit7", "DBEdit9", "DBEdit8", "DBEdit10"}) {
      EXPECT_TRUE(Controle<TDBEdit>(m, conta)->ReadOnly) << conta;
      EXPECT_EQ(Controle<TDBEdit>(m, conta)->Color, clMenu) << conta;
    }
    EXPECT_TRUE(Visivel(m, "DBEdit11"));
    EXPECT_EQ(Controle<TTabSheet>(m, "TabSheet1")->Caption, "Arrecadação de Tributos Federeais");
    // Leaving the document keeps a chosen service type.
    auto* documento = Controle<TDBEdit>(m, "DBEdit5");
    // The exit handler supplies a purpose only where there is none. The same call further down,
    // with the column empty, writes 20.
    documento->OnExit(documento);
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "95");
    // Both INSS columns are filled only so that the next kind can be seen to empty them.
    Poe(m, "CODIGO_PARAMETRO_PAG_INSS", "2100");
    Poe(m, "ID_PARAMETRO_PAGAMENTO_INSS", "7");
    // An administrative credit proposes HSBC; the account is locked, the agency open.
    m.Linha().FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
    Escolhe(m, "DBComboBox2", "Crédito Administrativo");
    EXPECT_TRUE(Nulo(m, "CODIGO_PARAMETRO_PAG_INSS"));
    EXPECT_TRUE(Nulo(m, "ID_PARAMETRO_PAGAMENTO_INSS"));
    EXPECT_FALSE(Visivel(m, "DBEdit11"));
    // The supplier bank was cleared just before the choice, so 399 and its name can only come from
    // the kind itself.
    EXPECT_EQ(Coluna(m, "CODIGO_BANCO_FORNECEDOR"), "399");
    EXPECT_EQ(Coluna(m, "BANCO_CREDITO"), "HSBC");
    EXPECT_FALSE(Controle<TDBEdit>(m, "DBEdit7")->ReadOnly);
    EXPECT_TRUE(Controle<TDBEdit>(m, "DBEdit8")->ReadOnly);
    // The DOC leaves the supplier bank alone.
    m.Linha().FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
    Escolhe(m, "DBComboBox2", "DOC - Documento de Crédito");
    // Clearing the bank first is what gives this check its meaning: null shows that the DOC
    // proposes no bank, unlike the administrative credit.
    EXPECT_TRUE(Nulo(m, "CODIGO_BANCO_FORNECEDOR"));
    // Without a service type, leaving the document pays a supplier.
    m.Linha().FieldByName("FINALIDADE_DOC").Clear();
    documento->OnExit(documento);
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "20");
    // The blank entry changes nothing, not even the code.
    Escolhe(m, "DBComboBox2", "");
    // 03 is the code of the DOC chosen before. An empty text matches no kind, so the row keeps the
    // last real one.
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "03");
  });
}

TEST_F(PaginasBancoTest, HsbcBoletosOfOtherBanksDropHsbcAsSupplierBank) {
  NaPagina(399, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    m.Linha().FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
    Escolhe(m, "DBComboBox2", "Liquidação de Títulos em Carteira de Cobrança no HSBC");
    // The bank was empty, so the kind for boletos held at HSBC itself filled in 399.
    EXPECT_EQ(Coluna(m, "CODIGO_BANCO_FORNECEDOR"), "399");
    EXPECT_EQ(Coluna(m, "TIPO_CONTA"), "1");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "1");
    EXPECT_EQ(Ativa(m, "PageControl3"), "TabSheet2");
    EXPECT_FALSE(Visivel(m, "TabSheet1"));
    Escolhe(m, "DBComboBox2", "Liquidação de Títulos em Carteira em outros Bancos");
    // The other banks' kind removes 399, since such a boleto cannot belong to HSBC. Only that code
    // is removed: 341, typed below, survives the same choice.
    EXPECT_TRUE(Nulo(m, "CODIGO_BANCO_FORNECEDOR"));
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "341");
    Escolhe(m, "DBComboBox2", "Liquidação de Títulos em Carteira em outros Bancos");
    EXPECT_EQ(Coluna(m, "CODIGO_BANCO_FORNECEDOR"), "341");
  });
}

TEST_F(PaginasBancoTest, SicoobCreditKindsFixTheirChamberAndKeepTheBarcodeTypeAmongThemselves) {
  NaPagina(756, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TbSSicoob"));
    // One choice in the lookup fills two columns, the code and the description, both from the row
    // the constructor put into the view.
    Lista(m, "DBLkC_ModalidadeSicoob", "TED OUTRA TITULARIDADE");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "41");
    EXPECT_EQ(Coluna(m, "DESCRICAO_MODALIDADE"), "TED OUTRA TITULARIDADE");
    EXPECT_EQ(Ativa(m, "PgCSicoob"), "TbSCreditoCCSicoob");
    // The chamber follows from the kind and the clerk cannot change it: 018 for a TED, 700 for a
    // DOC, and none for a boleto or a plain account credit.
    EXPECT_EQ(Coluna(m, "CODIGO_COMPENSACAO"), "018");
    EXPECT_FALSE(Controle<TControl>(m, "cxDBRadioGroup28")->Enabled);
    for (const auto& [coluna, valor] : std::vector<std::pair<const char*, const char*>>{
             {"FINALIDADE_TED", "5"}, {"FINALIDADE_DOC", "20"}, {"COMP_TIPO_SERVICO", "01"},
             {"INDICATIVO_FORMA_PAGAMENTO", "01"}})
      EXPECT_EQ(Coluna(m, coluna), valor) << coluna;
    // Between two credit kinds the barcode type stays; from a boleto kind it goes.
    Poe(m, "ID_TIPO_CODBAR", "7");
    // The label is filled along with the column because the two must be kept or cleared together.
    // A caption left without its type would name a barcode type the row no longer has.
    Controle<TLabel>(m, "LblTipoCodigoBarraSicoob")->Caption = "TIPO";
    Lista(m, "DBLkC_ModalidadeSicoob", "DOC");
    EXPECT_EQ(Coluna(m, "ID_TIPO_CODBAR"), "7");
    EXPECT_EQ(Coluna(m, "CODIGO_COMPENSACAO"), "700");
    Lista(m, "DBLkC_ModalidadeSicoob", "TITULOS SICOOB");
    EXPECT_EQ(Ativa(m, "PgCSicoob"), "TbSDupBancariaSicoob");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "3");
    EXPECT_TRUE(Nulo(m, "CODIGO_COMPENSACAO"));
    // The type is set again while a boleto kind is in force. Moving from there to a credit must
    // drop it, although moving from TED to DOC above kept it.
    Poe(m, "ID_TIPO_CODBAR", "7");
    Lista(m, "DBLkC_ModalidadeSicoob", "CREDITO EM CONTA");
    EXPECT_TRUE(Nulo(m, "ID_TIPO_CODBAR"));
    EXPECT_EQ(Controle<TLabel>(m, "LblTipoCodigoBarraSicoob")->Caption, "");
    EXPECT_TRUE(Nulo(m, "CODIGO_COMPENSACAO"));
  });
}

TEST_F(PaginasBancoTest, SicoobTaxesAndBillsShowTheirOwnFields) {
  NaPagina(756, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    Lista(m, "DBLkC_ModalidadeSicoob", "GPS");
    EXPECT_EQ(Ativa(m, "PgCSicoob"), "TbSTributoSicoob");
    EXPECT_EQ(Controle<TLabel>(m, "LblExercicioSicoob")->Caption, "Exercício (MMAAAA)");
    // The length limit follows the format in the caption: MMAAAA allows 6 characters and DDMMAAAA
    // 8. Changing one without the other would cut dates short or let in too many digits.
    EXPECT_EQ(Controle<TDBEdit>(m, "DBEditExercicioSicoob")->MaxLength, 6);
    // The edits are shared by the tax kinds. The DARF chosen next shows the first two again, so
    // hiding them must not be permanent.
    for (const char* nome : {"DBEdit189", "Edt_CodigoPagamentoSicoob", "PnlFavorecidoCPF_CNPJSicoob"})
      EXPECT_FALSE(Visivel(m, nome)) << nome;
    // No favoured document on a tax: the new row keeps none.
    EXPECT_TRUE(Nulo(m, "CNPJ_CPF_FAVORECIDO"));
    Lista(m, "DBLkC_ModalidadeSicoob", "DARF NORMAL");
    EXPECT_EQ(Controle<TLabel>(m, "LblExercicioSicoob")->Caption, "Exercício (DDMMAAAA)");
    EXPECT_EQ(Controle<TDBEdit>(m, "DBEditExercicioSicoob")->MaxLength, 8);
    EXPECT_TRUE(Visivel(m, "DBEdit189"));
    EXPECT_TRUE(Visivel(m, "Edt_CodigoPagamentoSicoob"));
    // The bills by barcode, typed as a typed line: the blocks take the digits.
    Controle<TRadioGroup>(m, "RdGTipoLayoutTributosSicoob")->SetItemIndex(1);
    // The layout is set before the kind is chosen, so the choice itself has to honour it: on the
    // typed line the whole barcode edit is closed and the separate blocks are open.
    Lista(m, "DBLkC_ModalidadeSicoob", "CONTAS");
    EXPECT_EQ(Ativa(m, "PgCSicoob"), "TbSContasTributosComCodigoBarrasSicoob");
    EXPECT_TRUE(Controle<TDBEdit>(m, "EdtCodBarraSicoobCtaTriComCodigoBarra")->ReadOnly);
    EXPECT_FALSE(Controle<TDBEdit>(m, "EdtLinDig1SicoobCtaTriComCodigoBarra")->ReadOnly);
    // A reading of kind 11 lands in the bills' barcode edit.
    m.ComDataPacketLeitorPacket("83640000001");
    // Eleven digits are not a whole barcode. The check is only about which edit receives the
    // reading, and that depends on the kind in the row.
    EXPECT_EQ(Controle<TDBEdit>(m, "EdtCodBarraSicoobCtaTriComCodigoBarra")->Text(), "83640000001");
  });
}

TEST_F(PaginasBancoTest, ASicoobBillWithoutItsPaymentDateIsRefused) {
  NaPagina(756, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    Lista(m, "DBLkC_ModalidadeSicoob", "CONTAS");
    Poe(m, "CODIGO_BARRA_BOLETO", "83640000001450000100000000000000000000000000");
    // Barcode, due date and amount are all filled in, which leaves the payment date as the one
    // thing the refusal can be about.
    m.Linha().FieldByName("DATA_VENCIMENTO_BOLETO").SetValue(Variant::FromDate(Date() + 10));
    m.Linha().FieldByName("VALOR").SetValue(Variant(1.0));
    driver_.ExpectMessage("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.", mrOk);
    // The row is posted directly, without the form's save method, so the rule is shown to hold at
    // the row itself.
    EXPECT_THROW(m.Linha().Post(), EAbort);
    // After a refusal the row remains in insert state with its values, so the clerk can add the
    // date and save again.
    EXPECT_EQ(m.Linha().State(), data::dsInsert);
  });
}

// NaPagina opens a single modality form, so the steps are written out here to add two rows within
// one payable editor.
TEST_F(PaginasBancoTest, EveryPayablesFormStartsSicoobsBillsOnTheBarcode) {
  const double chave = InsereTitulo("D", Hoje(10), "codigo_fornecedor = 13");
  TF_Titulo_Pagar& lista = ModalidadeTest::Lista();
  lista.Show();
  lista.cb_Vencidos->SetChecked(true);
  lista.cb_Liquidados->SetChecked(true);
  lista.B_Pesquisa->Click();
  ASSERT_TRUE(lista.Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(chave)));
  // The count tells the callback which form it is in and, at the end, proves that the second one
  // opened. Otherwise the checks in the else branch could be skipped unnoticed.
  int mostras = 0;
  driver_.OnShowModal<TF_Titulo_Pagar_Detalhe>([this, &mostras](TF_Titulo_Pagar_Detalhe& d) {
    // Registered once, this handler answers both clicks on the add button below.
    driver_.OnShowModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&mostras](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
      ++mostras;
      Banco(m, 756);
      auto* layout = Controle<TRadioGroup>(m, "RdGTipoLayoutTributosSicoob");
      // The clerk left the first bill on the typed line; the next form starts on the barcode.
      if (mostras == 1) {
        layout->SetItemIndex(1);
      } else {
        // The first form was left on item 1. Finding 0 here means the choice is not carried from
        // one form to the next.
        EXPECT_EQ(layout->ItemIndex(), 0);
        Lista(m, "DBLkC_ModalidadeSicoob", "CONTAS");
        // With the layout at 0 the locks are the opposite of those on the typed line: the barcode
        // edit is open and the blocks are closed.
        EXPECT_FALSE(Controle<TDBEdit>(m, "EdtCodBarraSicoobCtaTriComCodigoBarra")->ReadOnly);
        EXPECT_TRUE(Controle<TDBEdit>(m, "EdtLinDig1SicoobCtaTriComCodigoBarra")->ReadOnly);
      }
      m.Linha().Cancel();
      m.Close();
    });
    d.PageControl1->SelectPage(d.TabModalidade);
    d.b_AdicionaModalidade->Click();
    d.b_AdicionaModalidade->Click();
    d.Close();
  });
  lista.B_Altera->Click();
  EXPECT_EQ(mostras, 2);
}

TEST_F(PaginasBancoTest, ABoletoWhoseBankHasNoBarcodeTypeIsNotSplitIntoNothing) {
  // Banco do Brasil pays a boleto of Bradesco, a bank with no barcode type of its own.
  NaPagina(1, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    Escolhe(m, "dbFormaLancamento", "Pagamento de Títulos de outros Bancos");
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "237");
    auto* banco = Controle<TDBEdit>(m, "dbtCodBancoFornBB");
    // Leaving the bank's edit is the moment its default barcode type would be proposed. Bank 237
    // has none, so the column stays null and the split below has nothing to work with.
    banco->OnExit(banco);
    EXPECT_TRUE(Nulo(m, "ID_TIPO_CODBAR"));
    auto* codigo = Controle<TEdit>(m, "edtCodBarBB");
    codigo->SetText("23793381288600820000790120000048902975870000002");
    // The text is a typed line of 47 digits, so the layout has to be switched from the barcode
    // before the edit is left, because the check reads the text according to that choice.
    Controle<TRadioGroup>(m, "rgTipoLayoutBB")->SetItemIndex(1);
    driver_.ExpectMessage("Atenção! Informe o Tipo Código Barra do banco do boleto para que o código de barras seja "
                          "separado!",
                          mrOk);
    EXPECT_THROW(codigo->OnExit(codigo), EAbort);
    // A barcode type without a layout for the typed line is named.
    Poe(m, "ID_TIPO_CODBAR", "50");
    // Type 50 exists in the table, so the previous message no longer applies, but it has no layout
    // for the typed line. The message names the type so that the clerk knows which one to
    // complete.
    driver_.ExpectMessage("Atenção! O Tipo Código Barra 50 não possui parametrização para o lay-out \"Linha "
                          "Digitável\"!\rO código de barras não pode ser separado: informe o tipo do banco do boleto "
                          "ou cadastre sua parametrização.",
                          mrOk);
    EXPECT_THROW(codigo->OnExit(codigo), EAbort);
    // The refusal comes before any part of the line is written, so no half-split boleto is left in
    // the row.
    EXPECT_TRUE(Nulo(m, "CODIGO_BANCO"));
  });
}

TEST_F(PaginasBancoTest, ABoletoWhoseBarcodeWasNotSplitIsNotSavedWithoutIt) {
  // Counts the rows in the database itself, so it shows what was really stored and not what the
  // form's dataset holds.
  const auto linhas = [this] { return db_.Scalar("SELECT COUNT(*) FROM korva_fin.titulo_pagar_modalidade").AsInteger(); };
  // The clerk leaves the refused barcode and saves: the boleto has no barcode, bank or value.
  NaPagina(1, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    Escolhe(m, "dbFormaLancamento", "Pagamento de Títulos de outros Bancos");
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "237");
    m.Linha().FieldByName("VALOR").SetValue(Variant(1.0));
    // The text is set but the edit is never left, so nothing is checked or split and the row
    // itself has no barcode.
    Controle<TEdit>(m, "edtCodBarBB")->SetText("23793381288600820000790120000048902975870000002");
    driver_.ExpectMessage("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", mrOk);
    EXPECT_THROW(m.Grava(), EAbort);
    // The refused save leaves the row in insert state and the table empty, which lets the same row
    // be completed and saved below.
    EXPECT_EQ(m.Linha().State(), data::dsInsert);
    EXPECT_EQ(linhas(), 0);
    // Its parts typed in the grid of boleto fields are its barcode: it is saved.
    Poe(m, "CODIGO_BANCO", "237");
    // The bank of the boleto alone is enough for the save to accept the row; the full barcode
    // column is still empty at this point.
    m.Grava();
    EXPECT_EQ(linhas(), 1);
  });
  // A credit of the same bank is paid without a barcode.
  NaPagina(1, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    Escolhe(m, "dbFormaLancamento", "Crédito em Conta Corrente");
    m.Linha().FieldByName("VALOR").SetValue(Variant(1.0));
    m.Grava();
    // The row saved by the first call is still there, so the credit brings the count to two.
    EXPECT_EQ(linhas(), 2);
  });
}

TEST_F(PaginasBancoTest, SicoobRefusesAnUnknownSupplierBank) {
  NaPagina(756, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    Lista(m, "DBLkC_ModalidadeSicoob", "CREDITO EM CONTA");
    auto* banco = Controle<TDBEdit>(m, "DBEdit156");
    banco->SetFocus();
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "999");
    driver_.ExpectMessage("Banco do Fornecedor não Localizado! Por favor, verifique!", mrOk);
    EXPECT_THROW(banco->OnExit(banco), EAbort);
    // The bank's name is left empty after the refusal, so the row never shows a name beside a code
    // that was not found.
    EXPECT_TRUE(Nulo(m, "BANCO_CREDITO"));
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "341");
    banco->OnExit(banco);
    EXPECT_EQ(Coluna(m, "BANCO_CREDITO"), "ITAU");
  });
}

TEST_F(PaginasBancoTest, BanrisulPixTransfersUseTheChamberPixAndTheSuppliersKey) {
  NaPagina(41, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "tabBanrisul"));
    Lista(m, "cmbBanrisulModalidade", "POUPANCA");
    EXPECT_EQ(Coluna(m, "CODIGO_COMPENSACAO"), "700");
    Lista(m, "cmbBanrisulModalidade", "PIX");
    // The chamber changes with the kind: 700 for the savings account, 009 for PIX and 018 for the
    // TED. The clerk cannot alter it while the PIX kind is in force.
    EXPECT_EQ(Coluna(m, "CODIGO_COMPENSACAO"), "009");
    EXPECT_FALSE(Controle<TControl>(m, "rgpBanrisulCamaraCompensacao")->Enabled);
    EXPECT_EQ(Coluna(m, "TIPO_CHAVE"), "02");
    EXPECT_EQ(Coluna(m, "CHAVE_PIX"), "DELTA@DELTA.COM");
    // An e-mail key pays no account: the account is out of the row and locked.
    EXPECT_TRUE(Nulo(m, "CODIGO_BANCO_FORNECEDOR"));
    // Key and account are alternative ways to reach the supplier. The account edit and the bank
    // search are locked together, so no account can be added next to an e-mail key.
    EXPECT_TRUE(Controle<TDBEdit>(m, "edtBanrisulContaCorrenteFornecedor")->ReadOnly);
    EXPECT_FALSE(Controle<TControl>(m, "btnBanrisulBancoFornecedor")->Enabled);
    // "Dados Bancários" keeps the account in use.
    auto* tipo = Controle<TDBRadioGroup>(m, "ckb_Banrisul_tipo_chave_pix");
    // Item 4 is "Dados Bancários", where the account itself is the destination. The locks set for
    // the e-mail key must therefore be lifted.
    tipo->SetItemIndex(4);
    tipo->OnClick(tipo);
    EXPECT_FALSE(Controle<TDBEdit>(m, "edtBanrisulContaCorrenteFornecedor")->ReadOnly);
    EXPECT_TRUE(Controle<TControl>(m, "btnBanrisulBancoFornecedor")->Enabled);
    // The chamber PIX is refused to another kind, which loses its key.
    Lista(m, "cmbBanrisulModalidade", "TED");
    EXPECT_EQ(Coluna(m, "CODIGO_COMPENSACAO"), "018");
    Poe(m, "CHAVE_PIX", "CHAVE");
    auto* camara = Controle<TDBRadioGroup>(m, "rgpBanrisulCamaraCompensacao");
    // The group is enabled by hand so that the forbidden chamber can be chosen at all and the
    // handler's own refusal tested, independently of the lock.
    camara->Enabled = true;
    driver_.ExpectMessage("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"",
                          mrOk);
    // Changing the item runs the handler at once, so the exception comes out of SetItemIndex. By
    // then the key has already been removed from the row.
    EXPECT_THROW(camara->SetItemIndex(2), EAbort);
    EXPECT_TRUE(Nulo(m, "CHAVE_PIX"));
    // A tax hides the payment code but the DARF's.
    Lista(m, "cmbBanrisulModalidade", "GPS");
    EXPECT_EQ(Controle<TLabel>(m, "LblExercicioBanrisul")->Caption, "Exercício (MMAAAA)");
    EXPECT_FALSE(Visivel(m, "edtBanrisulTributoCodPagamento"));
  });
}

TEST_F(PaginasBancoTest, SofisaKindsOfCreditBoletoAndPix) {
  NaPagina(637, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "tabSofisa"));
    // Kind 04 shows the credit sub-page but its clearing leaves the boleto columns alone.
    Poe(m, "CODIGO_BARRA_BOLETO", "123");
    Lista(m, "cmbSofisaModalidade", "CREDITO 04");
    EXPECT_EQ(Ativa(m, "pgcSofisaTipoDocumentos"), "tabSofisaContaCorrente");
    // The barcode set before the choice is still there, although the sub-page now shown is the one
    // for account credits.
    EXPECT_EQ(Coluna(m, "CODIGO_BARRA_BOLETO"), "123");
    Lista(m, "cmbSofisaModalidade", "PIX QR");
    EXPECT_EQ(Ativa(m, "pgcSofisaTipoDocumentos"), "tabSofisaPIX");
    // A QR code already carries the destination, so the key controls are closed and only the QR
    // text is open. The plain PIX kind opens the key again.
    EXPECT_FALSE(Controle<TControl>(m, "ckb_Sofisa_tipo_chave_pix")->Enabled);
    EXPECT_FALSE(Controle<TControl>(m, "edt_Sofisa_chave_pix")->Enabled);
    EXPECT_TRUE(Controle<TControl>(m, "edt_sofisa_pix_qrcode")->Enabled);
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "01");
    Lista(m, "cmbSofisaModalidade", "PIX");
    EXPECT_TRUE(Controle<TControl>(m, "edt_Sofisa_chave_pix")->Enabled);
    Lista(m, "cmbSofisaModalidade", "TITULOS");
    EXPECT_EQ(Ativa(m, "pgcSofisaTipoDocumentos"), "tabSofisaTT");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "3");
  });
}

TEST_F(PaginasBancoTest, SafraKindsTitleTheAccountSubPageAndDefaultTheirOccurrence) {
  NaPagina(422, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "tabSafra"));
    Lista(m, "cmbSafraModalidade", "CHEQUE");
    // Several kinds share this sub-page, so its caption is rewritten at each choice. The TED
    // chosen next must not keep the cheque's title.
    EXPECT_EQ(Controle<TTabSheet>(m, "tabSafraContaCorrente")->Caption, "Cheque Administrativo");
    EXPECT_FALSE(Visivel(m, "pnlSafraCamaraCompensacao"));
    Lista(m, "cmbSafraModalidade", "TED");
    EXPECT_EQ(Controle<TTabSheet>(m, "tabSafraContaCorrente")->Caption, "DOC / TED / Crédito em Conta");
    // This bank's page writes 02 as the chamber of a TED, where the pages of banks 756 and 41
    // write 018. The values are not interchangeable between pages.
    EXPECT_EQ(Coluna(m, "CODIGO_COMPENSACAO"), "02");
    EXPECT_FALSE(Controle<TControl>(m, "rgpSafraCamaraCompensacao")->Enabled);
    Lista(m, "cmbSafraModalidade", "COBRANCA");
    EXPECT_EQ(Controle<TTabSheet>(m, "tabSafraTitulo")->Caption, "Liquidação de cobrança");
    EXPECT_EQ(Coluna(m, "TIPO_DOCUMENTO"), "OUT");
    EXPECT_EQ(Coluna(m, "INDICATIVO_FORMA_PAGAMENTO"), "01");
    // The boleto kinds check their barcode, with the supplier bank first.
    auto* codigo = Controle<TEdit>(m, "edtSafraCodBarraTT");
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "341");
    // Poe reaches only the column, so the edit's text is set as well to make both agree before the
    // barcode is checked.
    Controle<TDBEdit>(m, "edtSafraBancoFornecedorTT")->SetText("341");
    codigo->SetText(kCodigoBarraErrado);
    driver_.ExpectMessage("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!",
                          mrOk);
    EXPECT_THROW(codigo->OnExit(codigo), EAbort);
    Lista(m, "cmbSafraModalidade", "CONTA");
    // The wrong barcode is still in the edit, but an account credit has no barcode to check, so
    // leaving it now brings neither message nor exception.
    codigo->OnExit(codigo);
    // A reading of a Safra row lands in its boleto edit.
    m.ComDataPacketLeitorPacket("123");
    // The row's kind is an account credit at this point and the reading still goes to the boleto
    // edit: on this page the target does not depend on the kind.
    EXPECT_EQ(codigo->Text(), "123");
  });
}

TEST_F(PaginasBancoTest, ItauPixKindsTakeTheSuppliersKeyOrDropIt) {
  NaPagina(341, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TabItau"));
    Escolhe(m, "dbFormaLancamentoItau", "PIX TRANSFERÊNCIA");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "45");
    EXPECT_EQ(Coluna(m, "TIPO_CHAVE"), "02");
    EXPECT_EQ(Coluna(m, "CHAVE_PIX"), "DELTA@DELTA.COM");
    // The supplier's key replaces the account as destination, so the bank and account columns are
    // emptied to keep the row from naming both.
    EXPECT_TRUE(Nulo(m, "CODIGO_BANCO_FORNECEDOR"));
    EXPECT_TRUE(Nulo(m, "CONTA_CORRENTE_FORNECEDOR"));
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "20");
    EXPECT_TRUE(Visivel(m, "tbPIX"));
    EXPECT_FALSE(Visivel(m, "TabCreditoCCItau"));
    EXPECT_TRUE(Controle<TControl>(m, "memoChave")->Enabled);
    EXPECT_FALSE(Controle<TControl>(m, "memoQRCode")->Enabled);
    // A row that has its own key keeps it.
    Poe(m, "CHAVE_PIX", "OUTRA@CHAVE.COM");
    // Choosing the kind again runs its defaults a second time. The supplier's key is copied only
    // into an empty column, so one typed for this payment is not overwritten.
    Escolhe(m, "dbFormaLancamentoItau", "PIX TRANSFERÊNCIA");
    EXPECT_EQ(Coluna(m, "CHAVE_PIX"), "OUTRA@CHAVE.COM");
    Escolhe(m, "dbFormaLancamentoItau", "PIX QR-CODE");
    // The QR code kind empties key and type together, even a key the clerk typed, and hands the
    // input over to the QR text.
    EXPECT_TRUE(Nulo(m, "CHAVE_PIX"));
    EXPECT_TRUE(Nulo(m, "TIPO_CHAVE"));
    EXPECT_TRUE(Controle<TControl>(m, "memoQRCode")->Enabled);
    // Back to a credit: the PIX tab hides, the credit tab shows.
    Escolhe(m, "dbFormaLancamentoItau", "TED - OUTRO TITULAR");
    EXPECT_FALSE(Visivel(m, "tbPIX"));
    EXPECT_EQ(Ativa(m, "pgFormaLancItau"), "TabCreditoCCItau");
    auto* servico = Controle<TRadioGroup>(m, "rgTipoServicoItau");
    // The services are limited by index, as on the page of bank 409: for this TED item 0 can be
    // chosen and item 3 cannot.
    EXPECT_TRUE(servico->ItemEnabled(0));
    EXPECT_FALSE(servico->ItemEnabled(3));
  });
}

TEST_F(PaginasBancoTest, ItauTaxesKeepThePaymentCodeOnlyForTheDarfAndFillThePayer) {
  // The company must have its CNPJ before the form opens, because the payer is filled in as soon
  // as the bank's page is shown, before a kind is chosen.
  db_.Execute("UPDATE korva_fis.empresa SET cgc = '11222333000181', tipo_pessoa = 'J' WHERE codigo_empresa = 1");
  NaPagina(341, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    // The payer is the payable's own company, the drawer the favoured party.
    EXPECT_EQ(Coluna(m, "RAZAO_SOCIAL_PAGADOR"), "MATRIZ");
    EXPECT_EQ(Coluna(m, "CNPJ_CPF_PAGADOR"), "11222333000181");
    Escolhe(m, "dbFormaLancamentoItau", "DARF NORMAL");
    EXPECT_EQ(Coluna(m, "TIPO_CONTRIBUINTE"), "2");
    EXPECT_EQ(Ativa(m, "pgFormaLancItau"), "TabTributoItau");
    for (const char* painel : {"pnlCodigoPagamento", "pnlReferenciaItau", "pnlValorOutrasEntidadesItau"})
      EXPECT_TRUE(Visivel(m, painel)) << painel;
    EXPECT_FALSE(Visivel(m, "pnlHonorarioItau"));
    EXPECT_EQ(Controle<TLabel>(m, "lbl_dbeExercicioItau")->Caption, "Exercício (DDMMAAAA)");
    Poe(m, "CODIGO_PARAMETRO_PAG_INSS", "2100");
    // The second choice of the same kind shows that a DARF keeps a payment code already typed. The
    // GARE that follows, which has no such field, drops it.
    Escolhe(m, "dbFormaLancamentoItau", "DARF NORMAL");
    EXPECT_EQ(Coluna(m, "CODIGO_PARAMETRO_PAG_INSS"), "2100");
    Escolhe(m, "dbFormaLancamentoItau", "GARE - SP ICMS");
    EXPECT_TRUE(Nulo(m, "CODIGO_PARAMETRO_PAG_INSS"));
    EXPECT_TRUE(Visivel(m, "pnlHonorarioItau"));
    EXPECT_FALSE(Visivel(m, "pnlCodigoPagamento"));
    // The tribute codes CNPJ as '2', the IPVA as '1'.
    EXPECT_EQ(Controle<TDBRadioGroup>(m, "rgTipoContribuinteItau")->Values[0], "2");
    EXPECT_EQ(Controle<TDBRadioGroup>(m, "rgTipoContribuinteIpvaItau")->Values[0], "1");
    // The boletos show the payer and drawer; a TED's barcode is not checked.
    Escolhe(m, "dbFormaLancamentoItau", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
    EXPECT_TRUE(Visivel(m, "pnlPagadorItau"));
    Escolhe(m, "dbFormaLancamentoItau", "TED - OUTRO TITULAR");
    auto* codigo = Controle<TEdit>(m, "edtCodBarItau");
    codigo->SetText(kCodigoBarraErrado);
    // No message is expected and nothing is thrown: the wrong barcode is ignored because the kind
    // is a TED.
    codigo->OnExit(codigo);
  });
}

TEST_F(PaginasBancoTest, ItauRefusesATypedLineOfFortyEightDigits) {
  NaPagina(341, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    Escolhe(m, "dbFormaLancamentoItau", "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ");
    Controle<TRadioGroup>(m, "rgTipoLayoutItau")->SetItemIndex(1);
    auto* codigo = Controle<TEdit>(m, "edtCodBarItau");
    // The digits arrive as a reading from the barcode reader. A boleto's typed line has 47 digits;
    // 48 is the length used by utility and tax bills.
    m.ComDataPacketLeitorPacket(std::string(48, '1'));
    // Makes sure that all 48 digits reached the edit. Had they been cut to the usual length, the
    // refusal below would prove nothing about the count.
    ASSERT_EQ(codigo->Text(), std::string(48, '1'));
    driver_.ExpectMessage("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!", mrOk);
    EXPECT_THROW(codigo->OnExit(codigo), EAbort);
  });
}

TEST_F(PaginasBancoTest, SantanderCreditPaysOnlySantanderAccountsAndOtherKindsGetTheSuppliersBank) {
  NaPagina(33, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TabSantander"));
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "237");
    // The supplier bank is 237, which this kind cannot pay. The clerk is told, and the code is
    // then changed to 33 instead of the choice being refused.
    driver_.ExpectMessage("Atenção !\n\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para "
                          "efetuar o pagamento!!",
                          mrOk);
    Escolhe(m, "dbFormaLancamentoSantander", "Crédito em Conta Corrente");
    EXPECT_EQ(Coluna(m, "CODIGO_BANCO_FORNECEDOR"), "33");
    EXPECT_EQ(Coluna(m, "CODIGO_COMPENSACAO"), "000");
    EXPECT_EQ(Controle<TTabSheet>(m, "TabCreditoCCSantander")->Caption, "Crédito em Conta Corrente");
    EXPECT_TRUE(Visivel(m, "pnlObservacao"));
    EXPECT_FALSE(Visivel(m, "pnlCamaraCompensacaoSantander"));
    EXPECT_FALSE(Controle<TControl>(m, "dbeCodBancoFornSantander")->Enabled);
    // Chosen again with the bank already 33: no box.
    Escolhe(m, "dbFormaLancamentoSantander", "Crédito em Conta Corrente");
    // Leaving the kind puts back the supplier's bank (its entity's first active account).
    Escolhe(m, "dbFormaLancamentoSantander", "Liquidação de Títulos outros Bancos");
    // 33 was imposed by the credit kind, not chosen for the supplier. Without putting the old bank
    // back, a boleto of another bank would go out with the wrong code.
    EXPECT_EQ(Coluna(m, "CODIGO_BANCO_FORNECEDOR"), "1");
    EXPECT_EQ(Coluna(m, "BANCO_CREDITO"), "BANCO DO BRASIL");
    EXPECT_EQ(Ativa(m, "pgFormaLancSantander"), "TabDupBancariaSantander");
    // An OCT is a credit that sends no observation.
    Escolhe(m, "dbFormaLancamentoSantander", "Ordem de Crédito por Teleprocessamento - OCT");
    EXPECT_EQ(Ativa(m, "pgFormaLancSantander"), "TabCreditoCCSantander");
    // The OCT uses the same sub-page as the account credit, so the panel has to be hidden for one
    // kind and shown for the other.
    EXPECT_FALSE(Visivel(m, "pnlObservacao"));
    Escolhe(m, "dbFormaLancamentoSantander", "Transferências para outros bancos (DOC, TED CIP e TED STR)");
    EXPECT_EQ(Coluna(m, "CODIGO_COMPENSACAO"), "700");
    EXPECT_TRUE(Visivel(m, "pnlCamaraCompensacaoSantander"));
    Escolhe(m, "dbFormaLancamentoSantander", "Tributo - GPS (Guia da Previdência Social)");
    // The caption is a fixed beginning followed by the text of the kind, so it changes with every
    // tax chosen.
    EXPECT_EQ(Controle<TTabSheet>(m, "TabTributoSantander")->Caption,
              "Tributos e Impostos SEM código de barras - Tributo - GPS (Guia da Previdência Social)");
    EXPECT_EQ(Controle<TLabel>(m, "lbl_dbeExercicioSantander")->Caption, "Exercício (\"MMAAAA\")");
    EXPECT_FALSE(Controle<TControl>(m, "dbeReferenciaTributoSantander")->Enabled);
  });
}

TEST_F(PaginasBancoTest, SantanderWarnsOfAnObservationTheKindCannotSendAndStoresTheBoletosBarcode) {
  // The payable needs an observation of its own, which NaPagina does not offer. That is why
  // NovaModalidade is called directly and the row is cancelled at the end of the step.
  const double chave = InsereTitulo("D", Hoje(10), "codigo_fornecedor = 13, observacao_pagfor = 'PAGAR ATE 10H'");
  NovaModalidade(chave, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    Banco(m, 33);
    EXPECT_EQ(Controle<TDBEdit>(m, "edtObservacaoPagFor")->Text(), "PAGAR ATE 10H");
    // No message is registered before this choice, because transfers to other banks can send the
    // observation.
    Escolhe(m, "dbFormaLancamentoSantander", "Transferências para outros bancos (DOC, TED CIP e TED STR)");
    driver_.ExpectMessage("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
                          "permite o envio.\nPor Favor verificar.",
                          mrOk);
    Escolhe(m, "dbFormaLancamentoSantander", "Tributo - DARF Normal");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "16");
    // A typed line checked on a boleto kind goes into the row as its barcode.
    driver_.ExpectMessage("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
                          "permite o envio.\nPor Favor verificar.",
                          mrOk);
    // The warning is given at every choice of a kind that cannot send the observation, so it needs
    // to be expected once more here.
    Escolhe(m, "dbFormaLancamentoSantander", "Liquidação de Títulos outros Bancos");
    Controle<TRadioGroup>(m, "rgTipoLayoutSantander")->SetItemIndex(1);
    auto* codigo = Controle<TEdit>(m, "edtCodBarSantander");
    // To become a barcode the 47 digits lose the check digits of their three blocks and are
    // reordered: 0019, general digit 1, then 15000000050000 from the end, then the free field
    // 00000, 0123456700 and 0000001117. That gives the 44 digits compared below.
    codigo->SetText("00190000090123456700400000011171115000000050000");
    // Without a barcode type the line cannot be split into the boleto's fields: the clerk is told.
    driver_.ExpectMessage("Atenção! Informe o Tipo Código Barra do banco do boleto para que o código de barras seja "
                          "separado!",
                          mrOk);
    EXPECT_THROW(codigo->OnExit(codigo), EAbort);
    // The barcode is written before the split is attempted, so it stays in the row although the
    // exit ended in EAbort.
    EXPECT_EQ(Coluna(m, "CODIGO_BARRA_BOLETO"), "00191150000000500000000001234567000000001117");
    m.Linha().Cancel();
    m.Close();
  });
}

TEST_F(PaginasBancoTest, BradescoCnab240KindsAndItsUnknownBank) {
  // The page depends on the bank's layout as well as its code: 237 opens TabBradesco under
  // 'PAGFOR' and TabBradescoCNAB240 under 'CNAB 240'. The change must come before the bank is
  // typed in the form.
  db_.Execute("UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
  NaPagina(237, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TabBradescoCNAB240"));
    EXPECT_FALSE(Visivel(m, "TabBradesco"));
    // Some items of this combo end in a tab character. It is part of the text to match and must
    // not be trimmed here.
    Escolhe(m, "DBCBFormaLancamentoBradesco", "Cadastro de favorecidos \t");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "99");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "01");
    Escolhe(m, "DBCBFormaLancamentoBradesco", "Tributo - IPVA\t");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "25");
    EXPECT_EQ(Ativa(m, "pgFormaLancBradesco"), "TabIpvaBradeco");
    Escolhe(m, "DBCBFormaLancamentoBradesco", "Pix Transferência");
    EXPECT_EQ(Coluna(m, "CHAVE_PIX"), "DELTA@DELTA.COM");
    EXPECT_EQ(Ativa(m, "pgFormaLancBradesco"), "TabPix");
    // The PIX tab and the account tab exclude each other. The DOC/TED below reverses them, so
    // neither is left visible from an earlier kind.
    EXPECT_FALSE(Visivel(m, "TabCreditoCCBradesco"));
    Escolhe(m, "DBCBFormaLancamentoBradesco", "Pix QR-CODE");
    EXPECT_TRUE(Nulo(m, "CHAVE_PIX"));
    Escolhe(m, "DBCBFormaLancamentoBradesco", "DOC/TED\t");
    EXPECT_FALSE(Visivel(m, "TabPix"));
    EXPECT_EQ(Ativa(m, "pgFormaLancBradesco"), "TabCreditoCCBradesco");
    // A bank the register does not hold is reported.
    auto* banco = Controle<TDBEdit>(m, "dbeCodBancoFornBradesco");
    banco->SetFocus();
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "999");
    driver_.ExpectMessage("Banco não encontrado. Verifique!", mrOk);
    EXPECT_THROW(banco->OnExit(banco), EAbort);
    EXPECT_EQ(Coluna(m, "BANCO_CREDITO"), "");
    // The boleto page's own label follows its layout choice.
    Escolhe(m, "DBCBFormaLancamentoBradesco", "Pagamento de Títulos de Outros Bancos");
    // Changing the item runs the handler that renames the label, so nothing else has to be called
    // before the caption is read.
    Controle<TRadioGroup>(m, "rgTipoLayoutBradesco")->SetItemIndex(1);
    EXPECT_EQ(Controle<TLabel>(m, "Label230")->Caption, "Linha Digitável");
  });
}

TEST_F(PaginasBancoTest, AStoredRowShowsTheSubPageOfItsKindOnThePagesThatLayThemselvesOut) {
  // No kind is chosen here. The sub-page, caption, INSS field and locks must all be worked out
  // from the stored kind when the form opens, with the same result as choosing that kind on a new
  // row.
  ModalidadeGravada("codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade",
                    "399, '34', 'Arrecadação de Tributos Federais'", [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
                      EXPECT_TRUE(Visivel(m, "TabHSBC"));
                      EXPECT_EQ(Ativa(m, "PageControl3"), "TabSheet1");
                      EXPECT_EQ(Controle<TTabSheet>(m, "TabSheet1")->Caption, "Arrecadação de Tributos Federeais");
                      EXPECT_TRUE(Visivel(m, "DBEdit11"));
                      EXPECT_TRUE(Controle<TDBEdit>(m, "DBEdit8")->ReadOnly);
                      EXPECT_TRUE(Controle<TDBRadioGroup>(m, "AdrockDBRadioGroup12")->ReadOnly);
                    });
}

TEST_F(PaginasBancoTest, AStoredOldPagForTedCipShowsItsSubPageWithTheAmountLocked) {
  ModalidadeGravada("codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, campo_livre",
                    "237, '07', 'TED CIP', 'D'", [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
                      EXPECT_TRUE(Visivel(m, "TabBradesco"));
                      EXPECT_EQ(Ativa(m, "PageControl2"), "TabSheet_doc");
                      EXPECT_EQ(Controle<TTabSheet>(m, "TabSheet_doc")->Caption, "TED CIP");
                      // The amount lock of the TED CIP has to be applied on opening too, or a
                      // stored row could have its amount changed where a new one could not.
                      EXPECT_TRUE(Controle<TDBEdit>(m, "DBEdit1")->ReadOnly);
                      // The same holder's DOC/TED shows the payable's two purposes.
                      EXPECT_TRUE(Visivel(m, "AdrockRadioGroup4"));
                      // The row was stored with D. Laying out the page must not put the C that a
                      // new TED CIP receives in its place.
                      EXPECT_EQ(Coluna(m, "CAMPO_LIVRE"), "D");
                    });
}

}  // namespace
}  // namespace korva::test
