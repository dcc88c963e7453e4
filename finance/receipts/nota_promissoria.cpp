#include "finance/receipts/nota_promissoria.h"

#include <algorithm>
#include <memory>

#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/print/document_delivery.h"
#include "platform/print/text_measure.h"

namespace korva::finance {

namespace {

const char* const kSqlRelatorio =
    "SELECT t.sequencial_titulo_receber,\n"
    "  TO_CHAR(t.data_vencimento, 'DD') dia_vencimento,\n"
    "  RTRIM(TO_CHAR(t.data_vencimento, 'Month', 'NLS_DATE_LANGUAGE=PORTUGUESE')) mes_vencimento,\n"
    "  TO_CHAR(t.data_vencimento, 'YYYY') ano_vencimento, t.numero_titulo, t.valor,\n"
    "  e.razao_social razao_social_empresa, e.cgc cgc_empresa, e.cidade || '/' || e.uf cidade_uf,\n"
    "  c.razao_social razao_social_cliente, c.cgc cgc_cliente, 'RG: ' || c.inscricao_estadual rg_cliente,\n"
    "  c.endereco || ' ' || c.numero || ' - ' || c.bairro || ' - ' || c.cidade || '/' || c.uf endereco_cliente,\n"
    "  e.cidade || '/' || e.uf || ', ' || TO_CHAR(t.data_emissao, 'DD/MM/YYYY') data_emissao\n"
    "FROM korva_fin.titulo_receber t, korva_fin.cliente c, korva_fis.empresa e\n"
    "WHERE t.sequencial_titulo_receber IN (SELECT NUMERO FROM korva.clausula_in WHERE CHAVE = 0)\n"
    "  AND c.codigo_cliente = t.codigo_cliente AND e.codigo_empresa = t.codigo_empresa\n"
    "ORDER BY t.sequencial_titulo_receber";

const char* const kSqlTitulos =
    "SELECT t.numero_titulo, t.valor, r.valor_liquido\n"
    "FROM korva_fin.link_recebimento_nota lr, korva_fin.recebimento_titulo r, korva_fin.titulo_receber t\n"
    "WHERE lr.sequencial_titulo_receber = :sequencial_titulo_receber\n"
    "  AND r.id_recebimento_titulo = lr.id_recebimento_titulo\n"
    "  AND t.sequencial_titulo_receber = r.sequencial_titulo_receber";

// Report units (96 per inch) in millimetres, as the form was laid out.
double U(double units) { return UnidadesParaMm(units); }

// The blank between a caption and what follows it on its row, about a space and a half of the
// note's font.
constexpr double kEspacoMm = 1.5;

}  // namespace

void DivideEmDuasLinhas(const std::string& frase, print::ReportElement& primeira, print::ReportElement& segunda) {
  print::TextMeasure medida;
  // The first line is cut at the first label's width and what remains at the second's, which
  // may be narrower; a third line is lost.
  const std::vector<std::string> linhas = medida.Wrap(primeira.Font, frase, primeira.Width);
  std::string resto;
  for (size_t i = 1; i < linhas.size(); ++i) resto += (resto.empty() ? "" : " ") + linhas[i];
  const std::vector<std::string> seguintes =
      resto.empty() ? std::vector<std::string>{} : medida.Wrap(segunda.Font, resto, segunda.Width);
  // Each label's line is filled with " *" up to its own width, so that nothing can be added by hand.
  auto preenche = [&medida](print::ReportElement& label, const std::string& linha) {
    std::string texto = linha;
    for (int i = 0; i < 300; ++i) {
      const std::string mais = texto + (texto.empty() ? "*" : " *");
      if (medida.WidthMm(label.Font, mais) > label.Width) break;
      texto = mais;
    }
    label.Caption = texto;
  };
  preenche(primeira, linhas.empty() ? std::string() : linhas[0]);
  preenche(segunda, seguintes.empty() ? std::string() : seguintes[0]);
}

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(TComponent* owner) : TF_Relatorio_Default(owner) {
  QuickRep.DocumentName = "NotaPromissoria";
  print::PageSetup& page = QuickRep.Page;
  page.widthMm = 210.08;
  page.heightMm = 137.58;
  page.marginLeftMm = page.marginTopMm = page.marginRightMm = page.marginBottomMm = 10;
  QRBand2.Visible = false;
  QRBand4.Visible = false;
  Q_Relatorio.Name = "Q_Relatorio";
  Q_Relatorio.SQL.SetText(kSqlRelatorio);
  Q_Titulos.Name = "Q_Titulos";
  Q_Titulos.SQL.SetText(kSqlTitulos);
  ExtensoData.Moeda = print::CurrencyWords{"", "", "", ""};
  QuickRep.DataSet = &Q_Relatorio;
  BuildNota();
  BuildTitulos();
}

void TF_RRelatorioNotaPromissoria::BuildNota() {
  print::ReportBand& b = QuickRep.DetailBand;
  b.Height = U(330);
  b.AddShape("QRShape1", 0, 0, U(718), U(250));
  // The texts stand inside the frame, a little off its right edge.
  const double direita = U(712);
  print::TextMeasure medida;
  const print::ReportFont fonte;
  // Where what follows `texto` on its row begins when `texto` starts at `left`: past its ink and
  // a blank, so that a caption never runs into its value.
  const auto apos = [&medida, &fonte](double left, const std::string& texto) {
    return left + medida.WidthMm(fonte, texto) + kEspacoMm;
  };
  auto label = [&b](const char* name, const std::string& caption, double l, double t, double w) -> print::ReportElement& {
    return b.AddLabel(name, caption, l, U(t), w, U(16));
  };
  auto campo = [&b](const char* name, const char* field, double l, double t, double w) -> print::ReportElement& {
    return b.AddField(name, field, l, U(t), w, U(16));
  };
  // A caption as wide as its text; what follows it starts after it.
  auto rotulo = [&](const char* name, const std::string& caption, double l, double t) {
    label(name, caption, l, t, medida.WidthMm(fonte, caption));
    return apos(l, caption);
  };

  // Row 1, on the right: "Vencimento", the day, "de", the month, "de", the year, each field as
  // wide as its widest value.
  double mes = 0;
  for (const char* nome : {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro",
                           "Outubro", "Novembro", "Dezembro"})
    mes = std::max(mes, medida.WidthMm(fonte, nome));
  double x = rotulo("QRLabel2", "Vencimento", U(400), 6);
  campo("QRDBText1", "dia_vencimento", x, 6, medida.WidthMm(fonte, "00"));
  x = rotulo("QRLabel3", "de", apos(x, "00"), 6);
  campo("QRDBText2", "mes_vencimento", x, 6, mes);
  x = rotulo("QRLabel7", "de", x + mes + kEspacoMm, 6);
  campo("QRDBText3", "ano_vencimento", x, 6, medida.WidthMm(fonte, "0000"));
  // Row 2: the number, and the amount against the right edge.
  x = rotulo("QRLabel8", "Nº", U(6), 28);
  campo("QRDBText4", "numero_titulo", x, 28, U(150));
  campo("QRDBText5", "valor", direita - U(150), 28, U(150)).DisplayFormat = "R$,0.00";
  // Rows 3 and 4: the due date in words on two dotted lines, the second one ending before the
  // caption that closes its row.
  x = rotulo("QRLabel9", "Ao (s)", U(6), 52);
  Linha1ExtensoData = &label("Linha1ExtensoData", "", x, 52, direita - x);
  b.AddLine("QRShape2", x, U(68), direita - x, 0);
  const std::string pagarei = "pagarei por esta única via de NOTA PROMISSÓRIA";
  const double pagareiLeft = direita - medida.WidthMm(fonte, pagarei);
  label("QRLabel10", pagarei, pagareiLeft, 74, direita - pagareiLeft);
  const double linha2 = pagareiLeft - kEspacoMm - U(6);
  Linha2ExtensoData = &label("Linha2ExtensoData", "", U(6), 74, linha2);
  b.AddLine("QRShape3", U(6), U(90), linha2, 0);
  // Row 5: the payee and, on the right, its tax number.
  x = rotulo("QRLabel11", "ao", U(6), 98);
  campo("QRDBText6", "razao_social_empresa", x, 98, U(470) - kEspacoMm - x);
  x = rotulo("QRLabel12", "CPF/CNPJ", U(470), 98);
  campo("QRDBText7", "cgc_empresa", x, 98, direita - x);
  // Rows 6 and 7: the amount in words on two lines.
  x = rotulo("QRLabel13", "ou à sua ordem, a quantia de", U(6), 120);
  Linha1ValorExtenso = &label("Linha1ValorExtenso", "", x, 120, direita - x);
  Linha2ValorExtenso = &label("Linha2ValorExtenso", "", U(6), 142, direita - U(6));
  // Row 8: the place of payment.
  x = rotulo("QRLabel14", "em moeda corrente deste país, pagável em ", U(6), 164);
  campo("QRDBText8", "cidade_uf", x, 164, U(250));
  // Rows 9 to 11: the issuer, its tax number and registration, its address; on the right the
  // place and date of issue and the rule for the signature.
  const double valores = apos(U(6), "CPF/CNPJ:");
  label("QRLabel15", "Emitente:", U(6), 188, valores - kEspacoMm - U(6));
  campo("QRDBText9", "razao_social_cliente", valores, 188, U(470) - kEspacoMm - valores);
  campo("QRDBText10", "data_emissao", U(470), 188, direita - U(470));
  label("QRLabel16", "CPF/CNPJ:", U(6), 208, valores - kEspacoMm - U(6));
  campo("QRDBText11", "cgc_cliente", valores, 208, medida.WidthMm(fonte, "00.000.000/0000-00"));
  campo("QRDBText12", "rg_cliente", apos(valores, "00.000.000/0000-00"), 208, U(150));
  label("QRLabel17", "Endereço:", U(6), 228, valores - kEspacoMm - U(6));
  campo("QRDBText13", "endereco_cliente", valores, 228, U(470) - kEspacoMm - valores);
  b.AddLine("QRShape4", U(470), U(240), direita - U(470), 0);
  b.BeforePrint = [this](print::ReportBand&) { DetailBand1BeforePrint(); };
}

void TF_RRelatorioNotaPromissoria::BuildTitulos() {
  print::ReportElement& sub = QuickRep.DetailBand.AddSubReport("QRSubDetail1", 0, U(256), U(718));
  sub.Child = std::make_unique<print::Report>();
  print::Report& filho = *sub.Child;
  filho.DataSet = &Q_Titulos;
  print::ReportBand& cabecalho = filho.ColumnHeaderBand;
  cabecalho.Height = U(18);
  cabecalho.AddLabel("QRLabel18", "Número Título", U(250), 0, U(130), U(16));
  cabecalho.AddLabel("QRLabel19", "Valor Título", U(390), 0, U(130), U(16)).Alignment = print::Alignment::Right;
  cabecalho.AddLabel("QRLabel20", "Valor Liquidado", U(530), 0, U(130), U(16)).Alignment = print::Alignment::Right;
  cabecalho.BeforePrint = [this](print::ReportBand&) { GroupHeaderBand1BeforePrint(); };
  print::ReportBand& linha = filho.DetailBand;
  linha.Height = U(17);
  qrl_mensagem = &linha.AddLabel("qrl_mensagem", "Nota Promissória referente ao(s) Título(s) :", 0, 0, U(245), U(16));
  linha.AddField("QRDBText14", "numero_titulo", U(250), 0, U(130), U(16));
  auto& valor = linha.AddField("QRDBText15", "valor", U(390), 0, U(130), U(16));
  valor.DisplayFormat = ",0.00";
  valor.Alignment = print::Alignment::Right;
  auto& liquido = linha.AddField("QRDBText16", "valor_liquido", U(530), 0, U(130), U(16));
  liquido.DisplayFormat = ",0.00";
  liquido.Alignment = print::Alignment::Right;
  // The caption stands beside the first linked title of each note only.
  linha.BeforePrint = [this](print::ReportBand&) {
    qrl_mensagem->Visible = primeira_linha_;
    QRSubDetail1AfterPrint();
  };
  filho.SummaryBand.Height = U(4);
  filho.SummaryBand.AddLine("QRShape5", U(250), U(2), U(410), 0);
}

void TF_RRelatorioNotaPromissoria::DetailBand1BeforePrint() {
  Q_Titulos.Close();
  Q_Titulos.ParamByName("sequencial_titulo_receber").SetValue(Q_Relatorio.FieldByName("sequencial_titulo_receber").Value());
  Q_Titulos.Open();

  ExtensoData.Value = Q_Relatorio.FieldByName("dia_vencimento").AsFloat();
  std::string frase = ExtensoData.Text() + " dia(s) do mês de " + Q_Relatorio.FieldByName("mes_vencimento").AsString() +
                      " do ano de ";
  ExtensoData.Value = Q_Relatorio.FieldByName("ano_vencimento").AsFloat();
  frase += ExtensoData.Text();
  DivideEmDuasLinhas(frase, *Linha1ExtensoData, *Linha2ExtensoData);

  Extenso1.Value = Q_Relatorio.FieldByName("valor").AsFloat();
  DivideEmDuasLinhas(Extenso1.Text(), *Linha1ValorExtenso, *Linha2ValorExtenso);
}

void TF_RRelatorioNotaPromissoria::GroupHeaderBand1BeforePrint() { primeira_linha_ = true; }

void TF_RRelatorioNotaPromissoria::QRSubDetail1AfterPrint() { primeira_linha_ = false; }

void ImprimeNotasPromissorias() {
  auto relatorio = std::make_unique<TF_RRelatorioNotaPromissoria>(nullptr);
  relatorio->Q_Relatorio.Close();
  relatorio->Q_Relatorio.Open();
  relatorio->Preview();
}

}  // namespace korva::finance
