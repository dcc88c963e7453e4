// The cargo-manifest editor: numbering and date of a new manifest, the freight bill it names,
// loading the bill's notes as items, and deleting an item.
#include "invoicing/fretes_ctrc/f_manifesto_carga_detalhe.h"

#include <cctype>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/fretes_ctrc/f_manifesto_carga.h"
#include "platform/ui/form_classes.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

// Edits a manifest through the list's own data set, so the controls and the code here work on the
// same current row. FormShow proposes the number and date; LeFrete turns a bill number into the
// bill's key and its note numbers, kept in notas, from which SpeedButton2Click inserts the items.
// The manifest is saved through the list's cached updates, while items are inserted and deleted by
// direct statements and then read again.
TF_ManifestoCargaDetalhe* F_ManifestoCargaDetalhe = nullptr;

namespace {

constexpr const char* kSqlItens = R"(
SELECT I.ID_ITEM_MANIFESTO_CARGA, I.SEQUENCIAL_NOTA_SAIDA, I.VALOR_NOTA, I.ID_MANIFESTO_CARGA, N.NOTA_SAIDA,
       C.RAZAO_SOCIAL CLIENTE
  FROM KORVA_PEC.ITEM_MANIFESTO_CARGA I, KORVA_MAT.NOTA_SAIDA N, KORVA_FIN.CLIENTE C
 WHERE I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA
   AND N.SEQUENCIAL_NOTA_SAIDA(+) = I.SEQUENCIAL_NOTA_SAIDA
   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE
 ORDER BY N.NOTA_SAIDA)";

// The notes of the bill; the marker takes the condition on their numbers.
constexpr const char* kSqlPesquisa = R"(
SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL, C.RAZAO_SOCIAL
  FROM KORVA_MAT.NOTA_SAIDA N, KORVA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
/*FILTRO*/
 ORDER BY N.NOTA_SAIDA)";

// The bill number is the second column, and it is the value SpeedButton1Click expects back from
// the search. DECODE shows 'A Pagar' for any QUEMPAGA other than 0, Null included.
constexpr const char* kSqlPesquisaFretes = R"(
SELECT F.ID_FRETE_CTRC "Chave", F.NUMERO_CTRC "Número", F.DATA_EMISSAO "Data Emissão", R.NOME "Remetente",
       D.NOME "Destinatário", F.PESO_FRETE "Peso Frete", F.VALOR_TOTAL "Valor Total",
       DECODE(F.QUEMPAGA, 0, 'Pago', 'A Pagar') "Pago / A Pagar"
  FROM KORVA_PEC.FRETE_CTRC F, KORVA_VEN.ENTIDADE R, KORVA_VEN.ENTIDADE D
 WHERE R.ID_ENTIDADE(+) = F.ID_ENTIDADE_REMETENTE
   AND D.ID_ENTIDADE(+) = F.ID_ENTIDADE_DESTINATARIO
 ORDER BY F.DATA_EMISSAO DESC, F.ID_FRETE_CTRC DESC)";

// The note numbers come from the database as digits and commas; anything else is not a list.
bool ListaDeNumeros(const std::string& lista) {
  // An empty list would give IN (), which is not valid SQL.
  if (lista.empty()) return false;
  // The list is pasted into the SQL text rather than bound, hence the strict test: "101,102"
  // passes, "101, 102" fails on the space. The cast keeps isdigit defined for characters with a
  // negative value.
  for (char c : lista)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != ',') return false;
  return true;
}

}  // namespace

KORVA_REGISTER_FORM_BUILT(TF_ManifestoCargaDetalhe, TF_ManifestoCarga, [](TComponent&, TF_ManifestoCarga& lista) {
  return new TF_ManifestoCargaDetalhe(&lista);
});

// The owner must be a manifest list: the reference cast throws std::bad_cast for any other form.
TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(TComponent* owner)
    : TF_DetailGrid2(owner), lista_(dynamic_cast<TF_ManifestoCarga&>(*owner)) {
  Caption = "Manifesto Carga Detalhe";
  // The form sees keys before the focused control does, so F8 loads the notes from any field.
  KeyPreview = true;
  data::DataSource& m = lista_.DS_ManifestoCarga;
  const auto campo = [this, &m](const char* name, const char* field, const char* rotulo) {
    TLabel* label = Add<TLabel>(std::string("Label_") + name);
    label->Caption = rotulo;
    TDBEdit* edit = Add<TDBEdit>(name);
    edit->SetDataSource(&m);
    edit->SetDataField(field);
    return edit;
  };
  DBEdit1 = campo("DBEdit1", "NUMERO_MANIFESTO", "Número Manifesto");
  AdrockDBDateTimeEdit1 = campo("AdrockDBDateTimeEdit1", "DATA_EMISSAO", "Data Emissão");
  TLabel* observacao = Add<TLabel>("Label_DBMemo1");
  observacao->Caption = "Observação";
  DBMemo1 = Add<TDBMemo>("DBMemo1");
  DBMemo1->SetDataSource(&m);
  DBMemo1->SetDataField("OBSERVACAO");
  DBNumEdit2 = campo("DBNumEdit2", "NUMERO_CTRC", "Frete CTRC");
  SpeedButton1 = Add<TSpeedButton>("SpeedButton1");
  SpeedButton2 = Add<TSpeedButton>("SpeedButton2");
  SpeedButton2->Hint = "Carrega as notas do frete (F8)";

  Q_ManifestoCargaItem.Name = "Q_ManifestoCargaItem";
  Q_ManifestoCargaItem.SQL.SetText(kSqlItens);
  Q_ManifestoCargaItem.AfterOpen = [](data::DataSet& ds) { ds.FieldByName("VALOR_NOTA").DisplayFormat = ",0.00"; };
  DS_ManifestoCargaItem.SetDataSet(&Q_ManifestoCargaItem);
  Q_Pesquisa.Name = "Q_Pesquisa";
  Q_Pesquisa.SQL.SetText(kSqlPesquisa);
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->SetDataSource(&DS_ManifestoCargaItem);
  DBGrid1->ReadOnly = true;
  DBGrid1->AddColumn("NOTA_SAIDA", "Nota Fiscal", 80);
  DBGrid1->AddColumn("VALOR_NOTA", "Valor Total", 90);
  DBGrid1->AddColumn("CLIENTE", "Cliente", 250);
  b_Exclui = Add<TSpeedButton>("b_Exclui");
  b_Exclui->Caption = "&Exclui";
  b_Exclui->Hint = "Exclui Registro";
  FirstTabField = DBEdit1;

  DBMemo1->OnKeyPress = [this](TObject* s, char& key) { DBMemo1KeyPress(s, key); };
  DBNumEdit2->OnExit = [this](TObject* s) { DBNumEdit2Exit(s); };
  DBNumEdit2->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) SpeedButton1->Click();
  };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  b_Exclui->OnClick = [this](TObject* s) { b_ExcluiClick(s); };
  OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { FormKeyDown(s, key, shift); };
}

void TF_ManifestoCargaDetalhe::ReabreItens() {
  // A new manifest already has its key from the list's insert rule, so its item list can be opened
  // before it is saved.
  ReabreCom(Q_ManifestoCargaItem,
            {{"ID_MANIFESTO_CARGA", lista_.Q_ManifestoCarga.FieldByName("ID_MANIFESTO_CARGA").Value()}});
}

void TF_ManifestoCargaDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  data::Query& manifesto = lista_.Q_ManifestoCarga;
  // Only a new record gets a number, and it is just a proposal: 42 when the highest stored is 41,
  // 1 when there are no manifests. ConfirmaNumeroManifesto checks it again at save.
  if (manifesto.State() == data::dsInsert)
    manifesto.FieldByName("NUMERO_MANIFESTO")
        .SetValue(ValorSQL("SELECT NVL(MAX(NVL(numero_manifesto, 0)), 0) + 1 FROM korva_pec.manifesto_carga"));
  ReabreItens();
  if (manifesto.FieldByName("DATA_EMISSAO").IsNull()) {
    // Fields can be set only in insert or edit state, so a record being browsed is put into edit
    // first.
    if (manifesto.State() == data::dsBrowse) manifesto.Edit();
    manifesto.FieldByName("DATA_EMISSAO").SetAsDateTime(Date());
  }
}

void TF_ManifestoCargaDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // Filtra closes and reopens the data set being edited, so it must not run when the close was
  // refused (caNone).
  if (Action != caNone) lista_.Filtra();
}

void TF_ManifestoCargaDetalhe::DBMemo1KeyPress(TObject* /*Sender*/, char& Key) {
  // Only unaccented letters are raised here; accented ones stay as typed until the save statements
  // apply UPPER.
  if (Key >= 'a' && Key <= 'z') Key = static_cast<char>(Key - 'a' + 'A');
}

// Several bills may carry the same number, so the key already on the manifest wins if it is among
// them; otherwise the lowest key is taken. With number 120 on bills 7 and 9, a manifest holding 9
// keeps 9, and one without a key gets 7. When no bill has the number, notas becomes empty and the
// key 0.
void TF_ManifestoCargaDetalhe::LeFrete() {
  data::Query& manifesto = lista_.Q_ManifestoCarga;
  auto frete = ConsultaSQL(
      "SELECT id_frete_ctrc, korva_pec.pkg_frete_ctrc.notas_manifesto(id_frete_ctrc) notas_manifesto "
      "  FROM korva_pec.frete_ctrc WHERE numero_ctrc = :numero ORDER BY id_frete_ctrc",
      {{"numero", manifesto.FieldByName("NUMERO_CTRC").Value()}});
  if (manifesto.State() == data::dsBrowse) manifesto.Edit();
  // The bill the list gave keeps its key when it carries the number typed.
  const Variant atual = manifesto.FieldByName("ID_FRETE_CTRC").Value();
  if (!atual.IsNullOrEmpty() && frete->Locate("ID_FRETE_CTRC", atual)) {
    notas = frete->FieldByName("NOTAS_MANIFESTO").AsString();
    return;
  }
  notas = frete->IsEmpty() ? "" : frete->FieldByName("NOTAS_MANIFESTO").AsString();
  manifesto.FieldByName("ID_FRETE_CTRC").SetValue(frete->IsEmpty() ? Variant(0) : frete->FieldByName("ID_FRETE_CTRC").Value());
}

void TF_ManifestoCargaDetalhe::DBNumEdit2Exit(TObject* /*Sender*/) { LeFrete(); }

void TF_ManifestoCargaDetalhe::SpeedButton1Click(TObject* /*Sender*/) {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  const Variant numero = F_PesquisaGlobal2->Open(kSqlPesquisaFretes, 2, 2, 1, pgWordSearch);
  // Null means no bill was chosen, and the manifest stays as it was.
  if (numero.IsNull()) return;
  data::Query& manifesto = lista_.Q_ManifestoCarga;
  if (manifesto.State() == data::dsBrowse) manifesto.Edit();
  manifesto.FieldByName("NUMERO_CTRC").SetValue(numero);
  manifesto.FieldByName("ID_FRETE_CTRC").Clear();
  // Setting the field from code does not trigger the control's OnExit, so the bill is read here.
  LeFrete();
}

void TF_ManifestoCargaDetalhe::FormKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F8) SpeedButton2->Click();
}

void TF_ManifestoCargaDetalhe::SpeedButton2Click(TObject* /*Sender*/) {
  data::Query& manifesto = lista_.Q_ManifestoCarga;
  // The manifest is saved first because the item rows below are inserted directly and refer to it
  // by key. Edit then reopens it for LeFrete, which may set the bill's key.
  Grava();
  manifesto.Edit();
  LeFrete();
  if (!ListaDeNumeros(notas)) {
    MessageDlg("Nenhuma Nota Fiscal Encontrada para o Frete Informado!", mtInformation, {mbOK});
    return;
  }
  Q_Pesquisa.Close();
  // The condition goes into the constant text, not into the query's current SQL, so a second load
  // replaces the earlier condition. Notes "101,102" give AND N.NOTA_SAIDA IN (101,102).
  Q_Pesquisa.SQL.SetText(ReplaceStr(kSqlPesquisa, "/*FILTRO*/", "   AND N.NOTA_SAIDA IN (" + notas + ")"));
  Q_Pesquisa.Open();
  // In any other state no item is inserted and the list is only read again.
  if (manifesto.FieldByName("SITUACAO").AsString() == "G") {
    const Variant chave = manifesto.FieldByName("ID_MANIFESTO_CARGA").Value();
    // Each item copies the note's total as it stands now; a later change to the note does not
    // alter VALOR_NOTA.
    for (Q_Pesquisa.First(); !Q_Pesquisa.Eof(); Q_Pesquisa.Next())
      ExecutaSQL(
          "INSERT INTO korva_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, "
          "id_manifesto_carga) VALUES (korva_pec.sq_item_manifesto_carga.NEXTVAL, :nota, :valor, :manifesto)",
          {{"nota", Q_Pesquisa.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()},
           {"valor", Q_Pesquisa.FieldByName("VALOR_TOTAL").Value()},
           {"manifesto", chave}});
  }
  ReabreItens();
}

void TF_ManifestoCargaDetalhe::b_ExcluiClick(TObject* /*Sender*/) {
  if (Q_ManifestoCargaItem.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // The deletion bypasses the data set, so the items are read again to show it.
  ExecutaSQL("DELETE FROM korva_pec.item_manifesto_carga WHERE id_item_manifesto_carga = :id",
             {{"id", Q_ManifestoCargaItem.FieldByName("ID_ITEM_MANIFESTO_CARGA").Value()}});
  ReabreItens();
}

}  // namespace korva::invoicing
