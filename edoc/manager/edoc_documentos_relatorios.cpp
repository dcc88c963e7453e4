// The reports of the documents button: the return-occurrence voucher of the first selected note
// and the summary of the selected notes, each with the company logo.
#include "edoc/manager/edoc_form.h"

namespace korva::edoc {

namespace {

// Builds two tabular reports from lists of columns. Colunas turns each entry into a bold title in
// the header band and a field in the detail band at the same left and width, so titles and values
// line up. construirRelatoriosDocumentos binds each report to its query by address, then adds the
// image and heading above the titles.
struct TColuna {
  const char* campo;
  const char* titulo;
  double left, width;
  const char* formato;
};

void Colunas(print::Report& relatorio, std::initializer_list<TColuna> colunas) {
  // Titles start at 22 and are 5 high, so they end at 27, inside this band and below the image,
  // which ends at 18.
  relatorio.HeaderBand.Height = 28;
  relatorio.DetailBand.Height = 5;
  for (const TColuna& coluna : colunas) {
    relatorio.HeaderBand.AddLabel(std::string("Titulo") + coluna.campo, coluna.titulo, coluna.left, 22, coluna.width, 5)
        .Font = print::ReportFont{.size = 7, .bold = true};
    print::ReportElement& campo =
        relatorio.DetailBand.AddField(coluna.campo, coluna.campo, coluna.left, 0, coluna.width, 5);
    campo.Font = print::ReportFont{.size = 7};
    campo.DisplayFormat = coluna.formato;
    // "#,0.00" goes to the right, while "dd/mm/yyyy" keeps the default side. The format is
    // dereferenced here, so a column without one must pass an empty string, not null.
    if (*coluna.formato != '\0' && coluna.formato[0] == '#') campo.Alignment = print::Alignment::Right;
  }
}

}  // namespace

void TF_eDoc::construirRelatoriosDocumentos() {
  ppVoucher.DocumentName = "Voucher Ocorrencia Devolucao";
  ppVoucher.DataSet = &QVoucher;
  ppVoucher.HeaderBand.AddImage("ppImage7", 0, 0, 30, 18);
  ppVoucher.HeaderBand.AddLabel("ppLabelVoucher", "Comprovante de Ocorrência de Devolução", 35, 4, 160, 8).Font =
      print::ReportFont{.size = 12, .bold = true};
  Colunas(ppVoucher, {{"ID_BOLETIM_OCORRENCIA_DEV", "Boletim", 0, 20, ""},
                      {"SEQUENCIAL_PEDIDO", "Pedido", 20, 20, ""},
                      {"OPERACAO", "Operação", 40, 20, ""},
                      {"NUMERO_DOCUMENTO", "Nota", 60, 20, ""},
                      {"DEST_RAZAO_SOCIAL", "Cliente", 80, 60, ""},
                      {"PRODUTO", "Produto", 140, 57, ""}});

  ppRelatorio.DocumentName = "Relacao de Documentos";
  ppRelatorio.DataSet = &Q_Relatorio;
  ppRelatorio.HeaderBand.AddImage("ppImage3", 0, 0, 30, 18);
  ppRelatorio.HeaderBand.AddLabel("ppLabelRelatorio", "Relação de Documentos", 35, 4, 160, 8).Font = print::ReportFont{.size = 12, .bold = true};
  // Valor ends at 98 + 20 = 118 and Situação starts at 120, which keeps right-aligned amounts off
  // the next text.
  Colunas(ppRelatorio, {{"NUMERO_DOCUMENTO", "Número", 0, 15, ""},
                        {"SERIE", "Série", 15, 10, ""},
                        {"DEST_RAZAO_SOCIAL", "Destinatário", 25, 55, ""},
                        {"DATA_EMISSAO", "Emissão", 80, 18, "dd/mm/yyyy"},
                        {"VALOR_TOTAL", "Valor", 98, 20, "#,0.00"},
                        {"DESCRICAO_SITUACAO", "Situação", 120, 22, ""},
                        {"CHAVE_ACESSO", "Chave de Acesso", 142, 55, ""}});
}

}  // namespace korva::edoc
