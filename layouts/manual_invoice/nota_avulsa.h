#pragma once
// What the manual-invoice layouts share: the statement of the selected manual notes (CHAVE 0 of
// korva.clausula_in) with their customer, carrier and tax columns, the item statement, the values
// their heads compute, and the write-back of a printed note.
#include <string>
#include <vector>

#include "layouts/engine/placement.h"

namespace korva::layouts {

// One row per selected manual note (ORIGEM 'M'), in the order the database returns them.
extern const char* const kNotasAvulsasSql;
// The note's items (parameter SEQ_NOTA), in typing order; a unit code '0' gives quantity and
// unit price 0.
extern const char* const kItensNotaAvulsaSql;

// The note's receivables of a known kind (parameter SEQUENCIAL_NOTA_SAIDA) in due-date order:
// numero_titulo, VALOR and data_vencimento, the original due date when the configuration asks for
// it (impressao_vencimento_fat 'O').
extern const char* const kTitulosNotaAvulsaSql;

// The manual notes' statement with the customer's entity code (NotasAvulsasComCodigoSql) and the
// order category's VENDA_ORGAO_PUBLICO after DESCRICAO_CATEGORIA.
std::string NotasAvulsasVendaOrgaoPublicoSql();
// The manual notes' statement of the Olmatra group's forms: `comment` right after SELECT, the
// customer's name without its entity code, the rural property of korva_agr with its address
// (after its name and a hyphen when `propertyNameInAddress`) and its state inscription, and the
// entity the optional side of the customer's join.
std::string NotasAvulsasOlmatraSql(const std::string& comment, bool propertyNameInAddress);
// The note's items of one TIPO ('P' goods, with their product's classification; 'S' services,
// without), parameter SEQ_NOTA, in typing order: each a row of TIPO 'I' with the item's operation
// code as text ("5101", "5101.5").
std::string ItensNotaAvulsaPorTipoSql(const std::string& tipo);

// `sql` with its one `from` replaced by `to`; a statement without `from` is a programming error.
std::string TrocaTrecho(std::string sql, const std::string& from, const std::string& to);

// The manual notes' statement with the customer shown as its entity code and name, `comment`
// right after SELECT and `extraColumns` (", X, Y" or "") after the customer's columns.
std::string NotasAvulsasComCodigoSql(const std::string& comment, const std::string& extraColumns);

// NotasAvulsasComCodigoSql with the issuing company joined (korva_fis.EMPRESA E): its
// RAZAO_SOCIAL_EMPRESA and SIF, then `extraColumns`.
std::string NotasAvulsasDaEmpresaSql(const std::string& comment, const std::string& extraColumns);

// The texts of a note's ICMS-group observation statement (parameter sequencial_nota), each with
// its lines joined.
std::vector<std::string> ObservacoesGrupoIcms(const std::string& sql, const data::DataSet& note);
// The single-form bodies' texts: OBSERVACOES_CORPO with its lines joined, and the note's
// ICMS-group observations of the frame's statement without a program-number comment.
std::vector<std::string> ObservacoesCorpoDaNota(const data::DataSet& note);
std::vector<std::string> ObservacoesGrupoIcmsDaNota(const data::DataSet& note);
// CGC_TRANSPORTADORA: nothing when empty, "." as it is, any other text as a CNPJ (FormataCNPJ).
std::string CnpjTransportadora(const NoteContext& context);
// Freight paid by the issuer (TIPO_FRETE '1') of more than 0, and the sentence the forms print
// for it: "VENDA SOB. CLAUSULA CIF. ... FRETE R$ " and the freight.
bool FreteCif(const data::DataSet& note);
std::string FraseCif(const data::DataSet& note);
// The note number as printed, for a second place in another font.
std::string NumeroImpressoTexto(const NoteContext& context);

// CODIGO_NATUREZA_OPERACAO, "-", DESCRICAO_NATUREZA_OPERACAO.
std::string NaturezaCodigoDescricao(const NoteContext& context);
// The same cut to 25 characters (the continued pages' operation).
std::string NaturezaCodigoDescricao25(const NoteContext& context);
// CGC_CLIENTE with the separators of a company (TIPO_PESSOA 'J': 99.999.999/9999-99) or of a
// person (999.999.999-99), by character position; an empty document leaves the separators.
std::string DocumentoCliente(const NoteContext& context);
// DocumentoCliente, or "00.000.000/0000-00" for a foreign customer (TIPO_PESSOA 'E').
std::string DocumentoOuEstrangeiro(const NoteContext& context);
// INSCRICAO_ESTADUAL_CLIENTE as stored, or "ISENTO" for a foreign customer (TIPO_PESSOA 'E').
std::string InscricaoOuIsento(const NoteContext& context);
// The trimmed operation code as its first character, "." and its characters 2 to 16 ("5.101").
std::string NaturezaComPonto(const NoteContext& context);
// "Cliente: " and NOME_CLIENTE, cut to 60 together.
std::string ClienteDoCanhoto(const NoteContext& context);
// "Valor Total: " and VALOR_TOTAL through "###,###,##0.00".
std::string ValorTotalDoCanhoto(const NoteContext& context);
// INSCRICAO_ESTADUAL_CLIENTE through korva.formata_rg_inscricao (with TIPO_PESSOA and UF_CLIENTE).
std::string InscricaoEstadualFormatada(const NoteContext& context);
// The workstation's current time as time text.
std::string HoraEstacao(const NoteContext& context);
// The database server's time as time text ("hh:nn:ss").
std::string HoraServidor(const NoteContext& context);

// A number as plain digits, only its last six when longer ("1234567" prints "234567").
std::string UltimosSeis(double numero);

// Marks a printed note in one block that commits by itself: the note 'I' under `numero`, each
// receivable linked to it renumbered as the number followed by its old suffix from the '-'
// ("123-2" of note 4567 becomes "4567-2"), the company's last form number set to `numero`.
void MarcaNotaAvulsaImpressa(const data::DataSet& note, double numero);
// The same block with a program-number comment after its first UPDATE.
void MarcaNotaAvulsaImpressaComentada(const data::DataSet& note, double numero, const std::string& comment);
// The block of the forms that number and mark inside a transaction (NumeraEMarcaEmTransacao): the
// same writes, the note's state set to `uf` as well, and no COMMIT of its own.
void MarcaNotaAvulsaNaTransacao(const data::DataSet& note, double numero, const std::string& uf);
// The same block without the company's last form number.
void MarcaNotaAvulsaImpressaSemSequencia(const data::DataSet& note, double numero);
// The note's SITUACAO set to 'I' alone, in a block that commits by itself (`comment` after UPDATE).
void MarcaSituacaoImpressa(const data::DataSet& note, const std::string& comment);
// The same for a form that prints the stored number: the note's row gets only SITUACAO 'I'.
void MarcaNotaAvulsaImpressaSemNumero(const data::DataSet& note, double numero);

}  // namespace korva::layouts
