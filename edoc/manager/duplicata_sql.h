#pragma once
// Duplicata sources of outbound notes. Each ends inside its WHERE clause with the note as `nf`,
// so that a caller can append "and nf.sequencial_nota_saida in (...)" and "order by nf.nota_saida".
namespace korva::edoc {

// The duplicata receivables (collection species 'CA') of the notes.
extern const char* const kSqlImpressaoDuplicata;
// Every collection species, with the receivable's customer.
extern const char* const kSqlImpressaoDuplicataMetodoC;
// Notes without receivables: one duplicata per instalment of the order's payment condition.
extern const char* const kSqlDuplicataSemTitulo;
// The notes of a butcher load list: one duplicata per note.
extern const char* const kSqlDuplicataMarchant;

// The orders of a load list sold through a cattle dealer (parameter romaneio).
inline constexpr const char* kSqlVerificaMarchant = R"(/*PRG#4492*/
SELECT COUNT(*) QUANTIDADE
  FROM KORVA_VEN.PEDIDO P, KORVA_VEN.REPRESENTANTE R
 WHERE P.SEQUENCIAL_ROMANEIO = :romaneio
   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
   AND R.TIPO_COMISSAO = 3)";

}  // namespace korva::edoc
