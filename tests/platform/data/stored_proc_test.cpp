#include "platform/data/stored_proc.h"

#include <gtest/gtest.h>

#include "platform/sql/server_objects.h"
#include "support/fixture_database.h"

namespace korva::data {
namespace {

// A package procedure of the test's own: doubles its input into an OUT argument and counts
// calls in an IN OUT one.
void RegisterTestProcedure() {
  sql::ServerProcedure procedure;
  procedure.name = "KORVA.PKG_DADOS_TESTE.DOBRA";
  procedure.params = {{"P_VALOR", sql::ParamDirection::In},
                      {"P_DOBRO", sql::ParamDirection::Out},
                      {"P_CHAMADAS", sql::ParamDirection::InOut}};
  procedure.run = [](sql::Connection&, std::vector<Variant>& args) {
    args[1] = Variant(args[0].AsDouble() * 2);
    args[2] = Variant(args[2].AsDouble() + 1);
  };
  sql::ServerObjects::Instance().RegisterProcedure(procedure);
}

TEST(StoredProcTest, OutAndInOutParametersComeBack) {
  RegisterTestProcedure();
  test::FixtureDatabase db;
  StoredProc proc;
  proc.StoredProcName = "KORVA.PKG_DADOS_TESTE.DOBRA";
  proc.CreateParam(ftFloat, "P_VALOR", ptInput).SetAsFloat(21);
  proc.CreateParam(ftFloat, "P_DOBRO", ptOutput);
  proc.CreateParam(ftFloat, "P_CHAMADAS", ptInputOutput).SetAsFloat(4);
  EXPECT_EQ(proc.CallText(), "BEGIN KORVA.PKG_DADOS_TESTE.DOBRA(:P_VALOR, :P_DOBRO, :P_CHAMADAS); END;");
  proc.ExecProc();
  EXPECT_DOUBLE_EQ(proc.ParamByName("P_DOBRO").AsFloat(), 42.0);
  EXPECT_DOUBLE_EQ(proc.ParamByName("p_chamadas").AsFloat(), 5.0);
}

TEST(StoredProcTest, AFunctionResultIsAParameter) {
  test::FixtureDatabase db;
  StoredProc proc;
  proc.StoredProcName = "NVL";
  proc.CreateParam(ftString, "RESULTADO", ptResult);
  proc.CreateParam(ftString, "A", ptInput);
  proc.CreateParam(ftString, "B", ptInput).SetAsString("padrão");
  EXPECT_EQ(proc.CallText(), "BEGIN :RESULTADO := NVL(:A, :B); END;");
  proc.ExecProc();
  EXPECT_EQ(proc.ParamByName("RESULTADO").AsString(), "padrão");
}

}  // namespace
}  // namespace korva::data
