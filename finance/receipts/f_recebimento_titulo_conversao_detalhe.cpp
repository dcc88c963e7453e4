/*
 * Builds the editor for one destination title of a conversion and binds its controls to the
 * conversion's destination data source, so typing and lookups change that dataset's current row. A
 * code is typed or picked through Pesquisa, which stores it and then runs the edit's exit handler
 * as if the user had left the field. The exit handlers look up the description for the code: some
 * store it in the row, where a bound text shows it, others write it to a plain label. The handlers
 * that store into the row do so only while it is being edited or inserted. FormShow refreshes the
 * plain labels, since the row does not carry their text.
 */
#include "finance/receipts/f_recebimento_titulo_conversao_detalhe.h"

#include "finance/receipts/f_recebimento_titulo_conversao.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// Lookup statements for Pesquisa. The caller's flags must match the text: those with :wordsearch
// are run with palavra true, kSqlEspecie and kSqlIndice, which lack it, with false. The result
// number must point at the code column, which is 2 in these lists but 1 in kSqlEspecieCobranca,
// where the code comes first. Reordering columns means changing the Picker call too.
// PERMISSAO_EMPRESA limits this list to companies for which it returns 1.
const char* const kSqlEmpresa =
    "SELECT /*PRG# 8004*/ razao_social \"Empresa\", codigo_empresa \"Código\" FROM korva_fis.Empresa\n"
    "WHERE razao_social LIKE :wordsearch ESCAPE '\\' AND korva.PERMISSAO_EMPRESA(Empresa.Codigo_Empresa) = 1";
const char* const kSqlEspecie =
    "SELECT /*PRG# 8004*/ descricao \"Descrição\", Codigo_especie \"Código\" FROM korva_fin.ESPECIE_TITULO\n"
    "ORDER BY descricao";
const char* const kSqlRepresentante =
    "SELECT /*PRG# 8004*/ razao_social \"Razão Social\", codigo_representante \"Código\" FROM korva_fin.Representante\n"
    "WHERE razao_social LIKE :wordsearch ESCAPE '\\'";
const char* const kSqlEspecieCobranca =
    "SELECT /*PRG# 8004*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM korva_fin.ESPECIE_COBRANCA\n"
    "WHERE DESCRICAO LIKE :wordsearch ESCAPE '\\'";
const char* const kSqlBanco =
    "SELECT /*PRG# 8004*/ Nome \"Nome\", codigo_banco \"Código\" FROM korva_fin.Banco WHERE nome LIKE :wordsearch ESCAPE '\\'";
const char* const kSqlIndice =
    "SELECT /*PRG# 8004*/ descricao \"Descricao\", codigo_indice \"Código\" FROM korva_fin.Indice";
// Has no ORDER BY of its own because the b_empenho picker wraps it as X, may add a join, and sorts
// last. That outer text refers to the alias "Código", so the alias must stay as it is here.
const char* const kSqlEmpenho =
    "SELECT /*PRG# 8004*/ empenho.descricao \"Descrição\", empenho.codigo_empenho \"Código\"\n"
    "FROM korva_ger.Empenho empenho, korva_ger.grupo_empenho grupo\n"
    "WHERE grupo.codigo_grupo_empenho = empenho.codigo_grupo_empenho AND grupo.tipo IN ('R', 'I')\n"
    "AND empenho.descricao LIKE :wordsearch ESCAPE '\\'";

// Turns a lookup without a result into an empty text, so a label or display format is cleared
// rather than given a null.
std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

}  // namespace

KORVA_REGISTER_FORM_WITH(TF_Recebimento_Titulo_Conversao_Detalhe, TF_Recebimento_Titulo_Conversao);

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TF_Recebimento_Titulo_Conversao* conversao)
    : TF_DetailGrid2(conversao), fonte_(conversao->DS_Titulo_Destino) {
  Caption = "Detalhes Recebimento";
  DBEdit1 = Campo("DBEdit1", "NUMERO_TITULO", "Número");
  DBText1 = Add<TDBText>("DBText1");
  DBText1->SetDataSource(&fonte_);
  DBText1->SetDataField("SEQUENCIAL_TITULO_RECEBER");
  DBEdit2 = Campo("DBEdit2", "CODIGO_CLIENTE", "Cliente");
  // The client can't be changed here; FormShow looks up the name for Label30 once per showing, and
  // no exit handler is needed.
  DBEdit2->ReadOnly = true;
  Label30 = Add<TLabel>("Label30");
  auto texto = [this](const std::string& name, const std::string& field) {
    TDBText* t = Add<TDBText>(name);
    t->SetDataSource(&fonte_);
    t->SetDataField(field);
    return t;
  };
  DBEdit30 = Campo("DBEdit30", "CODIGO_EMPRESA", "Empresa");
  b_empresa = Picker("b_empresa", DBEdit30, [this] { Pesquisa(DBEdit30, kSqlEmpresa, 2, true); });
  Label42 = Add<TLabel>("Label42");
  DBEdit11 = Campo("DBEdit11", "CODIGO_EMPRESA_LOCAL", "Local");
  b_Local = Picker("b_Local", DBEdit11, [this] { Pesquisa(DBEdit11, kSqlEmpresa, 2, true); });
  DBText23 = texto("DBText23", "RAZAO_SOCIAL_EMPRESA_ORIGEM");
  DBEdit12 = Campo("DBEdit12", "CODIGO_ESPECIE", "Espécie");
  B_Especie = Picker("B_Especie", DBEdit12, [this] { Pesquisa(DBEdit12, kSqlEspecie, 2, false); });
  DBText10 = texto("DBText10", "DESCRICAO_ESPECIE_TITULO");
  DBEdit16 = Campo("DBEdit16", "CODIGO_REPRESENTANTE", "Agente");
  b_representante =
      Picker("b_representante", DBEdit16, [this] { Pesquisa(DBEdit16, kSqlRepresentante, 2, true, false); });
  DBText5 = texto("DBText5", "RAZAO_SOCIAL_REPRESENTANTE");
  DBEdit8 = Campo("DBEdit8", "ID_ESPECIE_COBRANCA", "Espécie Cobrança");
  b_Especie_Cobranca = Picker("b_Especie_Cobranca", DBEdit8, [this] { Pesquisa(DBEdit8, kSqlEspecieCobranca, 1, true); });
  DBText4 = texto("DBText4", "DESCRICAO_ESPECIE_COBRANCA");
  Label4 = Add<TLabel>("Label4");
  Label4->Caption = "Empenho";
  // Lists both texts the label can take, because FormShow switches between them at run time.
  Label4->OtherCaptions = {"Empenho", "Conta Contábil"};
  DBEdit3 = Campo("DBEdit3", "CODIGO_EMPENHO", "");
  // The statement is put together on each click, so it uses the setting FormShow last read and the
  // company the row holds at that moment.
  b_empenho = Picker("b_empenho", DBEdit3, [this] {
    std::string sql = std::string(" SELECT X.* FROM( ") + kSqlEmpenho + ")X ";
    if (plano_contas_unificado == 1) {
      // The company is the title's own number, written into the statement as digits.
      const std::string empresa = FormatFloat("0", fonte_.GetDataSet()->FieldByName("CODIGO_EMPRESA").AsFloat());
      // Keeps only entries whose code, as text, equals an account number of the title's company or
      // of a company that lists it as a filial. With company 12, recorded in filial under company
      // 3, accounts of both 12 and 3 match. The possui_filhos test leaves only accounts for which
      // it returns 0. The leading comma continues the FROM list after X, so this piece must
      // directly follow it.
      sql += ", korva_fis.conta_contabil cc WHERE TO_CHAR(X.\"Código\") = cc.conta AND (cc.codigo_empresa = " +
             empresa + " OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f "
             "WHERE f.codigo_empresa_filial = " + empresa + ")) "
             "AND korva_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0 ";
    }
    Pesquisa(DBEdit3, sql + "ORDER BY \"Código\"", 2, true);
  });
  DBText3 = texto("DBText3", "DESCRICAO_EMPENHO");
  DBEdit27 = Campo("DBEdit27", "CODIGO_BANCO", "Banco");
  b_banco = Picker("b_banco", DBEdit27, [this] { Pesquisa(DBEdit27, kSqlBanco, 2, true); });
  Label36 = Add<TLabel>("Label36");
  DBEdit13 = Campo("DBEdit13", "CODIGO_INDICE", "Moeda");
  b_indice = Picker("b_indice", DBEdit13, [this] { Pesquisa(DBEdit13, kSqlIndice, 2, false); });
  DBText11 = texto("DBText11", "DESCRICAO_INDICE");
  DBDateEdit1 = Campo("DBDateEdit1", "DATA_EMISSAO", "Emissão");
  AdrockDBDateTimeEdit2 = Campo("AdrockDBDateTimeEdit2", "DATA_VENCIMENTO_ORIGINAL", "Vencimento Original");
  AdrockDBDateTimeEdit3 = Campo("AdrockDBDateTimeEdit3", "DATA_VENCIMENTO", "Vencimento");
  DBEdit4 = Campo("DBEdit4", "VALOR", "Valor");
  DBEdit5 = Campo("DBEdit5", "MULTA", "Multa");
  DBEdit6 = Campo("DBEdit6", "MORA_DIARIA", "Mora Diária");
  DBEdit7 = Campo("DBEdit7", "DESCONTO", "Desconto");
  DBDateEdit4 = Campo("DBDateEdit4", "DATA_DESCONTO", "%  até");
  DBEdit9 = Campo("DBEdit9", "DESPESAS", "Despesas");
  DBEdit10 = Campo("DBEdit10", "NUMERO_TITULO_BANCO", "Nº Título Banco");
  Add<TLabel>("LabelObservacao")->Caption = "Observação";
  DBMemo1 = Add<TDBMemo>("DBMemo1");
  DBMemo1->MaxLength = 1024;
  DBMemo1->SetDataSource(&fonte_);
  DBMemo1->SetDataField("OBSERVACAO");
  RadioOrigem = Add<TDBRadioGroup>("RadioOrigem");
  RadioOrigem->Caption = "Origem";
  // The conversion gives its titles the origin "D" (Diversos).
  RadioOrigem->Items.Add("Diversos");
  // Items and Values run in parallel: the first caption, "Diversos", stands for the stored value
  // "D". A further origin needs an entry in both lists, in the same position.
  RadioOrigem->Values.Add("D");
  RadioOrigem->SetDataSource(&fonte_);
  RadioOrigem->SetDataField("ORIGEM");
  RadioOrigem->ReadOnly = true;

  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  DBEdit30->OnExit = [this](TObject* s) { DBEdit30Exit(s); };
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
  DBEdit16->OnExit = [this](TObject* s) { DBEdit16Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBEdit8->OnExit = [this](TObject* s) { DBEdit8Exit(s); };
  DBEdit27->OnExit = [this](TObject* s) { DBEdit27Exit(s); };
  DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
  AdrockDBDateTimeEdit2->OnExit = [this](TObject* s) { AdrockDBDateTimeEdit2Exit(s); };
  DBEdit7->OnEnter = [this](TObject* s) { DBEdit7Enter(s); };
  DBDateEdit4->OnEnter = [this](TObject* s) { DBDateEdit4Enter(s); };
  FirstTabField = DBEdit11;
}

// Creates an edit bound to one field, with a label named after it, such as "Label_DBEdit1". An
// empty caption creates no label; DBEdit3 uses this because Label4 serves as its changing caption.
TDBEdit* TF_Recebimento_Titulo_Conversao_Detalhe::Campo(const std::string& name, const std::string& field,
                                                      const std::string& caption) {
  if (!caption.empty()) Add<TLabel>("Label_" + name)->Caption = caption;
  TDBEdit* edit = Add<TDBEdit>(name);
  edit->SetDataSource(&fonte_);
  edit->SetDataField(field);
  return edit;
}

// Ties a search button to its edit: F3 in the edit clicks the button, but only while the button is
// enabled. This takes the edit's OnKeyDown, so assigning another handler later would remove the F3
// shortcut.
TSpeedButton* TF_Recebimento_Titulo_Conversao_Detalhe::Picker(const std::string& name, TDBEdit* edit,
                                                             std::function<void()> pesquisa) {
  TSpeedButton* botao = Add<TSpeedButton>(name);
  botao->OnClick = [pesquisa](TObject*) { pesquisa(); };
  edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && botao->Enabled) botao->Click();
  };
  return botao;
}

// Runs a search and stores the chosen code in the field the edit is bound to. F_PesquisaGlobal is
// shared, so statement, result column and word search are set again before each Open. With foca
// false the focus is left where it was.
void TF_Recebimento_Titulo_Conversao_Detalhe::Pesquisa(TDBEdit* edit, const std::string& sql, int resultado,
                                                       bool palavra, bool foca) {
  if (foca && edit->CanFocus()) edit->SetFocus();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavra;
  const Variant escolhido = F_PesquisaGlobal->Open();
  // A null result means nothing was chosen: the row is neither changed nor put into edit state.
  if (escolhido.IsNull()) return;
  data::DataSet& titulo = *fonte_.GetDataSet();
  // Only a browsing row is switched to edit; a row being inserted stays in insert state, which
  // AdrockDBDateTimeEdit2Exit depends on.
  if (titulo.State() == data::dsBrowse) titulo.Edit();
  titulo.FieldByName(edit->DataField()).SetValue(escolhido);
  // The value was set by code, so the exit handler is called directly to bring the description in
  // line with the new code. It must come after SetValue, since most handlers read the code from
  // the row.
  if (edit->OnExit) edit->OnExit(edit);
}

// True while the row accepts changes. The exit handlers test it because tabbing through a title
// that is only being viewed also fires them.
bool TF_Recebimento_Titulo_Conversao_Detalhe::Editando() const {
  const data::DataSetState estado = fonte_.GetDataSet()->State();
  return estado == data::dsEdit || estado == data::dsInsert;
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(TObject* Sender) {
  FirstTabField = DBEdit11;
  TF_DetailGrid2::FormShow(Sender);
  data::DataSet& titulo = *fonte_.GetDataSet();
  Label30->Caption =
      Texto(BuscaValor("korva_fin.cliente", "razao_social", "codigo_cliente", "", titulo.FieldByName("CODIGO_CLIENTE").Value()));
  const Variant unificado = ValorConfig("plano_contas_unificado");
  // A missing setting counts as 0, which gives the "Empenho" caption and the search without the
  // account join.
  plano_contas_unificado = unificado.IsNullOrEmpty() ? 0 : unificado.AsInteger();
  Label4->Caption = plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho";
  // These two handlers write only to labels, so they can run here whatever state the row is in.
  DBEdit30Exit(this);
  DBEdit27Exit(this);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit11Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::DataSet& t = *fonte_.GetDataSet();
  t.FieldByName("RAZAO_SOCIAL_EMPRESA_ORIGEM")
      .SetValue(BuscaValor("korva_fis.Empresa", "Razao_Social", "codigo_empresa", "", t.FieldByName("CODIGO_EMPRESA_LOCAL").Value()));
}

// Needs no Editando test because the name goes to Label42 and not into the row.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit30Exit(TObject* /*Sender*/) {
  Label42->Caption = Texto(BuscaValor("korva_fis.Empresa", "Razao_Social", "codigo_empresa", "",
                                      fonte_.GetDataSet()->FieldByName("CODIGO_EMPRESA").Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit12Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::DataSet& t = *fonte_.GetDataSet();
  t.FieldByName("DESCRICAO_ESPECIE_TITULO")
      .SetValue(BuscaValor("korva_fin.ESPECIE_TITULO", "Descricao", "Codigo_Especie", "", t.FieldByName("CODIGO_ESPECIE").Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit16Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::DataSet& t = *fonte_.GetDataSet();
  t.FieldByName("RAZAO_SOCIAL_REPRESENTANTE")
      .SetValue(BuscaValor("korva_fin.REPRESENTANTE", "razao_social", "codigo_representante", "",
                           t.FieldByName("CODIGO_REPRESENTANTE").Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit3Exit(TObject* /*Sender*/) {
  if (!Editando() || Trim(DBEdit3->Text()).empty()) return;
  data::DataSet& t = *fonte_.GetDataSet();
  t.FieldByName("DESCRICAO_EMPENHO")
      .SetValue(BuscaValor("korva_ger.EMPENHO", "descricao", "codigo_empenho", "", t.FieldByName("CODIGO_EMPENHO").Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit8Exit(TObject* /*Sender*/) {
  data::DataSet& t = *fonte_.GetDataSet();
  if (t.FieldByName("ID_ESPECIE_COBRANCA").IsNull()) return;
  const Variant descricao = BuscaValor("korva_fin.Especie_Cobranca", "Descricao", "id_especie_cobranca", "",
                                       t.FieldByName("ID_ESPECIE_COBRANCA").Value());
  if (Editando()) t.FieldByName("DESCRICAO_ESPECIE_COBRANCA").SetValue(descricao);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit27Exit(TObject* /*Sender*/) {
  // An empty bank clears the label without a query, so the name of a previously shown title's bank
  // does not remain.
  if (Trim(DBEdit27->Text()).empty()) {
    Label36->Caption = "";
    return;
  }
  Label36->Caption = Texto(BuscaValor("korva_fin.Banco", "Nome", "codigo_banco", "",
                                      fonte_.GetDataSet()->FieldByName("CODIGO_BANCO").Value()));
}

// Besides the description, takes the currency's mask as the display format of the three amount
// fields. The format is applied even when the row is not being edited, since it changes how values
// are shown and not the values. A currency without a mask gives an empty format.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit13Exit(TObject* /*Sender*/) {
  data::DataSet& t = *fonte_.GetDataSet();
  const Variant indice = t.FieldByName("CODIGO_INDICE").Value();
  if (Editando())
    t.FieldByName("DESCRICAO_INDICE").SetValue(BuscaValor("korva_fin.indice", "Descricao", "codigo_indice", "", indice));
  const Variant mascara = BuscaValor("korva_fin.indice", "mascara", "codigo_indice", "", indice);
  const std::string formato = Texto(mascara);
  for (const char* campo : {"VALOR", "MULTA", "DESPESAS"}) t.FieldByName(campo).DisplayFormat = formato;
}

// For a new title the due date starts equal to the original one: leaving the original date at 10
// March sets the due date to 10 March as well. The due date edit is then disabled and focus goes
// on to the currency. A title already stored keeps its own due date, as the state test ends the
// method first.
void TF_Recebimento_Titulo_Conversao_Detalhe::AdrockDBDateTimeEdit2Exit(TObject* /*Sender*/) {
  data::DataSet& t = *fonte_.GetDataSet();
  if (t.State() != data::dsInsert) return;
  t.FieldByName("DATA_VENCIMENTO").SetValue(t.FieldByName("DATA_VENCIMENTO_ORIGINAL").Value());
  AdrockDBDateTimeEdit3->Enabled = false;
  if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
}

// Counterpart of DBDateEdit4Enter, which disables the date when there is no discount; entering the
// discount makes the date reachable again.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit7Enter(TObject* /*Sender*/) { DBDateEdit4->Enabled = true; }

// A discount date is kept only with a discount. With DESCONTO 50 the user stays in the date; with
// 0 the date is set to null, its edit disabled and focus passed to the expenses.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBDateEdit4Enter(TObject* /*Sender*/) {
  data::DataSet& t = *fonte_.GetDataSet();
  if (t.FieldByName("DESCONTO").AsFloat() != 0) return;
  if (Editando()) t.FieldByName("DATA_DESCONTO").SetValue(Variant::Null());
  DBDateEdit4->Enabled = false;
  if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
}

}  // namespace korva::finance
