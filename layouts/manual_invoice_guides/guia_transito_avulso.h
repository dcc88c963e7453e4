#pragma once
// The frame of the manual-invoice transit guides, printed through the certificate form whose
// variable the guide is given (its report open on the note's rows, its page set, its job open; the
// form closes the job once the guide returns).
//
// What every guide on the frame does, on its customer's pre-printed form:
//   - an optional product check of its own: no product for the note's number stops the print with
//     "Não há produtos para imprimir!" before anything is printed;
//   - item lines in a block of `blockSize` lines from `firstLine`; a page the items fill is closed
//     by the guide's header/totals block and marked "CONTINUA..." on its last item line, then a
//     new page with page totals 0; after every item the first consignee and destination and the
//     page totals go back into the form, then the form's DIVERSOS check;
//   - the memo's observation, as rows or as pieces:
//       rows   — a memo with a line never starts on a page the items filled (that page is closed
//                first); "OBS: " and the memo's lines joined, cut into rows padded with the fill
//                character, then fill rows to the end of the block;
//       pieces — a separator under the items (or, on a page the items filled and a memo with a
//                line, the page break), then up to three pieces of the memo as typed;
//   - the header/totals block once more on the last page.
//
// How a guide plugs in: its own file under this folder describes its form in a
// `GuiaTransitoAvulso` (the product check's first line when it runs one; the block; the columns
// before its column shift; the "CONTINUA..." columns; the observation's kind, width, column, fill
// and separator; how much of the first consignee it keeps; its header/totals block) and its
// procedure calls `ImprimeGuiaTransitoAvulso`. A block laid out like the DalMoro block is a
// `BlocoGuiaAvulso` of positions printed by `ImprimeBlocoGuiaAvulso`; a block of its own is any
// function of the form and the first consignee (a form method, or a function in the guide's file).
// The export binds its exact name to the procedure in exports/faturel/layout_exports.cpp and in
// layouts/layout_table.cpp; the certificate form sets the page by the same name.
#include <functional>
#include <string>

#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"

namespace korva::layouts {

using invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The first line of the guides' product check; a guide whose statement carries its own tag gives
// its own first line.
inline constexpr const char* kVerificacaoProdutoGuia = "SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ";

// The product check: the kinds of the products of the manual-invoice list's current note (its
// number), on the session's database. Returns the first row's COMESTIVEL (1 edible, 0 not); a note
// without products gets "Não há produtos para imprimir!" and the silent abort.
int VerificaProdutoGuiaAvulsa(const char* primeiraLinha = kVerificacaoProdutoGuia);

// The header/totals block of a guide: it reads the form (its report's current row, its edits and
// the totals written back) and is given the first consignee as the guide keeps it.
using BlocoTotaisGuia = std::function<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao&, const std::string&)>;

struct GuiaTransitoAvulso {
  enum class Observacao {
    Linhas,  // joined rows padded with `fill`, then fill rows
    Pecas    // a separator, then up to three pieces of `observationWidth`
  };

  // The product check's first line, or none: the guide runs no check.
  const char* productCheck = nullptr;
  int firstLine = 0;
  int blockSize = 0;
  // Added to every column of the item lines, of "CONTINUA..." and of the observation (its
  // separator included); the columns below are given before it.
  int shift = 0;
  int description = 0, weight = 0, quantity = 0, packing = 0;
  int continuaColumn = 0;
  // Pieces: the mark's own columns at a break before the separator, before the first piece and
  // before a later piece (0: continuaColumn).
  int continuaBeforeObservationColumn = 0, continuaFirstPieceColumn = 0, continuaNextPieceColumn = 0;
  Observacao observacao = Observacao::Linhas;
  int observationWidth = 0, observationColumn = 0;
  char fill = '*';
  // Pieces: the separator of '*' printed under the items in the normal font.
  int separatorWidth = 0, separatorColumn = 0;
  // The first consignee cut to this many characters for the block and the form (0: whole).
  int consigneeLength = 0;
  BlocoTotaisGuia closingBlock = nullptr;
};

// Prints the guide of the form's report from its first row.
void ImprimeGuiaTransitoAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const GuiaTransitoAvulso& guia);

// A place on the page; line 0: the block has no such text.
struct PosicaoGuia {
  int line = 0;
  int column = 0;
};

// The header/totals block laid out like the DalMoro block, printed in this order in the condensed
// font (city and date in the normal font):
//   notes, series, the page's weight (",0.000" in 15) and quantity (",0.00" in 10), the degrees;
//   loading point, sender; brand, consignee ("DIVERSOS" when the form decided so); origin (with the
//   company's data: brand " - S.I.F " S.I.F.; else origin "- S.I.F " the typed S.I.F.), shipper;
//   transport, destination (or "DIVERSOS"); seal time (when not zero), seal number; copies ("00");
//   the report's city right-aligned in 24 with ","; today's day ("DD"), month name, year ("YY").
struct BlocoGuiaAvulso {
  PosicaoGuia notas{}, serie{}, peso{}, quantidade{}, graus{};
  PosicaoGuia pontoEmbarque{}, remetente{};
  PosicaoGuia marca{}, consignatario{};
  PosicaoGuia origem{}, embarcador{};
  PosicaoGuia transporte{}, destino{};
  PosicaoGuia horaLacre{}, numeroLacre{};
  PosicaoGuia vias{};
  PosicaoGuia cidade{}, dia{}, mes{}, ano{};
  // Printed as the brand when the note's brand is blank; none: the brand as read, a blank included.
  const char* marcaPadrao = nullptr;
  // The quantity total's mask and width (the sanitary certificates printed on the same customers'
  // forms write ",0.000" in 9).
  const char* mascaraQuantidade = ",0.00";
  int larguraQuantidade = 10;
};

// The block with the totals the guide wrote back into the form.
void ImprimeBlocoGuiaAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const BlocoGuiaAvulso& bloco,
                            const std::string& primeiroConsignatario);
// The block with the given totals (a certificate's totals of its own page).
void ImprimeBlocoGuiaAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const BlocoGuiaAvulso& bloco,
                            const std::string& primeiroConsignatario, double peso, double quantidade);

}  // namespace korva::layouts
