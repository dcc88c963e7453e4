#pragma once
// The listing of a titles list's "&Imprime" (payables and receivables): a header with the
// company logo, the title, the state check marks and the company; one line per title with its
// columns; the sums of the amount columns; a footer with the product family, the print time,
// the page and the user. Each list gives its own columns, marks and captions.
#include <span>
#include <string>

#include "platform/data/dataset.h"
#include "platform/print/band_report.h"
#include "platform/ui/lists.h"

namespace korva::finance {

struct ColunaListagem {
  const char* titulo;
  const char* campo;
  double largura;
  bool valor;  // an amount: right-aligned, "##,##0.00", summed at the end
};

struct MarcaListagem {
  const char* nome;  // the report element
  TCheckBox* caixa;
};

struct ModeloListagem {
  const char* documento;
  const char* titulo;
  std::span<const ColunaListagem> colunas;
  const char* formatoDataHora;  // the footer's print time
  const char* rotuloPagina;     // before the page number
};

// Lays the listing out on `dados`.
void MontaListagem(print::Report& r, const ModeloListagem& modelo, std::span<const MarcaListagem> marcas,
                   data::DataSet* dados);
// Copies the marks, the company and the user into the listing, loads the logo once and sums the
// amount columns over every row of `dados`.
void PreparaListagem(print::Report& r, const ModeloListagem& modelo, std::span<const MarcaListagem> marcas,
                     const std::string& empresa, data::DataSet& dados);

}  // namespace korva::finance
