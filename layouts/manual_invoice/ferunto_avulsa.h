#pragma once
// What the Ferunto customer's manual-invoice forms share: their statements (with the layout's
// program-number comment, "" for none), the producer statement and the freight box.
#include <string>

#include "layouts/engine/placement.h"

namespace korva::layouts::ferunto_avulsa {

// The selected manual notes with the issuing company's name and SIF, the server's time of day
// (HORA_SAIDA) and the ICMS substitution base and value.
std::string NotasSql(const std::string& comment);
// The items (parameter SEQ_NOTA) with the product's weight unit in place of the item's unit when
// it has one.
std::string ItensSql(const std::string& comment);
// The note's receivables (parameter SEQUENCIAL_NOTA_SAIDA) by due date: the first due date when
// the configuration prints it ('O'), else the current one.
std::string TitulosSql(const std::string& comment);

// "MERCADORIA PRODUZIDA POR " the producer " SIF " the company's SIF; none for company 15 nor
// without a SIF. The producer of companies 2 and 6 (and 9 on the forms that name it) is an
// installation setting (the company's name while it is not set), of any other company its name.
std::string LinhaProdutor(const NoteContext& context);
std::string LinhaProdutorComEmpresa9(const NoteContext& context);

// The freight box: FRETE when the receiver pays it (TIPO_FRETE '2'), else "0,00".
std::string FreteDoDestinatario(const NoteContext& context);

}  // namespace korva::layouts::ferunto_avulsa
