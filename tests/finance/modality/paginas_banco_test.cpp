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

class PaginasBancoTest : public ModalidadeTest {
 protected:
  PaginasBancoTest() {
    for (const char* banco : {"356, 'BANCO REAL'", "409, 'UNIBANCO'", "745, 'CITIBANK'"})
      db_.Execute(std::string("INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, "
                              "leiaute_pagfor) VALUES (") +
                  banco + ", 'PAGFOR', 'CNAB 240')");
  }

  // A new row of paying bank `banco` in its form, in `passo`; the row is dropped afterwards.
  void NaPagina(int banco, const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& passo) {
    const double chave = InsereTitulo("D", Hoje(10), "codigo_fornecedor = 13");
    NovaModalidade(chave, [banco, &passo](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
      Banco(m, banco);
      passo(m);
      m.Linha().Cancel();
      m.Close();
    });
  }
  static void Escolhe(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* combo, const char* forma) {
    Controle<TDBComboBox>(m, combo)->Choose(forma);
  }
  static void Poe(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* coluna, const char* valor) {
    m.Linha().FieldByName(coluna).SetValue(Variant(valor));
  }
  static bool Nulo(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* coluna) {
    return m.Linha().FieldByName(coluna).IsNull();
  }
  static std::string Ativa(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* paginas) {
    return Controle<TPageControl>(m, paginas)->ActivePage()->Name();
  }
  static bool Visivel(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* nome) {
    if (auto* aba = Controle<TTabSheet>(m, nome)) return aba->TabVisible;
    return Controle<TControl>(m, nome)->Visible;
  }
};

TEST_F(PaginasBancoTest, RealKindsSetTheirCodesDefaultsAndSubPages) {
  NaPagina(356, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TabReal"));
    // A credit to an account pays into a Real account whatever bank was typed.
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "341");
    Escolhe(m, "dbFormaLancamentoReal", "Crédito em Conta Corrente");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "01");
    EXPECT_EQ(Coluna(m, "CODIGO_BANCO_FORNECEDOR"), "356");
    EXPECT_EQ(Ativa(m, "pgFormaLancReal"), "TabCreditoCCReal");
    EXPECT_FALSE(Controle<TControl>(m, "dbeCodBancoFornReal")->Enabled);
    EXPECT_EQ(Coluna(m, "RAZAO_SOCIAL_FAVORECIDO"), "DELTA LTDA");
    // A DARF Simples: revenue code and gross revenue, no favoured party.
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - DARF Simples");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "18");
    EXPECT_EQ(Coluna(m, "CODIGO_RECEITA_TRIBUTO"), "6106");
    EXPECT_EQ(Coluna(m, "VALOR_RECEITA_BRUTA_ACUMULADA"), "0");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "22");
    EXPECT_TRUE(Nulo(m, "RAZAO_SOCIAL_FAVORECIDO"));
    EXPECT_TRUE(Nulo(m, "TIPO_PESSOA_FAVORECIDO"));
    EXPECT_EQ(Ativa(m, "pgFormaLancReal"), "TabTributoReal");
    EXPECT_EQ(Controle<TLabel>(m, "lbl_DBEdit53")->Caption, "Exercício (\"DDMMAAAA\")");
    for (const char* painel : {"pnlDataExercicio", "pnlReceitaTributoReal", "pnlValorOutrasEntidadesReal"})
      EXPECT_TRUE(Visivel(m, painel)) << painel;
    EXPECT_FALSE(Visivel(m, "pnlIeTributoReal"));
    // The GPS locks the reference number; the DARF Normal opens it again.
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - GPS (Guia da Previdência Social)");
    EXPECT_FALSE(Controle<TControl>(m, "dbeReferenciaTributo")->Enabled);
    EXPECT_EQ(Controle<TLabel>(m, "lbl_DBEdit53")->Caption, "Exercício (\"MMAAAA\")");
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - DARF Normal");
    EXPECT_TRUE(Controle<TControl>(m, "dbeReferenciaTributo")->Enabled);
    // The DPVAT is the IPVA sub-page without its instalment and with the notification 5.
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - DPVAT SP");
    EXPECT_EQ(Ativa(m, "pgFormaLancReal"), "TabIpvaReal");
    EXPECT_EQ(Coluna(m, "NUMERO_PARCELA_NOTIFICACAO"), "5");
    EXPECT_FALSE(Visivel(m, "pnlParcelaIpvaReal"));
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - IPVA SP");
    EXPECT_TRUE(Visivel(m, "pnlParcelaIpvaReal"));
    // The bank's own boletos keep the favoured party and pay "diversos".
    Poe(m, "RAZAO_SOCIAL_FAVORECIDO", "FAVORECIDO");
    Escolhe(m, "dbFormaLancamentoReal", "Liquidação de Títulos do Próprio Banco");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "98");
    EXPECT_EQ(Coluna(m, "RAZAO_SOCIAL_FAVORECIDO"), "FAVORECIDO");
    EXPECT_EQ(Ativa(m, "pgFormaLancReal"), "TabDupBancariaReal");
    EXPECT_FALSE(Controle<TControl>(m, "rgTipoServicoDupReal")->Enabled);
  });
}

TEST_F(PaginasBancoTest, RealBillsByBarcodePayFgtsOrDiversos) {
  NaPagina(356, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    Poe(m, "PAGAMENTO_FGTS", "0");
    Escolhe(m, "dbFormaLancamentoReal", "Pagamento de Contas e Tributos com Código de Barras");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "98");
    EXPECT_TRUE(Visivel(m, "ckPagFGTSReal"));
    EXPECT_FALSE(Visivel(m, "TabTributoReal"));
    Controle<TDBCheckBox>(m, "ckPagFGTSReal")->Click();
    EXPECT_TRUE(Visivel(m, "TabTributoReal"));
    EXPECT_TRUE(Visivel(m, "pnlFGTSReal"));
    EXPECT_FALSE(Visivel(m, "pnlDataExercicio"));
    // Chosen again with FGTS already ticked, the kind pays contas e tributos.
    Escolhe(m, "dbFormaLancamentoReal", "Tributo - DARF Normal");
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
    EXPECT_EQ(Controle<TLabel>(m, "lbl_DBEdit76")->Caption, "Exercício (AAAAMM)");
    // The code search gives the code, the document type search the code's identifier type.
    auto pesquisa = CreateForm<TF_PesquisaGlobal>();
    F_PesquisaGlobal = pesquisa.get();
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
    Controle<TSpeedButton>(m, "psqTipoDocUnb")->Click();
    EXPECT_EQ(Coluna(m, "TIPO_DOCUMENTO"), "7");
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
    codigo->SetText(kCodigoBarraErrado);
    driver_.ExpectMessage("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!",
                          mrOk);
    EXPECT_THROW(codigo->OnExit(codigo), EAbort);
    EXPECT_EQ(m.ActiveControl(), codigo);
  });
}

TEST_F(PaginasBancoTest, CitibankChecksOnlyItsBoletoKindAndNamesTheChequesBranch) {
  NaPagina(745, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TabCitibank"));
    Escolhe(m, "dbFormaLancamentoCtb", "Cheque administrativo");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "073");
    EXPECT_TRUE(Visivel(m, "pnlFilialCCCtb"));
    auto* filial = Controle<TDBEdit>(m, "dbeFilialCitiBank");
    auto* nome = Controle<TLabel>(m, "lblFilialCitiBank");
    Poe(m, "CODIGO_FILIAL", "011");
    filial->OnExit(filial);
    EXPECT_EQ(nome->Caption, "PORTO ALEGRE");
    // A branch the list lacks stays in the row, unnamed.
    Poe(m, "CODIGO_FILIAL", "999");
    filial->OnExit(filial);
    EXPECT_EQ(nome->Caption, "");
    EXPECT_EQ(Coluna(m, "CODIGO_FILIAL"), "999");
    // Every kind change empties the purpose, the chamber and the INSS code; only the cheque
    // keeps its branch.
    Poe(m, "FINALIDADE_DOC", "20");
    Poe(m, "CODIGO_COMPENSACAO", "018");
    Poe(m, "CODIGO_FILIAL", "001");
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
    codigo->OnExit(codigo);
    Escolhe(m, "dbFormaLancamentoCtb", "Pagamento de título bancário (Ficha de Compensação)");
    EXPECT_EQ(Ativa(m, "pgFormaLancCtb"), "TabDupBancariaCtb");
    driver_.ExpectMessage("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!",
                          mrOk);
    EXPECT_THROW(codigo->OnExit(codigo), EAbort);
  });
}

}  // namespace
}  // namespace korva::test
