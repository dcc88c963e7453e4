// Delivery date and place of the order detail: the date edit follows its check box; the place is
// the client's main address ("Endereço Principal") or one of its registered places ("Outro"),
// chosen in the combo over Q_LocalEntrega, whose four labels show the chosen place.
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// The client's address texts and, with LOCAL_ENTREGA 1, its delivery places' texts.
const char* const kSqlLocalEntrega =
    "SELECT /*PRG# 270*/ NVL2(C.ENDERECO, 'Endereço: ' || C.ENDERECO, NULL) ENDERECO_CLIENTE,\n"
    "       NVL2(C.BAIRRO, 'Bairro: ' || C.BAIRRO, NULL) BAIRRO_CLIENTE,\n"
    "       NVL2(C.CIDADE, 'Cidade: ' || C.CIDADE, NULL) CIDADE_CLIENTE,\n"
    "       NVL2(C.CEP, 'Cep: ' || C.CEP, NULL) CEP_CLIENTE,\n"
    "       NVL2(C.UF, 'UF: ' || C.UF, NULL) UF_CLIENTE,\n"
    "       L.SEQUENCIAL_LOCAL_ENTREGA,\n"
    "       DECODE(:LOCAL_ENTREGA, 0, NULL, L.ENDERECO || ', ' || L.NUMERO) ENDERECO_LOCAL_ENTREGA,\n"
    "       DECODE(:LOCAL_ENTREGA, 0, NULL, NVL2(L.BAIRRO, 'Bairro: ' || L.BAIRRO, NULL)) BAIRRO_LOCAL_ENTREGA,\n"
    "       DECODE(:LOCAL_ENTREGA, 0, NULL, NVL2(L.CIDADE, 'Cidade: ' || L.CIDADE, NULL)) CIDADE_LOCAL_ENTREGA,\n"
    "       DECODE(:LOCAL_ENTREGA, 0, NULL, NVL2(L.CEP, 'Cep: ' || L.CEP, NULL)) CEP_LOCAL_ENTREGA,\n"
    "       DECODE(:LOCAL_ENTREGA, 0, NULL, NVL2(L.UF, 'UF: ' || L.UF, NULL)) UF_LOCAL_ENTREGA,\n"
    "       korva_fin.pkg_cliente.retorna_local_entrega(C.CODIGO_CLIENTE, L.SEQUENCIAL_LOCAL_ENTREGA)\n"
    "         DESCRICAO_LOCAL_ENTREGA\n"
    "  FROM korva_fin.cliente C\n"
    "  LEFT JOIN korva_fin.local_entrega L\n"
    "    ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "   AND (:SEQUENCIAL_LOCAL_ENTREGA = 0 OR L.SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA)\n"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    " ORDER BY L.SEQUENCIAL_LOCAL_ENTREGA";

// Lists one row per place registered for the client. The column aliases are the titles the user
// reads, and B_Local_EntregaClick stores the search result as SEQUENCIAL_LOCAL_ENTREGA, the column
// selected first.
const char* const kSqlPesquisaLocalEntrega =
    "SELECT L.SEQUENCIAL_LOCAL_ENTREGA \"Local\", L.ENDERECO \"Endereço\", L.NUMERO \"Número\",\n"
    "       L.BAIRRO \"Bairro\", L.CIDADE \"Cidade\"\n"
    "  FROM korva_fin.local_entrega L, korva_fin.cliente C\n"
    " WHERE C.CODIGO_CLIENTE = L.CODIGO_CLIENTE\n"
    "   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE";

}  // namespace

// Wires the place query, the check boxes, the combo and the date edit's events. Tab_Entrega and
// AdrockDBDateTimeEdit1 are used here, not created, so they must exist before this runs.
void TF_DigitacaoPedidoDetalhe::ConstroiLocalEntrega() {
  Q_LocalEntrega.Name = "Q_LocalEntrega";
  Q_LocalEntrega.SQL.SetText(kSqlLocalEntrega);
  DS_LocalEntrega.SetDataSet(&Q_LocalEntrega);

  // The delivery tab's own pages: the place ("Local") and the re-delivery history.
  pgcEntrega = Add<TPageControl>("pgcEntrega", Tab_Entrega);
  tsLocal = Add<TTabSheet>("tsLocal", pgcEntrega);
  tsLocal->Caption = "Local";
  check_enderecoprincipal = Add<TCheckBox>("check_enderecoprincipal", tsLocal);
  check_enderecoprincipal->Caption = "Endereço Principal";
  check_enderecoprincipal->OnClick = [this](TObject* s) { check_enderecoprincipalClick(s); };
  check_outro = Add<TCheckBox>("check_outro", tsLocal);
  check_outro->Caption = "Outro";
  check_outro->OnClick = [this](TObject* s) { check_outroClick(s); };
  DBLookupComboBox2 = Add<TDBLookupComboBox>("DBLookupComboBox2", tsLocal);
  // The combo works on two sets: the key goes to the order's SEQUENCIAL_LOCAL_ENTREGA, while the
  // rows to choose from come from Q_LocalEntrega through DS_LocalEntrega.
  DBLookupComboBox2->SetDataSource(&DS_MainTable);
  DBLookupComboBox2->SetDataField("SEQUENCIAL_LOCAL_ENTREGA");
  DBLookupComboBox2->ListSource = &DS_LocalEntrega;
  DBLookupComboBox2->KeyField = "SEQUENCIAL_LOCAL_ENTREGA";
  // This column is NULL while LOCAL_ENTREGA is 0, so the list has address texts only after a
  // reopening with 1.
  DBLookupComboBox2->ListField = "ENDERECO_LOCAL_ENTREGA";
  // Choosing a row is the list's close-up.
  DBLookupComboBox2->OnChange = [this](TObject* s) { DBLookupComboBox2CloseUp(s); };
  DBLookupComboBox2->OnExit = [this](TObject* s) { DBLookupComboBox2Exit(s); };
  B_Local_Entrega = Add<TSpeedButton>("B_Local_Entrega", tsLocal);
  B_Local_Entrega->OnClick = [this](TObject* s) { B_Local_EntregaClick(s); };
  lb_bairro_local_entrega = Add<TLabel>("lb_bairro_local_entrega", tsLocal);
  lb_cidade_local_entrega = Add<TLabel>("lb_cidade_local_entrega", tsLocal);
  lb_cep_local_entrega = Add<TLabel>("lb_cep_local_entrega", tsLocal);
  lb_uf_local_entrega = Add<TLabel>("lb_uf_local_entrega", tsLocal);

  AdrockDBDateTimeEdit1->OnEnter = [this](TObject* s) { AdrockDBDateTimeEdit1Enter(s); };
  AdrockDBDateTimeEdit1->OnExit = [this](TObject* s) { AdrockDBDateTimeEdit1Exit(s); };
  AdrockDBDateTimeEdit1->OnChange = [this](TObject* s) { AdrockDBDateTimeEdit1PropertiesChange(s); };
}

void TF_DigitacaoPedidoDetalhe::CheckBox1Click(TObject* /*Sender*/) {
  HabilitaDataEntrega();
  AbreCreditoCliente();
}

// Without the tick in CheckBox1 the order has no delivery date, so entering the edit disables it
// and drops a date left in the field.
void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Enter(TObject* /*Sender*/) {
  if (CheckBox1->Checked()) return;
  Habilita(AdrockDBDateTimeEdit1, false);
  const data::DataSetState estado = MainTable->State();
  // A field can be written only while the record is being edited or inserted; in browse state the
  // stored date stays.
  if (estado == data::dsEdit || estado == data::dsInsert) Campo("DATA_ENTREGA").Clear();
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Exit(TObject* /*Sender*/) {
  AbreCreditoCliente();
  // DataEntrega_OK is refreshed before the header check runs, so that the check does not work
  // beside a flag from the previous date.
  DataEntrega_OK = !Campo("DATA_ENTREGA").IsNull();
  VerificaCabecalhoCompleto();
}

// Reopens the place query for the order's client. Because of the LEFT JOIN, a client without
// registered places still gives one row, with a null place number; the result is empty only when
// the client itself is not found.
void TF_DigitacaoPedidoDetalhe::AbreLocalEntrega(const Variant& local) {
  Q_LocalEntrega.Close();
  Q_LocalEntrega.ParamByName("CODIGO_CLIENTE").SetValue(Campo("CODIGO_CLIENTE").AsVariant());
  // A null or empty place becomes 0, which switches the filter off: 0 brings all places of the
  // client, 5 brings only place 5.
  Q_LocalEntrega.ParamByName("SEQUENCIAL_LOCAL_ENTREGA").SetAsFloat(local.IsNullOrEmpty() ? 0 : local.AsDouble());
  // LOCAL_ENTREGA is read at this moment, so callers set it before calling; with 0 the query
  // returns NULL for the place's texts.
  Q_LocalEntrega.ParamByName("LOCAL_ENTREGA").SetAsInteger(LOCAL_ENTREGA);
  Q_LocalEntrega.Open();
}

void TF_DigitacaoPedidoDetalhe::PreencheLabelsLocalEntrega(bool limpa) {
  // A closed or empty query has no row to read, so both cases clear the labels just as limpa does.
  const bool vazio = limpa || !Q_LocalEntrega.Active() || Q_LocalEntrega.IsEmpty();
  auto texto = [&](const char* campo) { return vazio ? std::string() : Q_LocalEntrega.FieldByName(campo).AsString(); };
  // The prefix is already in the column: a BAIRRO of Centro arrives as "Bairro: Centro", and a
  // missing one as NULL rather than a bare "Bairro: ".
  lb_bairro_local_entrega->Caption = texto("BAIRRO_LOCAL_ENTREGA");
  lb_cidade_local_entrega->Caption = texto("CIDADE_LOCAL_ENTREGA");
  lb_cep_local_entrega->Caption = texto("CEP_LOCAL_ENTREGA");
  lb_uf_local_entrega->Caption = texto("UF_LOCAL_ENTREGA");
}

// Switches between the main address and a registered place. Ticking disables the "Outro" box and
// the search button; unticking ticks "Outro", so the user changes over through the box that is
// ticked.
void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick(TObject* /*Sender*/) {
  if (check_enderecoprincipal->Checked()) {
    LOCAL_ENTREGA = 0;
    AbreLocalEntrega(Variant(0));
    check_outro->SetChecked(false);
    check_outro->Enabled = false;
    B_Local_Entrega->Enabled = false;
    PreencheLabelsLocalEntrega(true);
    // The combo's key belongs to the order's record, so the chosen place is cleared only outside
    // browse state; merely looking at an order leaves its place alone.
    if (MainTable->State() != data::dsBrowse) DBLookupComboBox2->SetKeyValue(Variant::Null());
  } else {
    LOCAL_ENTREGA = 1;
    // Passing 0 loads the client's whole list, giving the combo all places to choose from.
    AbreLocalEntrega(Variant(0));
    check_outro->Enabled = true;
    check_outro->SetChecked(true);
    B_Local_Entrega->Enabled = true;
  }
  // Runs after both branches: the labels are filled only when the combo has a key, as a loaded
  // list alone does not mean that a place was chosen.
  PreencheLabelsLocalEntrega(Q_LocalEntrega.IsEmpty() || DBLookupComboBox2->KeyValue().IsNullOrEmpty());
}

// Mirror of check_enderecoprincipalClick, which also decides whether the combo can be used. Both
// handlers must keep LOCAL_ENTREGA and the two boxes in step.
void TF_DigitacaoPedidoDetalhe::check_outroClick(TObject* /*Sender*/) {
  if (check_outro->Checked()) {
    LOCAL_ENTREGA = 1;
    AbreLocalEntrega(Variant(0));
    DBLookupComboBox2->Enabled = true;
    check_enderecoprincipal->SetChecked(false);
    check_enderecoprincipal->Enabled = false;
  } else {
    // Set before the reopening, since AbreLocalEntrega passes the current value to the query.
    LOCAL_ENTREGA = 0;
    AbreLocalEntrega(Variant(0));
    DBLookupComboBox2->Enabled = false;
    check_enderecoprincipal->Enabled = true;
    check_enderecoprincipal->SetChecked(true);
    PreencheLabelsLocalEntrega(true);
    if (MainTable->State() != data::dsBrowse) DBLookupComboBox2->SetKeyValue(Variant::Null());
  }
  PreencheLabelsLocalEntrega(Q_LocalEntrega.IsEmpty() || DBLookupComboBox2->KeyValue().IsNullOrEmpty());
}

// Brings the query's cursor to the place chosen in the combo and shows its texts. It serves a
// change of the combo, its exit and the search button; without a key it only clears the labels.
void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2CloseUp(TObject* /*Sender*/) {
  const Variant chave = DBLookupComboBox2->KeyValue();
  if (chave.IsNullOrEmpty()) {
    PreencheLabelsLocalEntrega(true);
    return;
  }
  // The labels read the current row, so the cursor moves first: with places 1, 2 and 5 listed and
  // 5 chosen, they would otherwise still show the row the cursor was on.
  if (Q_LocalEntrega.Active()) Q_LocalEntrega.Locate("SEQUENCIAL_LOCAL_ENTREGA", chave);
  PreencheLabelsLocalEntrega(false);
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2Exit(TObject* Sender) { DBLookupComboBox2CloseUp(Sender); }

void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick(TObject* /*Sender*/) {
  if (Campo("CODIGO_CLIENTE").IsNull()) {
    MessageDlg("É necessário informar o Cliente!", mtWarning, TMsgDlgButtons{mbOK});
    // The focus goes to the client's edit or, if that cannot take it, to the panel around it.
    if (!sales::TentaFocar(DBEdit4)) sales::TentaFocar(Panel_AgenteCliente);
    // Abort raises the silent EAbort, so the click ends here with no second message after the
    // warning.
    Abort();
  }
  sales::TentaFocar(DBLookupComboBox2);
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa de locais de entrega não disponível.");
  const Variant local = F_PesquisaGlobal5->Open(kSqlPesquisaLocalEntrega, 1, 1, 3, pgWordSearch, "",
                                                {{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").AsVariant()}});
  // A null result leaves the order's place and LOCAL_ENTREGA as they were.
  if (local.IsNull()) return;
  Campo("SEQUENCIAL_LOCAL_ENTREGA").SetValue(local);
  // Must precede AbreLocalEntrega: with 0 still in the variable, the place just picked would come
  // back without its texts.
  LOCAL_ENTREGA = local.IsNullOrEmpty() ? 0 : 1;
  // Reopens with the picked place as the filter, so the combo's list holds only that row until a
  // check box handler reopens it with 0.
  AbreLocalEntrega(local);
  DBLookupComboBox2Exit(DBLookupComboBox2);
}

// The number comes from the query's current row, not from the combo; the combo's key only tells
// whether a place is chosen. It therefore relies on the cursor that DBLookupComboBox2CloseUp
// positioned.
Variant TF_DigitacaoPedidoDetalhe::LocalEntregaEscolhido() const {
  if (DBLookupComboBox2->KeyValue().IsNullOrEmpty() || !Q_LocalEntrega.Active() || Q_LocalEntrega.IsEmpty())
    return Variant::Null();
  return Q_LocalEntrega.FieldByName("SEQUENCIAL_LOCAL_ENTREGA").AsVariant();
}

}  // namespace korva
