// User preferences of check boxes, stored per user and screen; session facts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/korva_preferences.h"
#include "frame/korva_session_facts.h"
#include "frame_database.h"
#include "platform/os/station.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva {
namespace {

// Saves and reloads the state of two check boxes in a group box for the session user JOAO. The box
// pointers are borrowed from the group and are valid only while it lives.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.SetSessionUser("JOAO");
    group = CreateForm<TGroupBox>();
    // The component name is the key under which the state is stored, so renaming a box makes its
    // saved state unreachable.
    situacoes = group->Add<TCheckBox>("cbSituacoes", group.get());
    canceladas = group->Add<TCheckBox>("cbCanceladas", group.get());
  }
  int Rows() { return db.Scalar("SELECT COUNT(*) FROM korva.preferencia_usuario").AsInteger(); }

  test::FrameDatabase db;
  Owned<TGroupBox> group;
  TCheckBox* situacoes = nullptr;
  TCheckBox* canceladas = nullptr;
};

TEST_F(PreferencesTest, SavingTwiceUpdatesTheOneRowAndLoadingRestoresTheBoxes) {
  situacoes->SetChecked(true);
  GravaPreferenciaUsuario("F_Nota_Faturada", *group);
  canceladas->SetChecked(true);
  GravaPreferenciaUsuario("F_Nota_Faturada", *group);
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(db.Scalar("SELECT id_preferencia_usuario FROM korva.preferencia_usuario").AsInteger(), 1);
  // The second save drew no number, since the next one is still 2. Reading NEXTVAL advances the
  // sequence itself, so this check can be made only once.
  EXPECT_EQ(db.Scalar("SELECT korva.sq_preferencia_usuario.NEXTVAL FROM dual").AsInteger(), 2);

  // Both boxes are cleared so that a load that does nothing cannot pass.
  situacoes->SetChecked(false);
  canceladas->SetChecked(false);
  CarregaPreferenciaUsuario("F_Nota_Faturada", *group);
  EXPECT_TRUE(situacoes->Checked());
  EXPECT_TRUE(canceladas->Checked());

  // Another user has no preference: the boxes keep their state.
  db.SetSessionUser("MARIA");
  // The box was just restored to checked; clearing it makes it visible if JOAO's preference were
  // loaded for MARIA.
  situacoes->SetChecked(false);
  CarregaPreferenciaUsuario("F_Nota_Faturada", *group);
  EXPECT_FALSE(situacoes->Checked());
}

TEST_F(PreferencesTest, ARenamedBoxOrAValueThatIsNoBooleanKeepsItsState) {
  // The stored text has one section per box with a Checked line in it. cbAntigo matches no box and
  // "talvez" is no boolean; both are passed over, and the section after them is still applied.
  db.Execute("INSERT INTO korva.preferencia_usuario (id_preferencia_usuario, username, form, preferencia) "
             "VALUES (1, 'JOAO', 'F_Teste', "
             "'[cbAntigo]' || CHR(13) || CHR(10) || 'Checked=True' || CHR(13) || CHR(10) || "
             "'[cbCanceladas]' || CHR(13) || CHR(10) || 'Checked=talvez' || CHR(13) || CHR(10) || "
             "'[cbSituacoes]' || CHR(13) || CHR(10) || 'Checked=True')");
  // Checked beforehand, so that treating the unreadable value as False would show.
  canceladas->SetChecked(true);
  CarregaPreferenciaUsuario("F_Teste", *group);
  EXPECT_TRUE(situacoes->Checked());
  EXPECT_TRUE(canceladas->Checked());
}

TEST_F(PreferencesTest, AFormNameThatIsNoFileNameIsRefused) {
  // A name containing a path raises instead of being treated as a form without a preference.
  EXPECT_ANY_THROW(CarregaPreferenciaUsuario("../F_Teste", *group));
}

TEST(SessionFacts, EntidadeAtivaAndLogo) {
  test::FrameDatabase db;
  db.Execute("INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (10, 1)");
  EXPECT_EQ(EntidadeAtiva(10), 1);
  // An entity that does not exist gives 0 and not an error.
  EXPECT_EQ(EntidadeAtiva(11), 0);

  EXPECT_FALSE(LogotipoEmpresa().has_value());  // no company row
  // The logo belongs to the session's company, so the company must be set before the row can be
  // found.
  db.Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
  db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Korva')");
  EXPECT_FALSE(LogotipoEmpresa().has_value());  // no logo
  db.Execute("UPDATE korva_fis.empresa SET logotipo = 'não é imagem'");
  EXPECT_FALSE(LogotipoEmpresa().has_value());
  auto& connection = db.Database().Connection();
  // These ten bytes are no complete picture, so a logo is accepted by how it begins, without being
  // decoded. They are bound as a parameter because they cannot be written as plain SQL text.
  const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0};
  connection.Execute("UPDATE korva_fis.empresa SET logotipo = :logo", {{"LOGO", Variant(png)}});
  ASSERT_TRUE(LogotipoEmpresa().has_value());
  EXPECT_EQ(*LogotipoEmpresa(), png);
  db.Execute("DROP TABLE korva_fis.empresa");
  EXPECT_FALSE(LogotipoEmpresa().has_value());  // never raises
}

TEST(SessionFacts, NomeEstacao) {
  struct Case {
    const char* clientName;
    std::string expected;
  };
  const std::string computer = os::ComputerName();
  // A usable client name is put in capitals. "abc", "Console" and an empty name all fall back to
  // the name of the computer, which is read at run time so that the test does not depend on the
  // machine.
  const std::vector<Case> cases = {
      {"estacao01", "ESTACAO01"},
      {"abc", computer},
      {"Console", computer},
      {"", computer},
  };
  for (const auto& c : cases) {
    // The last argument makes setenv replace the value left by the previous case.
    setenv("ClientName", c.clientName, 1);
    EXPECT_EQ(NomeEstacao(), c.expected) << c.clientName;
  }
  // The environment belongs to the whole process, so the variable must not stay behind for other
  // tests.
  unsetenv("ClientName");
}

}  // namespace
}  // namespace korva
