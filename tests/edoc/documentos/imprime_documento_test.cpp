// Document models printed from the database: the model the user may choose, its parameter
// controls, the rows of its query merged by LibreOffice into copies of its word-processor file
// (.odt, .docx, .doc, .rtf, plain text), the previews as PDF, the print on a CUPS queue of the
// test's own, and the refusals of a missing or unknown model and of a machine without LibreOffice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "edoc/documentos/editor_texto.h"
#include "edoc/documentos/f_imprime_documento.h"
#include "frame/print_forms/preview.h"
#include "platform/data/memory_dataset.h"
#include "platform/os/shell.h"
#include "platform/print/printers.h"
#include "platform/print/report_page.h"
#include "support/cups_queue.h"
#include "support/fixture_database.h"
#include "support/office_children.h"
#include "support/process.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

using edoc::TF_ImprimeDocumento;

std::string Le(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The model "contrato" in one of its formats: "Contrato de Prestação", then "Contratante:
// <<NOME>> de <<CIDADE>>." with the middle of <<NOME>> in bold (the file holds the placeholder
// in three formatting runs), then "Assina: <<ASSINANTE>>".
std::string ModeloContrato(const std::string& formato) {
  return Le(SourceDir() + "/tests/edoc/documentos/modelos/contrato." + formato);
}

// The text of a PDF, as pdftotext reads it.
std::string TextoPdf(const std::string& caminho) {
  return RunProcess({"/usr/bin/pdftotext", "-layout", caminho, "-"}).output;
}

class ImprimeDocumentoTest : public ::testing::Test {
 protected:
  ImprimeDocumentoTest() {
    for (const char* sql : {
             "INSERT INTO korva.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (1, 1)",
             "INSERT INTO korva.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (2, 2)",
             "INSERT INTO korva.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (1, '%')",
             "INSERT INTO korva.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (2, 'OUTRO')",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cidade) VALUES (1, 'Açougue São João', "
             "'Birigui')",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cidade) VALUES (2, 'Mercado Bom Preço', "
             "'Araçatuba')",
             "INSERT INTO korva.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, "
             "comando_sql) VALUES (1, 10, 'Clientes', 'SELECT c.razao_social nome, c.cidade, :assinante assinante "
             "FROM korva_fin.cliente c WHERE c.codigo_cliente IN (SELECT TO_NUMBER(caracter) FROM korva.clausula_in "
             "WHERE chave = 4) ORDER BY c.codigo_cliente')",
             "INSERT INTO korva.modelo_documento_parametro (id_modelo_documento_parametro, id_modelo_documento, nome, "
             "label, tipo, valor_default, tamanho, ordem) VALUES (1, 10, 'ASSINANTE', 'Assinante', 'Caracter', "
             "'Diretoria', 120, 1)",
             "INSERT INTO korva.modelo_documento_parametro (id_modelo_documento_parametro, id_modelo_documento, nome, "
             "label, tipo, tamanho, ordem) VALUES (2, 10, 'CLIENTES', 'Clientes', 'LISTA DE VALORES', 80, 4)",
             "INSERT INTO korva.modelo_documento_parametro (id_modelo_documento_parametro, id_modelo_documento, nome, "
             "label, tipo, tamanho, ordem) VALUES (3, 10, 'DATA', 'Data', 'Data', 90, 5)",
             "INSERT INTO korva.modelo_documento_parametro (id_modelo_documento_parametro, id_modelo_documento, nome, "
             "label, tipo, tamanho, ordem, parametro_interno) VALUES (4, 10, 'INTERNO', 'Interno', 'Caracter', 10, 6, "
             "1)",
         })
      db_.Execute(sql);
    Modelo(10, "Contrato de Prestação", "D", "contrato.docx", ModeloContrato("docx"), 1);
    Modelo(11, "Declaração de outro grupo", "D", "declaracao.rtf", ModeloContrato("rtf"), 2);
    Modelo(12, "Relatório", "R", "", "", 1);
    form_ = CreateForm<TF_ImprimeDocumento>();
    edoc::F_ImprimeDocumento = form_.get();
  }

  void Modelo(int id, const std::string& descricao, const std::string& tipo, const std::string& arquivo,
              const std::string& modelo, int pasta) {
    db_.Database().Connection().Execute(
        "INSERT INTO korva.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo, modelo, "
        "id_grupo_documento_pasta) VALUES (:id, :descricao, :tipo, :arquivo, :modelo, :pasta)",
        {{"ID", Variant(id)},
         {"DESCRICAO", Variant(descricao)},
         {"TIPO", Variant(tipo)},
         {"ARQUIVO", Variant(arquivo)},
         {"MODELO", Variant(Bytes(modelo.begin(), modelo.end()))},
         {"PASTA", Variant(pasta)}});
  }

  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  Owned<TF_ImprimeDocumento> form_;
};

TEST_F(ImprimeDocumentoTest, AModelBuildsTheControlsOfItsParameters) {
  form_->edtDocumento->SetText("10");
  form_->edtDocumentoExit(form_->edtDocumento);
  EXPECT_EQ(form_->lblDocumento->Caption, "Contrato de Prestação");
  // Three visible parameters, the list second: 25 + 25 + 25 + 28 + 25 pixels, rows at 0, 25, 75.
  EXPECT_EQ(form_->gbParametros->Height, 25 + 25 + 25 + 28 + 25);
  auto* assinante = dynamic_cast<TEdit*>(form_->FindDeep("ASSINANTE"));
  auto* clientes = dynamic_cast<TMemo*>(form_->FindDeep("CLIENTES"));
  auto* data = dynamic_cast<TDateEdit*>(form_->FindDeep("DATA"));
  ASSERT_NE(assinante, nullptr);
  ASSERT_NE(clientes, nullptr);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(assinante->Text(), "Diretoria");
  EXPECT_EQ(assinante->Top, 25);
  EXPECT_EQ(clientes->Top, 50);
  EXPECT_EQ(clientes->Tag, 4);
  EXPECT_EQ(clientes->Hint, "Pressione Ctrl+ENTER para adicionar itens");
  EXPECT_EQ(data->Top, 100);
  EXPECT_EQ(dynamic_cast<TEdit*>(form_->FindDeep("INTERNO")), nullptr);

  // The same number again keeps the controls and their values; another one rebuilds them.
  assinante->SetText("Gerência");
  form_->edtDocumentoExit(form_->edtDocumento);
  EXPECT_EQ(dynamic_cast<TEdit*>(form_->FindDeep("ASSINANTE"))->Text(), "Gerência");
  driver_.ExpectMessage("Atenção! Documento não localizado. Por favor verifique.", mrOk);
  form_->edtDocumento->SetText("11");
  EXPECT_THROW(form_->edtDocumentoExit(form_->edtDocumento), EAbort);
  EXPECT_EQ(dynamic_cast<TEdit*>(form_->FindDeep("ASSINANTE")), nullptr);
  EXPECT_EQ(form_->gbParametros->Height, 25);
}

TEST_F(ImprimeDocumentoTest, ThePreviewMergesEachRowIntoItsOwnCopyInOneLibreOffice) {
  OfficeStarts inicios;
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage("Processo Concluído!", mrOk);
  form_->VisualizaDocumentoSemTela(10, {{"CLIENTES", Variant("1\n2")}, {"ASSINANTE", Variant("Diretoria & Cia")}},
                                   form_->B_Visualiza);
  // The list went to IN-list 4, one row per line.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 4").AsInteger(), 2);
  const auto chamadas = shell.Calls();
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_EQ(std::filesystem::path(chamadas[0].path).filename(), "contrato-0.pdf");
  EXPECT_EQ(std::filesystem::path(chamadas[1].path).filename(), "contrato-1.pdf");
  const std::string primeira = TextoPdf(chamadas[0].path);
  const std::string segunda = TextoPdf(chamadas[1].path);
  EXPECT_NE(primeira.find("Contratante: Açougue São João de Birigui."), std::string::npos) << primeira;
  EXPECT_NE(segunda.find("Contratante: Mercado Bom Preço de Araçatuba."), std::string::npos) << segunda;
  EXPECT_NE(segunda.find("Assina: Diretoria & Cia"), std::string::npos) << segunda;
  // The preview leaves the copies open in the form's one LibreOffice, which closing the form ends:
  // the check that a word processor is there started it, the merge took it.
  EXPECT_EQ(form_->Editor.DocOpenOffice.size(), 2u);
  EXPECT_EQ(OfficeChildren(), 1u);
  EXPECT_EQ(inicios.Count(), 1u);
  // The next preview merges in that LibreOffice again, its copies in place of the first's.
  driver_.ExpectMessage("Processo Concluído!", mrOk);
  form_->VisualizaDocumentoSemTela(10, {{"CLIENTES", Variant("2")}}, form_->B_Visualiza);
  EXPECT_EQ(form_->Editor.DocOpenOffice.size(), 1u);
  EXPECT_EQ(shell.Calls().size(), 3u);
  EXPECT_EQ(inicios.Count(), 1u);
  form_.reset();
  EXPECT_EQ(OfficeChildren(), 0u);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(ImprimeDocumentoTest, PrintingQueuesEachCopyOnTheChosenPrinterWithTheCopiesAsked) {
  OfficeStarts inicios;
  CupsQueue fila;
  os::ScopedShellRecorder shell;
  form_->PrintDialog1->Copies = 2;
  driver_.ExpectPrintDialog(true);
  driver_.ExpectMessage("Processo Concluído!", mrOk);
  form_->ImprimeDocumentoSemTela(10, {{"CLIENTES", Variant("2")}}, form_->B_Imprime);
  const auto trabalhos = fila.Jobs();
  ASSERT_EQ(trabalhos.size(), 1u);
  EXPECT_EQ(trabalhos[0].copies, 2);
  EXPECT_TRUE(trabalhos[0].completed);  // the print waited for the queue to empty
  const std::string texto = TextoPdf(trabalhos[0].document);
  EXPECT_NE(texto.find("Contratante: Mercado Bom Preço de Araçatuba."), std::string::npos) << texto;
  EXPECT_TRUE(shell.Calls().empty());  // no preview of a print
  EXPECT_EQ(OfficeChildren(), 0u);     // the editors are closed after a print
  EXPECT_EQ(inicios.Count(), 1u);      // one LibreOffice served the print, from the check on

  // A cancelled print dialog prints nothing and says nothing.
  driver_.ExpectPrintDialog(false);
  form_->ImprimeDocumentoSemTela(10, {{"CLIENTES", Variant("2")}}, form_->B_Imprime);
  EXPECT_EQ(fila.Jobs().size(), 1u);
}

TEST_F(ImprimeDocumentoTest, WithoutLibreOfficeOnlyTheMissingSoftwareIsTold) {
  const char* anterior = std::getenv("KORVA_LIBREOFFICE");
  setenv("KORVA_LIBREOFFICE", (std::filesystem::path(form_->DiretorioTemp) / "sem-libreoffice").c_str(), 1);
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage("Não existe nenhum Software necessário para visualizar o documento!\n"
                        "Verifique a instalação do Microsoft Office ou OpenOffice",
                        mrOk);
  form_->VisualizaDocumentoSemTela(10, {{"CLIENTES", Variant("1")}}, form_->B_Visualiza);
  driver_.ExpectMessage("Não existe nenhum Software necessário para visualizar o documento!\n"
                        "Verifique a instalação do Microsoft Office ou OpenOffice",
                        mrOk);
  form_->ImprimeDocumentoSemTela(10, {{"CLIENTES", Variant("1")}}, form_->B_Imprime);
  if (anterior != nullptr) setenv("KORVA_LIBREOFFICE", anterior, 1);
  else unsetenv("KORVA_LIBREOFFICE");
  EXPECT_TRUE(shell.Calls().empty());
  EXPECT_EQ(OfficeChildren(), 0u);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

// A model's file name is data: one that points outside the temporary folder is refused as an
// unreachable model and nothing is written there.
TEST_F(ImprimeDocumentoTest, AFileNameLeavingTheTemporaryFolderIsRefused) {
  const std::string nome = "fora-" + std::to_string(::getpid()) + ".docx";
  db_.Execute("UPDATE korva.modelo_documento SET nome_arquivo = '../" + nome + "' WHERE id_modelo_documento = 10");
  const std::filesystem::path fora = std::filesystem::path(form_->DiretorioTemp).parent_path().parent_path() / nome;
  os::ScopedShellRecorder shell;
  // The cause under the form's message.
  driver_.ExpectMessage(std::string(edoc::kModeloOpenOfficeInacessivel) + "\nNome de arquivo inválido: \"../" + nome +
                            "\"",
                        mrOk);
  driver_.ExpectMessage("Processo Concluído!", mrOk);
  form_->VisualizaDocumentoSemTela(10, {{"CLIENTES", Variant("1")}}, form_->B_Visualiza);
  EXPECT_FALSE(std::filesystem::exists(fora)) << fora;
  EXPECT_TRUE(shell.Calls().empty());
}

// A model merged once is merged again: by the next form after the first one ended with its
// copies open (its LibreOffice gone, its lock files left behind), and by a second form while
// the first one's LibreOffice still has its copies open, as two clerks' sessions do at once. A
// model LibreOffice cannot read tells in Portuguese what failed under the form's message.
TEST_F(ImprimeDocumentoTest, AModelMergedOnceIsMergedAgainAfterwardsAndAtTheSameTime) {
  os::ScopedShellRecorder shell;
  const auto previa = [&](TF_ImprimeDocumento& form, const std::string& clientes) {
    edoc::F_ImprimeDocumento = &form;
    driver_.ExpectMessage("Processo Concluído!", mrOk);
    form.VisualizaDocumentoSemTela(10, {{"CLIENTES", Variant(clientes)}}, form.B_Visualiza);
  };
  previa(*form_, "1");
  form_.reset();  // ends its LibreOffice with the copy open
  Owned<TF_ImprimeDocumento> segundo = CreateForm<TF_ImprimeDocumento>();
  previa(*segundo, "2");
  ASSERT_EQ(segundo->Editor.DocOpenOffice.size(), 1u);  // kept open by the preview
  Owned<TF_ImprimeDocumento> terceiro = CreateForm<TF_ImprimeDocumento>();
  previa(*terceiro, "1\n2");
  EXPECT_EQ(OfficeChildren(), 2u);
  const auto chamadas = shell.Calls();
  ASSERT_EQ(chamadas.size(), 4u);
  const std::vector<std::string> esperados = {"Açougue São João", "Mercado Bom Preço", "Açougue São João",
                                              "Mercado Bom Preço"};
  for (size_t i = 0; i < chamadas.size(); ++i) {
    const std::string texto = TextoPdf(chamadas[i].path);
    EXPECT_NE(texto.find("Contratante: " + esperados[i]), std::string::npos) << i << "\n" << texto;
  }
  // Each merge wrote the model in a folder of its own.
  EXPECT_NE(std::filesystem::path(chamadas[1].path).parent_path(), std::filesystem::path(chamadas[2].path).parent_path());

  // A damaged file: what failed and what to check is told under the form's message in
  // Portuguese; what LibreOffice answered goes to the technical log.
  Modelo(13, "Danificado", "D", "danificado.docx", ModeloContrato("docx").substr(0, 200), 1);
  driver_.ExpectMessage(std::string(edoc::kModeloOpenOfficeInacessivel) +
                            "\nO LibreOffice não conseguiu abrir o documento: verifique se o arquivo é um documento "
                            "válido e se não está aberto em outro programa.",
                        mrOk);
  driver_.ExpectMessage("Processo Concluído!", mrOk);
  testing::internal::CaptureStderr();
  terceiro->VisualizaDocumentoSemTela(13, {}, terceiro->B_Visualiza);
  const std::string registro = testing::internal::GetCapturedStderr();
  EXPECT_NE(registro.find("korva [LibreOffice]: no object answered: null"), std::string::npos) << registro;
  segundo.reset();
  terceiro.reset();
  EXPECT_EQ(OfficeChildren(), 0u);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(ImprimeDocumentoTest, AMissingModelIsRefused) {
  driver_.ExpectMessage("Informe um modelo antes !!!", mrOk);
  form_->B_Visualiza->Click();
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

// A report model (TIPO "R"): its stored template filled by its query, whose parameter the user's
// control gives, previewed in the preview window, printed on the printer and in the copies the
// print dialog chose; a template naming a field its query lacks is told and nothing is printed.
TEST_F(ImprimeDocumentoTest, AReportModelIsTheReportItsTemplateMakesWithTheUsersParameters) {
  const std::string modelo =
      "object ppReport1: TppReport\n"
      "  DataPipeline = RBpp_Cliente\n"
      "  PrinterSetup.mmPaperHeight = 100000\n"
      "  PrinterSetup.mmPaperWidth = 100000\n"
      "  DataPipelineName = 'Cliente'\n"
      "  object ppTitleBand1: TppTitleBand\n"
      "    mmHeight = 10000\n"
      "    object ppLabel1: TppLabel\n"
      "      Caption = 'Contrato de Fornecimento'\n"
      "      mmHeight = 5000\n"
      "      mmWidth = 60000\n"
      "    end\n"
      "  end\n"
      "  object ppDetailBand1: TppDetailBand\n"
      "    mmHeight = 5000\n"
      "    object ppDBText1: TppDBText\n"
      "      DataField = 'NOME'\n"
      "      mmHeight = 5000\n"
      "      mmWidth = 50000\n"
      "    end\n"
      "    object ppDBText2: TppDBText\n"
      "      DataField = 'CIDADE'\n"
      "      mmHeight = 5000\n"
      "      mmLeft = 55000\n"
      "      mmWidth = 30000\n"
      "    end\n"
      "  end\n"
      "end\n";
  db_.Execute("DELETE FROM korva.modelo_documento WHERE id_modelo_documento = 12");
  Modelo(12, "Contrato de Fornecimento", "R", "", modelo, 1);
  db_.Execute("INSERT INTO korva.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, "
              "comando_sql) VALUES (12, 12, 'Cliente', 'SELECT razao_social nome, cidade FROM korva_fin.cliente "
              "WHERE codigo_cliente = :CODIGO')");
  db_.Execute("INSERT INTO korva.modelo_documento_parametro (id_modelo_documento_parametro, id_modelo_documento, "
              "nome, label, tipo, valor_default, tamanho, ordem) VALUES (12, 12, 'CODIGO', 'Cliente', 'Numérico', "
              "'1', 60, 1)");
  std::vector<std::string> vistos;
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    preview.ppViewer1->Produce();
    vistos = preview.ppViewer1->Rendered().pages.at(0).Texts();
    EXPECT_EQ(preview.ppViewer1->Rendered().documentName, "Contrato de Fornecimento");
    preview.Close();
  });
  // The user's control, as the screen builds it.
  form_->edtDocumento->SetText("12");
  form_->edtDocumentoExit(form_->edtDocumento);
  auto* codigo = dynamic_cast<TEdit*>(form_->FindDeep("CODIGO"));
  ASSERT_NE(codigo, nullptr);
  EXPECT_EQ(codigo->Text(), "1");
  codigo->SetText("2");
  form_->B_Visualiza->Click();
  EXPECT_EQ(vistos, (std::vector<std::string>{"Contrato de Fornecimento", "Mercado Bom Preço", "Araçatuba"}));
  EXPECT_TRUE(form_->Consulta("Cliente") == nullptr);  // discarded after the preview

  auto spooler = std::make_shared<print::MemorySpooler>();
  spooler->AddPrinter("Laser");
  spooler->SetDefaultPrinter("Laser");
  print::SetSpooler(spooler);
  os::ScopedShellRecorder shell;
  form_->PrintDialog1->Copies = 2;
  driver_.ExpectPrintDialog(true);
  form_->ImprimeDocumentoSemTela(12, {{"CODIGO", Variant(1)}}, form_->B_Imprime);
  // A cancelled dialog prints nothing.
  driver_.ExpectPrintDialog(false);
  form_->ImprimeDocumentoSemTela(12, {{"CODIGO", Variant(1)}}, form_->B_Imprime);
  print::SetSpooler(nullptr);
  const auto chamadas = shell.Calls();
  ASSERT_EQ(chamadas.size(), 2u);
  for (const auto& chamada : chamadas) {
    EXPECT_EQ(chamada.verb, "print");
    EXPECT_EQ(chamada.printer, "Laser");
    const std::string texto = TextoPdf(chamada.path);
    EXPECT_NE(texto.find("Açougue São João"), std::string::npos) << texto;
  }

  db_.Execute("UPDATE korva.modelo_documento_query SET comando_sql = 'SELECT razao_social nome FROM "
              "korva_fin.cliente WHERE codigo_cliente = :CODIGO' WHERE id_modelo_documento_query = 12");
  os::ScopedShellRecorder semImpressao;
  form_->B_Visualiza->Click();
  ASSERT_EQ(erros_.messages.size(), 1u);
  EXPECT_EQ(erros_.messages[0],
            "O modelo de relatório Contrato de Fornecimento não pode ser impresso: o campo CIDADE do componente "
            "ppDBText2 (TppDBText) não existe no pipeline Cliente.");
  EXPECT_TRUE(form_->Consulta("Cliente") == nullptr);
  EXPECT_TRUE(semImpressao.Calls().empty());
  EXPECT_EQ(vistos.size(), 3u);
}

// The demo's contract, a report model of one parameter: the CT-e typed in its control, or, left
// blank as the CT-e documents leave it, the CT-e of IN-list 17.
TEST(ImprimeDocumentoDemoTest, TheDemoContractPrintsTheCTeOfItsParameter) {
  FixtureDatabase db({}, "Data_Base", true);
  TestDriver driver;
  ExceptionRecorder erros;
  Owned<TF_ImprimeDocumento> form = CreateForm<TF_ImprimeDocumento>();
  edoc::F_ImprimeDocumento = form.get();
  std::vector<std::vector<std::string>> vistos;
  driver.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    preview.ppViewer1->Produce();
    vistos.push_back(preview.ppViewer1->Rendered().pages.at(0).Texts());
    preview.Close();
  });
  form->VisualizaDocumentoSemTela(3, {{"ID_CTE", Variant(101)}}, form->B_Visualiza);
  db.Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (17, 101)");
  form->VisualizaDocumentoSemTela(3, {{"ID_CTE", Variant("")}}, form->B_Visualiza);
  ASSERT_EQ(vistos.size(), 2u);
  for (const auto& textos : vistos) {
    for (const char* texto : {"CONTRATO DE PRESTAÇÃO DE SERVIÇO DE TRANSPORTE", "Transportes Rápidos Ltda",
                              "Birigui/SP", "Curitiba/PR", "R$ 13.500,00"})
      EXPECT_NE(std::find(textos.begin(), textos.end(), texto), textos.end()) << texto;
  }
  EXPECT_TRUE(erros.messages.empty()) << erros.messages.front();
}

// Every word-processor format a model is kept in, merged in one LibreOffice: three rows give
// three copies, each with its row's values, the placeholder that bold splits in the middle
// included, and the file itself is left as it was.
TEST(EditorTextoTest, EveryFormatMergesEachRowIntoItsCopy) {
  TempDir pasta;
  TestDriver driver;
  data::MemoryDataSet linhas;
  linhas.AddField("nome", data::ftString, 60);
  linhas.AddField("CIDADE", data::ftString, 60);
  linhas.AddField("ASSINANTE", data::ftString, 60);
  linhas.CreateDataSet();
  const std::vector<std::vector<std::string>> valores = {
      {"Açougue São João", "Birigui", "Diretoria"}, {"Mercado Bom Preço", "Araçatuba", "Gerência"},
      {"Casa de Carnes <Silva>", "Penápolis", "Sócio & Filho"}};
  for (const auto& v : valores) linhas.AppendRecord({Variant(v[0]), Variant(v[1]), Variant(v[2])});
  edoc::TOpenOffice editor;
  ASSERT_TRUE(editor.Inicia());
  for (const char* formato : {"odt", "docx", "doc", "rtf"}) {
    const std::string modelo = pasta.File(std::string("contrato.") + formato);
    {
      std::ofstream saida(modelo, std::ios::binary);
      saida << ModeloContrato(formato);
    }
    size_t indice = 0;
    for (linhas.First(); !linhas.Eof(); linhas.Next(), ++indice) {
      editor.Abre(modelo, indice, true);
      editor.Mescla(indice, linhas);
      const std::string pdf = pasta.File(std::string(formato) + "-" + std::to_string(indice) + ".pdf");
      editor.ExportaPdf(indice, pdf);
      const std::string texto = TextoPdf(pdf);
      const auto& v = valores[indice];
      EXPECT_NE(texto.find("Contratante: " + v[0] + " de " + v[1] + "."), std::string::npos) << formato << "\n" << texto;
      EXPECT_NE(texto.find("Assina: " + v[2]), std::string::npos) << formato << "\n" << texto;
      EXPECT_EQ(texto.find("<<"), std::string::npos) << formato << "\n" << texto;
    }
    EXPECT_EQ(Le(modelo), ModeloContrato(formato)) << formato;
  }
  // A damaged package is refused as LibreOffice refuses it, and the office goes on serving.
  const std::string danificado = pasta.File("danificado.docx");
  {
    std::ofstream saida(danificado, std::ios::binary);
    saida << ModeloContrato("docx").substr(0, 200);
  }
  EXPECT_THROW(editor.Abre(danificado, 3, true), office::EOfficeError);
  editor.Abre(pasta.File("contrato.odt"), 3, true);
  EXPECT_TRUE(editor.Aberta(3));
  EXPECT_EQ(OfficeChildren(), 1u);
  editor.Fecha();
  EXPECT_EQ(OfficeChildren(), 0u);
  EXPECT_FALSE(editor.Iniciado());
}

}  // namespace
}  // namespace korva::test
