/*
 * Shows the import screen's list of advances in a grid and turns the chosen rows into rows of that
 * screen's titles. Both datasets belong to the screen, so the dialog holds just a reference to it
 * and the document total, which must be set before the dialog is shown. A click on the button
 * checks the selection against the total, walks the list, appends a title for each chosen advance
 * and records its id in an IN-list set. The list is then reopened so that it reflects that set.
 */
#include "purchasing/xml_import/f_nota_entrada_detalhe_titulo_adiantamento_v3.h"

#include <algorithm>

#include "frame/korva_clausula_in.h"
#include "frame/sorting/title_sort.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

namespace {

// The IN-list set of the advances just added to the screen's titles, which the list leaves out.
constexpr int kAdiantamentosAdicionados = 1;

// The list reads its rows when it opens, so a change to the IN-list set shows only after this
// close and open.
void Reabre(data::DataSet& lista) {
  lista.Close();
  lista.Open();
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo);

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(
    TComponent* owner, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela)
    : TF_Single_Form(owner), tela_(tela) {
  Caption = "Titulo Adiantamento";
  DS_Titulo_Adiantamento.SetDataSet(&tela_.Q_Titulo_Adiantamento);
  btnAdicionaVencimento = Add<TSpeedButton>("btnAdicionaVencimento");
  btnAdicionaVencimento->Caption = "Adiciona no Vencimento";
  btnAdicionaVencimento->OnClick = [this](TObject* s) { btnAdicionaVencimentoClick(s); };
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->SetDataSource(&DS_Titulo_Adiantamento);
  // dgMultiSelect together with dgRowSelect lets SelectedRows hold several whole rows, which the
  // button's handler depends on.
  DBGrid1->Options = TDBGridOptions{dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
                                    dgRowSelect, dgMultiSelect};
  const struct {
    const char* campo;
    const char* titulo;
  } colunas[] = {{"CODIGO_EMPRESA", "Empresa"},       {"DATA_EMISSAO", "Data Emissão"},
                 {"NUMERO_TITULO", "Número Título"},  {"DESCRICAO_ORIGEM", "Origem"},
                 {"DATA_VENCIMENTO", "Vencimento"},   {"VALOR", "Valor Título"},
                 {"VALOR_ABERTO", "Valor Aberto"},    {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto"},
                 {"DATA_BAIXA", "Data Liquidação"},   {"CODIGO_FORNECEDOR", "Fornecedor"},
                 {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social"}};
  for (const auto& coluna : colunas) DBGrid1->AddColumn(coluna.campo, coluna.titulo);
  DBGrid1->OnTitleClick = [this](TColumn* column) { OrdenaPorColuna(DBGrid1, column); };
}

// Visiting the marked rows moves the cursor the grid shares, so the current row is bookmarked
// first and restored at the end.
double TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::somaValorAbertoSelecionados() {
  data::DataSet& lista = tela_.Q_Titulo_Adiantamento;
  const data::Bookmark atual = lista.GetBookmark();
  double soma = 0;
  for (const data::Bookmark& marcado : DBGrid1->SelectedRows().ItemList()) {
    lista.GotoBookmark(marcado);
    soma += lista.FieldByName("VALOR_ABERTO").AsFloat();
  }
  lista.GotoBookmark(atual);
  return soma;
}

// Leaves the titles' cursor on the match or at the end; the caller appends afterwards, so it does
// not rely on the position. Rows with a null SequencialTitulo are passed over before their value
// is compared.
bool TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::JaAdicionado(double sequencialTitulo) {
  data::MemoryDataSet& titulos = tela_.RxMTitulos;
  if (!titulos.Active()) return false;
  for (titulos.First(); !titulos.Eof(); titulos.Next())
    if (!titulos.FieldByName("SequencialTitulo").IsNull() &&
        titulos.FieldByName("SequencialTitulo").AsFloat() == sequencialTitulo)
      return true;
  return false;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick(TObject* /*Sender*/) {
  const int selecionados = DBGrid1->SelectedRows().Count();
  if (selecionados == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtError, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    Abort();
  }
  // The sum is tested just for a multiple selection; a single advance larger than the total is cut
  // down to it further on. With a total of 1000, advances of 600 and 500 are refused together
  // (1100), while one of 1500 goes on.
  if (selecionados > 1) {
    const double soma = somaValorAbertoSelecionados();
    if (soma == 0 && rVALOR_TOTAL == 0) {
      MessageDlg("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!", mtWarning,
                 {mbOK});
      Abort();
    }
    if (soma > rVALOR_TOTAL) {
      MessageDlg("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total "
                 "da nota!",
                 mtWarning, {mbOK});
      Abort();
    }
  }
  // The set restarts at each click and ends up with this click's additions alone; JaAdicionado is
  // what stops an advance added earlier from becoming a second row.
  LimpaClausulaIn(kAdiantamentosAdicionados);
  const std::vector<data::Bookmark> escolhidos = DBGrid1->SelectedRows().ItemList();
  data::DataSet& lista = tela_.Q_Titulo_Adiantamento;
  data::MemoryDataSet& titulos = tela_.RxMTitulos;
  for (lista.First(); !lista.Eof(); lista.Next()) {
    if (std::find(escolhidos.begin(), escolhidos.end(), lista.GetBookmark()) == escolhidos.end()) continue;
    const double sequencial = lista.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
    if (JaAdicionado(sequencial)) continue;
    if (lista.FieldByName("DATA_BAIXA").IsNull()) {
      MessageDlg("O adiantamento não está liquidado! Efetue a liquidação deste título (" +
                     lista.FieldByName("NUMERO_TITULO").AsString() +
                     ") para poder inclui-lo nos Vencimentos desta Nota!",
                 mtError, {mbOK});
      // Rows appended by earlier passes of the loop stay in the titles, and their ids are already
      // in the set, so the list is reopened before the click is abandoned.
      Reabre(lista);
      DBGrid1->SelectedRows().Clear();
      Abort();
    }
    const double aberto = lista.FieldByName("VALOR_ABERTO").AsFloat();
    titulos.Append();
    // A single advance of 1500 against a total of 1000 enters as 1000; one of 400 enters as 400.
    titulos.FieldByName("Valor").SetAsFloat(aberto > rVALOR_TOTAL ? rVALOR_TOTAL : aberto);
    titulos.FieldByName("NumeroDuplicata").SetAsString(lista.FieldByName("NUMERO_TITULO").AsString());
    titulos.FieldByName("DataVencimento").SetValue(lista.FieldByName("DATA_VENCIMENTO").AsVariant());
    titulos.FieldByName("Fornecedor").SetValue(lista.FieldByName("CODIGO_FORNECEDOR").AsVariant());
    titulos.FieldByName("RazaoSocial").SetAsString(lista.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString());
    titulos.FieldByName("Sequencial").SetAsFloat(sequencial);
    // JaAdicionado looks for this field, so a row appended without it could be added again.
    titulos.FieldByName("SequencialTitulo").SetAsFloat(sequencial);
    titulos.FieldByName("Aprovado").SetAsInteger(lista.FieldByName("SITUACAO_APROVACAO").AsInteger());
    titulos.FieldByName("Adiantamento").SetAsInteger(1);
    titulos.Post();
    // Recorded after Post, so an advance whose row fails to post is not put in the set.
    InsereClausulaIn(kAdiantamentosAdicionados, Variant(sequencial));
  }
  Reabre(lista);
  DBGrid1->SelectedRows().Clear();
}

void AnexaSelecaoAdiantamentosV3(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  // The callback lives in the same screen it refers to, and each call builds a new dialog that is
  // freed when the modal display ends.
  tela.etapas.selecionaAdiantamentos = [&tela](double rVALOR_TOTAL) {
    Owned<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> dialogo =
        CreateForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(tela);
    dialogo->rVALOR_TOTAL = rVALOR_TOTAL;
    dialogo->ShowModal();
  };
}

}  // namespace korva::purchasing
