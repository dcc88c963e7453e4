// The page "Títulos Liquidados" of TF_Recebimento_Titulo: what was settled in a period (invoice
// receipts, bank movements, post-dated cheques and conversions, one line each) with the titles
// behind the current line; the accounts of a settled receipt changed in the adjustment dialog
// ("&Modifica"), a whole settlement cancelled in one transaction ("C&ancelar"), one title taken out
// of a bank movement ("Ca&ncelar") and the promissory notes of a conversion printed ("Im&prime").
#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/receipts/cancela_baixa.h"
#include "finance/receipts/f_recebimento_titulo_banco_detalhe.h"
#include "finance/receipts/nota_promissoria.h"
#include "finance/returns/pecas_devolucao.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_clausula_in.h"
#include "frame/sorting/title_sort.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// The receipt's type must be one of this screen and the user's; the receivable of the company
// filter and the local company.
const char* const kCondicaoTipoTitulo =
    "  AND TB.RECEBER = 1 AND korva_fin.pkg_tipo_baixa.permissao_usuario(TB.CODIGO_TIPO_BAIXA) = 1\n"
    "  AND TR.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, TR.CODIGO_EMPRESA, :EMPRESA) AND TR.CODIGO_EMPRESA_LOCAL = :LOCAL\n";

// Builds the list query as four UNION ALL branches whose column names come from the first one. The
// key columns double as the line's kind: a branch fills its own and puts 0 in the others, and
// TipoLinhaAtual reads them back. A conversion has no column of its own, so its number travels in
// SEQUENCIAL_RECEBIMENTO_FATURA with TITULO 0. The window totals are computed after the outer
// filter on the receipt type: lines of 100, 50 and 25 each carry VALOR_TOTAL 175 and
// QUANTIDADE_TOTAL 3.
std::string SqlBaixa() {
  // Held as a std::string because the pieces around it are plain literals, which cannot be joined
  // with + to a const char pointer. Each branch must alias its tables TR and TB for this condition
  // to fit.
  const std::string condicao = kCondicaoTipoTitulo;
  return
      "SELECT X.*, SUM(X.VALOR) OVER () VALOR_TOTAL, COUNT(1) OVER () QUANTIDADE_TOTAL FROM (\n"
      // Invoice receipts (cash, payroll deduction, cancellation).
      "SELECT DISTINCT RF.DATA DATA, 'T I T' ESPECIE, TR.NUMERO_TITULO DOCUMENTO, RF.VALOR_LIQUIDO VALOR,\n"
      "  RF.SEQUENCIAL_RECEBIMENTO_FATURA SEQUENCIAL_RECEBIMENTO_FATURA, TR.SEQUENCIAL_TITULO_RECEBER TITULO,\n"
      "  0 MOVIMENTO_BANCARIO, 0 CHEQUE_PRE, TB.DESCRICAO DESCRICAO_HISTORICO, RF.CODIGO_TIPO_BAIXA CODIGO_TIPO_BAIXA\n"
      "FROM korva_fin.recebimento_fatura RF, korva_fin.titulo_receber TR, korva_fin.tipo_baixa TB\n"
      "WHERE TR.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER AND TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA\n"
      "  AND TB.TIPO <> 'V' AND RF.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n" +
      condicao +
      "UNION ALL\n"
      // Bank movements: one line per movement, whatever the number of titles.
      "SELECT DISTINCT TRUNC(MB.DATA), MB.CODIGO_ESPECIE_MOVIMENTO, MB.DOCUMENTO, MB.VALOR, 0, 0,\n"
      "  MB.SEQUENCIAL_MOVIMENTO_BANCARIO, 0, HB.DESCRICAO, RT.CODIGO_TIPO_BAIXA\n"
      "FROM korva_fin.recebimento_titulo RT, korva_fin.movimento_bancario MB, korva_fin.historico_bancario HB,\n"
      "  korva_fin.titulo_receber TR, korva_fin.tipo_baixa TB\n"
      "WHERE MB.SEQUENCIAL_MOVIMENTO_BANCARIO = RT.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
      "  AND HB.CODIGO_HISTORICO_BANCARIO = MB.CODIGO_HISTORICO\n"
      "  AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER AND TR.VALOR_RECEBIDO IS NOT NULL\n"
      "  AND TB.CODIGO_TIPO_BAIXA = RT.CODIGO_TIPO_BAIXA AND RT.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n" +
      condicao +
      "UNION ALL\n"
      // Post-dated cheques.
      "SELECT DISTINCT TRUNC(CP.DATA), 'P R E', TO_CHAR(CP.NUMERO_CHEQUE), CP.VALOR, 0, 0, 0,\n"
      "  CP.SEQUENCIAL_CHEQUE_PRE, TB.DESCRICAO, RC.CODIGO_TIPO_BAIXA\n"
      "FROM korva_fin.recebimento_titulo_cheque RC, korva_fin.link_recebimento_cheque LC, korva_fin.cheque_pre CP,\n"
      "  korva_fin.titulo_receber TR, korva_fin.tipo_baixa TB\n"
      "WHERE LC.ID_RECEBIMENTO_TITULO_CHEQUE = RC.ID_RECEBIMENTO_TITULO_CHEQUE\n"
      "  AND CP.SEQUENCIAL_CHEQUE_PRE = LC.SEQUENCIAL_CHEQUE_PRE\n"
      "  AND TR.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER AND TR.VALOR_RECEBIDO IS NOT NULL\n"
      "  AND TB.CODIGO_TIPO_BAIXA = RC.CODIGO_TIPO_BAIXA AND RC.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n" +
      condicao +
      "UNION ALL\n"
      // Conversions, through their origin titles' receipts of a conversion type.
      "SELECT DISTINCT C.DATA, 'CONV.', TO_CHAR(C.SEQUENCIAL_CONVERSAO),\n"
      "  (SELECT SUM(D.VALOR) FROM korva_fin.item_conversao_receber ID, korva_fin.titulo_receber D\n"
      "    WHERE ID.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
      "      AND D.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO),\n"
      "  C.SEQUENCIAL_CONVERSAO, 0, 0, 0, 'CONVERSÃO DE TÍTULOS', RF.CODIGO_TIPO_BAIXA\n"
      "FROM korva_fin.conversao_titulo_receber C, korva_fin.item_conversao_receber IT,\n"
      "  korva_fin.titulo_receber TR, korva_fin.recebimento_fatura RF, korva_fin.tipo_baixa TB\n"
      "WHERE IT.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
      "  AND TR.SEQUENCIAL_TITULO_RECEBER = IT.SEQUENCIAL_TITULO_ORIGEM\n"
      "  AND RF.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
      "  AND TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA AND TB.TIPO = 'V'\n"
      "  AND C.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n" +
      condicao +
      ") X\n"
      "WHERE X.CODIGO_TIPO_BAIXA = DECODE(:TIPO_BAIXA, 0, X.CODIGO_TIPO_BAIXA, :TIPO_BAIXA)\n"
      "ORDER BY X.DATA";
}

// The titles of one settled line: `tabela` is the receipt table, `chave` its own key column and
// `condicao` the rows of the line.
std::string SqlDetalhe(const std::string& tabela, const std::string& chave, const std::string& condicao) {
  // One column list for all the receipt tables, so that a single grid can show whichever detail
  // query is current. NVL keeps a missing part from blanking the sum: ACRESCIMO1 of 5 with a null
  // ACRESCIMO2 gives 5. The outer join keeps titles that have no species. `condicao` must name its
  // columns through the alias R, and `chave` is selected because b_modificaClick reads it from the
  // current row to find the receipt again.
  return "SELECT E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_CLIENTE,\n"
         "  SUBSTR(korva_fin.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) DESCRICAO,\n"
         "  R.VALOR_BRUTO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS,\n"
         "  NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS, R.VALOR_LIQUIDO, R." + chave + "\n"
         "FROM " + tabela + " R, korva_fin.titulo_receber T, korva_fin.especie_titulo E\n"
         "WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
         "  AND E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
         "  AND " + condicao + "\n"
         "ORDER BY E.CODIGO_ESPECIE, T.NUMERO_TITULO";
}

// The four account keys of a settled receipt, located by `onde` (old values).
void ContasDoLiquidado(data::UpdateSql& atualizacao, const std::string& tabela, const std::string& onde) {
  // An adjustment never adds a receipt, so the insert statement left from the previous use of this
  // object is emptied.
  atualizacao.InsertSQL.Clear();
  // Only the four accounts are written. A change to another field of the row, such as a value,
  // would not reach the table through this statement.
  atualizacao.ModifySQL.SetText("UPDATE " + tabela +
                                " SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,\n"
                                "  CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2\n"
                                "WHERE " + onde);
  // The delete uses the same key as the update, so `onde` must single out exactly the row being
  // adjusted.
  atualizacao.DeleteSQL.SetText("DELETE FROM " + tabela + " WHERE " + onde);
}

// Runs one statement with named parameters; each name in the list must match a placeholder in the
// text. It neither opens nor commits a transaction, which leaves that to the caller, and an error
// stops the caller's sequence before its Commit.
void Executa(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query query("Data_Base");
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
}

// Sets the display format of the named fields, leaving the stored values as they are. Both uses
// are in AfterOpen handlers, where the fields of the result are available.
void Formata(data::DataSet& dataSet, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* campo : campos) {
    // A column absent from the result is passed over instead of raising an error.
    if (auto* field = dataSet.FindField(campo)) field->DisplayFormat = formato;
  }
}

}  // namespace

// Prepares the list query and the four detail queries without opening any. The list drives the
// rest: its AfterOpen and AfterScroll handlers choose the detail query for the current line, fill
// its parameter and open it. DS_Detalhe is therefore left unattached here; MostraDetalhe attaches
// it.
void TF_Recebimento_Titulo::BuildDadosLiquidados() {
  Q_Baixa.Name = "Q_Baixa";
  Q_Baixa.SQL.SetText(SqlBaixa());
  Q_Baixa.AfterOpen = [this](data::DataSet& ds) { Q_BaixaAfterOpen(ds); };
  Q_Baixa.AfterScroll = [this](data::DataSet& ds) { Q_BaixaAfterScroll(ds); };
  DS_Baixa.SetDataSet(&Q_Baixa);

  // An invoice line stands for one receipt, so its own key is enough to find the detail.
  Q_Recebimento_Fatura.Name = "Q_Recebimento_Fatura";
  Q_Recebimento_Fatura.SQL.SetText(SqlDetalhe("korva_fin.recebimento_fatura", "SEQUENCIAL_RECEBIMENTO_FATURA",
                                              "R.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA"));
  // A bank movement may settle several titles, so this query is keyed by the movement alone and
  // returns a row for each title receipt in it.
  Q_Recebimento.Name = "Q_Recebimento";
  Q_Recebimento.SQL.SetText(SqlDetalhe("korva_fin.recebimento_titulo", "SEQUENCIAL_MOVIMENTO_BANCARIO",
                                       "R.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO"));
  // The parameter is the cheque, not the receipt: the link table leads from one cheque to the
  // receipts it paid. The column selected is still the receipt's own key, needed later to adjust a
  // single row.
  Q_Recebimento_Titulo_Cheque.Name = "Q_Recebimento_Titulo_Cheque";
  Q_Recebimento_Titulo_Cheque.SQL.SetText(
      SqlDetalhe("korva_fin.recebimento_titulo_cheque", "ID_RECEBIMENTO_TITULO_CHEQUE",
                 "R.ID_RECEBIMENTO_TITULO_CHEQUE IN (SELECT L.ID_RECEBIMENTO_TITULO_CHEQUE\n"
                 "    FROM korva_fin.link_recebimento_cheque L WHERE L.SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE)"));
  // Shows the origin titles that the conversion settled, while the list line carries the sum of
  // the destination titles. The restriction to type 'V' leaves out other receipts the same origin
  // title may have, the ones the first branch of the list shows.
  Q_Recebimento_Conversao.Name = "Q_Recebimento_Conversao";
  Q_Recebimento_Conversao.SQL.SetText(
      SqlDetalhe("korva_fin.recebimento_fatura", "SEQUENCIAL_RECEBIMENTO_FATURA",
                 "R.SEQUENCIAL_TITULO_RECEBER IN (SELECT I.SEQUENCIAL_TITULO_ORIGEM\n"
                 "    FROM korva_fin.item_conversao_receber I WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO)\n"
                 "  AND R.CODIGO_TIPO_BAIXA IN (SELECT B.CODIGO_TIPO_BAIXA FROM korva_fin.tipo_baixa B WHERE B.TIPO = 'V')"));
  for (data::Query* detalhe : {&Q_Recebimento_Fatura, &Q_Recebimento, &Q_Recebimento_Titulo_Cheque,
                               &Q_Recebimento_Conversao})
    detalhe->AfterOpen = [](data::DataSet& ds) {
      Formata(ds, {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"}, ",0.00");
    };
}

// Creates the controls of the page and connects their events at the end, once the controls they
// belong to exist. No query is opened here, so the action buttons start disabled or hidden and
// stay so until the list's handlers decide otherwise.
void TF_Recebimento_Titulo::BuildLiquidados() {
  Add<TLabel>("Label10", TabLiquidados)->Caption = "Período";
  AdrockDateTimeEdit1 = Add<TDateEdit>("AdrockDateTimeEdit1", TabLiquidados);
  AdrockDateTimeEdit2 = Add<TDateEdit>("AdrockDateTimeEdit2", TabLiquidados);
  Add<TLabel>("Label11", TabLiquidados)->Caption = "Tipo Baixa";
  DBLookupComboBox2 = Add<TDBLookupComboBox>("DBLookupComboBox2", TabLiquidados);
  DBLookupComboBox2->ListSource = &DS_Tipo_Baixa;
  DBLookupComboBox2->KeyField = "CODIGO_TIPO_BAIXA";
  DBLookupComboBox2->ListField = "DESCRICAO";
  SpeedButton1 = Add<TSpeedButton>("SpeedButton1", TabLiquidados);
  SpeedButton1->Caption = "Executa";
  PopupLiquidados = Add<TPopupMenu>("PopupLiquidados");
  MenuItem1 = AddMenuItem(*this, "MenuItem1", PopupLiquidados, "&Sair", "Esc");
  MenuItem2 = AddMenuItem(*this, "MenuItem2", PopupLiquidados, "Executa Consulta", "F9");
  TabLiquidados->PopupMenu = PopupLiquidados;

  GroupBox1 = Add<TGroupBox>("GroupBox1", TabLiquidados);
  GroupBox1->Caption = "Movimento";
  DBGrid1 = Add<TDBGrid>("DBGrid1", GroupBox1);
  DBGrid1->ReadOnly = true;
  DBGrid1->SetDataSource(&DS_Baixa);
  DBGrid1->AddColumn("DATA", "Data", 70);
  DBGrid1->AddColumn("CODIGO_TIPO_BAIXA", "Tipo", 35);
  DBGrid1->AddColumn("ESPECIE", "Esp.", 45);
  DBGrid1->AddColumn("DOCUMENTO", "Documento", 90);
  DBGrid1->AddColumn("DESCRICAO_HISTORICO", "Histórico", 200);
  DBGrid1->AddColumn("VALOR", "Valor", 80);
  b_cancelar = Add<TButton>("b_cancelar", GroupBox1);
  b_cancelar->Caption = "C&ancelar";
  b_cancelar->Enabled = false;
  B_Imprime = Add<TButton>("B_Imprime", GroupBox1);
  B_Imprime->Caption = "Im&prime";
  B_Imprime->Hint = "Imprime os titulos";
  B_Imprime->ShowHint = true;
  // Hidden rather than disabled, because printing applies only to conversion lines;
  // Q_BaixaAfterScroll shows it when one is current.
  B_Imprime->Visible = false;
  Add<TLabel>("Label12", GroupBox1)->Caption = "Valor Total";
  // The total and the quantity are ordinary columns repeated on each row of the list, so they read
  // the same whichever line is current and need no extra query.
  DBText_Valor_Total = Add<TDBText>("DBText_Valor_Total", GroupBox1);
  DBText_Valor_Total->SetDataSource(&DS_Baixa);
  DBText_Valor_Total->SetDataField("VALOR_TOTAL");
  Add<TLabel>("Label13", GroupBox1)->Caption = "Quantidade";
  DBText_Quantidade = Add<TDBText>("DBText_Quantidade", GroupBox1);
  DBText_Quantidade->SetDataSource(&DS_Baixa);
  DBText_Quantidade->SetDataField("QUANTIDADE_TOTAL");

  GroupBox2 = Add<TGroupBox>("GroupBox2", TabLiquidados);
  GroupBox2->Caption = "Detalhes do Movimento";
  DBGrid2 = Add<TDBGrid>("DBGrid2", GroupBox2);
  DBGrid2->ReadOnly = true;
  // Bound to the data source, not to a query: the grid follows whatever detail query MostraDetalhe
  // attaches.
  DBGrid2->SetDataSource(&DS_Detalhe);
  DBGrid2->AddColumn("CODIGO_ESPECIE", "Espécie", 45);
  DBGrid2->AddColumn("NUMERO_TITULO", "Título", 80);
  DBGrid2->AddColumn("CODIGO_CLIENTE", "Cliente", 50);
  DBGrid2->AddColumn("DESCRICAO", "Sacado", 180);
  DBGrid2->AddColumn("VALOR_BRUTO", "Bruto", 70);
  DBGrid2->AddColumn("ACRESCIMOS", "Acrésc.", 60);
  DBGrid2->AddColumn("DESCONTOS", "Desc.", 60);
  DBGrid2->AddColumn("VALOR_LIQUIDO", "Líquido", 70).Color = clInfoBk;
  SpeedButton2 = Add<TButton>("SpeedButton2", GroupBox2);
  SpeedButton2->Caption = "Ca&ncelar";
  SpeedButton2->Enabled = false;
  b_modifica = Add<TButton>("b_modifica", GroupBox2);
  b_modifica->Caption = "&Modifica";
  b_modifica->Enabled = false;

  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  MenuItem1->OnClick = [this](TObject* s) { MenuItem1Click(s); };
  MenuItem2->OnClick = [this](TObject* s) { MenuItem2Click(s); };
  b_cancelar->OnClick = [this](TObject* s) { b_cancelarClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  DBGrid2->OnDblClick = [this](TObject* s) { DBGrid2DblClick(s); };
  DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
  DBGrid2->OnTitleClick = [this](TColumn* c) { DBGrid2TitleClick(c); };
}

// Derives the kind of the current line from the keys that SqlBaixa filled. TITULO has to be tested
// before SEQUENCIAL_RECEBIMENTO_FATURA, because invoices and conversions both fill the latter.
// With receipt 8120 and title 455 the line is a Fatura; with 37 in the same column and title 0 it
// is conversion 37. Reversing the order would take each invoice for a conversion.
TF_Recebimento_Titulo::TipoLinha TF_Recebimento_Titulo::TipoLinhaAtual() const {
  // Covers the states without a current row, before any field is read.
  if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) return TipoLinha::Nenhuma;
  if (Q_Baixa.FieldByName("TITULO").AsFloat() != 0) return TipoLinha::Fatura;
  if (Q_Baixa.FieldByName("MOVIMENTO_BANCARIO").AsFloat() != 0) return TipoLinha::Movimento;
  if (Q_Baixa.FieldByName("CHEQUE_PRE").AsFloat() != 0) return TipoLinha::Cheque;
  if (Q_Baixa.FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA").AsFloat() != 0) return TipoLinha::Conversao;
  return TipoLinha::Nenhuma;
}

// Runs the list with the filters on the screen. The parameters stay in the query, so the cancel
// handlers can repeat the same search with a plain Close and Open, even if the clerk has changed
// the filters since.
void TF_Recebimento_Titulo::SpeedButton1Click(TObject* /*Sender*/) {
  Q_Baixa.Close();
  Q_Baixa.ParamByName("DATA_INICIAL").SetAsDateTime(AdrockDateTimeEdit1->Date());
  Q_Baixa.ParamByName("DATA_FINAL").SetAsDateTime(AdrockDateTimeEdit2->Date());
  const Variant empresa = DBLookupComboBox3->KeyValue();
  // 0 stands for no filter: DECODE then compares the company with itself. An empty receipt type is
  // passed as 0 in the same way.
  Q_Baixa.ParamByName("EMPRESA").SetAsFloat(empresa.IsNullOrEmpty() ? 0.0 : empresa.AsDouble());
  Q_Baixa.ParamByName("LOCAL").SetAsFloat(LocalDaLista());
  const Variant tipo = DBLookupComboBox2->KeyValue();
  Q_Baixa.ParamByName("TIPO_BAIXA").SetAsFloat(tipo.IsNullOrEmpty() ? 0.0 : tipo.AsDouble());
  // Opening fires Q_BaixaAfterOpen, which sets the buttons and loads the titles of the first line.
  Q_Baixa.Open();
}

void TF_Recebimento_Titulo::MenuItem1Click(TObject* /*Sender*/) { Close(); }

// The F9 shortcut does nothing while the search button is hidden.
void TF_Recebimento_Titulo::MenuItem2Click(TObject* Sender) {
  if (SpeedButton1->Visible) SpeedButton1Click(Sender);
}

// Keeps at most one detail query open, so no titles of an earlier line remain loaded. It does not
// open the one it attaches; the caller does. With null it closes all four and leaves the grid
// without data.
void TF_Recebimento_Titulo::MostraDetalhe(data::Query* detalhe) {
  for (data::Query* outra : {&Q_Recebimento_Fatura, &Q_Recebimento, &Q_Recebimento_Titulo_Cheque,
                             &Q_Recebimento_Conversao})
    if (outra != detalhe) outra->Close();
  DS_Detalhe.SetDataSet(detalhe);
}

// Sets the page's state after each search. With no rows, both conditions below already turn off
// their buttons, and the early return handles the rest. With rows, cancelling depends on the
// user's permission, not on the kind of line, so b_cancelar is decided here and not on scroll.
void TF_Recebimento_Titulo::Q_BaixaAfterOpen(data::DataSet& DataSet) {
  Formata(DataSet, {"VALOR", "VALOR_TOTAL"}, "##,###,##0.00");
  const bool linhas = !DataSet.IsEmpty();
  b_cancelar->Enabled = linhas && permite_cancelar == 1;
  b_modifica->Enabled = linhas;
  if (!linhas) {
    SpeedButton2->Enabled = false;
    B_Imprime->Visible = false;
    MostraDetalhe(nullptr);
    return;
  }
  // Called directly so that the detail and the buttons match the first line as soon as the list is
  // open. It also replaces the provisional state of b_modifica, which is turned off again when
  // that line is a conversion.
  Q_BaixaAfterScroll(DataSet);
}

// Loads the titles behind the current line. Each case closes its query before changing the
// parameter, since moving from one bank movement to another uses the same query and an open one
// would go on showing the old titles.
void TF_Recebimento_Titulo::Q_BaixaAfterScroll(data::DataSet& /*DataSet*/) {
  data::Query* detalhe = nullptr;
  switch (TipoLinhaAtual()) {
    case TipoLinha::Fatura:
      detalhe = &Q_Recebimento_Fatura;
      detalhe->Close();
      detalhe->ParamByName("SEQUENCIAL_RECEBIMENTO_FATURA").SetValue(Q_Baixa.FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA").Value());
      break;
    case TipoLinha::Movimento:
      detalhe = &Q_Recebimento;
      detalhe->Close();
      detalhe->ParamByName("SEQUENCIAL_MOVIMENTO_BANCARIO").SetValue(Q_Baixa.FieldByName("MOVIMENTO_BANCARIO").Value());
      break;
    case TipoLinha::Cheque:
      detalhe = &Q_Recebimento_Titulo_Cheque;
      detalhe->Close();
      detalhe->ParamByName("SEQUENCIAL_CHEQUE_PRE").SetValue(Q_Baixa.FieldByName("CHEQUE_PRE").Value());
      break;
    case TipoLinha::Conversao:
      detalhe = &Q_Recebimento_Conversao;
      detalhe->Close();
      // The value is the conversion's number, not a receipt's: this is the column SqlBaixa borrows
      // for conversions.
      detalhe->ParamByName("SEQUENCIAL_CONVERSAO").SetValue(Q_Baixa.FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA").Value());
      break;
    case TipoLinha::Nenhuma:
      break;
  }
  // Runs for a line of no known kind too, where null empties the detail grid.
  MostraDetalhe(detalhe);
  if (detalhe != nullptr) detalhe->Open();
  const TipoLinha tipo = TipoLinhaAtual();
  // Conversions are left out, matching b_modificaClick, which has no table to adjust for them.
  b_modifica->Enabled = tipo == TipoLinha::Fatura || tipo == TipoLinha::Movimento || tipo == TipoLinha::Cheque;
  // Taking out a single title has a meaning only for a bank movement, the one kind
  // SpeedButton2Click handles.
  SpeedButton2->Enabled = tipo == TipoLinha::Movimento && permite_cancelar == 1;
  B_Imprime->Visible = tipo == TipoLinha::Conversao;
}

// Opens the adjustment dialog on the receipt behind the current detail row. The shared query
// Q_Recebimento_Titulo and its update object are both redirected to the table of that receipt, and
// they must name the same table and key: the select decides what is shown, the update object what
// is written.
void TF_Recebimento_Titulo::b_modificaClick(TObject* /*Sender*/) {
  data::DataSet* detalhe = DS_Detalhe.GetDataSet();
  // The key comes from the detail row, so without one there is nothing to locate.
  if (detalhe == nullptr || !detalhe->Active() || detalhe->IsEmpty()) return;
  // The work rows are pointed at the settled table; the next write-off points them back.
  Q_Recebimento_Titulo.Close();
  switch (TipoLinhaAtual()) {
    case TipoLinha::Fatura:
      ContasDoLiquidado(U_Recebimento_Titulo, "korva_fin.recebimento_fatura",
                        "SEQUENCIAL_RECEBIMENTO_FATURA = :OLD_SEQUENCIAL_RECEBIMENTO_FATURA");
      // The key condition is appended as a further AND, so the text from SqlLinhasRecebimento must
      // end inside its WHERE clause and give the table the alias WORK_RECEBIMENTO.
      Q_Recebimento_Titulo.SQL.SetText(SqlLinhasRecebimento("korva_fin.recebimento_fatura", false) +
                                       "AND WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_FATURA = :CHAVE");
      Q_Recebimento_Titulo.ParamByName("CHAVE").SetValue(detalhe->FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA").Value());
      break;
    case TipoLinha::Movimento:
      // A movement alone would match the receipts of all its titles, and the accounts of one would
      // be written to the others. The title is therefore part of the key, both here and in the
      // select below.
      ContasDoLiquidado(U_Recebimento_Titulo, "korva_fin.recebimento_titulo",
                        "SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO\n"
                        "  AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER");
      Q_Recebimento_Titulo.SQL.SetText(SqlLinhasRecebimento("korva_fin.recebimento_titulo", false) +
                                       "AND WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO\n"
                                       "AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = :TITULO");
      Q_Recebimento_Titulo.ParamByName("MOVIMENTO").SetValue(detalhe->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
      Q_Recebimento_Titulo.ParamByName("TITULO").SetValue(detalhe->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
      break;
    case TipoLinha::Cheque:
      ContasDoLiquidado(U_Recebimento_Titulo, "korva_fin.recebimento_titulo_cheque",
                        "ID_RECEBIMENTO_TITULO_CHEQUE = :OLD_ID_RECEBIMENTO_TITULO_CHEQUE");
      Q_Recebimento_Titulo.SQL.SetText(SqlLinhasRecebimento("korva_fin.recebimento_titulo_cheque", false) +
                                       "AND WORK_RECEBIMENTO.ID_RECEBIMENTO_TITULO_CHEQUE = :CHAVE");
      Q_Recebimento_Titulo.ParamByName("CHAVE").SetValue(detalhe->FieldByName("ID_RECEBIMENTO_TITULO_CHEQUE").Value());
      break;
    // Leaves before any SQL is replaced.
    case TipoLinha::Conversao:
    case TipoLinha::Nenhuma:
      return;
  }
  Q_Recebimento_Titulo.Open();
  Owned<TF_Recebimento_Titulo_Banco_Detalhe> ajuste(CreateOwned<TF_Recebimento_Titulo_Banco_Detalhe>(*this, *this));
  // The amounts of a settled receipt can be seen but not edited, in keeping with the update
  // statement, which saves accounts only.
  for (TDBEdit* valor : {ajuste->DBEdit1, ajuste->DBEdit6, ajuste->DBEdit7, ajuste->DBEdit8, ajuste->DBEdit9,
                         ajuste->DBEdit10})
    valor->ReadOnly = true;
  ajuste->AlteraRegistro(Q_Recebimento_Titulo);
}

// A double click follows the button's state, so it does nothing on a conversion line.
void TF_Recebimento_Titulo::DBGrid2DblClick(TObject* Sender) {
  if (b_modifica->Enabled && b_modifica->Visible) b_modificaClick(Sender);
}

// Cancels the whole settlement behind the current line, with all its titles. The kind of line
// picks both the cancelling routine and the key column, and these must stay paired: a conversion's
// number given to the invoice routine would point at an unrelated receipt.
void TF_Recebimento_Titulo::b_cancelarClick(TObject* /*Sender*/) {
  const TipoLinha tipo = TipoLinhaAtual();
  if (tipo == TipoLinha::Nenhuma) return;
  if (MessageDlg("Deseja Realmente Cancelar a Baixa ?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // A short transaction of its own, also in a goods return: the wizard records and undoes its own
  // pieces, and no transaction is held while a clerk reads or types.
  data::Transaction cancelamento(Q_Baixa.GetDatabase());
  // A receipt a running return wrote is no longer the return's to undo.
  const auto cancela = [](TipoPeca peca, const Variant& chave, void (*cancelaBaixa)(const Variant&)) {
    // The cancellation comes first, then the update of the return's record, both before the Commit
    // below. If either throws, the Commit is not reached.
    cancelaBaixa(chave);
    AtualizaPecaDevolucao(peca, chave.IsNullOrEmpty() ? 0.0 : chave.AsDouble());
  };
  switch (tipo) {
    case TipoLinha::Fatura:
      cancela(TipoPeca::BaixaFatura, Q_Baixa.FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA").Value(), CancelaBaixaFatura);
      break;
    case TipoLinha::Movimento:
      cancela(TipoPeca::BaixaMovimento, Q_Baixa.FieldByName("MOVIMENTO_BANCARIO").Value(), CancelaBaixaMovimento);
      break;
    case TipoLinha::Cheque:
      cancela(TipoPeca::BaixaCheque, Q_Baixa.FieldByName("CHEQUE_PRE").Value(), CancelaBaixaCheque);
      break;
    // Uses the same column as the invoice case, but there it holds a conversion number.
    case TipoLinha::Conversao:
      cancela(TipoPeca::BaixaConversao, Q_Baixa.FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA").Value(),
              CancelaBaixaConversao);
      break;
    case TipoLinha::Nenhuma:
      break;
  }
  cancelamento.Commit();
  Reativa_Sql();
  // Reopened with the parameters of the last search, so the cancelled line drops out while period
  // and filters stay. The reopening also reloads the detail through Q_BaixaAfterOpen.
  Q_Baixa.Close();
  Q_Baixa.Open();
}

// Takes the current title out of its bank movement and brings the movement into line with what is
// left. With titles of 300 and 200, removing the second leaves one receipt and a movement value of
// 300; removing the first as well leaves a count of 0, and the movement itself is deleted.
void TF_Recebimento_Titulo::SpeedButton2Click(TObject* /*Sender*/) {
  if (!Q_Recebimento.Active() || Q_Recebimento.IsEmpty()) return;
  // Both keys are copied before anything changes, because reopening the list closes and reloads
  // Q_Recebimento, and the movement is still needed afterwards to find its line.
  const Variant movimento = Q_Recebimento.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value();
  const Variant titulo = Q_Recebimento.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value();
  data::Transaction cancelamento(Q_Recebimento.GetDatabase());
  bool movimentoExcluido = false;
  {
    // Must come before the count below, which would otherwise include the title being removed and
    // never reach 0.
    Executa("delete from korva_fin.recebimento_titulo where sequencial_movimento_bancario = :movimento "
            "and sequencial_titulo_receber = :titulo",
            {{"movimento", movimento}, {"titulo", titulo}});
    // Clears the settlement data on the title itself: type, date and user become null and the
    // received value 0.
    Executa("update korva_fin.titulo_receber set valor_recebido = 0, codigo_tipo_baixa = null, data_baixa = null, "
            "usuario_baixa = null where sequencial_titulo_receber = :titulo",
            {{"titulo", titulo}});
    // The value is summed again from the remaining receipts instead of subtracting the removed
    // one. The count decides whether the movement survives, since over no rows SUM gives null, not
    // 0.
    data::Query Q_Soma_Liquido("Data_Base");
    Q_Soma_Liquido.SQL.SetText(
        "SELECT COUNT(*) CONTADOR, SUM(VALOR_LIQUIDO) VALOR FROM korva_fin.recebimento_titulo "
        "WHERE sequencial_movimento_bancario = :movimento");
    Q_Soma_Liquido.ParamByName("movimento").SetValue(movimento);
    Q_Soma_Liquido.Open();
    if (Q_Soma_Liquido.FieldByName("CONTADOR").AsInteger() <= 0) {
      Executa("delete from korva_fin.movimento_bancario where sequencial_movimento_bancario = :movimento",
              {{"movimento", movimento}});
      // Remembered for after the reload, when there is no line left to return to.
      movimentoExcluido = true;
    } else {
      Executa("update korva_fin.movimento_bancario set valor = :valor where sequencial_movimento_bancario = :movimento",
              {{"valor", Q_Soma_Liquido.FieldByName("VALOR").Value()}, {"movimento", movimento}});
    }
    // A movement a running return wrote: the return keeps what is left of it.
    AtualizaPecaDevolucao(TipoPeca::BaixaMovimento, movimento.IsNullOrEmpty() ? 0.0 : movimento.AsDouble());
  }
  cancelamento.Commit();
  // Reloading after the Commit puts the list back on its first line, which is why a surviving
  // movement is searched for again.
  Q_Baixa.Close();
  Q_Baixa.Open();
  // A movement that keeps titles stays the current line, with its new value and its titles.
  if (!movimentoExcluido) Q_Baixa.Locate("MOVIMENTO_BANCARIO", movimento);
  Reativa_Sql();
}

// Prints the notes of the titles created by the current conversion. They are handed over through
// the shared IN list 0, as the print routine takes no argument, so the list has to be complete
// before the call.
void TF_Recebimento_Titulo::B_ImprimeClick(TObject* /*Sender*/) {
  if (TipoLinhaAtual() != TipoLinha::Conversao) return;
  // Entries left in the list by an earlier use would otherwise be joined by the new ones.
  LimpaClausulaIn(0);
  data::Query destinos("Data_Base");
  // Items of the conversion without a destination title are skipped, so no null enters the list.
  destinos.SQL.SetText("SELECT sequencial_titulo_destino FROM korva_fin.item_conversao_receber "
                       "WHERE sequencial_conversao = :conversao AND sequencial_titulo_destino IS NOT NULL");
  destinos.ParamByName("conversao").SetValue(Q_Baixa.FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA").Value());
  destinos.Open();
  for (; !destinos.Eof(); destinos.Next()) InsereClausulaIn(0, destinos.Fields(0).Value());
  ImprimeNotasPromissorias();
}

// A click on a heading before the first search is ignored, as there are no rows to sort.
void TF_Recebimento_Titulo::DBGrid1TitleClick(TColumn* Column) {
  if (Q_Baixa.Active()) OrdenaPorColuna(DBGrid1, Column);
}

// Sorts whichever detail query is attached. The null test comes first because MostraDetalhe leaves
// the source without a data set when the list is empty.
void TF_Recebimento_Titulo::DBGrid2TitleClick(TColumn* Column) {
  if (DS_Detalhe.GetDataSet() != nullptr && DS_Detalhe.GetDataSet()->Active()) OrdenaPorColuna(DBGrid2, Column);
}

}  // namespace korva::finance
