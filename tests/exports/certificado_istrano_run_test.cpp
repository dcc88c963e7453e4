// The Istrano, Jolvena and Kastrelo certificates of a manual invoice played through the shipped
// libfaturel.so with korva-host run on the demo company: the clerk types the manual invoice and
// sends it to the document service, then, with the company's certificate layout configured, opens
// the electronic-document manager from the manual-invoice list, chooses the certificate on the
// certificate form and previews it; the page shows the note's products, the form's typed data and
// the page's totals at the configured form's positions.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

using test::Roteiro;

// The clerk's steps: the issued note handed to the manager, whose certificates button opens the
// certificate form; there the document type ("Certificado Sanitário" or "Guia Trânsito"), a seal
// number and a remark, then the preview.
std::string Tela(const std::string& tipo) {
  return "form TF_Nota_Avulsa\n"
         "check CkbEmitidas on\n"
         "click B_Localiza\n"
         "grid DBGrid1 row 1\n"
         "click b_eDoc\n"
         "form TF_eDoc\n"
         "click BtnCertificados\n"
         "form TF_Rel_Nota_Avulsa_Certificado_Inspecao\n"
         "select rgTipoDocumento = " + tipo + "\n"
         "type edNumeroLacre = L-4521\n"
         "type Memo1 = MANTER RESFRIADO\n"
         "click B_Visualiza\n"
         "close\n"
         "form TF_eDoc\n"
         "close\n"
         "form TF_Nota_Avulsa\n"
         "close\n";
}

// Where a form prints what the test checks.
struct Formulario {
  const char* entry;
  const char* page;  // the geometry the form set for the layout
  int firstItemLine, description;
  int totalsLine, weightColumn;
  int consigneeLine, consigneeColumn;
  int sealLine, sealColumn;
  int dateLine;  // the guides' date line, which starts with the company city; 0: none
};

class CertificadoIstranoRunTest : public testing::Test {
 protected:
  CertificadoIstranoRunTest() : db_(true) {
    db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico_.Port()) +
            " WHERE codigo_empresa = 1");
    for (const char* roteiro : {"jornada2/nota_avulsa.txt", "jornada2/envio.txt"}) {
      auto run = db_.Run(test::FaturelLibrary(), "ex_nota_avulsa", Roteiro(roteiro));
      EXPECT_EQ(run.exitCode, 0) << run.output;
    }
  }

  // Line `line` of page `page` of the character grid korva-host wrote beside the job's PDF.
  static std::string GridLine(const std::string& grid, int line, int page = 1) {
    std::istringstream rows(grid);
    std::string row;
    const std::string pageHeading = "=== page " + std::to_string(page) + " of ";
    while (std::getline(rows, row) && row.rfind(pageHeading, 0) != 0) {
    }
    const std::string prefix = (line < 10 ? "  " : line < 100 ? " " : "") + std::to_string(line) + "|";
    while (std::getline(rows, row))
      if (row.rfind(prefix, 0) == 0) return row.substr(prefix.size());
    return "(no line " + std::to_string(line) + ")";
  }

  // The layout configured under `chave`, previewed from the manager's certificate form with the
  // document type `tipo`: the note's two products, the typed remark padded with '*', then '*' rows;
  // the page's weight total right-aligned in 15, the note's consignee, the typed seal number.
  void Imprime(const char* chave, const std::string& tipo, const Formulario& c) {
    SCOPED_TRACE(c.entry);
    db_.Sql(std::string("UPDATE korva.config_korva SET ") + chave + " = '" + c.entry + "'");
    const std::string saida = dir_.File(std::string("saida-") + c.entry);
    auto run = db_.Run(test::FaturelLibrary(), "ex_nota_avulsa", Tela(tipo), {"--out", saida});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream arquivo(saida + "/RDprint1.txt");
    std::stringstream texto;
    texto << arquivo.rdbuf();
    const std::string grid = texto.str();
    ASSERT_NE(grid.find(std::string("=== page 1 of 1: ") + c.page), std::string::npos) << grid << run.output;
    const auto at = [&grid](int line, int column, const std::string& text) {
      EXPECT_EQ(GridLine(grid, line).find(text), static_cast<size_t>(column - 1)) << text << "\n" << grid;
    };
    at(c.firstItemLine, c.description, "Alcatra bovina resfriada");
    at(c.firstItemLine + 1, c.description, "Picanha bovina resfriada");
    at(c.firstItemLine + 2, c.description, "OBS: MANTER RESFRIADO*****");
    at(c.firstItemLine + 3, c.description, "*****");
    at(c.totalsLine, c.weightColumn + 9, "30,000");
    at(c.consigneeLine, c.consigneeColumn, "Mercado Bom Preço Ltda");
    at(c.sealLine, c.sealColumn, "L-4521");
    if (c.dateLine != 0) {
      EXPECT_NE(GridLine(grid, c.dateLine).find("Birigui"), std::string::npos) << grid;
    }
    EXPECT_EQ(grid.find("CONTINUA..."), std::string::npos) << grid;
  }

  services::DocumentService servico_;
  test::TempDir dir_;
  test::HostDatabase db_;
};

TEST_F(CertificadoIstranoRunTest, TheConfiguredCertificatePrintsTheNoteFromTheManagersCertificateForm) {
  for (const Formulario& c : {
           Formulario{"ex_impressao_certificado_sanitario_istrano", "64 lines x 133 columns, 8 lpi", 14, 5, 31, 76, 35,
                      90, 39, 90, 0},
           Formulario{"ex_impressao_certificado_sanitario_avulso_Jolvena", "44 lines x 136 columns, 6 lpi", 14, 5, 24,
                      78, 27, 94, 30, 93, 0},
           Formulario{"ex_impressao_certificado_sanitario_kastrelo", "48 lines x 136 columns, 6 lpi", 12, 7, 24, 75,
                      27, 89, 30, 87, 0},
       })
    Imprime("imprime_certificado_inspecao", "Certificado Sanitário", c);
}

// The guides of the same customers from the same form: the note's edible products choose the
// Jolvena guide's edible page (63 lines of 140) as the form sets it.
TEST_F(CertificadoIstranoRunTest, TheConfiguredGuidePrintsTheNoteFromTheManagersCertificateForm) {
  for (const Formulario& c : {
           Formulario{"ex_impressao_guia_transito_istrano", "64 lines x 133 columns, 8 lpi", 14, 5, 31, 76, 35, 90,
                      39, 90, 44},
           Formulario{"ex_impressao_guia_transito_avulso_Jolvena", "63 lines x 140 columns, 8 lpi", 16, 8, 29, 70, 33,
                      103, 39, 100, 49},
           Formulario{"ex_impressao_guia_transito_kastrelo", "44 lines x 136 columns, 6 lpi", 12, 13, 24, 75, 26, 104,
                      29, 101, 33},
       })
    Imprime("imprime_guia_transito", "Guia Trânsito", c);
}

}  // namespace
}  // namespace korva
