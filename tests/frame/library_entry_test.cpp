// The library's frame towards the host: session hand-over, the clock check of screens, exit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/data_module.h"
#include "frame/errors/f_erro.h"
#include "frame/korva_lookups.h"
#include "frame/library_entry.h"
#include "frame_database.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/i18n/language_dispatcher.h"
#include "platform/sql/functions/server_clock.h"
#include "platform/ui/scripted_driver.h"

namespace korva {
namespace {

// One row of korva.korva_session as the host leaves it: name, c_value and n_value. The last number
// decides the place of the line in the adopted list, so rows may be written in any order.
struct HandOverRow {
  std::string name, value;
  int order;
};

// Runs each test between InicializaModulo and LibExit. The host database is a member, so it is
// destroyed after TearDown and the library lets go of its objects while the host's session still
// exists.
class LibraryEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A value inherited from the environment that runs the tests would make their outcome depend
    // on the machine.
    unsetenv("KORVA_ROLE_PASSWORD");
    InicializaModulo();
  }
  void TearDown() override {
    LibExit();
    // Language and both clocks are process-wide, so they are put back here; otherwise a language
    // or a fixed time set by one test would reach the next.
    MainLanguageDispatcher().SetActiveLanguage(1);
    SetClock(std::nullopt);
    sql::SetServerClock(std::nullopt);
  }
  void WriteRows(const std::vector<HandOverRow>& rows) {
    auto& connection = host.Database().Connection();
    for (const auto& row : rows)
      connection.Execute("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES (:n, :c, :o)",
                         {{"N", Variant(row.name)}, {"C", Variant(row.value)}, {"O", Variant(row.order)}});
  }
  // The condition goes into the SQL text as it stands, so callers pass complete SQL with its own
  // quotes. The count runs on the host's connection, the same one that wrote the rows.
  int SessionRows(const std::string& condition) {
    return host.Scalar("SELECT COUNT(*) FROM korva.korva_session WHERE " + condition).AsInteger();
  }
  // Reads through DataModule_Library, which exists only between InicializaModulo and LibExit.
  std::vector<std::string> Params() { return DataModule_Library->Database1.Params().Lines(); }

  // The host's own session on its database.
  test::FrameDatabase host{false, "Host"};
};

TEST_F(LibraryEntryTest, DBSyncAdoptsTheSessionWithTheHandOverLinesInOrder) {
  // The order values 20, 10, 30, 40 are deliberately unsorted: USER NAME with 10 has to come out
  // first. The last two rows must survive the hand-over, one without the marker and one with the
  // marker in the middle of its name, since only a name that begins with it counts.
  WriteRows({{"*BDE*LANGUAGE", "3", 20},
             {"*BDE*USER NAME", "X", 10},
             {"*BDE*SERVER NAME", "korva.db", 30},
             {"*BDE*DEFAULT COMPANY", "12", 40},
             {"OUTRA SESSAO", "fica", 5},
             {"x*BDE*y", "fica", 6}});
  DBSync(host.Database().Handle());

  EXPECT_EQ(Params(), (std::vector<std::string>{"USER NAME=X", "LANGUAGE=3", "SERVER NAME=korva.db",
                                                "DEFAULT COMPANY=12"}));
  // The library works on the host's own session: the handle is the same one, not that of a second
  // connection.
  EXPECT_EQ(DataModule_Library->Database1.Handle(), host.Database().Handle());
  EXPECT_EQ(MainLanguageDispatcher().ActiveLanguage(), 3);
  // The hand-over consumes its rows, so the marked ones are gone while both foreign rows are still
  // there.
  EXPECT_EQ(SessionRows("name LIKE '*BDE*%'"), 0);
  EXPECT_EQ(SessionRows("c_value = 'fica'"), 2);
  // Adopting is no connect: no role, no company set (the role password is not even configured).
  EXPECT_EQ(EmpresaAtual().AsInteger(), 0);
}

TEST_F(LibraryEntryTest, LanguageFallsBackToPortuguese) {
  struct Case {
    const char* value;  // nullptr: no LANGUAGE row
    int language;
  };
  const std::vector<Case> cases = {{nullptr, 1}, {"x", 1}, {"", 1}, {"2", 2}, {"3", 3}};
  for (const auto& c : cases) {
    // Starting from 3 makes the fallback visible: an absent, empty or non-numeric value has to
    // bring the language back to 1, not just leave the previous one. Rows of the case before do
    // not interfere, because DBSync has removed them.
    MainLanguageDispatcher().SetActiveLanguage(3);
    if (c.value) WriteRows({{"*BDE*LANGUAGE", c.value, 1}});
    DBSync(host.Database().Handle());
    EXPECT_EQ(MainLanguageDispatcher().ActiveLanguage(), c.language) << (c.value ? c.value : "(absent)");
  }
}

TEST_F(LibraryEntryTest, EveryMarkerIsRemovedAndNoRowsGiveAnEmptyList) {
  // The first name carries the marker twice and becomes ABC; the second consists of nothing else,
  // so its line starts with the equals sign.
  WriteRows({{"*BDE*AB*BDE*C", "v", 1}, {"*BDE*", "vazio", 2}});
  DBSync(host.Database().Handle());
  EXPECT_EQ(Params(), (std::vector<std::string>{"ABC=v", "=vazio"}));

  // A second hand-over reads what exists at that moment: nothing.
  DBSync(host.Database().Handle());
  // The list is replaced at each hand-over; lines adopted earlier do not stay behind.
  EXPECT_TRUE(Params().empty());
}

// Counts its destructions in a static, because a freed form can no longer be asked. The count runs
// on across tests, so they compare it with the value taken just before the call.
class TF_Teste : public TForm {
  KORVA_COMPONENT(TF_Teste, TForm)

 public:
  explicit TF_Teste(TComponent* owner) : TForm(owner) {}
  ~TF_Teste() override { ++destroyed; }
  static inline int destroyed = 0;
};

TEST_F(LibraryEntryTest, ExibeFormularioChecksTheClocksOfModalScreens) {
  DBSync(host.Database().Handle());
  const TDateTime server = EncodeDateTime(2026, 3, 10, 12, 0, 0);
  sql::SetServerClock(server);
  struct Case {
    TDateTime local;
    bool shown;
  };
  // The limit is three hours in either direction and belongs to the allowed range: with the server
  // at 12:00:00, 15:00:00 and 09:00:00 pass, while 15:00:01 and 08:59:59 are refused.
  const std::vector<Case> cases = {
      {EncodeDateTime(2026, 3, 10, 15, 0, 0), true},
      {EncodeDateTime(2026, 3, 10, 15, 0, 1), false},
      {EncodeDateTime(2026, 3, 10, 9, 0, 0), true},
      {EncodeDateTime(2026, 3, 10, 8, 59, 59), false},
      {EncodeDateTime(2026, 3, 10, 12, 0, 0), true},
  };
  for (const auto& c : cases) {
    SetClock(c.local);
    ScriptedDriver driver;
    // Failures the driver notices become test failures through this reporter.
    driver.SetFailureReporter([](const std::string& failure) { ADD_FAILURE() << failure; });
    bool shown = false;
    driver.OnShowModal<TF_Teste>([&](TF_Teste& form) {
      shown = true;
      form.Close();
    });
    if (!c.shown) driver.ExpectMessage("Data/hora do servidor é muito diferente do computador local.", mrOk);
    const int destroyedBefore = TF_Teste::destroyed;
    // A modal call takes the form over: it is freed whether it was shown or refused, so the
    // pointer must not be used afterwards.
    ExibeFormulario(CreateOwned<TF_Teste>(ApplicationOwner()), true);
    EXPECT_EQ(shown, c.shown) << FormatDateTime("hh:nn:ss", c.local);
    EXPECT_EQ(TF_Teste::destroyed, destroyedBefore + 1) << "the form is freed in both cases";
    driver.VerifyDone();
  }
}

TEST_F(LibraryEntryTest, ExibeFormularioShowsANonModalScreenWithoutTheCheck) {
  DBSync(host.Database().Handle());
  sql::SetServerClock(EncodeDateTime(2026, 3, 10, 12, 0, 0));
  // Three days apart, far beyond what a modal screen tolerates, and no message is scripted.
  SetClock(EncodeDateTime(2026, 3, 13, 12, 0, 0));
  ScriptedDriver driver;
  driver.SetFailureReporter([](const std::string& failure) { ADD_FAILURE() << failure; });
  auto* form = CreateOwned<TF_Teste>(ApplicationOwner());
  const int destroyedBefore = TF_Teste::destroyed;
  ExibeFormulario(form, false);
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(TF_Teste::destroyed, destroyedBefore);
  // A non-modal form outlives the call, so the test frees it itself.
  form->Free();
}

// Components that record the order in which they are freed.
std::vector<std::string> freed;
class TPrimeiro : public TComponent {
  KORVA_COMPONENT(TPrimeiro, TComponent)
 public:
  using TComponent::TComponent;
  ~TPrimeiro() override { freed.push_back("TPrimeiro"); }
};
class TSegundo : public TComponent {
  KORVA_COMPONENT(TSegundo, TComponent)
 public:
  using TComponent::TComponent;
  ~TSegundo() override { freed.push_back("TSegundo"); }
};

TEST(ModuleObjects, CreatedAndFreedInListOrderEachReferenceClearedFirst) {
  TPrimeiro* primeiro = nullptr;
  TSegundo* segundo = nullptr;
  ModuleObjects objects;
  // Add takes the pointer variable itself, still null here; CreateAll fills it and FreeAll sets it
  // back to null. The variables therefore have to outlive the list.
  objects.Add(primeiro);
  objects.Add(segundo);
  TComponent owner(nullptr);
  objects.CreateAll(owner);
  ASSERT_NE(primeiro, nullptr);
  ASSERT_NE(segundo, nullptr);
  EXPECT_EQ(owner.Components(0), primeiro);
  EXPECT_EQ(owner.Components(1), segundo);
  // The record is shared at namespace level and may hold names from earlier.
  freed.clear();
  objects.FreeAll();
  EXPECT_EQ(freed, (std::vector<std::string>{"TPrimeiro", "TSegundo"}));
  EXPECT_EQ(primeiro, nullptr);
  EXPECT_EQ(segundo, nullptr);
  EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(ModuleObjects, LibExitFreesEveryModuleWideObject) {
  const std::vector<std::string> names = ModuleWideObjects().ClassNames();
  // Guards the subtraction below, which would wrap around on a shorter list.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "TF_Erro");
  // Objects are freed in list order, so the data module goes last, after the error form.
  EXPECT_EQ(names.back(), "TDataModule_Library");

  // The application owner may already hold other components, so only the difference counts:
  // exactly one new direct component per listed class, and none left after LibExit.
  const int before = ApplicationOwner().ComponentCount();
  InicializaModulo();
  EXPECT_NE(F_Erro, nullptr);
  EXPECT_NE(DataModule_Library, nullptr);
  EXPECT_EQ(ApplicationOwner().ComponentCount(), before + static_cast<int>(names.size()));
  LibExit();
  EXPECT_EQ(F_Erro, nullptr);
  EXPECT_EQ(DataModule_Library, nullptr);
  EXPECT_EQ(ApplicationOwner().ComponentCount(), before);
}

}  // namespace
}  // namespace korva
