#pragma once
// TF_Nota_Entrada_Detalhe_Ordem_Novo ("Detalhes Ordem Compra"): the record editor of one purchase
// order delivered by an inbound invoice, a row of the detail's Q_Ordem_Compra_Entregue. The user
// types or searches the order's document number; saving the link can make the server write the
// invoice's items of the order, and the orders' totals are copied into the invoice header. The
// detail creates the one instance with itself.
#include "frame/bases/detail_grid2.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/menus.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Ordem_Novo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Ordem_Novo, TF_DetailGrid2)

 public:
  TF_Nota_Entrada_Detalhe_Ordem_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);

  TLabel* Label1;          // "Ordem Compra"
  TDBEdit* DBEdit1;        // NUMERO_ORDEM
  TSpeedButton* b_pesquisa;
  TLabel* Label2;          // "Data"
  TEdit* Edit1;            // the order's emission
  TLabel* Label3;          // "Processo Compra"
  TEdit* Edit2;            // the order's purchase process
  TLabel* Label4;          // "Valor"
  TEdit* Edit4;            // the order's value in national currency
  TPopupMenu* PopupEnter;
  TMenuItem* Enter1;       // hidden; Enter runs the number's exit

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  // Searches the company's open orders of the supplier's CNPJ family.
  void b_pesquisaClick(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // Shows the typed order (emission, process, value) and takes its year and number.
  void DBEdit1Exit(TObject* Sender);
  void Enter1Click(TObject* Sender);
  // With the category's rule on and the items tab shown: saves the link and has the server write
  // the invoice's items of the order.
  void GeraItemEntrada();
  // The invoice header's products, services, IPI, discount and expenses from its delivered orders.
  void atualizaDados();

 private:
  void LimpaRotulos();
  // Runs the server block that writes the invoice's items of one order, in a transaction.
  void GeraItensDaOrdem(const Variant& nota, const Variant& ano, const Variant& ordem);

  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

}  // namespace korva::purchasing
