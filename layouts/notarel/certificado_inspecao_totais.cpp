// The closing blocks the certificate form prints for the small transit guides and the Lumarte
// certificate, which leave their totals and reference values in the form: each prints at its own
// fixed lines through RDprint1, at columns offset by Col, in comp17 with the city-and-date line in
// normal, reading the report row at which Q_Relatorio stands.
#include "frame/korva_lookups.h"
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/certificado_inspecao.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

// The places of the closing blocks of the Ravolto and Lumarte guides, which share their rules.
struct TotaisPlaces {
  int firstLine;  // notes, series, totals and grades
  int series;
  int shippingLine, brandLine, originLine, transportLine;
  int sifLabel, sifFirst;  // without METODO_C: the "S.I.F." label and the first number
  int sealNumberLine, sealTimeLine;
  int copiesLine, copiesColumn, copiesLineMetodoC, copiesColumnMetodoC;
  int observationLine;  // with METODO_C
  int cityLineMetodoC, cityMetodoC, dayMetodoC, monthMetodoC, yearMetodoC;
};

// The brand the Lumarte layouts print where the others print the report's MARCA.
constexpr const char* kMarcaFixa = "LUMARTE";

constexpr TotaisPlaces kRavolto{23, 55, 24, 25, 26, 27, 45, 50, 28, 28, 29, 75, 29, 80, 30, 32, 25, 77, 95, 126};
constexpr TotaisPlaces kLumarte{23, 49, 26, 27, 28, 29, 52, 58, 30, 31, 32, 75, 31, 80, 32, 34, 45, 90, 100, 130};

class TotaisPrinter {
 public:
  explicit TotaisPrinter(TF_CertificadoInspecao& form) : form_(form) {}

  bool MetodoC() const {
    const Variant metodo = ValorConfig("calculo_faturamento");
    return !VarIsNull(metodo) && metodo.AsString() == "METODO_C";
  }

  std::string Text(const char* field) const { return form_.Q_Relatorio.FieldByName(field).AsString(); }

  void Print(int line, int column, const std::string& text, bool normal = false) {
    Print(line, column, text, normal ? print::Fonte::normal : print::Fonte::comp17);
  }
  void Print(int line, int column, const std::string& text, print::Fonte font) {
    if (text.empty()) return;
    form_.RDprint1.ImpF(line, form_.Col + column, text, print::FontSet(font));
  }

  std::string Notes() const { return form_.edit_notas.Text.empty() ? Text("NOTAS") : form_.edit_notas.Text; }
  std::string Grades() const { return form_.edGrau1.Text + " " + form_.edGrau2.Text; }
  std::string Weight() const { return AlinhaDireita(FormatFloat(",0.000", form_.Total_Formulario_Peso), 15); }
  std::string Quantity(int width = 9) const {
    return AlinhaDireita(FormatFloat(",0.00", form_.Total_Formulario_Qtde), width);
  }
  std::string Consignee() const {
    if (!form_.edit_consignatario.Text.empty()) return form_.edit_consignatario.Text;
    return form_.ImprimeDiversos ? "DIVERSOS" : form_.Consignatario_Ini;
  }
  std::string Destination() const {
    if (!form_.edit_destino.Text.empty()) return form_.edit_destino.Text;
    return form_.ImprimeDiversos ? "DIVERSOS" : Text("DESTINO");
  }
  std::string SealTime() const {
    return form_.AdrockDateTimeEdit3.Time != 0 ? TimeToStr(form_.AdrockDateTimeEdit3.Time) : "";
  }
  std::string Copies() const { return FormatFloat("00", form_.edVias.Value); }
  std::string Split(const TCertEdit& edit, const char* field) const {
    return form_.CheckBox2.Checked ? edit.Text : Text(field);
  }
  std::string City() const { return AlinhaDireita(Text("CIDADE"), 24); }
  std::string Day(TDateTime date) const { return FormatDateTime("DD", date); }
  std::string Month(TDateTime date) const { return MesPorExtenso(DecodificaDataHora(date).Mes); }
  std::string Empresa(const char* field) const { return form_.Q_Empresa.FieldByName(field).AsString(); }

  // The S.I.F. numbers of Q_SIF, read again from its first row, each five columns right of the
  // one before.
  void PrintSifList(int line, int column, const std::string& prefix) {
    const int col = form_.Col;
    form_.Q_SIF.Close();
    form_.Q_SIF.Open();
    while (!form_.Q_SIF.Eof()) {
      Print(line, column, prefix + form_.Q_SIF.FieldByName("SIF").AsString());
      form_.Col += 5;
      form_.Q_SIF.Next();
    }
    form_.Col = col;
  }

  // The order's certificate observation in two lines of 82 characters; the rest is dropped.
  void PrintCertificateObservation(int line, int column) {
    std::string text = Trim(Text("OBSERVACAO_CERTIFICADO"));
    if (text.empty()) return;
    Print(line, column, form_.RemoveChar(Trim(Copy(text, 1, 82))));
    text = Copy(text, 83);
    if (!Trim(text).empty()) Print(line + 1, column, form_.RemoveChar(Trim(Copy(text, 1, 82))));
  }

  void RavoltoOuLumarte(const TotaisPlaces& at) {
    if (MetodoC()) {
      form_.Total_Formulario_Qtde = form_.Total_Quantidade;
      form_.Total_Formulario_Peso = form_.Total_Peso;
    }
    Print(at.firstLine, 25, Notes());
    Print(at.firstLine, at.series, form_.edSerie.Text);
    Print(at.firstLine, 71, Weight());
    Print(at.firstLine, 92, Quantity());
    Print(at.firstLine, 107, Grades());
    Print(at.shippingLine, 31, Split(form_.edtPontoEmbarque, "PONTO_EMBARQUE"));
    Print(at.shippingLine, 95, Split(form_.edtRemetente, "REMETENTE"));
    Print(at.brandLine, 28, Split(form_.edtMarca, "MARCA"));
    Print(at.brandLine, 98, Consignee());
    if (form_.CheckBox2.Checked) {
      Print(at.originLine, 39, form_.edtEstabelecimentoOrigem.Text);
    } else if (MetodoC()) {
      const std::string origem = Text("ESTABELECIMENTO_ORIGEM");
      Print(at.originLine, 39, !origem.empty() ? origem : Text("MARCA") + " - S.I.F " + Text("SIF"));
    }
    if (MetodoC()) {
      PrintSifList(at.originLine, 52, ",");
    } else {
      Print(at.originLine, at.sifLabel, "S.I.F.");
      PrintSifList(at.originLine, at.sifFirst, " ");
    }
    Print(at.originLine, 97, Split(form_.edtEmbarcador, "EMBARCADOR"));
    Print(at.transportLine, 30, Text("MEIO_TRANSPORTE"));
    Print(at.transportLine, 92, Destination());
    Print(at.sealTimeLine, 40, SealTime());
    Print(at.sealNumberLine, 96, Text("NUMERO_LACRE"));
    if (MetodoC())
      Print(at.copiesLineMetodoC, at.copiesColumnMetodoC, Copies());
    else
      Print(at.copiesLine, at.copiesColumn, Copies());
    if (MetodoC()) {
      PrintCertificateObservation(at.observationLine, 15);
      Print(at.cityLineMetodoC, at.cityMetodoC, City(), true);
      Print(at.cityLineMetodoC, at.dayMetodoC, Day(Date()), true);
      Print(at.cityLineMetodoC, at.monthMetodoC, Month(Date()), true);
      Print(at.cityLineMetodoC, at.yearMetodoC, FormatDateTime("YYYY", Date()), true);
    } else {
      Print(33, 45, City(), true);
      Print(33, 86, Day(Date()), true);
      Print(33, 96, Month(Date()), true);
      Print(34, 125, FormatDateTime("YYYY", Date()), true);
    }
  }

  // The Lumarte certificate's block: METODO_C moves most items to a layout of its own; a company
  // that prints its data on certificates gets its city, name and S.I.F. there and the date
  // without the city. The date is the typed issue date, else the note's.
  void CertificadoSanitarioLumarte() {
    const bool m = MetodoC();
    const bool d = form_.Q_Verifica_Imprime_Dados.FieldByName("IMPRIME_DADOS_CERTIFICADO").AsInteger() == 1;
    const TDateTime emissao = form_.edit_data_emissao.Date > 0 ? form_.edit_data_emissao.Date
                                                               : form_.Q_Relatorio.FieldByName("DATA_EMISSAO").AsDateTime();
    if (m) {
      form_.Total_Formulario_Qtde = form_.Total_Quantidade;
      form_.Total_Formulario_Peso = form_.Total_Peso;
      Print(22, 80, "Totais");
      Print(22, 88, Weight());
      Print(22, 107, Quantity(12));
      Print(23, 25, Notes());
      Print(23, 75, form_.edSerie.Text);
      Print(23, 129, Grades());
      Print(24, 5, form_.edObsGeral.Text, print::Fonte::expandido);
      Print(25, 28, Split(form_.edtPontoEmbarque, "PONTO_EMBARQUE"));
      const std::string remetente = form_.edit_remetente.Text.empty() ? Text("REMETENTE") : form_.edit_remetente.Text;
      Print(25, 92, form_.CheckBox2.Checked ? form_.edtRemetente.Text : remetente);
      if (d) Print(26, 37, Empresa("CIDADE"));
      Print(26, 27, form_.CheckBox2.Checked ? form_.edtMarca.Text : kMarcaFixa);
      Print(26, 96, Consignee());
      Print(27, 36, Split(form_.edtEstabelecimentoOrigem, "ESTABELECIMENTO_ORIGEM"));
      Print(27, 93, Split(form_.edtEmbarcador, "EMBARCADOR"));
      if (d) Print(28, 47, "S.I.F. " + Text("SIF"));
      Print(27, 52, "S.I.F.");
      PrintSifList(27, 58, " ");
      Print(28, 27, Text("MEIO_TRANSPORTE"));
      Print(28, 88, Destination());
      PrintCertificateObservation(29, 74);
      Print(29, 39, SealTime());
      Print(30, 20, Text("NUMERO_LACRE"));
      if (form_.edVias.Value > 0) Print(31, 93, Copies());
      if (d) {
        PrintDate(34, 84, 96, 125, emissao);
      } else {
        Print(33, 71, Empresa("CIDADE"), true);
        PrintDate(33, 109, 121, 150, emissao);
      }
      return;
    }
    Print(23, 77, Weight());
    Print(23, 97, Quantity(10));
    Print(23, 30, Notes());
    Print(23, 60, form_.edSerie.Text);
    Print(23, 113, Grades());
    Print(25, 15, form_.edObsGeral.Text, print::Fonte::expandido);
    if (d) {
      Print(26, 37, Empresa("CIDADE"));
      Print(26, 103, Empresa("NOME_EMPRESA"));
    }
    Print(27, 33, Split(form_.edtMarca, "MARCA"));
    Print(27, 103, Consignee());
    if (d) {
      Print(28, 47, "S.I.F. " + Text("SIF"));
      Print(28, 103, Empresa("NOME_EMPRESA"));
    }
    PrintSifList(28, 52, " ");
    if (d)
      Print(29, 39, "Rodoviário - " + Text("MEIO_TRANSPORTE"));
    else
      Print(29, 35, Text("MEIO_TRANSPORTE"));
    Print(29, 96, Destination());
    Print(30, 47, SealTime());
    Print(30, 100, Text("NUMERO_LACRE"));
    if (form_.edVias.Value > 0) Print(31, 87, Copies());
    if (!d) Print(34, 55, Empresa("CIDADE"), true);
    PrintDate(34, 94, 106, 135, emissao);
  }

  void PrintDate(int line, int day, int month, int year, TDateTime date) {
    Print(line, day, Day(date), true);
    Print(line, month, Month(date), true);
    Print(line, year, FormatDateTime("YYYY", date), true);
  }

  void SemFrete() {
    Print(22, 25, Notes());
    Print(22, 49, form_.edSerie.Text);
    Print(22, 71, Weight());
    Print(22, 92, Quantity());
    Print(22, 107, Grades());
    Print(25, 31, Text("PONTO_EMBARQUE"));
    Print(25, 95, Text("REMETENTE"));
    Print(26, 31, kMarcaFixa);
    Print(26, 95, Consignee());
    const std::string origem = Text("ESTABELECIMENTO_ORIGEM");
    Print(28, 31, !origem.empty() ? origem : kMarcaFixa + std::string(" - S.I.F ") + Text("SIF"));
    Print(28, 95, Text("EMBARCADOR"));
    Print(29, 30, Text("MEIO_TRANSPORTE"));
    Print(29, 95, Destination());
    Print(30, 40, Text("HORA_LACRE"));
    Print(31, 40, SealTime());
    Print(31, 96, Text("NUMERO_LACRE") + " / S.I.F " + Text("SIF"));
    Print(33, 71, Copies());
    Print(36, 48, City(), true);
    Print(36, 92, Day(Date()), true);
    Print(36, 104, Month(Date()), true);
    Print(36, 134, FormatDateTime("YY", Date()), true);
  }

  void Helvaro() {
    Print(27, 26, Notes());
    Print(27, 53, form_.edSerie.Text);
    Print(27, 80, Weight());
    Print(27, 101, Quantity());
    Print(27, 116, Grades());
    Print(29, 40, Text("PONTO_EMBARQUE"));
    Print(29, 104, Text("REMETENTE"));
    Print(30, 40, Split(form_.edtMarca, "MARCA"));
    Print(30, 104, Consignee());
    const std::string origem = Text("ESTABELECIMENTO_ORIGEM");
    Print(31, 40, !origem.empty() ? origem : " - S.I.F " + Text("SIF"));
    Print(31, 104, Text("EMBARCADOR"));
    Print(32, 39, Text("MEIO_TRANSPORTE"));
    Print(32, 104, Destination());
    Print(33, 49, Text("HORA_LACRE"));
    Print(33, 49, SealTime());
    Print(33, 105, Text("NUMERO_LACRE") + " / S.I.F " + Text("SIF"));
    Print(34, 89, Copies());
    Print(40, 49, City(), true);
    Print(40, 99, Day(Date()), true);
    Print(40, 113, Month(Date()), true);
    Print(40, 143, FormatDateTime("YY", Date()), true);
  }

 private:
  TF_CertificadoInspecao& form_;
};

}  // namespace

void TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoRavolto() { TotaisPrinter(*this).RavoltoOuLumarte(kRavolto); }

void TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoLumarte() { TotaisPrinter(*this).RavoltoOuLumarte(kLumarte); }

void TF_CertificadoInspecao::ImprimeTotaisCertificadoSanitarioLumarte() {
  TotaisPrinter(*this).CertificadoSanitarioLumarte();
}

void TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoSemFrete() { TotaisPrinter(*this).SemFrete(); }

void TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoHelvaro() { TotaisPrinter(*this).Helvaro(); }

}  // namespace korva
