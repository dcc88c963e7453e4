#pragma once
// The shipping layout file writer: turns the shipping data of a note (one row per record, one
// column per layout column, each column named by its available field's description) into the
// file text of the customer's layout (korva_ven.layout_arquivo_exp_rec and its columns in
// korva_ven.layout_exp_rec_campos, one mask per column), for the six format letters:
//   T text with ",", P text with ";", F fixed columns, I text with "|" (.txt), J a JSON array
//   (.json), E a CSV with a header line of column names and ";" (.csv).
// A column's kind is read from its name: "Texto Fixo…" fixed text (the mask is the value),
// "Data…" a date, "…hora…" (any case) an hour, "Zeros…" zeros; a floating-point column is a
// number. Text files are written in CP1252 with CR LF line ends.
#include <string>

#include "platform/base/variant.h"
#include "platform/data/dataset.h"

namespace korva::edoc {

// The column being written ("<n> - <name>"); the sending routine names it when writing fails.
extern std::string CampoLayoutAtual;

// FORMATO of the layout (the format letter); "" when there is no such layout.
std::string RetornaFormatoLayoutExpRec(const Variant& idLayout);

// Creates or overwrites the file and writes every row of `dados` from its current row to its
// end in the layout's format; a letter other than the six writes an empty file. Leaves `dados`
// at its end. A database error of a mask (an invalid mask) or a file error ends the writing and
// is raised.
void GerarArquivoLayoutExpRec(data::DataSet& dados, const std::string& formato, const Variant& idLayout,
                              const std::string& arquivo);

// The value laid into a number mask by the database: TRIM(LPAD(TO_CHAR(value, 'FM' || m),
// LENGTH(m))), m the mask with "," as "." and no "FM"; a mask with "," gives "," back for ".".
std::string FormataNumeroMascara(const std::string& mascara, double valor);
// TO_CHAR(TO_DATE(value, 'DD/MM/YYYY HH24:MI:SS'), mask with "," as ".") by the database.
std::string FormataHoraMascara(const std::string& valor, const std::string& mascara);
// The value as text (one blank when null or empty) padded with blanks or cut to the mask's
// length, by the database.
std::string CompletaTextoMascara(const std::string& mascara, const Variant& valor);

// The log text of a shipping file that could not be written: the column being written and the
// error.
std::string MensagemFalhaLayoutExpRec(const std::string& erro);

}  // namespace korva::edoc
