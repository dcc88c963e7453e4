// The CIAP credit of an inbound item's asset: the "Gerar CIAP" box, the unit credit, the number of
// monthly parcels (48 for an acquisition, those still due for a transfer), the original credit,
// a proposed parcel value and the parcels the server generates, listed by year and month.
#include <cmath>
#include <string>

#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

// Writes back the parcel's value alone. The OLD_ prefix binds the key as it was when the row was
// read.
constexpr const char* kSqlAlteraParcela = R"(UPDATE korva_mat.ITEM_ENTRADA_BEM_CIAP
   SET VALOR = :VALOR
 WHERE ID_ITEM_ENTRADA_BEM_CIAP = :OLD_ID_ITEM_ENTRADA_BEM_CIAP)";

constexpr const char* kSqlGeraParcelas = R"(BEGIN
  korva_mat.pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(:SEQUENCIAL_ITEM_ENTRADA, :NUMERO_PARCELAS,
                                                                 :VALOR_CREDITO, :VALOR_PARCELA);
END;)";

// Also the last entry of the parcel list and the number by which the handlers recognise a full
// schedule, where the original credit equals the unit credit.
constexpr int kParcelasAquisicao = 48;

bool EmEdicao(const data::DataSet& linha) {
  return linha.State() == data::dsEdit || linha.State() == data::dsInsert;
}

double Numero(const data::DataSet& linha, const char* campo) {
  const data::Field& f = linha.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

void Mostra(std::initializer_list<TControl*> controles, bool visivel) {
  for (TControl* c : controles) c->Visible = visivel;
}

}  // namespace

// Builds the CIAP panel and the parcel grid. cbGerarCIAP and DBValorCredito already exist and are
// moved into the panel, so they must be created before this runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::construirCiap() {
  data::DataSource* item = &detalhe_.DS_Item_Entrada;
  pnlCiap = Add<TPanel>("pnlCiap", tsGeralBem);
  cbGerarCIAP->SetParent(pnlCiap);
  cbGerarCIAP->OnClick = [this](TObject* s) { cbGerarCIAPClick(s); };
  lblValorCredito = Add<TLabel>("lblValorCredito", pnlCiap);
  lblValorCredito->Caption = "Valor ICMS Unitário";
  DBValorCredito->SetParent(pnlCiap);
  DBValorCredito->OnEnter = [this](TObject* s) { DBValorCreditoEnter(s); };
  DBValorCredito->OnExit = [this](TObject* s) { DBValorCreditoExit(s); };
  lblNumeroParcela = Add<TLabel>("lblNumeroParcela", pnlCiap);
  lblNumeroParcela->Caption = "Número Parcela(s)";
  cbNumeroParcela = Add<TComboBox>("cbNumeroParcela", pnlCiap);
  cbNumeroParcela->Style = csDropDownList;
  cbNumeroParcela->DropDownCount = 13;
  // The index of an entry is the number itself.
  cbNumeroParcela->Items.Add("");
  for (int numero = 1; numero <= kParcelasAquisicao; ++numero) cbNumeroParcela->Items.Add(std::to_string(numero));
  cbNumeroParcela->OnChange = [this](TObject* s) { cbNumeroParcelaChange(s); };
  cbNumeroParcela->OnExit = [this](TObject* s) { cbNumeroParcelaExit(s); };
  lblValorOriginalCiap = Add<TLabel>("lblValorOriginalCiap", pnlCiap);
  lblValorOriginalCiap->Caption = "Valor Original CIAP";
  DBValorOriginalCiap = Add<TDBEdit>("DBValorOriginalCiap", pnlCiap);
  DBValorOriginalCiap->SetDataSource(item);
  DBValorOriginalCiap->SetDataField("VALOR_ORIGINAL_CIAP_BEM");
  DBValorOriginalCiap->TabStop = true;
  lblValorParcela = Add<TLabel>("lblValorParcela", pnlCiap);
  lblValorParcela->Caption = "Valor Parcela";
  edtValorParcela = Add<TCurrencyEdit>("edtValorParcela", pnlCiap);
  edtValorParcela->DisplayFormat = ",0.000";
  bGerarParcelas = Add<TButton>("bGerarParcelas", pnlCiap);
  bGerarParcelas->Caption = "Gerar Parcelas";
  bGerarParcelas->OnClick = [this](TObject* s) { bGerarParcelasClick(s); };

  Q_CiapBem.SetCachedUpdates(true);
  upd_CiapBem.Name = "upd_CiapBem";
  upd_CiapBem.ModifySQL.SetText(kSqlAlteraParcela);
  Q_CiapBem.SetUpdateObject(&upd_CiapBem);
  DS_CiapBem.SetDataSet(&Q_CiapBem);
  // The parameters are taken at each opening, so AbreCiapBem lists the parcels of whichever item
  // and note are current at that moment.
  Q_CiapBem.BeforeOpen = [this](data::DataSet&) {
    Q_CiapBem.ParamByName("SEQUENCIAL_ITEM_ENTRADA")
        .SetValue(detalhe_.Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
    Q_CiapBem.ParamByName("DATA_AQUISICAO").SetValue(detalhe_.Lista().Q_Nota_Entrada.FieldByName("DATA_ENTRADA").Value());
  };
  // A parcel's new value is written at once.
  Q_CiapBem.AfterPost = [this](data::DataSet&) {
    // With cached updates a post stays in memory. ApplyUpdates sends it to the database and
    // CommitUpdates then empties the cache, so the order matters and the same change is not left
    // pending.
    Q_CiapBem.ApplyUpdates();
    Q_CiapBem.CommitUpdates();
  };
  cxGridCiap = Add<TGridView>("cxGridCiap", tsCiap);
  cxGridCiap->SetDataSource(&DS_CiapBem);
  cxGridCiap->ShowFooter = true;
  const auto coluna = [&](const char* name, const char* campo, const char* titulo) {
    TGridColumn* c = Add<TGridColumn>(name, cxGridCiap);
    c->FieldName = campo;
    c->Caption = titulo;
    // Columns start closed to typing. cbGerarCIAPClick opens the value column for a transfer.
    c->Editing = false;
    return c;
  };
  coluna("cxGridCiapNUMERO_PARCELA", "NUMERO_PARCELA", "Parcela");
  coluna("cxGridCiapANO", "ANO", "Ano");
  coluna("cxGridCiapMES", "MES", "Mês");
  cxGridCiapVALOR = coluna("cxGridCiapVALOR", "VALOR", "Valor");
  cxGridCiapVALOR->Properties.DisplayFormat = "R$ ,0.000;-R$ ,0.000";
  cxGridCiapVALOR->FooterKind = skSum;
  cxGridCiapVALOR->FooterFormat = "R$ ,0.000;-R$ ,0.000";
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreCiapBem() {
  // Opening an active query would do nothing, so it is closed first to run again with fresh
  // parameters.
  Q_CiapBem.Close();
  Q_CiapBem.Open();
}

// A stored 12 selects entry 12. Null, 0 or a number beyond 48 selects the blank entry 0, which
// bGerarParcelasClick refuses.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraNumeroParcela() {
  const int numero = static_cast<int>(Numero(detalhe_.Q_Item_Entrada, "NUMERO_PARCELA_CIAP_BEM"));
  cbNumeroParcela->SetItemIndex(numero >= 1 && numero <= kParcelasAquisicao ? numero : 0);
}

// Shows or hides the CIAP controls and keeps the item's columns in step. A checked box on an item
// not being edited also takes the second branch: the controls are hidden and the list closed, but
// nothing is written or deleted.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbGerarCIAPClick(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  const bool editando = EmEdicao(item);
  if (cbGerarCIAP->Checked() && editando) {
    // 1.
    Mostra({lblValorCredito, DBValorCredito, lblValorOriginalCiap, DBValorOriginalCiap, bGerarParcelas}, true);
    cxGridCiap->Enabled = true;
    const bool transferencia = vOperacaoControlePatrimonial == 'T';
    // An acquisition always takes 48 equal parcels; a transfer the parcels still due.
    Mostra({lblNumeroParcela, cbNumeroParcela, lblValorParcela, edtValorParcela}, transferencia);
    // Undoes part of the first call above: an acquisition's original credit equals its unit
    // credit, so it is not offered for typing.
    if (!transferencia) Mostra({lblValorOriginalCiap, DBValorOriginalCiap}, false);
    cxGridCiapVALOR->Editing = transferencia;
    // A transfer starts with no number, which forces the user to choose the parcels still due
    // before generating them.
    if (transferencia)
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").Clear();
    else
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").SetAsInteger(kParcelasAquisicao);
    AbreCiapBem();
  } else {
    // 2.
    Mostra({lblValorCredito, DBValorCredito, lblNumeroParcela, cbNumeroParcela, lblValorOriginalCiap,
            DBValorOriginalCiap, lblValorParcela, edtValorParcela, bGerarParcelas},
           false);
    edtValorParcela->SetValue(0);
    // Clearing the box (not the form setting it up) takes the credit and its parcels away at once.
    if (cbGerarCIAP->Tag == 1 && editando) {
      item.FieldByName("GERAR_CIAP_BEM").SetAsInteger(0);
      // The earlier credit must be read before the next line zeroes it.
      valorBaseCiapOld = Numero(item, "VALOR_BASE_CIAP_BEM");
      item.FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(0);
      valorBaseCiapNew = 0;
      item.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(0);
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").SetAsInteger(0);
      // The item is saved with its credit already zeroed before its parcels are deleted.
      gravaItemSemEventos();
      excluirCiapItem(Numero(item, "SEQUENCIAL_ITEM_ENTRADA"));
    }
    Q_CiapBem.Close();
    cxGridCiap->Enabled = false;
  }
  // 3.
  if (editando) Base_Depreciacao_Bem();
  MostraNumeroParcela();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoEnter(TObject* /*Sender*/) {
  valorBaseCiapOld = Numero(detalhe_.Q_Item_Entrada, "VALOR_BASE_CIAP_BEM");
}

// A credit of 4800 with no number of parcels gets 48 and an original credit of 4800; a transfer
// then proposes 4800 / 48 = 100 per parcel. A zero credit clears the number, so the test for 48
// fails and the original credit is left as it was.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoExit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) return;
  const double credito = Numero(item, "VALOR_BASE_CIAP_BEM");
  data::Field& parcelas = item.FieldByName("NUMERO_PARCELA_CIAP_BEM");
  // 1.
  if (credito != 0) {
    if (parcelas.IsNull() || parcelas.AsInteger() == 0) parcelas.SetAsInteger(kParcelasAquisicao);
  } else {
    parcelas.Clear();
  }
  // 2. and 3.
  valorBaseCiapNew = credito;
  if (!parcelas.IsNull() && parcelas.AsInteger() == kParcelasAquisicao)
    item.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(credito);
  MostraNumeroParcela();
  // 4. and 5.
  if (valorBaseCiapOld == valorBaseCiapNew) return;
  edtValorParcela->SetValue(0);
  Base_Depreciacao_Bem();
  if (vOperacaoControlePatrimonial == 'T')
    edtValorParcela->SetValue(parcelas.IsNull() || parcelas.AsInteger() == 0 ? 0
                                                                              : Redonda(3, credito / parcelas.AsInteger()));
}

// The list index is the number itself, so it serves directly as divisor: a credit of 1000 over 36
// parcels proposes 27.778. The blank entry, or no selection, gives 0 and avoids the division.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaChange(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  const int numero = cbNumeroParcela->ItemIndex();
  if (EmEdicao(item)) {
    if (numero <= 0)
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").Clear();
    else
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").SetAsInteger(numero);
  }
  edtValorParcela->SetValue(numero <= 0 ? 0 : Redonda(3, Numero(item, "VALOR_BASE_CIAP_BEM") / numero));
}

// At 48 parcels the original credit copies the unit credit and its edit is closed. With 36
// parcels, an original still equal to the credit, say 4800 in both, is reset to 0, while a
// different one such as 6000 was typed and stays.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaExit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  const bool todas = cbNumeroParcela->ItemIndex() == kParcelasAquisicao;
  DBValorOriginalCiap->Enabled = !todas;
  DBValorOriginalCiap->Color = todas ? clBtnFace : clWindow;
  if (!EmEdicao(item)) return;
  data::Field& original = item.FieldByName("VALOR_ORIGINAL_CIAP_BEM");
  if (todas)
    original.SetValue(item.FieldByName("VALOR_BASE_CIAP_BEM").Value());
  else if (Numero(item, "VALOR_ORIGINAL_CIAP_BEM") == Numero(item, "VALOR_BASE_CIAP_BEM"))
    // Fewer parcels than an acquisition's: the original credit must be typed.
    original.SetAsFloat(0);
}

// Checks the input, saves the item, has the server generate the parcels, saves again and reloads
// the list. Operations other than A and T, or a controle_patrimonial other than 1, leave silently.
void TF_Nota_Entrada_Detalhe_Item_Novo::bGerarParcelasClick(TObject* /*Sender*/) {
  if (controle_patrimonial != 1 || (vOperacaoControlePatrimonial != 'A' && vOperacaoControlePatrimonial != 'T')) return;
  data::Query& item = detalhe_.Q_Item_Entrada;
  // 1. and 2.
  if (cbNumeroParcela->ItemIndex() <= 0) {
    MessageDlg("O número de parcelas do CIAP deve ser informado. Por favor verifique!", mtError, {mbOK});
    Abort();
  }
  if (Numero(item, "VALOR_BASE_CIAP_BEM") <= 0) {
    MessageDlg("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!", mtError, {mbOK});
    Abort();
  }
  // 3. The item as it stands (a unit credit not below the unit value is refused here).
  gravaItemSemEventos();
  // Credit and number are read after the save, so the server procedure receives what the item
  // holds then.
  const double credito = Numero(item, "VALOR_BASE_CIAP_BEM");
  const double parcelas = Numero(item, "NUMERO_PARCELA_CIAP_BEM");
  // 4.
  if (edtValorParcela->Value() == 0 || !edtValorParcela->Visible) edtValorParcela->SetValue(Redonda(3, credito / parcelas));
  // 5. to 7.
  ExecutaSQL(kSqlGeraParcelas, {{"SEQUENCIAL_ITEM_ENTRADA", item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value()},
                                {"NUMERO_PARCELAS", Variant(parcelas)},
                                {"VALOR_CREDITO", Variant(credito)},
                                {"VALOR_PARCELA", Variant(edtValorParcela->Value())}});
  gravaItemSemEventos();
  AbreCiapBem();
  // Leaves the first parcel ready for typing; an empty list has no row to edit and is skipped.
  if (!Q_CiapBem.IsEmpty()) Q_CiapBem.Edit();
}

}  // namespace korva::purchasing
