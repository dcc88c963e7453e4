// The inbound-invoice detail's related documents played through the shipped libfaturel.so on the
// demo company: with the consumption category relating documents, a first invoice of the
// packaging maker is saved; a second one relates it in the dialog "Detalhes Documentos
// Relacionados" by the maker's CNPJ and the first invoice's number, and the tab lists it. A purchase
// of the own-freight category relates the company's authorised CT-e of that freight.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaEntradaRelacionadosRunTest : public testing::Test {
 protected:
  NotaEntradaRelacionadosRunTest() : db_(true) {}

  std::string Valor(const std::string& sql) {
    const std::string saida = db_.Sql(sql);
    const std::string valores = saida.substr(saida.find('\n') + 1);
    return valores.substr(0, valores.find('\n'));
  }

  static std::string NovaNota(const std::string& numero) {
    return "click B_Novo\n"
           "form TF_Nota_Entrada_Detalhe_Novo\n"
           "type DBEdit28 = 2\n"
           "type DBEdtCNPJPessoa = 88999000000198\n"
           "type DBEditNotaEntrada = " + numero + "\n"
           "type dbDataEmissao = 01/12/2026\n"
           "type DBEdit7 = 250,00\n";
  }

  test::HostDatabase db_;
};

TEST_F(NotaEntradaRelacionadosRunTest, ASecondInvoiceRelatesTheFirstByPartyAndNumber) {
  db_.Sql("UPDATE korva_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE sequencial_categoria_entrada = 2");
  auto run = db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                     "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                     "form TF_Nota_Entrada_Novo\nselect Combo_Empresa = (01) Korva Demonstração Ltda\n" +
                         NovaNota("7790") +
                         "click B_Grava\n"
                         "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
                         "form TF_Nota_Entrada_Novo\n" +
                         NovaNota("7791") +
                         "page PageControl1 = Documentos Relacionados\n"
                         "click b_addDocumentosRelacionados\n"
                         "form TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo\n"
                         "type edt_fornecedor_cliente_ne = 88999000000198\n"
                         "expect dbt_cliente_fornecedor_ne = Embalagens Noroeste Ltda\n"
                         "type edt_numero_nota_ne = 7790\n"
                         "expect edtEspecieNE = NF\n"
                         "click B_Grava\n"
                         "form TF_Nota_Entrada_Detalhe_Novo\n"
                         "expect dbcomboTipo ~ Nota Entrada\n"
                         "click B_Grava\n"
                         "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
                         "form TF_Nota_Entrada_Novo\n"
                         "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valor("SELECT d.tipo || '/' || r.nota_entrada FROM korva_mat.nota_entrada_documentos d "
                  "JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = d.sequencial_nota_entrada "
                  "JOIN korva_mat.nota_entrada r ON r.sequencial_nota_entrada = d.nota_entrada_relacionada "
                  "WHERE n.nota_entrada = 7791"),
            "E/7790");
}

// The raw-material purchase fetched by the company's own truck (its category relates documents)
// relates the CT-e the company issued for that freight, authorised, in which the meat packer is
// the sender. The access key typed is not looked up in the XML store here.
TEST_F(NotaEntradaRelacionadosRunTest, AnOwnFreightPurchaseRelatesTheCompanysAuthorisedCTe) {
  db_.Sql("UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 0");
  const std::string chave = Valor("SELECT chave_acesso FROM korva_fis.cte WHERE id_cte = 90");
  auto run = db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                     "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                     "form TF_Nota_Entrada_Novo\nselect Combo_Empresa = (01) Korva Demonstração Ltda\n"
                     "click B_Novo\n"
                     "form TF_Nota_Entrada_Detalhe_Novo\n"
                     "type DBEdit28 = 5\n"
                     "type DBEdtCNPJPessoa = 66777888000181\n"
                     "type DBEditNotaEntrada = 7795\n"
                     "type dbDataEmissao = 01/12/2026\n"
                     "type DBEdit7 = 4800,00\n"
                     "type DBEditChaveAcesso = 50261266777888000181550010000077951000077951\n"
                     "page PageControl1 = Documentos Relacionados\n"
                     "select dbcomboTipo = CT-e\n"
                     "click b_addDocumentosRelacionados\n"
                     "form TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo\n"
                     "type edtNumeroCTe = 90\n"
                     "expect edtEspecieCTe = CTe\n"
                     "expect edtSerieCTe = 1\n"
                     "expect edtChaveCTe = " + chave + "\n"
                     "click B_Grava\n"
                     "form TF_Nota_Entrada_Detalhe_Novo\n"
                     "click B_Grava\n"
                     "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
                     "form TF_Nota_Entrada_Novo\n"
                     "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valor("SELECT d.tipo || '/' || c.numero_documento || '/' || c.situacao || '/' || c.remetente_razao_social "
                  "FROM korva_mat.nota_entrada_documentos d JOIN korva_fis.cte c ON c.id_cte = d.id_cte "
                  "JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = d.sequencial_nota_entrada "
                  "WHERE n.nota_entrada = 7795"),
            "C/2/A/Frigorífico Boi Gordo Ltda");
}

}  // namespace
}  // namespace korva
