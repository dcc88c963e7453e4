/*
 * Builds data-bound controls for an item form and decides which of them can be used. The creation
 * functions add a control to the form under the given name and parent, set it up and return it to
 * the caller for placing. The remaining functions receive existing controls and derive their state
 * from the arguments alone. Nothing is remembered between calls, so the caller has to repeat them
 * when the operation, the CST suffix or the CFOP changes.
 */
#include "notes/itens/controles_dados_item.h"

namespace korva::notes {

TDBEdit* CampoRotulado(TComponent& form, data::DataSource& fonte, const std::string& name, const std::string& field,
                       const std::string& caption, TComponent* parent) {
  // An empty caption gives an edit without a label; otherwise the label is named after the edit,
  // "Label" plus its name.
  TLabel* rotulo = caption.empty() ? nullptr : form.Add<TLabel>("Label" + name, parent);
  TDBEdit* edit = form.Add<TDBEdit>(name, parent);
  edit->SetDataSource(&fonte);
  edit->SetDataField(field);
  edit->TabStop = true;
  edit->Color = clWindow;
  if (rotulo != nullptr) {
    rotulo->Caption = caption;
    rotulo->FocusControl = edit;
  }
  return edit;
}

TDBText* TextoDeDados(TComponent& form, data::DataSource& fonte, const std::string& name, const std::string& field,
                      TComponent* parent) {
  TDBText* dbText = form.Add<TDBText>(name, parent);
  dbText->SetDataSource(&fonte);
  dbText->SetDataField(field);
  return dbText;
}

TTabSheet* AbaItem(TComponent& form, TPageControl* paginas, const std::string& name, const std::string& caption) {
  TTabSheet* aba = form.Add<TTabSheet>(name, paginas);
  aba->Caption = caption;
  return aba;
}

TSpeedButton* BotaoPesquisa(TComponent& form, TComponent* parent, const std::string& name) {
  TSpeedButton* botao = form.Add<TSpeedButton>(name, parent);
  botao->Hint = "Pesquisa (F3)";
  botao->ShowHint = true;
  return botao;
}

TDBRadioGroup* ModalidadePauta(TComponent& form, TComponent* parent, data::DataSource& fonte, const std::string& name,
                               const std::string& campo, const std::string& caption) {
  TDBRadioGroup* grupo = form.Add<TDBRadioGroup>(name, parent);
  grupo->Caption = caption;
  // Items and Values pair by position: "Sim" stores 1 and "Não" stores 3, so both lists must keep
  // the same order.
  grupo->Items.Add("Sim");
  grupo->Items.Add("Não");
  grupo->Values.Add("1");
  grupo->Values.Add("3");
  grupo->SetDataSource(&fonte);
  grupo->SetDataField(campo);
  return grupo;
}

void ConfiguraOperacaoDief(TDBLookupComboBox& combo, data::Query& lista, data::DataSet& item,
                           const std::string& p_operacao, const std::string& p_localOperacao, double p_valorImposto) {
  const bool dentroDoEstado = p_localOperacao == "DE";
  combo.Enabled = dentroDoEstado;
  const bool editando = item.State() == data::dsEdit || item.State() == data::dsInsert;
  // Outside "DE" a stored operation is cleared, but only while the item accepts writes and has
  // something to clear.
  if (!dentroDoEstado && editando && !item.FieldByName("OPERACAO_ST_DIEF").IsNull())
    item.FieldByName("OPERACAO_ST_DIEF").SetValue(Variant::Null());
  // Closed and reopened so that the list is fetched with the new parameters.
  lista.Close();
  lista.ParamByName("P_OPERACAO").SetAsString(p_operacao);
  lista.ParamByName("P_TIPO").SetAsString(p_localOperacao);
  lista.ParamByName("P_VALOR").SetAsFloat(p_valorImposto);
  lista.Open();
}

void HabilitaEditsMonofasicos(const EditsMonofasicos& e, bool monofasico, const std::string& sufixo) {
  const auto liga = [](TControl* controle, bool ligado) {
    controle->Enabled = ligado;
    controle->Color = ligado ? clWindow : clGray;
  };
  // These four stay locked in both regimes.
  for (TControl* c : {e.quantidadeRetencao, e.valorRetencao, e.quantidadeRetido, e.valorRetido}) liga(c, false);
  if (!monofasico) {
    liga(e.aliquota, true);
    liga(e.aliquotaDesoneracao, true);
    liga(e.valorDesoneracao, true);
    liga(e.adRemRetencao, false);
    liga(e.adRemRetido, false);
    return;
  }
  // For other suffixes the rate keeps its present state.
  if (sufixo == "61") liga(e.aliquota, false);
  liga(e.reducao, false);
  // Suffix "53" opens the deferral, "15" the retention rate and "61" the retained rate; the rest
  // stay locked.
  liga(e.diferido, sufixo == "53");
  liga(e.aliquotaDesoneracao, false);
  liga(e.valorDesoneracao, false);
  liga(e.adRemRetencao, sufixo == "15");
  liga(e.adRemRetido, sufixo == "61");
}

void HabilitaAbaDifal(TTabSheet& aba, const std::string& cfop) {
  // CFOP 6102 shows the tab and 5102 hides it; the empty test protects the access to the first
  // character.
  const bool interestadual = !cfop.empty() && (cfop[0] == '6' || cfop[0] == '7');
  aba.Enabled = interestadual;
  aba.TabVisible = interestadual;
}

}  // namespace korva::notes
