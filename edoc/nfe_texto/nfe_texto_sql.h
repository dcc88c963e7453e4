#pragma once
// The statements of the NF-e run: the notes of the run and their items for each kind (outbound
// notes of load lists, "F"; inbound notes, "ES"), which compute every value of the NF-e import
// text in the database, under the names of the text's fields; the additional information and the
// duplicates of an outbound note; the short listing of each note; the company's NF-e parameters;
// the write of a note's text row; and the data sets of the conference report.
//
// The note statements read their notes from IN-list 1 of korva.clausula_in, ordered by note
// number; the item statements take the note as :SEQUENCIAL_NOTA.
#include <string>

namespace korva::edoc {

const std::string& SqlNFFaturamento();
const std::string& SqlNFItemFaturamento();
const std::string& SqlNFEntradaSuprimento();
const std::string& SqlNFItemEntradaSuprimento();

// Rows of the note's additional information (:SEQUENCIAL_NOTA, :CODIGO_EMPRESA, :TPNF).
extern const char* const kSqlInfCpl;
// The note's receivables (:SEQUENCIAL_NOTA, :NFAT), each row with the totals of all of them.
extern const char* const kSqlTitulo;
// Number, series and partner of one outbound (:NOTA) or inbound note.
extern const char* const kSqlListaNotaSaida;
extern const char* const kSqlListaNotaEntrada;
// The company's NF-e run parameters (:EMPRESA).
extern const char* const kSqlParametrosNFe;
// Stores a note's text (:SEQUENCIAL_NOTA, :NFE): its row is inserted or updated.
extern const char* const kSqlGravaTextoSaida;
extern const char* const kSqlGravaTextoEntrada;

// The conference report: the notes of IN-list 2, their items and their duplicates (:nota).
extern const char* const kSqlRelatorio;
extern const char* const kSqlRelatorioItens;
extern const char* const kSqlRelatorioFatura;

}  // namespace korva::edoc
