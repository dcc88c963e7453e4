#pragma once
// The statements the outbound-invoice and duplicata layouts read through the invoiced-notes
// screen besides the notes to print: the per-note item sources of the layout families (one row
// per item, then discount, seal, remark, delivery-place and SUFRAMA rows), the ICMS summary, the
// instalments, the remarks, the reference prices and reductions, and the duplicata sources.
#include <string>

#include "edoc/manager/duplicata_sql.h"

namespace korva::nota_faturada {

// The three forms of the meat-plant item source: Frig as the plain form; Jorvesta with the
// item's own nature, tax situation and ICMS rate, and the SUFRAMA rows of articles 84; Geral as
// Jorvesta with the items' ICMS-group remarks as further body rows.
enum class FormaItemNota { Frig, Jorvesta, Geral };
std::string SqlItemNotaFrig(FormaItemNota forma);

extern const char* const kSqlItemNotaMorvaldi;
extern const char* const kSqlItemPedido;
extern const char* const kSqlObsOlmo;
extern const char* const kSqlResumo;
extern const char* const kSqlTituloNota;
extern const char* const kSqlNotaFarinha;
extern const char* const kSqlVerificaPauta;
extern const char* const kSqlVerificaReducao;
extern const char* const kSqlPesquisaEmpresa;

// Duplicata sources (edoc/manager/duplicata_sql.h).
using edoc::kSqlImpressaoDuplicata;
using edoc::kSqlImpressaoDuplicataMetodoC;
using edoc::kSqlDuplicataSemTitulo;
using edoc::kSqlDuplicataMarchant;
// The receivables of the notes of IN-list key 1, as one duplicata layout reads them whole.
extern const char* const kSqlImpressaoDuplicataOlmatra;

}  // namespace korva::nota_faturada
