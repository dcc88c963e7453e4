#pragma once
// TF_Nota_Entrada_Frete_Novo ("Rateio de Frete"): the record editor of one link between the
// freight invoice on the detail and a goods invoice whose freight it carries. It owns no data: its
// controls are bound to the detail's DS_Frete_Nota and its MainTable is the detail's Q_Frete_Nota.
// The goods invoice is chosen by supplier and number; a number that several invoices of the
// supplier share in the company is settled by a choice among them. The detail creates it once.
#include "frame/bases/detail_grid2.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Frete_Novo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Frete_Novo, TF_DetailGrid2)

 public:
  TF_Nota_Entrada_Frete_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);

  TDBEdit* DBEdit1;  // CODIGO_FORNECEDOR "Fornecedor"
  TSpeedButton* b_fornecedor;
  TDBText* DBText1;  // RAZAO_SOCIAL
  TDBEdit* DBEdit2;  // NOTA_ENTRADA "Nota Entrada"
  TSpeedButton* b_Nota;

  void FormShow(TObject* Sender) override;
  // Every supplier; the chosen code goes into the row and the edit's exit runs.
  void b_fornecedorClick(TObject* Sender);
  // The supplier's name; the invoice search opens once a supplier is typed.
  void DBEdit1Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // The supplier's invoices in the company of the freight invoice, newest emission first.
  void b_NotaClick(TObject* Sender);
  // SEQUENCIAL_NOTA_ENTRADA of the row from the typed number, the supplier and the company.
  void ObtemSequencialNota();
  void B_NovoClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;

 private:
  data::DataSet& Linha() const;
  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

}  // namespace korva::purchasing
