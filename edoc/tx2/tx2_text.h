#pragma once
// The TX2 text the document service reads: field lines ("field id=value"), block keywords and
// the batch envelope. Shared by the writers of every document kind of the manager.
#include <string>

#include "platform/base/string_list.h"
#include "platform/data/dataset.h"

namespace korva::edoc {

// Envelope lines of a send request.
inline constexpr const char* kFormatoTX2 = "Formato=tx2";
inline constexpr const char* kIgnorarModo = "ignorarmodo=true";

// NF-e block keywords.
inline constexpr const char* kIncluir = "INCLUIR";
inline constexpr const char* kSalvar = "SALVAR";
inline constexpr const char* kIncluirItem = "INCLUIRITEM";
inline constexpr const char* kSalvarItem = "SALVARITEM";
inline constexpr const char* kIncluirCobranca = "INCLUIRCOBRANCA";
inline constexpr const char* kSalvarCobranca = "SALVARCOBRANCA";

// "INCLUIRPARTE=" + group and "SALVARPARTE=" + group around a repeatable group.
std::string IncluirParte(const std::string& grupo);
std::string SalvarParte(const std::string& grupo);

// The value of a field line: the text with its lines joined (JuntaLinhas), every other control
// character but the tab (NUL, vertical tab, escape, DEL …) turned into a blank, and trimmed. Whatever a stored
// text holds, its field stays one line of the batch.
std::string ValorTX2(const std::string& texto);

// The field lines of the data set's current row: for every column but the last (the key), in
// column order, a column that is not null gives "NAME=value", NAME as the database reports it
// and the value the column's text as ValorTX2 gives it. An empty
// text that is not null gives "NAME=". A data set with fewer than two columns writes nothing.
void AdicionarCamposTX2(StringList& lista, const data::DataSet& query);

// Takes the next NF-e batch number (sequence korva_nfe.sq_numero_lote), appends "NumLote=" +
// the number in plain decimal and returns it.
double gerarNumeroLoteNFe(StringList& lista);

// The start of an NF-e send request: gerarNumeroLoteNFe and "Formato=tx2". Returns the number.
double iniciarLoteNFe(StringList& lista);

// The field name of a field line (the text before the first "="; the whole line without one).
std::string nomeCampoTX2(const std::string& linha);

// The index of the first field line named `campo` (compared without regard to case); -1 when
// the list has none.
int indiceCampoTX2(const StringList& lista, const std::string& campo);

}  // namespace korva::edoc
