#pragma once
// Three years of a meat plant's work behind the demo company (company 1), for trying the daily
// screens on a database of a plant's size: load lists shipped every day with two invoiced orders
// each (three items, the demo's products at its prices, for the plant's customers: the demo's
// three among others like them), each order's note and a manual note beside it, every note with
// its authorised NF-e, items and ICMS line, the notes' receivables (two instalments of an order's
// note, one of a manual note), and the inbound notes of the plant's suppliers (the demo's two
// among others like them) with three payables each. What fell due before today is settled on its
// due day; the last weeks' receivables and payables are open and not yet due, as a plant's are.
// Every row is dated before today: the lists of today show what the demo shows. The history's
// keys start at ten million, past every key the demo's rows hold and its sequences hand out, so
// that what a screen writes next is keyed as on the demo; its fiscal numbers are those of the
// company's NF-e series up to now. The engine's statistics are gathered afterwards, as a plant's
// database has them.
#include "platform/sql/connection.h"

namespace korva::server {

struct PlantHistorySize {
  int loadLists = 50000;     // 2 orders each: 100,000 orders, 200,000 notes, 300,000 receivables
  int inboundNotes = 50000;  // one item and three payables each: 150,000 payables
  int days = 1095;           // the days before today the history covers
  // Whom the plant sells to and buys from, whatever the years: the demo's three customers and two
  // suppliers among the plant's others, like them; each gets its share of the orders, notes and
  // titles (the supplier count is rounded up to an even one: the meat packer's kind and the
  // packaging maker's alternate).
  int customers = 300;
  int suppliers = 40;

  // The history of `factor` times the plant's size (a smaller one builds in a fraction of the time).
  static PlantHistorySize Scaled(double factor);
};

// Writes the history on a database holding the demo rows, in one transaction of its own, then
// gathers the statistics. Raises what a statement raises, leaving nothing written.
void AddPlantHistory(sql::Connection& connection, const PlantHistorySize& size = {});

}  // namespace korva::server
