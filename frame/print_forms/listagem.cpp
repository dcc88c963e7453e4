#include "frame/print_forms/listagem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/data/dataset.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/grid_view.h"

namespace korva {
namespace {

constexpr double kAlturaItem = 17;
constexpr double kDeslocamentoRodape = 328;

struct ColunaListagem {
  std::string titulo;
  std::string campo;
  int largura = 64;
  print::Alignment alinhamentoTitulo = print::Alignment::Left;
  print::Alignment alinhamentoTexto = print::Alignment::Left;
};

print::Alignment Alinhamento(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return print::Alignment::Right;
    case taCenter: return print::Alignment::Center;
    case taLeftJustify: break;
  }
  return print::Alignment::Left;
}

bool Numerico(data::FieldType type) {
  return type == data::ftInteger || type == data::ftLargeint || type == data::ftFloat || type == data::ftCurrency;
}

print::Alignment AlinhamentoDoCampo(const data::Field* field, bool daVisao) {
  if (field == nullptr) return print::Alignment::Left;
  const data::FieldType type = field->DataType();
  const bool direita = Numerico(type) || (daVisao && (type == data::ftString || type == data::ftDateTime));
  return direita ? print::Alignment::Right : print::Alignment::Left;
}

std::string TituloDaColuna(const TColumn& column) {
  if (!column.Title.Caption.empty()) return column.Title.Caption;
  const data::Field* field = column.Field();
  return field != nullptr ? field->DisplayLabel() : column.FieldName;
}

double Unidades(double mm) { return mm / UnidadesParaMm(1); }

// The right edge of the rightmost item of the band, in units; 0 when it holds none.
double BordaDireita(const print::ReportBand& band) {
  double borda = 0;
  for (const auto& element : band.Elements) borda = std::max(borda, Unidades(element->Left + element->Width));
  return std::round(borda);
}

void ViraPaisagem(ReportPageFrame& frame) {
  frame.QuickRep.Page.orientation = print::Orientation::Landscape;
  for (print::ReportElement* element : {frame.QRLabel5, frame.QRSysData1, frame.QRLabel6, frame.QRSysData2})
    element->Left += UnidadesParaMm(kDeslocamentoRodape);
}

// Adds the column's title to the header band and its field to the detail band, side by side
// after what is already there; turns the page when needed and leaves the column out when it does
// not fit at all.
void AdicionaColuna(ReportPageFrame& frame, print::ReportBand& cabecalho, print::ReportBand& detalhe,
                    const ColunaListagem& coluna) {
  const double esquerda = cabecalho.Elements.empty() ? 1 : BordaDireita(cabecalho) + 10;
  const std::string numero = std::to_string(cabecalho.Elements.size() + 1);
  print::ReportElement& titulo =
      cabecalho.AddLabel("QRLabelColuna" + numero, coluna.titulo, UnidadesParaMm(esquerda), 0,
                         UnidadesParaMm(coluna.largura), UnidadesParaMm(kAlturaItem));
  titulo.Font = print::ReportFont{"Arial", 8, true, false};
  titulo.Alignment = coluna.alinhamentoTitulo;
  print::ReportElement& texto = detalhe.AddField("QRDBTextColuna" + numero, coluna.campo, UnidadesParaMm(esquerda), 0,
                                                 UnidadesParaMm(coluna.largura), UnidadesParaMm(kAlturaItem));
  texto.Font.size = 8;
  texto.DataSet = frame.QuickRep.DataSet;
  texto.Alignment = coluna.alinhamentoTexto;

  const double direita = esquerda + coluna.largura;
  if (direita > frame.LarguraBanda() && frame.QuickRep.Page.orientation == print::Orientation::Portrait)
    ViraPaisagem(frame);
  if (direita > frame.LarguraBanda()) {
    cabecalho.Elements.pop_back();
    detalhe.Elements.pop_back();
  }
}

void PreparaBandas(ReportPageFrame& frame, print::ReportBand& cabecalho, print::ReportBand& detalhe) {
  // The listing draws no lines of the frame.
  frame.QRShape1->Visible = false;
  cabecalho.Height = UnidadesParaMm(kAlturaItem + 3);
  detalhe.Height = UnidadesParaMm(kAlturaItem);
}

}  // namespace

TF_Listagem::TF_Listagem(TComponent* owner)
    : TF_Relatorio_Default(owner), ColumnHeaderBand1(QuickRep.ColumnHeaderBand), DetailBand1(QuickRep.DetailBand) {
  PreparaBandas(*this, ColumnHeaderBand1, DetailBand1);
}

void TF_Listagem::CriaRelatorio(TDBGrid* Grid) {
  if (Grid == nullptr || Grid->DataSet() == nullptr) return;
  QuickRep.DataSet = Grid->DataSet();
  for (int i = 0; i < Grid->ColumnCount(); ++i) {
    const TColumn& column = Grid->Columns(i);
    if (!column.Visible) continue;
    AdicionaColuna(*this, ColumnHeaderBand1, DetailBand1,
                   {TituloDaColuna(column), column.FieldName, column.Width, Alinhamento(column.Title.Alignment),
                    Alinhamento(column.Alignment)});
  }
}

TF_Listagem5::TF_Listagem5(TComponent* owner)
    : TF_Relatorio_Default5(owner), ColumnHeaderBand1(QuickRep.ColumnHeaderBand), DetailBand1(QuickRep.DetailBand) {
  PreparaBandas(*this, ColumnHeaderBand1, DetailBand1);
  ShapeRodape->Visible = false;
}

void TF_Listagem5::CriaRelatorio(TDBGrid* Grid) {
  if (Grid == nullptr || Grid->DataSet() == nullptr) return;
  QuickRep.DataSet = Grid->DataSet();
  for (int i = 0; i < Grid->ColumnCount(); ++i) {
    const TColumn& column = Grid->Columns(i);
    const print::Alignment alinhamento = AlinhamentoDoCampo(column.Field(), false);
    AdicionaColuna(*this, ColumnHeaderBand1, DetailBand1,
                   {TituloDaColuna(column), column.FieldName, column.Width, alinhamento, alinhamento});
  }
}

void TF_Listagem5::CriaRelatorio(TGridView* cxGridTV) {
  if (cxGridTV == nullptr || cxGridTV->DataSet() == nullptr) return;
  data::DataSet* dados = cxGridTV->DataSet();
  QuickRep.DataSet = dados;
  for (int i = 0; i < cxGridTV->ColumnCount(); ++i) {
    const TGridColumn* column = cxGridTV->Columns(i);
    const print::Alignment alinhamento = AlinhamentoDoCampo(dados->FindField(column->FieldName), true);
    AdicionaColuna(*this, ColumnHeaderBand1, DetailBand1,
                   {column->Caption, column->FieldName, column->Width, alinhamento, alinhamento});
  }
}

}  // namespace korva
