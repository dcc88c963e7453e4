// Two purchasing clerks import the same supplier NF-e from its file at once, each a korva-host run
// process on the demo database of either engine: both open it while neither has booked it; the
// one who imports first books it with its payables; the other, whose save had looked for the key
// already, is asked whether to write an invoice like the booked one, says yes, and is told under
// the write lock that the key is booked, writing nothing.
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "reliability/clerks_engines.h"
#include "services/izor/xml_store_service.h"
#include "support/repositorio_notas_demo.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

constexpr const char* kChave = "50261266777888000181550010000045211452145213";

// The save's question of an invoice like this one, asked before its transaction begins and after
// its first look for the key.
constexpr const char* kAntesDaGravacao = "\"NOTA_ENTRADA\", 0) = ";

class SupplierImportClerksTest : public ClerksEnginesTest {
 protected:
  void SetUp() override {
    ClerksEnginesTest::SetUp();
    if (IsSkipped()) return;
    tela_ = "ex_importacao_xml_entrada";
    // The demo company's NF-e keys are checked in the XML store, which holds the demo's notes.
    CopiaNotasDoDemo(dir_.Path() / "repositorio");
    repositorio_.emplace(0, (dir_.Path() / "repositorio").string());
    setenv("KORVA_IZOR_HOST", repositorio_->BaseUrl().c_str(), 1);
    arquivo_ = dir_.File(std::string(kChave) + "-nfe.xml");
    std::filesystem::copy_file(SourceDir() + "/scripts/roteiros/jornada4/" + kChave + "-nfe.xml", arquivo_);
  }
  void TearDown() override { unsetenv("KORVA_IZOR_HOST"); }

  // A clerk who opens the file, gives today's entry and category 1 and imports; `desfecho` is what
  // the clerk is told.
  std::string Importa(const std::string& hoje, const std::string& desfecho) const {
    return "open " + arquivo_ + "\n"
           "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
           "type edt_Data = " + hoje + "\n"
           "type edt_CategoriaEntrada = 1\n"
           "key edt_CategoriaEntrada Tab\n"
           "click B_Grava\n" + desfecho;
  }

  std::optional<services::XmlStoreService> repositorio_;
  std::string arquivo_;
};

TEST_P(SupplierImportClerksTest, TwoClerksImportingOneFileAtOnceBookItOnce) {
  const std::string hoje = Scalar("SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') FROM DUAL").AsString();
  std::vector<std::string> parada = Espera();
  parada.insert(parada.end(), {"--stop-at-sql", kAntesDaGravacao});
  auto primeiro = Clerk(Importa(hoje, "message-containing Yes Já existe uma Nota Fiscal lançada com os dados "
                                      "informados\n"
                                      "error Erro ao importar nota 4521 - Uma nota de entrada com esta chave de acesso "
                                      "já existe cadastrada no sistema\n"
                                      "close\n"),
                        parada);
  ASSERT_TRUE(primeiro->WaitStopped()) << primeiro->Output();
  auto segundo = Clerk(Importa(hoje, "message OK Documento 4521 - Dados Importados com sucesso.\n"
                                     "form TF_Nota_Entrada_Detalhe_Novo\n"
                                     "close\n"),
                       Espera());
  ExpectFinished(*segundo);
  primeiro->Continue();
  ExpectFinished(*primeiro);

  EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM korva_mat.nota_entrada WHERE chave_acesso_nfe = '") + kChave + "'"),
            1);
  EXPECT_EQ(Scalar("SELECT LISTAGG(t.numero_titulo || ':' || t.valor, ',') WITHIN GROUP (ORDER BY t.numero_titulo) "
                   "FROM korva_fin.titulo_pagar t, korva_mat.nota_entrada n "
                   "WHERE n.sequencial_nota_entrada = t.sequencial_nota_entrada AND n.nota_entrada = 4521")
                .AsString(),
            "4521-1:15000,4521-2:15000");
  EXPECT_EQ(Deadlocks(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, SupplierImportClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         NomeMotor);

}  // namespace
}  // namespace korva::test
