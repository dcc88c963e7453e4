#pragma once
// The item loop of the forms that print a note's goods and its services in two areas of the same
// page, each with its own running total: goods lines from the product line, service lines from
// the service line. The goods fill their area first; the services print once the goods area of
// the page is full or the goods are done; a page that leaves anything behind closes with the
// carry-out lines of both totals and opens the next form with their carry-in lines.
//
// Two hold-backs keep the last page carrying both areas' last lines: the last goods row waits
// while more than twelve service passes remain, and the last service waits while goods remain.
// When the last goods row waits on a page whose goods area is not full, no goods row and no
// service would ever print; the services of the page then print as if the goods area were full,
// so every pass makes progress and the loop ends.
//
// A form of the family is a GoodsAndServicesArea table; its head, fills and stub come in hooks.
#include <functional>
#include <string>
#include <vector>

#include "layouts/engine/placement.h"

namespace korva::layouts {

// A description cut into lines: accents removed and lines joined, `firstLength` characters on the
// row's own line, then pieces of `laterLength` on lines of their own, `maxPieces` at most; each
// piece through TrocaAcentos and blank-filled to `fillTo` characters when asked.
struct PieceRule {
  int column;
  FontSet font;
  int firstLength;
  int laterLength;
  int maxPieces;
  bool trocaAcentos = false;
  int fillTo = 0;
};

// The income-tax line under a service with IRRF, "Imposto de Renda Retido na Fonte " and the
// running IRRF total: on every pass of the row (the row's tax counted when it starts), or once
// the row's description is done (counted then).
enum class IncomeTaxLine { None, EveryPass, WhenComplete };

struct GoodsAndServicesArea {
  // Both with parameter SEQ_NOTA; rows with TIPO 'I' are items.
  std::string goodsQuery;
  std::string serviceQuery;
  // A description longer than this adds ceil(length / this) lines to the estimate (a goods
  // row's at most 4), which decides when the last goods row prints.
  int estimateLength;
  int productLine;
  int serviceLine;
  int goodsLinesPerPage;  // a goods area with this many lines is full
  int servicePasses;      // passes of the service area before the page closes
  // The pass count starts at 0 on every run of the service area, not only on a new page.
  bool passesRestartEachRun;
  // A service whose next piece would take the area's last pass leaves it for the next page.
  bool secondPieceWaitsWhenFull;

  std::vector<LineColumn> goodsColumns{};  // of a TIPO 'I' goods row, on its first line
  PieceRule goodsDescription;
  // A goods row of another TIPO (a note's discount): printed on the product line by the form
  // (told whether the note has services), or nothing.
  void (*otherGoodsRow)(print::TRDprint& printer, const data::DataSet& row, int line, bool noteHasServices) = nullptr;

  PieceRule serviceDescription;  // firstLength and laterLength: the two pieces of one pass
  std::vector<LineColumn> serviceColumns{};  // of a service, on its first line
  // A service row of another TIPO: printed by the form below the service line, in one pass.
  void (*otherServiceRow)(print::TRDprint& printer, const data::DataSet& row, int serviceLine) = nullptr;
  IncomeTaxLine incomeTax = IncomeTaxLine::None;
  FontSet incomeTaxFont{};
  int incomeTaxColumn = 8;

  int carryOutColumn = 28;
  int goodsCarryInColumn;
  int serviceCarryInColumn;
};

// What the form adds to the loop for one note.
struct GoodsAndServicesHooks {
  // The page being left, before the form feed: fills and stub (told whether the note has services).
  std::function<void(bool noteHasServices)> closePage;
  // The head of the next form.
  std::function<void()> continuationHead;
  // After each run of the service area, at the service line (the line moves with what it prints).
  std::function<void(int& serviceLine)> afterServiceRun;
};

struct GoodsAndServicesResult {
  int productLine;
  int serviceLine;
  bool hasGoods;
  bool hasServices;
};

// Prints the note's goods and services (from the areas' first lines of the current page).
GoodsAndServicesResult ImprimeProdutosEServicos(const GoodsAndServicesArea& area, print::TRDprint& printer,
                                                const NoteContext& note, const GoodsAndServicesHooks& hooks);

}  // namespace korva::layouts
