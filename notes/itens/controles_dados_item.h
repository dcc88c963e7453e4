// Controls the item editors' detail forms build on their data source: a data edit with its
// caption label, a read-only data text, a page, a search button, the guideline-price radio group,
// the DIEF operation choice and the DIFAL page.
#pragma once

#include <string>

#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/component.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

// A typed field: its label (named "Label" + name, focusing the edit) and the edit bound to
// `field` of `fonte`, in the tab order and white; placed on `parent` when given. An empty caption
// adds no label.
TDBEdit* CampoRotulado(TComponent& form, data::DataSource& fonte, const std::string& name,
                           const std::string& field, const std::string& caption, TComponent* parent = nullptr);

// A field shown, never typed: a data text bound to `field` of `fonte`.
TDBText* TextoDeDados(TComponent& form, data::DataSource& fonte, const std::string& name,
                          const std::string& field, TComponent* parent = nullptr);

// A page of the editor's page control.
TTabSheet* AbaItem(TComponent& form, TPageControl* paginas, const std::string& name, const std::string& caption);

// A search button ("Pesquisa (F3)").
TSpeedButton* BotaoPesquisa(TComponent& form, TComponent* parent, const std::string& name);

// A radio group of a base from the guideline price bound to `campo`: "Sim" 1, "Não" 3.
TDBRadioGroup* ModalidadePauta(TComponent& form, TComponent* parent, data::DataSource& fonte, const std::string& name,
                               const std::string& campo, const std::string& caption);

// The DIEF operation choice of an item editor (kSqlOperacoesDief in `lista`): only an operation
// inside the state ('DE') has one, so the combo box is enabled for it alone and an item being
// edited outside the state loses its operation; the list is reopened for the operation, the
// nature type and the ST value.
void ConfiguraOperacaoDief(TDBLookupComboBox& combo, data::Query& lista, data::DataSet& item,
                           const std::string& p_operacao, const std::string& p_localOperacao, double p_valorImposto);

// The edits a single-phase (monophasic) ICMS situation opens or locks.
struct EditsMonofasicos {
  TControl* aliquota;             // the ICMS rate (the ad rem value)
  TControl* reducao;              // the ICMS base reduction
  TControl* diferido;             // the deferral
  TControl* aliquotaDesoneracao;
  TControl* valorDesoneracao;
  TControl* quantidadeRetencao;   // QBCMONORETEN
  TControl* adRemRetencao;        // ADREMICMSRETEN
  TControl* valorRetencao;        // VICMSMONORETEN
  TControl* quantidadeRetido;     // QBCMONORET
  TControl* adRemRetido;          // ADREMICMSRET
  TControl* valorRetido;          // VICMSMONORET
};
// Off is disabled in grey, on enabled in the window colour. The quantities and values are never
// typed; a situation that is not monophasic opens the rate and the relief and locks both ad rem
// edits; a monophasic one (`sufixo` its last two digits) locks the rate for 61, the reduction and
// the relief, opens the deferral for 53 and the ad rem edit of 15 or 61.
void HabilitaEditsMonofasicos(const EditsMonofasicos& edits, bool monofasico, const std::string& sufixo);

// The DIFAL page of an item editor: enabled, with its tab shown, only for a CFOP beginning with 6
// or 7 (an operation with another state or abroad).
void HabilitaAbaDifal(TTabSheet& aba, const std::string& cfop);

}  // namespace korva::notes
