// The inbound-invoice browser's received documents played through the shipped libfaturel.so with
// korva-host run on the demo company: the meat supplier's NF-e received today is manifested (the
// event the history records is the one the generation of invoices reads next), opened on the XML
// mapping screen, and an inbound invoice's stored XML is exported to the company's folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/host_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaEntradaImportacaoXmlRunTest : public testing::Test {
 protected:
  // The meat supplier's NF-e 4321 of the received documents, keyed by the demo's day.
  NotaEntradaImportacaoXmlRunTest()
      : db_(true), kChave(Valor("SELECT chave FROM korva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 1")) {}

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                   "form TF_Nota_Entrada_Novo\n"
                   "select Combo_Empresa = (01) Korva Demonstração Ltda\n"
                   "page pgPrincipal = Importação XML\n"
                   "expect view_ImportacaoXml = 2\n" +
                       script + "close\n");
  }
  std::string Valor(const std::string& sql) {
    std::string saida = db_.Sql(sql);
    while (!saida.empty() && saida.back() == '\n') saida.pop_back();
    return saida.substr(saida.rfind('\n') + 1);
  }

  test::HostDatabase db_;
  const std::string kChave;
};

// The newest document is listed first: the meat supplier's NF-e is the second row.
TEST_F(NotaEntradaImportacaoXmlRunTest, AnUnawarenessManifestKeepsTheNFeFromBeingEntered) {
  auto run = Run(
      "grid view_ImportacaoXml mark 2\n"
      "click b_mde\n"
      "form TF_Notas_Destinadas_Mde\n"
      "expect edFuso = -03:00\n"
      "select ComboBox1 = Desconhecimento da Operação\n"
      "type Memo2 = Mercadoria nunca pedida\n"
      "click SpeedButton2\n"
      "form TF_Nota_Entrada_Novo\n"
      "expect redtResultado ~ Operação executada com sucesso!\n"
      "click btnLocaliza\n"
      "grid view_ImportacaoXml mark 2\n"
      "click b_importa_nota\n"
      "expect redtResultado ~ Não foi gerado Entrada para a Chave de acesso: " + kChave + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valor("SELECT evento || '/' || justificativa FROM korva_nfe.historico_manifesto WHERE chave_acesso = '" +
                  kChave + "'"),
            "3/Mercadoria nunca pedida");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_mat.nota_entrada WHERE chave_acesso_nfe = '" + kChave + "'"), "0");
}

// On the demo: an operation not performed needs the justification its layout takes, refused in
// red before anything is sent; the manifest sent carries the dialog's zone, and a second
// concluding manifest of the key is refused as the authority refuses it.
TEST_F(NotaEntradaImportacaoXmlRunTest, AManifestGoesAsItsLayoutTakesItWithTheDialogsZone) {
  auto run = Run(
      "grid view_ImportacaoXml mark 2\n"
      "click b_mde\n"
      "form TF_Notas_Destinadas_Mde\n"
      "select ComboBox1 = Operação não realizada\n"
      "type Memo2 = Devolvida\n"
      "click SpeedButton2\n"
      "form TF_Nota_Entrada_Novo\n"
      "expect redtResultado ~ A justificativa de \"Operação não realizada\" deve ter de 15 a 255 caracteres! "
      "(informados: 9)\n"
      "click b_mde\n"
      "form TF_Notas_Destinadas_Mde\n"
      "select ComboBox1 = Operação não realizada\n"
      "type Memo2 = Carga devolvida na portaria\n"
      "type edFuso = -04:00\n"
      "click SpeedButton2\n"
      "form TF_Nota_Entrada_Novo\n"
      "expect redtResultado ~ Operação executada com sucesso!\n"
      "click b_mde\n"
      "form TF_Notas_Destinadas_Mde\n"
      "select ComboBox1 = Confirmação da Operação\n"
      "click SpeedButton2\n"
      "form TF_Nota_Entrada_Novo\n"
      "expect redtResultado ~ |REJEITADA|655|\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_nfe.historico_manifesto WHERE chave_acesso = '" + kChave + "'"), "2");
  const std::string retorno = Valor("SELECT webservice_retorno FROM korva_nfe.historico_manifesto WHERE evento = '4' "
                                    "AND chave_acesso = '" + kChave + "'");
  EXPECT_EQ(retorno.substr(retorno.size() - 6), "-04:00") << retorno;
}

TEST_F(NotaEntradaImportacaoXmlRunTest, AnAcknowledgedNFeOpensOnTheMappingScreen) {
  auto run = Run(
      "grid view_ImportacaoXml mark 2\n"
      "click b_mde\n"
      "form TF_Notas_Destinadas_Mde\n"
      "click SpeedButton2\n"
      "form TF_Nota_Entrada_Novo\n"
      "click btnLocaliza\n"
      "grid view_ImportacaoXml mark 2\n"
      "click b_importa_nota\n"
      "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
      "expect L_Remetente = Frigorífico Boi Gordo Ltda\n"
      "expect L_NotaEntrada = 4321\n"
      "close\n"
      "form TF_Nota_Entrada_Novo\n"
      "expect view_ImportacaoXml = 2\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valor("SELECT evento || '/' || cienciaoperacao_confirmada FROM korva_nfe.historico_manifesto h, "
                  "korva_fis.mde_consultaretorno m WHERE m.chave = h.chave_acesso AND h.chave_acesso = '" + kChave + "'"),
            "2/S");
}

// An inbound invoice of the NF-e's key entered today leaves the list of received documents; its
// stored XML goes to <base>/<CNPJ>/<year-month>/NF<key>.xml.
TEST_F(NotaEntradaImportacaoXmlRunTest, TheStoredXmlOfAnEnteredInvoiceIsExported) {
  test::TempDir pasta;
  db_.Sql("INSERT INTO korva_fis.parametro_livros (codigo_empresa, caminho_base) VALUES (1, '" + pasta.Path().string() +
          "')");
  db_.Sql("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
          "situacao, origem, data_emissao, data_entrada, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice, "
          "chave_acesso_nfe, valor_total, importada) SELECT 9001, 1, 4321, '1', 'NFE', 'A', 'M', TRUNC(SYSDATE), "
          "TRUNC(SYSDATE), MIN(sequencial_categoria_entrada), 61, 1, '" + kChave + "', 4800, 1 "
          "FROM korva_mat.categoria_nota_entrada");
  auto run = db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                     "form TF_Nota_Entrada_Novo\n"
                     "select Combo_Empresa = (01) Korva Demonstração Ltda\n"
                     "page pgPrincipal = Importação XML\n"
                     "expect view_ImportacaoXml = 1\n"
                     "click cxButton2\n"
                     "form TF_Nota_Entrada_ExportarXml\n"
                     "expect view_NotasEntrada = 1\n"
                     "click b_SelecionarTodos\n"
                     "click B_Grava\n"
                     "message Yes Deseja exportar o arquivo XML das Notas selecionadas?\n"
                     "message OK Arquivos exportados com sucesso no caminho \"" + pasta.Path().string() + "\"!\n"
                     "close\n"
                     "form TF_Nota_Entrada_Novo\n"
                     "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string mes = Valor("SELECT TO_CHAR(SYSDATE, 'YYYY-MM') FROM dual");
  std::ifstream arquivo(pasta.File("11222333000181/" + mes + "/NF" + kChave + ".xml"), std::ios::binary);
  ASSERT_TRUE(arquivo.good()) << run.output;
  std::ostringstream texto;
  texto << arquivo.rdbuf();
  EXPECT_EQ(texto.str(), Valor("SELECT arquivo_xml FROM korva_fis.mde_xmlnfe WHERE chave = '" + kChave + "'"));
}

}  // namespace
}  // namespace korva
