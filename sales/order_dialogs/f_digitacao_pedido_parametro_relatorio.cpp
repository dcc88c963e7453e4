/*
 * Prints the orders of Q_Pedidos either through one of three band reports or as text placed by
 * line and column for a dot-matrix printer. The constructor loads the SQL and wires the reports
 * once; Imprime then reopens the orders for each run and picks the path. Both paths depend on the
 * current row of Q_Pedidos, for which ReabreItens loads the items. The band reports call back into
 * this form while they print, whereas ImprimeMatricial walks the orders itself. FormShow and the
 * two radio group handlers keep the choices consistent before a run starts.
 */
#include "sales/order_dialogs/f_digitacao_pedido_parametro_relatorio.h"

#include "frame/korva_session_facts.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/print/document_delivery.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/order_dialogs/pedido_impressao_layout.h"
#include "sales/order_dialogs/pedido_impressao_sql.h"

namespace korva::sales {

TF_DigitacaoPedidoParametroRelatorio* F_DigitacaoPedidoParametroRelatorio = nullptr;

namespace {

// The values are the item positions in RadioGroup1, so they have to follow the order of the
// captions given to it in the constructor.
enum Layout { kVenda = 0, kVendaMatricial = 1, kDistribuicao = 2 };
// Positions in RadioGroup2, tied to its captions in the same way.
enum Formato { kContinuo = 0, kUmPorPagina = 1, kDoisPorPagina = 2 };

std::string Texto(const data::Query& q, const char* nome) {
  const data::Field* campo = q.FindField(nome);
  return campo == nullptr || campo->IsNull() ? std::string() : campo->AsString();
}

// The text cut to `tamanho` characters.
std::string Corta(const std::string& texto, int tamanho) { return Copy(texto, 1, tamanho); }

}  // namespace

KORVA_REGISTER_FORM(TF_DigitacaoPedidoParametroRelatorio);

TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(TComponent* owner)
    : TF_Print_Form5(owner) {
  Caption = "Impressão de Pedidos";
  SetName("F_DigitacaoPedidoParametroRelatorio");
  Label1 = Add<TLabel>("Label1");
  Label1->Caption = "Empresa";
  Label2 = Add<TLabel>("Label2");
  RadioGroup1 = Add<TRadioGroup>("RadioGroup1");
  RadioGroup1->Caption = "Layout";
  RadioGroup1->Items.SetText("Venda\nVenda (Matricial)\nDistribuição");
  RadioGroup1->SetItemIndex(kVenda);
  RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
  RadioGroup2 = Add<TRadioGroup>("RadioGroup2");
  RadioGroup2->Caption = "Formato Página";
  RadioGroup2->Items.SetText("Contínuo\nUm por Página\nDois por Página");
  RadioGroup2->SetItemIndex(kContinuo);
  RadioGroup2->OnClick = [this](TObject* s) { RadioGroup2Click(s); };
  CheckBox2 = Add<TCheckBox>("CheckBox2");
  CheckBox2->Caption = "Somente Pedidos não Impressos";

  Q_Pedidos.Name = "Q_Pedidos";
  Q_Pedidos.SQL.SetText(kSqlPedidosImpressao);
  Q_ItemPedido.Name = "Q_ItemPedido";
  Q_ItemPedido.SQL.SetText(kSqlItemPedidoImpressao);
  Q_Pedido_Impresso.Name = "Q_Pedido_Impresso";
  Q_Pedido_Impresso.SQL.SetText(kSqlPedidoImpresso);
  MontaLayouts();
}

// Runs once, from the constructor. The handlers set here capture the form and read its state at
// print time, so later changes to the radio groups or to divergencia_ need no rebuilding of the
// reports.
void TF_DigitacaoPedidoParametroRelatorio::MontaLayouts() {
  for (print::Report* relatorio : {&Report1, &Report2, &RepModeloB}) {
    const LayoutPedido& layout = relatorio == &Report1   ? LayoutVenda()
                                 : relatorio == &Report2 ? LayoutDistribuicao()
                                                         : LayoutModeloB();
    // Has to come first: it creates the group, the bands' contents and the elements that the lines
    // below look up.
    MontaRelatorioPedidos(*relatorio, layout, Q_Pedidos, Q_ItemPedido);
    print::ReportGroup& grupo = *relatorio->Groups.front();
    // Each order reads its items when its number prints.
    relatorio->DetailBand.BeforePrint = [this](print::ReportBand&) { ReabreItens(); };
    // "Dois por Página": after the second order of a page the next one starts a new page.
    grupo.Header.BeforePrint = [this, &grupo](print::ReportBand&) {
      // In the other two modes NewPage keeps the value that ImprimePagina gave it.
      if (RadioGroup2->ItemIndex() != kDoisPorPagina) return;
      ++vQtdePedidos;
      // The counter starts a print at 1. The first order's header raises it to 2 and leaves
      // NewPage false; the second raises it to 3, turns NewPage on and puts the counter back to 1,
      // so the third order begins the same cycle again.
      grupo.NewPage = vQtdePedidos >= 3;
      if (vQtdePedidos >= 3) vQtdePedidos = 1;
    };
    // Every page header printed (on paper or in the preview) marks the orders as printed.
    relatorio->HeaderBand.AfterPrint = [this](print::ReportBand&) { Q_Pedido_Impresso.ExecSQL(); };
    // Layouts built without the note have no such element, hence the null test.
    if (print::ReportElement* nota = relatorio->FindElement("lblDivergencia"))
      nota->BeforePrint = [this](print::ReportElement& e) { e.Visible = divergencia_; };
  }
}

void TF_DigitacaoPedidoParametroRelatorio::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  Label2->Caption = RazaoSocialEmpresa;
  Sql_Relatorio = Q_Pedidos.SQL.Text();
  SQL_Impressos = Q_Pedido_Impresso.SQL.Text();
  codigo_representante = "0";
  CheckBox2->Enabled = false;
  Q_Pedidos.Close();
  Q_Pedidos.Open();
  // The print model is read from the first order and taken as valid for the whole batch. Model B
  // fixes the choice at one order per page and locks both groups; a null model leaves them free.
  if (Texto(Q_Pedidos, "MODELO_IMPRESSAO_PEDIDO") == "B") {
    RadioGroup1->SetItemIndex(kVenda);
    RadioGroup2->SetItemIndex(kUmPorPagina);
    RadioGroup1->Enabled = false;
    RadioGroup2->Enabled = false;
  }
}

// Only the distribution layout can be limited to orders not yet printed. The matrix layout starts
// at two per page because it has no continuous form.
void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click(TObject* /*Sender*/) {
  CheckBox2->Enabled = RadioGroup1->ItemIndex() == kDistribuicao;
  if (RadioGroup1->ItemIndex() == kVendaMatricial) RadioGroup2->SetItemIndex(kDoisPorPagina);
}

// Undoes a continuous choice made while the matrix layout is selected, so ImprimeMatricial only
// has to tell one per page from two per page.
void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click(TObject* /*Sender*/) {
  if (RadioGroup2->ItemIndex() == kContinuo && RadioGroup1->ItemIndex() == kVendaMatricial) {
    MessageDlg("Opção não permitida para \"Venda (Matricial)\"", mtInformation, {mbOK});
    RadioGroup2->SetItemIndex(kDoisPorPagina);
  }
}

void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(TObject* Sender) {
  TF_Print_Form5::B_ImprimeClick(Sender);
  Imprime(false);
}

void TF_DigitacaoPedidoParametroRelatorio::B_VisualizaClick(TObject* Sender) {
  TF_Print_Form5::B_VisualizaClick(Sender);
  Imprime(true);
}

void TF_DigitacaoPedidoParametroRelatorio::Imprime(bool visualiza) {
  // Cancelling the print dialog ends the run before any query is touched. A preview skips the
  // dialog.
  if (!visualiza && !PrintDialog1->Execute()) return;
  // Drops the filter that an earlier distribution run may have left; otherwise it would also
  // narrow the other layouts.
  Q_Pedidos.SetFiltered(false);
  Q_Pedidos.SetFilter("");
  Q_Pedidos.Close();
  Q_Pedidos.Open();
  // The registration note shows when any item of the first order lacks its ICMS group.
  ReabreItens();
  divergencia_ = false;
  for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next())
    if (Texto(Q_ItemPedido, "PROBLEMA_CADASTRAL") == "*") divergencia_ = true;

  // Tested before the radio groups, because in model B RadioGroup1 is locked on "Venda" and would
  // otherwise select Report1.
  if (Texto(Q_Pedidos, "MODELO_IMPRESSAO_PEDIDO") == "B") {
    ImprimePagina(RepModeloB, visualiza);
  } else if (RadioGroup1->ItemIndex() == kVenda) {
    ImprimePagina(Report1, visualiza);
  } else if (RadioGroup1->ItemIndex() == kDistribuicao) {
    // The box can remain ticked after the user leaves the distribution layout, so it is looked at
    // only in this branch.
    if (CheckBox2->Checked()) {
      Q_Pedidos.SetFilter(Q_Pedidos.Filter().empty() ? " IMPRESSO = 0 " : Q_Pedidos.Filter() + " AND IMPRESSO = 0 ");
      Q_Pedidos.SetFiltered(true);
    }
    ImprimePagina(Report2, visualiza);
  } else {
    ImprimeMatricial(visualiza);
  }
}

void TF_DigitacaoPedidoParametroRelatorio::ImprimePagina(print::Report& relatorio, bool visualiza) {
  // The page mode and the company's logo, once per print.
  vQtdePedidos = 1;
  // Set for every print, since the same report object is reused and may still hold the value of
  // the previous run.
  relatorio.Groups.front()->NewPage = RadioGroup2->ItemIndex() == kUmPorPagina;
  if (print::ReportElement* logo = relatorio.FindElement("imgLogotipo")) {
    const std::optional<Bytes> imagem = LogotipoEmpresa();
    // With no logo the image is emptied, so that one loaded by an earlier print does not stay in
    // the report.
    logo->ImageData = imagem ? *imagem : Bytes();
  }
  if (visualiza) {
    Preview(this, relatorio);
    return;
  }
  print::PrintReport(relatorio);
}

// Q_ItemPedido does not follow Q_Pedidos by itself: call this after each move to another order and
// before reading items. It leaves the items open on the order at the cursor.
void TF_DigitacaoPedidoParametroRelatorio::ReabreItens() {
  Q_ItemPedido.Close();
  Q_ItemPedido.ParamByName("SEQUENCIAL_PEDIDO").SetValue(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  Q_ItemPedido.Open();
}

void TF_DigitacaoPedidoParametroRelatorio::ImprimeMatricial(bool visualiza) {
  const bool umPorPagina = RadioGroup2->ItemIndex() == kUmPorPagina;
  // A form of 66 lines holds two orders and one of 33 holds a single order. The last line of an
  // order is b + 29, which is 30 for b = 1 and 64 for b = 35, so both fit.
  RDprint1.TamanhoQteLinhas = umPorPagina ? 33 : 66;
  RDprint1.OpcoesPreview.Preview = visualiza;
  RDprint1.Abrir();
  int b = 1;
  bool segundo = false;
  for (Q_Pedidos.First(); !Q_Pedidos.Eof(); Q_Pedidos.Next()) {
    ReabreItens();
    montaPedidoMatricial(b);
    const bool ultimo = Q_Pedidos.RecNo() == Q_Pedidos.RecordCount();
    // With three orders at two per page, the first prints at b = 1, the second at b = 35 followed
    // by a new page, and the third at b = 1 again. No page is started after the last order, which
    // would come out blank.
    if (umPorPagina || segundo) {
      if (!ultimo) RDprint1.Novapagina();
      b = 1;
      segundo = false;
    } else {
      b = 35;
      segundo = true;
    }
  }
  RDprint1.Fechar();
  // This path has no page header band to mark the orders, so it does so once, after the print is
  // closed and only for paper.
  if (!visualiza) Q_Pedido_Impresso.ExecSQL();
}

// Draws one order with every heading placed relative to b, the line just above its block.
// Q_Pedidos must be on the order and its items already loaded.
void TF_DigitacaoPedidoParametroRelatorio::montaPedidoMatricial(int b) {
  print::TRDprint& rd = RDprint1;
  // Places text so that it ends at the given column: 15 characters ending at column 80 start at
  // 66. Text too long for that starts at column 1.
  auto direita = [&rd](int linha, int coluna, const std::string& texto) {
    rd.Imp(linha, std::max(1, coluna - Length(texto) + 1), texto);
  };
  const std::string regra(80, '-');
  rd.Imp(b + 1, 2, "PEDIDO " + Texto(Q_Pedidos, "NUMERO_PEDIDO"));
  direita(b + 1, 80, "DATA " + FormatDateTime("dd/mm/yyyy", Q_Pedidos.FieldByName("DATA_EMISSAO").AsDateTime()));
  rd.Imp(b + 2, 1, regra);
  rd.Imp(b + 3, 2,
         Corta("CLIENTE    " + Texto(Q_Pedidos, "CODIGO_CLIENTE") + " - " + Texto(Q_Pedidos, "NOME_CLIENTE"), 49));
  rd.Imp(b + 3, 50, Corta("VENDEDOR " + Texto(Q_Pedidos, "NOME_FANTASIA_REPRESENTANTE"), 40));
  rd.Imp(b + 4, 2,
         "ENDERECO   " + Texto(Q_Pedidos, "ENDERECO_CLIENTE") + " " + Texto(Q_Pedidos, "CLIENTE_ENDERECO_NUMERO"));
  rd.Imp(b + 4, 50, "BAIRRO   " + Texto(Q_Pedidos, "CLIENTE_BAIRRO"));
  rd.Imp(b + 5, 2, "CIDADE     " + Texto(Q_Pedidos, "CLIENTE_CIDADE") + "-" + Texto(Q_Pedidos, "CLIENTE_UF"));
  rd.Imp(b + 5, 50, "FONE     " + Texto(Q_Pedidos, "FONE_CLIENTE"));
  rd.Imp(b + 6, 2,
         "COND PAGTO " + Texto(Q_Pedidos, "DESCRICAO_CONDICAO_PAGAMENTO") + " - " +
             Texto(Q_Pedidos, "ESPECIE_COBRANCA"));
  rd.Imp(b + 7, 1, regra);
  rd.Imp(b + 8, 2, "PRODUTO");
  rd.Imp(b + 8, 10, "DESCRIÇÃO");
  rd.Imp(b + 8, 52, "UNID.");
  rd.Imp(b + 8, 60, "QTDE");
  direita(b + 8, 80, "UNITÁRIO");
  rd.Imp(b + 9, 1, regra);
  int linha = b + 10;
  for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
    // Items take lines b + 10 to b + 27, 18 in all; b + 28 is kept for the delivery notice.
    if (linha > b + 27) {
      direita(27, 80, "**Continua**");
      rd.Novapagina();
      linha = b + 11;
    }
    // Items with three or more quantity decimals show their unit price with four or five decimals,
    // the others with two or three.
    const bool quatroCasas = Q_ItemPedido.FieldByName("QTDE_DECIMAL").AsInteger() >= 3;
    rd.Imp(linha, 2, Texto(Q_ItemPedido, "CODIGO_PRODUTO"));
    // Forty characters from column 10 end at column 49, clear of the unit at 52.
    rd.Imp(linha, 10, Corta(Texto(Q_ItemPedido, "NOME"), 40));
    rd.Imp(linha, 52, Texto(Q_ItemPedido, "TIPO_UNIDADE"));
    rd.Imp(linha, 60, FormatFloat(",0.00#", Q_ItemPedido.FieldByName("QUANTIDADE").AsFloat()));
    direita(linha, 80,
            FormatFloat(quatroCasas ? ",0.0000#" : ",0.00#", Q_ItemPedido.FieldByName("VALOR_UNITARIO").AsFloat()));
    ++linha;
  }
  rd.Imp(b + 28, 3, "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA");
  rd.Imp(b + 29, 3, "NAO ACEITAREMOS RECLAMACOES POSTERIORES");
}

}  // namespace korva::sales
