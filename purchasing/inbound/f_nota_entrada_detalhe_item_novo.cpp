/*
 * Builds the item editor and decides whether the invoice itself may still take a discount. The
 * constructor creates the controls step by step, binds the boxes to the detail's item row and
 * finally publishes the form in a global pointer, which the destructor clears. The discount check
 * reads the saved items through its own query and acts on the detail's controls and the invoice
 * row.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"

#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_adicao_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_objeto_custo_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_detalhe_queries.h"
#include "purchasing/xml_import/f_nota_entrada_detalhe_item_regras_imposto.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva::purchasing {

TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo = nullptr;

KORVA_REGISTER_FORM_ON(TF_Nota_Entrada_Detalhe_Item_Novo, TF_Nota_Entrada_Detalhe_Novo);

// `detalhe` is kept by reference, so it must outlive this form.
TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner,
                                                                     TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  Caption = "Detalhes Item Entrada";
  pnlItem = Add<TPanel>("pnlItem");
  const auto campo = [&](const char* name, const char* field) {
    TDBEdit* edit = Add<TDBEdit>(name, pnlItem);
    edit->SetDataSource(&detalhe.DS_Item_Entrada);
    edit->SetDataField(field);
    edit->TabStop = true;
    return edit;
  };
  CODIGO_MATERIAL = campo("CODIGO_MATERIAL", "CODIGO_MATERIAL");
  b_fornecedor = Add<TSpeedButton>("b_fornecedor", pnlItem);
  CODIGO_ALMOXARIFADO = campo("CODIGO_ALMOXARIFADO", "CODIGO_ALMOXARIFADO");
  b_almoxarifado = Add<TSpeedButton>("b_almoxarifado", pnlItem);
  Edit1 = Add<TEdit>("Edit1", pnlItem);
  DBEdit18 = campo("DBEdit18", "CODIGO_NATUREZA_OPERACAO");
  DBEdit18->OnExit = [this](TObject* sender) { DBEdit18Exit(sender); };
  FirstTabField = CODIGO_MATERIAL;
  pnlDesconto = Add<TPanel>("pnlDesconto");
  construirCustoMedio();
  construirVerificacoes();
  construirValores();
  construirLiberados();
  construirDifal();
  construirCamposImposto();
  construirProduto();
  construirLotes();
  construirBens();
  construirCiap();
  // PageControl1 has to exist by now, so the step that creates it must stay above this line.
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  construirDifalAba();
  construirRetencoes();
  construirImportacao();
  construirObjetoCusto();
  dispoeCampos();
  // The entry-tax rules viewer of the rules button, shared with the import screens.
  if (F_Nota_Entrada_Detalhe_Item_RegrasImposto == nullptr) CriaRegrasImposto();
  // Set last, so a constructor that throws does not leave the global pointing to a half-built
  // form.
  F_Nota_Entrada_Detalhe_Item_Novo = this;
}

TF_Nota_Entrada_Detalhe_Item_Novo::~TF_Nota_Entrada_Detalhe_Item_Novo() {
  // If another instance has taken over the global, it is left alone.
  if (F_Nota_Entrada_Detalhe_Item_Novo == this) F_Nota_Entrada_Detalhe_Item_Novo = nullptr;
}

// The item being edited is excluded from the query and its discount passed in, so an unsaved value
// counts once. With 15.00 on the other items and 5.00 here the sum is 20.00: the field turns
// silver and "S" writes 20.00 into DESCONTOS. With no discounts it is enabled and "S" writes 0.
bool TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(double item, double descontoItem,
                                                                const std::string& grava) {
  data::Query soma;
  soma.SQL.SetText(kSqlDescontoItens);
  soma.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(detalhe_.Lista().Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  soma.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(item);
  soma.Open();
  const double total = soma.Fields(0).AsFloat() + descontoItem;
  const bool livre = total == 0;
  detalhe_.DBEdit8->Enabled = livre;
  detalhe_.DBEdit8->Color = livre ? clWhite : clSilver;
  if (grava == "S") {
    data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
    // The invoice row is put in edit if needed but not posted here; saving it is left to the
    // caller.
    if (nota.State() == data::dsBrowse) nota.Edit();
    nota.FieldByName("DESCONTOS").SetAsFloat(total);
  }
  return livre;
}

}  // namespace korva::purchasing
