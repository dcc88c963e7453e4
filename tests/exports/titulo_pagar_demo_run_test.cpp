// The payables list and its payable editor played through the shipped libfaturel.so with
// korva-host run on the demo database as shipped, with one invoice of the packaging maker to pay,
// half paid in cash (as the treasury writes it): the invoice gets an occurrence of the demo's kinds
// and an attached file (opened again from the list of attachments), its payment history is
// printed, the supplier's payment receipt is previewed, and the rows the next screens read hold
// what was typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// The payment history printed and its preview closed, then the editor left for the list.
constexpr const char* kImprimeHistoricoESai =
    "click B_ImprimeHistorico\n"
    "form TF_Preview\n"
    "click B_Sair\n"
    "form TF_Titulo_Pagar_Detalhe\n"
    "click B_Sair\n"
    "form TF_Titulo_Pagar\n";

class TituloPagarDemoRunTest : public testing::Test {
 protected:
  TituloPagarDemoRunTest() : db(true) {
    db.Sql("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
           "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao, "
           "data_vencimento_original, data_vencimento, valor, valor_carteira, codigo_indice, usuario_criacao, "
           "situacao_aprovacao, observacao) VALUES (700, 1, 1, 62, 'EMB-3021', 1, 'D', TRUNC(SYSDATE) - 5, "
           "TRUNC(SYSDATE) + 10, TRUNC(SYSDATE) + 10, 1200, 1200, 1, 'KORVA', 'N', 'Bandejas de março')");
    db.Sql("INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, codigo_tipo_baixa, "
           "data, valor_liquido, valor_bruto, usuario, data_criacao, observacao) VALUES (70, 700, 11, "
           "TRUNC(SYSDATE) - 3, 500, 500, 'KORVA', TRUNC(SYSDATE) - 3, 'Primeira parte em dinheiro')");
  }
  test::HostDatabase db;
};

TEST_F(TituloPagarDemoRunTest, AnOccurrenceAndAnAttachmentAreRecordedTheHistoryAndTheReceiptArePrinted) {
  const std::string arquivo = (std::filesystem::path(db.Path()).parent_path() / "boleto-embalagens.pdf").string();
  std::ofstream(arquivo, std::ios::binary) << "%PDF boleto das bandejas";
  auto run = db.Run(test::FaturelLibrary(), "ex_titulo_pagar",
                    "form TF_Titulo_Pagar\n"
                    "expect DBGrid1 = 1\n"
                    "grid DBGrid1 row 1\n"
                    "click B_Altera\n"
                    "form TF_Titulo_Pagar_Detalhe\n"
                    "page PageControl1 = Ocorrências\n"
                    "click b_add_ocorrencia\n"
                    "form TF_Titulo_Pagar_Detalhe_Ocorrencia\n"
                    "type DBEdit1 = 1\n"
                    "expect DBText1 = PRORROGAÇÃO DE VENCIMENTO\n"
                    "type AdrockMaskEdit1 = 30/12/2030\n"
                    "type DBMemo1 = Fornecedor aceitou novo prazo\n"
                    "click B_Grava\n"
                    "form TF_Titulo_Pagar_Detalhe\n"
                    "expect DBGrid4 = 1\n"
                    "page PageControl1 = Anexos\n"
                    "click B_AdicionaAnexos\n"
                    "form TF_Titulo_Pagar_Detalhe_Anexos\n"
                    "click B_Anexo\n"
                    "open " + arquivo + "\n"
                    "expect edtArquivo = boleto-embalagens.pdf\n"
                    "type edtDescricao = Boleto das bandejas\n"
                    "click B_Grava\n"
                    "form TF_Titulo_Pagar_Detalhe\n"
                    "expect cxGridAnexosDBTV = 1\n"
                    "grid cxGridAnexosDBTV button 1 cxGridAnexosDBTVNOME_ARQUIVO\n"
                    "page PageControl1 = Histórico Pagamento\n"
                    "expect DBGrid_Baixa = 1\n" +
                    std::string(kImprimeHistoricoESai) +
                    // The supplier signs the receipt of what it was paid (the demo prints layout B).
                    "grid DBGrid1 row 1\n"
                    "click B_Recibo\n"
                    "form TF_Preview\n"
                    "click B_Sair\n"
                    "form TF_Titulo_Pagar\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("opened: "), std::string::npos) << run.output;
  EXPECT_NE(db.Sql("SELECT id_ocorrencia_pagar || '|' || complemento || '|' || usuario || '|' || observacao "
                   "FROM korva_fin.historico_ocorrencia")
                .find("1|30122030|KORVA|Fornecedor aceitou novo prazo"),
            std::string::npos);
  EXPECT_NE(db.Sql("SELECT nome_arquivo || '|' || descricao FROM korva_fin.titulo_pagar_anexos")
                .find("boleto-embalagens.pdf|Boleto das bandejas"),
            std::string::npos);
}

// A payable only looked at, its payment history printed, closes without asking to save it:
// also one stored without an origin, which the editor shows as manual, and nothing is written.
TEST_F(TituloPagarDemoRunTest, APayableViewedAndPrintedClosesWithoutAskingToSave) {
  for (const char* origem : {"'D'", "NULL"}) {
    SCOPED_TRACE(origem);
    db.Sql(std::string("UPDATE korva_fin.titulo_pagar SET origem = ") + origem + " WHERE sequencial_titulo_pagar = 700");
    auto run = db.Run(test::FaturelLibrary(), "ex_titulo_pagar",
                      "form TF_Titulo_Pagar\n"
                      "grid DBGrid1 row 1\n"
                      "click B_Altera\n"
                      "form TF_Titulo_Pagar_Detalhe\n"
                      "page PageControl1 = Histórico Pagamento\n" +
                          std::string(kImprimeHistoricoESai) + "close\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(db.Sql("SELECT NVL(origem, '-') FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 700")
                  .find(std::string(origem) == "NULL" ? "-" : "D"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace korva
