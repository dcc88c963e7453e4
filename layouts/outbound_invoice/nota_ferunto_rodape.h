#pragma once
// The blocks at the foot of a Ferunto-family outbound invoice that read more than the note's row:
// the producer statement of the screen's current note, the ICMS summary, the pauta prices, the
// fiscal classifications and the load list's driver.
#include <string>

#include "layouts/outbound_invoice/nota_ferunto.h"

namespace korva::layouts {

// "MERCADORIA PRODUZIDA POR " + producer + " SIF " + SIF of the notes grid's current row, when
// that row has a SIF; the producer is the layout's setting for the row's company, else its name.
void ImprimeProdutor(print::TRDprint& printer, const LinhaProdutor& block, const data::Query& notaFiscal);

void ImprimeResumo(print::TRDprint& printer, const ResumoIcms& block, TF_Nota_Faturada& form);

// The item query (Q_Item_Nota) read again from its first row against the configured pauta table.
void ImprimePautaFiscal(print::TRDprint& printer, const PautaFiscal& block, const std::string& comment,
                        TF_Nota_Faturada& form);

void ImprimeClassificacoesNota(print::TRDprint& printer, const Classificacoes& block, const std::string& comment,
                               const data::DataSet& note);

void ImprimeMotorista(print::TRDprint& printer, const LinhaMotorista& block, const std::string& comment,
                      const data::DataSet& note);

}  // namespace korva::layouts
