/*
 * Lists the open advance and contract payables of a supplier and ties the selected ones to the
 * invoice shown in the detail. The constructor only wires the query, the grid and the button;
 * nothing is listed until Abre sets the supplier and company and opens the query. The button walks
 * the listed rows, updates each selected payable in the database, then calls Abre again with the
 * values it kept and has the detail reopen its payables. The grid itself is never edited.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_titulo_adiantamento.h"

#include <algorithm>

#include "frame/korva_queries.h"
#include "frame/sorting/title_sort.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

// A plain pointer without ownership; it starts null and the constructor does not set it.
TF_Nota_Entrada_Detalhe_Titulo_Adiantamento* F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr;

namespace {

// Advance and contract payables of the supplier's CNPJ family and of the company group, one row
// per payable and advance, while something of them is open.
constexpr const char* kSqlTituloAdiantamento = R"(SELECT * FROM (
SELECT TP.CODIGO_EMPRESA, TP.SEQUENCIAL_TITULO_PAGAR, TP.DATA_EMISSAO, TP.NUMERO_TITULO, TP.DATA_VENCIMENTO, TP.VALOR,
       TP.DATA_BAIXA, TP.CODIGO_FORNECEDOR,
       TP.VALOR - (NVL((SELECT SUM(NVL(VN.VALOR_PAGO, 0)) FROM korva_mat.VENCIMENTOS_NOTA VN
                         WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR), 0)
                   + NVL(korva_fin.pkg_titulo_pagar.ValorCompensacaoAdiantamento(TP.SEQUENCIAL_TITULO_PAGAR), 0)
                   + NVL(korva_fin.pkg_adiantamento_fornecedor.VALOR_RESSARCIMENTO(AF.ID_ADIANTAMENTO_FORNECEDOR), 0))
         VALOR_ABERTO,
       NVL((SELECT SUM(korva_fin.pkg_titulo_receber.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER))
              FROM korva_fin.ADIANTAMENTO_RESARCIMENTO R
             WHERE R.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO,
       DECODE(TP.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento', 'D', 'Diversos', 'P', 'Previsões', '')
         DESCRICAO_ORIGEM,
       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR
  FROM korva_fin.TITULO_PAGAR TP
       LEFT JOIN korva_fin.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR
       LEFT JOIN korva_mat.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR
 WHERE TP.ORIGEM IN ('A', 'T')
   AND TP.CODIGO_FORNECEDOR IN (
         SELECT CODIGO_FORNECEDOR FROM korva_mat.FORNECEDOR WHERE CGC = :CGC_FORNECEDOR
         UNION SELECT F2.CODIGO_FORNECEDOR FROM korva_mat.FORNECEDOR F1, korva_mat.FORNECEDOR F2
                WHERE F1.CGC = :CGC_FORNECEDOR AND F2.CGC_MATRIZ = F1.CGC_MATRIZ
         UNION SELECT F2.CODIGO_FORNECEDOR FROM korva_mat.FORNECEDOR F1, korva_mat.FORNECEDOR F2
                WHERE F1.CGC = :CGC_FORNECEDOR AND F2.CGC = F1.CGC_MATRIZ
         UNION SELECT CODIGO_FORNECEDOR FROM korva_mat.FORNECEDOR WHERE CGC_MATRIZ = :CGC_FORNECEDOR)
   AND TP.CODIGO_EMPRESA IN (
         SELECT :CODIGO_EMPRESA FROM DUAL
         UNION SELECT CODIGO_EMPRESA FROM korva_fis.FILIAL WHERE CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA
         UNION SELECT CODIGO_EMPRESA_FILIAL FROM korva_fis.FILIAL WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
         UNION SELECT B.CODIGO_EMPRESA_FILIAL FROM korva_fis.FILIAL A, korva_fis.FILIAL B
                WHERE A.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA AND B.CODIGO_EMPRESA = A.CODIGO_EMPRESA)
   AND ((NOT EXISTS (SELECT 1 FROM korva_mat.VENCIMENTOS_NOTA VN WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)
         AND TP.SEQUENCIAL_NOTA_ENTRADA IS NULL)
     OR TP.VALOR > NVL((SELECT SUM(NVL(VN.VALOR_PAGO, 0)) FROM korva_mat.VENCIMENTOS_NOTA VN
                         WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR), 0)
                   + NVL(korva_fin.pkg_adiantamento_fornecedor.VALOR_RESSARCIMENTO(AF.ID_ADIANTAMENTO_FORNECEDOR), 0))
) WHERE VALOR_ABERTO > 0
 ORDER BY DATA_VENCIMENTO, SEQUENCIAL_TITULO_PAGAR)";

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento, TF_Nota_Entrada_Detalhe_Novo);

// The invoice is reached through the detail's reference, so the detail must outlive the dialog.
TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(
    TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_Single_Form(owner), detalhe_(detalhe) {
  Caption = "Titulo Adiantamento";
  Q_Titulo_Adiantamento.Name = "Q_Titulo_Adiantamento";
  // The open value is the payable's value less payments, compensations and reimbursements, with
  // nulls counted as 0: 1000 - (300 + 200 + 0) = 500 is listed, 1000 - (1000 + 0 + 0) = 0 is not.
  // A payable already tied to an invoice can still appear while its value exceeds what was paid
  // and reimbursed.
  Q_Titulo_Adiantamento.SQL.SetText(kSqlTituloAdiantamento);
  // Attached to the query rather than run once, so the number formats are set again each time Abre
  // reopens it.
  Q_Titulo_Adiantamento.AfterOpen = [this](data::DataSet& d) { Q_Titulo_AdiantamentoAfterOpen(d); };
  DS_Titulo_Adiantamento.SetDataSet(&Q_Titulo_Adiantamento);
  SpeedButton1 = AddToolbarButton(*this, ToolBar1, "SpeedButton1", "Adiciona no Vencimento");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  DBGrid1 = Add<TGridView>("DBGrid1");
  DBGrid1->SetDataSource(&DS_Titulo_Adiantamento);
  DBGrid1->Editable = false;
  // The button works on the grid's selected rows, so several payables can be linked in one run.
  DBGrid1->MultiSelect = true;
  DBGrid1->OnColumnHeaderClick = [this](TGridView*, TGridColumn* coluna) { DBGrid1TitleClick(coluna); };
  // The order here is the order of the columns on screen. Each field name must match a column of
  // the query, and since it also ends the component's name it may appear only once.
  const struct {
    const char* campo;
    const char* titulo;
  } colunas[] = {{"CODIGO_EMPRESA", "Empresa"},        {"DATA_EMISSAO", "Data Emissão"},
                 {"NUMERO_TITULO", "Número Título"},   {"DESCRICAO_ORIGEM", "Origem"},
                 {"DATA_VENCIMENTO", "Vencimento"},    {"VALOR", "Valor Título"},
                 {"VALOR_ABERTO", "Valor Aberto"},     {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto"},
                 {"DATA_BAIXA", "Data Liquidação"},    {"CODIGO_FORNECEDOR", "Fornecedor"},
                 {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social"}};
  for (const auto& coluna : colunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("DBGrid1") + coluna.campo, DBGrid1);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
  }
}

// Keeps both values because the button has to repeat the same search after linking. The query is
// closed first so that the new parameters take effect at the next opening. The SQL names each
// parameter several times, but one assignment by name serves them all.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Abre(const Variant& cgcFornecedor, const Variant& empresa) {
  cgc_ = cgcFornecedor;
  empresa_ = empresa;
  Q_Titulo_Adiantamento.Close();
  Q_Titulo_Adiantamento.ParamByName("CGC_FORNECEDOR").SetValue(cgcFornecedor);
  Q_Titulo_Adiantamento.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Titulo_Adiantamento.Open();
}

// Shows thousands separators and two decimals: 1234.5 appears with its thousands set apart and as
// 50 hundredths.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Q_Titulo_AdiantamentoAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"}) DataSet.FieldByName(campo).DisplayFormat = ",0.00";
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::DBGrid1TitleClick(TGridColumn* Column) {
  OrdenaViewPorColuna(DBGrid1, Column, Column);
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click(TObject* /*Sender*/) {
  // The selection is taken as a list of bookmarks before the loop starts moving the query's
  // cursor.
  const std::vector<data::Bookmark> escolhidos = DBGrid1->SelectedBookmarks();
  if (escolhidos.empty()) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtError, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    Abort();
  }
  // Each link is written at once: an unsettled advance stops the run, the links before it stay.
  data::Query& lista = Q_Titulo_Adiantamento;
  // Rows are handled in list order, not in the order they were selected. With A, B and C selected
  // and B unsettled, A is linked, B stops the run and C is not reached.
  for (lista.First(); !lista.Eof(); lista.Next()) {
    if (std::find(escolhidos.begin(), escolhidos.end(), lista.GetBookmark()) == escolhidos.end()) continue;
    // An empty DATA_BAIXA marks the payable as unsettled. The test stands before the update, so
    // such a payable does not get linked.
    if (lista.FieldByName("DATA_BAIXA").IsNull()) {
      MessageDlg("O adiantamento não está liquidado! Efetue a liquidação deste título (" +
                     lista.FieldByName("NUMERO_TITULO").AsString() +
                     ") para poder inclui-lo nos Vencimentos desta Nota!",
                 mtError, {mbOK});
      Abort();
    }
    // The key is the payable, while the list has one row per payable and advance. If a payable
    // with two advances is selected on both rows, the second update just writes the same invoice
    // number again.
    ExecutaSQL("UPDATE korva_fin.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
               {{"NOTA", detalhe_.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
                {"TITULO", lista.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}});
  }
  lista.First();
  // The update changes a column that the query's filter tests, so the list has to be read again.
  Abre(cgc_, empresa_);
  // The detail holds its own list of payables, which shows the new links only after it is
  // reopened.
  detalhe_.ReabreTitulosPagar();
}

}  // namespace korva::purchasing
