// The inbound-invoice detail's attachments played through the shipped libfaturel.so on the demo
// company: a new invoice of the packaging maker is saved with a file attached in the dialog
// "Detalhes Anexos"; the row and the file's bytes are stored with the invoice, as the payables'
// view of the invoice's attachments reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/host_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaEntradaAnexosRunTest : public testing::Test {
 protected:
  NotaEntradaAnexosRunTest() : db_(true) {}

  std::string Valor(const std::string& sql) {
    const std::string saida = db_.Sql(sql);
    const std::string valores = saida.substr(saida.find('\n') + 1);
    return valores.substr(0, valores.find('\n'));
  }

  test::TempDir pasta_;
  test::HostDatabase db_;
};

TEST_F(NotaEntradaAnexosRunTest, AFileAttachedToANewInvoiceIsStoredWithIt) {
  const std::string arquivo = pasta_.File("pedido_embalagens.txt");
  std::ofstream(arquivo, std::ios::binary) << "pedido 7782";
  auto run = db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                     "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                     "form TF_Nota_Entrada_Novo\nselect Combo_Empresa = (01) Korva Demonstração Ltda\n"
                     "click B_Novo\n"
                     "form TF_Nota_Entrada_Detalhe_Novo\n"
                     "type DBEdit28 = 2\n"
                     "type DBEdtCNPJPessoa = 88999000000198\n"
                     "type DBEditNotaEntrada = 7782\n"
                     "type dbDataEmissao = 01/12/2026\n"
                     "type DBEdit7 = 250,00\n"
                     "page PageControl1 = Anexos\n"
                     "click B_AdicionaAnexos\n"
                     "form TF_Nota_Entrada_Detalhe_Anexos_Novo\n"
                     "click B_Anexo\n"
                     "open " + arquivo + "\n"
                     "expect edtArquivo = pedido_embalagens.txt\n"
                     "type edtDescricao = Pedido de compra\n"
                     "click B_Grava\n"
                     "form TF_Nota_Entrada_Detalhe_Novo\n"
                     "click B_Grava\n"
                     "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
                     "form TF_Nota_Entrada_Novo\n"
                     "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valor("SELECT a.descricao || '/' || a.nome_arquivo || '/' || NVL2(a.arquivo, 'guardado', 'vazio') FROM "
                  "korva_mat.nota_entrada_anexos a JOIN korva_mat.nota_entrada n "
                  "ON n.sequencial_nota_entrada = a.sequencial_nota_entrada WHERE n.nota_entrada = 7782"),
            "Pedido de compra/pedido_embalagens.txt/guardado");
}

}  // namespace
}  // namespace korva
