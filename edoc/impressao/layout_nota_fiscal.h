#pragma once
// The stored note layouts (korva_fis.layout_nota_fiscal.LAYOUT) that print the notes of a company
// without electronic notes on its pre-printed paper forms: a template of a band report kept as
// JSON text, which binds its data by pipeline names ("RBpp_NotaFiscal", "RBpp_ItemNota") to the
// data sets the printing hands it.
//
//   {"page": {"width": 180, "height": 180, "orientation": "portrait",
//             "margins": {"left": 5, "top": 5, "right": 5, "bottom": 5}},
//    "dataPipeline": "RBpp_ItemNota",               the detail band prints once per row of it
//    "title" | "pageHeader" | "columnHeader" | "detail" | "summary" | "pageFooter":
//        {"height": 12, "elements": [
//           {"type": "label", "name": "lblNota", "left": 10, "top": 2, "width": 40, "height": 5,
//            "text": "Nota", "font": {"name": "Courier New", "size": 9, "bold": true}, "align": "right"},
//           {"type": "field", "pipeline": "RBpp_NotaFiscal", "field": "NUMERO_DOCUMENTO",
//            "format": "000000", …},
//           {"type": "memo", "pipeline": …, "field": …, "stretch": true, …},
//           {"type": "variable", "variable": "date" | "time" | "dateTime" | "pageNumber" |
//            "pageCount" | "pageNofM", "format": "dd/mm/yyyy", …},
//           {"type": "line" | "shape", "lineWidth": 0.5, "filled": false, …}]}}
//
// Positions and sizes are millimetres (a band's elements from the band's top-left corner); every
// member is optional (a page without size keeps A4).
#include <map>
#include <string>

#include "platform/print/band_report.h"

namespace korva::data {
class DataSet;
}

namespace korva::edoc {

// The pipelines a template may name, by their user names.
using TPipelinesLayout = std::map<std::string, data::DataSet*>;

// Builds `report` from the template. A text that is no template of this kind, or that names a
// pipeline not handed, raises with the layout's name and what is wrong.
void CarregarLayoutNotaFiscal(const std::string& nome, const std::string& modelo, const TPipelinesLayout& pipelines,
                              print::Report& report);

}  // namespace korva::edoc
