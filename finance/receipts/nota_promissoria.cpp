#include "finance/receipts/nota_promissoria.h"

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

}  // namespace

void DivideEmDuasLinhas(const std::string& frase, print::ReportElement& primeira, print::ReportElement& segunda) {
  print::TextMeasure medida;
  const std::vector<std::string> linhas =
      medida.Wrap(primeira.Font, frase + ReplicarTexto(" *", 300), primeira.Width);
  // Each label's fixed width cuts its filler at the right edge.
  auto preenche = [&medida](print::ReportElement& label, const std::string& linha) {
    std::string texto = linha;
    const std::string estrela = " *";
    for (int i = 0; i < 80 && medida.WidthMm(label.Font, texto + estrela) <= label.Width; ++i) texto += estrela;
    label.Caption = texto;
  };
  preenche(primeira, linhas.empty() ? std::string() : linhas[0]);
  preenche(segunda, linhas.size() > 1 ? linhas[1] : std::string());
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
  auto label = [&b](const char* name, const std::string& caption, double l, double t, double w) -> print::ReportElement& {
    return b.AddLabel(name, caption, U(l), U(t), U(w), U(16));
  };
  auto campo = [&b](const char* name, const char* field, double l, double t, double w) -> print::ReportElement& {
    return b.AddField(name, field, U(l), U(t), U(w), U(16));
  };
  label("QRLabel2", "Vencimento", 400, 6, 70);
  campo("QRDBText1", "dia_vencimento", 472, 6, 20);
  label("QRLabel3", "de", 494, 6, 16);
  campo("QRDBText2", "mes_vencimento", 512, 6, 90);
  label("QRLabel7", "de", 604, 6, 16);
  campo("QRDBText3", "ano_vencimento", 622, 6, 40);
  label("QRLabel8", "Nº", 6, 28, 20);
  campo("QRDBText4", "numero_titulo", 28, 28, 150);
  campo("QRDBText5", "valor", 560, 28, 150).DisplayFormat = "R$,0.00";
  label("QRLabel9", "Ao (s)", 6, 52, 40);
  Linha1ExtensoData = &label("Linha1ExtensoData", "", 48, 52, 660);
  b.AddLine("QRShape2", U(48), U(68), U(660), 0);
  Linha2ExtensoData = &label("Linha2ExtensoData", "", 6, 74, 396);
  b.AddLine("QRShape3", U(6), U(90), U(396), 0);
  label("QRLabel10", "pagarei por esta única via de NOTA PROMISSÓRIA", 410, 74, 300);
  label("QRLabel11", "ao", 6, 98, 20);
  campo("QRDBText6", "razao_social_empresa", 28, 98, 380);
  label("QRLabel12", "CPF/CNPJ", 470, 98, 60);
  campo("QRDBText7", "cgc_empresa", 532, 98, 180);
  label("QRLabel13", "ou à sua ordem, a quantia de", 6, 120, 170);
  Linha1ValorExtenso = &label("Linha1ValorExtenso", "", 178, 120, 530);
  Linha2ValorExtenso = &label("Linha2ValorExtenso", "", 6, 142, 702);
  label("QRLabel14", "em moeda corrente deste país, pagável em ", 6, 164, 250);
  campo("QRDBText8", "cidade_uf", 258, 164, 250);
  label("QRLabel15", "Emitente:", 6, 188, 60);
  campo("QRDBText9", "razao_social_cliente", 68, 188, 380);
  campo("QRDBText10", "data_emissao", 470, 188, 240);
  label("QRLabel16", "CPF/CNPJ:", 6, 208, 60);
  campo("QRDBText11", "cgc_cliente", 68, 208, 150);
  campo("QRDBText12", "rg_cliente", 230, 208, 150);
  label("QRLabel17", "Endereço:", 6, 228, 60);
  campo("QRDBText13", "endereco_cliente", 68, 228, 380);
  b.AddLine("QRShape4", U(470), U(240), U(240), 0);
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
