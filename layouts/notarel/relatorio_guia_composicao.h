#pragma once
// The transit guides' own reports over the selected orders' invoiced notes (IN-list 0, notes
// 'G' or 'I'): one row per product and certificate composition line — a composition line
// replaces the product's description, multiplies its quantity by its factor and takes its
// percentage of the weight (each only when not 0) — with "DIVERSOS" where consignees, destinations
// or their addresses differ within a row (within the whole report for Calvoro's).
#include "platform/data/query.h"

namespace korva::layouts {

// Calvoro: rows per order, product and composition line in product-code order, each carrying the
// range of all note numbers of the selection (NOTAS), its one consignee, destination and address
// or "DIVERSOS" (one guide for the whole selection), and the plant's S.I.F.
void AbreRelatorioGuiaCalvoro(data::Query& query);

// Brivanti: rows per note, product and composition line, ordered by note number (NOTAS) and
// product code, with the product's S.I.F.
void AbreRelatorioGuiaBrivanti(data::Query& query);

// Brivanti's certificate: the same rows with the number of lines of each note (QTDE_ITEM_NOTA)
// and the order's certificate observation.
void AbreRelatorioCertificadoBrivanti(data::Query& query);

}  // namespace korva::layouts
