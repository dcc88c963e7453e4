// The inbound-invoice browser's actions and the XML export dialog: the electronic-document
// manager on the invoice's own note, and the stored XML files of the chosen invoices written into
// the company's folder tree.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "documentos_recebidos_fixture.h"
#include "support/fakes/document_service_fake.h"
#include "edoc/manager/edoc_form.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_exportar_xml.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_ExportarXml;

std::string Le(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << arquivo.rdbuf();
  return texto.str();
}

class ExportarXmlTest : public DocumentosRecebidosFixture {
 protected:
  ExportarXmlTest() : base_(::testing::TempDir() + "exportar_xml_" + std::to_string(::getpid())) {
    std::filesystem::remove_all(base_);
    Execute("INSERT INTO korva_fis.parametro_livros (codigo_empresa, caminho_base) VALUES (1, '" + base_ + "')");
  }
  ~ExportarXmlTest() override { std::filesystem::remove_all(base_); }

  // Invoice `sequencial` of company `empresa` entered on 5 March 2024 with its stored XML.
  void NotaComXml(int sequencial, int empresa = 1, const std::string& xml = "<nfeProc>original</nfeProc>") {
    Nota({.sequencial = sequencial, .empresa = empresa, .chave = "'" + Chave(sequencial) + "'"});
    Execute("UPDATE korva_mat.nota_entrada SET data_entrada = TO_DATE('05/03/2024', 'DD/MM/YYYY') "
            "WHERE sequencial_nota_entrada = " + std::to_string(sequencial));
    Xml(Chave(sequencial), xml);
  }
  // Opens the dialog from the browser's "Importação XML" page; `passos` runs in it.
  template <class Passos>
  void Abre(Passos passos) {
    MostraImportacao();
    driver_.OnShowModal<TF_Nota_Entrada_ExportarXml>([&](TF_Nota_Entrada_ExportarXml& dialogo) {
      passos(dialogo);
      dialogo.Close();
    });
    form_->cxButton2->Click();
  }
  static void Periodo(TF_Nota_Entrada_ExportarXml& dialogo) {
    dialogo.DataInicialEd->UserSetText("01/03/2024");
    dialogo.DataFinalEd->UserSetText("31/03/2024");
  }
  static std::set<int> Listadas(TF_Nota_Entrada_ExportarXml& dialogo) {
    std::set<int> notas;
    data::Query& lista = dialogo.Q_Nota_Entrada;
    for (lista.First(); !lista.Eof(); lista.Next()) notas.insert(lista.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger());
    return notas;
  }

  std::string base_;
};

TEST_F(ExportarXmlTest, AbreComOPeriodoDeHojeEAsCoresDaLista) {
  Abre([&](TF_Nota_Entrada_ExportarXml& dialogo) {
    EXPECT_EQ(dialogo.DataInicialEd->Text(), "18/03/2026");
    EXPECT_EQ(dialogo.DataFinalEd->Text(), "18/03/2026");
    EXPECT_EQ(dialogo.lbLegendaDivergentes->Font.Color, form_->CkbDivergentes->Font.Color);
    EXPECT_EQ(dialogo.lbCaminho->Caption, base_);
    EXPECT_EQ(dialogo.Combo_Empresa->KeyValue().AsInteger(), 1);
    EXPECT_EQ(dialogo.B_Grava->Caption, "&Exportar");
    EXPECT_FALSE(dialogo.B_Novo->Visible);
  });
}

// Only invoices with a stored XML and not tied to a customer return are listed; the file goes to
// <base>/<CNPJ>/2024-03/NF<key>.xml with the stored bytes, and a second export leaves it as it is.
TEST_F(ExportarXmlTest, GravaOXmlNaPastaDoCnpjEDoMesDeEntrada) {
  NotaComXml(1);
  NotaComXml(2);
  Nota({.sequencial = 3});  // no stored XML
  NotaComXml(4);
  Execute("INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada) VALUES (1, 4)");
  const std::string arquivo = base_ + "/12345678000195/2024-03/NF" + Chave(1) + ".xml";
  Abre([&](TF_Nota_Entrada_ExportarXml& dialogo) {
    Periodo(dialogo);
    EXPECT_EQ(Listadas(dialogo), (std::set<int>{1, 2}));
    driver_.ExpectMessage("Não há notas fiscais selecionadas.", mrOk);
    dialogo.B_Grava->Click();

    dialogo.view_NotasEntrada->ClickCheck(0, dialogo.view_NotasEntradaCHECK);
    driver_.ExpectMessage("Deseja exportar o arquivo XML das Notas selecionadas?", mrYes);
    driver_.ExpectMessage("Arquivos exportados com sucesso no caminho \"" + base_ + "\"!", mrOk);
    dialogo.B_Grava->Click();
    EXPECT_EQ(Le(arquivo), "<nfeProc>original</nfeProc>");
    EXPECT_FALSE(std::filesystem::exists(base_ + "/12345678000195/2024-03/NF" + Chave(2) + ".xml"));
    dialogo.Q_Nota_Entrada.First();
    EXPECT_EQ(dialogo.Q_Nota_Entrada.FieldByName("CHECK").AsInteger(), 0);

    Execute("UPDATE korva_fis.mde_xmlnfe SET arquivo_xml = '<nfeProc>alterado</nfeProc>'");
    dialogo.AtualizaDados();
    dialogo.b_SelecionarTodos->Click();
    driver_.ExpectMessage("Deseja exportar o arquivo XML das Notas selecionadas?", mrYes);
    driver_.ExpectMessage("Arquivos exportados com sucesso no caminho \"" + base_ + "\"!", mrOk);
    dialogo.B_Grava->Click();
    EXPECT_EQ(Le(arquivo), "<nfeProc>original</nfeProc>");
    EXPECT_EQ(Le(base_ + "/12345678000195/2024-03/NF" + Chave(2) + ".xml"), "<nfeProc>alterado</nfeProc>");
  });
}

TEST_F(ExportarXmlTest, TodasAsEmpresasListaMasNaoExporta) {
  NotaComXml(1);
  NotaComXml(2, 2);
  Abre([&](TF_Nota_Entrada_ExportarXml& dialogo) {
    dialogo.Combo_Empresa->SelectKey(Variant(0));
    Periodo(dialogo);
    // A date change brings the browser's company back.
    EXPECT_EQ(Listadas(dialogo), std::set<int>{1});
    dialogo.Combo_Empresa->SelectKey(Variant(0));
    EXPECT_EQ(Listadas(dialogo), (std::set<int>{1, 2}));
    EXPECT_EQ(dialogo.lbCaminho->Caption, "");
    dialogo.b_SelecionarTodos->Click();
    driver_.ExpectMessage("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais.",
                          mrOk);
    dialogo.B_Grava->Click();
    dialogo.b_InverterSelecao->Click();
    dialogo.Q_Nota_Entrada.First();
    EXPECT_EQ(dialogo.Q_Nota_Entrada.FieldByName("CHECK").AsInteger(), 0);
  });
  EXPECT_FALSE(std::filesystem::exists(base_));
}

// A CNPJ that is not a plain folder name is refused before anything is written outside the base.
TEST_F(ExportarXmlTest, CnpjComBarraNaoSaiDaPastaBase) {
  Execute("UPDATE korva_fis.empresa SET cgc = '../12345678000195' WHERE codigo_empresa = 1");
  NotaComXml(1);
  Abre([&](TF_Nota_Entrada_ExportarXml& dialogo) {
    Periodo(dialogo);
    dialogo.b_SelecionarTodos->Click();
    driver_.ExpectMessage("Deseja exportar o arquivo XML das Notas selecionadas?", mrYes);
    dialogo.B_Grava->Click();
  });
  EXPECT_EQ(erros_.messages.size(), 1u);
  erros_.messages.clear();
  EXPECT_FALSE(std::filesystem::exists(base_ + "/../12345678000195"));
}

TEST_F(ExportarXmlTest, GerenciadorSoParaNotaComNFeERecarregaALista) {
  Nota({.sequencial = 1});
  Mostra();
  form_->btnLocaliza->Click();
  driver_.ExpectMessage("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", mrOk);
  form_->BtneDoc->Click();

  DocumentServiceFake servico;
  Execute("UPDATE korva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '" + std::to_string(servico.Port()) +
          "', edoc_grupo = 'g', edoc_usuario = 'u', edoc_senha = 's'");
  Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente) VALUES (70, 1, 'D', 0)");
  Execute("UPDATE korva_mat.nota_entrada SET id_nota_fiscal = 70 WHERE sequencial_nota_entrada = 1");
  form_->btnLocaliza->Click();
  std::string chamador;
  driver_.OnShowModal<edoc::TF_eDoc>([&](edoc::TF_eDoc& gerenciador) {
    chamador = gerenciador.vIdentificador;
    Execute("UPDATE korva_mat.nota_entrada SET valor_total = 321 WHERE sequencial_nota_entrada = 1");
    gerenciador.Close();
  });
  form_->BtneDoc->Click();
  EXPECT_EQ(chamador, "Ex_F_Nota_Entrada_Novo");
  EXPECT_DOUBLE_EQ(form_->Q_Nota_Entrada.FieldByName("VALOR_TOTAL").AsFloat(), 321);
}

}  // namespace
}  // namespace korva::test
