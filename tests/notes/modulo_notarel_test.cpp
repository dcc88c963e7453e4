// Notarel's start-up, release and the entry of its issued-notes screen.
#include "frame/data_module.h"
#include "frame/errors/f_erro.h"
#include "frame/library_entry.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "notas_fiscais_fixture.h"
#include "notes/entry/modulo_notarel.h"
#include "notes/pesquisa/f_pesquisa_global_xe.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/sql/functions/server_clock.h"

namespace korva::test {
namespace {

// ClassNames is compared as an ordered list, so an object added, removed or moved in the module
// must change here too, along with the 6 counted below.
TEST(ModuloNotarel, CriaELiberaOsObjetosDoModuloNaOrdem) {
  EXPECT_EQ(notes::ObjetosModuloNotarel().ClassNames(),
            (std::vector<std::string>{"TF_PesquisaGlobal", "TF_PesquisaGlobal2", "TF_PesquisaGlobal5",
                                      "TF_PesquisaGlobalXE", "TF_Erro", "TDataModule_Library"}));
  // The application may already own other components, so the count is taken first and later checks
  // are relative to it: six more after start-up, none left over after LibExit.
  const int antes = ApplicationOwner().ComponentCount();
  notes::InicializaModuloNotarel();
  notes::InicializaModuloNotarel();  // once only
  EXPECT_EQ(ApplicationOwner().ComponentCount(), antes + 6);
  EXPECT_NE(F_PesquisaGlobal, nullptr);
  EXPECT_NE(F_PesquisaGlobal5, nullptr);
  EXPECT_NE(notes::F_PesquisaGlobalXE, nullptr);
  EXPECT_EQ(notes::F_PesquisaGlobalXE->Owner(), &ApplicationOwner());
  EXPECT_NE(F_Erro, nullptr);
  EXPECT_NE(DataModule_Library, nullptr);
  // LibExit has to clear the global pointers as well as free the objects, because a later start-up
  // or test would otherwise find a pointer to a freed form.
  LibExit();
  EXPECT_EQ(F_PesquisaGlobal, nullptr);
  EXPECT_EQ(notes::F_PesquisaGlobalXE, nullptr);
  EXPECT_EQ(F_Erro, nullptr);
  EXPECT_EQ(DataModule_Library, nullptr);
  EXPECT_EQ(ApplicationOwner().ComponentCount(), antes);
}

class ExFNotasFiscaisTest : public NotasFiscaisFixture {
 protected:
  // The non-modal test ends with its screen still open and reachable only through the global
  // pointer, so it is freed here. This destructor runs before the fixture's, while the fixture's
  // form and clocks are still in place.
  ~ExFNotasFiscaisTest() override {
    if (notes::F_NotasFiscais != nullptr) notes::F_NotasFiscais->Free();
  }
};

TEST_F(ExFNotasFiscaisTest, ModalSoComRelogiosAteTresHorasDeDiferenca) {
  const TDateTime servidor = EncodeDateTime(2026, 3, 18, 12, 0, 0);
  sql::SetServerClock(servidor);
  struct Caso {
    TDateTime local;
    bool mostra;
  };
  // With the server at 12:00:00, local times of 15:00:00 and 09:00:00 are exactly three hours away
  // and still open the screen. One second more on either side, 15:00:01 or 08:59:59, refuses it.
  const std::vector<Caso> casos = {
      {EncodeDateTime(2026, 3, 18, 15, 0, 0), true},  {EncodeDateTime(2026, 3, 18, 15, 0, 1), false},
      {EncodeDateTime(2026, 3, 18, 9, 0, 0), true},   {EncodeDateTime(2026, 3, 18, 8, 59, 59), false},
  };
  for (const Caso& caso : casos) {
    SetClock(caso.local);
    bool mostrado = false;
    // Declared after mostrado, the driver is destroyed first, so its handler never holds a
    // reference to a flag that is gone.
    TestDriver driver;
    driver.OnShowModal<notes::TF_NotasFiscais>([&](notes::TF_NotasFiscais& form) {
      mostrado = true;
      EXPECT_EQ(notes::F_NotasFiscais, &form);
      form.B_Sair->Click();
    });
    // The refusal message is announced before the call, since the dialog is answered from inside
    // it.
    if (!caso.mostra) driver.ExpectMessage("Data/hora do servidor é muito diferente do computador local.", mrOk);
    notes::Ex_F_NotasFiscais(true);
    EXPECT_EQ(mostrado, caso.mostra) << FormatDateTime("hh:nn:ss", caso.local);
    EXPECT_EQ(notes::F_NotasFiscais, nullptr) << "the screen is freed in both cases";
  }
}

// The same five hours would refuse a modal opening, so a visible screen and an empty error list
// show that the clocks are compared for the modal entry only.
TEST_F(ExFNotasFiscaisTest, NaoModalIgnoraOsRelogiosEFicaAberta) {
  SetClock(EncodeDateTime(2026, 3, 18, 15, 0, 0));  // five hours from the server
  sql::SetServerClock(EncodeDateTime(2026, 3, 18, 10, 0, 0));
  notes::Ex_F_NotasFiscais(false);
  ASSERT_NE(notes::F_NotasFiscais, nullptr);
  EXPECT_TRUE(notes::F_NotasFiscais->Visible);
  EXPECT_EQ(notes::F_NotasFiscais->Owner(), &ApplicationOwner());
  EXPECT_EQ(notes::F_NotasFiscais->CkbEmitidas->Caption, "Emitida");
  EXPECT_TRUE(erros_.messages.empty());
}

}  // namespace
}  // namespace korva::test
