// The walk itself: a form of its own with faulty components is walked, and each fault is reported
// with the form, the component and the statement, while sound components pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/data/query.h"
#include "platform/data/stored_proc.h"
#include "platform/data/update_sql.h"
#include "platform/ui/form.h"
#include "statements/statement_walk.h"

namespace korva::test {
namespace {

// The statements are set in the constructor, so the walk's first pass finds them before OnCreate
// has run. Each component is named, as an unnamed one would be reported as "(unnamed query)" and
// Reported would not find it.
class TF_Defeituoso : public TForm {
  KORVA_COMPONENT(TF_Defeituoso, TForm)

 public:
  explicit TF_Defeituoso(TComponent* owner) : TForm(owner) {
    Q_Certa.Name = "Q_Certa";
    Q_Certa.SQL.SetText("SELECT codigo_empresa, razao_social FROM korva_fis.empresa WHERE codigo_empresa = :EMPRESA");
    Q_SemColuna.Name = "Q_SemColuna";
    Q_SemColuna.SQL.SetText("SELECT coluna_que_nao_existe FROM korva_fis.empresa");
    Q_Funcao.Name = "Q_Funcao";
    Q_Funcao.SQL.SetText("SELECT funcao_que_nao_existe(1) FROM dual");
    Q_Campo.Name = "Q_Campo";
    Q_Campo.SQL.SetText("SELECT codigo_empresa FROM korva_fis.empresa");
    // A declared field the result lacks. The statement itself prepares, so its one column is still
    // kept for the check of UPD_Campo's parameters.
    Q_Campo.AddField("RAZAO_SOCIAL", data::ftString);
    UPD_Campo.Name = "UPD_Campo";
    // Only :NOME is at fault: :OLD_CODIGO_EMPRESA loses its first four characters and matches the
    // column CODIGO_EMPRESA. A parameter :RAZAO_SOCIAL would pass, since FindField knows the
    // declared field.
    UPD_Campo.ModifySQL.SetText("UPDATE korva_fis.empresa SET razao_social = :NOME WHERE codigo_empresa = :OLD_CODIGO_EMPRESA");
    Q_Campo.SetUpdateObject(&UPD_Campo);
    Q_Bloco.Name = "Q_Bloco";
    // The fault sits in the ELSE branch, so it shows only if the check goes through both branches.
    Q_Bloco.SQL.SetText(
        "DECLARE v NUMBER; BEGIN IF :A = 1 THEN SELECT 1 INTO v FROM dual; ELSE "
        "UPDATE korva_fis.empresa SET coluna_que_nao_existe = 1; END IF; END;");
    // Left without SQL: it belongs in the walk's empty set, not among the failures.
    Q_Vazia.Name = "Q_Vazia";
    SP_Certa.Name = "SP_Certa";
    SP_Certa.StoredProcName = "KORVA.PKG_KORVA.SET_EMPRESA";
    SP_Certa.CreateParam(data::ftFloat, "EMPRESA", data::ptInput);
    SP_Desconhecida.Name = "SP_Desconhecida";
    SP_Desconhecida.StoredProcName = "KORVA.PKG_QUE_NAO_EXISTE.EXECUTA";
  }

  data::Query Q_Certa, Q_SemColuna, Q_Funcao, Q_Campo, Q_Bloco, Q_Vazia;
  data::UpdateSql UPD_Campo;
  data::StoredProc SP_Certa, SP_Desconhecida;
};

// The error is matched as a case-sensitive part of the message, so the expected texts keep the
// message's case: the column in capitals, the function as written.
bool Reported(const StatementWalk& walk, const std::string& component, const std::string& error) {
  return std::any_of(walk.failures.begin(), walk.failures.end(), [&](const StatementFailure& failure) {
    return failure.form == "TF_Defeituoso" && failure.component == component && !failure.statement.empty() &&
           failure.error.find(error) != std::string::npos;
  });
}

TEST(StatementWalk, ReportsEachFaultyComponentWithItsFormAndStatement) {
  // WalkClass skips any class not marked Constructed. The name given here is the form reported for
  // components that no registered instance holds.
  const FormClass defeituoso{"TF_Defeituoso", sizeof(TF_Defeituoso), FormCreation::Constructed, "",
                             [](TComponent& owner, TComponent*) -> TComponent* { return new TF_Defeituoso(&owner); }};
  const StatementWalk walk = WalkClasses({&defeituoso});

  EXPECT_TRUE(Reported(walk, "Q_SemColuna", "COLUNA_QUE_NAO_EXISTE"));
  EXPECT_TRUE(Reported(walk, "Q_Funcao", "funcao_que_nao_existe"));
  EXPECT_TRUE(Reported(walk, "Q_Campo", "Field 'RAZAO_SOCIAL' not found"));
  EXPECT_TRUE(Reported(walk, "UPD_Campo.ModifySQL", "Parameter 'NOME' names no field of Q_Campo"));
  EXPECT_TRUE(Reported(walk, "Q_Bloco", "COLUNA_QUE_NAO_EXISTE")) << "the branch a run with :A = 1 never takes";
  EXPECT_TRUE(Reported(walk, "SP_Desconhecida", "KORVA.PKG_QUE_NAO_EXISTE.EXECUTA"));
  // One failure for each faulty component, although the walk passes over them twice: Once drops a
  // repeated holder, component and text.
  EXPECT_EQ(walk.failures.size(), 6u);
  EXPECT_TRUE(walk.empty.count("TF_Defeituoso.Q_Vazia"));
  EXPECT_TRUE(walk.notCreated.empty());
}

// A form whose creation fails is reported with its error, and its statements are still walked.
TEST(StatementWalk, ReportsAFormWhoseCreationFails) {
  const FormClass quebrado{"TF_Defeituoso", sizeof(TF_Defeituoso), FormCreation::Constructed, "",
                           [](TComponent& owner, TComponent*) -> TComponent* {
                             auto* form = new TF_Defeituoso(&owner);
                             // OnCreate fires in AfterConstruction, after the first pass, so the
                             // failures found by then stay in the result.
                             form->OnCreate = [](TObject*) { throw Exception("Empresa não configurada."); };
                             return form;
                           }};
  const StatementWalk walk = WalkClasses({&quebrado});
  ASSERT_EQ(walk.notCreated.size(), 1u);
  EXPECT_NE(walk.notCreated[0].find("TF_Defeituoso: Empresa não configurada."), std::string::npos) << walk.notCreated[0];
  EXPECT_TRUE(Reported(walk, "Q_SemColuna", "COLUNA_QUE_NAO_EXISTE"));
}

}  // namespace
}  // namespace korva::test
