// The exports of the current print form: a data set's rows to a spreadsheet file and a report
// to a PDF file.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "frame/print_forms/print_form5.h"
#include "platform/base/format.h"
#include "platform/os/shell.h"
#include "platform/print/report_page.h"
#include "platform/print/report_pdf.h"
#include "platform/print/spreadsheet.h"

namespace korva {
namespace {

constexpr const char* kSucesso = "Relatório exportado com sucesso";
constexpr double kLarguraPadrao = 8.43;  // the spreadsheet program's default column width

// Asks before replacing an existing file; true when the export may go on.
bool PodeGravar(const std::string& caminho) {
  if (!std::filesystem::exists(caminho)) return true;
  return MessageDlg("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?", mtWarning,
                    mbYesNo) == mrYes;
}

std::string FormatoData(TDateTime valor) {
  return valor != std::floor(valor) ? "dd/mm/yyyy hh:mm:ss" : "dd/mm/yyyy";
}

// Opens a written spreadsheet with the program the desktop associates with it.
void AbrePlanilha(const std::string& caminho) {
  try {
    os::Shell().Open(caminho);
  } catch (const Exception&) {
    MessageBox("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes softwares "
               "estão instalado!",
               ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
  }
}

// A value by its field's type: floating-point numbers and integers as numbers, dates and times as
// date-times, anything else (texts, fixed-point amounts, memos) as its display text. A null value
// leaves the cell empty.
void EscreveCampo(print::Spreadsheet& planilha, int linha, int coluna, const data::Field& campo) {
  if (campo.IsNull()) return;
  switch (campo.DataType()) {
    case data::ftFloat:
    case data::ftInteger:
    case data::ftLargeint: planilha.WriteNumber(linha, coluna, campo.AsFloat()); return;
    case data::ftDate:
    case data::ftTime:
    case data::ftDateTime: {
      const TDateTime valor = campo.AsDateTime();
      planilha.WriteDate(linha, coluna, valor, FormatoData(valor));
      return;
    }
    default: planilha.WriteText(linha, coluna, campo.DisplayText()); return;
  }
}

}  // namespace

void TF_Print_Form5::exportar_excel(data::DataSet& Q_Registro, const std::string& caminho, int NumeroTotalColunas) {
  if (!PodeGravar(caminho)) return;
  print::Spreadsheet planilha(caminho);
  planilha.AddSheet();
  const int colunas = NumeroTotalColunas == 0 ? Q_Registro.FieldCount() : NumeroTotalColunas;
  std::vector<double> larguras(static_cast<size_t>(std::max(colunas, 0)), kLarguraPadrao);
  {
    Cursor = crSQLWait;
    struct CursorNormal {
      TForm& form;
      ~CursorNormal() { form.Cursor = crDefault; }
    } normal{*this};
    int linha = 1;
    for (Q_Registro.First(); !Q_Registro.Eof(); Q_Registro.Next(), ++linha) {
      for (int c = 1; c <= colunas; ++c) {
        const data::Field& campo = Q_Registro.Fields(c - 1);
        double& largura = larguras[static_cast<size_t>(c - 1)];
        const std::string titulo = campo.DisplayLabel();
        if (linha == 1) {
          if (largura < static_cast<double>(titulo.size())) largura = static_cast<double>(titulo.size()) + 3;
          planilha.WriteText(0, c - 1, titulo);
        }
        const std::string texto = campo.AsString();
        if (!campo.IsNull() && largura < static_cast<double>(texto.size())) largura = static_cast<double>(texto.size()) + 10;
        // Codes with leading zeros read as numbers too, as the spreadsheet program would take them.
        double numero = 0;
        TDateTime data = 0;
        if (TryStrToFloat(texto, numero))
          planilha.WriteNumber(linha, c - 1, numero);
        else if (TryStrToDateTime(texto, data))
          planilha.WriteDate(linha, c - 1, data, FormatoData(data));
        else
          planilha.WriteText(linha, c - 1, texto);
      }
    }
  }
  for (int c = 0; c < colunas; ++c) planilha.SetColumnWidth(c, larguras[static_cast<size_t>(c)]);
  planilha.Close();
  MessageDlg(kSucesso, mtInformation, {mbOK});
}

void TF_Print_Form5::exportar_excel2(data::DataSet& Q_Registro, const std::string& caminho) {
  try {
    print::Spreadsheet planilha(caminho);
    planilha.AddSheet("Relatório");
    Q_Registro.First();
    for (int c = 0; c < Q_Registro.FieldCount(); ++c) planilha.WriteText(0, c, Q_Registro.Fields(c).DisplayLabel());
    int linha = 1;
    for (; !Q_Registro.Eof(); Q_Registro.Next(), ++linha)
      for (int c = 0; c < Q_Registro.FieldCount(); ++c) EscreveCampo(planilha, linha, c, Q_Registro.Fields(c));
    planilha.Close();
  } catch (const Exception&) {
    MessageDlg("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.",
               mtInformation, {mbOK});
    return;
  }
  if (MessageBox("Exportação concluída! \r\nDeseja visualizar a planilha?", ".:: Processo Concluído ::.",
                 MB_YESNO | MB_ICONQUESTION) == IDYES)
    AbrePlanilha(caminho);
}

void TF_Print_Form5::exportar_pdf(print::Report& ppRelatorio, const std::string& caminho) {
  if (!PodeGravar(caminho)) return;
  print::SaveReportPdf(print::RenderReport(ppRelatorio), caminho);
  MessageDlg(kSucesso, mtInformation, {mbOK});
}

}  // namespace korva
