#pragma once
// A register of people for the browse-list and record-editor tests: the table, a cached-updates
// query over it with its update statements, record editors of both generations with data-aware
// edits, and the switch of the user's rights in the session.
#include <string>

#include "frame/bases/detail_grid2.h"
#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "support/fixture_database.h"

namespace korva::test {

inline std::vector<std::string> PessoaDdl() {
  return {"CREATE TABLE pessoa (codigo NUMBER(5) PRIMARY KEY, nome VARCHAR2(40) NOT NULL)",
          "INSERT INTO pessoa VALUES (1, 'Ana')", "INSERT INTO pessoa VALUES (2, 'Bruno')",
          "INSERT INTO pessoa VALUES (3, 'Carla')"};
}

inline void PessoaUpdates(data::UpdateSql& update) {
  update.ModifySQL.SetText("UPDATE pessoa SET codigo = :codigo, nome = :nome WHERE codigo = :old_codigo");
  update.InsertSQL.SetText("INSERT INTO pessoa (codigo, nome) VALUES (:codigo, :nome)");
  update.DeleteSQL.SetText("DELETE FROM pessoa WHERE codigo = :old_codigo");
}

// Denies (1) or grants (0) a right for the session: "NO_INSERT", "NO_UPDATE" or "NO_DELETE".
inline void SetDireito(FixtureDatabase& db, const std::string& direito, int negado) {
  db.Execute("DELETE FROM korva.korva_session WHERE name = 'PKG_KORVA." + direito + "'");
  db.Execute("INSERT INTO korva.korva_session (name, n_value) VALUES ('PKG_KORVA." + direito + "', " +
             std::to_string(negado) + ")");
}

// An editor of one person: code and name edits over the caller's data set, a detail grid, and
// a count of the show code runs.
template <class Base>
class EditaPessoa : public Base {
 public:
  explicit EditaPessoa(TComponent* owner) : Base(owner) {
    this->Caption = "Pessoa";
    E_Codigo = this->template Add<TDBEdit>("E_Codigo");
    E_Codigo->SetDataSource(&DS);
    E_Codigo->SetDataField("CODIGO");
    E_Nome = this->template Add<TDBEdit>("E_Nome");
    E_Nome->SetDataSource(&DS);
    E_Nome->SetDataField("NOME");
    DBGrid1 = this->template Add<TDBGrid>("DBGrid1");
    this->FirstTabField = E_Codigo;
    this->OnShow = [this](TObject* sender) {
      this->FormShow(sender);
      ++mostras;
    };
  }
  void FormShow(TObject* Sender) override {
    DS.SetDataSet(this->MainTable);
    Base::FormShow(Sender);
  }

  data::DataSource DS;
  TDBEdit* E_Codigo;
  TDBEdit* E_Nome;
  TDBGrid* DBGrid1;
  int mostras = 0;
};

using EditaPessoa5 = EditaPessoa<TF_DetailGrid5>;
using EditaPessoa2 = EditaPessoa<TF_DetailGrid2>;

// The caller's data set: people by code, cached updates through PessoaUpdates.
struct PessoaQuery {
  PessoaQuery() {
    query.Name = "Q_Pessoa";
    query.SQL.SetText("select codigo, nome from pessoa order by codigo");
    PessoaUpdates(update);
    query.SetCachedUpdates(true);
    query.SetUpdateObject(&update);
  }
  data::Query query;
  data::UpdateSql update;
};

}  // namespace korva::test
