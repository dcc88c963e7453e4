// The Calvoro form of a manual note whose items run onto a second form, against its golden page
// dump; and what the run writes back for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "manual_invoice_fixture.h"

namespace korva::test {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

// Compares with the golden file; KORVA_UPDATE_GOLDEN=1 writes it instead.
void ExpectGolden(const std::string& actual, const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(KORVA_SOURCE_DIR) / "tests/layouts/golden" / name;
  if (const char* update = std::getenv("KORVA_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(ReadFile(path), actual) << "golden file " << path;
}

TEST_F(ManualInvoiceTest, ContinuedNoteMatchesGoldenPagesAndIsWrittenBack) {
  Sequence(1, 122);
  NoteRow note;
  note.items = Items(15, 1234.5);
  note.items[1].descricao = "OLEO DE SOJA REFINADO EMBALAGEM PET 900ML CAIXA COM 20 UNIDADES";
  note.items[4].descricao = "FEIJÃO\r\nCARIOCA TIPO 1";
  note.observacoesCorpo = std::string(100, 'O') + " FIM DA OBSERVACAO DO CORPO";
  note.observacoesAdicionais = "PEDIDO 4711 - ENTREGAR NO PERIODO DA MANHA, DOCA 3";
  note.titulos = {"55-1", "55-2"};
  AddNote(note);

  RunCalvoro();

  ExpectGolden(print::DumpTextJob(Job()), "calvoro_continued_note.txt");
  EXPECT_EQ(Scalar("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").AsString(), "I/123");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 123);
  EXPECT_EQ(Scalar("SELECT LISTAGG(numero_titulo, ',') WITHIN GROUP (ORDER BY numero_titulo) "
                   "FROM korva_fin.titulo_receber")
                .AsString(),
            "123-1,123-2");
}

}  // namespace
}  // namespace korva::test
