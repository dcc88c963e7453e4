#include "finance/listings/listagem_titulos.h"

#include <optional>
#include <vector>

#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "platform/base/format.h"

namespace korva::finance {

namespace {

constexpr const char* kMascaraValor = "##,##0.00";

std::string Marca(const TCheckBox& caixa) { return (caixa.Checked() ? "[X] " : "[ ] ") + caixa.Caption; }

}  // namespace

void MontaListagem(print::Report& r, const ModeloListagem& modelo, std::span<const MarcaListagem> marcas,
                   data::DataSet* dados) {
  r.DocumentName = modelo.documento;
  r.DataSet = dados;
  r.Page.marginLeftMm = r.Page.marginTopMm = r.Page.marginRightMm = r.Page.marginBottomMm = 6.35;

  r.HeaderBand.Height = 30;
  r.HeaderBand.AddImage("ppLogo", 0, 0, 30, 18);
  print::ReportElement& titulo = r.HeaderBand.AddLabel("ppTitulo", modelo.titulo, 35, 0, 120, 7);
  titulo.Font.size = 14;
  titulo.Font.bold = true;
  double esquerda = 35;
  for (const MarcaListagem& marca : marcas) {
    r.HeaderBand.AddLabel(marca.nome, Marca(*marca.caixa), esquerda, 9, 28, 5);
    esquerda += 30;
  }
  r.HeaderBand.AddLabel("ppLabelEmpresa", "Empresa:", 35, 15, 18, 5);
  r.HeaderBand.AddLabel("ppEmpresa", "", 54, 15, 120, 5);

  r.ColumnHeaderBand.Height = 6;
  r.DetailBand.Height = 5;
  r.SummaryBand.Height = 7;
  double x = 0;
  for (const ColunaListagem& coluna : modelo.colunas) {
    print::ReportElement& cabecalho =
        r.ColumnHeaderBand.AddLabel(std::string("ppCab_") + coluna.campo, coluna.titulo, x, 0, coluna.largura, 5);
    // Captions in the size of the values below them, so each keeps within its column.
    cabecalho.Font.size = 8;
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
      modelo.formatoDataHora;
  r.FooterBand.AddSystemVariable("ppPagina", print::SystemVariableKind::PageNumber, 115, 0, 20, 5).Caption =
      modelo.rotuloPagina;
  r.FooterBand.AddLabel("ppUsuario", "", 137, 0, 60, 5);
}

void PreparaListagem(print::Report& r, const ModeloListagem& modelo, std::span<const MarcaListagem> marcas,
                     const std::string& empresa, data::DataSet& dados) {
  for (const MarcaListagem& marca : marcas) r.FindElement(marca.nome)->Caption = Marca(*marca.caixa);
  r.FindElement("ppEmpresa")->Caption = empresa;
  r.FindElement("ppUsuario")->Caption = "Usuário: " + UsuarioAtual();
  if (r.FindElement("ppLogo")->ImageData.empty()) {
    // Loaded once; a company without a usable logo prints without it.
    if (std::optional<Bytes> logo = LogotipoEmpresa()) r.FindElement("ppLogo")->ImageData = *logo;
  }

  std::vector<double> totais(modelo.colunas.size(), 0.0);
  if (dados.Active()) {
    for (int linha = 1; linha <= dados.RecordCount(); ++linha) {
      auto escopo = dados.ShowRecord(linha);
      for (size_t i = 0; i < modelo.colunas.size(); ++i)
        if (modelo.colunas[i].valor) totais[i] += dados.FieldByName(modelo.colunas[i].campo).AsFloat();
    }
  }
  for (size_t i = 0; i < modelo.colunas.size(); ++i)
    if (modelo.colunas[i].valor)
      r.FindElement(std::string("ppTotal_") + modelo.colunas[i].campo)->Caption = FormatFloat(kMascaraValor, totais[i]);
}

}  // namespace korva::finance
