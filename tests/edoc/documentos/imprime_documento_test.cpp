// Document models printed from the database: the model the user may choose, its parameter
// controls, the rows of its query merged into copies of its OpenDocument file for preview, and
// the print of each copy; the refusals of a missing or unknown model.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "edoc/documentos/editor_texto.h"
#include "edoc/documentos/f_imprime_documento.h"
#include "platform/os/shell.h"
#include "platform/print/zip_package.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using edoc::TF_ImprimeDocumento;

// A small OpenDocument text whose paragraphs hold `paragrafos`.
std::string Odt(const std::vector<std::string>& paragrafos) {
  std::string corpo;
  for (const std::string& p : paragrafos) corpo += "<text:p>" + p + "</text:p>";
  return print::WriteZip(
      {{"mimetype", "application/vnd.oasis.opendocument.text", true},
       {"content.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>" +
            corpo + "</office:text></office:body></office:document-content>"},
       {"styles.xml", "<?xml version=\"1.0\"?><office:document-styles/>"}});
}

std::string Le(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    Modelo(10, "Contrato de Prestação", "D", "contrato.odt", Odt({"Contratante: &lt;&lt;NOME&gt;&gt; de "
                                                                  "&lt;&lt;CIDADE&gt;&gt;.",
                                                                  "Assina: &lt;&lt;ASSINANTE&gt;&gt;"}),
           1);
    Modelo(11, "Declaração de outro grupo", "D", "declaracao.odt", Odt({"x"}), 2);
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

TEST_F(ImprimeDocumentoTest, ThePreviewMergesEachRowIntoItsOwnCopy) {
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage("Processo Concluído!", mrOk);
  form_->VisualizaDocumentoSemTela(10, {{"CLIENTES", Variant("1\n2")}, {"ASSINANTE", Variant("Diretoria & Cia")}},
                                   form_->B_Visualiza);
  // The list went to IN-list 4, one row per line.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 4").AsInteger(), 2);
  const auto chamadas = shell.Calls();
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_EQ(std::filesystem::path(chamadas[0].path).filename(), "contrato-0.odt");
  EXPECT_EQ(std::filesystem::path(chamadas[1].path).filename(), "contrato-1.odt");
  edoc::TEditorTexto leitor;
  leitor.Inicia();
  leitor.Abre(chamadas[1].path, 0);
  EXPECT_EQ(leitor.Paragrafos(0),
            (std::vector<std::string>{"Contratante: Mercado Bom Preço de Araçatuba.", "Assina: Diretoria & Cia"}));
  // The model's file on disk stays unmerged.
  leitor.Abre(form_->DiretorioTemp + "contrato.odt", 1);
  EXPECT_EQ(leitor.Paragrafos(1)[0], "Contratante: <<NOME>> de <<CIDADE>>.");
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(ImprimeDocumentoTest, PrintingSendsEachCopyToThePrinterAsPdf) {
  os::ScopedShellRecorder shell;
  driver_.ExpectPrintDialog(true);
  driver_.ExpectMessage("Processo Concluído!", mrOk);
  form_->ImprimeDocumentoSemTela(10, {{"CLIENTES", Variant("2")}}, form_->B_Imprime);
  const auto chamadas = shell.Calls();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].verb, "print");
  EXPECT_EQ(Le(chamadas[0].path).substr(0, 5), "%PDF-");
  EXPECT_EQ(form_->OpenOffice.Copias(), 0u);  // the editors are closed after a print

  // A cancelled print dialog prints nothing and says nothing.
  driver_.ExpectPrintDialog(false);
  form_->ImprimeDocumentoSemTela(10, {{"CLIENTES", Variant("2")}}, form_->B_Imprime);
  EXPECT_EQ(shell.Calls().size(), 1u);
}

TEST_F(ImprimeDocumentoTest, MissingAndReportModelsAreRefused) {
  driver_.ExpectMessage("Informe um modelo antes !!!", mrOk);
  form_->B_Visualiza->Click();
  form_->edtDocumento->SetText("12");
  form_->edtDocumentoExit(form_->edtDocumento);
  form_->B_Visualiza->Click();
  ASSERT_EQ(erros_.messages.size(), 1u);
  EXPECT_EQ(erros_.messages[0], "Modelos de relatório (gerador de relatórios) não disponíveis.");
}

TEST(ZipPackage, PartsSurviveARoundTrip) {
  const std::string pacote = print::WriteZip({{"mimetype", "application/x", true}, {"a/b.xml", std::string(5000, 'x')}});
  EXPECT_TRUE(print::LooksLikeZip(pacote));
  const auto partes = print::ReadZip(pacote);
  ASSERT_EQ(partes.size(), 2u);
  EXPECT_EQ(partes[0].name, "mimetype");
  EXPECT_TRUE(partes[0].stored);
  EXPECT_EQ(partes[1].data, std::string(5000, 'x'));
  EXPECT_LT(pacote.size(), 1000u);
  EXPECT_THROW(print::ReadZip("texto"), Exception);
  EXPECT_THROW(print::ReadZip(pacote.substr(0, pacote.size() / 2)), Exception);
}

// A 4-byte little-endian number of a package, read and written in place.
uint32_t Numero(const std::string& pacote, size_t posicao) {
  uint32_t valor = 0;
  for (int i = 3; i >= 0; --i) valor = (valor << 8) | static_cast<unsigned char>(pacote[posicao + static_cast<size_t>(i)]);
  return valor;
}

void Grava(std::string& pacote, size_t posicao, uint32_t valor, int bytes = 4) {
  for (int i = 0; i < bytes; ++i) pacote[posicao + static_cast<size_t>(i)] = static_cast<char>((valor >> (8 * i)) & 0xFF);
}

// A model file damaged where a disk, a transfer or a hand would damage it: each is refused as a
// package, none read as other content than it was written with, and a declared size never makes
// room for more than the data holds.
TEST(ZipPackage, DamagedPackagesAreRefused) {
  const std::string conteudo = "<office:text>" + std::string(3000, 'p') + "</office:text>";
  const std::string bom = print::WriteZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                                           {"content.xml", conteudo}});
  const size_t diretorio = bom.find(std::string("PK\x01\x02", 4));
  const size_t segunda = bom.find(std::string("PK\x01\x02", 4), diretorio + 4);  // content.xml's entry
  const size_t fim = bom.rfind(std::string("PK\x05\x06", 4));
  ASSERT_NE(segunda, std::string::npos);
  const struct {
    const char* dano;
    std::function<void(std::string&)> danifica;
  } casos[] = {
      {"a byte of the stored part changed", [&](std::string& p) { p[p.find("opendocument")] = 'O'; }},
      {"the part's checksum changed", [&](std::string& p) { Grava(p, segunda + 16, Numero(p, segunda + 16) ^ 1); }},
      {"a declared size of 4 GB", [&](std::string& p) { Grava(p, segunda + 24, 0xFFFFFF00u); }},
      {"a declared size one byte short", [&](std::string& p) { Grava(p, segunda + 24, Numero(p, segunda + 24) - 1); }},
      {"a declared size one byte long", [&](std::string& p) { Grava(p, segunda + 24, Numero(p, segunda + 24) + 1); }},
      {"entries that hold the same bytes over and over",
       [&](std::string& p) {
         // The directory names content.xml's entry 60 times.
         const std::string entrada = p.substr(segunda, fim - segunda);
         std::string repetido;
         for (int i = 0; i < 60; ++i) repetido += entrada;
         std::string fimDiretorio = p.substr(fim);
         Grava(fimDiretorio, 8, 60, 2);
         Grava(fimDiretorio, 10, 60, 2);
         Grava(fimDiretorio, 12, static_cast<uint32_t>(repetido.size()));
         Grava(fimDiretorio, 16, static_cast<uint32_t>(segunda));
         p = p.substr(0, segunda) + repetido + fimDiretorio;
       }},
  };
  for (const auto& caso : casos) {
    std::string pacote = bom;
    caso.danifica(pacote);
    EXPECT_THROW(print::ReadZip(pacote), Exception) << caso.dano;
  }
  const auto partes = print::ReadZip(bom);
  ASSERT_EQ(partes.size(), 2u);
  EXPECT_EQ(partes[1].data, conteudo);
}

}  // namespace
}  // namespace korva::test
