// The manager's "Certificados" button in each library, on the demo company's manual invoice typed
// and authorised through libfaturel.so: Faturel's manager opened from the manual-invoice list and
// Notarel's opened from the issued-notes screen both hand the authorised note to the certificate
// form, which previews the configured transit guide with the note's products (on the demo as
// shipped, its certificate and its guide); once the note is cancelled in the same manager, the
// button refuses it and no form opens.
#include <gtest/gtest.h>

#include <string>

#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

using test::Roteiro;

// How each library's clerk reaches the note's manager, and leaves the screen afterwards.
struct Biblioteca {
  const char* nome;
  std::string (*library)();
  const char* entry;
  const char* abre;
  const char* fecha;
};

const char* const kAbreFaturel = R"(form TF_Nota_Avulsa
check CkbEmitidas on
click B_Localiza
grid DBGrid1 row 1
click b_eDoc
)";
const char* const kFechaFaturel = "form TF_Nota_Avulsa\nclose\n";
const char* const kAbreNotarel = R"(form TF_NotasFiscais
check CkbEmitidas on
click B_Localiza
grid DBGrid1 row 1
click Btn_Edoc
)";
const char* const kFechaNotarel = "form TF_NotasFiscais\nclose\n";

// The certificate form for the authorised note, the document `tipo` chosen and previewed.
std::string Certificado(const std::string& tipo) {
  return "form TF_eDoc\nclick BtnCertificados\nform TF_Rel_Nota_Avulsa_Certificado_Inspecao\nselect rgTipoDocumento = " +
         tipo + "\ntype Memo1 = MANTER CONGELADO\nclick B_Visualiza\nclose\nform TF_eDoc\nclose\n";
}

// The note cancelled in the manager, then the button pressed on it.
const char* const kCanceladaRecusada = R"(form TF_eDoc
click btnCancela
message Yes Deseja realmente Cancelar esta(s) NFe(s)?
form TF_eDocCancelamento
type MemoJustificativaCancelamento = Nota emitida em duplicidade para o cliente
click B_OK
form TF_eDoc
expect DBTextSituacao = Cancelada
click BtnCertificados
message-containing OK pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência!
close
)";

class CertificadosRunTest : public testing::TestWithParam<Biblioteca> {
 protected:
  CertificadosRunTest() : db_(true) {
    db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico_.Port()) +
            " WHERE codigo_empresa = 1");
    for (const char* roteiro : {"jornada2/nota_avulsa.txt", "jornada2/envio.txt"}) {
      auto run = db_.Run(test::FaturelLibrary(), "ex_nota_avulsa", Roteiro(roteiro));
      EXPECT_EQ(run.exitCode, 0) << run.output;
    }
    const std::string numero = db_.Sql("SELECT nota_saida FROM korva_mat.nota_saida WHERE origem = 'M'");
    const std::string valores = numero.substr(numero.find('\n') + 1);
    nota_ = valores.substr(0, valores.find('\n'));
  }

  // The clerk's script on the library's screen, from the note's manager to leaving the screen.
  test::ProcessResult Joga(const std::string& passos, const std::string& saida) {
    const Biblioteca& b = GetParam();
    return db_.Run(b.library(), b.entry, std::string(b.abre) + passos + b.fecha, {"--out", saida});
  }

  services::DocumentService servico_;
  test::TempDir dir_;
  test::HostDatabase db_;
  std::string nota_;
};

TEST_P(CertificadosRunTest, TheManagerPrintsTheAuthorisedNotesGuideFromTheCertificateForm) {
  db_.Sql("UPDATE korva.config_korva SET imprime_guia_transito = 'ex_impressao_guia_transito_Ferunto'");
  const std::string saida = dir_.File("guia");
  auto run = Joga(Certificado("Guia Trânsito"), saida);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("print job: " + saida + "/RDprint1.pdf"), std::string::npos) << run.output;
  auto texto = test::RunProcess({"/usr/bin/pdftotext", "-layout", saida + "/RDprint1.pdf", "-"});
  ASSERT_EQ(texto.exitCode, 0) << texto.output;
  for (const char* esperado : {"Picanha bovina resfriada", "Alcatra bovina resfriada", "MANTER CONGELADO"})
    EXPECT_NE(texto.output.find(esperado), std::string::npos) << esperado << "\n" << texto.output;
}

// The demo company as shipped names its certificate and guide layouts: each prints the note's
// products, and the manager's button is no dead end.
TEST_P(CertificadosRunTest, OnTheDemoTheCertificateAndTheGuidePrintWithTheLayoutsItNames) {
  for (const char* tipo : {"Certificado Sanitário", "Guia Trânsito"}) {
    SCOPED_TRACE(tipo);
    const std::string saida = dir_.File(std::string("demo-") + (tipo[0] == 'C' ? "certificado" : "guia"));
    auto run = Joga(Certificado(tipo), saida);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("Não foi possível executar a impressão"), std::string::npos) << run.output;
    ASSERT_NE(run.output.find("print job: " + saida + "/RDprint1.pdf"), std::string::npos) << run.output;
    auto texto = test::RunProcess({"/usr/bin/pdftotext", "-layout", saida + "/RDprint1.pdf", "-"});
    ASSERT_EQ(texto.exitCode, 0) << texto.output;
    for (const char* esperado : {"Picanha bovina resfriada", "Alcatra bovina resfriada"})
      EXPECT_NE(texto.output.find(esperado), std::string::npos) << esperado << "\n" << texto.output;
  }
}

TEST_P(CertificadosRunTest, TheManagerRefusesANoteNoLongerAuthorised) {
  auto run = Joga(kCanceladaRecusada, dir_.File("recusa"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Não é permitido a impressão dos Documentos da(s) nota(s) " + nota_ + " pois"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("TF_Rel_Nota_Avulsa_Certificado_Inspecao"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Bibliotecas, CertificadosRunTest,
    testing::Values(Biblioteca{"Faturel", &test::FaturelLibrary, "ex_nota_avulsa", kAbreFaturel, kFechaFaturel},
                    Biblioteca{"Notarel", &test::NotarelLibrary, "Ex_F_NotasFiscais", kAbreNotarel, kFechaNotarel}),
    [](const testing::TestParamInfo<Biblioteca>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace korva
