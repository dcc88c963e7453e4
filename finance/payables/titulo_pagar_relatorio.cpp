// The payables list: the listing report of "&Imprime".
#include <cmath>
#include <utility>

#include "finance/payables/f_titulo_pagar.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "platform/base/format.h"
#include "platform/print/document_delivery.h"

namespace korva::finance {

namespace {

struct ColunaRelatorio {
  const char* titulo;
  const char* campo;
  double largura;
  bool valor;
};

constexpr ColunaRelatorio kColunasRelatorio[] = {
    {"Emp.", "CODIGO_EMPRESA", 9, false},         {"Chave", "SEQUENCIAL_TITULO_PAGAR", 13, false},
    {"Esp.", "CODIGO_ESPECIE", 9, false},         {"Número", "NUMERO_TITULO", 18, false},
    {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 40, false}, {"Emissão", "DATA_EMISSAO", 17, false},
    {"Vencimento", "DATA_VENCIMENTO", 17, false}, {"Vr. Original", "VALOR", 18, true},
    {"Vr. Aberto", "VALOR_ABERTO", 18, true},      {"Vr. Atualizado", "VALOR_ATUALIZADO", 18, true},
    {"Vr.Pago", "VALOR_PAGO", 18, true},
};

constexpr const char* kMascaraValor = "##,##0.00";

std::string Marca(const TCheckBox& caixa) { return (caixa.Checked() ? "[X] " : "[ ] ") + caixa.Caption; }

}  // namespace

void TF_Titulo_Pagar::construirRelatorio() {
  print::Report& r = ppRelatorio;
  r.DocumentName = "Listagem de Titulos a Pagar";
  r.DataSet = &Q_TituloPagar;
  r.Page.marginLeftMm = r.Page.marginTopMm = r.Page.marginRightMm = r.Page.marginBottomMm = 6.35;

  r.HeaderBand.Height = 30;
  r.HeaderBand.AddImage("ppLogo", 0, 0, 30, 18);
  print::ReportElement& titulo = r.HeaderBand.AddLabel("ppTitulo", "Listagem de Títulos a Pagar", 35, 0, 120, 7);
  titulo.Font.size = 14;
  titulo.Font.bold = true;
  const std::pair<const char*, TCheckBox*> marcas[] = {
      {"ppAbertos", cb_Abertos}, {"ppLiquidados", cb_Liquidados}, {"ppVencidos", cb_Vencidos}, {"ppPagFor", cb_PagFor}};
  double esquerda = 35;
  for (const auto& [nome, caixa] : marcas) {
    r.HeaderBand.AddLabel(nome, Marca(*caixa), esquerda, 9, 28, 5);
    esquerda += 30;
  }
  r.HeaderBand.AddLabel("ppLabelEmpresa", "Empresa:", 35, 15, 18, 5);
  r.HeaderBand.AddLabel("ppEmpresa", "", 54, 15, 120, 5);

  r.ColumnHeaderBand.Height = 6;
  r.DetailBand.Height = 5;
  r.SummaryBand.Height = 7;
  double x = 0;
  for (const ColunaRelatorio& coluna : kColunasRelatorio) {
    print::ReportElement& cabecalho =
        r.ColumnHeaderBand.AddLabel(std::string("ppCab_") + coluna.campo, coluna.titulo, x, 0, coluna.largura, 5);
    cabecalho.Font.bold = true;
    print::ReportElement& campo =
        r.DetailBand.AddField(std::string("ppDet_") + coluna.campo, coluna.campo, x, 0, coluna.largura, 5);
    campo.Font.size = 8;
    if (coluna.valor) {
      cabecalho.Alignment = print::Alignment::Right;
      campo.Alignment = print::Alignment::Right;
      campo.DisplayFormat = kMascaraValor;
      print::ReportElement& total =
          r.SummaryBand.AddLabel(std::string("ppTotal_") + coluna.campo, "", x, 1, coluna.largura, 5);
      total.Alignment = print::Alignment::Right;
      total.Font.bold = true;
    }
    x += coluna.largura;
  }
  r.SummaryBand.AddLabel("ppLabelTotal", "Total", 0, 1, 20, 5).Font.bold = true;

  r.FooterBand.Height = 6;
  r.FooterBand.AddLabel("ppFamilia", "Korva - Sistemas Corporativos", 0, 0, 60, 5);
  r.FooterBand.AddLabel("ppLabelEmissao", "Emissão:", 62, 0, 15, 5);
  r.FooterBand.AddSystemVariable("ppDataHora", print::SystemVariableKind::DateTime, 78, 0, 35, 5).DisplayFormat =
      "mm/dd/yyyy h:nn:ss";
  r.FooterBand.AddSystemVariable("ppPagina", print::SystemVariableKind::PageNumber, 115, 0, 20, 5);
  r.FooterBand.AddLabel("ppUsuario", "", 137, 0, 60, 5);
}

void TF_Titulo_Pagar::PreparaRelatorio() {
  print::Report& r = ppRelatorio;
  const std::pair<const char*, TCheckBox*> marcas[] = {
      {"ppAbertos", cb_Abertos}, {"ppLiquidados", cb_Liquidados}, {"ppVencidos", cb_Vencidos}, {"ppPagFor", cb_PagFor}};
  for (const auto& [nome, caixa] : marcas) r.FindElement(nome)->Caption = Marca(*caixa);
  r.FindElement("ppEmpresa")->Caption = Combo_Empresa->Text();
  r.FindElement("ppUsuario")->Caption = "Usuário: " + UsuarioAtual();
  if (r.FindElement("ppLogo")->ImageData.empty()) {
    // Loaded once; a company without a usable logo prints without it.
    if (std::optional<Bytes> logo = LogotipoEmpresa()) r.FindElement("ppLogo")->ImageData = *logo;
  }

  double totais[std::size(kColunasRelatorio)] = {};
  if (Q_TituloPagar.Active()) {
    for (int linha = 1; linha <= Q_TituloPagar.RecordCount(); ++linha) {
      auto escopo = Q_TituloPagar.ShowRecord(linha);
      for (size_t i = 0; i < std::size(kColunasRelatorio); ++i)
        if (kColunasRelatorio[i].valor) totais[i] += Q_TituloPagar.FieldByName(kColunasRelatorio[i].campo).AsFloat();
    }
  }
  for (size_t i = 0; i < std::size(kColunasRelatorio); ++i)
    if (kColunasRelatorio[i].valor)
      r.FindElement(std::string("ppTotal_") + kColunasRelatorio[i].campo)->Caption = FormatFloat(kMascaraValor, totais[i]);
}

void TF_Titulo_Pagar::B_PrintClick(TObject* /*Sender*/) {
  PreparaRelatorio();
  Q_TituloPagar.DisableControls();
  try {
    print::PreviewReport(ppRelatorio);
  } catch (...) {
    Q_TituloPagar.EnableControls();
    throw;
  }
  Q_TituloPagar.EnableControls();
}

}  // namespace korva::finance
