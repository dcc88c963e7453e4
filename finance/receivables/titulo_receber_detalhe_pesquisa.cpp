/*
 * Links edit fields to their searches: a key press or button starts one, the shared search form
 * runs the given SQL, and the choice goes into the field's dataset. The field's exit then runs as
 * if the code had been typed. The state and number helpers serve the form's other code too.
 */
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"

#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"

namespace korva::finance {

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsInsert || dataSet.State() == data::dsEdit;
}

double NumeroOuZero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

void LigaF3(TWinControl* edit, TSpeedButton* botao) {
  edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && botao->Enabled) botao->Click();
  };
}

// The SQL must be set before the values, since its text defines the parameters they are bound to.
Variant PesquisaGlobal(const std::string& sql, int resultado, bool palavra,
                       const std::vector<std::pair<std::string, Variant>>& valores) {
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  for (const auto& [nome, valor] : valores) F_PesquisaGlobal->Query.ParamByName(nome).SetValue(valor);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavra;
  return F_PesquisaGlobal->Open();
}

// A cancelled search leaves the field untouched and does not run the exit.
void RecebePesquisa(TDBEdit* edit, const Variant& escolha) {
  if (escolha.IsNullOrEmpty() || edit->Field() == nullptr) return;
  data::DataSet& dados = edit->Field()->GetDataSet();
  if (!EmEdicao(dados)) dados.Edit();
  edit->Field()->SetValue(escolha);
  if (edit->OnExit) edit->OnExit(edit);
}

}  // namespace korva::finance
