#pragma once
// The free-text filter builder of the older browse lists: the user builds a condition in a memo
// (field list, operator buttons asking values in input boxes, or typing) and an order list; "&OK"
// wraps the list's initial statement as "SELECT * FROM ( <statement>) X where (…) order by …",
// with the condition's values as parameters, tests it against the database and hands it back.
// Created for one call, freed by the caller.
//
//   TF_FiltroGlobal dialog(nullptr) (or CreateForm<TF_FiltroGlobal>());
//   f->SQL_MAINTABLE = inicial; f->CONDICAO_EXTRA = extra; f->MemoWhere->SetText(criterio);
//   f->ListFieldOrderSelect->Items.SetCommaText(ordem);
//   std::string novo = f->Filtro(query, /*Oculto=*/false);
#include <string>
#include <vector>

#include "platform/base/variant.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva {

// One parameter of the filtered query as it was before the filter: value, name, data type.
struct ParametroFiltro {
  Variant Valor;
  std::string Nome;
  data::FieldType Tipo = data::FieldType::ftUnknown;
};

class TF_FiltroGlobal : public TForm {
  KORVA_COMPONENT(TF_FiltroGlobal, TForm)

 public:
  explicit TF_FiltroGlobal(TComponent* owner);

  TPanel* Panel_ToolBar;
  TToolBar* ToolBar1;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;
  TLabel* Label1;  // "Campos disponíveis"
  TLabel* Label2;  // "Critério"
  TListBox* ListFieldWhere;
  TMemo* MemoWhere;
  TSpeedButton* SpeedButton1;  // "&Limpar"
  TSpeedButton* SpeedButton2;  // "&Restaurar"
  TGroupBox* GroupBox1;        // "Operadores"
  TSpeedButton* SpeedButton3;   // =
  TSpeedButton* SpeedButton6;   // <>
  TSpeedButton* SpeedButton14;  // <
  TSpeedButton* SpeedButton16;  // >
  TSpeedButton* SpeedButton13;  // <=
  TSpeedButton* SpeedButton15;  // >=
  TSpeedButton* SpeedButton7;   // Iniciado por
  TSpeedButton* SpeedButton11;  // Contendo
  TSpeedButton* SpeedButton10;  // Finalizado por
  TSpeedButton* SpeedButton12;  // Período
  TSpeedButton* SpeedButton9;   // E
  TSpeedButton* SpeedButton8;   // OU
  TSpeedButton* SpeedButton4;   // (
  TSpeedButton* SpeedButton5;   // )
  TTabSheet* TabSheet2;
  TLabel* Label3;  // "Campos disponíveis"
  TLabel* Label4;  // "Classificar por"
  TListBox* ListFieldOrder;
  TListBox* ListFieldOrderSelect;
  TSpeedButton* B_adiciona;
  TSpeedButton* B_Remove;
  TCheckBox* ckDesc;
  // Used only to test a statement.
  data::Query Query1;

  // Input: the list's initial statement; the extra condition always joined to the user's, with
  // the values of its parameters.
  std::string SQL_MAINTABLE;
  std::string CONDICAO_EXTRA;
  std::vector<ParametroFiltro> ParametrosExtra;
  // The list's query being filtered.
  data::Query* MTable = nullptr;
  // The condition text when the dialog opened ("&Restaurar" puts it back).
  std::string StrWhere;
  // The statement built by "&OK".
  std::string ResultCommand;
  // The parameters of the list's initial statement as the filtered query has them, one row
  // each; after "&OK", followed by the extra condition's and then the values of the condition
  // (FILTRO_1, FILTRO_2 …), which the statement names instead of them.
  std::vector<ParametroFiltro> ParametersValues;
  int ParametersCount = 0;

  // Returns ResultCommand after a confirmed (with Oculto, an immediate) "&OK"; the query's
  // current statement unchanged when the user cancels. With Oculto an invalid statement shows
  // the error and abandons the call (EAbort).
  std::string Filtro(data::Query& MainTable, bool Oculto);

  // The condition as the memo holds it (its lines joined by line breaks, none after the last).
  std::string TextoCriterio() const;

  // The order list's comma text with "NAME desc" items written as "NAME" desc.
  std::string AjustaOrdemDecrescente() const;
  // The value as SQL text for the field selected in ListFieldWhere: quoted text, TO_DATE(…) for a
  // date, a number as SQL writes it (decimal point); an invalid date, or a value of a numeric field
  // that is no number, shows the message (naming the field) and abandons.
  std::string FormataValorFiltro(const std::string& valor);

  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void ComparacaoClick(TObject* Sender);  // =, <>, <, >, <=, >=
  void TextoClick(TObject* Sender);       // Iniciado por, Contendo, Finalizado por
  void SpeedButton12Click(TObject* Sender);
  void ConectorClick(TObject* Sender);    // E, OU, (, )
  void B_adicionaClick(TObject* Sender);
  void B_RemoveClick(TObject* Sender);
  void B_OKClick(TObject* Sender);
  void B_CancelaClick(TObject* Sender);

 private:
  std::string CampoSelecionado() const;
  void Acrescenta(const std::string& texto);

  // The filtered query's own parameters (none of an earlier condition).
  std::vector<ParametroFiltro> parametrosDaLista_;
};

// Gives each parameter of `query` its value and type from `parametros`, by name.
void AplicaParametros(data::Query& query, const std::vector<ParametroFiltro>& parametros);

}  // namespace korva
