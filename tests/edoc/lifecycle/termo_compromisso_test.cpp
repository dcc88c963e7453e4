// "Termo Compromisso" on the load-list page: the document model of the sales parameters printed
// for the load lists of the ticked notes, their numbers one per line as its parameter.
#include <filesystem>
#include <ostream>
#include <string>

#include "edoc/lifecycle/manager_fixture.h"
#include "platform/os/shell.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

class TermoCompromissoTest : public ManagerFixture {
 protected:
  // Model 30, a plain-text term merged once per load list of its parameter (IN-list 4); load
  // lists 10, 11 and 12 with two, one and one notes.
  TermoCompromissoTest() {
    for (const char* sql : {
             "INSERT INTO korva.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (1, 1)",
             "INSERT INTO korva.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (1, '%')",
             "INSERT INTO korva.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo, modelo, "
             "id_grupo_documento_pasta) VALUES (30, 'Termo de Compromisso', 'D', 'termo.txt', "
             "'Termo de compromisso do romaneio <<SEQUENCIAL_ROMANEIO>>, placa <<PLACA_VEICULO>>.', 1)",
             "INSERT INTO korva.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, "
             "comando_sql) VALUES (1, 30, 'Romaneios', 'SELECT r.sequencial_romaneio, r.placa_veiculo "
             "FROM korva_ven.romaneio r WHERE r.sequencial_romaneio IN (SELECT TO_NUMBER(caracter) "
             "FROM korva.clausula_in WHERE chave = 4) ORDER BY r.sequencial_romaneio')",
             "INSERT INTO korva.modelo_documento_parametro (id_modelo_documento_parametro, id_modelo_documento, nome, "
             "label, tipo, tamanho, ordem) VALUES (1, 30, 'SEQUENCIAL_ROMANEIO', 'Romaneios', 'LISTA DE VALORES', 80, 4)",
             "UPDATE korva_ven.parametros SET id_documento_termo_compromisso = 30",
         })
      Execute(sql);
    NotaRomaneio(1, 10);
    NotaRomaneio(2, 10);
    NotaRomaneio(3, 11);
    NotaRomaneio(4, 12);
    for (int id = 1; id <= 4; ++id)
      Execute("UPDATE korva_mat.nota_saida SET id_nota_fiscal = " + std::to_string(id) +
              " WHERE sequencial_nota_saida = " + std::to_string(id));
    Execute("UPDATE korva_ven.romaneio SET placa_veiculo = 'PLC' || sequencial_romaneio");
    Romaneios({10, 11, 12});
  }

  // Shows the load lists, leaves ticked only the notes of `ticadas` and presses the button.
  void Termo(const std::vector<int>& ticadas) {
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      form.b_DesmarcarTodos->Click();
      for (int id : ticadas) {
        form.Q_Romaneio.Locate("ID_NOTA_FISCAL", Variant(id));
        form.Q_Romaneio.Edit();
        form.Q_Romaneio.FieldByName("SEL").SetAsInteger(1);
        form.Q_Romaneio.Post();
      }
      EXPECT_TRUE(form.btnTermoCompromisso->Visible);
      form.btnTermoCompromisso->Click();
      form.Close();
    });
    form_->gerenciarRomaneio();
  }
};

// The ticked notes and the number of load lists they belong to.
struct CasoTermo {
  std::vector<int> ticadas;
  int romaneios;
};

// What the test's name shows of a case (its ticked notes), the same on every run.
void PrintTo(const CasoTermo& caso, std::ostream* os) {
  *os << "notas";
  for (int nota : caso.ticadas) *os << " " << nota;
}

class TermoCompromissoRomaneiosTest : public TermoCompromissoTest, public testing::WithParamInterface<CasoTermo> {};

TEST_P(TermoCompromissoRomaneiosTest, TheTermGoesOnceForEachLoadListOfTheTickedNotes) {
  const CasoTermo& caso = GetParam();
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage("Processo Concluído!", mrOk);
  Termo(caso.ticadas);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 4").AsInteger(), caso.romaneios);
  const std::vector<os::ShellRecorder::Call> chamadas = shell.Calls();
  ASSERT_EQ(chamadas.size(), static_cast<size_t>(caso.romaneios));
  for (int i = 0; i < caso.romaneios; ++i)
    EXPECT_EQ(std::filesystem::path(chamadas[i].path).filename(), "termo-" + std::to_string(i) + ".pdf");
}

INSTANTIATE_TEST_SUITE_P(Romaneios, TermoCompromissoRomaneiosTest,
                         testing::Values(CasoTermo{{1, 2}, 1},         // two notes of load list 10: one number
                                         CasoTermo{{1, 2, 4}, 2},      // 10 and 12
                                         CasoTermo{{1, 2, 3, 4}, 3}),  // 10, 11 and 12 on three lines
                         // Named by their count of load lists.
                         [](const testing::TestParamInfo<CasoTermo>& info) {
                           return std::to_string(info.param.romaneios) + "Romaneios";
                         });

TEST_F(TermoCompromissoTest, NothingTickedPrintsAndSaysNothing) {
  os::ScopedShellRecorder shell;
  Termo({});
  EXPECT_TRUE(shell.Calls().empty());
}

TEST_F(TermoCompromissoTest, WithoutTheModelInTheSalesParametersTheButtonWarns) {
  Execute("UPDATE korva_ven.parametros SET id_documento_termo_compromisso = NULL");
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros "
                        "Comerciais aba Faturamento. Verifique!",
                        mrOk);
  Termo({1});
  EXPECT_TRUE(shell.Calls().empty());
}

}  // namespace
}  // namespace korva::test
