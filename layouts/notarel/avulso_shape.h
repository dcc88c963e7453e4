#pragma once
// The shape of the free-standing transit guide and sanitary certificate: the product rows typed
// on TF_CertificadoInspecaoAvulsa, a fixed number a page, each full page closed by the layout's
// header/totals block with the page's totals; after the items a line of "*", then the
// observation cut into lines of 126 characters padded with "X" and the rest of the item area
// filled with lines of 126 "X", continued on new pages as needed; the block once more for the
// last page. Nothing in the form or the database changes. ImprimeFormaAvulsa runs an
// AvulsoShapeLayout over the passed form.
#include <vector>

#include "layouts/notarel/certificado_inspecao_avulsa.h"
#include "platform/print/text_job.h"

namespace korva::layouts {

// What one element of the header/totals block prints. The consignee, destination, sender and
// shipper are the texts of Edit2, Edit4, Edit13 and Edit15 as they stood when the print began;
// every other edit is read as the block prints.
enum class AvulsoText {
  NoteNumber,         // Edit8
  Series,             // Edit9
  WeightTotal,        // the page's PESO, ",0.000" right-aligned to the element's width
  VolumeTotal,        // the page's VOLUME, ",0.00" right-aligned to the element's width
  Grades,             // Edit10, one blank, Edit11
  ShippingPoint,      // Edit12
  Sender,             // Edit13
  Consignee,          // Edit2
  Origin,             // Edit14
  Shipper,            // Edit15
  Transport,          // Edit3
  Destination,        // Edit4
  SealTime,           // Edit5, as typed
  SealNumberOrigin,   // Edit6, " / ", Edit14
  Copies,             // Edit7, as typed
  City,               // DESCRICAO_CIDADE of Q_Empresa
  Fixed,              // the element's fixed text
  Day,                // today's "DD"
  Month,              // today's month name
  Year,               // today's "YY"
  YearFull,           // today's "YYYY"
};

struct AvulsoElement {
  AvulsoText text;
  int line;
  int column;
  print::Fonte font = print::Fonte::comp17;
  int width = 0;
  const char* fixed = "";
};

struct AvulsoShapeLayout {
  int firstItemLine;
  int itemsPerPage;
  int observationLimit;  // lines of the item area the observation and the fill may use
  // Item columns: DESCRICAO, PESO (",0.000" right-aligned to 15), VOLUME (",0.00" right-aligned
  // to volumeWidth), NATUREZA.
  int description, weight, volume, volumeWidth, natureza;
  int separatorLength, separatorColumn;  // the "*" line after the items, in `normal`
  int observationColumn;                 // lines of 126 characters
  const char* observationLabel;          // put in front of a non-empty observation
  // Without observation lines a page the items filled closes with the last block alone (no
  // separator, no new page).
  bool fullPageKeepsBlock;
  // A page closed after the items carries "CONTINUA..." at the last product line.
  bool continua;
  // The observation goes on while more characters than this are left (or the area is not full).
  int observationRest;
  std::vector<AvulsoElement> block;
};

void ImprimeFormaAvulsa(const AvulsoShapeLayout& layout, TF_CertificadoInspecaoAvulsa& form);

}  // namespace korva::layouts
