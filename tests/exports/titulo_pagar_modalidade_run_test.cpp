// The payment modality form played through the shipped libfaturel.so on the demo company: a
// payable of the meat packer gets a Banco do Brasil modality that pays a boleto by its typed line
// (checked and split into the row), a Sicoob TED whose kind and purposes come from the bank's
// views, and an Itaú PIX transfer to the meat packer's registered key; the row the form saves is
// the row the payable shows.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// A typed line of a Banco do Brasil boleto of 500,00 (factor 1500) and the same line with a
// wrong first-field check digit.
constexpr const char* kLinha = "00190000090123456700400000011171115000000050000";
constexpr const char* kLinhaErrada = "00190000000123456700400000011171115000000050000";
// The fields' digits right, the general digit (the bar code's) wrong.
constexpr const char* kLinhaDigitoGeralErrado = "00190000090123456700400000011171215000000050000";

class TituloPagarModalidadeRunTest : public testing::Test {
 protected:
  TituloPagarModalidadeRunTest() : db_(true) {
    db_.Sql("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
            "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao, "
            "data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, situacao_aprovacao, "
            "valor_carteira) VALUES (900, 1, 1, 61, 'NF-900', 1, 'D', TRUNC(SYSDATE), TRUNC(SYSDATE) + 20, "
            "TRUNC(SYSDATE) + 20, 500, 1, USER, 'N', 500)");
  }

  // The payable opened from the list and a new modality row of paying bank `banco`.
  test::ProcessResult Run(const std::string& banco, const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_titulo_pagar",
                   "form TF_Titulo_Pagar\n"
                   "grid DBGrid1 row 1\n"
                   "click B_Altera\n"
                   "form TF_Titulo_Pagar_Detalhe\n"
                   "page PageControl1 = Modalidade Pagamento\n"
                   "click b_AdicionaModalidade\n"
                   "form TF_Titulo_Pagar_Detalhe_Modalidade\n"
                   "type DBEdit2 = " +
                       banco + "\n" + script);
  }

  test::HostDatabase db_;
};

TEST_F(TituloPagarModalidadeRunTest, ABoletoIsPaidByItsTypedLine) {
  auto run = Run("1", std::string("expect DBText2 = Banco do Brasil\n"
                                  "select dbFormaLancamento = Pagamento de Títulos de outros Bancos\n"
                                  "expect dbeFavorecidoBB = Frigorífico Boi Gordo Ltda\n"
                             // The supplier's bank was already the row's: the type is chosen by hand.
                             "type dbtCodBancoFornBB = 1\n"
                             "expect lblBancoForn = Banco do Brasil\n"
                             "type dbtTipoCodBarBB = 1\n"
                             "expect lblTipoCodBarBB = BOLETO PADRÃO FEBRABAN\n"
                             "select rgTipoLayoutBB = Linha Digitável\n"
                             "expect lblCodBarBB = Linha Digitável\n"
                             "type edtCodBarBB = ") +
                 kLinhaErrada +
                 "\n"
                 "message-containing OK Dac´s da Linha Digitável não conferem!\n"
                 "type edtCodBarBB = " +
                 kLinhaDigitoGeralErrado +
                 "\n"
                 "message-containing OK Dac´s da Linha Digitável não conferem!\n"
                 "type edtCodBarBB = " +
                 kLinha +
                 "\n"
                 "expect DBCtrlGrid3 = 6\n"
                 "click B_Grava\n"
                 "form TF_Titulo_Pagar_Detalhe\n"
                 "expect DBGrid3 = 1\n"
                 "click B_Grava\n"
                 "form TF_Titulo_Pagar\n"
                 "click B_Sair\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, id_tipo_codbar, "
                    "codigo_banco, moeda, fator_vencimento, valor_documento, campo_livre, finalidade_doc "
                    "FROM korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 900"),
            "MODALIDADE_PAGAMENTO\tDESCRICAO_MODALIDADE\tCODIGO_BANCO_MODALIDADE\tID_TIPO_CODBAR\tCODIGO_BANCO\tMOEDA\t"
            "FATOR_VENCIMENTO\tVALOR_DOCUMENTO\tCAMPO_LIVRE\tFINALIDADE_DOC\n"
            "31\tPagamento de Títulos de outros Bancos\t1\t1\t001\t9\t1500\t500\t0000001234567000000001117\t98\n")
      << run.output;
}

TEST_F(TituloPagarModalidadeRunTest, APayingBankThatDoesNotPayElectronicallyIsRefused) {
  auto run = Run("237", "message OK Banco não Localizado! Por favor, verifique!\n"
                        "close\n"
                        "message No Dados alterados. Deseja gravar o registro?\n"
                        "form TF_Titulo_Pagar_Detalhe\n"
                        "expect DBGrid3 = 0\n"
                        "click B_Grava\n"
                        "form TF_Titulo_Pagar\n"
                        "click B_Sair\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT COUNT(*) FROM korva_fin.titulo_pagar_modalidade"), "COUNT(*)\n0\n");
}

TEST_F(TituloPagarModalidadeRunTest, ASicoobTedTakesItsKindsDefaultsFromTheBanksViews) {
  // The demo registers Sicoob for electronic payments, with its views.
  auto run = Run("756", "expect DBText2 = Sicoob\n"
                        "select DBLkC_ModalidadeSicoob = TED - Outra Titularidade\n"
                        "expect DBEdit156 = 1\n"
                        "expect DBTextBancoCreditoSicoob = Banco do Brasil\n"
                        "expect DBLookupComboBox1 = Pagamento a Fornecedores\n"
                        "expect DBLookupComboBox3 = Pagamento a Fornecedores\n"
                        "expect DBLookupComboBox2 = Crédito em Conta Corrente\n"
                        "type DBEditValorSicoob = 500,00\n"
                        "click B_Grava\n"
                        "form TF_Titulo_Pagar_Detalhe\n"
                        "expect DBGrid3 = 1\n"
                        "click B_Grava\n"
                        "form TF_Titulo_Pagar\n"
                        "click B_Sair\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT modalidade_pagamento, descricao_modalidade, codigo_compensacao, finalidade_doc, "
                    "finalidade_ted, comp_tipo_servico, indicativo_forma_pagamento, codigo_banco_fornecedor, "
                    "razao_social_favorecido, tipo_pessoa_favorecido, valor "
                    "FROM korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 900"),
            "MODALIDADE_PAGAMENTO\tDESCRICAO_MODALIDADE\tCODIGO_COMPENSACAO\tFINALIDADE_DOC\tFINALIDADE_TED\t"
            "COMP_TIPO_SERVICO\tINDICATIVO_FORMA_PAGAMENTO\tCODIGO_BANCO_FORNECEDOR\tRAZAO_SOCIAL_FAVORECIDO\t"
            "TIPO_PESSOA_FAVORECIDO\tVALOR\n"
            "41\tTED - Outra Titularidade\t018\t20\t5\t01\t01\t1\tFrigorífico Boi Gordo Ltda\tF\t500\n")
      << run.output;
}

TEST_F(TituloPagarModalidadeRunTest, AnItauPixTransferPaysTheSuppliersRegisteredKey) {
  // Itaú as the banks master registers it for electronic payments.
  db_.Sql("INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
          "VALUES (341, 'Itaú Unibanco', 'PAGFOR', 'CNAB 240')");
  auto run = Run("341", "expect DBText2 = Itaú Unibanco\n"
                        "select dbFormaLancamentoItau = PIX TRANSFERÊNCIA\n"
                        "expect cxTipoChave = E-mail\n"
                        "expect cxDBRG_itau_pix = Fornecedores\n"
                        "type DBEdit40 = 500,00\n"
                        "click B_Grava\n"
                        "form TF_Titulo_Pagar_Detalhe\n"
                        "expect DBGrid3 = 1\n"
                        "click B_Grava\n"
                        "form TF_Titulo_Pagar\n"
                        "click B_Sair\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT modalidade_pagamento, tipo_chave, chave_pix, finalidade_doc, codigo_banco_fornecedor, "
                    "razao_social_pagador FROM korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 900"),
            "MODALIDADE_PAGAMENTO\tTIPO_CHAVE\tCHAVE_PIX\tFINALIDADE_DOC\tCODIGO_BANCO_FORNECEDOR\t"
            "RAZAO_SOCIAL_PAGADOR\n"
            "45\t02\tFINANCEIRO@BOIGORDO.COM.BR\t20\t\tKorva Demonstração Ltda\n")
      << run.output;
}

}  // namespace
}  // namespace korva
