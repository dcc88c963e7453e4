// The access key of an inbound NF-e looked up in the XML store of the notes addressed to the
// company, played through the shipped libfaturel.so with korva-host run on the demo database as
// shipped, against the XML store's stand-in holding the demo's notes (scripts/servicos-notas): the
// clerk types Boi Gordo's note on the inbound-invoice screen; its key found cancelled is refused,
// the authorised one is accepted; with the document service's stand-in a key the store lacks is
// synchronised once; a store that is down is told.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "services/edoc/document_service.h"
#include "services/izor/xml_store_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/repositorio_notas_demo.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

constexpr const char* kAutorizada = "50261266777888000181550010000045211452145213";

class NotaEntradaRepositorioXmlRunTest : public testing::Test {
 protected:
  NotaEntradaRepositorioXmlRunTest() : db_(true) {
    test::CopiaNotasDoDemo(pasta_.Path());
    repositorio_.emplace(0, pasta_.Path().string());
    setenv("KORVA_IZOR_HOST", repositorio_->BaseUrl().c_str(), 1);
  }
  ~NotaEntradaRepositorioXmlRunTest() override { unsetenv("KORVA_IZOR_HOST"); }

  // The purchasing clerk types Boi Gordo's NF-e with the key, in the raw-material purchases; the
  // script then stands on the detail.
  static std::string TipoANota(const std::string& chave, const std::string& numero, const std::string& emissao) {
    return "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
           "form TF_Nota_Entrada_Novo\n"
           "click B_Novo\n"
           "form TF_Nota_Entrada_Detalhe_Novo\n"
           "type DBEdit28 = 1\n"
           "type DBEdit1 = 61\n"
           "type DBEditNotaEntrada = " + numero + "\n"
           "type dbDataEmissao = " + emissao + "\n"
           "type DBEditChaveAcesso = " + chave + "\n";
  }
  // The same, then `desfecho`, and the detail left without saving.
  test::ProcessResult Digita(const std::string& chave, const std::string& numero, const std::string& emissao,
                             const std::string& desfecho) {
    return db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                   TipoANota(chave, numero, emissao) + desfecho +
                       "close\n"
                       "message No Dados alterados. Deseja gravar o registro?\n"
                       "form TF_Nota_Entrada_Novo\n"
                       "close\n");
  }

  test::TempDir pasta_;
  std::optional<services::XmlStoreService> repositorio_;
  test::HostDatabase db_;
};

TEST_F(NotaEntradaRepositorioXmlRunTest, ACancelledNoteIsRefusedAndAnAuthorisedOneAccepted) {
  const auto run = db_.Run(test::FaturelLibrary(), "ex_nota_entrada", test::Roteiro("repositorio_xml.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("roteiro concluído"), std::string::npos);
  EXPECT_EQ(repositorio_->Parametro("grupo"), "KorvaDemo");
  EXPECT_EQ(repositorio_->Parametro("cnpj"), "11222333000181");
  // The last key looked up is the authorised note's, which is not refused.
  EXPECT_EQ(repositorio_->Parametro("customwhere"), std::string(" chave like '") + kAutorizada + "'");
  EXPECT_EQ(run.output.find("Não é permitido gravar essa Nota pois ela se encontra AUTORIZADA"), std::string::npos);
}

// With the document service's stand-in as well, handing the store what the tax authority holds
// for the company: a key the store lacks and the authority holds is found after one
// synchronisation and accepted; a key neither holds is told not found after one synchronisation.
TEST_F(NotaEntradaRepositorioXmlRunTest, AKeyTheStoreLacksIsSynchronisedOnceThenAcceptedOrToldNotFound) {
  const std::filesystem::path edoc = pasta_.Path() / "edoc";
  std::filesystem::create_directories(edoc / "destinadas");
  for (const auto& nota : std::filesystem::directory_iterator(test::SourceDir() + "/scripts/servicos-destinadas"))
    std::filesystem::copy_file(nota.path(), edoc / "destinadas" / nota.path().filename());
  services::DocumentService documentos("|", 0, edoc.string());
  documentos.SetCredenciais(services::DocumentService::kGrupoDemonstracao,
                            services::DocumentService::kUsuarioDemonstracao,
                            services::DocumentService::kSenhaDemonstracao);
  documentos.SetRepositorioXml(pasta_.Path().string());
  db_.Sql("UPDATE korva_nfe.parametros SET xml_porta = '" + std::to_string(documentos.Port()) +
          "' WHERE codigo_empresa = 1");

  const auto sincronizacoes = [&documentos] {
    int n = 0;
    for (const auto& pedido : documentos.Requests()) n += pedido.path == "/ManagerAPIWeb/nfe/envia";
    return n;
  };
  // Boi Gordo's note 4523 reached the authority after the store's last synchronisation.
  const std::string chegou = "50261266777888000181550010000045231452345233";
  auto run = Digita(chegou, "4523", "12/12/2026", "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(sincronizacoes(), 1);
  EXPECT_TRUE(std::filesystem::exists(pasta_.Path() / "notas" / (chegou + "-nfe.xml")));
  EXPECT_EQ(repositorio_->Parametro("customwhere"), " chave like '" + chegou + "'");

  // A key of a note nobody issued: one synchronisation finds nothing new, the second search
  // nothing either.
  const std::string ninguem = "50261266777888000181550010000045241452445243";
  run = Digita(ninguem, "4524", "12/12/2026",
               "message-containing OK Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram "
               "sincronizados!\n"
               "expect lblResultadoSefaz = Nota não localizada na SEFAZ! Tente a opção Sincronizar!\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(sincronizacoes(), 2);
}

// The store down: told by name, and the key not checked refuses the save, whatever the note's
// state in the store.
TEST_F(NotaEntradaRepositorioXmlRunTest, AStoreThatIsDownIsToldAndTheUncheckedKeyIsNotSaved) {
  repositorio_->Stop();
  const std::string cancelada = "50261266777888000181550010000045221452245223";
  const auto run = db_.Run(
      test::FaturelLibrary(), "ex_nota_entrada",
      TipoANota(cancelada, "4522", "11/12/2026") +
      "error O repositório de XML (IZOR) não respondeu: a chave de acesso não pôde ser verificada.\n"
      "expect lblResultadoSefaz = Chave de acesso não verificada: O repositório de XML (IZOR) não respondeu.\n"
      "click B_Grava\n"
      "message-containing OK Não é permitido gravar essa Nota com a Chave de acesso " + cancelada +
          " pois ela se encontra com a situação NÃO VERIFICADA, na SEFAZ! Por favor,verifique! O repositório de XML "
          "(IZOR) não respondeu\n"
          "close\n"
          "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
          "message No Dados alterados. Deseja gravar o registro?\n"
          "form TF_Nota_Entrada_Novo\n"
          "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_mat.nota_entrada WHERE nota_entrada = 4522"), "0");
}

TEST_F(NotaEntradaRepositorioXmlRunTest, AGroupTheStoreDoesNotKeepIsItsFault) {
  repositorio_->SetGrupo("OutroGrupo");
  const auto run = Digita(kAutorizada, "4521", "10/12/2026", "error Grupo não cadastrado no repositório de XML: \"KorvaDemo\".\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace korva
