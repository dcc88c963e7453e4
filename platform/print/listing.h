#pragma once
// Listings built at run time from a grid's columns: a title, one column per grid column (its
// caption, width and alignment), the rows of the grid's data set, the page number and the print
// date. A listing that does not fit the width of a portrait page turns to landscape; one that
// does not fit landscape either has its columns narrowed in proportion.
#include <memory>
#include <string>
#include <vector>

#include "platform/print/band_report.h"

namespace korva::print {

struct ListingColumn {
  std::string caption;
  std::string fieldName;
  int widthPixels = 64;  // as the grid shows it, at 96 pixels per inch
  Alignment alignment = Alignment::Left;
  std::string displayFormat;  // empty: the field's own display text
};

std::unique_ptr<Report> BuildListing(const std::string& title, const std::vector<ListingColumn>& columns,
                                     data::DataSet& rows);

}  // namespace korva::print
