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
    for (const char* banco : {"356, 'BANCO REAL', 'CNAB 240'", "409, 'UNIBANCO', 'CNAB 240'",
                              "745, 'CITIBANK', 'CNAB 240'", "399, 'HSBC', 'CNAB 240'", "237, 'BRADESCO', 'PAGFOR'"})
      db_.Execute(std::string("INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, "
                              "remessa_pagamento_eletronico) VALUES (") +
                  banco + ", 'PAGFOR')");
    db_.Execute("INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
                "VALUES (50, 341, 'ITAU PADRAO', 1)");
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

TEST_F(PaginasBancoTest, OldPagForKindsChooseTheirSubPageAndAmountLock) {
  NaPagina(237, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    EXPECT_TRUE(Visivel(m, "TabBradesco"));
    auto* valor = Controle<TDBEdit>(m, "DBEdit1");
    Escolhe(m, "DBComboBox1", "TED CIP");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "07");
    EXPECT_EQ(Coluna(m, "CAMPO_LIVRE"), "C");
    EXPECT_TRUE(valor->ReadOnly);
    EXPECT_EQ(Ativa(m, "PageControl2"), "TabSheet_doc");
    EXPECT_EQ(Controle<TTabSheet>(m, "TabSheet_doc")->Caption, "TED CIP");
    EXPECT_TRUE(Visivel(m, "AdrockDBDateTimeEdit4"));
    Poe(m, "CAMPO_LIVRE", "D");
    Escolhe(m, "DBComboBox1", "TED STR");
    EXPECT_EQ(Coluna(m, "CAMPO_LIVRE"), "D");
    EXPECT_FALSE(valor->ReadOnly);
    // The same holder pays through the payable's two purposes only.
    auto* tipo = Controle<TDBRadioGroup>(m, "AdrockRadioGroup2");
    tipo->SetItemIndex(1);
    tipo->OnClick(tipo);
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
    EXPECT_TRUE(Controle<TDBRadioGroup>(m, "AdrockDBRadioGroup12")->ReadOnly);
    for (const char* conta : {"DBEdit7", "DBEdit9", "DBEdit8", "DBEdit10"}) {
      EXPECT_TRUE(Controle<TDBEdit>(m, conta)->ReadOnly) << conta;
      EXPECT_EQ(Controle<TDBEdit>(m, conta)->Color, clMenu) << conta;
    }
    EXPECT_TRUE(Visivel(m, "DBEdit11"));
    EXPECT_EQ(Controle<TTabSheet>(m, "TabSheet1")->Caption, "Arrecadação de Tributos Federeais");
    // Leaving the document keeps a chosen service type.
    auto* documento = Controle<TDBEdit>(m, "DBEdit5");
    documento->OnExit(documento);
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "95");
    Poe(m, "CODIGO_PARAMETRO_PAG_INSS", "2100");
    Poe(m, "ID_PARAMETRO_PAGAMENTO_INSS", "7");
    // An administrative credit proposes HSBC; the account is locked, the agency open.
    m.Linha().FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
    Escolhe(m, "DBComboBox2", "Crédito Administrativo");
    EXPECT_TRUE(Nulo(m, "CODIGO_PARAMETRO_PAG_INSS"));
    EXPECT_TRUE(Nulo(m, "ID_PARAMETRO_PAGAMENTO_INSS"));
    EXPECT_FALSE(Visivel(m, "DBEdit11"));
    EXPECT_EQ(Coluna(m, "CODIGO_BANCO_FORNECEDOR"), "399");
    EXPECT_EQ(Coluna(m, "BANCO_CREDITO"), "HSBC");
    EXPECT_FALSE(Controle<TDBEdit>(m, "DBEdit7")->ReadOnly);
    EXPECT_TRUE(Controle<TDBEdit>(m, "DBEdit8")->ReadOnly);
    // The DOC leaves the supplier bank alone.
    m.Linha().FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
    Escolhe(m, "DBComboBox2", "DOC - Documento de Crédito");
    EXPECT_TRUE(Nulo(m, "CODIGO_BANCO_FORNECEDOR"));
    // Without a service type, leaving the document pays a supplier.
    m.Linha().FieldByName("FINALIDADE_DOC").Clear();
    documento->OnExit(documento);
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "20");
    // The blank entry changes nothing, not even the code.
    Escolhe(m, "DBComboBox2", "");
    EXPECT_EQ(Coluna(m, "MODALIDADE_PAGAMENTO"), "03");
  });
}

TEST_F(PaginasBancoTest, HsbcBoletosOfOtherBanksDropHsbcAsSupplierBank) {
  NaPagina(399, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    m.Linha().FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
    Escolhe(m, "DBComboBox2", "Liquidação de Títulos em Carteira de Cobrança no HSBC");
    EXPECT_EQ(Coluna(m, "CODIGO_BANCO_FORNECEDOR"), "399");
    EXPECT_EQ(Coluna(m, "TIPO_CONTA"), "1");
    EXPECT_EQ(Coluna(m, "FINALIDADE_DOC"), "1");
    EXPECT_EQ(Ativa(m, "PageControl3"), "TabSheet2");
    EXPECT_FALSE(Visivel(m, "TabSheet1"));
    Escolhe(m, "DBComboBox2", "Liquidação de Títulos em Carteira em outros Bancos");
    EXPECT_TRUE(Nulo(m, "CODIGO_BANCO_FORNECEDOR"));
    Poe(m, "CODIGO_BANCO_FORNECEDOR", "341");
    Escolhe(m, "DBComboBox2", "Liquidação de Títulos em Carteira em outros Bancos");
    EXPECT_EQ(Coluna(m, "CODIGO_BANCO_FORNECEDOR"), "341");
  });
}

}  // namespace
}  // namespace korva::test
