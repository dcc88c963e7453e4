// The payable editor's page "Histórico Pagamento": how its grid is painted, the summary's number
// formats and the printed "Histórico Pagamento" with its preview.
#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "frame/korva_session_facts.h"
#include "frame/print_forms/preview.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// Two sections: the first formats zero and positive amounts, the second puts a minus before
// negative ones. Both group thousands and keep two decimals.
constexpr const char* kFormatoValor = "#,0.00;-#,0.00";
// Where the summary's five rows stand, below the band's top.
constexpr double kLinhas[] = {9.26, 13.494, 17.727, 21.96, 26.194};

// The label part of a page caption "Liquidado (US$) : 10,00".
std::string Rotulo(const std::string& caption) {
  const size_t doisPontos = caption.find(':');
  std::string rotulo = doisPontos == std::string::npos ? caption : caption.substr(0, doisPontos);
  while (!rotulo.empty() && rotulo.back() == ' ') rotulo.pop_back();
  return rotulo;
}

}  // namespace

// Lays out the fixed parts of the report and names the elements. b_imprimirClick finds them again
// by those names and uses the result without a null test, so this must have run first and a
// renamed element must be renamed there too.
void TF_Titulo_Pagar_Detalhe::construirRelatorioHistorico() {
  print::Report& r = RB_Relatorio;
  r.DocumentName = "Historico Pagamento";
  r.Page.marginLeftMm = r.Page.marginRightMm = r.Page.marginTopMm = r.Page.marginBottomMm = 6.35;
  // The detail band repeats once per payment of Q_Baixa. The header fields describe the payable
  // instead and are pointed at MainTable just before printing.
  r.DataSet = &Q_Baixa;
  print::ReportBand& cabecalho = r.HeaderBand;
  cabecalho.Height = 42;
  cabecalho.AddImage("ppLogo", 0, 0, 40, 15);
  print::ReportElement& nome = cabecalho.AddLabel("ppTitulo", "Histórico Pagamento", 60, 2, 80, 7);
  nome.Font.bold = true;
  nome.Font.size = 14;
  struct Cabecalho {
    const char* rotulo;
    const char* campo;
    double left, top;
  };
  for (const Cabecalho& c : {Cabecalho{"Empresa:", "RAZAO_SOCIAL_EMPRESA", 0, 17},
                             Cabecalho{"N° Título:", "NUMERO_TITULO", 120, 17},
                             Cabecalho{"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR", 0, 22},
                             Cabecalho{"Vencimento:", "DATA_VENCIMENTO", 120, 22},
                             Cabecalho{"Valor:", "VALOR", 160, 22}}) {
    cabecalho.AddLabel(std::string("ppRotulo") + c.campo, c.rotulo, c.left, c.top, 22, 4.5);
    // The element name is "ppTitulo" plus the field name, for example "ppTituloVENCIMENTO" for a
    // field VENCIMENTO; b_imprimirClick builds the same names to attach the data set.
    print::ReportElement& campo = cabecalho.AddField(std::string("ppTitulo") + c.campo, c.campo, c.left + 22, c.top,
                                                     c.campo == std::string("VALOR") ? 25 : 75, 4.5);
    // Wrapping the literal in std::string makes this a comparison of text; two plain char pointers
    // would be compared by address.
    if (c.campo == std::string("VALOR")) campo.DisplayFormat = kFormatoValor;
  }
  struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;
    bool valor;
  };
  const Coluna colunas[] = {{"Conc.", "CONCILIADO", 9, false},      {"Data", "DATA", 17, false},
                            {"Tipo", "CODIGO_TIPO_BAIXA", 9, false}, {"Moeda", "CIFRA", 10, false},
                            {"Bruto", "VALOR_BRUTO", 17, true},     {"Acréscimos", "ACRESCIMOS", 17, true},
                            {"Descontos", "DESCONTOS", 17, true},    {"Líquido", "VALOR_LIQUIDO", 17, true},
                            {"Banco", "CODIGO_BANCO", 10, false},    {"Agência", "CODIGO_AGENCIA", 12, false},
                            {"Conta", "NUMERO_CONTA", 16, false},    {"Documento", "DOCUMENTO", 26, false},
                            {"Usuário", "USUARIO", 20, false}};
  double left = 0;
  r.DetailBand.Height = 4.5;
  // Heading and value share the same left edge and width although they sit in different bands,
  // which keeps the columns aligned. The edge is the running sum of the widths: 0 for "Conc.", 9
  // for "Data", 26 for "Tipo". All thirteen add up to 197, so widening one column shifts those
  // after it.
  for (const Coluna& c : colunas) {
    print::ReportElement& rotulo = cabecalho.AddLabel(std::string("ppColuna") + c.campo, c.titulo, left, 36, c.largura, 4.5);
    rotulo.Font.bold = true;
    rotulo.Font.size = 7;
    print::ReportElement& campo = r.DetailBand.AddField(std::string("ppDetalhe") + c.campo, c.campo, left, 0, c.largura, 4.5);
    campo.Font.size = 7;
    if (c.valor) {
      campo.DisplayFormat = kFormatoValor;
      campo.Alignment = print::Alignment::Right;
      // The heading follows its amounts to the right edge; text columns keep the default alignment
      // for both.
      rotulo.Alignment = print::Alignment::Right;
    }
    left += c.largura;
  }
  print::ReportBand& resumo = r.SummaryBand;
  resumo.Height = 32;
  const char* const nomes[] = {"ppOriginal", "ppAtualizado", "ppLiquidadoNacional", "ppLiquidadoEstrangeiro",
                               "ppEmAberto"};
  const char* const rotulos[] = {"Original", "Atualizado", "Liquidado", "Liquidado", "Em Aberto"};
  // Each row is a pair, the value and its label with "Rotulo" added to the name. The pairing lets
  // b_imprimirClick move or hide both from one name. Values start empty and are filled at print
  // time. The last row ends at 26.194 + 4.2 = 30.394, inside the band height of 32.
  for (int i = 0; i < 5; ++i) {
    resumo.AddLabel(std::string(nomes[i]) + "Rotulo", rotulos[i], 120, kLinhas[i], 35, 4.2);
    print::ReportElement& valor = resumo.AddLabel(nomes[i], "", 155, kLinhas[i], 30, 4.2);
    valor.Alignment = print::Alignment::Right;
  }
  r.FooterBand.Height = 8;
  r.FooterBand.AddLabel("ppSistema", "Korva Faturel", 0, 2, 60, 4);
  r.FooterBand.AddLabel("ppEmissaoRotulo", "Emissão :", 70, 2, 18, 4);
  print::ReportElement& emissao = r.FooterBand.AddSystemVariable("ppEmissao", print::SystemVariableKind::DateTime, 88, 2, 40, 4);
  emissao.DisplayFormat = "dd/mm/yyyy hh:nn:ss";
  r.FooterBand.AddSystemVariable("ppPagina", print::SystemVariableKind::PageNumber, 170, 2, 25, 4);
}

// Leaves early when the logo element is absent or hidden, so the image is not fetched for nothing.
// When no image comes back, the element keeps the data it had.
void TF_Titulo_Pagar_Detalhe::RB_RelatorioBeforePrint() {
  print::ReportElement* logo = RB_Relatorio.FindElement("ppLogo");
  if (logo == nullptr || !logo->Visible) return;
  try {
    if (std::optional<Bytes> imagem = LogotipoEmpresa()) logo->ImageData = *imagem;
  } catch (const Exception&) {
    // A logo that cannot be loaded leaves the image empty.
  }
}

// Fills the layout made by construirRelatorioHistorico with the current payable, arranges the
// summary rows and opens the preview. Abort ends the click at once when there are no payments, so
// the rest can count on Q_Baixa being open with a row.
void TF_Titulo_Pagar_Detalhe::b_imprimirClick(TObject* /*Sender*/) {
  if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) {
    MessageDlg("Não há Dados para Imprimir! ", mtInformation, {mbOK});
    Abort();
  }
  print::Report& r = RB_Relatorio;
  data::DataSet& t = *MainTable;
  for (const char* campo : {"RAZAO_SOCIAL_EMPRESA", "NUMERO_TITULO", "RAZAO_SOCIAL_FORNECEDOR", "DATA_VENCIMENTO", "VALOR"})
    r.FindElement(std::string("ppTitulo") + campo)->DataSet = &t;
  const auto valor = [](const data::Field* campo) {
    // A field that is missing or null prints as 0,00 rather than blank, which also covers a
    // summary query that is closed or empty.
    return FormatFloat(kFormatoValor, campo == nullptr || campo->IsNull() ? 0.0 : campo->AsFloat());
  };
  const auto resumo = [this](const char* campo) {
    return Q_Resumo.Active() && !Q_Resumo.IsEmpty() ? Q_Resumo.FindField(campo) : nullptr;
  };
  r.FindElement("ppOriginal")->Caption = valor(t.FindField("VALOR"));
  r.FindElement("ppAtualizado")->Caption = valor(t.FindField("VALOR_LIQUIDO"));
  r.FindElement("ppLiquidadoNacional")->Caption = valor(resumo("VALOR_LIQUIDADO_N"));
  r.FindElement("ppLiquidadoEstrangeiro")->Caption = valor(resumo("VALOR_LIQUIDADO1_E"));
  // The open amount comes from the row of Q_Baixa on which the cursor stands, not from a sum over
  // the payments.
  r.FindElement("ppEmAberto")->Caption = valor(Q_Baixa.FindField("VALOR_ABERTO"));

  // The summary follows the page: the rows the page does not show are left out and the rest move up.
  const auto linha = [&r](const char* nome, bool visivel, double top) {
    for (const std::string& elemento : {std::string(nome), std::string(nome) + "Rotulo"}) {
      print::ReportElement* e = r.FindElement(elemento);
      e->Visible = visivel;
      e->Top = top;
    }
  };
  // Rows and labels go back to their full layout first, because the report object outlives one
  // click and would otherwise keep the positions of the previous print.
  linha("ppLiquidadoNacional", true, kLinhas[2]);
  linha("ppLiquidadoEstrangeiro", true, kLinhas[3]);
  linha("ppEmAberto", true, kLinhas[4]);
  r.FindElement("ppLiquidadoNacionalRotulo")->Caption = "Liquidado";
  r.FindElement("ppLiquidadoEstrangeiroRotulo")->Caption = "Liquidado";
  if (!Label_Liquidado1->Visible) {
    // Without a foreign line, "Em Aberto" moves up from 26.194 to 21.96, and the remaining settled
    // row takes the fuller label shown on the page. If both settled labels are hidden, this branch
    // still wins and the national row prints.
    linha("ppLiquidadoEstrangeiro", false, kLinhas[3]);
    linha("ppEmAberto", true, kLinhas[3]);
    r.FindElement("ppLiquidadoNacionalRotulo")->Caption = Rotulo(Label_Liquidado->Caption);
  } else if (!Label_Liquidado->Visible) {
    // Without the national line, the foreign row takes its place at 17.727 and "Em Aberto" follows
    // at 21.96. When both lines are visible neither branch runs and both rows keep the plain
    // "Liquidado".
    linha("ppLiquidadoNacional", false, kLinhas[2]);
    linha("ppLiquidadoEstrangeiro", true, kLinhas[2]);
    linha("ppEmAberto", true, kLinhas[3]);
    r.FindElement("ppLiquidadoEstrangeiroRotulo")->Caption = Rotulo(Label_Liquidado1->Caption);
  }
  RB_RelatorioBeforePrint();
  PreviewReport(*this, r);
}

void TF_Titulo_Pagar_Detalhe::DBGrid1DrawColumnCell(TObject* /*Sender*/, const TRect& /*Rect*/, int /*DataCol*/,
                                                    TColumn* /*Column*/, TGridDrawState State) {
  // Selected cells of a focused grid are written in white and the method returns before the
  // reversal test, so a selected reversal is not red. Once the grid loses focus, the row is
  // coloured like the others.
  if (State.Contains(gdSelected) && DBGrid_Baixa->Focused()) {
    DBGrid_Baixa->Canvas.Font.Color = clWhite;
    return;
  }
  // ESTORNO is read from the current row of Q_Baixa, so the colour is right only while the query
  // stands on the row being painted. The first two tests avoid reading a closed or empty query.
  const bool estorno = Q_Baixa.Active() && !Q_Baixa.IsEmpty() && Q_Baixa.FieldByName("ESTORNO").AsInteger() == 1;
  DBGrid_Baixa->Canvas.Font.Color = estorno ? clRed : clBlack;
}

void TF_Titulo_Pagar_Detalhe::Q_ResumoAfterOpen(data::DataSet& DataSet) {
  // Applied on each opening, so reopening Q_Resumo for another payable does not lose the format.
  for (const char* campo : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
    DataSet.FieldByName(campo).DisplayFormat = ",0.00";
}

}  // namespace korva::finance
